/*
 * Holds an account and its entry lines. Each line points back to its account, and each account
 * owns its lines in a TListeItems. Both load and save in a versioned field order and clear their
 * modified flag after loading or clearing. Cloner makes deep copies under a new owner, while the
 * lookups and totals walk the lines in order.
 */
#include "accounting/Compte.h"

#include "platform/Horloge.h"
#include "records/ComparaisonNoms.h"

namespace {
// Lire reads Infos only from version 2 on.
constexpr int VersionCompte = 2;
// Version 2 added the payment type and version 3 the automatic flag. For older lines Lire skips
// them and keeps the values the line already had.
constexpr int VersionLigne = 3;
}

TLigneEcriture::TLigneEcriture(TCompte *compte) : FCompte(compte)
{
    // Vider dates the new line with Maintenant() and leaves it unmodified.
    Vider();
}

std::unique_ptr<TLigneEcriture> TLigneEcriture::PourLecture(TCompte *compte)
{
    // Uses the TSansHorloge overload instead of the public constructor, which would read the clock
    // through Vider; the date is then taken from the file.
    return std::unique_ptr<TLigneEcriture>(new TLigneEcriture(compte, TSansHorloge{}));
}

void TLigneEcriture::Vider()
{
    SetModified(false);
    FLibelle.clear();
    FDate = Maintenant();
    FNumeroCheque.clear();
    FMontant = 0;
    FTypePaiement = TypePaiement::Cheque;
    FAutomatique = false;
}

void TLigneEcriture::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    FLibelle = reader.ReadString();
    FDate = reader.ReadFloat();
    FNumeroCheque = reader.ReadString();
    FMontant = reader.ReadFloat();
    if (version >= 2)
        FTypePaiement = reader.ReadInteger();
    if (version >= 3)
        FAutomatique = reader.ReadBoolean();
    SetModified(false);
}

void TLigneEcriture::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer, [this]() -> QString {
        // Names the label and the account number, which is empty when the line has no account.
        return QStringLiteral("la ligne d'écriture \"%1\" du compte %2")
            .arg(FLibelle, FCompte ? FCompte->Numero() : QString());
    });
    writer.WriteInteger(VersionLigne);
    writer.WriteString(FLibelle, "Libellé");
    writer.WriteFloat(FDate);
    writer.WriteString(FNumeroCheque, "N° chèque");
    writer.WriteFloat(FMontant);
    writer.WriteInteger(FTypePaiement);
    writer.WriteBoolean(FAutomatique);
    FinEcriture(writer);
}

std::unique_ptr<TLigneEcriture> TLigneEcriture::Cloner(TCompte *compte) const
{
    // The public constructor first dates the copy now; SetDate then puts back the original date.
    auto copie = std::make_unique<TLigneEcriture>(compte);
    copie->SetLibelle(FLibelle);
    copie->SetDate(FDate);
    copie->SetNumeroCheque(FNumeroCheque);
    copie->SetMontant(FMontant);
    copie->SetTypePaiement(FTypePaiement);
    copie->FAutomatique = FAutomatique;
    // Copied last, after the setters, so the copy ends with the original's state whatever they did
    // to the flag.
    copie->SetModified(Modified());
    return copie;
}

int TCompte::AjouterEcriture(std::unique_ptr<TLigneEcriture> ligne)
{
    SetModified(true);
    return FEcritures.Ajouter(std::move(ligne));
}

bool TCompte::SupprimerEcriture(int index)
{
    if (!FEcritures.Supprimer(index))
        return false;
    SetModified(true);
    return true;
}

int TCompte::IndiceEcritureParLibelle(const QString &libelle) const
{
    return FEcritures.IndicePar(libelle, [](const TLigneEcriture &l) { return l.Libelle(); });
}

int TCompte::IndiceEcritureAutomatiqueParLibelle(const QString &libelle) const
{
    // Only lines marked automatic whose label NomsEgaux finds equal; negative when none.
    return FEcritures.IndiceSi(
        [&](const TLigneEcriture &l) { return l.Automatique() && NomsEgaux(l.Libelle(), libelle); });
}

