// The member sheet: what it shows and stores, its checks, and the automatic postings of the
// member's fees into the product accounts, made and taken out while it is open.

#include "forms/members/Form_Adherent.h"
#include "BancCompta.h"
#include "components/Memo.h"
#include "document/Adherents.h"
#include "forms/accounting/Form_ListeComptes.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "support/Frappe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The licence posting button's two texts: offering to post, and offering to take the posting out.
const QString PosterLicence = u"Enregistrement de la licence en comptabilité..."_s;
const QString RetirerLicence = u"Désenregistrement de la licence en comptabilité..."_s;

class FicheAdherent : public ::testing::Test {
protected:
    // Every test starts with an empty licence account "lic" among the product accounts, and member
    // Durand Jean with nothing posted. The default licence account is set to "LIC", in a different
    // case.
    FicheAdherent()
    {
        Licences = Banc.AjouterCompte(true, u"lic"_s, u"Licences"_s);
        Banc.Compta().SetCompteLicenceDefini(true);
        // The posting of a new member still lands in "lic" (see the first test), so the accounts
        // are expected to be matched regardless of letter case.
        Banc.Compta().SetCompteLicence(u"LIC"_s);
        auto durand = std::make_unique<TAdherent>(&Banc.Exercice.Adherents());
        durand->SetNom(u"Durand"_s);
        durand->SetPrenom(u"Jean"_s);
        Durand = durand.get();
        Banc.Exercice.Adherents().AjouterAdherent(std::move(durand));
    }

    // Shows the sheet on `adherent` and runs `agir` in it; answers the sheet's result.
    int Ouvrir(TAdherent *adherent, bool nouveau, const std::function<void(TFicheAdherent &)> &agir)
    {
        Fiche.SetAdherent(adherent);
        Fiche.SetNouveau(nouveau);
        QuandVisible<TFicheAdherent>([agir](TFicheAdherent &f) {
            agir(f);
            if (f.isVisible())
                f.done(TFicheModale::ResultatAnnuler);
        });
        return Fiche.ShowModal();
    }

    // A new member of the document's list, not in it yet.
    std::unique_ptr<TAdherent> Nouveau() { return std::make_unique<TAdherent>(&Banc.Exercice.Adherents()); }

    // Types the names of a new member and leaves their fields, as the sheet sees them.
    static void Nommer(TFicheAdherent &f, const QString &nom, const QString &prenom)
    {
        // Saisir sets the text without leaving the field. The Exit slots are called so that the
        // sheet takes in the names, which enables the posting button.
        Saisir(f, u"EditNom"_s, nom);
        f.EditNomExit();
        Saisir(f, u"EditPrenom"_s, prenom);
        f.EditPrenomExit();
    }

    // Clicks a posting button and acts in the entry sheet it opens.
    static void Poster(
        TFicheAdherent &f, const QString &bouton,
        const std::function<void(TFicheEcriture &)> &agir = [](TFicheEcriture &) {})
    {
        // Same pattern as Ouvrir, for the entry sheet that a posting button opens modally.
        QuandVisible<TFicheEcriture>([agir](TFicheEcriture &e) {
            agir(e);
            if (e.isVisible())
                e.done(TFicheModale::ResultatAnnuler);
        });
        Cliquer(f, bouton);
    }

    // Clicks the licence's posting button when the account already holds a line of its label:
    // the posting is refused and the button still offers it.
    void PosteRefuse(TFicheAdherent &f, const QString &libelle)
    {
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
        EXPECT_EQ(
            Banc.Messages.Textes(),
            std::vector<QString>{u"La ligne d'écriture \"%1\" existe déjà dans le compte \"lic\" !"_s.arg(libelle)});
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), PosterLicence);
    }

    // An entry sheet that must not open is closed at once, and `siOuverte` told, rather than left
    // to a later test. The check goes with the test when no sheet opened.
    void FermerUneEcritureInattendue(std::function<void()> siOuverte)
    {
        // The zero-delay timer fires at the next turn of an event loop, which is inside the entry
        // sheet's modal loop if one opened. Portee is the context, so the timer goes away with the
        // fixture if it never fired.
        QTimer::singleShot(0, &Portee, [siOuverte = std::move(siOuverte)] {
            if (TFicheEcriture *e = FenetreVisible<TFicheEcriture>()) {
                siOuverte();
                e->done(TFicheModale::ResultatAnnuler);
            }
        });
    }

    // The member posted into the licence account with this amount.
    TLigneEcriture *PosterDurand(double montant)
    {
        // Makes Durand look already posted: the member's flags are set by hand and an automatic
        // line is added under the label the sheet builds, with date 0.
        Durand->SetMontantLicence(montant);
        Durand->SetLicenceEnregistree(true);
        Durand->SetCompteLicence(u"lic"_s);
        return TBancCompta::AjouterLigne(*Licences, u"Licence de Durand Jean"_s, montant, 0, true);
    }

    // Members in construction order: the bench first, then the print preview built on its progress
    // window, then the sheet that references the bench's entry sheet, the list and the preview.
    TBancCompta Banc;
    TFicheListeComptes ListeComptes;
    TFicheImpressionAdherent Impression{Banc.Progression};
    TFicheAdherent Fiche{Banc.FicheEcriture, ListeComptes, Impression};
    TCompte *Licences;
    TAdherent *Durand;
    // What the test leaves waiting in the event loop is dropped with it.
    QObject Portee;
};

