/*
 * Holds the book-keeping: its load and save in a versioned field order, the two account lists,
 * totals and the import of an account from another book. Adding an account, or removing one when
 * the list accepts it, marks the book modified. Import runs the same rules for charges and
 * products through a TCote, which names the side's own list, the opposite list and that side's two
 * refusal messages.
 */
#include "accounting/Comptabilite.h"

namespace {
// Ecrire always writes this number first. Lire reads the fields added in versions 2 and 3 only
// when the stored number reaches them, so older files still load and leave those fields untouched.
constexpr int VersionComptabilite = 3;
}

// One side of the book-keeping, for the import that works the same on both.
struct TComptabilite::TCote {
    // The list that receives an imported account or the merged entries.
    TListeComptes &Liste;
    // Only searched: an account number already present on the opposite side blocks the import.
    const TListeComptes &Autre;
    // UTF-16 message templates. In the account message %1 is the account number; in the line
    // message %1 is the entry label and %2 the account number.
    const char16_t *RefusCompte;
    const char16_t *RefusLigne;
};

bool TComptabilite::IsModified() const
{
    // Also asks both lists, so a change that a list reports shows here even when the book's own
    // flag is clear.
    return Modified() || FCharges.IsModified() || FProduits.IsModified();
}

void TComptabilite::LibererComptes()
{
    FCharges.Liberer();
    FProduits.Liberer();
}

void TComptabilite::Vider()
{
    SetModified(false);
    LibererComptes();
    FTitulaireCompte.clear();
    FNomBanque.clear();
    FCodeBanque = FCodeGuichet = FNumeroCompte = FCleRIB = 0;
    FCompteLicenceDefini = FCompteCautionCombiDefini = FCompteLocationCombiDefini = FCompteForfaitLeconDefini = false;
    FCompteLicence.clear();
    FCompteCautionCombi.clear();
    FCompteLocationCombi.clear();
    FCompteForfaitLecon.clear();
}

void TComptabilite::Lire(TReader &reader)
{
    const int version = reader.ReadInteger();
    const auto creer = [this] { return std::make_unique<TCompte>(this); };
    // Charges are read before products, the same order Ecrire writes them. Each account goes
    // through AjouterCompte*, which appends to whatever the lists already hold and raises the
    // modified flag.
    TListeComptes::LireListe(reader, creer, [this](std::unique_ptr<TCompte> c) { AjouterCompteCharge(std::move(c)); });
    TListeComptes::LireListe(reader, creer, [this](std::unique_ptr<TCompte> c) { AjouterCompteProduit(std::move(c)); });
    if (version >= 2) {
        FTitulaireCompte = reader.ReadString();
        FNomBanque = reader.ReadString();
        FCodeBanque = reader.ReadInteger();
        FCodeGuichet = reader.ReadInteger();
        FNumeroCompte = reader.ReadInteger();
        FCleRIB = reader.ReadInteger();
    }
    if (version >= 3) {
        FCompteLicenceDefini = reader.ReadBoolean();
        FCompteLicence = reader.ReadString();
        FCompteCautionCombiDefini = reader.ReadBoolean();
        FCompteCautionCombi = reader.ReadString();
        FCompteLocationCombiDefini = reader.ReadBoolean();
        FCompteLocationCombi = reader.ReadString();
        FCompteForfaitLeconDefini = reader.ReadBoolean();
        FCompteForfaitLecon = reader.ReadString();
    }
    // Clears the flag that the adds above raised, so a freshly loaded book counts as unmodified.
    SetModified(false);
}

void TComptabilite::Ecrire(TWriter &writer)
{
    const TEcritureDe ecriture(writer, []() -> QString { return QStringLiteral("la comptabilité"); });
    // Every field is written whatever the version read, in exactly the order Lire expects for
    // version 3.
    writer.WriteInteger(VersionComptabilite);
    FCharges.EcrireListe(writer);
    FProduits.EcrireListe(writer);
    writer.WriteString(FTitulaireCompte, "Titulaire");
    writer.WriteString(FNomBanque, "Nom banque");
    writer.WriteInteger(FCodeBanque);
    writer.WriteInteger(FCodeGuichet);
    writer.WriteInteger(FNumeroCompte);
    writer.WriteInteger(FCleRIB);
    writer.WriteBoolean(FCompteLicenceDefini);
    writer.WriteString(FCompteLicence, "Compte par défaut des licences");
    writer.WriteBoolean(FCompteCautionCombiDefini);
    writer.WriteString(FCompteCautionCombi, "Compte par défaut des cautions combinaison");
    writer.WriteBoolean(FCompteLocationCombiDefini);
    writer.WriteString(FCompteLocationCombi, "Compte par défaut des locations combinaison");
    writer.WriteBoolean(FCompteForfaitLeconDefini);
    writer.WriteString(FCompteForfaitLecon, "Compte par défaut des forfaits leçons");
    FinEcriture(writer);
}

