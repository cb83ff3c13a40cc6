/*
 * Builds a modal dialog that asks for a password in a masked field, with OK and Cancel.
 * DemanderMotDePasseQt builds a fresh one over the active window and returns the typed text only
 * when the dialog ends with OK, otherwise an empty optional.
 */
#include "forms/season/Form_Protection.h"

#include "platform/DemandeMotDePasse.h"
#include "widgets/BoutonsDialogue.h"
#include "widgets/Saisie1252.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFicheProtection::TFicheProtection(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheProtection"), QStringLiteral("Protection"))
{
    auto *icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Image1"));
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icone->setAlignment(Qt::AlignTop);

    auto *explication = new QLabel(
        QStringLiteral("L'accès à ce document est protégé par un mot de passe. Tapez le mot de passe pour pouvoir y "
                       "accéder..."),
        this);
    explication->setWordWrap(true);

    auto *libelle = new QLabel(QStringLiteral("Mot de passe :"), this);
    EditMotPasse = new QLineEdit(this);
    EditMotPasse->setObjectName(QStringLiteral("EditMotPasse"));
    EditMotPasse->setEchoMode(QLineEdit::Password);
    RefuserHors1252(EditMotPasse, 20);
    libelle->setBuddy(EditMotPasse);

    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this);
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;

    auto *ligneMotPasse = new QHBoxLayout;
    ligneMotPasse->addWidget(libelle);
    ligneMotPasse->addWidget(EditMotPasse, 1);
    auto *textes = new QVBoxLayout;
    textes->addWidget(explication);
    textes->addLayout(ligneMotPasse);
    auto *haut = new QHBoxLayout;
    haut->addWidget(icone);
    haut->addLayout(textes, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addLayout(boutons.Ligne);

    setTabOrder(EditMotPasse, BoutonOk);
    setTabOrder(BoutonOk, BoutonAnnuler);
    resize(352, 114);
    // The size is fixed at no less than 352 by 114, and grows to the layout's hint when the
    // wrapped text needs more room. This overrides the resize above.
    setFixedSize(sizeHint().expandedTo(QSize(352, 114)));
}

QString TFicheProtection::GetMotDePasse() const
{
    return EditMotPasse->text();
}

int TFicheProtection::ShowModal()
{
    // Focus goes to the field before the modal loop starts, so typing lands there at once.
    EditMotPasse->setFocus();
    return TFicheModale::ShowModal();
}

std::optional<QString> DemanderMotDePasseQt()
{
    // With no active window the dialog has no parent and opens as a top-level window.
    TFicheProtection fiche(QApplication::activeWindow());
    // A confirmed empty entry still returns a value, an empty string, which is distinct from a
    // cancel.
    if (fiche.ShowModal() == TFicheModale::ResultatOk)
        return fiche.GetMotDePasse();
    return std::nullopt;
}
