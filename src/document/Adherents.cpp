/*
 * Keeps the club's member records: reads and writes them in a versioned stream, clones them, works
 * out each member's age category and licence type, and tests them against the list criteria. Four
 * fees can each be posted as an automatic line in a product account of the member list's exercise.
 * A table of pointers to members gives, for each TPoste, the fee, the posted flag, the account
 * number and the label format, so the posting code is written only once. A posted line is found
 * again only by its account number and its label built from the stored names, so renaming has to
 * go through RenommagePossible and RenommerPostes before the names change. TAdherents unposts a
 * member before deleting it, tells whether a line belongs to another member, finds members by
 * name, imports them and counts them by licence type.
 */
#include "document/Adherents.h"

#include "accounting/Comptabilite.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "platform/Horloge.h"
#include "records/ComparaisonNoms.h"

// CategorieAdherent returns these by position (0 for girls up to 18, then 1 to 6 by age), so
// reordering the array changes every category it returns.
const std::array<QString, 7> CategoriesAdherent = {
    QStringLiteral("Ondine"), QStringLiteral("Caneton"), QStringLiteral("Benjamin"), QStringLiteral("Minime"),
    QStringLiteral("Cadet"),  QStringLiteral("Junior"),  QStringLiteral("Open"),
};
// GetTypeLicence picks by index: 0 for a manager licence, 1 for a competition licence, 2
// otherwise. CorrespondA compares a criterion's Licence against these texts.
const std::array<QString, 3> TypesLicence = {
    QStringLiteral("Dirigeant"),
    QStringLiteral("Compétition"),
    QStringLiteral("Loisir"),
};

// Each label is the only key LignePostee uses to find a posted line again. If a text is changed,
// lines already posted under the old text can no longer be found or unposted.
const QString LibelleEnregistrementLicence = QStringLiteral("Licence de %1 %2");
const QString LibelleEnregistrementCautionCombi = QStringLiteral("Caution combinaison de %1 %2");
const QString LibelleEnregistrementLocationCombi = QStringLiteral("Location combinaison de %1 %2");
const QString LibelleEnregistrementForfaitLecon = QStringLiteral("Forfait leçon de %1 %2");

namespace {

// Ecrire writes this first and Lire branches on it: 2 added the licence account, 3 added the other
// three postings, and 4 added the ranking. A new field needs a higher number and a guarded read in
// Lire.
constexpr int VersionAdherent = 4;

void MessageLibelleExistant(const QString &libelle, const TCompte &compte)
{
    AfficherMessage(
        QStringLiteral("La ligne d'écriture \"%1\" existe déjà dans le compte \"%2\" !").arg(libelle, compte.Numero()),
        QStringLiteral("Erreur"), Mb::Erreur);
}

} // namespace

// The age counts calendar years only. For example, a boy born on any day of 2010 is 14 in any part
// of 2024, which gives "Minime". The girls' test runs first, so any girl up to 18 is "Ondine"
// whatever her age band.
QString CategorieAdherent(const QString &sexe, double dateNaissance)
{
    // Years only; a member without birth date is born in 1899 (day 0), hence "Open".
    const int age = AnneeDe(Aujourdhui()) - AnneeDe(dateNaissance);
    if (sexe == QStringLiteral("F") && age <= 18)
        return CategoriesAdherent[0];
    if (age < 11)
        return CategoriesAdherent[1];
    if (age <= 12)
        return CategoriesAdherent[2];
    if (age <= 14)
        return CategoriesAdherent[3];
    if (age <= 16)
        return CategoriesAdherent[4];
    if (age <= 18)
        return CategoriesAdherent[5];
    return CategoriesAdherent[6];
}

