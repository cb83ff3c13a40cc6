/*
 * The member sheet: a four-tab modal dialog that shows one member, lets the user change every
 * field, print the values being typed, and post or unpost four fees in the accounting. A
 * non-spontaneous show reloads the fields from Adherent. Ok first converts the numbers, which may
 * throw, then checks the name for duplicates and renaming, renames and re-prices the posted lines,
 * and only then writes the fields into the member. The four fees are described once by
 * BoutonsPostes, whose order 0 to 3 the click handlers and the amount arrays all rely on. When
 * Nouveau is set, cancelling removes the postings made meanwhile.
 */
#include "forms/members/Form_Adherent.h"

#include "accounting/Comptabilite.h"
#include "common/Utilitaires.h"
#include "components/EditDate.h"
#include "components/EditMasque.h"
#include "components/Memo.h"
#include "components/SortieControle.h"
#include "document/Adherents.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Ecriture.h"
#include "forms/accounting/Form_ListeComptes.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "input/EditMonetaire.h"
#include "widgets/Controles.h"
#include "widgets/Gestionnaires.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Caption of every error box this sheet shows.
const QString Erreur = QStringLiteral("Erreur");

// A 32-bit decimal integer, or the conversion error of a text that is none.
int EntierOuErreur(const QString &texte)
{
    // Non-integer text, such as "12a", gives no value and throws, so ConvertirValeurs and every
    // caller stop before any field is written; "12" gives 12.
    if (const std::optional<int> valeur = TexteVersEntier(texte))
        return *valeur;
    throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte));
}

// A masked edit with the given mask, named so that it can be found by its object name.
TEditMasque *EditMasque(const QString &nom, const QString &masque, QWidget *parent)
{
    auto *edit = new TEditMasque(masque, parent);
    edit->setObjectName(nom);
    return edit;
}

} // namespace

// One of the four fees that can be posted, as the sheet shows it: its field and button, the
// accounting's default account and the button's captions.
struct TFicheAdherent::TBoutonPoste {
    TPoste Poste;
    TEditMonetaire *Edit;
    QPushButton *Bouton;
    // Member pointers, called on the exercise's accounting in PosterEnCompta: Defaut gives the
    // default account number, DefautDefini whether one is set.
    bool (TComptabilite::*DefautDefini)() const;
    QString (TComptabilite::*Defaut)() const;
    // AfficherBouton picks one of these two captions from whether the fee is posted.
    QString TexteEnregistrer;
    QString TexteDesenregistrer;
};

// The order is an index: 0 licence, 1 caution, 2 location, 3 lessons. It must match clics in the
// constructor, the Montants slots read back in EnregistrerAdherent, and std::size_t(poste) in
// BoutonOkClick. The array copies widget pointers, so it is only usable once the tab builders have
// set them.
std::array<TFicheAdherent::TBoutonPoste, 4> TFicheAdherent::BoutonsPostes() const
{
    return {{
        {TPoste::Licence, EditMontantLicence, BoutonEnrComptaLicence, &TComptabilite::CompteLicenceDefini,
         &TComptabilite::CompteLicence, QStringLiteral("Enregistrement de la licence en comptabilité..."),
         QStringLiteral("Désenregistrement de la licence en comptabilité...")},
        {TPoste::CautionCombi, EditCautionCombinaison, BoutonEnrComptaCautionCombi,
         &TComptabilite::CompteCautionCombiDefini, &TComptabilite::CompteCautionCombi,
         QStringLiteral("Enr. caution en compta..."), QStringLiteral("Désenr. caution en compta...")},
        {TPoste::LocationCombi, EditLocationCombinaison, BoutonEnrComptaLocationCombi,
         &TComptabilite::CompteLocationCombiDefini, &TComptabilite::CompteLocationCombi,
         QStringLiteral("Enr. location en compta..."), QStringLiteral("Désenr. location en compta...")},
        {TPoste::ForfaitLecon, EditForfaitLecon, BoutonEnrComptaForfaitLecon, &TComptabilite::CompteForfaitLeconDefini,
         &TComptabilite::CompteForfaitLecon, QStringLiteral("Enr. forfait en compta..."),
         QStringLiteral("Désenr. forfait en compta...")},
    }};
}

