/*
 * Lists the book-keeping's product accounts in a combo box and answers the chosen account's
 * number. Each show requested by the program rebuilds the list and selects the first account. Ok
 * is enabled only while an account is selected.
 */
#include "forms/accounting/Form_ListeComptes.h"

#include "accounting/Comptabilite.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Controles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheListeComptes::TFicheListeComptes(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheListeComptes"), QStringLiteral("Liste des comptes"))
{
    ComboBoxCompte = new QComboBox(this);
    ComboBoxCompte->setObjectName(QStringLiteral("ComboBoxCompte"));
    ComboBoxCompte->setEditable(false);
    connect(ComboBoxCompte, &QComboBox::currentIndexChanged, this, &TFicheListeComptes::MettreAJourBoutonOk);
    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this);
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;
    auto *ligne = new QHBoxLayout;
    ligne->addWidget(CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Compte :"), this));
    ligne->addWidget(ComboBoxCompte, 1);
    auto *fiche = new QVBoxLayout(this);
    fiche->addLayout(ligne);
    fiche->addLayout(boutons.Ligne);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

void TFicheListeComptes::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheListeComptes::FormShow()
{
    ComboBoxCompte->setFocus();
    // Clearing first drops the accounts of an earlier showing, whose book-keeping may be a
    // different one.
    ComboBoxCompte->clear();
    if (FComptabilite)
        for (int i = 0; i < FComptabilite->NbComptesProduits(); ++i) {
            const TCompte *compte = FComptabilite->GetCompteProduit(i);
            // The account number is kept as item data, so CompteChoisi answers the number rather
            // than the displayed text.
            ComboBoxCompte->addItem(TexteCompte(*compte), compte->Numero());
        }
    // With an empty list the index is -1, the current text is empty and Ok stays disabled.
    ComboBoxCompte->setCurrentIndex(ComboBoxCompte->count() > 0 ? 0 : -1);
    MettreAJourBoutonOk();
}

void TFicheListeComptes::MettreAJourBoutonOk()
{
    BoutonOk->setEnabled(!ComboBoxCompte->currentText().isEmpty());
}

QString TFicheListeComptes::CompteChoisi() const
{
    // With nothing selected the data is invalid, and the answer is an empty string.
    return ComboBoxCompte->currentData().toString();
}
