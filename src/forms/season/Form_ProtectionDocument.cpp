/*
 * A modal dialog for changing the document's password, with fields for the old password, the new
 * one and its verification. The two new fields and OK stay disabled until the old field matches
 * FMotDePasseActuel exactly. That check reruns on every change to the old field. Each show that
 * does not come from the desktop clears all three fields. OK closes the dialog only when the new
 * password and its verification are equal. Callers then read the result through
 * GetNouveauMotDePasse.
 */
#include "forms/season/Form_ProtectionDocument.h"

#include "common/Utilitaires.h"
#include "widgets/Champs.h"
#include "widgets/Saisie1252.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLineEdit *EditMotDePasse(QWidget *parent, const QString &nom)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(nom);
    edit->setEchoMode(QLineEdit::Password);
    // The season file holds the password in its own code page, on 20 characters.
    RefuserHors1252(edit, 20);
    return edit;
}

} // namespace

TFicheProtectionDocument::TFicheProtectionDocument(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheProtectionDocument"), QStringLiteral("Protection du document"))
{
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    image->setAlignment(Qt::AlignTop);

    EditAncienMotPasse = EditMotDePasse(this, QStringLiteral("EditAncienMotPasse"));
    EditNouveauMotPasse = EditMotDePasse(this, QStringLiteral("EditNouveauMotPasse"));
    EditVerifMotPasse = EditMotDePasse(this, QStringLiteral("EditVerifMotPasse"));
    auto *champs = new QFormLayout;
    champs->addRow(QStringLiteral("Ancien mot de passe :"), EditAncienMotPasse);
    champs->addRow(QStringLiteral("Nouveau mot de passe :"), EditNouveauMotPasse);
    champs->addRow(QStringLiteral("Vérification du mot de passe :"), EditVerifMotPasse);

    // As the default button, Enter in any field triggers OK, but only while OK is enabled.
    BoutonOk = new QPushButton(QStringLiteral("&Ok"), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    BoutonOk->setDefault(true);
    BoutonAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    connect(BoutonOk, &QPushButton::clicked, this, &TFicheProtectionDocument::BoutonOkClick);
    // Cancel closes with ResultatAnnuler without comparing any fields.
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { done(ResultatAnnuler); });
    // textChanged also fires on programmatic changes, so the clear() calls in FormShow already
    // rerun the check when the old field had text.
    connect(EditAncienMotPasse, &QLineEdit::textChanged, this, &TFicheProtectionDocument::EditAncienMotPasseChange);

    auto *haut = new QHBoxLayout;
    haut->addWidget(image);
    haut->addLayout(champs, 1);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonOk);
    boutons->addWidget(BoutonAnnuler);
    auto *page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addLayout(boutons);

    setTabOrder(EditAncienMotPasse, EditNouveauMotPasse);
    setTabOrder(EditNouveauMotPasse, EditVerifMotPasse);
    setTabOrder(EditVerifMotPasse, BoutonOk);
    setTabOrder(BoutonOk, BoutonAnnuler);
    // The size is fixed at the layout's hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

QString TFicheProtectionDocument::GetNouveauMotDePasse() const
{
    return EditNouveauMotPasse->text();
}

void TFicheProtectionDocument::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // A window brought back by the desktop is not a new opening.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheProtectionDocument::FormShow()
{
    EditAncienMotPasse->setFocus();
    EditAncienMotPasse->clear();
    EditNouveauMotPasse->clear();
    EditVerifMotPasse->clear();
    // An explicit call is needed here because clearing an old field that is already empty emits no
    // textChanged. The buttons would then keep the state from the previous opening.
    MettreAJourEtat();
}

void TFicheProtectionDocument::EditAncienMotPasseChange()
{
    MettreAJourEtat();
}

void TFicheProtectionDocument::MettreAJourEtat()
{
    // The comparison is exact and case-sensitive. Any difference keeps the new fields and OK
    // disabled, so BoutonOkClick runs only after the old password matches.
    const bool connu = EditAncienMotPasse->text() == FMotDePasseActuel;
    ActiverEdit(EditNouveauMotPasse, connu);
    ActiverEdit(EditVerifMotPasse, connu);
    BoutonOk->setEnabled(connu);
}

void TFicheProtectionDocument::BoutonOkClick()
{
    // On a mismatch the message is shown and the dialog stays open with its fields kept, so the
    // user can correct either entry.
    if (EditNouveauMotPasse->text() != EditVerifMotPasse->text()) {
        AfficherMessage(QStringLiteral("Le nouveau mot de passe et la vérification ne concordent pas !"),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // The result is ResultatOk only on this path.
    done(ResultatOk);
}