TEST_F(FicheAdherent, UnNouveauMembrePosteSaLicenceEtOkFixeLeMontant)
{
    auto martin = Nouveau();
    // A new member: the first page is active, and Ok and posting are disabled until names are
    // given.
    const int resultat = Ouvrir(martin.get(), true, [this](TFicheAdherent &f) {
        EXPECT_EQ(Controle<QTabWidget>(f, u"PageControl"_s)->currentIndex(), 0);
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonOk"_s)->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->isEnabled());
        Saisir(f, u"EditNom"_s, u"Martin"_s);
        // Typing a name enables Ok at once, but posting needs the names taken in at field exit.
        EXPECT_TRUE(Controle<QPushButton>(f, u"BoutonOk"_s)->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->isEnabled());
        Nommer(f, u"Martin"_s, u"Paul"_s);
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), PosterLicence);
        Saisir(f, u"EditMontantLicence"_s, u"150"_s);
        Poster(f, u"BoutonEnrComptaLicence"_s, [](TFicheEcriture &e) {
            EXPECT_EQ(e.windowTitle(), u"Ecriture (Enregistrement automatique)"_s);
            EXPECT_EQ(Texte(e, u"EditLibelle"_s), u"Licence de Martin Paul"_s);
            EXPECT_EQ(Texte(e, u"EditMontant"_s), u"150.00"_s);
            Cliquer(e, u"BoutonAnnuler"_s);
        });
        // The posting stands although its entry sheet was cancelled.
        ASSERT_EQ(Licences->NbEcritures(), 1);
        const TLigneEcriture *ligne = Licences->GetEcriture(0);
        EXPECT_EQ(ligne->Libelle(), u"Licence de Martin Paul"_s);
        EXPECT_TRUE(ligne->Automatique());
        EXPECT_EQ(ligne->Montant(), 0);
        EXPECT_EQ(ligne->Date(), EncoderDateHeure(2026, 9, 15, 10, 30, 0));
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), RetirerLicence);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_EQ(Licences->GetEcriture(0)->Montant(), 150);
    EXPECT_TRUE(martin->LicenceEnregistree());
    // The default account's number, as the Principal page names it.
    EXPECT_EQ(martin->CompteLicence(), u"LIC"_s);
    EXPECT_EQ(martin->MontantLicence(), 150);
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

TEST_F(FicheAdherent, AnnulerUnNouveauMembreRetireSesEnregistrements)
{
    // The wetsuit deposit is posted into 706, so Produit goes from its one bench line to 2.
    Banc.Compta().SetCompteCautionCombiDefini(true);
    Banc.Compta().SetCompteCautionCombi(u"706"_s);
    // Both ways of cancelling, Escape and the Annuler button, must undo every posting the sheet
    // made for a member that was never stored.
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap ? "Escape" : "Annuler");
        auto martin = Nouveau();
        const int resultat = Ouvrir(martin.get(), true, [&](TFicheAdherent &f) {
            Nommer(f, u"Martin"_s, u"Paul"_s);
            Poster(f, u"BoutonEnrComptaLicence"_s);
            Poster(f, u"BoutonEnrComptaCautionCombi"_s);
            EXPECT_EQ(Licences->NbEcritures(), 1);
            EXPECT_EQ(Banc.Produit->NbEcritures(), 2);
            if (echap)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                Cliquer(f, u"BoutonAnnuler"_s);
        });
        EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
        EXPECT_EQ(Licences->NbEcritures(), 0);
        EXPECT_EQ(Banc.Produit->NbEcritures(), 1);
        EXPECT_FALSE(martin->LicenceEnregistree());
        EXPECT_FALSE(martin->CautionCombiEnregistree());
    }
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

