/*
 * Tests of the contact sheet. The fixture builds a season with three specialities and two
 * contacts. Each test opens the modal sheet on one contact through Montrer, which queues a
 * callback with QuandVisible and then calls ShowModal, so the callback runs while the sheet is
 * open. The callback types into controls found by object name, then clicks OK or Annuler or
 * rejects. The test then checks the modal result and what reached the contact, the message
 * recorder, the history or the recording PDF printer. The sheet is built over a print preview,
 * which is built over a progress dialog, so the order of the members matters.
 */
#include "forms/members/Form_Correspondant.h"
#include "common/Utilitaires.h"
#include "components/EditMasque.h"
#include "components/Memo.h"
#include "document/Exercice.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "support/ImprimantesPdf.h"
#include "support/Ouvertures.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A season with specialities and two contacts, and the sheet with its print preview.
class FicheCorrespondant : public ::testing::Test {
protected:
    // Specialities are added before the contacts so the combo box has a list to show. The final
    // loop clears every contact's modified flag, so a later IsModified check only sees changes
    // made through the sheet.
    FicheCorrespondant()
    {
        for (const QString &s : {u"Plage"_s, u"Météo"_s, u"Matériel"_s})
            Exercice.AjouterSpecialite(s);
        Ocean = Ajouter(u"Océan Shop"_s);
        Ocean->SetAdresse(u"3 rue du Port\r\nBâtiment B"_s);
        Ocean->SetCodePostal(64200);
        Ocean->SetVille(u"Biarritz"_s);
        Ocean->SetTel1(u"05-59-12-34-56"_s);
        Ocean->SetEMail(u"contact@ocean.example"_s);
        Ocean->SetSiteWeb(u"www.ocean.example"_s);
        Ocean->SetInformationsComplementaires(u"Remise club"_s);
        // Lower case on purpose: the first test checks that the sheet still selects the listed
        // spelling.
        Ocean->SetSpecialite(u"matériel"_s);
        Ajouter(u"Mairie"_s);
        for (int i = 0; i < Exercice.Correspondants().NbCorrespondants(); ++i)
            Exercice.Correspondants().GetCorrespondant(i)->SetModified(false);
    }

    // The list takes ownership of the new contact, so the returned pointer only observes a record
    // that the season's list keeps. Contacts are appended in call order, so Ocean comes first and
    // the second one second.
    TCorrespondant *Ajouter(const QString &nom)
    {
        auto c = std::make_unique<TCorrespondant>(&Exercice.Correspondants());
        c->SetNom(nom);
        TCorrespondant *ajoute = c.get();
        Exercice.Correspondants().AjouterCorrespondant(std::move(c));
        return ajoute;
    }

    // Finds a child control of the sheet by object name, typed as T.
    template <class T> T *Controle(const QString &nom) const { return ::Controle<T>(Fiche, nom); }

    // Shows the sheet on `correspondant`, runs `agir` on it while it is open, answers its result.
    int Montrer(TCorrespondant *correspondant, std::function<void(TFicheCorrespondant &)> agir)
    {
        // The callback is registered before ShowModal, which does not return until the sheet
        // closes, so every callback in this file ends by clicking a closing button or calling
        // reject.
        Fiche.SetCorrespondant(correspondant);
        QuandVisible<TFicheCorrespondant>(std::move(agir));
        return Fiche.ShowModal();
    }

    // Clears the edit, then types through Frapper rather than setting the text, so masks and
    // character filters see the input as they would from a user.
    static void Remplacer(QLineEdit *edit, const QString &texte)
    {
        edit->clear();
        Frapper(edit, texte);
    }

    // The history entries made by the test.
    QStringList Historique() const { return ::Historique(Exercice); }

    // Messages records the message boxes the sheet shows; the tests read them back and clear them
    // between cases.
    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    // A fixed clock and user name, so that anything the sheet stamps does not depend on when the
    // test runs.
    THorlogeFixe Horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0), u"secretaire"_s};
    TExercice Exercice;
    TCorrespondant *Ocean = nullptr;
    // Declared in dependency order: Impression takes Progression and Fiche takes Impression by
    // reference, so they are built in that order and destroyed in the reverse order.
    TFichePrintProgress Progression;
    TFicheImpressionCorrespondant Impression{Progression};
    TFicheCorrespondant Fiche{Impression};
};