// The tabs are built before BoutonsPostes is read below; built later, the loop would connect null
// buttons.
TFicheAdherent::TFicheAdherent(TFenetre<TFicheEcriture> ficheEcriture, TFenetre<TFicheListeComptes> ficheListeComptes,
                               TFenetre<TFicheImpressionAdherent> ficheImpression, QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheAdherent"), QStringLiteral("Fiche adhérent")),
      FicheEcriture(ficheEcriture), FicheListeComptes(ficheListeComptes), FicheImpressionAdherent(ficheImpression)
{
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(CreerEtatCivil(), QStringLiteral("Etat civil"));
    PageControl->addTab(CreerFFS(), QStringLiteral("F.F.S."));
    PageControl->addTab(CreerClub(), QStringLiteral("Club"));
    PageControl->addTab(CreerDivers(), QStringLiteral("Divers"));

    BoutonImprimer = CreerBouton(QStringLiteral("BoutonImprimer"), QStringLiteral("&Imprimer"),
                                 QStringLiteral("Imprimer les données de l'adhérent..."), this);
    BoutonOk = CreerBouton(QStringLiteral("BoutonOk"), QStringLiteral("&Ok"), {}, this);
    // Enter in a field triggers Ok.
    BoutonOk->setDefault(true);
    BoutonAnnuler = CreerBouton(QStringLiteral("BoutonAnnuler"), QStringLiteral("&Annuler"), {}, this);
    ConnecterGestionnaire(BoutonImprimer, &QPushButton::clicked, this, &TFicheAdherent::BoutonImprimerClick);
    ConnecterGestionnaire(BoutonOk, &QPushButton::clicked, this, &TFicheAdherent::BoutonOkClick);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &TFicheAdherent::BoutonAnnulerClick);
    const std::array<void (TFicheAdherent::*)(), 4> clics{
        &TFicheAdherent::BoutonEnrComptaLicenceClick, &TFicheAdherent::BoutonEnrComptaCautionCombiClick,
        &TFicheAdherent::BoutonEnrComptaLocationCombiClick, &TFicheAdherent::BoutonEnrComptaForfaitLeconClick};
    // clics[i] is the handler of postes[i], pairing each fee's button with the handler that passes
    // its own index.
    const std::array<TBoutonPoste, 4> postes = BoutonsPostes();
    for (std::size_t i = 0; i < postes.size(); ++i)
        ConnecterGestionnaire(postes[i].Bouton, &QPushButton::clicked, this, clics[i]);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(BoutonImprimer);
    boutons->addStretch();
    boutons->addWidget(BoutonOk);
    boutons->addWidget(BoutonAnnuler);
    auto *fiche = new QVBoxLayout(this);
    fiche->addWidget(PageControl);
    fiche->addLayout(boutons);
    // Fixed size: the layout's hint, widened to at least 480 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

TFicheAdherent::~TFicheAdherent() = default;

QWidget *TFicheAdherent::CreerEtatCivil()
{
    auto *onglet = new QWidget;
    onglet->setObjectName(QStringLiteral("PageEtatCivil"));
    EditNom = CreerEdit(QStringLiteral("EditNom"), onglet);
    EditPrenom = CreerEdit(QStringLiteral("EditPrenom"), onglet);
    EditSexe = CreerEdit(QStringLiteral("EditSexe"), onglet);
    EditDateNaissance = new TEditDate(onglet);
    EditDateNaissance->setObjectName(QStringLiteral("EditDateNaissance"));
    EditCategorie = new QLineEdit(onglet);
    EditCategorie->setObjectName(QStringLiteral("EditCategorie"));
    // The category is computed from sex and birth date by AfficherCategorie, never typed.
    FaireAffichageTotal(EditCategorie);
    EditLieuNaissance = CreerEdit(QStringLiteral("EditLieuNaissance"), onglet);
    EditAdresse = new TMemo(onglet);
    EditAdresse->setObjectName(QStringLiteral("EditAdresse"));
    EditAdresse->setFixedHeight(50);
    EditCodePostal = EditMasque(QStringLiteral("EditCodePostal"), MasqueCodePostal, onglet);
    EditVille = CreerEdit(QStringLiteral("EditVille"), onglet);
    EditTel1 = EditMasque(QStringLiteral("EditTel1"), MasqueTelephone, onglet);
    EditTel2 = EditMasque(QStringLiteral("EditTel2"), MasqueTelephone, onglet);

    connect(EditNom, &QLineEdit::textChanged, this, &TFicheAdherent::EditNomChange);
    connect(EditPrenom, &QLineEdit::textChanged, this, &TFicheAdherent::EditPrenomChange);
    connect(EditSexe, &QLineEdit::textChanged, this, &TFicheAdherent::EditSexeChange);
    SurSortie(EditNom, this, &TFicheAdherent::EditNomExit);
    SurSortie(EditPrenom, this, &TFicheAdherent::EditPrenomExit);
    // Leaving the sex field recomputes the category, as the date field does, since the category
    // depends on both.
    SurSortie(EditSexe, this, &TFicheAdherent::EditDateNaissanceExit);
    SurSortie(EditDateNaissance, this, &TFicheAdherent::EditDateNaissanceExit);

    auto *grille = new QGridLayout(onglet);
    // A label stands on its edit's line, the address's on the first of its lines.
    const auto ligne = [grille, onglet](int rang, const QString &texte, QWidget *champ) {
        // Labels are named Label1 to Label11 from the row; the address memo's label sits at its
        // top.
        grille->addWidget(CreerLibelle(QStringLiteral("Label%1").arg(rang + 1), texte, onglet), rang, 0,
                          qobject_cast<TMemo *>(champ) ? Qt::AlignTop : Qt::Alignment());
        grille->addWidget(champ, rang, 1);
    };
    ligne(0, QStringLiteral("Nom :"), EditNom);
    ligne(1, QStringLiteral("Prénom :"), EditPrenom);
    ligne(2, QStringLiteral("Sexe :"), EditSexe);
    ligne(3, QStringLiteral("Date de naissance :"), EditDateNaissance);
    ligne(4, QStringLiteral("Categorie :"), EditCategorie);
    ligne(5, QStringLiteral("Lieu de naissance :"), EditLieuNaissance);
    ligne(6, QStringLiteral("Adresse :"), EditAdresse);
    ligne(7, QStringLiteral("Code postal :"), EditCodePostal);
    ligne(8, QStringLiteral("Ville :"), EditVille);
    ligne(9, QStringLiteral("Tél. 1 :"), EditTel1);
    ligne(10, QStringLiteral("Tél. 2 :"), EditTel2);
    grille->setColumnStretch(1, 1);
    return onglet;
}

QWidget *TFicheAdherent::CreerFFS()
{
    auto *onglet = new QWidget;
    onglet->setObjectName(QStringLiteral("PageFFS"));
    EditNumeroLicence = CreerEdit(QStringLiteral("EditNumeroLicence"), onglet);
    EditDateDelivrance = new TEditDate(onglet);
    EditDateDelivrance->setObjectName(QStringLiteral("EditDateDelivrance"));
    CheckCertificatMedical = new QCheckBox(QStringLiteral("Certificat médical"), onglet);
    CheckCertificatMedical->setObjectName(QStringLiteral("CheckCertificatMedical"));
    CheckLicenceCompet = new QCheckBox(QStringLiteral("Licence compétition"), onglet);
    CheckLicenceCompet->setObjectName(QStringLiteral("CheckLicenceCompet"));
    connect(CheckLicenceCompet, &QCheckBox::clicked, this, &TFicheAdherent::CheckLicenceCompetClick);
    LabelClassement = CreerLibelle(QStringLiteral("LabelClassement"), QStringLiteral("Classement :"), onglet);
    EditClassement = CreerEdit(QStringLiteral("EditClassement"), onglet);
    // On exit the ranking is checked to be an integer.
    SurSortie(EditClassement, this, &TFicheAdherent::EditClassementExit);
    CheckLicenceDirigeant = new QCheckBox(QStringLiteral("Licence dirigeant"), onglet);
    CheckLicenceDirigeant->setObjectName(QStringLiteral("CheckLicenceDirigeant"));
    EditMontantLicence = new TEditMonetaire(onglet);
    EditMontantLicence->setObjectName(QStringLiteral("EditMontantLicence"));
    // No caption yet: AfficherBouton sets it when a member is shown.
    BoutonEnrComptaLicence = CreerBouton(QStringLiteral("BoutonEnrComptaLicence"), QString(), {}, onglet);

    auto *grille = new QGridLayout(onglet);
    grille->addWidget(CreerLibelle(QStringLiteral("Label12"), QStringLiteral("N° licence :"), onglet), 0, 0);
    grille->addWidget(EditNumeroLicence, 0, 1);
    grille->addWidget(CreerLibelle(QStringLiteral("Label13"), QStringLiteral("Date de délivrance :"), onglet), 1, 0);
    grille->addWidget(EditDateDelivrance, 1, 1);
    grille->addWidget(CheckCertificatMedical, 2, 0, 1, 2);
    grille->addWidget(CheckLicenceCompet, 3, 0, 1, 2);
    grille->addWidget(LabelClassement, 4, 0);
    grille->addWidget(EditClassement, 4, 1);
    grille->addWidget(CheckLicenceDirigeant, 5, 0, 1, 2);
    grille->addWidget(CreerLibelle(QStringLiteral("Label14"), QStringLiteral("Montant licence :"), onglet), 6, 0);
    grille->addWidget(EditMontantLicence, 6, 1);
    grille->addWidget(BoutonEnrComptaLicence, 7, 0, 1, 2);
    grille->setColumnStretch(1, 1);
    // The stretch of the last row keeps the fields packed at the top.
    grille->setRowStretch(8, 1);
    return onglet;
}

QWidget *TFicheAdherent::CreerClub()
{
    auto *onglet = new QWidget;
    onglet->setObjectName(QStringLiteral("PageClub"));
    auto *grille = new QGridLayout(onglet);
    // Builds one club fee on row rang: its edit and button are written back through the
    // references, so the sheet's members are set, and its label is named Label15 to Label17.
    const auto frais = [onglet, grille](int rang, const QString &texte, const QString &nomEdit,
                                        const QString &nomBouton, TEditMonetaire *&edit, QPushButton *&bouton) {
        edit = new TEditMonetaire(onglet);
        edit->setObjectName(nomEdit);
        // This caption is replaced by AfficherBouton once a member is shown.
        bouton = CreerBouton(nomBouton, QStringLiteral("Enr. en compta..."), {}, onglet);
        grille->addWidget(CreerLibelle(QStringLiteral("Label%1").arg(15 + rang), texte, onglet), rang, 0);
        grille->addWidget(edit, rang, 1);
        grille->addWidget(bouton, rang, 2);
    };
    frais(0, QStringLiteral("Caution combinaison :"), QStringLiteral("EditCautionCombinaison"),
          QStringLiteral("BoutonEnrComptaCautionCombi"), EditCautionCombinaison, BoutonEnrComptaCautionCombi);
    frais(1, QStringLiteral("Location combinaison :"), QStringLiteral("EditLocationCombinaison"),
          QStringLiteral("BoutonEnrComptaLocationCombi"), EditLocationCombinaison, BoutonEnrComptaLocationCombi);
    frais(2, QStringLiteral("Forfait leçons :"), QStringLiteral("EditForfaitLecon"),
          QStringLiteral("BoutonEnrComptaForfaitLecon"), EditForfaitLecon, BoutonEnrComptaForfaitLecon);
    EditComplement = new TMemo(onglet);
    EditComplement->setObjectName(QStringLiteral("EditComplement"));
    grille->addWidget(CreerLibelle(QStringLiteral("Label18"), QStringLiteral("Autre :"), onglet), 3, 0, Qt::AlignTop);
    grille->addWidget(EditComplement, 3, 1, 1, 2);
    grille->setColumnStretch(1, 1);
    return onglet;
}

QWidget *TFicheAdherent::CreerDivers()
{
    auto *onglet = new QWidget;
    onglet->setObjectName(QStringLiteral("PageDivers"));
    EditInformationsComplementaires = new TMemo(onglet);
    EditInformationsComplementaires->setObjectName(QStringLiteral("EditInformationsComplementaires"));
    auto *colonne = new QVBoxLayout(onglet);
    colonne->addWidget(
        CreerLibelle(QStringLiteral("Label19"), QStringLiteral("Informations complémentaires :"), onglet));
    colonne->addWidget(EditInformationsComplementaires, 1);
    return onglet;
}

// ---- Showing

void TFicheAdherent::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // Spontaneous show events come from the window system, such as restoring the window; they must
    // not reload the fields and wipe what is being typed.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheAdherent::FormShow()
{
    // Each showing starts on the first tab with the focus on the name.
    PageControl->setCurrentIndex(0);
    EditNom->setFocus();
    // With no member the fields keep what they held.
    if (Adherent)
        AfficherAdherent();
}

void TFicheAdherent::AfficherAdherent()
{
    const TAdherent &a = *Adherent;
    EditNom->setText(a.Nom());
    EditPrenom->setText(a.Prenom());
    EditSexe->setText(a.Sexe());
    EditDateNaissance->SetDate(a.DateNaissance());
    EditLieuNaissance->setText(a.LieuNaissance());
    EditAdresse->SetTexte(a.Adresse());
    EditCodePostal->SetEntier(a.CodePostal());
    EditVille->setText(a.Ville());
    EditTel1->SetTexte(a.Tel1());
    EditTel2->SetTexte(a.Tel2());
    EditNumeroLicence->setText(a.NumeroLicence());
    EditDateDelivrance->SetDate(a.DateDelivrance());
    CheckCertificatMedical->setChecked(a.CertificatMedical());
    CheckLicenceCompet->setChecked(a.LicenceCompet());
    // A ranking of 0 shows as an empty field, and ConvertirValeurs reads an empty field back as 0.
    EditClassement->setText(a.Classement() != 0 ? QString::number(a.Classement()) : QString());
    CheckLicenceDirigeant->setChecked(a.LicenceDirigeant());
    EditComplement->SetTexte(a.Complement());
    EditInformationsComplementaires->SetTexte(a.InformationsComplementaires());
    for (const TBoutonPoste &poste : BoutonsPostes()) {
        poste.Edit->setText(ReelVersTexte(a.MontantPoste(poste.Poste)));
        AfficherBouton(poste);
    }
    // setText emits nothing when the text is unchanged, so these handlers are called directly to
    // set the enabled state of Ok, of the posting buttons and of the ranking.
    EditNomChange();
    EditPrenomChange();
    AfficherCategorie();
    ActiverClassement();
}

// Reads the ranking and the four amounts, in BoutonsPostes order, before anything is written; an
// invalid ranking throws out of here. Example: ranking "" gives 0, "7" gives 7, "7b" throws.
TFicheAdherent::TValeurs TFicheAdherent::ConvertirValeurs() const
{
    TValeurs valeurs;
    const QString classement = EditClassement->text();
    valeurs.Classement = classement.isEmpty() ? 0 : EntierOuErreur(classement);
    const std::array<TBoutonPoste, 4> postes = BoutonsPostes();
    for (std::size_t i = 0; i < postes.size(); ++i)
        valeurs.Montants[i] = TexteVersReel(postes[i].Edit->text().trimmed());
    return valeurs;
}

// Writes every field without checking; the numbers come already converted in valeurs.
void TFicheAdherent::EnregistrerAdherent(TAdherent &a, const TValeurs &valeurs)
{
    a.SetNom(EditNom->text());
    a.SetPrenom(EditPrenom->text());
    a.SetSexe(EditSexe->text());
    a.SetDateNaissance(EditDateNaissance->Date());
    a.SetLieuNaissance(EditLieuNaissance->text());
    a.SetAdresse(EditAdresse->Texte());
    // An empty or partly typed postcode leaves the stored one.
    if (const std::optional<int> codePostal = EditCodePostal->Entier())
        a.SetCodePostal(*codePostal);
    a.SetVille(EditVille->text());
    a.SetTel1(EditTel1->Texte());
    a.SetTel2(EditTel2->Texte());
    a.SetNumeroLicence(EditNumeroLicence->text());
    a.SetDateDelivrance(EditDateDelivrance->Date());
    a.SetCertificatMedical(CheckCertificatMedical->isChecked());
    a.SetLicenceCompet(CheckLicenceCompet->isChecked());
    a.SetClassement(valeurs.Classement);
    a.SetLicenceDirigeant(CheckLicenceDirigeant->isChecked());
    // Montants slots follow BoutonsPostes: 0 licence, 1 caution, 2 location, 3 lessons.
    a.SetMontantLicence(valeurs.Montants[0]);
    a.SetCautionCombinaison(valeurs.Montants[1]);
    a.SetLocationCombinaison(valeurs.Montants[2]);
    a.SetForfaitLecon(valeurs.Montants[3]);
    a.SetComplement(EditComplement->Texte());
    a.SetInformationsComplementaires(EditInformationsComplementaires->Texte());
}

// ---- Fields

void TFicheAdherent::EditNomChange()
{
    // Ok needs at least a last name.
    BoutonOk->setEnabled(!EditNom->text().isEmpty());
    MettreAJourBoutonsCompta();
}

void TFicheAdherent::EditPrenomChange()
{
    MettreAJourBoutonsCompta();
}

void TFicheAdherent::MettreAJourBoutonsCompta()
{
    // A posting needs both names, since its line carries them.
    const bool noms = !EditNom->text().isEmpty() && !EditPrenom->text().isEmpty();
    for (const TBoutonPoste &poste : BoutonsPostes())
        poste.Bouton->setEnabled(noms);
}

// A new member has its names from the first exit of their fields, so that its postings carry them.
void TFicheAdherent::EditNomExit()
{
    // Only while the stored name is empty, so later exits never rename it; renaming an existing
    // member goes through RenommerPostes on Ok.
    if (Adherent && Nouveau && Adherent->Nom().isEmpty())
        Adherent->SetNom(EditNom->text());
}

void TFicheAdherent::EditPrenomExit()
{
    if (Adherent && Nouveau && Adherent->Prenom().isEmpty())
        Adherent->SetPrenom(EditPrenom->text());
}

// Keeps only M or F, upper-cased. Typing "f": setText("F") re-enters here with "F", which matches
// and stops. Typing "x" or "MF": clear() re-enters with "", which returns without doing anything.
void TFicheAdherent::EditSexeChange()
{
    const QString texte = EditSexe->text();
    const QString majuscule = texte.toUpper();
    if (majuscule != QStringLiteral("M") && majuscule != QStringLiteral("F")) {
        if (!texte.isEmpty())
            EditSexe->clear();
        return;
    }
    if (majuscule != texte)
        EditSexe->setText(majuscule);
}

void TFicheAdherent::EditDateNaissanceExit()
{
    AfficherCategorie();
}

void TFicheAdherent::AfficherCategorie()
{
    // A date of 0 means none, and gives an empty category.
    const double date = EditDateNaissance->Date();
    EditCategorie->setText(date != 0 ? CategorieAdherent(EditSexe->text(), date) : QString());
}

void TFicheAdherent::CheckLicenceCompetClick()
{
    ActiverClassement();
}

void TFicheAdherent::ActiverClassement()
{
    const bool compet = CheckLicenceCompet->isChecked();
    LabelClassement->setEnabled(compet);
    EditClassement->setEnabled(compet);
}

void TFicheAdherent::EditClassementExit()
{
    // The message box takes the focus from the field: that is no new exit.
    if (FVerificationClassement)
        return;
    const QString texte = EditClassement->text();
    if (texte.isEmpty() || TexteVersEntier(texte))
        return;
    // The flag is held around the box, whose taking of the focus fires another exit of this field.
    FVerificationClassement = true;
    AfficherMessage(QStringLiteral("Le classement doit être une valeur entière !"), Erreur, Mb::Erreur);
    FVerificationClassement = false;
    // Brings back the F.F.S. tab and the field so the user can correct it; nothing is blocked, Ok
    // still throws on the same text.
    PageControl->setCurrentWidget(EditClassement->parentWidget());
    EditClassement->setFocus();
}

// ---- Printing the values being typed

void TFicheAdherent::BoutonImprimerClick()
{
    // Prints the values as typed through a fresh copy in the same list, leaving the member itself
    // untouched.
    if (!Adherent)
        return;
    // Converting first lets an invalid ranking stop the print before the preview opens.
    const TValeurs valeurs = ConvertirValeurs();
    TAdherent copie(Adherent->Adherents());
    EnregistrerAdherent(copie, valeurs);
    FicheImpressionAdherent->SetAdherent(&copie);
    FicheImpressionAdherent->ShowModal();
    // The copy goes now: the preview must not keep it.
    FicheImpressionAdherent->SetAdherent(nullptr);
}

// ---- Automatic postings

void TFicheAdherent::AfficherBouton(const TBoutonPoste &poste)
{
    // Without a member, or with the fee not posted, the button offers to post.
    poste.Bouton->setText((Adherent && Adherent->PosteEnregistre(poste.Poste)) ? poste.TexteDesenregistrer
                                                                               : poste.TexteEnregistrer);
}

void TFicheAdherent::BoutonEnrComptaClick(int index)
{
    // index comes from the four click handlers, 0 to 3 in BoutonsPostes order; each click toggles
    // the fee between posted and not posted.
    if (!Adherent)
        return;
    const std::array<TBoutonPoste, 4> postes = BoutonsPostes();
    const TBoutonPoste &poste = postes[std::size_t(index)];
    if (!Adherent->PosteEnregistre(poste.Poste))
        PosterEnCompta(poste);
    else
        Desenregistrer(poste);
}

void TFicheAdherent::BoutonEnrComptaLicenceClick()
{
    BoutonEnrComptaClick(0);
}

void TFicheAdherent::BoutonEnrComptaCautionCombiClick()
{
    BoutonEnrComptaClick(1);
}

void TFicheAdherent::BoutonEnrComptaLocationCombiClick()
{
    BoutonEnrComptaClick(2);
}

void TFicheAdherent::BoutonEnrComptaForfaitLeconClick()
{
    BoutonEnrComptaClick(3);
}

void TFicheAdherent::PosterEnCompta(const TBoutonPoste &poste)
{
    // The accounting is reached through the member's list and its exercise; without either nothing
    // is posted.
    TExercice *exercice = Adherent->Adherents() ? Adherent->Adherents()->Exercice() : nullptr;
    if (!exercice)
        return;
    TComptabilite &compta = exercice->Comptabilite();
    // The default account when it names a product account, else the one the user chooses.
    QString numero = (compta.*poste.Defaut)();
    // The chooser opens when no default is defined or the default number is not a product account
    // (index below 0); cancelling it posts nothing.
    if (!(compta.*poste.DefautDefini)() || compta.IndiceCompteProduitParNumero(numero) < 0) {
        FicheListeComptes->SetComptabilite(&compta);
        if (FicheListeComptes->ShowModal() != TFicheModale::ResultatOk)
            return;
        numero = FicheListeComptes->CompteChoisi();
    }
    // A null line means nothing was posted, and the button keeps its caption.
    TLigneEcriture *ligne = Adherent->Enregistrer(poste.Poste, numero, Nouveau);
    if (!ligne)
        return;
    // The caption turns to unposting as soon as the line exists, before the entry sheet opens.
    AfficherBouton(poste);
    // A refused amount leaves the posting standing; only its entry sheet is not shown.
    const double montant = TexteVersReel(poste.Edit->text().trimmed());
    // Whatever its result, the posting stands: only date, type and cheque number can change there.
    FicheEcriture->SetLigne(ligne);
    // The amount is imposed from the typed field, so the entry sheet cannot change it.
    FicheEcriture->SetMontantImpose(true);
    FicheEcriture->SetValeurMontant(montant);
    FicheEcriture->ShowModal();
}

void TFicheAdherent::Desenregistrer(const TBoutonPoste &poste)
{
    // Removes the posting and puts back the posting caption.
    Adherent->Desenregistrer(poste.Poste);
    AfficherBouton(poste);
}

void TFicheAdherent::MettreAJourMontant(TPoste poste, double montant)
{
    // Only a posted fee whose typed amount differs from the stored one is updated. BoutonOkClick
    // calls this before EnregistrerAdherent, so MontantPoste still gives the old amount; called
    // after, every amount would compare equal and no line would change.
    if (!Adherent->PosteEnregistre(poste) || montant == Adherent->MontantPoste(poste))
        return;
    // The line already carries the names typed here.
    if (TLigneEcriture *ligne = Adherent->LignePostee(poste, EditNom->text(), EditPrenom->text()))
        ligne->SetMontant(montant);
}

// ---- Closing

void TFicheAdherent::BoutonOkClick()
{
    if (!Adherent)
        return;
    const TAdherents *adherents = Adherent->Adherents();
    // A member found under its own index is no duplicate. Example: soi 3, trouve 3 goes on, trouve
    // 5 is refused. A member outside the list has soi -1, so any match is refused.
    const int soi = adherents ? adherents->IndiceAdherent(Adherent) : -1;
    const int trouve = adherents ? adherents->IndiceAdherentParNom(EditNom->text(), EditPrenom->text()) : -1;
    if (trouve >= 0 && trouve != soi) {
        AfficherMessage(QStringLiteral("L'adhérent \"%1 %2\" existe déjà !").arg(EditNom->text(), EditPrenom->text()),
                        Erreur, Mb::Erreur);
        return;
    }
    // Every number is checked before anything changes, so that a refused Ok leaves all as it was.
    const TValeurs valeurs = ConvertirValeurs();
    // A refused renaming leaves the sheet open with nothing changed.
    if (!Adherent->RenommagePossible(EditNom->text(), EditPrenom->text()))
        return;
    // The posted lines are renamed before the amounts, so LignePostee finds them under the typed
    // names.
    Adherent->RenommerPostes(EditNom->text(), EditPrenom->text());
    // Montants is indexed by the TPoste value, which must match BoutonsPostes order.
    for (TPoste poste : Postes)
        MettreAJourMontant(poste, valeurs.Montants[std::size_t(poste)]);
    // The fields are written last, after the posted lines are updated.
    EnregistrerAdherent(*Adherent, valeurs);
    done(ResultatOk);
}

void TFicheAdherent::BoutonAnnulerClick()
{
    // A new member that is cancelled leaves no postings behind; those of an existing member stay
    // as they are.
    if (Adherent && Nouveau)
        for (TPoste poste : Postes)
            Adherent->Desenregistrer(poste);
    done(ResultatAnnuler);
}

void TFicheAdherent::reject()
{
    // Closing the dialog without Ok goes the same way as Annuler, so it also removes a new
    // member's postings.
    BoutonAnnulerClick();
}