// Cancelled with nothing done to the postings, an existing member keeps them as they were.
TEST_F(FicheAdherent, AnnulerLaisseLesEnregistrementsDUnMembreExistant)
{
    for (const bool echap : {false, true}) {
        SCOPED_TRACE(echap ? "Escape" : "Annuler");
        // Emptying the account and posting again gives both loop turns the same starting state.
        Licences->LibererEcritures();
        const TLigneEcriture *ligne = PosterDurand(40);
        // A change of town, then a cancel: nothing written and no posting touched, the very same
        // line still linked to the member.
        EXPECT_EQ(Ouvrir(Durand, false,
                         [echap](TFicheAdherent &f) {
                             Saisir(f, u"EditVille"_s, u"Brest"_s);
                             if (echap)
                                 QTest::keyClick(&f, Qt::Key_Escape);
                             else
                                 Cliquer(f, u"BoutonAnnuler"_s);
                         }),
                  TFicheModale::ResultatAnnuler);
        EXPECT_EQ(Licences->NbEcritures(), 1);
        EXPECT_EQ(Licences->GetEcriture(0), ligne);
        EXPECT_TRUE(Durand->LicenceEnregistree());
        EXPECT_EQ(Durand->LignePostee(TPoste::Licence), ligne);
        EXPECT_TRUE(Durand->Ville().isEmpty());
    }
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

TEST_F(FicheAdherent, UnMembreExistantGardeSesEnregistrementsAprèsAnnuler)
{
    PosterDurand(40);
    const int resultat = Ouvrir(Durand, false, [](TFicheAdherent &f) {
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), RetirerLicence);
        Saisir(f, u"EditVille"_s, u"Brest"_s);
        // Taking the posting out takes effect at once, and cancelling the sheet does not put it
        // back; only the town typed is dropped.
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), PosterLicence);
        Cliquer(f, u"BoutonAnnuler"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    EXPECT_EQ(Licences->NbEcritures(), 0);
    EXPECT_FALSE(Durand->LicenceEnregistree());
    EXPECT_TRUE(Durand->Ville().isEmpty());

    // Taking out a posting whose line has gone says so, and clears the flag.
    Durand->SetLicenceEnregistree(true);
    Ouvrir(Durand, false, [](TFicheAdherent &f) { Cliquer(f, u"BoutonEnrComptaLicence"_s); });
    EXPECT_EQ(Banc.Messages.Textes(),
              std::vector<QString>{
                  u"Impossible de retrouver la ligne d'écriture \"Licence de Durand Jean\" dans lequel a été fait "
                  "l'enregistrement !"_s});
    EXPECT_FALSE(Durand->LicenceEnregistree());
}

TEST_F(FicheAdherent, OkSuitLesChangementsDeNomEtDeMontant)
{
    // A full rename relabels the line. A change in letter case alone keeps the old label, "Licence
    // de Durand Jean". A new fee changes the line's amount at Ok.
    const struct {
        const char *cas;
        QString nom;
        QString montant;
        QString libelle;
        double montantLigne;
    } cas[] = {
        {"renamed", u"Bernard"_s, u"40"_s, u"Licence de Bernard Jean"_s, 40},
        {"case only", u"DURAND"_s, u"40"_s, u"Licence de Durand Jean"_s, 40},
        {"renamed, new fee", u"Bernard"_s, u"55.5"_s, u"Licence de Bernard Jean"_s, 55.5},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        // Each case starts from a fresh line and the original name.
        Licences->LibererEcritures();
        Durand->SetNom(u"Durand"_s);
        TLigneEcriture *ligne = PosterDurand(40);
        EXPECT_EQ(Ouvrir(Durand, false,
                         [&](TFicheAdherent &f) {
                             Saisir(f, u"EditNom"_s, c.nom);
                             Saisir(f, u"EditMontantLicence"_s, c.montant);
                             Cliquer(f, u"BoutonOk"_s);
                         }),
                  TFicheModale::ResultatOk);
        EXPECT_EQ(ligne->Libelle(), c.libelle);
        EXPECT_EQ(ligne->Montant(), c.montantLigne);
        EXPECT_EQ(Durand->Nom(), c.nom);
    }
}

