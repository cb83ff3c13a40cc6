/*
 * Drives the main page of a season document through real focus changes, key presses and clicks,
 * first on its own window and then inside the main window. The PagePrincipale fixture wires the
 * document's journal refresh to the page and shows the document with no pending change. Its
 * helpers enter and leave fields as a user does, so tests can check that the page writes each
 * value only when its control loses focus. AvecSpecialite answers the modal speciality dialog from
 * a zero-delay timer queued before the click. Tables of pointers to accounting members let one
 * loop cover the four default-account combo boxes and the four bank codes.
 */
#include "forms/season/Form_Principale.h"
#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "components/Memo.h"
#include "document/Exercice.h"
#include "forms/season/Form_Specialite.h"
#include "input/EditMonetaire.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "support/Octets.h"
#include "support/QuandVisible.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Texts the page must show word for word: the first item of each default-account combo box, the
// duplicate-name error and the delete question.
const QString PasDeCompte = u"Pas de compte par défaut"_s;
const QString DejaLa = u"La spécialité existe déjà !"_s;
const QString ConfirmationSuppression = u"Etes vous sûr de vouloir supprimer la spécialité ?"_s;

// Builds an account owned by the caller; the tests hand it over with AjouterCompteProduit or
// AjouterCompteCharge.
std::unique_ptr<TCompte> Compte(TComptabilite &compta, const QString &numero, const QString &intitule)
{
    auto compte = std::make_unique<TCompte>(&compta);
    compte->SetNumero(numero);
    compte->SetIntitule(intitule);
    return compte;
}

// Adds a journal line through AjouterLigne with its own date and user. AjouterHistorique, by
// contrast, takes the date and user of the THorlogeFixe clock in these tests.
void Entree(TExercice &e, const QString &intitule, double date, const QString &utilisateur)
{
    auto ligne = std::make_unique<TLigneAgenda>(&e.Agenda());
    ligne->SetIntitule(intitule);
    ligne->SetDate(date);
    ligne->SetUtilisateur(utilisateur);
    e.Agenda().AjouterLigne(std::move(ligne));
}

// The page on its own window, on a document of the test's; the journal's new entries reach it
// as they reach the page of the main window.
class PagePrincipale : public ::testing::Test {
protected:
    PagePrincipale()
    {
        // The journal calls this when an entry is added, so a new entry reaches the page's list
        // without a full RafraichirVue.
        Exercice.Agenda().SetRafraichissement([this] { Page.RafraichirHistorique(); });
        Page.SetExercice(&Exercice);
        Page.resize(640, 420);
    }

    template <class T> T *Controle(const QString &nom) const { return ::Controle<T>(Page, nom); }

