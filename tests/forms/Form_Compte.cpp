// The entry sheet and the account sheet: what they show, what they write back and when, their
// refusals and confirmations, the movements report and the two programs they bring up.

#include "BancCompta.h"
#include "components/Memo.h"
#include "support/Frappe.h"
#include "widgets/RadioGroup.h"
#include "widgets/Saisie1252.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests drive the entry sheet and the account sheet of the test bench through their widgets, as a
// user would, and check what each writes back to its line or account once it closes. Each
// fixture's Ouvrir prepares the sheet's input, registers a callback with QuandVisible that acts
// once the modal sheet shows, then calls ShowModal, which blocks until the callback or a fallback
// cancel closes it. Banc.Messages records every message box with its text, title and options, and
// gives queued answers from Repondre to the sheets' questions in order. Banc.Programmes does the
// same for outside programs, recording those started and those brought forward. The question texts
// below are compared exactly, line breaks included.
const QString ConfirmerSuppression = u"Etes vous sûr de vouloir supprimer l'écriture ?"_s;
const QString ConfirmerToutSupprimer = u"Etes vous sûr de vouloir supprimer toutes les écritures ?"_s;
// Asked second, after ConfirmerSuppression is answered Yes, when the chosen line comes from an
// automatic record; the "\n\r" pairs belong to the compared text.
const QString AvertirLigne = u"ATTENTION ! Cette ligne d'écriture a été créée par un enregistrement automatique !\n\r"
                             "En la supprimant, elle sera inaccessible par l'objet qui a fait cet enregistrement.\n\r"
                             "Etes vous sûr de vouloir continuer ?"_s;
// Asked second, after ConfirmerToutSupprimer is answered Yes, when some of the account's lines
// come from automatic records.
const QString AvertirTout = u"ATTENTION ! Certaines écritures ont été créées par des enregistrements automatiques !\n\r"
                            "En les supprimant, elles seront inaccessibles par les objets qui ont fait ces "
                            "enregistrements.\n\rEtes vous sûr de vouloir continuer ?"_s;
// Asked when OK would change the number of an account holding automatic lines; a No leaves the
// sheet open and the number unchanged.
const QString AvertirRenommer =
    u"ATTENTION ! Ce compte contient des lignes d'écriture créées par des enregistrements automatiques !\n\r"
    "En le renommant, ces lignes seront inaccessibles par les objets qui ont fait ces enregistrements.\n\r"
    "Etes vous sûr de vouloir continuer ?"_s;

// Each test gets a fresh Banc, whose Produit account starts with one line, "Cotisation Durand",
// 120.00, dated 02/09/2026, as the tests below read it.
class FicheEcriture : public ::testing::Test {
protected:
    // Shows the entry sheet on `ligne`, runs `agir` in it and answers the sheet's result.
    int Ouvrir(TLigneEcriture *ligne, const std::function<void(TFicheEcriture &)> &agir, bool impose = false,
               double valeur = 0)
    {
        Banc.FicheEcriture.SetLigne(ligne);
        // With impose true the amount field shows valeur and is read-only, while the line's own
        // amount is left as it was: 150 is shown, 0 stays stored.
        Banc.FicheEcriture.SetMontantImpose(impose);
        Banc.FicheEcriture.SetValeurMontant(valeur);
        // Registered before ShowModal because ShowModal blocks; the callback runs inside the modal
        // loop once the sheet is visible.
        QuandVisible<TFicheEcriture>([agir](TFicheEcriture &fiche) {
            agir(fiche);
            // A refusal or a test that presses no button leaves the sheet open; cancelling it here
            // lets ShowModal return ResultatAnnuler instead of waiting.
            if (fiche.isVisible())
                fiche.done(TFicheModale::ResultatAnnuler);
        });
        // Returns the code given to done: ResultatOk from an accepted OK, ResultatAnnuler from the
        // fallback above.
        return Banc.FicheEcriture.ShowModal();
    }

    TBancCompta Banc;
};