TEST_F(FicheCorrespondant, MontreLeCorrespondantEtSesSpecialites)
{
    EXPECT_EQ(Fiche.windowTitle(), u"Fiche correspondant"_s);
    // Moved to the second tab before showing, to prove that showing goes back to the first tab.
    Controle<QTabWidget>(u"PageControl"_s)->setCurrentIndex(1);
    const int resultat = Montrer(Ocean, [this](TFicheCorrespondant &f) {
        EXPECT_EQ(Controle<QTabWidget>(u"PageControl"_s)->currentIndex(), 0);
        EXPECT_EQ(Controle<QLineEdit>(u"EditNom"_s)->text(), u"Océan Shop"_s);
        EXPECT_EQ(Controle<TMemo>(u"EditAdresse"_s)->Texte(), u"3 rue du Port\r\nBâtiment B"_s);
        // Masked fields are read with displayText so the mask's fillers show; the contact has no
        // second phone, so EditTel2 shows only underscores.
        EXPECT_EQ(Controle<QLineEdit>(u"EditCodePostal"_s)->displayText(), u"64200"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"EditVille"_s)->text(), u"Biarritz"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"EditTel1"_s)->displayText(), u"05-59-12-34-56"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"EditTel2"_s)->displayText(), u"__-__-__-__-__"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"EditEMail"_s)->text(), u"contact@ocean.example"_s);
        EXPECT_EQ(Controle<QLineEdit>(u"EditSiteWeb"_s)->text(), u"www.ocean.example"_s);
        EXPECT_EQ(Controle<TMemo>(u"EditInformationsComplementaires"_s)->Texte(), u"Remise club"_s);
        // The season's specialities in their order, the contact's found whatever the case.
        auto *specialites = Controle<QComboBox>(u"ComboBoxSpecialite"_s);
        // The list has the season's three specialities in the order they were added, with no blank
        // entry.
        ASSERT_EQ(specialites->count(), 3);
        EXPECT_EQ(specialites->itemText(0), u"Plage"_s);
        // The contact stores its speciality in lower case, yet the combo box selects the listed
        // spelling.
        EXPECT_EQ(specialites->currentText(), u"Matériel"_s);
        EXPECT_TRUE(Controle<QPushButton>(u"BoutonOk"_s)->isEnabled());
        // No name, no OK.
        Controle<QLineEdit>(u"EditNom"_s)->clear();
        EXPECT_FALSE(Controle<QPushButton>(u"BoutonOk"_s)->isEnabled());
        // Rejecting ends the modal loop with the cancel result, and the contact stays unmodified
        // even though the name was cleared.
        f.reject();
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    EXPECT_FALSE(Ocean->IsModified());
}