    // The document as the page shows it after an opening: nothing changed since.
    void Montrer()
    {
        BlocDe(Exercice); // writing clears every change flag
        ASSERT_FALSE(Exercice.IsModified());
        // RafraichirVue reloads every control from the document, dropping what was typed and not
        // yet written.
        Page.RafraichirVue();
        // The window is shown and activated only the first time; focus, and with it the writing on
        // leaving a field, needs an active window.
        if (!Page.isVisible()) {
            Page.show();
            QApplication::setActiveWindow(&Page);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Page));
        }
    }

    // Brings the tab of a control forward and gives the control the focus.
    void Entrer(QWidget *controle)
    {
        // A modal dialog that has closed leaves no window active on the offscreen platform.
        if (!Page.isActiveWindow()) {
            QApplication::setActiveWindow(&Page);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Page));
        }
        // Selects the tab whose page contains the control; a control outside every tab leaves the
        // current tab as it is.
        auto *onglets = Controle<QTabWidget>(u"PageControl"_s);
        for (int i = 0; i < onglets->count(); ++i)
            if (onglets->widget(i)->isAncestorOf(controle))
                onglets->setCurrentIndex(i);
        // Mouse reason, as a click would give; the assertion fails when the control cannot take
        // the focus, for instance when disabled or hidden.
        controle->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(controle->hasFocus()) << controle->objectName().toStdString();
    }

    // Leaves the control for the next one, as the Tab key does.
    static void Quitter(QWidget *controle)
    {
        QTest::keyClick(controle, Qt::Key_Tab);
        ASSERT_FALSE(controle->hasFocus()) << controle->objectName().toStdString();
    }

    // Replaces the text of a one-line field by typing.
    void Taper(QLineEdit *edit, const QString &texte)
    {
        Entrer(edit);
        // Select all then Backspace empties the field by keyboard, so the change goes through the
        // same key handling as the text typed after it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        Frapper(edit, texte);
    }

    // Runs `clic` on `cible` and answers the speciality dialog it shows: types `texte` over the
    // name and confirms, or cancels without one. Gives the name the dialog showed, none when no
    // dialog showed.
    std::optional<QString> AvecSpecialite(QWidget *cible, const std::function<void()> &clic,
                                          const std::optional<QString> &texte)
    {
        Entrer(cible);
        std::optional<QString> vu;
        // Queued before the click: when the click opens the modal dialog, that dialog's own event
        // loop fires the timer. The timer then finds the visible TFicheSpecialite among the
        // top-level windows and answers it.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *fiche = qobject_cast<TFicheSpecialite *>(w);
                if (!fiche || !fiche->isVisible())
                    continue;
                auto *edit = fiche->findChild<QLineEdit *>(u"EditSpecialite"_s);
                EXPECT_EQ(fiche->focusWidget(), edit);
                // Read before any typing, so the result is the name the dialog opened with.
                vu = fiche->GetSpecialite();
                // An absent `texte` means a cancel, done with Escape.
                if (!texte) {
                    QTest::keyClick(edit, Qt::Key_Escape);
                    return;
                }
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                Frapper(edit, *texte);
                // Return confirms with the typed name.
                QTest::keyClick(edit, Qt::Key_Return);
                return;
            }
        });
        clic();
        QCoreApplication::processEvents(); // the answer runs now when the click showed nothing
        // Still empty when the timer ran and found no visible speciality dialog.
        return vu;
    }

    std::optional<QString> CliquerAvecSpecialite(const QString &bouton, const std::optional<QString> &texte)
    {
        auto *b = Controle<QPushButton>(bouton);
        return AvecSpecialite(
            b, [b] { QTest::mouseClick(b, Qt::LeftButton); }, texte);
    }

    std::optional<QString> DoubleCliquerAvecSpecialite(int ligne, const std::optional<QString> &texte)
    {
        auto *liste = Controle<QListWidget>(u"ListBoxSpecialitesCorrespondants"_s);
        // Centre of the row's rectangle in viewport coordinates, where every press and release of
        // the double click lands.
        const QPoint centre = liste->visualItemRect(liste->item(ligne)).center();
        return AvecSpecialite(
            liste,
            [liste, centre] {
                // A double click as the system sends it: press, release, double click, release.
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, centre);
            },
            texte);
    }

    QStringList Specialites() const
    {
        QStringList noms;
        // The document's names in its own order, to compare with what the list shows.
        for (int i = 0; i < Exercice.NbSpecialites(); ++i)
            noms.append(Exercice.GetSpecialite(i));
        return noms;
    }

    QStringList ListeSpecialites() const
    {
        QStringList noms;
        auto *liste = Controle<QListWidget>(u"ListBoxSpecialitesCorrespondants"_s);
        for (int i = 0; i < liste->count(); ++i)
            noms.append(liste->item(i)->text());
        return noms;
    }

    void Selectionner(int ligne)
    {
        auto *liste = Controle<QListWidget>(u"ListBoxSpecialitesCorrespondants"_s);
        Entrer(liste);
        const QRect zone = liste->visualItemRect(liste->item(ligne));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zone.center());
    }

    void Cliquer(const QString &bouton)
    {
        auto *b = Controle<QPushButton>(bouton);
        Entrer(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    bool BoutonsSpecialiteActifs() const
    {
        // Rename and delete are expected to be enabled together, so one value stands for both and
        // a mismatch is reported here.
        const bool supprimer = Controle<QPushButton>(u"BoutonSupprimerSpecialite"_s)->isEnabled();
        EXPECT_EQ(supprimer, Controle<QPushButton>(u"BoutonRenommerSpecialite"_s)->isEnabled());
        return supprimer;
    }

    // The history rows, top to bottom, as (date, text, user).
    std::vector<QStringList> Historique() const
    {
        std::vector<QStringList> lignes;
        auto *liste = Controle<TListViewTriable>(u"ListViewAgenda"_s);
        // Rows in display order, so after a header click they follow the current sort.
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *l = liste->topLevelItem(i);
            lignes.push_back({l->text(0), l->text(1), l->text(2)});
        }
        return lignes;
    }

    QStringList ColonneHistorique(int colonne) const
    {
        QStringList textes;
        for (const QStringList &l : Historique())
            textes.append(l[colonne]);
        return textes;
    }

    void CliquerEntete(int colonne)
    {
        Entrer(Controle<TListViewTriable>(u"ListViewAgenda"_s));
        QHeaderView *entete = Controle<TListViewTriable>(u"ListViewAgenda"_s)->header();
        // 10 pixels right of the section's left edge, at half the header's height, so the click
        // falls inside that column's header.
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          QPoint(entete->sectionViewportPosition(colonne) + 10, entete->height() / 2));
    }

    QStringList Elements(const QComboBox *combo) const
    {
        QStringList textes;
        for (int i = 0; i < combo->count(); ++i)
            textes.append(combo->itemText(i));
        return textes;
    }

    // Members are built in this order and destroyed in reverse. Page, which uses Specialite and
    // the Exercice given in the constructor, therefore goes first, and Messages outlives the page.
    TEnregistreurMessages Messages;
    TExercice Exercice;
    TFicheSpecialite Specialite;
    TFichePrincipale Page{Specialite};
};

// A default account: its combo box and its two fields in the accounting.
struct TDefaut {
    const char *Combo;
    // Pointers to members let a test call the same accessor on any of the four accounts, as in
    // (compta.*d.Numero)().
    bool (TComptabilite::*Defini)() const;
    QString (TComptabilite::*Numero)() const;
    void (TComptabilite::*SetDefini)(bool);
    void (TComptabilite::*SetNumero)(const QString &);
};
// The order matters: MontreLeDocument pairs this table with its expected selections by index.
const TDefaut Defauts[] = {
    {"ComboCompteLicence", &TComptabilite::CompteLicenceDefini, &TComptabilite::CompteLicence,
     &TComptabilite::SetCompteLicenceDefini, &TComptabilite::SetCompteLicence},
    {"ComboCompteCautionCombi", &TComptabilite::CompteCautionCombiDefini, &TComptabilite::CompteCautionCombi,
     &TComptabilite::SetCompteCautionCombiDefini, &TComptabilite::SetCompteCautionCombi},
    {"ComboCompteLocationCombi", &TComptabilite::CompteLocationCombiDefini, &TComptabilite::CompteLocationCombi,
     &TComptabilite::SetCompteLocationCombiDefini, &TComptabilite::SetCompteLocationCombi},
    {"ComboCompteForfaitLecon", &TComptabilite::CompteForfaitLeconDefini, &TComptabilite::CompteForfaitLecon,
     &TComptabilite::SetCompteForfaitLeconDefini, &TComptabilite::SetCompteForfaitLecon},
};

