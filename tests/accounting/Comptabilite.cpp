/*
 * Checks how the account book reads and writes its data: the bytes that a default line, account
 * and book write, and reading a version-1 block whose lines are of versions 1 to 3. It also covers
 * searches and totals, the lines between two dates, importing accounts with and without merging,
 * and cloning. The fixture fixes the clock through THorlogeFixe, so default dates are known in
 * advance. Its Compte helper builds an account of 10-unit lines and hands it to FCompta, which
 * owns it from then on.
 */
#include "accounting/Comptabilite.h"
#include "common/Utilitaires.h"
#include "records/Codec1252.h"
#include "support/Enregistreur.h"
#include "support/Octets.h"

#include <gtest/gtest.h>

namespace {

// Encodes one float exactly as TWriter writes it, so an expected block can splice in a value such
// as the clock's time instead of spelling out its bytes.
QByteArray Extended(double v)
{
    return Ecrit([v](TWriter &w) { w.WriteFloat(v); });
}

class Comptes : public ::testing::Test {
protected:
    // Adds one line of amount 10 per label, so an account with two labels totals 20. The returned
    // pointer stays valid while FCompta holds the account.
    TCompte *Compte(bool charge, const QString &numero, const QStringList &libelles = {})
    {
        auto c = std::make_unique<TCompte>(&FCompta);
        c->SetNumero(numero);
        for (const QString &l : libelles) {
            auto ligne = std::make_unique<TLigneEcriture>(c.get());
            ligne->SetLibelle(l);
            ligne->SetMontant(10);
            c->AjouterEcriture(std::move(ligne));
        }
        TCompte *p = c.get();
        if (charge)
            FCompta.AjouterCompteCharge(std::move(c));
        else
            FCompta.AjouterCompteProduit(std::move(c));
        return p;
    }

    // Declared before FHorloge, which is initialised from it; members initialise in declaration
    // order.
    const double FMaintenant = EncoderDateHeure(2026, 12, 16, 14, 5, 0);
    THorlogeFixe FHorloge{FMaintenant};
    TComptabilite FCompta;
};

} // namespace

TEST_F(Comptes, BlocsParDefaut)
{
    TLigneEcriture ligne(nullptr);
    // A new line takes its date from the fixed clock.
    EXPECT_EQ(ligne.Date(), FMaintenant);
    EXPECT_EQ(ligne.TypePaiement(), TypePaiement::Cheque);
    EXPECT_FALSE(ligne.IsModified());
    // The default line's block embeds that date as a float, so its expected bytes are built around
    // Extended(FMaintenant).
    EXPECT_EQ(EnHex(BlocDe(ligne)),
              EnHex(Hex("0203 0600").append(Extended(FMaintenant)).append(Hex("0600 0500000000000000000000 0200 08"))));

    TCompte compte(nullptr);
    EXPECT_EQ(EnHex(BlocDe(compte)), "02 02 06 00 06 00 06 00 01 00");
    EXPECT_EQ(EnHex(BlocDe(FCompta)), EnHex(Hex("0203 0100 0100 0600 0600 0200020002000200 080600080600080600080600")));
}

TEST_F(Comptes, AnciennesVersions)
{
    // Accounting of version 1: two lists only; an account of version 1 has no notes; lines of
    // version 1 have no payment type and no automatic flag.
    const QByteArray v1 = Ecrit([](TWriter &w) {
        // Book version first, then the charge list holding one account: its version, number, title
        // and line list.
        w.WriteInteger(1);
        w.WriteListBegin();
        w.WriteInteger(1);
        w.WriteString(QStringLiteral("606"));
        w.WriteString(QStringLiteral("Achats"));
        w.WriteListBegin();
        // Each line starts with its own version, which decides whether the payment type and the
        // automatic flag follow.
        for (int version : {1, 2, 3}) {
            w.WriteInteger(version);
            w.WriteString(QStringLiteral("ligne v%1").arg(version));
            w.WriteFloat(36000);
            w.WriteString(QStringLiteral("123"));
            w.WriteInteger(-25); // an integer where a real is expected reads as a real
            if (version >= 2)
                w.WriteInteger(TypePaiement::Especes);
            if (version >= 3)
                w.WriteBoolean(true);
        }
        w.WriteListEnd();
        w.WriteListEnd();
        w.WriteListBegin();
        w.WriteListEnd();
    });
    // Set before Vider, so the empty name after reading shows that none of the earlier state
    // survives.
    FCompta.SetNomBanque(QStringLiteral("sera vidée"));
    FCompta.Vider();
    // The read consumes the whole block, and loading does not count as a modification.
    EXPECT_EQ(LireBloc(FCompta, v1), v1.size());
    EXPECT_FALSE(FCompta.IsModified());
    EXPECT_TRUE(FCompta.NomBanque().isEmpty());
    EXPECT_FALSE(FCompta.CompteLicenceDefini());
    ASSERT_EQ(FCompta.NbComptesCharges(), 1);
    const TCompte *c = FCompta.GetCompteCharge(0);
    EXPECT_EQ(c->Comptabilite(), &FCompta);
    EXPECT_TRUE(c->Infos().isEmpty());
    ASSERT_EQ(c->NbEcritures(), 3);
    const struct {
        int type;
        bool automatique;
    } attendu[] = {{0, false}, {1, false}, {1, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c->GetEcriture(i)->Compte(), c);
        EXPECT_EQ(c->GetEcriture(i)->Montant(), -25);
        EXPECT_EQ(c->GetEcriture(i)->TypePaiement(), attendu[i].type);
        EXPECT_EQ(c->GetEcriture(i)->Automatique(), attendu[i].automatique);
    }
    // Three lines of -25 each.
    EXPECT_EQ(c->Total(), -75);
}