void TAdherent::Lire(TReader &reader)
{
    // The fields must be read in exactly the order that Ecrire writes them. A file without a field
    // leaves that member's value unchanged.
    const int version = reader.ReadInteger();
    FNom = reader.ReadString();
    FPrenom = reader.ReadString();
    FSexe = reader.ReadString();
    FDateNaissance = reader.ReadFloat();
    FLieuNaissance = reader.ReadString();
    FAdresse = reader.ReadString();
    FCodePostal = reader.ReadInteger();
    FVille = reader.ReadString();
    FTel1 = reader.ReadString();
    FTel2 = reader.ReadString();
    FNumeroLicence = reader.ReadString();
    FDateDelivrance = reader.ReadFloat();
    FCertificatMedical = reader.ReadBoolean();
    FLicenceCompet = reader.ReadBoolean();
    // Before version 4 the ranking keeps its value, which is 0 on a newly built member.
    if (version >= 4)
        FClassement = reader.ReadInteger();
    FLicenceDirigeant = reader.ReadBoolean();
    FMontantLicence = reader.ReadFloat();
    FLicenceEnregistree = reader.ReadBoolean();
    if (version >= 2)
        FCompteLicence = reader.ReadString();
    else
        FLicenceEnregistree = false; // the first files named no account, so the posting cannot be found again
    FCautionCombinaison = reader.ReadFloat();
    FLocationCombinaison = reader.ReadFloat();
    FForfaitLecon = reader.ReadFloat();
    FComplement = reader.ReadString();
    // Before version 3 these three postings keep their current values (not posted, no account on a
    // new member). Those fees cannot be unposted later.
    if (version >= 3) {
        FCautionCombiEnregistree = reader.ReadBoolean();
        FCompteCautionCombi = reader.ReadString();
        FLocationCombiEnregistree = reader.ReadBoolean();
        FCompteLocationCombi = reader.ReadString();
        FForfaitLeconEnregistre = reader.ReadBoolean();
        FCompteForfaitLecon = reader.ReadString();
    }
    FInformationsComplementaires = reader.ReadString();
    // The fields are assigned directly and the flag is then cleared, so loading never shows the
    // member as changed.
    SetModified(false);
}

void TAdherent::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer,
                               [this]() -> QString { return QStringLiteral("l'adhérent ") + FNom + u' ' + FPrenom; });
    writer.WriteInteger(VersionAdherent);
    writer.WriteString(FNom, "Nom");
    writer.WriteString(FPrenom, "Prénom");
    writer.WriteString(FSexe, "Sexe");
    writer.WriteFloat(FDateNaissance);
    writer.WriteString(FLieuNaissance, "Lieu de naissance");
    writer.WriteString(FAdresse, "Adresse");
    writer.WriteInteger(FCodePostal);
    writer.WriteString(FVille, "Ville");
    writer.WriteString(FTel1, "Tél. 1");
    writer.WriteString(FTel2, "Tél. 2");
    writer.WriteString(FNumeroLicence, "N° licence");
    writer.WriteFloat(FDateDelivrance);
    writer.WriteBoolean(FCertificatMedical);
    writer.WriteBoolean(FLicenceCompet);
    // The ranking is always written, because this writes version 4.
    writer.WriteInteger(FClassement);
    writer.WriteBoolean(FLicenceDirigeant);
    writer.WriteFloat(FMontantLicence);
    writer.WriteBoolean(FLicenceEnregistree);
    writer.WriteString(FCompteLicence, "Compte de la licence");
    writer.WriteFloat(FCautionCombinaison);
    writer.WriteFloat(FLocationCombinaison);
    writer.WriteFloat(FForfaitLecon);
    writer.WriteString(FComplement, "Autre");
    writer.WriteBoolean(FCautionCombiEnregistree);
    writer.WriteString(FCompteCautionCombi, "Compte de la caution combinaison");
    writer.WriteBoolean(FLocationCombiEnregistree);
    writer.WriteString(FCompteLocationCombi, "Compte de la location combinaison");
    writer.WriteBoolean(FForfaitLeconEnregistre);
    writer.WriteString(FCompteForfaitLecon, "Compte du forfait leçons");
    writer.WriteString(FInformationsComplementaires, "Informations complémentaires");
    FinEcriture(writer);
}