// The four integer fields of the bank identity.
struct TCode {
    const char *Edit;
    int (TComptabilite::*Valeur)() const;
    void (TComptabilite::*SetValeur)(int);
};
// All four codes are ints in the accounting, so CodesBancaires runs one table of inputs through
// every field.
const TCode Codes[] = {
    {"EditCodeBanque", &TComptabilite::CodeBanque, &TComptabilite::SetCodeBanque},
    {"EditCodeGuichet", &TComptabilite::CodeGuichet, &TComptabilite::SetCodeGuichet},
    {"EditNumeroCompte", &TComptabilite::NumeroCompte, &TComptabilite::SetNumeroCompte},
    {"EditCleRIB", &TComptabilite::CleRIB, &TComptabilite::SetCleRIB},
};

} // namespace

TEST_F(PagePrincipale, NouveauDocument)
{
    // Fixes the date and user that AjouterHistorique records, so the row can be compared exactly.
    THorlogeFixe horloge(EncoderDateHeure(2001, 9, 15, 10, 30, 5), u"secretaire"_s);
    Page.RafraichirVue();
    Exercice.Agenda().AjouterHistorique(u"Création"_s);
    Montrer();

    // A new document opens on the general information tab with every text field empty and euro
    // amounts checked.
    EXPECT_EQ(Controle<QTabWidget>(u"PageControl"_s)->currentWidget()->objectName(), u"PageInfosGenerales");
    for (const char *nom : {"EditIntitule", "EditTitulaireCompte", "EditNomBanque", "EditCodeBanque", "EditCodeGuichet",
                            "EditNumeroCompte", "EditCleRIB"})
        EXPECT_TRUE(Controle<QLineEdit>(QString::fromLatin1(nom))->text().isEmpty()) << nom;
    EXPECT_TRUE(Controle<TMemo>(u"EditCommentaires"_s)->Texte().isEmpty());
    EXPECT_TRUE(Controle<QCheckBox>(u"CheckBoxEuro"_s)->isChecked());
    EXPECT_TRUE(ListeSpecialites().isEmpty());
    EXPECT_FALSE(BoutonsSpecialiteActifs());
    for (const TDefaut &d : Defauts) {
        auto *combo = Controle<QComboBox>(QString::fromLatin1(d.Combo));
        EXPECT_EQ(Elements(combo), QStringList({PasDeCompte})) << d.Combo;
        EXPECT_EQ(combo->currentIndex(), 0) << d.Combo;
    }
    // The date column reads day/month/year with seconds.
    EXPECT_EQ(Historique(), std::vector<QStringList>({{u"15/09/2001 10:30:05"_s, u"Création"_s, u"secretaire"_s}}));
    // Each journal row carries an icon in its date column.
    EXPECT_FALSE(Controle<TListViewTriable>(u"ListViewAgenda"_s)->topLevelItem(0)->icon(0).isNull());
}

TEST_F(PagePrincipale, MontreLeDocument)
{
    Exercice.SetIntitule(u"Saison 2002"_s);
    // Stored with CRLF line ends; the memo shows them as two lines.
    Exercice.SetCommentaires(u"Première ligne\r\nDeuxième\u00A0ligne"_s);
    Exercice.AjouterSpecialite(u"Médecin"_s);
    Exercice.AjouterSpecialite(u"Shaper"_s);
    Exercice.SetEuro(false);
    TComptabilite &compta = Exercice.Comptabilite();
    compta.SetTitulaireCompte(u"Club de surf"_s);
    compta.SetNomBanque(u"Banque de la Côte"_s);
    compta.SetCodeBanque(30004);
    // A zero code shows as an empty field, a negative one with its sign.
    compta.SetCodeGuichet(0);
    compta.SetNumeroCompte(-5);
    compta.SetCleRIB(7);
    compta.AjouterCompteProduit(Compte(compta, u"706"_s, u"Licences"_s));
    // An account with no title is listed by its number alone, as AB below.
    compta.AjouterCompteProduit(Compte(compta, u"AB"_s, QString()));
    compta.AjouterCompteCharge(Compte(compta, u"606"_s, u"Wax"_s));
    compta.SetCompteLicenceDefini(true);
    compta.SetCompteLicence(u"706"_s);
    // A number is found whatever the case of its letters a to z.
    compta.SetCompteCautionCombiDefini(true);
    compta.SetCompteCautionCombi(u"ab"_s);
    // A number that names no product account: no selection.
    compta.SetCompteLocationCombiDefini(true);
    compta.SetCompteLocationCombi(u"606"_s);
    // Not defined: the number does not count.
    compta.SetCompteForfaitLecon(u"706"_s);
    Montrer();

    EXPECT_EQ(Controle<QLineEdit>(u"EditIntitule"_s)->text(), u"Saison 2002");
    EXPECT_EQ(Controle<TMemo>(u"EditCommentaires"_s)->toPlainText().split(u'\n'),
              QStringList({u"Première ligne"_s, u"Deuxième ligne"_s}));
    EXPECT_EQ(ListeSpecialites(), QStringList({u"Médecin"_s, u"Shaper"_s}));
    EXPECT_FALSE(BoutonsSpecialiteActifs());
    EXPECT_FALSE(Controle<QCheckBox>(u"CheckBoxEuro"_s)->isChecked());
    EXPECT_EQ(Controle<QLineEdit>(u"EditTitulaireCompte"_s)->text(), u"Club de surf");
    EXPECT_EQ(Controle<QLineEdit>(u"EditNomBanque"_s)->text(), u"Banque de la Côte");
    EXPECT_EQ(Controle<QLineEdit>(u"EditCodeBanque"_s)->text(), u"30004");
    EXPECT_EQ(Controle<QLineEdit>(u"EditCodeGuichet"_s)->text(), u"");
    EXPECT_EQ(Controle<QLineEdit>(u"EditNumeroCompte"_s)->text(), u"-5");
    EXPECT_EQ(Controle<QLineEdit>(u"EditCleRIB"_s)->text(), u"7");

    const QStringList elements = {PasDeCompte, u"706 - Licences"_s, u"AB"_s};
    // Index 0 is no account, 1 is 706 and 2 is AB. Licence names 706, giving 1; caution combi
    // names ab, found as AB, giving 2. Location combi names 606, a charge account absent from the
    // list, giving -1; forfait lesson is not defined, giving 0.
    const int choisis[] = {1, 2, -1, 0};
    for (int i = 0; i < 4; ++i) {
        auto *combo = Controle<QComboBox>(QString::fromLatin1(Defauts[i].Combo));
        EXPECT_EQ(Elements(combo), elements) << Defauts[i].Combo;
        EXPECT_EQ(combo->currentIndex(), choisis[i]) << Defauts[i].Combo;
    }
    // Showing the document writes nothing back.
    EXPECT_FALSE(Exercice.IsModified());
}