TEST_F(Comptes, RecherchesEtTotaux)
{
    EXPECT_EQ(FCompta.TotalCharges(), 0);
    TCompte *ab = Compte(true, QStringLiteral("AB"), {QStringLiteral("Wax"), QStringLiteral("Leash")});
    Compte(true, QStringLiteral("É1"));
    TCompte *vide = Compte(false, QStringLiteral("706"));
    // Number lookup ignores ASCII case, but "é1" does not find "É1". Each lookup searches only its
    // own list, charges or products.
    EXPECT_EQ(FCompta.IndiceCompteChargeParNumero(QStringLiteral("ab")), 0);
    EXPECT_EQ(FCompta.IndiceCompteChargeParNumero(QStringLiteral("é1")), -1);
    EXPECT_EQ(FCompta.IndiceCompteChargeParNumero(QStringLiteral("706")), -1);
    EXPECT_EQ(FCompta.IndiceCompteProduitParNumero(QStringLiteral("706")), 0);
    EXPECT_EQ(FCompta.IndiceCompteProduit(ab), -1);
    EXPECT_EQ(ab->IndiceEcritureParLibelle(QStringLiteral("LEASH")), 1);
    // Two 10-unit lines in AB, plus the empty É1.
    EXPECT_EQ(FCompta.TotalCharges(), 20);
    EXPECT_EQ(FCompta.TotalProduits(), 0);
    EXPECT_EQ(vide->Total(), 0);
    EXPECT_FALSE(ab->ContientEcrituresAutomatiques());
    ab->GetEcriture(1)->MarquerAutomatique(true);
    EXPECT_TRUE(ab->ContientEcrituresAutomatiques());

    FCompta.SetModified(false);
    // Out-of-range indices are rejected: index 1 with one product account, index 2 with two charge
    // accounts, and -1.
    EXPECT_FALSE(FCompta.SupprimerCompteProduit(1));
    EXPECT_EQ(FCompta.GetCompteCharge(2), nullptr);
    EXPECT_FALSE(ab->SupprimerEcriture(-1));
    // A successful deletion marks the book modified.
    EXPECT_TRUE(FCompta.SupprimerCompteProduit(0));
    EXPECT_TRUE(FCompta.IsModified());
    EXPECT_EQ(FCompta.NbComptesProduits(), 0);
}