std::unique_ptr<TAdherent> TAdherent::Cloner(TAdherents *adherents) const
{
    auto c = std::make_unique<TAdherent>(adherents);
    c->SetNom(FNom);
    c->SetPrenom(FPrenom);
    c->SetSexe(FSexe);
    c->SetDateNaissance(FDateNaissance);
    c->SetLieuNaissance(FLieuNaissance);
    c->SetAdresse(FAdresse);
    c->SetCodePostal(FCodePostal);
    c->SetVille(FVille);
    c->SetTel1(FTel1);
    c->SetTel2(FTel2);
    c->SetNumeroLicence(FNumeroLicence);
    c->SetDateDelivrance(FDateDelivrance);
    c->SetCertificatMedical(FCertificatMedical);
    c->SetLicenceCompet(FLicenceCompet);
    c->SetClassement(FClassement);
    c->SetLicenceDirigeant(FLicenceDirigeant);
    c->SetMontantLicence(FMontantLicence);
    c->SetLicenceEnregistree(FLicenceEnregistree);
    c->SetCompteLicence(FCompteLicence);
    c->SetCautionCombinaison(FCautionCombinaison);
    c->SetLocationCombinaison(FLocationCombinaison);
    c->SetForfaitLecon(FForfaitLecon);
    c->SetComplement(FComplement);
    c->SetCautionCombiEnregistree(FCautionCombiEnregistree);
    c->SetCompteCautionCombi(FCompteCautionCombi);
    c->SetLocationCombiEnregistree(FLocationCombiEnregistree);
    c->SetCompteLocationCombi(FCompteLocationCombi);
    c->SetForfaitLeconEnregistre(FForfaitLeconEnregistre);
    c->SetCompteForfaitLecon(FCompteForfaitLecon);
    c->SetInformationsComplementaires(FInformationsComplementaires);
    // The setters above may mark the clone as modified, so this copies the source's modified state
    // instead. Posted flags and account numbers are copied, but no account line is created for the
    // clone.
    c->SetModified(IsModified());
    return c;
}

QString TAdherent::GetCategorie() const
{
    return CategorieAdherent(FSexe, FDateNaissance);
}

QString TAdherent::GetTypeLicence() const
{
    // The manager flag takes precedence over the competition flag, so a member with both counts as
    // "Dirigeant". CompterParType uses the same order.
    if (FLicenceDirigeant)
        return TypesLicence[0];
    if (FLicenceCompet)
        return TypesLicence[1];
    return TypesLicence[2];
}

bool TAdherent::CorrespondA(const TCriteresRequete &criteres) const
{
    // Unpaid means the fee is exactly 0. An unknown criterion or reminder type matches no member.
    // Category and licence use NomsEgaux, which ignores only ASCII letter case.
    switch (criteres.TypeCritere) {
    case 0:
        return true;
    case 1:
        switch (criteres.Relance) {
        case 0:
            return FMontantLicence == 0;
        case 1:
            return FCautionCombinaison == 0;
        case 2:
            return FLocationCombinaison == 0;
        case 3:
            return FForfaitLecon == 0;
        default:
            return false;
        }
    case 2:
        // The category depends on today's year, so a member may match a different category from
        // one year to the next.
        return NomsEgaux(GetCategorie(), criteres.Categorie);
    case 3:
        return NomsEgaux(GetTypeLicence(), criteres.Licence);
    default:
        return false;
    }
}

// The member's fields of one posting and the label of its line.
struct TAdherent::TChampsPoste {
    // The fee posted as the line's amount.
    double TAdherent::*Montant;
    // Whether the fee is currently posted.
    bool TAdherent::*Enregistre;
    // The number of the product account that holds the line.
    QString TAdherent::*Compte;
    // The label format (%1 surname, %2 first name), a reference to one of the file's global
    // strings.
    const QString &Libelle;
};

const TAdherent::TChampsPoste &TAdherent::Champs(TPoste poste)
{
    // The rows are indexed by the TPoste value, so they must stay in the enum's order: Licence,
    // CautionCombi, LocationCombi, ForfaitLecon.
    static const TChampsPoste champs[] = {
        {&TAdherent::FMontantLicence, &TAdherent::FLicenceEnregistree, &TAdherent::FCompteLicence,
         LibelleEnregistrementLicence},
        {&TAdherent::FCautionCombinaison, &TAdherent::FCautionCombiEnregistree, &TAdherent::FCompteCautionCombi,
         LibelleEnregistrementCautionCombi},
        {&TAdherent::FLocationCombinaison, &TAdherent::FLocationCombiEnregistree, &TAdherent::FCompteLocationCombi,
         LibelleEnregistrementLocationCombi},
        {&TAdherent::FForfaitLecon, &TAdherent::FForfaitLeconEnregistre, &TAdherent::FCompteForfaitLecon,
         LibelleEnregistrementForfaitLecon},
    };
    return champs[int(poste)];
}

double TAdherent::MontantPoste(TPoste poste) const
{
    return this->*Champs(poste).Montant;
}