TEST_F(PagePrincipale, ChaqueTexteEstEcritQuandOnQuitteSonChamp)
{
    const struct {
        const char *Edit;
        std::function<QString(const TExercice &)> Valeur;
    } champs[] = {
        {"EditIntitule", [](const TExercice &e) { return e.Intitule(); }},
        {"EditTitulaireCompte", [](const TExercice &e) { return e.Comptabilite().TitulaireCompte(); }},
        {"EditNomBanque", [](const TExercice &e) { return e.Comptabilite().NomBanque(); }},
    };
    Montrer();
    for (const auto &c : champs) {
        auto *edit = Controle<QLineEdit>(QString::fromLatin1(c.Edit));
        // Going through the field without changing it changes nothing.
        Entrer(edit);
        Quitter(edit);
        EXPECT_FALSE(Exercice.IsModified()) << c.Edit;

        Taper(edit, u"Côte basque"_s);
        EXPECT_EQ(c.Valeur(Exercice), u"") << c.Edit << ": nothing is written while typing";
        Quitter(edit);
        EXPECT_EQ(c.Valeur(Exercice), u"Côte basque") << c.Edit;
        EXPECT_TRUE(Exercice.IsModified()) << c.Edit;
        // Clears the change flag and reloads, so the next field starts from an unchanged document.
        Montrer();
    }
}

TEST_F(PagePrincipale, CommentairesEnLignesCRLF)
{
    // Passing through the memo unchanged must not count as a change, so turning CRLF into the
    // memo's lines and back gives the same text.
    Exercice.SetCommentaires(u"Houle\r\nVent"_s);
    Montrer();
    auto *memo = Controle<TMemo>(u"EditCommentaires"_s);
    Entrer(memo);
    Quitter(memo);
    EXPECT_FALSE(Exercice.IsModified());

    Entrer(memo);
    memo->moveCursor(QTextCursor::End);
    // Return adds a third line; on leaving, the lines are joined with CRLF again and the
    // non-breaking space is kept.
    QTest::keyClick(memo, Qt::Key_Return);
    Frapper(memo, u"Marée\u00A0haute"_s);
    EXPECT_EQ(Exercice.Commentaires(), u"Houle\r\nVent");
    Quitter(memo);
    EXPECT_EQ(Exercice.Commentaires(), u"Houle\r\nVent\r\nMarée\u00A0haute");
    EXPECT_TRUE(Exercice.IsModified());

    Montrer();
    // Reloaded from the document: three lines, and Texte gives back the CRLF form.
    EXPECT_EQ(memo->blockCount(), 3);
    EXPECT_EQ(memo->Texte(), u"Houle\r\nVent\r\nMarée\u00A0haute");
}

TEST_F(PagePrincipale, CaracteresHorsDuFichierRefuses)
{
    Montrer();
    // Each character is sent as a key event with no key code, as typed text. The a, é and € are
    // accepted, while Ω and the emoji are dropped, leaving aé€.
    const auto frapper = [](QWidget *champ) {
        for (const QString &touche : {u"a"_s, u"Ω"_s, u"é"_s, u"€"_s, u"😀"_s}) {
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, touche);
            QApplication::sendEvent(champ, &appui);
        }
    };
    for (const char *nom : {"EditIntitule", "EditTitulaireCompte", "EditNomBanque"}) {
        auto *edit = Controle<QLineEdit>(QString::fromLatin1(nom));
        Entrer(edit);
        frapper(edit);
        EXPECT_EQ(edit->text(), u"aé€") << nom;
        edit->insert(u"collé Ω"_s); // a paste is refused whole
        EXPECT_EQ(edit->text(), u"aé€") << nom;
    }

    auto *memo = Controle<TMemo>(u"EditCommentaires"_s);
    Entrer(memo);
    frapper(memo);
    EXPECT_EQ(memo->Texte(), u"aé€");
    // The memo refuses a paste that holds any refused character and takes a paste whole otherwise.
    QApplication::clipboard()->setText(u" collé Ω"_s);
    memo->paste();
    EXPECT_EQ(memo->Texte(), u"aé€");
    QApplication::clipboard()->setText(u" collé"_s);
    memo->paste();
    EXPECT_EQ(memo->Texte(), u"aé€ collé");
    Quitter(memo);
    // Only leaving the memo writes the pasted text into the document.
    EXPECT_EQ(Exercice.Commentaires(), u"aé€ collé");
}