TEST_F(FicheAdherent, LeChoixDuCompteQuandLeDefautNeNommeRien)
{
    // No account is numbered "999", so posting has to ask which product account to use.
    Banc.Compta().SetCompteLicence(u"999"_s);
    Ouvrir(Durand, false, [this](TFicheAdherent &f) {
        QuandVisible<TFicheListeComptes>([](TFicheListeComptes &l) {
            QStringList items;
            auto *combo = Controle<QComboBox>(l, u"ComboBoxCompte"_s);
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            // Listed as "number - title" in the order the accounts were added.
            EXPECT_EQ(items, (QStringList{u"706 - Cotisations"_s, u"lic - Licences"_s}));
            Cliquer(l, u"BoutonAnnuler"_s);
        });
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
        EXPECT_FALSE(Durand->LicenceEnregistree());
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), PosterLicence);

        QuandVisible<TFicheListeComptes>([](TFicheListeComptes &l) {
            Controle<QComboBox>(l, u"ComboBoxCompte"_s)->setCurrentIndex(0);
            // Registered inside the chooser's callback, before its Ok, because the entry sheet
            // opens from within that click.
            QuandVisible<TFicheEcriture>([](TFicheEcriture &e) { e.done(TFicheModale::ResultatOk); });
            Cliquer(l, u"BoutonOk"_s);
        });
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
    });
    EXPECT_TRUE(Durand->LicenceEnregistree());
    EXPECT_EQ(Durand->CompteLicence(), u"706"_s);
    ASSERT_EQ(Banc.Produit->NbEcritures(), 2);
    EXPECT_EQ(Banc.Produit->GetEcriture(1)->Libelle(), u"Licence de Durand Jean"_s);
    EXPECT_TRUE(Banc.Produit->GetEcriture(1)->Automatique());
    EXPECT_EQ(Banc.Produit->GetEcriture(1)->Montant(), 0);
}