TEST_F(FicheCorrespondant, LesChampsVontAuCorrespondantAuSeulOk)
{
    // Annuler writes nothing, whatever was typed.
    EXPECT_EQ(Montrer(Ocean,
                      [this](TFicheCorrespondant &) {
                          // A new name is typed but Annuler is pressed, so nothing typed may reach
                          // the contact.
                          Remplacer(Controle<QLineEdit>(u"EditNom"_s), u"Autre"_s);
                          Controle<QPushButton>(u"BoutonAnnuler"_s)->click();
                      }),
              TFicheModale::ResultatAnnuler);
    EXPECT_FALSE(Ocean->IsModified());
    EXPECT_EQ(Ocean->Nom(), u"Océan Shop"_s);

    EXPECT_EQ(Montrer(Ocean,
                      [this](TFicheCorrespondant &) {
                          Remplacer(Controle<QLineEdit>(u"EditNom"_s), u"Océan Surf Shop"_s);
                          Controle<TMemo>(u"EditAdresse"_s)->SetTexte(u"1 quai\r\nPort"_s);
                          Remplacer(Controle<QLineEdit>(u"EditCodePostal"_s), u"64500"_s);
                          Remplacer(Controle<QLineEdit>(u"EditVille"_s), u"Saint-Jean-de-Luz"_s);
                          // Tel1 is emptied entirely, Tel2 gets all ten digits and the mask adds
                          // the dashes, and the fax gets only six digits, so its two empty groups
                          // are stored as spaces.
                          Remplacer(Controle<QLineEdit>(u"EditTel1"_s), u""_s);
                          Remplacer(Controle<QLineEdit>(u"EditTel2"_s), u"0612345678"_s);
                          Remplacer(Controle<QLineEdit>(u"EditFax"_s), u"055912"_s);
                          Remplacer(Controle<QLineEdit>(u"EditEMail"_s), u"surf@ocean.example"_s);
                          Remplacer(Controle<QLineEdit>(u"EditSiteWeb"_s), u"ocean.example/surf"_s);
                          Controle<TMemo>(u"EditInformationsComplementaires"_s)->SetTexte(u"Remise 10 €"_s);
                          // Index 1 is the second speciality in the order they were added.
                          Controle<QComboBox>(u"ComboBoxSpecialite"_s)->setCurrentIndex(1);
                          Controle<QPushButton>(u"BoutonOk"_s)->click();
                      }),
              TFicheModale::ResultatOk);
    EXPECT_EQ(Ocean->Nom(), u"Océan Surf Shop"_s);
    EXPECT_EQ(Ocean->Adresse(), u"1 quai\r\nPort"_s);
    EXPECT_EQ(Ocean->CodePostal(), 64500);
    EXPECT_EQ(Ocean->Ville(), u"Saint-Jean-de-Luz"_s);
    // Telephone numbers keep their separators; a number not typed at all is none.
    EXPECT_EQ(Ocean->Tel1(), u""_s);
    EXPECT_EQ(Ocean->Tel2(), u"06-12-34-56-78"_s);
    // Six digits fill three groups; the last two groups keep their blanks as spaces around the
    // dashes.
    EXPECT_EQ(Ocean->Fax(), u"05-59-12-  -  "_s);
    EXPECT_EQ(Ocean->EMail(), u"surf@ocean.example"_s);
    EXPECT_EQ(Ocean->SiteWeb(), u"ocean.example/surf"_s);
    EXPECT_EQ(Ocean->InformationsComplementaires(), u"Remise 10 €"_s);
    EXPECT_EQ(Ocean->Specialite(), u"Météo"_s);
    // Editing an existing contact adds no record to the list.
    EXPECT_EQ(Exercice.Correspondants().NbCorrespondants(), 2);
    // Saving the sheet writes no history entry.
    EXPECT_TRUE(Historique().isEmpty());
}

// An empty code and a three-digit partial code both leave the stored code at its old value,
// without any message.
TEST_F(FicheCorrespondant, CodePostalIncompletGardeLAncien)
{
    for (const QString &saisi : {u""_s, u"640"_s}) {
        SCOPED_TRACE(saisi.toStdString());
        EXPECT_EQ(Montrer(Ocean,
                          [&](TFicheCorrespondant &) {
                              Remplacer(Controle<QLineEdit>(u"EditCodePostal"_s), saisi);
                              Controle<QPushButton>(u"BoutonOk"_s)->click();
                          }),
                  TFicheModale::ResultatOk);
        // The code is still the one set by the fixture, since neither input fills the five places.
        EXPECT_EQ(Ocean->CodePostal(), 64200);
        EXPECT_TRUE(Messages.Messages().empty());
    }
}

TEST_F(FicheCorrespondant, SpecialiteDisparueOuNonChoisieDevientVide)
{
    // The contact's speciality is no longer in the season's list.
    Ocean->SetSpecialite(u"Shape"_s);
    // A contact attached to the list but never added, so it does not count among the season's
    // contacts.
    TCorrespondant nouveau(&Exercice.Correspondants());
    for (TCorrespondant *c : {Ocean, &nouveau}) {
        SCOPED_TRACE(c == Ocean ? "existing contact" : "new contact");
        EXPECT_EQ(Montrer(c,
                          [this, c](TFicheCorrespondant &) {
                              auto *specialites = Controle<QComboBox>(u"ComboBoxSpecialite"_s);
                              // Nothing is selected, whether the contact's speciality has left the
                              // list or the contact has never had one.
                              EXPECT_EQ(specialites->currentIndex(), -1);
                              EXPECT_EQ(specialites->count(), 3);
                              // A new contact needs a name first, because OK is disabled while the
                              // name is empty.
                              if (c != Ocean)
                                  Remplacer(Controle<QLineEdit>(u"EditNom"_s), u"Nouveau"_s);
                              Controle<QPushButton>(u"BoutonOk"_s)->click();
                          }),
                  TFicheModale::ResultatOk);
        // OK with no selection stores an empty speciality, so the unlisted one is dropped.
        EXPECT_EQ(c->Specialite(), u""_s);
    }
}