TEST_F(PagePrincipale, CodesBancaires)
{
    // Each case starts from 7 in the document. Integers within the int range are written, with an
    // empty field written as 0. A decimal, a lone minus sign or a value past the range leaves 7
    // and no change flag; 2147483648 is INT_MAX plus one.
    const struct {
        const char *Tape;
        std::optional<int> Ecrit; // none: the document keeps its value
    } cas[] = {
        {"12345", 12345},         {"0", 0},     {"", 0},   {"-42", -42},       {"2147483647", 2147483647},
        {"-2147483648", INT_MIN}, {"12.5", {}}, {"-", {}}, {"2147483648", {}}, {"99999999999", {}},
    };
    for (const TCode &code : Codes) {
        auto *edit = Controle<TEditMonetaire>(QString::fromLatin1(code.Edit));
        for (const auto &c : cas) {
            (Exercice.Comptabilite().*code.SetValeur)(7);
            // With the reset to 7 just before, this clears the change flag and reloads the field
            // with 7 for every case.
            Montrer();
            Taper(edit, QString::fromLatin1(c.Tape));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.Tape));
            Quitter(edit);
            EXPECT_EQ((Exercice.Comptabilite().*code.Valeur)(), c.Ecrit.value_or(7)) << code.Edit << " " << c.Tape;
            EXPECT_EQ(Exercice.IsModified(), c.Ecrit.has_value()) << code.Edit << " " << c.Tape;
            // The field keeps what was typed, even when it was no number.
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.Tape));
            // Shown again, 0 is an empty field.
            Page.RafraichirVue();
            const int valeur = c.Ecrit.value_or(7);
            // For example, after 12.5 the field shows 7 again, and after an empty entry or 0 it is
            // empty.
            EXPECT_EQ(edit->text(), valeur == 0 ? QString() : QString::number(valeur)) << c.Tape;
        }
    }
}

TEST_F(PagePrincipale, MontantsEnEuro)
{
    Exercice.SetEuro(false);
    Montrer();
    auto *euro = Controle<QCheckBox>(u"CheckBoxEuro"_s);
    Entrer(euro);
    EXPECT_FALSE(euro->isChecked());
    // Clicked near the left edge, where the check indicator is; the document follows at once, with
    // the focus still in the box.
    QTest::mouseClick(euro, Qt::LeftButton, {}, QPoint(8, euro->height() / 2));
    EXPECT_TRUE(Exercice.Euro());
    EXPECT_TRUE(Exercice.IsModified());
    QTest::keyClick(euro, Qt::Key_Space);
    EXPECT_FALSE(Exercice.Euro());
}

TEST_F(PagePrincipale, ComptesParDefaut)
{
    TComptabilite &compta = Exercice.Comptabilite();
    compta.AjouterCompteProduit(Compte(compta, u"706"_s, u"Licences"_s));
    compta.AjouterCompteProduit(Compte(compta, u"708"_s, u"Cours"_s));
    for (const TDefaut &d : Defauts) {
        auto *combo = Controle<QComboBox>(QString::fromLatin1(d.Combo));
        // Picks an item and then leaves the combo box, since leaving is what writes the choice.
        const auto choisir = [&](int indice) {
            Entrer(combo);
            // 0 is no default account, 1 is 706 and 2 is 708, in the order the product accounts
            // were added.
            combo->setCurrentIndex(indice);
            Quitter(combo);
        };
        const auto etat = [&] { return std::pair((compta.*d.Defini)(), (compta.*d.Numero)()); };

        Montrer();
        choisir(0);
        // The account was already undefined, so choosing none changes nothing.
        EXPECT_FALSE(Exercice.IsModified()) << d.Combo;
        choisir(2);
        EXPECT_EQ(etat(), std::pair(true, u"708"_s)) << d.Combo;
        EXPECT_TRUE(Exercice.IsModified());
        // No default account clears the flag only; the number stays for the next choice.
        choisir(0);
        EXPECT_EQ(etat(), std::pair(false, u"708"_s)) << d.Combo;
        choisir(1);
        EXPECT_EQ(etat(), std::pair(true, u"706"_s)) << d.Combo;

        // A number that no product account has any more: no selection, and leaving writes nothing.
        (compta.*d.SetNumero)(u"999"_s);
        Montrer();
        EXPECT_EQ(combo->currentIndex(), -1) << d.Combo;
        Entrer(combo);
        Quitter(combo);
        EXPECT_EQ(etat(), std::pair(true, u"999"_s)) << d.Combo;
        EXPECT_FALSE(Exercice.IsModified()) << d.Combo;
        (compta.*d.SetDefini)(false);
    }
}

// A default account picked is written once, when its combo box is left: neither a later command
// nor another pass through the combo box writes it again, after the account was renumbered on the
// accounting page.
TEST_F(PagePrincipale, UnCompteParDefautChoisiEstEcritUneFois)
{
    TComptabilite &compta = Exercice.Comptabilite();
    compta.AjouterCompteProduit(Compte(compta, u"706"_s, u"Licences"_s));
    for (const TDefaut &d : Defauts) {
        SCOPED_TRACE(d.Combo);
        (compta.*d.SetDefini)(false);
        compta.GetCompteProduit(0)->SetNumero(u"706"_s);
        Montrer();
        auto *combo = Controle<QComboBox>(QString::fromLatin1(d.Combo));
        Entrer(combo);
        // Down moves from the first item, no default account, to 706.
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), u"706 - Licences");
        Quitter(combo);
        EXPECT_EQ(std::pair((compta.*d.Defini)(), (compta.*d.Numero)()), std::pair(true, u"706"_s));

        // The accounting page renumbers the account while this page is hidden.
        Page.hide();
        compta.GetCompteProduit(0)->SetNumero(u"707"_s);
        Page.ValiderVue(); // what every command runs first
        // The combo box was already left, so nothing is written again: 706 stays although the
        // account is now 707.
        EXPECT_EQ((compta.*d.Numero)(), u"706");
        // Shown again, the stored number names no account any more.
        Page.show();
        // Showing rebuilds the combo box from the accounting, where 706 now names no product
        // account.
        EXPECT_EQ(combo->currentIndex(), -1);
        Entrer(combo);
        Quitter(combo);
        Page.ValiderVue();
        // Neither the pass through the combo box nor ValiderVue writes the renumbered account.
        EXPECT_EQ(std::pair((compta.*d.Defini)(), (compta.*d.Numero)()), std::pair(true, u"706"_s));
    }
}

