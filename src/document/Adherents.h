#pragma once
// The club's members: identity, address, licence, fees, wetsuit and lessons, with their
// automatic postings, their age category and the selection criteria of the lists.

#include "records/Conteneur.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <QStringList>
#include <array>

class TAdherents;
class TCanevas;
class TCompte;
class TExercice;
class TLigneEcriture;

// Member categories, in the order the criteria dialog lists them.
extern const std::array<QString, 7> CategoriesAdherent;
extern const std::array<QString, 3> TypesLicence;

// Labels of the automatic postings, filled with the surname then the first name.
extern const QString LibelleEnregistrementLicence;
extern const QString LibelleEnregistrementCautionCombi;
extern const QString LibelleEnregistrementLocationCombi;
extern const QString LibelleEnregistrementForfaitLecon;

QString CategorieAdherent(const QString &sexe, double dateNaissance);

// The four fees that a member's sheet posts into product accounts.
enum class TPoste { Licence, CautionCombi, LocationCombi, ForfaitLecon };
inline constexpr std::array<TPoste, 4> Postes = {TPoste::Licence, TPoste::CautionCombi, TPoste::LocationCombi,
                                                 TPoste::ForfaitLecon};

class TCriteresRequete {
public:
    int TypeCritere = 0; // 0 all, 1 unpaid, 2 a category, 3 a licence type
    int Relance = 0; // unpaid: 0 licence, 1 wetsuit deposit, 2 wetsuit rental, 3 lesson package
    QString Categorie;
    QString Licence;
    QString Description;
};

class TAdherent : public TModifiedClass {
public:
    using TProprietaire = TAdherents;
    explicit TAdherent(TAdherents *adherents) : FAdherents(adherents) {}

    TAdherents *Adherents() const { return FAdherents; }

    KORVANEL_CHAMP(QString, Nom)
    KORVANEL_CHAMP(QString, Prenom)
    KORVANEL_CHAMP(QString, Sexe)
    KORVANEL_CHAMP(double, DateNaissance)
    KORVANEL_CHAMP(QString, LieuNaissance)
    KORVANEL_CHAMP(QString, Adresse)
    KORVANEL_CHAMP(int, CodePostal)
    KORVANEL_CHAMP(QString, Ville)
    KORVANEL_CHAMP(QString, Tel1)
    KORVANEL_CHAMP(QString, Tel2)
    KORVANEL_CHAMP(QString, NumeroLicence)
    KORVANEL_CHAMP(double, DateDelivrance)
    KORVANEL_CHAMP(bool, CertificatMedical)
    KORVANEL_CHAMP(bool, LicenceCompet)
    KORVANEL_CHAMP(int, Classement)
    KORVANEL_CHAMP(bool, LicenceDirigeant)
    KORVANEL_CHAMP(double, MontantLicence)
    KORVANEL_CHAMP(bool, LicenceEnregistree)
    KORVANEL_CHAMP(QString, CompteLicence)
    KORVANEL_CHAMP(double, CautionCombinaison)
    KORVANEL_CHAMP(double, LocationCombinaison)
    KORVANEL_CHAMP(double, ForfaitLecon)
    KORVANEL_CHAMP(QString, Complement)
    KORVANEL_CHAMP(bool, CautionCombiEnregistree)
    KORVANEL_CHAMP(QString, CompteCautionCombi)
    KORVANEL_CHAMP(bool, LocationCombiEnregistree)
    KORVANEL_CHAMP(QString, CompteLocationCombi)
    KORVANEL_CHAMP(bool, ForfaitLeconEnregistre)
    KORVANEL_CHAMP(QString, CompteForfaitLecon)
    KORVANEL_CHAMP(QString, InformationsComplementaires)

    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TAdherent> Cloner(TAdherents *adherents) const;

    QString GetCategorie() const;
    QString GetTypeLicence() const;
    bool CorrespondA(const TCriteresRequete &criteres) const;

    // ---- Automatic postings, in the product accounts of the member's own document.
    double MontantPoste(TPoste poste) const;
    bool PosteEnregistre(TPoste poste) const;
    void SetPosteEnregistre(TPoste poste, bool enregistre);
    QString ComptePoste(TPoste poste) const;
    void SetComptePoste(TPoste poste, const QString &numero);
    static QString LibellePoste(TPoste poste, const QString &nom, const QString &prenom);
    // The product account named by the posting's account field, if any.
    TCompte *CompteDuPoste(TPoste poste) const;
    // The member's posted line: in that account, the automatic line whose label is made of
    // these names (the stored ones when none are given).
    TLigneEcriture *LignePostee(TPoste poste) const { return LignePostee(poste, FNom, FPrenom); }
    TLigneEcriture *LignePostee(TPoste poste, const QString &nom, const QString &prenom) const;