TEST_F(Comptes, EcrituresEntreDeuxDates)
{
    TCompte *c = Compte(false, QStringLiteral("706"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    c->GetEcriture(0)->SetDate(EncoderDate(2026, 9, 1));
    c->GetEcriture(1)->SetDate(EncoderDateHeure(2026, 9, 30, 14, 0, 0));
    c->GetEcriture(2)->SetDate(EncoderDate(2026, 10, 1));
    // A zero bound leaves that side open. The end bound is inclusive but compared on the full
    // time, so an end at midnight of a day excludes a line at 14:00 that same day. Reversed bounds
    // select nothing.
    const struct {
        double debut, fin;
        std::vector<int> lignes;
    } cas[] = {
        {0, EncoderDate(2026, 9, 1), {0, 1, 2}},
        {EncoderDate(2026, 9, 1), 0, {0, 1, 2}},
        {EncoderDate(2026, 9, 1), EncoderDate(2026, 9, 30), {0}},
        {EncoderDate(2026, 9, 1), EncoderDate(2026, 10, 1), {0, 1, 2}},
        {EncoderDate(2026, 10, 1), EncoderDate(2026, 9, 1), {}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(testing::Message() << "from " << k.debut << " to " << k.fin);
        // The list starts with a stray null, so the checks show that EcrituresEntre replaces its
        // contents and returns the new count.
        std::vector<TLigneEcriture *> liste{nullptr};
        EXPECT_EQ(c->EcrituresEntre(liste, k.debut, k.fin), int(k.lignes.size()));
        std::vector<int> indices;
        for (TLigneEcriture *l : liste)
            indices.push_back(c->IndiceEcriture(l));
        EXPECT_EQ(indices, k.lignes);
        // TotalListe sums the selected lines, 10 each.
        EXPECT_EQ(TCompte::TotalListe(liste), 10.0 * double(k.lignes.size()));
    }
}

TEST_F(Comptes, ImportDesComptesEtFusionDesEcritures)
{
    TCompte *licences = Compte(false, QStringLiteral("706"), {QStringLiteral("Licence A")});
    Compte(true, QStringLiteral("606"));

    TComptabilite source;
    // Only labels ending in 'B' are marked automatic, so the merge can be seen to keep the flag.
    const auto compteSource = [&source](const QString &numero, const QStringList &libelles) {
        auto c = std::make_unique<TCompte>(&source);
        c->SetNumero(numero);
        for (const QString &l : libelles) {
            auto ligne = std::make_unique<TLigneEcriture>(c.get());
            ligne->SetLibelle(l);
            ligne->MarquerAutomatique(l.endsWith(QLatin1Char('B')));
            c->AjouterEcriture(std::move(ligne));
        }
        return c;
    };
    const auto produit706 =
        compteSource(QStringLiteral("706"), {QStringLiteral("licence a"), QStringLiteral("Licence B")});
    const auto charge606 = compteSource(QStringLiteral("606"), {QStringLiteral("x")});
    const auto nouveau = compteSource(QStringLiteral("707"), {QStringLiteral("y")});

    // The cases run in order on the same book, so each sees the imports before it. A number
    // already used by a charge or a product blocks an import under either kind, even when merging.
    // Merging compares labels without regard to case, so "licence a" clashes with "Licence A"
    // while "Licence B" is added. A second merge then reports both labels.
    const struct {
        const char *cas;
        bool charge;
        const TCompte *compte;
        bool fusionner;
        QStringList messages;
    } cas[] = {
        {"product 706 without merging",
         false,
         produit706.get(),
         false,
         {QStringLiteral("Impossible d'importer le compte produit \"706\" ! Ce compte existe déjà.")}},
        {"product 706 as a charge",
         true,
         produit706.get(),
         true,
         {QStringLiteral("Impossible d'importer le compte charge \"706\" ! Ce compte existe déjà.")}},
        {"charge 606 as a product",
         false,
         charge606.get(),
         true,
         {QStringLiteral("Impossible d'importer le compte produit \"606\" ! Ce compte existe déjà.")}},
        {"product 706 merged",
         false,
         produit706.get(),
         true,
         {QStringLiteral(
             "Impossible d'importer l'écriture \"licence a\" compte produit \"706\" ! Cette ligne existe déjà.")}},
        {"product 706 merged again",
         false,
         produit706.get(),
         true,
         {QStringLiteral(
              "Impossible d'importer l'écriture \"licence a\" compte produit \"706\" ! Cette ligne existe déjà."),
          QStringLiteral(
              "Impossible d'importer l'écriture \"Licence B\" compte produit \"706\" ! Cette ligne existe déjà.")}},
        {"new charge 707", true, nouveau.get(), false, {}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.cas);
        QStringList messages;
        // Every import answers true; refusals come back only as messages.
        EXPECT_TRUE(k.charge ? FCompta.ImporterCompteCharge(*k.compte, k.fusionner, messages)
                             : FCompta.ImporterCompteProduit(*k.compte, k.fusionner, messages));
        EXPECT_EQ(messages, k.messages);
    }
    // The merged line now belongs to the book's own 706 account and keeps its automatic flag.
    ASSERT_EQ(licences->NbEcritures(), 2);
    EXPECT_EQ(licences->GetEcriture(1)->Libelle(), QStringLiteral("Licence B"));
    EXPECT_EQ(licences->GetEcriture(1)->Compte(), licences);
    EXPECT_TRUE(licences->GetEcriture(1)->Automatique());
    ASSERT_EQ(FCompta.NbComptesCharges(), 2);
    // The new account is appended after 606 and attached to FCompta.
    EXPECT_EQ(FCompta.GetCompteCharge(1)->Numero(), QStringLiteral("707"));
    EXPECT_EQ(FCompta.GetCompteCharge(1)->Comptabilite(), &FCompta);
    EXPECT_EQ(FCompta.NbComptesProduits(), 1);
}

TEST_F(Comptes, CopieSansChangement)
{
    TComptabilite autre;
    auto c = std::make_unique<TCompte>(&autre);
    c->SetNumero(QStringLiteral("706"));
    c->AjouterEcriture(std::make_unique<TLigneEcriture>(c.get()));
    c->GetEcriture(0)->SetMontant(5);
    c->SetModified(false);
    c->GetEcriture(0)->SetModified(false);

    // Cloning an unmodified account gives an unmodified copy, attached to the given book, with an
    // identical block.
    const auto copie = c->Cloner(&FCompta);
    EXPECT_FALSE(copie->IsModified());
    EXPECT_EQ(copie->Comptabilite(), &FCompta);
    EXPECT_EQ(copie->GetEcriture(0)->Montant(), 5);
    EXPECT_EQ(BlocDe(*copie), BlocDe(*c));

    // After an amount change the source reads as modified, and so does its clone.
    c->GetEcriture(0)->SetMontant(6);
    EXPECT_TRUE(c->Cloner(&FCompta)->IsModified());
    FCompta.SetModified(false);
    // Adding the account marks the book modified.
    FCompta.AjouterCompteProduit(c->Cloner(&FCompta));
    EXPECT_TRUE(FCompta.IsModified());
}