bool TCompte::LibellePris(const QString &libelle, const TLigneEcriture *sauf) const
{
    // Skips sauf, so a line being renamed does not clash with itself; a null sauf checks every
    // line.
    return FEcritures.IndiceSi(
               [&](const TLigneEcriture &l) { return &l != sauf && NomsEgaux(l.Libelle(), libelle); }) >= 0;
}

double TCompte::Total() const
{
    double total = 0;
    for (int i = 0; i < NbEcritures(); ++i)
        total += GetEcriture(i)->Montant();
    return total;
}

bool TCompte::ContientEcrituresAutomatiques() const
{
    for (int i = 0; i < NbEcritures(); ++i)
        if (GetEcriture(i)->Automatique())
            return true;
    return false;
}

int TCompte::EcrituresEntre(std::vector<TLigneEcriture *> &liste, double dateDebut, double dateFin) const
{
    liste.clear();
    for (int i = 0; i < NbEcritures(); ++i) {
        TLigneEcriture *l = GetEcriture(i);
        // A zero at either bound turns the filter off and takes every line; otherwise both bounds
        // are inclusive. With bounds 10 and 20, dates 10, 15.5 and 20 are kept but 20.1 is not.
        if (dateDebut == 0 || dateFin == 0 || (dateDebut <= l->Date() && l->Date() <= dateFin))
            liste.push_back(l);
    }
    // The list was cleared first, so the count is the number of lines this call picked.
    return int(liste.size());
}

double TCompte::TotalListe(const std::vector<TLigneEcriture *> &liste)
{
    // Sums the amounts of the given lines, for example those picked by EcrituresEntre; an empty
    // list gives 0.
    double total = 0;
    for (const TLigneEcriture *l : liste)
        total += l->Montant();
    return total;
}

void TCompte::Vider()
{
    SetModified(false);
    FNumero.clear();
    FIntitule.clear();
    FInfos.clear();
    LibererEcritures();
}

void TCompte::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    FNumero = reader.ReadString();
    FIntitule = reader.ReadString();
    if (version >= 2)
        FInfos = reader.ReadString();
    // Each line is made by PourLecture and appended through AjouterEcriture, which marks the
    // account modified; the SetModified(false) below clears that.
    TListeItems<TLigneEcriture>::LireListe(
        reader, [this] { return TLigneEcriture::PourLecture(this); },
        [this](std::unique_ptr<TLigneEcriture> l) { AjouterEcriture(std::move(l)); });
    SetModified(false);
}

void TCompte::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer, [this]() -> QString { return QStringLiteral("le compte ") + FNumero; });
    writer.WriteInteger(VersionCompte);
    writer.WriteString(FNumero, "Numéro");
    writer.WriteString(FIntitule, "Intitulé");
    writer.WriteString(FInfos, "Infos");
    FEcritures.EcrireListe(writer);
    FinEcriture(writer);
}

std::unique_ptr<TCompte> TCompte::Cloner(TComptabilite *comptabilite) const
{
    auto copie = std::make_unique<TCompte>(comptabilite);
    copie->SetNumero(FNumero);
    copie->SetIntitule(FIntitule);
    copie->SetInfos(FInfos);
    // Each line is cloned with the new account as its owner, so the copy shares no line with the
    // original.
    for (int i = 0; i < NbEcritures(); ++i)
        copie->AjouterEcriture(GetEcriture(i)->Cloner(copie.get()));
    // Copies IsModified rather than the bare flag, so the copy stays modified if any original line
    // was.
    copie->SetModified(IsModified());
    return copie;
}

QString TexteCompte(const TCompte &compte)
{
    // An account without a title shows only its number; otherwise it shows number, dash and title,
    // as in "606 - Fournitures".
    if (compte.Intitule().isEmpty())
        return compte.Numero();
    return compte.Numero() + QStringLiteral(" - ") + compte.Intitule();
}