    // Posts the fee into the product account `numero` of the member's document and names that
    // account in the member's field: the automatic line labelled with the stored names takes the
    // stored fee, and is made when there is none. A line that is another member's posting is never
    // taken over, and a member being created (`nouveau`) takes over none, since its Annuler takes
    // its postings back out; nor is a line made beside one of the same label (typed by hand, or
    // another's): the message says so and nothing is posted. Answers the posted line, or nullptr
    // when nothing was posted (also when no product account has that number).
    TLigneEcriture *Enregistrer(TPoste poste, const QString &numero, bool nouveau);
    // Whether the posted lines can take the labels made of these names; false, after saying so,
    // when one would take the label of another line of its account. A change of letter case alone
    // renames nothing, and so is always possible.
    bool RenommagePossible(const QString &nom, const QString &prenom) const;
    // Gives the posted lines the labels made of these names, once RenommagePossible has said yes; a
    // change of letter case alone renames nothing.
    void RenommerPostes(const QString &nom, const QString &prenom);

    // Each takes one automatic posting back out of the accounts.
    bool Desenregistrer(TPoste poste);
    bool DesenregistrerLicence() { return Desenregistrer(TPoste::Licence); }
    bool DesenregistrerCautionCombi() { return Desenregistrer(TPoste::CautionCombi); }
    bool DesenregistrerLocationCombi() { return Desenregistrer(TPoste::LocationCombi); }
    bool DesenregistrerForfaitLecon() { return Desenregistrer(TPoste::ForfaitLecon); }

    // The member's sheet on one page; `entete` adds the header with the club's name (printing).
    void ImprimerFiche(TCanevas &canevas, bool entete) const;

private:
    struct TChampsPoste;
    static const TChampsPoste &Champs(TPoste poste);
    TCompte *CompteProduit(const QString &numero) const;

    TAdherents *FAdherents = nullptr;
    QString FNom;
    QString FPrenom;
    QString FSexe = QStringLiteral("M");
    double FDateNaissance = 0;
    QString FLieuNaissance;
    QString FAdresse;
    int FCodePostal = 0;
    QString FVille;
    QString FTel1;
    QString FTel2;
    QString FNumeroLicence;
    double FDateDelivrance = 0;
    bool FCertificatMedical = false;
    bool FLicenceCompet = false;
    int FClassement = 0;
    bool FLicenceDirigeant = false;
    double FMontantLicence = 0;
    bool FLicenceEnregistree = false;
    QString FCompteLicence;
    double FCautionCombinaison = 0;
    double FLocationCombinaison = 0;
    double FForfaitLecon = 0;
    QString FComplement;
    bool FCautionCombiEnregistree = false;
    QString FCompteCautionCombi;
    bool FLocationCombiEnregistree = false;
    QString FCompteLocationCombi;
    bool FForfaitLeconEnregistre = false;
    QString FCompteForfaitLecon;
    QString FInformationsComplementaires;
};

class TAdherents : public TConteneur<TAdherent> {
public:
    // The document whose accounts hold the members' postings (none for a list of its own).
    explicit TAdherents(TExercice *exercice = nullptr) : FExercice(exercice) {}
    TExercice *Exercice() const { return FExercice; }

    int NbAdherents() const { return FItems.Nb(); }
    TAdherent *GetAdherent(int index) const { return FItems.Get(index); }
    int AjouterAdherent(std::unique_ptr<TAdherent> adherent) { return Ajouter(std::move(adherent)); }
    // Takes the member's automatic postings out of the accounts first.
    bool SupprimerAdherent(int index);
    int IndiceAdherent(const TAdherent *adherent) const { return FItems.Indice(adherent); }
    int IndiceAdherentParNom(const QString &nom, const QString &prenom) const;
    bool ImporterAdherent(const TAdherent &adherent, QStringList &messages);
    void LibererAdherents() { FItems.Liberer(); }

    void CompterParType(int &nbLoisir, int &nbCompet, int &nbDirigeant) const;
    // Whether `ligne` is the posted line of a member of the list other than `sauf`.
    bool LigneDUnAutre(const TLigneEcriture *ligne, const TAdherent *sauf) const;

    // The member query list: `lignes` holds the criteria, then one ready text a member. When
    // no member is listed, the line saying so is added to `lignes`. Both answer the pages.
    int NbPagesRequete(QStringList &lignes) const;
    int ImprimerRequete(TCanevas &canevas, QStringList &lignes, bool impression) const;

private:
    TExercice *FExercice = nullptr;
};