bool TAdherent::PosteEnregistre(TPoste poste) const
{
    return this->*Champs(poste).Enregistre;
}

void TAdherent::SetPosteEnregistre(TPoste poste, bool enregistre)
{
    Affecter(this->*Champs(poste).Enregistre, enregistre);
}

QString TAdherent::ComptePoste(TPoste poste) const
{
    return this->*Champs(poste).Compte;
}

void TAdherent::SetComptePoste(TPoste poste, const QString &numero)
{
    Affecter(this->*Champs(poste).Compte, numero);
}

// The names are passed in so that a label can be built for names not yet stored. For example,
// Licence with "Martin", "Léa" gives "Licence de Martin Léa".
QString TAdherent::LibellePoste(TPoste poste, const QString &nom, const QString &prenom)
{
    return Champs(poste).Libelle.arg(nom, prenom);
}

TCompte *TAdherent::CompteProduit(const QString &numero) const
{
    // A member outside any list, or in a list that has no exercise (such as an import list), has
    // no account.
    TExercice *exercice = FAdherents ? FAdherents->Exercice() : nullptr;
    if (!exercice)
        return nullptr;
    const TComptabilite &compta = exercice->Comptabilite();
    return compta.GetCompteProduit(compta.IndiceCompteProduitParNumero(numero));
}

TCompte *TAdherent::CompteDuPoste(TPoste poste) const
{
    return CompteProduit(ComptePoste(poste));
}

TLigneEcriture *TAdherent::LignePostee(TPoste poste, const QString &nom, const QString &prenom) const
{
    const TCompte *compte = CompteDuPoste(poste);
    // Only automatic lines are searched, so a line with the same label typed by hand is never
    // taken to be the member's posting.
    return compte ? compte->GetEcriture(compte->IndiceEcritureAutomatiqueParLibelle(LibellePoste(poste, nom, prenom)))
                  : nullptr;
}

TLigneEcriture *TAdherent::Enregistrer(TPoste poste, const QString &numero, bool nouveau)
{
    TCompte *compte = CompteProduit(numero);
    if (!compte)
        return nullptr;
    const QString libelle = LibellePoste(poste, FNom, FPrenom);
    TLigneEcriture *ligne = compte->GetEcriture(compte->IndiceEcritureAutomatiqueParLibelle(libelle));
    // Example: two members are both named "Martin Léa". When the second one posts a licence, the
    // first one's line is found, LigneDUnAutre is true and the line is dropped. LibellePris then
    // sees the label taken, so the message is shown and nothing is posted.
    if (ligne && (nouveau || FAdherents->LigneDUnAutre(ligne, this)))
        ligne = nullptr;
    // Labels are unique within an account: a line typed by hand, or one that is not the member's
    // to take, keeps its label, and nothing is posted beside it.
    if (compte->LibellePris(libelle, ligne)) {
        MessageLibelleExistant(libelle, *compte);
        return nullptr;
    }
    // The member's fields change only after the label check passes, so a refused posting leaves
    // the member as it was.
    SetComptePoste(poste, numero);
    SetPosteEnregistre(poste, true);
    if (!ligne) {
        // The account takes ownership of the line. The raw pointer stays usable because the
        // account keeps the line.
        auto nouvelle = std::make_unique<TLigneEcriture>(compte);
        ligne = nouvelle.get();
        compte->AjouterEcriture(std::move(nouvelle));
        ligne->SetLibelle(libelle);
    }
    // The mark lets IndiceEcritureAutomatiqueParLibelle find a new line next time.
    ligne->MarquerAutomatique(true);
    // The amount is the fee stored now. Later changes to the fee reach the line only when it is
    // posted again.
    ligne->SetMontant(MontantPoste(poste));
    return ligne;
}

bool TAdherent::RenommagePossible(const QString &nom, const QString &prenom) const
{
    if (NomsEgaux(nom, FNom) && NomsEgaux(prenom, FPrenom))
        return true;
    for (TPoste poste : Postes) {
        // Only fees that are posted and whose account can still be found are checked. The line
        // found under the current names is excluded from LibellePris, so a line may keep its own
        // label.
        const TCompte *compte = PosteEnregistre(poste) ? CompteDuPoste(poste) : nullptr;
        if (!compte)
            continue;
        const QString libelle = LibellePoste(poste, nom, prenom);
        if (compte->LibellePris(libelle, LignePostee(poste))) {
            MessageLibelleExistant(libelle, *compte);
            return false;
        }
    }
    return true;
}