int TComptabilite::AjouterCompteCharge(std::unique_ptr<TCompte> compte)
{
    SetModified(true);
    return FCharges.Ajouter(std::move(compte));
}

int TComptabilite::AjouterCompteProduit(std::unique_ptr<TCompte> compte)
{
    SetModified(true);
    return FProduits.Ajouter(std::move(compte));
}

bool TComptabilite::SupprimerCompteCharge(int index)
{
    // When the list refuses the removal, false is returned and the modified flag is left as it
    // was.
    if (!FCharges.Supprimer(index))
        return false;
    SetModified(true);
    return true;
}

bool TComptabilite::SupprimerCompteProduit(int index)
{
    if (!FProduits.Supprimer(index))
        return false;
    SetModified(true);
    return true;
}

int TComptabilite::IndiceParNumero(const TListeComptes &liste, const QString &numero)
{
    // A negative result means no account has this number; Importer relies on that test.
    return liste.IndicePar(numero, [](const TCompte &c) { return c.Numero(); });
}

int TComptabilite::IndiceCompteChargeParNumero(const QString &numero) const
{
    return IndiceParNumero(FCharges, numero);
}

int TComptabilite::IndiceCompteProduitParNumero(const QString &numero) const
{
    return IndiceParNumero(FProduits, numero);
}

double TComptabilite::Total(const TListeComptes &liste)
{
    double total = 0;
    // An empty list sums to 0. Each account adds its own Total, the sum of its entry amounts.
    for (int i = 0; i < liste.Nb(); ++i)
        total += liste.Get(i)->Total();
    return total;
}

double TComptabilite::TotalCharges() const
{
    return Total(FCharges);
}

double TComptabilite::TotalProduits() const
{
    return Total(FProduits);
}

bool TComptabilite::Importer(const TCote &cote, const TCompte &compte, bool fusionner, QStringList &messages)
{
    // Both sides are searched, so an account number held as a charge cannot come in as a product
    // through import, nor the reverse.
    const int ici = IndiceParNumero(cote.Liste, compte.Numero());
    const int ailleurs = IndiceParNumero(cote.Autre, compte.Numero());
    // There are three cases. A number absent from both sides gets a clone owned by this book. A
    // number present here, with fusionner set, gets every incoming entry whose label the existing
    // account lacks, and one message for each refused line. Any other case, present on the
    // opposite side or present here without fusionner, gives one refusal. For example, merging
    // charge 606 with entries Loyer and Eau into an existing 606 that has Loyer copies Eau and
    // notes one refusal.
    if (ici < 0 && ailleurs < 0) {
        SetModified(true);
        cote.Liste.Ajouter(compte.Cloner(this));
    } else if (fusionner && ici >= 0) {
        TCompte *cible = cote.Liste.Get(ici);
        for (int i = 0; i < compte.NbEcritures(); ++i) {
            const TLigneEcriture *ligne = compte.GetEcriture(i);
            if (cible->IndiceEcritureParLibelle(ligne->Libelle()) >= 0)
                messages.append(QString::fromUtf16(cote.RefusLigne).arg(ligne->Libelle(), compte.Numero()));
            else
                cible->AjouterEcriture(ligne->Cloner(cible));
        }
    } else {
        messages.append(QString::fromUtf16(cote.RefusCompte).arg(compte.Numero()));
    }
    // Always true: refusals are reported only through messages.
    return true;
}

bool TComptabilite::ImporterCompteCharge(const TCompte &compte, bool fusionner, QStringList &messages)
{
    // Charges take FProduits as the opposite side; ImporterCompteProduit swaps the two lists and
    // uses the product wording.
    const TCote charges{FCharges, FProduits, u"Impossible d'importer le compte charge \"%1\" ! Ce compte existe déjà.",
                        u"Impossible d'importer l'écriture \"%1\" compte charge \"%2\" ! Cette ligne existe déjà."};
    return Importer(charges, compte, fusionner, messages);
}

bool TComptabilite::ImporterCompteProduit(const TCompte &compte, bool fusionner, QStringList &messages)
{
    const TCote produits{FProduits, FCharges,
                         u"Impossible d'importer le compte produit \"%1\" ! Ce compte existe déjà.",
                         u"Impossible d'importer l'écriture \"%1\" compte produit \"%2\" ! Cette ligne existe déjà."};
    return Importer(produits, compte, fusionner, messages);
}