TEST_F(FicheEcriture, MontreLaLigneEtEcritSesValeursALOk)
{
    // The starting line of Produit, read below as label, date and amount.
    TLigneEcriture *ligne = Banc.Produit->GetEcriture(0);
    ligne->SetNumeroCheque(u"1234567"_s);
    const int resultat = Ouvrir(ligne, [](TFicheEcriture &f) {
        EXPECT_EQ(f.windowTitle(), u"Ecriture"_s);
        EXPECT_EQ(Texte(f, u"EditLibelle"_s), u"Cotisation Durand"_s);
        EXPECT_EQ(Controle<QLineEdit>(f, u"EditDate"_s)->displayText(), u"02/09/2026"_s);
        // The amount shows with two decimals and a point: 120 gives "120.00".
        EXPECT_EQ(Texte(f, u"EditMontant"_s), u"120.00"_s);
        EXPECT_EQ(Texte(f, u"EditNumeroCheque"_s), u"1234567"_s);
        EXPECT_TRUE(Controle<QLineEdit>(f, u"EditNumeroCheque"_s)->isEnabled());
        EXPECT_FALSE(Controle<QLineEdit>(f, u"EditMontant"_s)->isReadOnly());
        // Paid in cash: no cheque number to type, but the one stored stays.
        auto *type = Controle<TRadioGroup>(f, u"GroupTypePaiement"_s);
        // Item indexes follow TypePaiement: Item(1) is Especes, as checked after OK, and Item(2)
        // is Virement in the next test.
        type->Item(1)->click();
        EXPECT_FALSE(Controle<QLineEdit>(f, u"EditNumeroCheque"_s)->isEnabled());
        // An empty label disables OK, so the sheet cannot be accepted without one.
        Saisir(f, u"EditLibelle"_s, QString());
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonOk"_s)->isEnabled());
        Saisir(f, u"EditLibelle"_s, u"Cotisation Durand Paul"_s);
        Saisir(f, u"EditDate"_s, u"03/10/2026"_s);
        // A leading blank and a single decimal are accepted: " 95.5" is stored as 95.5.
        Saisir(f, u"EditMontant"_s, u" 95.5"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_EQ(ligne->Libelle(), u"Cotisation Durand Paul"_s);
    EXPECT_EQ(ligne->Date(), EncoderDate(2026, 10, 3));
    EXPECT_EQ(ligne->TypePaiement(), TypePaiement::Especes);
    // Choosing cash only disables the field; the stored cheque number is written back unchanged.
    EXPECT_EQ(ligne->NumeroCheque(), u"1234567"_s);
    EXPECT_EQ(ligne->Montant(), 95.5);
    // Valid input shows no message at all.
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

TEST_F(FicheEcriture, UneLigneAutomatiqueGardeSonLibelleEtSonMontant)
{
    // The last argument true marks the line as made by an automatic record, hence the title below;
    // its date of 0 shows as the empty mask.
    TLigneEcriture *ligne = TBancCompta::AjouterLigne(*Banc.Produit, u"Licence de Martin Paul"_s, 0, 0, true);
    const int resultat = Ouvrir(
        ligne,
        [](TFicheEcriture &f) {
            EXPECT_EQ(f.windowTitle(), u"Ecriture (Enregistrement automatique)"_s);
            EXPECT_TRUE(Controle<QLineEdit>(f, u"EditLibelle"_s)->isReadOnly());
            EXPECT_TRUE(Controle<QLineEdit>(f, u"EditMontant"_s)->isReadOnly());
            // The member sheet shows the fee being typed there.
            EXPECT_EQ(Texte(f, u"EditMontant"_s), u"150.00"_s);
            EXPECT_EQ(Controle<QLineEdit>(f, u"EditDate"_s)->displayText(), u"__/__/____"_s);
            Saisir(f, u"EditDate"_s, u"05/09/2026"_s);
            Controle<TRadioGroup>(f, u"GroupTypePaiement"_s)->Item(2)->click();
            Cliquer(f, u"BoutonOk"_s);
        },
        true, 150);
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_EQ(ligne->Libelle(), u"Licence de Martin Paul"_s);
    // The imposed value is shown, not stored; only the date and payment type are written.
    EXPECT_EQ(ligne->Montant(), 0);
    EXPECT_EQ(ligne->Date(), EncoderDate(2026, 9, 5));
    EXPECT_EQ(ligne->TypePaiement(), TypePaiement::Virement);
}

// Typed with the keys alone, on two lines in a row: Tab reaches the payment type on its chosen
// item, Down chooses the next one, and the amount goes where it is typed, whichever item had the
// focus on the line before.
TEST_F(FicheEcriture, AuClavierLeTypeDePaiementSeChoisitDepuisCeluiDeLaLigne)
{
    // Two passes with fresh lines on the same sheet object, so the radio item focused on the first
    // pass must not decide where Tab lands on the second.
    for (const QString &libelle : {u"Buvette"_s, u"Tombola"_s}) {
        // A new line starts as a cheque, so Tab has to land on the Cheque item.
        TLigneEcriture ligne(Banc.Produit);
        ASSERT_EQ(ligne.TypePaiement(), TypePaiement::Cheque);
        const int resultat = Ouvrir(&ligne, [libelle](TFicheEcriture &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *type = Controle<TRadioGroup>(f, u"GroupTypePaiement"_s);
            ASSERT_EQ(QApplication::focusWidget(), Controle<QLineEdit>(f, u"EditLibelle"_s));
            Frapper(QApplication::focusWidget(), libelle);
            FrapperAuFocus(Qt::Key_Tab);
            // Two Tabs from the label reach the payment group, on the item of the line's own type.
            FrapperAuFocus(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), type->Item(TypePaiement::Cheque));
            // Down moves the choice and the focus together, Cheque to Especes.
            FrapperAuFocus(Qt::Key_Down);
            EXPECT_EQ(type->ItemIndex(), TypePaiement::Especes);
            EXPECT_EQ(QApplication::focusWidget(), type->Item(TypePaiement::Especes));
            FrapperAuFocus(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), Controle<QLineEdit>(f, u"EditMontant"_s));
            // Typed into the amount field Tab lands on; Return then accepts the sheet like OK.
            Frapper(QApplication::focusWidget(), u"35.20"_s);
            FrapperAuFocus(Qt::Key_Return);
        });
        EXPECT_EQ(resultat, TFicheModale::ResultatOk) << libelle.toStdString();
        EXPECT_EQ(ligne.Libelle(), libelle);
        EXPECT_EQ(ligne.TypePaiement(), TypePaiement::Especes) << libelle.toStdString();
        // A new line paid in cash gets no cheque number.
        EXPECT_TRUE(ligne.NumeroCheque().isEmpty()) << ligne.NumeroCheque().toStdString();
        EXPECT_EQ(ligne.Montant(), 35.2) << libelle.toStdString();
    }
}

TEST_F(FicheEcriture, RefuseUnLibelleDejaPrisEtUnMontantQuiNEstPasUnNombre)
{
    // The account now holds two lines, the starting one and "Subvention".
    TBancCompta::AjouterLigne(*Banc.Produit, u"Subvention"_s, 500, EncoderDate(2026, 9, 3));
    // A new line, not yet in its account's list.
    TLigneEcriture nouvelle(Banc.Produit);
    const int resultat = Ouvrir(&nouvelle, [](TFicheEcriture &f) {
        // The duplicate check ignores case: "SUBVENTION" collides with "Subvention" and the sheet
        // stays open.
        Saisir(f, u"EditLibelle"_s, u"SUBVENTION"_s);
        Saisir(f, u"EditMontant"_s, u"10"_s);
        Cliquer(f, u"BoutonOk"_s);
        EXPECT_TRUE(f.isVisible());
        Saisir(f, u"EditLibelle"_s, u"Don"_s);
        // Empty text, a lone minus and a lone point are each refused with a message, and the sheet
        // stays open after each.
        for (const QString &montant : {QString(), u"-"_s, u"."_s}) {
            Saisir(f, u"EditMontant"_s, montant);
            Cliquer(f, u"BoutonOk"_s);
            EXPECT_TRUE(f.isVisible());
        }
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    // Four messages: one duplicate label and three bad amounts, in that order.
    ASSERT_EQ(Banc.Messages.Messages().size(), 4u);
    EXPECT_EQ(Banc.Messages.Messages()[0].Texte, u"La ligne d'écriture \"SUBVENTION\" existe déjà !"_s);
    EXPECT_EQ(Banc.Messages.Messages()[0].Titre, u"Erreur"_s);
    EXPECT_EQ(Banc.Messages.Messages()[0].Options, Mb::Erreur);
    // The refused text is quoted between single quotes; an empty field gives ''.
    EXPECT_EQ(Banc.Messages.Messages()[1].Texte, u"'' n'est pas une valeur flottante correcte"_s);
    EXPECT_EQ(Banc.Messages.Messages()[2].Options, Mb::Erreur);
    // A refused amount writes nothing into the line.
    EXPECT_TRUE(nouvelle.Libelle().isEmpty());
    // The refused new line was not added: the account still has its two lines.
    EXPECT_EQ(Banc.Produit->NbEcritures(), 2);
}

// The duplicate check skips the line being edited, so a change of case in its own label is
// accepted and stored as typed.
TEST_F(FicheEcriture, LaLigneGardeSonLibelleQuandCEstLeSien)
{
    TLigneEcriture *ligne = Banc.Produit->GetEcriture(0);
    EXPECT_EQ(Ouvrir(ligne,
                     [](TFicheEcriture &f) {
                         Saisir(f, u"EditLibelle"_s, u"COTISATION durand"_s);
                         Cliquer(f, u"BoutonOk"_s);
                     }),
              TFicheModale::ResultatOk);
    EXPECT_EQ(ligne->Libelle(), u"COTISATION durand"_s);
}

// An amount typed as a French treasurer types it: a click into the zero of a new line selects
// it, a comma is the point, and a number pasted with blanks between its thousands is read. The
// same sheet, one use after the other.
TEST_F(FicheEcriture, LeMontantSeTapeALaFrancaise)
{
    // Four typings of one amount: "12,50" gives 12.5; "80" gives 80; pasting "1 250,00" with a
    // narrow no-break space gives 1250, the blank dropped and the comma read as the point; "3,5,7"
    // gives 3.57, the second comma dropped and its digit kept.
    const struct {
        const char *Nom;
        std::function<void(QLineEdit *)> Entrer;
        double Attendu;
    } cas[] = {
        {"virgule", [](QLineEdit *m) { Frapper(m, u"12,50"_s); }, 12.5},
        {"sans décimales", [](QLineEdit *m) { Frapper(m, u"80"_s); }, 80},
        {"collé", [](QLineEdit *m) { CollerParLeMenu(m, u"1\u202F250,00"_s); }, 1250},
        {"une seconde virgule", [](QLineEdit *m) { Frapper(m, u"3,5,7"_s); }, 3.57},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh line for each case, while the sheet object Banc.FicheEcriture is reused, so one
        // case's state must not reach the next.
        TLigneEcriture nouvelle(Banc.Produit);
        const int resultat = Ouvrir(&nouvelle, [&c](TFicheEcriture &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            Frapper(QApplication::focusWidget(), u"Don"_s);
            auto *montant = Controle<QLineEdit>(f, u"EditMontant"_s);
            // A new line shows its amount as 0.00, which the click below must select for the
            // typing to replace it.
            ASSERT_EQ(montant->text(), u"0.00"_s);
            QTest::mouseClick(montant, Qt::LeftButton, {}, montant->rect().center());
            c.Entrer(montant);
            QTest::keyClick(montant, Qt::Key_Return);
        });
        EXPECT_EQ(resultat, TFicheModale::ResultatOk);
        EXPECT_DOUBLE_EQ(nouvelle.Montant(), c.Attendu);
        // None of the four forms raises a message.
        EXPECT_TRUE(Banc.Messages.Messages().empty());
    }
}

class FicheCompte : public ::testing::Test {
protected:
    // Same pattern as the entry sheet: the account is set, the callback registered, then ShowModal
    // blocks until the sheet closes.
    int Ouvrir(TCompte *compte, const std::function<void(TFicheCompte &)> &agir)
    {
        Banc.FicheCompte.SetCompte(compte);
        QuandVisible<TFicheCompte>([agir](TFicheCompte &fiche) {
            agir(fiche);
            if (fiche.isVisible())
                fiche.done(TFicheModale::ResultatAnnuler);
        });
        return Banc.FicheCompte.ShowModal();
    }

    // Clicks `bouton` of the account sheet and acts in the entry sheet it opens.
    static void AvecEcriture(TFicheCompte &fiche, const QString &bouton,
                             const std::function<void(TFicheEcriture &)> &agir)
    {
        // Registered before the click, since the account sheet's button opens the entry sheet
        // modally while the click is handled.
        QuandVisible<TFicheEcriture>([agir](TFicheEcriture &e) {
            agir(e);
            if (e.isVisible())
                e.done(TFicheModale::ResultatAnnuler);
        });
        Cliquer(fiche, bouton);
    }

    // Adds through the entry sheet, so the line reaches the sheet's list but not the account until
    // the account sheet's OK.
    static void AjouterLigne(TFicheCompte &fiche, const QString &libelle, const QString &montant)
    {
        AvecEcriture(fiche, u"BoutonAjouter"_s, [libelle, montant](TFicheEcriture &e) {
            Saisir(e, u"EditLibelle"_s, libelle);
            Saisir(e, u"EditMontant"_s, montant);
            Cliquer(e, u"BoutonOk"_s);
        });
    }

    TBancCompta Banc;
};

TEST_F(FicheCompte, AnnulerLaisseLeCompteIntact)
{
    TCompte *compte = Banc.Produit;
    // The account now holds two lines, 120 and 500.
    TBancCompta::AjouterLigne(*compte, u"Subvention"_s, 500, EncoderDate(2026, 9, 3));
    compte->SetInfos(u"Compte courant"_s);
    const int resultat = Ouvrir(compte, [](TFicheCompte &f) {
        Saisir(f, u"EditNumero"_s, u"707"_s);
        Saisir(f, u"EditIntitule"_s, u"Autre"_s);
        AjouterLigne(f, u"Don"_s, u"30"_s);
        // Deletes the starting line in the sheet only; the list then holds "Subvention" and the
        // added "Don".
        Selectionner(f, u"ListViewEcritures"_s, 0);
        Cliquer(f, u"BoutonSupprimer"_s);
        // Row 0 is now "Subvention", whose amount is edited to 1.
        Selectionner(f, u"ListViewEcritures"_s, 0);
        AvecEcriture(f, u"BoutonEditer"_s, [](TFicheEcriture &e) {
            Saisir(e, u"EditMontant"_s, u"1"_s);
            Cliquer(e, u"BoutonOk"_s);
        });
        // Each row reads label|date|cheque|amount, joined by bars.
        EXPECT_EQ(Lignes(f, u"ListViewEcritures"_s),
                  (QStringList{u"Subvention|03/09/2026||1.00"_s, u"Don|15/09/2026||30.00"_s}));
        // The total follows the sheet's rows, not the account: 1 + 30 = 31.00.
        EXPECT_EQ(Texte(f, u"EditTotalCompte"_s), u"31.00"_s);
        Cliquer(f, u"BoutonAnnuler"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    // After Annuler, number, title, infos and lines are all as before the sheet opened.
    EXPECT_EQ(compte->Numero(), u"706"_s);
    EXPECT_EQ(compte->Intitule(), u"Cotisations"_s);
    EXPECT_EQ(compte->Infos(), u"Compte courant"_s);
    ASSERT_EQ(compte->NbEcritures(), 2);
    EXPECT_EQ(compte->GetEcriture(0)->Libelle(), u"Cotisation Durand"_s);
    EXPECT_EQ(compte->GetEcriture(1)->Montant(), 500);

    // The next showing starts again from the account.
    Ouvrir(compte, [](TFicheCompte &f) {
        EXPECT_EQ(Lignes(f, u"ListViewEcritures"_s),
                  (QStringList{u"Cotisation Durand|02/09/2026||120.00"_s, u"Subvention|03/09/2026||500.00"_s}));
        // The sheet shows the account again: 120 + 500 = 620.00.
        EXPECT_EQ(Texte(f, u"EditTotalCompte"_s), u"620.00"_s);
    });
}

// The account's fields never take what the file cannot hold, typed or pasted from their menu (the
// narrow no-break space of French number formatting among it); a paste longer than a field takes
// is refused whole, never cut.
TEST_F(FicheCompte, LesChampsRefusentCeQueLeFichierNePeutTenir)
{
    // One character beyond LongueurMaxChamp, so a paste of it must be refused whole.
    const QString tropLong(LongueurMaxChamp + 1, u'7');
    // A pasted emoji or narrow no-break space empties the field, while a typed no-break space is
    // dropped and the digits kept as "606"; a paste of exactly LongueurMaxChamp characters is
    // kept.
    const struct {
        const char *Cas;
        const char *Champ;
        QString Texte;
        bool Frappe; // typed, else pasted
        QString Attendu;
    } cas[] = {
        {"pasted emoji", "EditNumero", u"60😀6"_s, false, QString()},
        {"pasted narrow no-break space", "EditNumero", u"60\u202F6"_s, false, QString()},
        {"typed narrow no-break space", "EditNumero", u"60\u202F6"_s, true, u"606"_s},
        {"pasted number", "EditNumero", u"6061"_s, false, u"6061"_s},
        {"number pasted too long", "EditNumero", tropLong, false, QString()},
        {"pasted title with a narrow no-break space", "EditIntitule", u"Licences\u202F2026"_s, false, QString()},
        {"title pasted too long", "EditIntitule", tropLong, false, QString()},
        {"title pasted at the longest", "EditIntitule", tropLong.left(LongueurMaxChamp), false,
         tropLong.left(LongueurMaxChamp)},
    };
    Ouvrir(Banc.Produit, [&](TFicheCompte &f) {
        for (const auto &c : cas) {
            SCOPED_TRACE(c.Cas);
            auto *champ = Controle<QLineEdit>(f, QString::fromLatin1(c.Champ));
            // Cleared and focused for each case so no case starts with the previous one's text.
            champ->clear();
            champ->setFocus();
            if (c.Frappe)
                Frapper(champ, c.Texte);
            else
                CollerParLeMenu(champ, c.Texte);
            // Sizes are compared first so that a mismatch shows as a count of characters.
            EXPECT_EQ(champ->text().size(), c.Attendu.size());
            EXPECT_TRUE(champ->text() == c.Attendu);
        }
        // A plain pasted number is accepted, and OK writes it as the account's number.
        CollerParLeMenu(Controle<QLineEdit>(f, u"EditNumero"_s), u"7062"_s);
        Saisir(f, u"EditIntitule"_s, u"Licences"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(Banc.Produit->Numero(), u"7062"_s);
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

TEST_F(FicheCompte, OkEcritLeCompteEtSesLignes)
{
    TCompte *compte = Banc.Produit;
    // A date of 0 shows as "?"; paid by transfer, its cheque number "99" is not shown.
    TLigneEcriture *sansDate = TBancCompta::AjouterLigne(*compte, u"Virement"_s, 10, 0);
    sansDate->SetTypePaiement(TypePaiement::Virement);
    sansDate->SetNumeroCheque(u"99"_s);
    // The starting line is a cheque, so its number "42" shows in the cheque column.
    Banc.Produit->GetEcriture(0)->SetNumeroCheque(u"42"_s);
    const int resultat = Ouvrir(compte, [](TFicheCompte &f) {
        // No date shows "?", and a line not paid by cheque no cheque number.
        EXPECT_EQ(Lignes(f, u"ListViewEcritures"_s),
                  (QStringList{u"Cotisation Durand|02/09/2026|42|120.00"_s, u"Virement|?||10.00"_s}));
        // Editer stays disabled until a row is chosen.
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonEditer"_s)->isEnabled());
        Saisir(f, u"EditNumero"_s, QString());
        // An empty number disables OK.
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonOk"_s)->isEnabled());
        Saisir(f, u"EditNumero"_s, u"7061"_s);
        Saisir(f, u"EditIntitule"_s, u"Cotisations adultes"_s);
        // The memo's text, CR LF included, is stored exactly as set.
        Controle<TMemo>(f, u"EditInfos"_s)->SetTexte(u"Saison\r\n2026"_s);
        AjouterLigne(f, u"Don"_s, u"30"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_EQ(compte->Numero(), u"7061"_s);
    EXPECT_EQ(compte->Intitule(), u"Cotisations adultes"_s);
    EXPECT_EQ(compte->Infos(), u"Saison\r\n2026"_s);
    // The added line comes last and belongs to the account: 120 + 10 + 30 = 160.
    ASSERT_EQ(compte->NbEcritures(), 3);
    EXPECT_EQ(compte->GetEcriture(2)->Libelle(), u"Don"_s);
    EXPECT_EQ(compte->GetEcriture(2)->Compte(), compte);
    EXPECT_EQ(compte->Total(), 160);
}

TEST_F(FicheCompte, ToucheEntreeEtMenuSurLaLigneChoisie)
{
    Ouvrir(Banc.Produit, [](TFicheCompte &f) {
        // The edit menu action follows the same rule as Editer: disabled with no row chosen.
        auto *menuEditer = f.findChild<QAction *>(u"MenuEditer"_s);
        ASSERT_NE(menuEditer, nullptr);
        EXPECT_FALSE(menuEditer->isEnabled());
        auto *liste = Controle<QTreeWidget>(f, u"ListViewEcritures"_s);
        bool ouverte = false;
        // A zero timer closes any entry sheet that opens; with no row chosen none opens, so
        // ouverte stays false.
        QTimer::singleShot(0, [&] {
            if (TFicheEcriture *e = FenetreVisible<TFicheEcriture>()) {
                ouverte = true;
                e->done(TFicheModale::ResultatAnnuler);
            }
        });
        QTest::keyClick(liste, Qt::Key_Return);
        // Runs the zero timer before checking.
        QCoreApplication::processEvents();
        EXPECT_FALSE(ouverte); // no line chosen
        Selectionner(f, u"ListViewEcritures"_s, 0);
        EXPECT_TRUE(menuEditer->isEnabled());
        QuandVisible<TFicheEcriture>([&](TFicheEcriture &e) {
            ouverte = true;
            Saisir(e, u"EditMontant"_s, u"125"_s);
            Cliquer(e, u"BoutonOk"_s);
        });
        // Return on the list with a row chosen opens that row in the entry sheet.
        QTest::keyClick(liste, Qt::Key_Return);
        EXPECT_TRUE(ouverte);
        EXPECT_EQ(Lignes(f, u"ListViewEcritures"_s), QStringList{u"Cotisation Durand|02/09/2026||125.00"_s});
        // The row and total show the edited 125 before the account sheet is confirmed.
        EXPECT_EQ(Texte(f, u"EditTotalCompte"_s), u"125.00"_s);
    });
    // Not confirmed: the line in the account keeps its amount.
    EXPECT_EQ(Banc.Produit->GetEcriture(0)->Montant(), 120);
}

TEST_F(FicheCompte, SupprimerLesLignesDemandeConfirmation)
{
    TCompte *compte = Banc.Produit;
    // Row 1 is this automatic line of 40, which brings the second warning.
    TBancCompta::AjouterLigne(*compte, u"Licence de Martin Paul"_s, 40, EncoderDate(2026, 9, 4), true);
    // Answers are queued in order and each question takes one; a No to the first question asks
    // nothing more, and a count of 2 means nothing was deleted.
    const struct {
        const char *cas;
        QString bouton;
        std::vector<int> reponses;
        std::vector<QString> questions;
        int lignesRestantes;
    } cas[] = {
        {"line, No", u"BoutonSupprimer"_s, {Mb::IdNo}, {ConfirmerSuppression}, 2},
        {"automatic line, Yes then No",
         u"BoutonSupprimer"_s,
         {Mb::IdYes, Mb::IdNo},
         {ConfirmerSuppression, AvertirLigne},
         2},
        {"automatic line, Yes twice",
         u"BoutonSupprimer"_s,
         {Mb::IdYes, Mb::IdYes},
         {ConfirmerSuppression, AvertirLigne},
         1},
        {"all, No", u"BoutonToutSupprimer"_s, {Mb::IdNo}, {ConfirmerToutSupprimer}, 2},
        {"all, Yes then No", u"BoutonToutSupprimer"_s, {Mb::IdYes, Mb::IdNo}, {ConfirmerToutSupprimer, AvertirTout}, 2},
        {"all, Yes twice", u"BoutonToutSupprimer"_s, {Mb::IdYes, Mb::IdYes}, {ConfirmerToutSupprimer, AvertirTout}, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // Clears the messages of the previous case so only this case's questions are compared.
        Banc.Messages.Effacer();
        for (int r : c.reponses)
            Banc.Messages.Repondre(r);
        int lignes = -1;
        Ouvrir(compte, [&](TFicheCompte &f) {
            Selectionner(f, u"ListViewEcritures"_s, 1);
            Cliquer(f, c.bouton);
            // Counts the sheet's rows before OK writes them to the account.
            lignes = int(Lignes(f, u"ListViewEcritures"_s).size());
            Cliquer(f, u"BoutonOk"_s);
        });
        EXPECT_EQ(lignes, c.lignesRestantes);
        EXPECT_EQ(compte->NbEcritures(), c.lignesRestantes);
        EXPECT_EQ(Banc.Messages.Textes(), c.questions);
        for (const TMessageVu &m : Banc.Messages.Messages()) {
            EXPECT_EQ(m.Titre, u"Confirmation"_s);
            EXPECT_EQ(m.Options, Mb::Confirmation);
        }
        // Refills the account to two lines with automatic ones, so the next case again finds an
        // automatic line at row 1 and an automatic line among all.
        while (compte->NbEcritures() < 2)
            TBancCompta::AjouterLigne(*compte, u"Licence de Martin Paul"_s, 40, 0, true);
    }
}

TEST_F(FicheCompte, ApresUneSuppressionAucuneLigneNEstChoisie)
{
    TCompte *compte = Banc.Produit;
    // A line not made by an automatic record, so deleting row 0 asks only one question.
    TBancCompta::AjouterLigne(*compte, u"Don"_s, 10, EncoderDate(2026, 9, 5), false);
    ASSERT_GE(compte->NbEcritures(), 2);
    const int avant = compte->NbEcritures();
    Ouvrir(compte, [&](TFicheCompte &f) {
        auto *liste = Controle<QTreeWidget>(f, u"ListViewEcritures"_s);
        Selectionner(f, u"ListViewEcritures"_s, 0);
        Banc.Messages.Repondre(Mb::IdYes);
        // Delete on the list deletes the chosen row like BoutonSupprimer, after the queued Yes.
        QTest::keyClick(liste, Qt::Key_Delete);
        EXPECT_EQ(liste->topLevelItemCount(), avant - 1);
        // No row is chosen after a deletion, so Supprimer is disabled.
        EXPECT_TRUE(liste->selectedItems().isEmpty());
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonSupprimer"_s)->isEnabled());
        Banc.Messages.Effacer();
        // Delete with no row chosen asks nothing and removes nothing.
        QTest::keyClick(liste, Qt::Key_Delete);
        EXPECT_TRUE(Banc.Messages.Textes().empty());
        EXPECT_EQ(liste->topLevelItemCount(), avant - 1);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(compte->NbEcritures(), avant - 1);
}

TEST_F(FicheCompte, UnNumeroDejaPrisEstRefuseDansLesDeuxListes)
{
    // A third account numbered "6a", against which "6A" is checked.
    Banc.AjouterCompte(false, u"6a"_s, u"Divers"_s);
    const struct {
        const char *cas;
        TCompte *compte; // nullptr: a new account
        QString numero;
        bool refuse;
    } cas[] = {
        {"new account, a charge number", nullptr, u"606"_s, true},
        {"new account, a product number", nullptr, u"706"_s, true},
        {"new account, letters in another case", nullptr, u"6A"_s, true},
        {"new account, a free number", nullptr, u"708"_s, false},
        {"a product account takes a charge number", Banc.Produit, u"606"_s, true},
        {"an account keeps its own number", Banc.Produit, u"706"_s, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Banc.Messages.Effacer();
        // A new account built on the books but not in either list.
        TCompte nouveau(&Banc.Compta());
        TCompte *compte = c.compte ? c.compte : &nouveau;
        bool ouvert = false;
        const int resultat = Ouvrir(compte, [&](TFicheCompte &f) {
            Saisir(f, u"EditNumero"_s, c.numero);
            Cliquer(f, u"BoutonOk"_s);
            // Still visible after OK means the number was refused.
            ouvert = f.isVisible();
        });
        EXPECT_EQ(ouvert, c.refuse);
        EXPECT_EQ(resultat, c.refuse ? TFicheModale::ResultatAnnuler : TFicheModale::ResultatOk);
        if (c.refuse) {
            ASSERT_EQ(Banc.Messages.Messages().size(), 1u);
            // The message quotes the number as typed.
            EXPECT_EQ(Banc.Messages.Messages()[0].Texte, u"Le compte \"%1\" existe déjà !"_s.arg(c.numero));
            EXPECT_EQ(Banc.Messages.Messages()[0].Options, Mb::Erreur);
        } else {
            EXPECT_TRUE(Banc.Messages.Messages().empty());
            EXPECT_EQ(compte->Numero(), c.numero);
        }
    }
}

TEST_F(FicheCompte, RenommerUnCompteAutomatiqueDemandeConfirmation)
{
    TCompte *compte = Banc.AjouterCompte(true, u"lic"_s, u"Licences"_s);
    // An automatic line makes any change of number ask the warning.
    TBancCompta::AjouterLigne(*compte, u"Licence de Martin Paul"_s, 40, 0, true);
    // A change of case alone is a rename too.
    Banc.Messages.Repondre(Mb::IdNo);
    EXPECT_EQ(Ouvrir(compte,
                     [](TFicheCompte &f) {
                         Saisir(f, u"EditNumero"_s, u"LIC"_s);
                         Cliquer(f, u"BoutonOk"_s);
                         EXPECT_TRUE(f.isVisible());
                     }),
              TFicheModale::ResultatAnnuler);
    EXPECT_EQ(Banc.Messages.Textes(), std::vector<QString>{AvertirRenommer});
    EXPECT_EQ(compte->Numero(), u"lic"_s);

    // The second time the warning shows again and the new number is written.
    Banc.Messages.Effacer();
    EXPECT_EQ(Ouvrir(compte,
                     [](TFicheCompte &f) {
                         Saisir(f, u"EditNumero"_s, u"LIC"_s);
                         Cliquer(f, u"BoutonOk"_s);
                     }),
              TFicheModale::ResultatOk);
    EXPECT_EQ(Banc.Messages.Textes(), std::vector<QString>{AvertirRenommer});
    EXPECT_EQ(compte->Numero(), u"LIC"_s);

    // Keeping the number asks nothing.
    Banc.Messages.Effacer();
    // OK without a change of number asks nothing.
    EXPECT_EQ(Ouvrir(compte, [](TFicheCompte &f) { Cliquer(f, u"BoutonOk"_s); }), TFicheModale::ResultatOk);
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

TEST_F(FicheCompte, LesMouvementsMontrentLesLignesNonConfirmees)
{
    TCompte *compte = Banc.Produit;
    QString historique;
    int pages = 0;
    Ouvrir(compte, [&](TFicheCompte &f) {
        Saisir(f, u"EditNumero"_s, u"7062"_s);
        AjouterLigne(f, u"Don"_s, u"30"_s);
        // The report preview opens from BoutonMouvements, so its callback is registered before the
        // click.
        QuandVisible<TFicheImpressionCompta>([&](TFicheImpressionCompta &apercu) {
            // The history text names the number typed in the sheet, 7062, not the stored 706; the
            // report reads the sheet's unconfirmed data.
            historique = apercu.TexteHistorique();
            pages = apercu.NbPages();
            EXPECT_EQ(apercu.TypeEdition(), TFicheImpressionCompta::EditionMouvements);
            EXPECT_EQ(apercu.Comptabilite(), &Banc.Compta());
            // Closing the preview returns to the account sheet, which Ouvrir's fallback then
            // cancels.
            apercu.reject();
        });
        Cliquer(f, u"BoutonMouvements"_s);
    });
    EXPECT_EQ(historique, u" du compte 7062"_s);
    EXPECT_GE(pages, 1);
    // Cancelled afterwards: the account did not change.
    EXPECT_EQ(compte->Numero(), u"706"_s);
    // Only the starting line; "Don" never reached the account.
    EXPECT_EQ(compte->NbEcritures(), 1);
}

// The account's number, where the sheet opens and where Maj+Tab comes back to it, is replaced
// by what is typed.
TEST_F(FicheCompte, LeNumeroAtteintAuClavierEstRemplaceParLaFrappe)
{
    // The same check on a product and a charge account.
    for (TCompte *compte : {Banc.Produit, Banc.Charge}) {
        Ouvrir(compte, [](TFicheCompte &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *numero = Controle<QLineEdit>(f, u"EditNumero"_s);
            ASSERT_EQ(QApplication::focusWidget(), numero);
            // The number is selected when the sheet opens, so typing replaces it instead of adding
            // to it.
            Frapper(numero, u"707"_s);
            EXPECT_EQ(numero->text(), u"707"_s);
            QTest::keyClick(numero, Qt::Key_Tab);
            // Shift+Tab back to the number selects it again, so the second typing replaces "707".
            FrapperAuFocus(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), numero);
            Frapper(numero, u"708"_s);
            EXPECT_EQ(numero->text(), u"708"_s);
        });
    }
}

// Alt+A is Ajouter's letter as well as Annuler's: each press adds a line, at each showing of the
// sheet, and the account being typed is kept.
TEST_F(FicheCompte, AltAAjouteUneLigneAChaqueFois)
{
    // Keys go to the focused widget, or to the window when nothing has the focus, since keyClick
    // needs a target.
    const auto touche = [](QWidget &fenetre, Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenetre, t, m);
    };
    for (const QString &numero : {u"708"_s, u"709"_s}) {
        SCOPED_TRACE(numero.toStdString());
        TCompte nouveau(&Banc.Compta());
        const int resultat = Ouvrir(&nouveau, [&](TFicheCompte &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            Frapper(QApplication::focusWidget(), numero);
            for (const QString &libelle : {u"Don"_s, u"Buvette"_s}) {
                // Back in front once the entry sheet is closed, as the desktop brings it.
                QApplication::setActiveWindow(&f);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                // Registered before Alt+A, which opens the entry sheet modally.
                QuandVisible<TFicheEcriture>([&](TFicheEcriture &e) {
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
                    Frapper(QApplication::focusWidget(), libelle);
                    // Return accepts the entry sheet with the typed label.
                    touche(e, Qt::Key_Return);
                });
                // Alt+A adds a line; the sheet still showing proves it was not taken as Annuler.
                touche(f, Qt::Key_A, Qt::AltModifier);
                EXPECT_TRUE(f.isVisible());
            }
            QApplication::setActiveWindow(&f);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            // Alt+O presses OK, which closes the sheet with ResultatOk.
            touche(f, Qt::Key_O, Qt::AltModifier);
            // The button of a letter of its own is pressed as it shows the press.
            EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }));
        });
        EXPECT_EQ(resultat, TFicheModale::ResultatOk);
        EXPECT_EQ(nouveau.Numero(), numero);
        ASSERT_EQ(nouveau.NbEcritures(), 2);
        // The second press added "Buvette" after "Don".
        EXPECT_EQ(nouveau.GetEcriture(1)->Libelle(), u"Buvette"_s);
    }
}

TEST_F(FicheCompte, CalculetteEtConvertisseur)
{
    TProgrammesEnregistres &p = Banc.Programmes;
    // Registered calculators; the first found is the one started.
    p.Executables.insert(u"kcalc"_s, u"/usr/bin/kcalc"_s);
    p.Executables.insert(u"xcalc"_s, u"/usr/bin/xcalc"_s);
    Ouvrir(Banc.Produit, [&](TFicheCompte &f) {
        // The converter's window is not open yet, so this click starts it.
        Cliquer(f, u"BoutonValutorbex"_s);
        // Its window now counts as open, so the next click brings it forward.
        p.FenetresOuvertes.append(u"TValutorbexMainFrame"_s);
        Cliquer(f, u"BoutonValutorbex"_s);
        Cliquer(f, u"BoutonCalculette"_s);
        p.FenetresOuvertes.append(u"kcalc"_s);
        Cliquer(f, u"BoutonCalculette"_s);
        // A calculator the user opened otherwise, another than the one the sheet would start.
        p.FenetresOuvertes = QStringList{u"xcalc"_s};
        Cliquer(f, u"BoutonCalculette"_s);
        p.FenetresOuvertes.clear();
        // No calculator registered and none open.
        p.Executables.clear();
        Cliquer(f, u"BoutonCalculette"_s);
    });
    // The two converter entries come from its two clicks, the calculator entries from the second
    // and third calculator clicks.
    EXPECT_EQ(p.Amenees, (QStringList{u"TValutorbexMainFrame"_s, u"TValutorbexMainFrame"_s, u"kcalc"_s, u"xcalc"_s}));
    // The converter is started once, from Korvanel's folder; the first calculator found once, and
    // brought forward at the next click; without any calculator nothing is started and nothing is said.
    EXPECT_EQ(p.Demarres, (QStringList{u"/opt/korvanel/bin/Valutorbex "_s, u"/usr/bin/kcalc "_s}));
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

} // namespace