void TAdherent::RenommerPostes(const QString &nom, const QString &prenom)
{
    if (NomsEgaux(nom, FNom) && NomsEgaux(prenom, FPrenom))
        return;
    // This must run before the new names are stored: LignePostee looks up the lines with the
    // current names, and after a rename it would find none of them.
    for (TPoste poste : Postes)
        if (TLigneEcriture *ligne = PosteEnregistre(poste) ? LignePostee(poste) : nullptr)
            ligne->SetLibelle(LibellePoste(poste, nom, prenom));
}

bool TAdherent::Desenregistrer(TPoste poste)
{
    if (!PosteEnregistre(poste))
        return true;
    // The flag is cleared before the lookups, so the member stays unposted even when the account
    // or line is missing and false is returned.
    SetPosteEnregistre(poste, false);
    TCompte *compte = CompteDuPoste(poste);
    if (!compte) {
        AfficherMessage(
            QStringLiteral("Impossible de retrouver le compte \"%1\" dans lequel a été fait l'enregistrement !")
                .arg(ComptePoste(poste)),
            QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    const TLigneEcriture *ligne = LignePostee(poste);
    if (!ligne) {
        AfficherMessage(
            QStringLiteral(
                "Impossible de retrouver la ligne d'écriture \"%1\" dans lequel a été fait l'enregistrement !")
                .arg(LibellePoste(poste, FNom, FPrenom)),
            QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    compte->SupprimerEcriture(compte->IndiceEcriture(ligne));
    return true;
}

bool TAdherents::SupprimerAdherent(int index)
{
    TAdherent *a = GetAdherent(index);
    if (!a)
        return false;
    // The results are not checked: the member is deleted even when a posting could not be found
    // and only a message was shown.
    a->DesenregistrerLicence();
    a->DesenregistrerCautionCombi();
    a->DesenregistrerLocationCombi();
    a->DesenregistrerForfaitLecon();
    return Supprimer(index);
}

bool TAdherents::LigneDUnAutre(const TLigneEcriture *ligne, const TAdherent *sauf) const
{
    if (!ligne)
        return false;
    // Checks every other member's four postings, each with a label lookup, so the time grows with
    // the number of members.
    for (int i = 0; i < NbAdherents(); ++i) {
        const TAdherent *a = GetAdherent(i);
        if (a != sauf)
            for (TPoste poste : Postes)
                if (a->PosteEnregistre(poste) && a->LignePostee(poste) == ligne)
                    return true;
    }
    return false;
}

int TAdherents::IndiceAdherentParNom(const QString &nom, const QString &prenom) const
{
    // Returns the first member whose surname and first name both match under NomsEgaux, or -1 when
    // there is none.
    for (int i = 0; i < NbAdherents(); ++i) {
        const TAdherent *a = GetAdherent(i);
        if (NomsEgaux(a->Nom(), nom) && NomsEgaux(a->Prenom(), prenom))
            return i;
    }
    return -1;
}

bool TAdherents::ImporterAdherent(const TAdherent &adherent, QStringList &messages)
{
    // A name already in the list is reported in `messages` and skipped. The result is true either
    // way. The clone belongs to this list, so its account numbers are looked up in this list's
    // exercise.
    if (IndiceAdherentParNom(adherent.Nom(), adherent.Prenom()) >= 0)
        messages.append(QStringLiteral("Impossible d'importer l'adhérent \"%1 %2\" ! Cet adhérent existe déjà.")
                            .arg(adherent.Nom(), adherent.Prenom()));
    else
        AjouterAdherent(adherent.Cloner(this));
    return true;
}

void TAdherents::CompterParType(int &nbLoisir, int &nbCompet, int &nbDirigeant) const
{
    nbLoisir = nbCompet = nbDirigeant = 0;
    // The precedence (manager, then competition, then leisure) matches GetTypeLicence, so the
    // three counts always add up to NbAdherents.
    for (int i = 0; i < NbAdherents(); ++i) {
        const TAdherent *a = GetAdherent(i);
        if (a->LicenceDirigeant())
            ++nbDirigeant;
        else if (a->LicenceCompet())
            ++nbCompet;
        else
            ++nbLoisir;
    }
}
