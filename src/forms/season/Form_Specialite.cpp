/*
 * Builds the one-field dialog for a speciality name: a label and an edit on one row above OK and
 * Cancel buttons, with the edit before the buttons in tab order. Each showing centres the dialog
 * and gives the edit the focus with its text selected, so typing replaces a name placed there
 * beforehand by SetSpecialite; GetSpecialite reads the text back as typed.
 */
#include "forms/season/Form_Specialite.h"

#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFicheSpecialite::TFicheSpecialite(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheSpecialite"), QStringLiteral("Spécialité..."))
{
    Label1 = new QLabel(QStringLiteral("Spécialité :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditSpecialite = CreerEdit(QStringLiteral("EditSpecialite"), this);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this);
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;

    auto *ligne = new QHBoxLayout;
    ligne->addWidget(Label1);
    ligne->addWidget(EditSpecialite, 1);
    auto *fiche = new QVBoxLayout(this);
    fiche->addLayout(ligne);
    fiche->addLayout(boutons.Ligne);

    setTabOrder(EditSpecialite, BoutonOk);
    setTabOrder(BoutonOk, BoutonAnnuler);
    // The width is at least 300 pixels and the height is what the layout asks; the size is then
    // fixed.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString TFicheSpecialite::GetSpecialite() const
{
    return EditSpecialite->text();
}

void TFicheSpecialite::SetSpecialite(const QString &texte)
{
    EditSpecialite->setText(texte);
}

void TFicheSpecialite::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Runs at every showing, so a dialog shown again is centred and selects its text anew.
    FormShow();
}

void TFicheSpecialite::FormShow()
{
    CentrerSurEcran();
    // The name shown is selected, so that typing replaces it.
    EditSpecialite->selectAll();
    EditSpecialite->setFocus();
}