TEST_F(FicheCorrespondant, NomDejaPrisRefuse)
{
    struct TCas {
        const char *Quoi;
        bool Nouveau;
        QString Nom;
        bool Refuse;
    };
    // Each case says whether a new contact or Ocean is edited, which name is typed, and whether OK
    // must refuse it. The comparison ignores the case of a to z, and a contact may keep its own
    // name.
    const TCas cas[] = {
        {"nouveau, nom d'un autre en capitales", true, u"MAIRIE"_s, true},
        {"nouveau, nom du premier de la liste dans une autre casse", true, u"océan SHOP"_s, true},
        {"existant, nom d'un autre", false, u"mairie"_s, true},
        {"existant, son propre nom dans une autre casse", false, u"OCéAN SHOP"_s, false},
        // Only the letters a to z are folded: this is another name.
        {"nouveau, accents en capitales", true, u"OCÉAN SHOP"_s, false},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Quoi);
        Messages.Effacer();
        // A fresh contact for each case, so a name accepted in an earlier case is not carried into
        // the next one.
        TCorrespondant nouveau(&Exercice.Correspondants());
        TCorrespondant *edite = c.Nouveau ? &nouveau : Ocean;
        const QString avant = edite->Nom();
        const int resultat = Montrer(edite, [&](TFicheCorrespondant &f) {
            Remplacer(Controle<QLineEdit>(u"EditNom"_s), c.Nom);
            Controle<QPushButton>(u"BoutonOk"_s)->click();
            // A refused name leaves the sheet open.
            EXPECT_EQ(f.isVisible(), c.Refuse);
            // A refused name leaves the sheet open, so it is rejected here to let ShowModal
            // return.
            if (f.isVisible())
                f.reject();
        });
        if (c.Refuse) {
            EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
            // Exactly one error box, quoting the name as typed, and the contact keeps its old
            // name.
            ASSERT_EQ(Messages.Messages().size(), 1u);
            EXPECT_EQ(Messages.Messages()[0].Texte, u"Le correspondant \""_s + c.Nom + u"\" existe déjà !"_s);
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur"_s);
            EXPECT_EQ(Messages.Messages()[0].Options, Mb::Erreur);
            EXPECT_EQ(edite->Nom(), avant);
        } else {
            EXPECT_EQ(resultat, TFicheModale::ResultatOk);
            EXPECT_TRUE(Messages.Messages().empty());
            EXPECT_EQ(edite->Nom(), c.Nom);
        }
    }
    // OK on a new contact writes its fields but does not add it to the list: the season still
    // holds only the fixture's two contacts.
    EXPECT_EQ(Exercice.Correspondants().NbCorrespondants(), 2);
}

TEST_F(FicheCorrespondant, LiensMailEtSiteWeb)
{
    struct TCas {
        QString Champ;
        QString Bouton;
        QString Texte;
        std::vector<std::string> Ouvert;
    };
    // Each row gives the field, the button, the text typed and the URLs expected to reach the
    // desktop. A bare e-mail gets mailto and a bare web address gets http.
    const TCas cas[] = {
        {u"EditEMail"_s, u"BoutonEnvoyerEMail"_s, u"secretariat@club.example"_s, {"mailto:secretariat@club.example"}},
        {u"EditSiteWeb"_s, u"BoutonOuvrirSiteWeb"_s, u"www.ocean.example/surf"_s, {"http://www.ocean.example/surf"}},
        // An address that already has its scheme gets no second one.
        {u"EditSiteWeb"_s, u"BoutonOuvrirSiteWeb"_s, u"https://ocean.example"_s, {"https://ocean.example"}},
        {u"EditEMail"_s, u"BoutonEnvoyerEMail"_s, u"mailto:a@b.example"_s, {"mailto:a@b.example"}},
        // Nothing to open: the desktop is not asked.
        {u"EditEMail"_s, u"BoutonEnvoyerEMail"_s, u""_s, {}},
        {u"EditSiteWeb"_s, u"BoutonOuvrirSiteWeb"_s, u""_s, {}},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        // Records the URLs the sheet asks the desktop to open, for the lifetime of this object, so
        // each case starts with an empty list.
        TOuverturesEnregistrees ouvertures;
        Montrer(Ocean, [&](TFicheCorrespondant &f) {
            Remplacer(Controle<QLineEdit>(c.Champ), c.Texte);
            Controle<QPushButton>(c.Bouton)->click();
            f.reject();
        });
        EXPECT_EQ(ouvertures.Urls(), c.Ouvert);
        // Typing into a field and following its link does not write the field to the contact.
        EXPECT_FALSE(Ocean->IsModified());
    }
}