TEST_F(PagePrincipale, LesComptesSontReprisAChaqueAffichage)
{
    TComptabilite &compta = Exercice.Comptabilite();
    compta.AjouterCompteProduit(Compte(compta, u"706"_s, u"Licences"_s));
    compta.SetCompteLicenceDefini(true);
    compta.SetCompteLicence(u"707"_s);
    Montrer();
    auto *combo = Controle<QComboBox>(u"ComboCompteLicence"_s);
    // 707 is the stored licence number, but no product account has it yet.
    EXPECT_EQ(combo->currentIndex(), -1);

    // The accounting page adds the account while this page is hidden.
    Page.hide();
    compta.AjouterCompteProduit(Compte(compta, u"707"_s, u"Leçons"_s));
    Page.show();
    EXPECT_EQ(Elements(combo), QStringList({PasDeCompte, u"706 - Licences"_s, u"707 - Leçons"_s}));
    // Shown again, the list is rebuilt and the stored 707 now selects the new account.
    EXPECT_EQ(combo->currentText(), u"707 - Leçons");
}

TEST_F(PagePrincipale, AjoutDeSpecialites)
{
    Exercice.AjouterSpecialite(u"Shaper"_s);
    Exercice.AjouterSpecialite(u"Élagueur"_s);
    Montrer();

    // The cases run in order on the same document, so each name meets the earlier additions.
    // SHAPER and élagueur clash with existing names whatever their case, and the second empty name
    // clashes with the first.
    const struct {
        std::optional<QString> Nom; // none: the dialog is cancelled
        bool Ajoute;
    } cas[] = {
        {u"Médecin"_s, true},
        {std::nullopt, false},
        // The letters' case is no difference, accented letters included.
        {u"SHAPER"_s, false},
        {u"élagueur"_s, false},
        // An empty name is a name like another.
        {u""_s, true},
        {u""_s, false},
    };
    QStringList attendues = Specialites();
    for (const auto &c : cas) {
        Messages.Effacer();
        Exercice.SetModified(false);
        // The dialog opens with an empty name for an addition, whatever was typed in it the time
        // before.
        EXPECT_EQ(CliquerAvecSpecialite(u"BoutonAjouterSpecialite"_s, c.Nom), u"") << "the dialog starts empty";
        if (c.Ajoute)
            attendues.append(*c.Nom);
        EXPECT_EQ(Specialites(), attendues) << c.Nom.value_or(u"(annulé)"_s).toStdString();
        EXPECT_EQ(ListeSpecialites(), attendues);
        EXPECT_EQ(Exercice.IsModified(), c.Ajoute);
        // A name confirmed but not added is a refused duplicate and gives exactly one error box; a
        // cancel gives none.
        const bool refuse = c.Nom && !c.Ajoute;
        ASSERT_EQ(Messages.Messages().size(), refuse ? 1u : 0u);
        if (refuse) {
            EXPECT_EQ(Messages.Messages()[0].Texte, DejaLa);
            EXPECT_EQ(Messages.Messages()[0].Titre, u"Erreur");
            EXPECT_EQ(Messages.Messages()[0].Options, 16);
        }
        // Adding leaves no row selected, so rename and delete stay disabled.
        EXPECT_FALSE(BoutonsSpecialiteActifs());
    }
}

TEST_F(PagePrincipale, RenommerEtSupprimerUneSpecialite)
{
    Exercice.AjouterSpecialite(u"Médecin"_s);
    Exercice.AjouterSpecialite(u"Shaper"_s);
    Exercice.AjouterSpecialite(u"Moniteur"_s);
    // A contact using Shaper shows that renaming touches only the list of specialities.
    auto contact = std::make_unique<TCorrespondant>(&Exercice.Correspondants());
    contact->SetSpecialite(u"Shaper"_s);
    Exercice.Correspondants().AjouterCorrespondant(std::move(contact));
    Montrer();
    EXPECT_FALSE(BoutonsSpecialiteActifs());
    // Selecting a row enables rename and delete.
    Selectionner(1);
    EXPECT_TRUE(BoutonsSpecialiteActifs());

    // Renaming to another speciality's name is accepted; the contacts keep the old name.
    EXPECT_EQ(CliquerAvecSpecialite(u"BoutonRenommerSpecialite"_s, u"Médecin"_s), u"Shaper");
    EXPECT_EQ(Specialites(), QStringList({u"Médecin"_s, u"Médecin"_s, u"Moniteur"_s}));
    EXPECT_EQ(ListeSpecialites(), Specialites());
    EXPECT_EQ(Exercice.Correspondants().GetCorrespondant(0)->Specialite(), u"Shaper");
    EXPECT_TRUE(Exercice.IsModified());

    // A double click renames too; a cancelled dialog changes nothing.
    Exercice.SetModified(false);
    // Row 2 is Moniteur; the dialog opens on the current name whether it is then confirmed or
    // cancelled.
    EXPECT_EQ(DoubleCliquerAvecSpecialite(2, std::nullopt), u"Moniteur");
    EXPECT_FALSE(Exercice.IsModified());
    EXPECT_EQ(DoubleCliquerAvecSpecialite(2, u"Juge"_s), u"Moniteur");
    EXPECT_EQ(Specialites(), QStringList({u"Médecin"_s, u"Médecin"_s, u"Juge"_s}));

    // Deleting asks first; No keeps the speciality.
    Selectionner(0);
    // The answer to the next confirmation box is set before the click that shows it.
    Messages.Repondre(Mb::IdNo);
    Cliquer(u"BoutonSupprimerSpecialite"_s);
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, ConfirmationSuppression);
    EXPECT_EQ(Messages.Messages()[0].Titre, u"Confirmation");
    EXPECT_EQ(Messages.Messages()[0].Options, 36);
    // Still three specialities, and the row stays selected.
    EXPECT_EQ(Specialites().size(), 3);
    EXPECT_TRUE(BoutonsSpecialiteActifs());

    Exercice.SetModified(false);
    Messages.Repondre(Mb::IdYes);
    // Yes deletes the selected first row and leaves no selection.
    Cliquer(u"BoutonSupprimerSpecialite"_s);
    EXPECT_EQ(Specialites(), QStringList({u"Médecin"_s, u"Juge"_s}));
    EXPECT_EQ(ListeSpecialites(), Specialites());
    EXPECT_TRUE(Exercice.IsModified());
    EXPECT_FALSE(BoutonsSpecialiteActifs());
}

