#include "document/Adherents.h"

#include "accounting/Comptabilite.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "platform/Horloge.h"
#include "platform/LienMain.h"

const std::array<QString, 7> CategoriesAdherent = {
    QStringLiteral("Ondine"), QStringLiteral("Caneton"), QStringLiteral("Benjamin"), QStringLiteral("Minime"),
    QStringLiteral("Cadet"),  QStringLiteral("Junior"),  QStringLiteral("Open"),
};
const std::array<QString, 3> TypesLicence = {
    QStringLiteral("Dirigeant"), QStringLiteral("Compétition"), QStringLiteral("Loisir"),
};

const QString LibelleEnregistrementLicence = QStringLiteral("Licence de %1 %2");
const QString LibelleEnregistrementCautionCombi = QStringLiteral("Caution combinaison de %1 %2");
const QString LibelleEnregistrementLocationCombi = QStringLiteral("Location combinaison de %1 %2");
const QString LibelleEnregistrementForfaitLecon = QStringLiteral("Forfait leçon de %1 %2");

namespace {
constexpr int VersionAdherent = 4;
}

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
    if (version >= 3) {
        FCautionCombiEnregistree = reader.ReadBoolean();
        FCompteCautionCombi = reader.ReadString();
        FLocationCombiEnregistree = reader.ReadBoolean();
        FCompteLocationCombi = reader.ReadString();
        FForfaitLeconEnregistre = reader.ReadBoolean();
        FCompteForfaitLecon = reader.ReadString();
    }
    FInformationsComplementaires = reader.ReadString();
    SetModified(false);
}

void TAdherent::Ecrire(TWriter &writer)
{
    writer.WriteInteger(VersionAdherent);
    writer.WriteString(FNom);
    writer.WriteString(FPrenom);
    writer.WriteString(FSexe);
    writer.WriteFloat(FDateNaissance);
    writer.WriteString(FLieuNaissance);
    writer.WriteString(FAdresse);
    writer.WriteInteger(FCodePostal);
    writer.WriteString(FVille);
    writer.WriteString(FTel1);
    writer.WriteString(FTel2);
    writer.WriteString(FNumeroLicence);
    writer.WriteFloat(FDateDelivrance);
    writer.WriteBoolean(FCertificatMedical);
    writer.WriteBoolean(FLicenceCompet);
    writer.WriteInteger(FClassement);
    writer.WriteBoolean(FLicenceDirigeant);
    writer.WriteFloat(FMontantLicence);
    writer.WriteBoolean(FLicenceEnregistree);
    writer.WriteString(FCompteLicence);
    writer.WriteFloat(FCautionCombinaison);
    writer.WriteFloat(FLocationCombinaison);
    writer.WriteFloat(FForfaitLecon);
    writer.WriteString(FComplement);
    writer.WriteBoolean(FCautionCombiEnregistree);
    writer.WriteString(FCompteCautionCombi);
    writer.WriteBoolean(FLocationCombiEnregistree);
    writer.WriteString(FCompteLocationCombi);
    writer.WriteBoolean(FForfaitLeconEnregistre);
    writer.WriteString(FCompteForfaitLecon);
    writer.WriteString(FInformationsComplementaires);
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
    c->SetModified(IsModified());
    return c;
}

QString TAdherent::GetCategorie() const
{
    return CategorieAdherent(FSexe, FDateNaissance);
}

QString TAdherent::GetTypeLicence() const
{
    if (FLicenceDirigeant)
        return TypesLicence[0];
    if (FLicenceCompet)
        return TypesLicence[1];
    return TypesLicence[2];
}

bool TAdherent::CorrespondA(const TCriteresRequete &criteres) const
{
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
        return NomsEgaux(GetCategorie(), criteres.Categorie);
    case 3:
        return NomsEgaux(GetTypeLicence(), criteres.Licence);
    default:
        return false;
    }
}

// One automatic posting: its flag, the account that holds it and the label of its line.
struct TAdherent::TEnregistrement {
    bool TAdherent::*Enregistre;
    QString TAdherent::*Compte;
    const QString &Libelle;
};

bool TAdherent::Desenregistrer(const TEnregistrement &e)
{
    if (!(this->*e.Enregistre))
        return true;
    TExercice *exercice = TLienMain::ExerciceCourant();
    Affecter(this->*e.Enregistre, false);
    const QString numero = this->*e.Compte;
    TCompte *compte = nullptr;
    if (exercice) {
        TComptabilite &compta = exercice->Comptabilite();
        compte = compta.GetCompteProduit(compta.IndiceCompteProduitParNumero(numero));
    }
    if (!compte) {
        AfficherMessage(QStringLiteral("Impossible de retrouver le compte \"%1\" dans lequel a été fait l'enregistrement !")
                            .arg(numero),
                        QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    const QString libelle = e.Libelle.arg(FNom, FPrenom);
    const int ligne = compte->IndiceEcritureParLibelle(libelle);
    if (ligne < 0) {
        AfficherMessage(
            QStringLiteral("Impossible de retrouver la ligne d'écriture \"%1\" dans lequel a été fait l'enregistrement !")
                .arg(libelle),
            QStringLiteral("Erreur"), Mb::Erreur);
        return false;
    }
    compte->SupprimerEcriture(ligne);
    return true;
}

bool TAdherent::DesenregistrerLicence()
{
    return Desenregistrer({&TAdherent::FLicenceEnregistree, &TAdherent::FCompteLicence, LibelleEnregistrementLicence});
}

bool TAdherent::DesenregistrerCautionCombi()
{
    return Desenregistrer(
        {&TAdherent::FCautionCombiEnregistree, &TAdherent::FCompteCautionCombi, LibelleEnregistrementCautionCombi});
}

bool TAdherent::DesenregistrerLocationCombi()
{
    return Desenregistrer(
        {&TAdherent::FLocationCombiEnregistree, &TAdherent::FCompteLocationCombi, LibelleEnregistrementLocationCombi});
}

bool TAdherent::DesenregistrerForfaitLecon()
{
    return Desenregistrer(
        {&TAdherent::FForfaitLeconEnregistre, &TAdherent::FCompteForfaitLecon, LibelleEnregistrementForfaitLecon});
}

bool TAdherents::SupprimerAdherent(int index)
{
    TAdherent *a = GetAdherent(index);
    if (!a)
        return false;
    a->DesenregistrerLicence();
    a->DesenregistrerCautionCombi();
    a->DesenregistrerLocationCombi();
    a->DesenregistrerForfaitLecon();
    return Supprimer(index);
}

int TAdherents::IndiceAdherentParNom(const QString &nom, const QString &prenom) const
{
    for (int i = 0; i < NbAdherents(); ++i) {
        const TAdherent *a = GetAdherent(i);
        if (NomsEgaux(a->Nom(), nom) && NomsEgaux(a->Prenom(), prenom))
            return i;
    }
    return -1;
}

bool TAdherents::ImporterAdherent(const TAdherent &adherent, QStringList &messages)
{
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