TEST_F(FicheCorrespondant, ImprimeCeQuiEstSaisiSansToucherAuCorrespondant)
{
    TImprimantesPdf pdf;
    const TCorrespondant *imprime = nullptr;
    const int resultat = Montrer(Ocean, [&](TFicheCorrespondant &f) {
        Remplacer(Controle<QLineEdit>(u"EditNom"_s), u"Nom pas encore validé"_s);
        Controle<QComboBox>(u"ComboBoxSpecialite"_s)->setCurrentIndex(0);
        // The preview is modal as well, so its callback is queued before Imprimer is clicked.
        QuandVisible<TFicheImpressionCorrespondant>([&](TFicheImpressionCorrespondant &apercu) {
            // The preview gets a copy that is not Ocean but belongs to the same list and carries
            // the sheet's unsaved values, including the new speciality.
            imprime = apercu.Correspondant();
            ASSERT_NE(imprime, nullptr);
            EXPECT_NE(imprime, Ocean);
            EXPECT_EQ(imprime->Correspondants(), &Exercice.Correspondants());
            EXPECT_EQ(imprime->Nom(), u"Nom pas encore validé"_s);
            EXPECT_EQ(imprime->Specialite(), u"Plage"_s);
            EXPECT_EQ(imprime->Ville(), u"Biarritz"_s);
            // Triggering Print sends the page to the recording PDF printer opened for this test.
            apercu.findChild<QAction *>(u"BoutonPrint"_s)->trigger();
            apercu.reject();
        });
        Controle<QPushButton>(u"BoutonImprimer"_s)->click();
        f.reject();
    });
    EXPECT_EQ(resultat, TFicheModale::ResultatAnnuler);
    ASSERT_EQ(pdf.Imprimes().size(), 1u);
    EXPECT_TRUE(TImprimantesPdf::TextePage(pdf.Imprimes()[0], 1).contains(u"Nom pas encore validé"_s));
    // The printed contact was a copy of the moment: gone, and the edited one untouched.
    EXPECT_NE(imprime, nullptr);
    // Once the preview is closed, the print sheet no longer holds a contact.
    EXPECT_EQ(Impression.Correspondant(), nullptr);
    EXPECT_EQ(Ocean->Nom(), u"Océan Shop"_s);
    EXPECT_FALSE(Ocean->IsModified());
    // Making the copy added nothing to the list.
    EXPECT_EQ(Exercice.Correspondants().NbCorrespondants(), 2);
}

TEST_F(FicheCorrespondant, CaracteresHorsDuFichierRefuses)
{
    Montrer(Ocean, [this](TFicheCorrespondant &f) {
        // Each single-line field filters keystrokes: of the five characters typed, the two escaped
        // ones are dropped and Œ, € and é are kept.
        for (const QString &nom : {u"EditNom"_s, u"EditVille"_s, u"EditEMail"_s, u"EditSiteWeb"_s}) {
            SCOPED_TRACE(nom.toStdString());
            auto *edit = Controle<QLineEdit>(nom);
            edit->clear();
            Frapper(edit, u"Œ€\u0151\u2192é"_s);
            EXPECT_EQ(edit->text(), u"Œ€é"_s);
        }
        for (const QString &nom : {u"EditAdresse"_s, u"EditInformationsComplementaires"_s}) {
            SCOPED_TRACE(nom.toStdString());
            auto *memo = Controle<TMemo>(nom);
            memo->clear();
            // The two multi-line memos apply the same filter as the single-line fields.
            Frapper(memo, u"Œ€\u0151\u2192é"_s);
            EXPECT_EQ(memo->Texte(), u"Œ€é"_s);
        }
        // The coded fields take digits only.
        auto *code = Controle<QLineEdit>(u"EditCodePostal"_s);
        code->clear();
        Frapper(code, u"6a4é2\u0151"_s);
        // Letters and the other characters are ignored, and the three digits fill the start of the
        // five-place mask.
        EXPECT_EQ(code->displayText(), u"642__"_s);
        f.reject();
    });
}

} // namespace