TEST_F(PagePrincipale, TriDuHistorique)
{
    // The dates' texts sort otherwise than the dates: the entries are compared, not the texts.
    Entree(Exercice, u"Ajout"_s, EncoderDateHeure(2002, 1, 5, 9, 0, 0), u"bruno"_s);
    Entree(Exercice, u"achat"_s, EncoderDateHeure(2001, 12, 20, 9, 0, 0), u"Alice"_s);
    Entree(Exercice, u"Zoé"_s, EncoderDateHeure(2002, 2, 1, 9, 0, 0), u"émile"_s);
    Entree(Exercice, u"élan"_s, EncoderDateHeure(2001, 11, 30, 9, 0, 0), u"Zaza"_s);
    Montrer();
    // At first by date, oldest first.
    EXPECT_EQ(ColonneHistorique(1), QStringList({u"élan"_s, u"achat"_s, u"Ajout"_s, u"Zoé"_s}));

    // Users sort alice, bruno, émile, Zaza, ignoring case and accents, which puts achat, Ajout,
    // Zoé, élan. A click on another column starts ascending again, as the last click on the titles
    // shows.
    const struct {
        int Colonne;
        QStringList Intitules;
    } clics[] = {
        // The first click on a column sorts it ascending, the next one descending.
        {0, {u"élan"_s, u"achat"_s, u"Ajout"_s, u"Zoé"_s}},
        {0, {u"Zoé"_s, u"Ajout"_s, u"achat"_s, u"élan"_s}},
        // Texts in the order of the language, not in that of the character codes.
        {1, {u"achat"_s, u"Ajout"_s, u"élan"_s, u"Zoé"_s}},
        {1, {u"Zoé"_s, u"élan"_s, u"Ajout"_s, u"achat"_s}},
        {2, {u"achat"_s, u"Ajout"_s, u"Zoé"_s, u"élan"_s}},
        {2, {u"élan"_s, u"Zoé"_s, u"Ajout"_s, u"achat"_s}},
        {1, {u"achat"_s, u"Ajout"_s, u"élan"_s, u"Zoé"_s}},
    };
    for (const auto &c : clics) {
        CliquerEntete(c.Colonne);
        EXPECT_EQ(ColonneHistorique(1), c.Intitules) << "colonne " << c.Colonne;
    }
    // The first row keeps its three columns together after sorting.
    EXPECT_EQ(Historique()[0], QStringList({u"20/12/2001 09:00:00"_s, u"achat"_s, u"Alice"_s}));
    // Sorting the view never modifies the document.
    EXPECT_FALSE(Exercice.IsModified());
}

TEST_F(PagePrincipale, NouvelleEntreeDansLeHistoriqueTrie)
{
    THorlogeFixe horloge(EncoderDateHeure(2002, 3, 1, 12, 0, 0), u"secretaire"_s);
    Entree(Exercice, u"Ajout"_s, EncoderDateHeure(2002, 1, 5, 9, 0, 0), u"bruno"_s);
    Entree(Exercice, u"Suppression"_s, EncoderDateHeure(2002, 1, 6, 9, 0, 0), u"bruno"_s);
    Montrer();

    // One click sorts oldest first and turns the column round: the refill after a new entry
    // sorts newest first.
    CliquerEntete(0);
    EXPECT_EQ(ColonneHistorique(1), QStringList({u"Ajout"_s, u"Suppression"_s}));
    Exercice.Agenda().AjouterHistorique(u"Impression du bilan comptable"_s);
    // The new entry carries the fixed clock's date and user and comes first, as the newest.
    EXPECT_EQ(Historique()[0],
              QStringList({u"01/03/2002 12:00:00"_s, u"Impression du bilan comptable"_s, u"secretaire"_s}));
    EXPECT_EQ(ColonneHistorique(1), QStringList({u"Impression du bilan comptable"_s, u"Suppression"_s, u"Ajout"_s}));

    // A new document's journal replaces the list.
    Exercice.Vider();
    // RafraichirVue rebuilds the list from the emptied journal.
    Page.RafraichirVue();
    EXPECT_TRUE(Historique().empty());
}