// The account chooser offers the product accounts of the member's own document, whichever
// document it was last shown for.
TEST_F(FicheAdherent, LeChoixDuCompteDansLeDocumentDuMembre)
{
    // A negative choice cancels the chooser. Otherwise the given entry is picked and the entry
    // sheet that follows is confirmed.
    auto comptesProposes = [](QStringList &vus, int choix) {
        QuandVisible<TFicheListeComptes>([&vus, choix](TFicheListeComptes &l) {
            auto *combo = Controle<QComboBox>(l, u"ComboBoxCompte"_s);
            for (int i = 0; i < combo->count(); ++i)
                vus.append(combo->itemText(i));
            if (choix < 0) {
                Cliquer(l, u"BoutonAnnuler"_s);
                return;
            }
            combo->setCurrentIndex(choix);
            QuandVisible<TFicheEcriture>([](TFicheEcriture &e) { e.done(TFicheModale::ResultatOk); });
            Cliquer(l, u"BoutonOk"_s);
        });
    };
    // A second season holding only account 707 and a member Etxe Ane of its own.
    TExercice autre;
    auto stages = std::make_unique<TCompte>(&autre.Comptabilite());
    stages->SetNumero(u"707"_s);
    stages->SetIntitule(u"Stages"_s);
    TCompte *compteStages = stages.get();
    autre.Comptabilite().AjouterCompteProduit(std::move(stages));
    auto membre = std::make_unique<TAdherent>(&autre.Adherents());
    membre->SetNom(u"Etxe"_s);
    membre->SetPrenom(u"Ane"_s);
    TAdherent *etxe = membre.get();
    autre.Adherents().AjouterAdherent(std::move(membre));

    // The bench default matches no account of either season, so both openings go through the
    // chooser.
    Banc.Compta().SetCompteLicence(u"999"_s);
    QStringList premiers;
    Ouvrir(Durand, false, [&](TFicheAdherent &f) {
        comptesProposes(premiers, -1);
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
    });
    EXPECT_EQ(premiers, (QStringList{u"706 - Cotisations"_s, u"lic - Licences"_s}));

    QStringList seconds;
    Ouvrir(etxe, false, [&](TFicheAdherent &f) {
        comptesProposes(seconds, 0);
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    // Shown last for Durand's season, the chooser now lists only the other season's account, and
    // the posting lands there.
    EXPECT_EQ(seconds, QStringList{u"707 - Stages"_s});
    EXPECT_EQ(etxe->CompteLicence(), u"707"_s);
    ASSERT_EQ(compteStages->NbEcritures(), 1);
    EXPECT_EQ(compteStages->GetEcriture(0)->Libelle(), u"Licence de Etxe Ane"_s);
}

// A new member named like an existing one, in any letter case, never takes that member's line.
TEST_F(FicheAdherent, UnHomonymeNePrendPasLaLigneDUnAutre)
{
    // Durand's line is taken once, so both loop turns check against the same pointer.
    TLigneEcriture *ligneDurand = PosterDurand(40);
    for (const bool renommer : {false, true}) {
        SCOPED_TRACE(renommer ? "renamed, then Ok" : "Annuler");
        Banc.Messages.Effacer();
        auto homonyme = Nouveau();
        const int resultat = Ouvrir(homonyme.get(), true, [&](TFicheAdherent &f) {
            // Differs from Durand Jean only in case, so the built label collides with Durand's
            // line.
            Nommer(f, u"durand"_s, u"JEAN"_s);
            Saisir(f, u"EditMontantLicence"_s, u"99"_s);
            PosteRefuse(f, u"Licence de durand JEAN"_s);
            if (renommer) {
                Saisir(f, u"EditNom"_s, u"Petit"_s);
                Cliquer(f, u"BoutonOk"_s);
            } else {
                Cliquer(f, u"BoutonAnnuler"_s);
            }
        });
        EXPECT_EQ(resultat, renommer ? TFicheModale::ResultatOk : TFicheModale::ResultatAnnuler);
        EXPECT_FALSE(homonyme->LicenceEnregistree());
        ASSERT_EQ(Licences->NbEcritures(), 1);
        EXPECT_EQ(Licences->GetEcriture(0), ligneDurand);
        EXPECT_EQ(ligneDurand->Libelle(), u"Licence de Durand Jean"_s);
        EXPECT_EQ(ligneDurand->Montant(), 40);
        EXPECT_TRUE(Durand->LicenceEnregistree());
    }
    Banc.Messages.Effacer();
    // Deleting Durand takes its line out without any message, whatever the homonym did.
    ASSERT_TRUE(Banc.Exercice.Adherents().SupprimerAdherent(Banc.Exercice.Adherents().IndiceAdherent(Durand)));
    EXPECT_TRUE(Banc.Messages.Textes().empty());
    EXPECT_EQ(Licences->NbEcritures(), 0);
}

// A line of a new member's label that no member's posting holds (brought in by an import of
// accounts) is not taken over either: Annuler would delete it.
TEST_F(FicheAdherent, UnNouveauMembreNePrendPasUneLigneImportee)
{
    // Automatic and under the new member's label, but no member's flag points to it.
    TLigneEcriture *importee = TBancCompta::AjouterLigne(*Licences, u"Licence de Martin Paul"_s, 25, 0, true);
    auto martin = Nouveau();
    const int resultat = Ouvrir(martin.get(), true, [&](TFicheAdherent &f) {
        Nommer(f, u"Martin"_s, u"Paul"_s);
        PosteRefuse(f, u"Licence de Martin Paul"_s);
        Cliquer(f, u"BoutonAnnuler"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    EXPECT_FALSE(martin->LicenceEnregistree());
    ASSERT_EQ(Licences->NbEcritures(), 1);
    EXPECT_EQ(Licences->GetEcriture(0), importee);
    EXPECT_EQ(importee->Montant(), 25);
}

// A fee is never posted beside a line typed by hand with its label: the account would count the
// licence twice, and the entry sheet would refuse its own Ok. The line typed by hand stays as it is.
TEST_F(FicheAdherent, UnPosteNeDoublePasUneLigneSaisieAMain)
{
    // A line typed by hand, not automatic, under exactly the label Durand's posting would use.
    TLigneEcriture *saisieAMain = TBancCompta::AjouterLigne(*Licences, u"Licence de Durand Jean"_s, 50, 0);
    bool ecritureOuverte = false;
    const int resultat = Ouvrir(Durand, false, [&](TFicheAdherent &f) {
        Saisir(f, u"EditMontantLicence"_s, u"40"_s);
        // Any entry sheet that opens is recorded and closed; a refused posting must not open one.
        FermerUneEcritureInattendue([&ecritureOuverte] { ecritureOuverte = true; });
        PosteRefuse(f, u"Licence de Durand Jean"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_FALSE(ecritureOuverte);
    EXPECT_FALSE(Durand->LicenceEnregistree());
    ASSERT_EQ(Licences->NbEcritures(), 1);
    EXPECT_EQ(Licences->GetEcriture(0), saisieAMain);
    EXPECT_FALSE(saisieAMain->Automatique());
    // Still 50, so nothing was posted for the 40 typed on the sheet.
    EXPECT_EQ(Licences->Total(), 50);
}

// A rename that would give a posted line the label of another line of its account is refused
// before anything changes.
TEST_F(FicheAdherent, UnRenommageVersLeLibelleDUneAutreLigneEstRefuse)
{
    // Typed by hand with the name in capitals. The rename to "Zorro Diego" still collides, so
    // labels are compared regardless of case.
    TLigneEcriture *saisieAMain = TBancCompta::AjouterLigne(*Licences, u"Licence de ZORRO Diego"_s, 25, 0);
    TLigneEcriture *ligneDurand = PosterDurand(40);
    const int resultat = Ouvrir(Durand, false, [&](TFicheAdherent &f) {
        Saisir(f, u"EditNom"_s, u"Zorro"_s);
        Saisir(f, u"EditPrenom"_s, u"Diego"_s);
        Saisir(f, u"EditVille"_s, u"Brest"_s);
        Cliquer(f, u"BoutonOk"_s);
        // Ok is refused and the sheet stays open, with the town not yet written.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Banc.Messages.Textes(),
                  std::vector<QString>{
                      u"La ligne d'écriture \"Licence de Zorro Diego\" existe déjà dans le compte \"lic\" !"_s});
        Cliquer(f, u"BoutonAnnuler"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    EXPECT_EQ(Durand->Nom(), u"Durand"_s);
    EXPECT_TRUE(Durand->Ville().isEmpty());
    EXPECT_EQ(saisieAMain->Libelle(), u"Licence de ZORRO Diego"_s);
    EXPECT_EQ(ligneDurand->Libelle(), u"Licence de Durand Jean"_s);

    // Deleting the member takes out its own line, not the one typed by hand.
    Banc.Messages.Effacer();
    ASSERT_TRUE(Banc.Exercice.Adherents().SupprimerAdherent(Banc.Exercice.Adherents().IndiceAdherent(Durand)));
    EXPECT_TRUE(Banc.Messages.Textes().empty());
    ASSERT_EQ(Licences->NbEcritures(), 1);
    EXPECT_EQ(Licences->GetEcriture(0), saisieAMain);
}

TEST_F(FicheAdherent, SansCompteProduitRienNePeutEtreChoisi)
{
    TComptabilite &compta = Banc.Compta();
    // Removes product accounts until none is left, always taking the first.
    while (compta.NbComptesProduits() > 0)
        compta.SupprimerCompteProduit(0);
    Ouvrir(Durand, false, [](TFicheAdherent &f) {
        QuandVisible<TFicheListeComptes>([](TFicheListeComptes &l) {
            // Nothing to choose, so the chooser's Ok starts disabled.
            EXPECT_FALSE(Controle<QPushButton>(l, u"BoutonOk"_s)->isEnabled());
            l.done(TFicheModale::ResultatAnnuler);
        });
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
    });
    EXPECT_FALSE(Durand->LicenceEnregistree());
}

// A posting whose amount does not convert stands, with the conversion error instead of its entry
// sheet.
TEST_F(FicheAdherent, UnMontantRefuseLaissePasserLEnregistrement)
{
    Ouvrir(Durand, false, [this](TFicheAdherent &f) {
        // "-" does not convert to a number. The line is still made and the button switches to
        // taking out, but the error is shown instead of the entry sheet.
        Saisir(f, u"EditMontantLicence"_s, u"-"_s);
        FermerUneEcritureInattendue([] { ADD_FAILURE() << "no entry sheet for an amount refused"; });
        Cliquer(f, u"BoutonEnrComptaLicence"_s);
        EXPECT_EQ(Banc.Messages.Textes(), std::vector<QString>{u"'-' n'est pas une valeur flottante correcte"_s});
        EXPECT_EQ(Banc.Messages.Messages()[0].Titre, u"Erreur"_s);
        EXPECT_EQ(Controle<QPushButton>(f, u"BoutonEnrComptaLicence"_s)->text(), RetirerLicence);
    });
    EXPECT_TRUE(Durand->LicenceEnregistree());
    ASSERT_EQ(Licences->NbEcritures(), 1);
    EXPECT_TRUE(Licences->GetEcriture(0)->Automatique());
}

TEST_F(FicheAdherent, RefusDUnDoublonEtDeNombresIncorrects)
{
    // The same new member serves every case, so nothing written by one case may carry into the
    // next.
    auto autre = Nouveau();
    // A duplicate name in other case, a non-integer ranking and an invalid fee. Each makes Ok fail
    // with one message, and Ouvrir then cancels the sheet that stays open.
    const struct {
        const char *cas;
        QString nom;
        QString classement;
        QString montant;
        QString message;
    } cas[] = {
        {"same names", u"DURAND"_s, QString(), u"0"_s, u"L'adhérent \"DURAND Jean\" existe déjà !"_s},
        {"ranking", u"Martin"_s, u"12a"_s, u"0"_s, u"'12a' n'est pas une valeur entière correcte"_s},
        {"fee", u"Martin"_s, u"3"_s, u"-"_s, u"'-' n'est pas une valeur flottante correcte"_s},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Banc.Messages.Effacer();
        const int resultat = Ouvrir(autre.get(), true, [&](TFicheAdherent &f) {
            Saisir(f, u"EditNom"_s, c.nom);
            Saisir(f, u"EditPrenom"_s, u"Jean"_s);
            Saisir(f, u"EditVille"_s, u"Brest"_s);
            Saisir(f, u"EditClassement"_s, c.classement);
            Saisir(f, u"EditMontantLicence"_s, c.montant);
            Cliquer(f, u"BoutonOk"_s);
            EXPECT_TRUE(f.isVisible());
        });
        EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
        EXPECT_EQ(Banc.Messages.Textes(), std::vector<QString>{c.message});
        // Nothing was written (but the names, at the first exit of their fields).
        EXPECT_TRUE(autre->Ville().isEmpty());
        EXPECT_EQ(autre->Classement(), 0);
    }
    // The same member keeps its own names.
    Banc.Messages.Effacer();
    // A member that keeps its own names is not a duplicate of itself.
    EXPECT_EQ(Ouvrir(Durand, false, [](TFicheAdherent &f) { Cliquer(f, u"BoutonOk"_s); }), TFicheModale::ResultatOk);
    EXPECT_TRUE(Banc.Messages.Messages().empty());
}

// Ctrl+Tab from page to page, as the officer goes through the sheet: each amount reached is
// selected, and what is typed replaces it.
TEST_F(FicheAdherent, UnMontantAtteintParCtrlTabEstRemplaceParLaFrappe)
{
    Ouvrir(Durand, false, [](TFicheAdherent &f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Two Ctrl+Tabs from the first page reach the deposit amount, selected, so typed keys
        // replace "0.00".
        FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        auto *caution = Controle<QLineEdit>(f, u"EditCautionCombinaison"_s);
        ASSERT_EQ(QApplication::focusWidget(), caution);
        EXPECT_EQ(caution->text(), u"0.00"_s);
        Frapper(caution, u"150"_s);
        EXPECT_EQ(caution->text(), u"150"_s);
        // Back to the licence's page, and its amount.
        FrapperAuFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        auto *licence = Controle<QLineEdit>(f, u"EditMontantLicence"_s);
        // Focus set by mouse, then Ctrl+Tab away and Ctrl+Shift+Tab back, so that the amount is
        // reached by keyboard again and so selected.
        licence->setFocus(Qt::MouseFocusReason);
        FrapperAuFocus(Qt::Key_Tab, Qt::ControlModifier);
        FrapperAuFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), licence);
        Frapper(licence, u"40"_s);
        EXPECT_EQ(licence->text(), u"40"_s);
    });
}

TEST_F(FicheAdherent, ChampsMontresEtEnregistres)
{
    Durand->SetDateNaissance(EncoderDate(2000, 5, 4));
    Durand->SetCodePostal(29200);
    Durand->SetTel1(u"02-98-00-11-22"_s);
    Durand->SetClassement(7);
    Durand->SetLicenceCompet(true);
    Durand->SetAdresse(u"1 rue de la Plage\r\nBP 2"_s);
    auto vierge = Nouveau();
    vierge->SetNom(u"Vierge"_s);
    // The sheet shows the previous member's issue date no longer.
    Durand->SetDateDelivrance(EncoderDate(2026, 9, 1));
    Ouvrir(Durand, false, [](TFicheAdherent &f) { EXPECT_EQ(Texte(f, u"EditDateDelivrance"_s), u"01/09/2026"_s); });
    Ouvrir(vierge.get(), true, [](TFicheAdherent &f) {
        // The masked field shows only its mask when the date is unset.
        EXPECT_EQ(Controle<QLineEdit>(f, u"EditDateDelivrance"_s)->displayText(), u"__/__/____"_s);
        EXPECT_TRUE(Texte(f, u"EditClassement"_s).isEmpty());
        EXPECT_FALSE(Controle<QLineEdit>(f, u"EditClassement"_s)->isEnabled());
        EXPECT_TRUE(Texte(f, u"EditCategorie"_s).isEmpty());
    });
    Durand->SetDateDelivrance(0);

    const int resultat = Ouvrir(Durand, false, [](TFicheAdherent &f) {
        EXPECT_EQ(Texte(f, u"EditDateNaissance"_s), u"04/05/2000"_s);
        EXPECT_EQ(Texte(f, u"EditCategorie"_s), u"Open"_s);
        EXPECT_EQ(Texte(f, u"EditCodePostal"_s), u"29200"_s);
        EXPECT_EQ(Texte(f, u"EditTel1"_s), u"02-98-00-11-22"_s);
        EXPECT_EQ(Texte(f, u"EditClassement"_s), u"7"_s);
        EXPECT_TRUE(Controle<QLineEdit>(f, u"EditClassement"_s)->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(f, u"EditDateDelivrance"_s)->displayText(), u"__/__/____"_s);
        EXPECT_EQ(Texte(f, u"EditMontantLicence"_s), u"0.00"_s);

        // Sex: one capital M or F, or nothing.
        auto *sexe = Controle<QLineEdit>(f, u"EditSexe"_s);
        sexe->clear();
        // A lower-case f is turned into F. Typing m with F already there leaves the field empty,
        // per the test's expectations.
        QTest::keyClicks(sexe, u"f"_s);
        EXPECT_EQ(sexe->text(), u"F"_s);
        QTest::keyClicks(sexe, u"m"_s);
        EXPECT_TRUE(sexe->text().isEmpty());
        QTest::keyClicks(sexe, u"F"_s);
        Saisir(f, u"EditDateNaissance"_s, u"01/03/2015"_s);
        f.EditDateNaissanceExit();
        EXPECT_EQ(Texte(f, u"EditCategorie"_s), CategorieAdherent(u"F"_s, EncoderDate(2015, 3, 1)));

        // Unticking the competition licence disables the ranking field, and the ranking is stored
        // as 0.
        Controle<QCheckBox>(f, u"CheckLicenceCompet"_s)->click();
        EXPECT_FALSE(Controle<QLineEdit>(f, u"EditClassement"_s)->isEnabled());
        Saisir(f, u"EditClassement"_s, QString());
        Saisir(f, u"EditCodePostal"_s, u"29"_s); // partly typed: the code stays
        Controle<QLineEdit>(f, u"EditTel2"_s)->setText(u"0612"_s);
        Cliquer(f, u"BoutonOk"_s);
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatOk);
    EXPECT_EQ(Durand->Sexe(), u"F"_s);
    EXPECT_EQ(Durand->DateNaissance(), EncoderDate(2015, 3, 1));
    EXPECT_FALSE(Durand->LicenceCompet());
    EXPECT_EQ(Durand->Classement(), 0);
    EXPECT_EQ(Durand->CodePostal(), 29200);
    EXPECT_EQ(Durand->Tel1(), u"02-98-00-11-22"_s);
    // The second phone number is stored through the field's mask, unfilled places kept as typed.
    EXPECT_EQ(Durand->Tel2(), u"06-12-  -  -  "_s);
    EXPECT_EQ(Durand->Adresse(), u"1 rue de la Plage\r\nBP 2"_s);
    // Durand's issue date was reset to 0 before this opening and is stored back as 0.
    EXPECT_EQ(Durand->DateDelivrance(), 0);
}

TEST_F(FicheAdherent, LeClassementEstVerifieEnQuittantLeChamp)
{
    Durand->SetLicenceCompet(true);
    Ouvrir(Durand, false, [](TFicheAdherent &f) {
        // Makes the sheet the active window, so focus changes take effect.
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        Controle<QTabWidget>(f, u"PageControl"_s)->setCurrentIndex(1);
        auto *classement = Controle<QLineEdit>(f, u"EditClassement"_s);
        classement->setFocus();
        classement->setText(u"douze"_s);
        Controle<QLineEdit>(f, u"EditNumeroLicence"_s)->setFocus();
        // "douze" is not an integer, so leaving the field is refused and the focus stays in it.
        // "12" lets the focus move on.
        EXPECT_TRUE(classement->hasFocus());
        classement->setText(u"12"_s);
        Controle<QLineEdit>(f, u"EditNumeroLicence"_s)->setFocus();
        EXPECT_FALSE(classement->hasFocus());
    });
    // The refused exit gives exactly one error message.
    ASSERT_EQ(Banc.Messages.Messages().size(), 1u);
    EXPECT_EQ(Banc.Messages.Messages()[0].Texte, u"Le classement doit être une valeur entière !"_s);
    EXPECT_EQ(Banc.Messages.Messages()[0].Titre, u"Erreur"_s);
    EXPECT_EQ(Banc.Messages.Messages()[0].Options, Mb::Erreur);
}

TEST_F(FicheAdherent, ImprimerMontreLesValeursSaisiesSansToucherAuMembre)
{
    QString nomImprime;
    double montantImprime = -1;
    Ouvrir(Durand, false, [&](TFicheAdherent &f) {
        Saisir(f, u"EditNom"_s, u"Bernard"_s);
        Saisir(f, u"EditMontantLicence"_s, u"30"_s);
        // The preview receives the member as typed on the sheet, not the stored member.
        QuandVisible<TFicheImpressionAdherent>([&](TFicheImpressionAdherent &apercu) {
            ASSERT_NE(apercu.Adherent(), nullptr);
            nomImprime = apercu.Adherent()->Nom();
            montantImprime = apercu.Adherent()->MontantLicence();
            apercu.reject();
        });
        Cliquer(f, u"BoutonImprimer"_s);
    });
    EXPECT_EQ(nomImprime, u"Bernard"_s);
    EXPECT_EQ(montantImprime, 30);
    // Printing changes neither the stored member nor the member list, and the preview holds no
    // member after it closes.
    EXPECT_EQ(Durand->Nom(), u"Durand"_s);
    EXPECT_EQ(Banc.Exercice.Adherents().NbAdherents(), 1);
    EXPECT_EQ(Impression.Adherent(), nullptr);
}

} // namespace