TEST_F(PagePrincipale, UneNouvelleEntreeVaOuLaMettraitUnRemplissage)
{
    // Entries that tie on every column but the date, and new ones that tie with each other on all
    // of them: among rows that sort equal, a new entry comes after the older ones, as a refill
    // of the whole journal in its order sorts them.
    THorlogeFixe horloge(EncoderDateHeure(2002, 3, 1, 12, 0, 0), u"bruno"_s);
    // Each case sets a column and a direction by header clicks made from the initial date order,
    // before the new entries arrive.
    const struct {
        const char *Cas;
        std::vector<int> Clics;
    } cas[] = {
        {"par date", {}},
        {"par date, tournée", {0}},
        {"par intitulé", {1, 1}},
        {"par intitulé, tourné", {1}},
        {"par utilisateur", {2, 2}},
        {"par utilisateur, tourné", {2, 2, 2}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        Exercice.Vider();
        // The last of these entries has the fixed clock's date and user, so each new Ajout ties
        // with it on every column.
        Entree(Exercice, u"Ajout"_s, EncoderDateHeure(2002, 1, 5, 9, 0, 0), u"bruno"_s);
        Entree(Exercice, u"Ajout"_s, EncoderDateHeure(2002, 1, 4, 9, 0, 0), u"alice"_s);
        Entree(Exercice, u"Suppression"_s, EncoderDateHeure(2002, 1, 6, 9, 0, 0), u"bruno"_s);
        Entree(Exercice, u"Ajout"_s, EncoderDateHeure(2002, 3, 1, 12, 0, 0), u"bruno"_s);
        Montrer();
        for (int colonne : c.Clics)
            CliquerEntete(colonne);
        for (const QString &texte : {u"Ajout"_s, u"Suppression"_s, u"Ajout"_s, u"Zoé"_s}) {
            Exercice.Agenda().AjouterHistorique(texte);
            // Rows after the new entry was placed in the list, before the refill.
            const std::vector<QStringList> vues = Historique();
            // Each new entry adds exactly one row.
            ASSERT_EQ(vues.size(), std::size_t(Exercice.Agenda().NbLignes()));
            const auto *liste = Controle<TListViewTriable>(u"ListViewAgenda"_s);
            // Compares the journal objects behind the rows rather than their texts, since tied
            // rows have identical texts.
            std::vector<const void *> lignes;
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                lignes.push_back(TListViewTriable::Objet<const void>(*liste->topLevelItem(i)));
            Page.RafraichirHistorique(); // the journal has no new entry: the whole list is refilled
            std::vector<const void *> remplies;
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                remplies.push_back(TListViewTriable::Objet<const void>(*liste->topLevelItem(i)));
            EXPECT_EQ(lignes, remplies) << texte.toStdString();
            // The refill shows the same texts too.
            EXPECT_EQ(Historique(), vues);
        }
    }
}

// The page inside the main window: it shows the new document's journal, and what is typed in a
// field is in the document before the saving question.
TEST(PagePrincipaleDansLaFenetre, HistoriqueEtSaisieEnCours)
{
    TReglagesTemporaires reglages;
    THorlogeFixe horloge(EncoderDateHeure(2001, 9, 15, 10, 30, 0), u"secretaire"_s);
    TEnregistreurMessages messages;
    TMain main;
    // After TimerSplashTimer the page is expected to list exactly one row, Création.
    main.TimerSplashTimer();
    auto *page = qobject_cast<TFichePrincipale *>(main.Pages()[0]);
    ASSERT_NE(page, nullptr);
    auto *agenda = page->findChild<TListViewTriable *>(u"ListViewAgenda"_s);
    ASSERT_EQ(agenda->topLevelItemCount(), 1);
    EXPECT_EQ(agenda->topLevelItem(0)->text(1), u"Création");
    // An entry added to the main window's document appears at once, through the same refresh the
    // fixture wires by hand.
    main.Exercice()->Agenda().AjouterHistorique(u"Impression requête d'adhérents"_s);
    EXPECT_EQ(agenda->topLevelItemCount(), 2);

    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    auto *edit = page->findChild<QLineEdit *>(u"EditIntitule"_s);
    edit->setFocus();
    // The title is typed, but the field is never left.
    QTest::keyClicks(edit, u"Saison 2002"_s);
    messages.Repondre(Mb::IdCancel);
    // Asking about saving takes the pending text into the document first, and the Cancel answer
    // leaves the focus in the field.
    EXPECT_EQ(main.DemanderSauvegarde(), Mb::IdCancel);
    EXPECT_EQ(main.Exercice()->Intitule(), u"Saison 2002");
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// The page inside the main window asks for a speciality in the program's own dialog, the one
// window of that class, built when the page first asks.
TEST(PagePrincipaleDansLaFenetre, DemandeLaSpecialiteDansLaFenetreDuProgramme)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    // No speciality dialog exists before the page first asks for one.
    EXPECT_EQ(main.findChild<TFicheSpecialite *>(), nullptr);
    QWidget *page = main.Pages()[0];
    for (const QString &nom : {u"Plage"_s, u"Matériel"_s}) {
        QuandVisible<TFicheSpecialite>([&](TFicheSpecialite &f) {
            // Each time, the dialog shown is the one held in main.Fenetres().
            EXPECT_EQ(&f, main.Fenetres().FicheSpecialite);
            Frapper(::Controle<QLineEdit>(f, u"EditSpecialite"_s), nom);
            ::Controle<QPushButton>(f, u"BoutonOk"_s)->click();
        });
        ::Controle<QPushButton>(*page, u"BoutonAjouterSpecialite"_s)->click();
    }
    // Two requests, yet exactly one dialog of that class under the main window.
    EXPECT_EQ(main.findChildren<TFicheSpecialite *>().size(), 1);
    ASSERT_EQ(main.Exercice()->NbSpecialites(), 2);
    // Confirmed names are added in order, so Matériel is the second.
    EXPECT_EQ(main.Exercice()->GetSpecialite(1), u"Matériel"_s);
}
