// The competition sheet on its working copy: the bracket types offered by the participant
// count, the participants added, edited, deleted and moved, OK and Cancel, the bracket window
// and the participant list opened from it; the participant and place dialogs.

#include "forms/competitions/Form_Compet.h"
#include "FenetresCompet.h"

#include "competition/Compets.h"
#include "competition/Outils.h"
#include "components/EditCompet.h"
#include "document/Exercice.h"
#include "support/CanevasAttendu.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/Frappe.h"
#include "support/Glisser.h"
#include "support/ImprimantesPdf.h"
#include "support/QuandVisible.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Object names of the bracket-type radios. Radios[i] is checked for bracket type i + 1: type 1
// shows "0 à 10", type 4 shows "18 à 24". Type 0 means no bracket.
const char *const Radios[] = {"Radio_0_10", "Radio_9_12", "Radio_12_20", "Radio_18_24", "Radio_24_40", "Radio_64"};

// Types a participant into the participant dialog and confirms it.
void SaisirParticipant(const QString &nom, const QString &prenom, const QString &club = QString())
{
    // Only queues the typing. The caller must then click the button that opens the participant
    // dialog.
    QuandVisible<TFicheParticipant>([=](TFicheParticipant &f) {
        auto *editNom = f.findChild<QLineEdit *>(QStringLiteral("EditNom"));
        EXPECT_EQ(f.focusWidget(), editNom);
        editNom->selectAll();
        QTest::keyClicks(editNom, nom);
        auto *editPrenom = f.findChild<QLineEdit *>(QStringLiteral("EditPrenom"));
        editPrenom->selectAll();
        QTest::keyClicks(editPrenom, prenom);
        f.findChild<QLineEdit *>(QStringLiteral("EditClub"))->setText(club);
        f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
        // If OK was refused, for example for a duplicate, the dialog is rejected so that its modal
        // loop returns.
        if (f.isVisible())
            f.reject();
    });
}

class FicheCompet : public ::testing::Test {
protected:
    // A second competition is added so that the duplicate-title test has another title to collide
    // with.
    FicheCompet()
    {
        Compet = Ajouter(QStringLiteral("Coupe de la Côte"));
        Ajouter(QStringLiteral("Trophée des Vagues"));
    }
    ~FicheCompet() override { Fiche.hide(); }

    TCompet *Ajouter(const QString &intitule)
    {
        auto c = std::make_unique<TCompet>(&Exercice.Compets());
        c->SetIntitule(intitule);
        c->SetDateDebut(EncoderDate(2024, 6, 1));
        c->SetDateFin(EncoderDate(2024, 6, 2));
        TCompet *compet = c.get();
        Exercice.Compets().AjouterCompet(std::move(c));
        return compet;
    }

    // Gives category `categorie` of the competition `nb` participants and a bracket type.
    void Remplir(int categorie, int nb, int type = 0)
    {
        // Participants are named Nom1..Nomnb and Prenom1..Prenomnb, which the name checks in the
        // tests rely on.
        TCategorieCompet *cat = Compet->GetCategorie(categorie);
        for (int i = 1; i <= nb; ++i) {
            auto p = std::make_unique<TParticipantCompet>(cat);
            p->SetNom(QStringLiteral("Nom%1").arg(i));
            p->SetPrenom(QStringLiteral("Prenom%1").arg(i));
            cat->AjouterParticipant(std::move(p));
        }
        cat->SetTypeTableau(type);
    }

    void Montrer()
    {
        // IsModified therefore starts false, so a later true can only come from what OK writes
        // back.
        BlocDe(*Compet); // writing clears every change flag
        ASSERT_FALSE(Compet->IsModified());
        // Hiding first means show() runs again on the competition just set. Montrer can then be
        // called repeatedly, as in the bracket-type loop.
        Fiche.hide();
        Fiche.SetCompet(Compet);
        Fiche.show();
    }

    // The :: prefix reaches the free Controle helper, which this member template of the same name
    // would otherwise hide.
    template <class T> T *Controle(const char *nom) const { return ::Controle<T>(Fiche, QString::fromUtf8(nom)); }
    QTreeWidget *Liste() const { return Controle<QTreeWidget>("ListViewParticipants"); }
    void Cliquer(const char *bouton) const { Controle<QPushButton>(bouton)->click(); }
    void Selectionner(int ligne) const { Liste()->setCurrentItem(Liste()->topLevelItem(ligne)); }
    void Categorie(int index) const { Controle<QComboBox>("ComboBoxCategorie")->setCurrentIndex(index); }

    // The captions of the enabled radios, and the checked one.
    QStringList Actives() const
    {
        QStringList l;
        for (const char *r : Radios)
            if (Controle<QRadioButton>(r)->isEnabled())
                l << Controle<QRadioButton>(r)->text();
        return l;
    }
    QString Cochee() const
    {
        for (const char *r : Radios)
            if (Controle<QRadioButton>(r)->isChecked())
                return Controle<QRadioButton>(r)->text();
        return {};
    }
    QStringList Noms(const TCategorieCompet &c) const
    {
        QStringList l;
        for (int i = 0; i < c.NbParticipants(); ++i)
            l << c.GetParticipant(i)->Nom();
        return l;
    }
    QStringList NomsAffiches() const
    {
        QStringList l;
        for (int i = 0; i < Liste()->topLevelItemCount(); ++i)
            l << Liste()->topLevelItem(i)->text(0);
        return l;
    }
    // The category shown, taken from the sheet's working copy and not from Compet. Tests compare
    // the two to prove that edits stay in the copy until OK.
    TCategorieCompet &Travail() const { return *Fiche.CategorieCourante(); }
    QString Texte(const char *label) const { return Controle<QLabel>(label)->text(); }

    // Records each message box with its text, title and options. Repondre sets the answer returned
    // to the next question.
    TEnregistreurMessages Messages;
    TReglagesTemporaires Reglages;
    THorlogeFixe Horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0)};
    TNomClub Club{QStringLiteral("Surf Club")};
    // Collects printed documents; Imprimes() and TextePage let a test search the text of a page.
    TImprimantesPdf Pdf;
    TExercice Exercice;
    TCompet *Compet = nullptr;
    TFenetresCompet Fenetres;
    // A reference into Fenetres, which is declared just before it, so Fenetres is already built
    // when the reference is bound.
    TFicheCompet &Fiche = Fenetres.Fiche;
};

} // namespace

TEST_F(FicheCompet, MontreLaCompetitionEtSaPremiereCategorie)
{
    Compet->SetOfficielle(true);
    Remplir(0, 3);
    Compet->GetCategorie(0)->GetParticipant(1)->SetClub(QStringLiteral("Les Glisseurs"));
    Montrer();
    EXPECT_EQ(Fiche.windowTitle(), QStringLiteral("Compétition"));
    EXPECT_EQ(Controle<QLineEdit>("EditIntitule")->text(), QStringLiteral("Coupe de la Côte"));
    EXPECT_EQ(Controle<QLineEdit>("EditDateDebut")->displayText(), QStringLiteral("01/06/2024"));
    EXPECT_EQ(Controle<QLineEdit>("EditDateFin")->displayText(), QStringLiteral("02/06/2024"));
    EXPECT_TRUE(Controle<QCheckBox>("CheckOfficielle")->isChecked());
    auto *combo = Controle<QComboBox>("ComboBoxCategorie");
    ASSERT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Benjamins"));
    EXPECT_EQ(combo->itemText(5), QStringLiteral("Ondines"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(Liste()->headerItem()->text(1), QStringLiteral("Prénom "));
    EXPECT_EQ(NomsAffiches(), QStringList({QStringLiteral("Nom1"), QStringLiteral("Nom2"), QStringLiteral("Nom3")}));
    EXPECT_EQ(Liste()->topLevelItem(1)->text(2), QStringLiteral("Les Glisseurs"));
    EXPECT_EQ(Texte("LabelNbParticipants"), QStringLiteral("3"));
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QString());
    EXPECT_FALSE(Controle<QPushButton>("BoutonSupprimerParticipant")->isEnabled());
    EXPECT_TRUE(Controle<QPushButton>("BoutonAjouterParticipant")->isEnabled());

    Selectionner(2);
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QStringLiteral("3"));
    EXPECT_TRUE(Controle<QPushButton>("BoutonMonterParticipant")->isEnabled());
    EXPECT_FALSE(Controle<QPushButton>("BoutonDescendreParticipant")->isEnabled());
    EXPECT_FALSE(Controle<QAction>("MenuDescendreParticipant")->isEnabled());

    // An empty title keeps OK disabled.
    Controle<QLineEdit>("EditIntitule")->clear();
    EXPECT_FALSE(Controle<QPushButton>("BoutonOk")->isEnabled());
}

TEST_F(FicheCompet, LesTypesDeTableauSuiventLeNombreDeParticipants)
{
    // Each case gives a participant count and the captions of the radios expected to be enabled.
    // With 9 or 10 participants both "0 à 10" and "9 à 12" fit. Above 64 none do.
    const struct {
        int nb;
        QStringList actives;
    } cas[] = {
        {0, {QStringLiteral("0 à 10")}},
        {9, {QStringLiteral("0 à 10"), QStringLiteral("9 à 12")}},
        {10, {QStringLiteral("0 à 10"), QStringLiteral("9 à 12")}},
        {12, {QStringLiteral("9 à 12"), QStringLiteral("12 à 20")}},
        {24, {QStringLiteral("18 à 24"), QStringLiteral("24 à 40")}},
        {41, {QStringLiteral("64")}},
        {64, {QStringLiteral("64")}},
        {65, {}},
    };
    int categorie = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nb);
        // Six categories at a time.
        if (categorie == TCompet::NbCategories) {
            Fiche.hide();
            Compet = Ajouter(QStringLiteral("Autre %1").arg(c.nb));
            categorie = 0;
        }
        Remplir(categorie, c.nb);
        Montrer();
        Categorie(categorie++);
        EXPECT_EQ(Actives(), c.actives);
        // Showing a category never gives it a bracket.
        EXPECT_EQ(Travail().TypeTableau(), 0);
    }
}

TEST_F(FicheCompet, LeOnziemeParticipantChangeDeTableau)
{
    // Ten participants with type 1, "0 à 10", and a result of 2 on the first line of the bracket.
    Remplir(0, 10, 1);
    Ligne(*Compet->GetCategorie(0)->Tableau(), 1, 1).SetClassement(2);
    Montrer();
    EXPECT_EQ(Cochee(), QStringLiteral("0 à 10"));
    SaisirParticipant(QStringLiteral("Onzieme"), QStringLiteral("Surfeur"), QStringLiteral("Anglet"));
    // The 11th participant no longer fits "0 à 10". The sheet moves to the first type that fits, 2
    // ("9 à 12"), and the stored result is reset to -1 without any message.
    Cliquer("BoutonAjouterParticipant");
    EXPECT_EQ(Travail().NbParticipants(), 11);
    EXPECT_EQ(Travail().GetParticipant(10)->Club(), QStringLiteral("Anglet"));
    EXPECT_EQ(NomsAffiches().last(), QStringLiteral("Onzieme"));
    EXPECT_EQ(Texte("LabelNbParticipants"), QStringLiteral("11"));
    EXPECT_TRUE(Liste()->selectedItems().isEmpty());
    EXPECT_EQ(Cochee(), QStringLiteral("9 à 12"));
    EXPECT_EQ(Travail().TypeTableau(), 2);
    EXPECT_EQ(Ligne(*Travail().Tableau(), 1, 1).Classement(), -1);
    EXPECT_TRUE(Messages.Messages().empty());
    // Only the working copy has changed.
    EXPECT_EQ(Compet->GetCategorie(0)->NbParticipants(), 10);
    EXPECT_EQ(Compet->GetCategorie(0)->TypeTableau(), 1);
}

TEST_F(FicheCompet, UnParticipantEnDoubleEstRefuse)
{
    Remplir(0, 2);
    Montrer();
    // The first of the list and the last, typed into the same dialog one after the other.
    for (const QString &n : {QStringLiteral("1"), QStringLiteral("2")}) {
        SCOPED_TRACE(n.toStdString());
        // "nom1" with "PRENOM1" differs from Nom1 and Prenom1 only in case, yet it is refused. The
        // comparison therefore ignores letter case.
        const QString nom = QStringLiteral("nom") + n;
        const QString prenom = QStringLiteral("PRENOM") + n;
        QStringList vu;
        QuandVisible<TFicheParticipant>([&](TFicheParticipant &f) {
            auto *ok = f.findChild<QPushButton *>(QStringLiteral("BoutonOk"));
            EXPECT_FALSE(ok->isEnabled());
            f.findChild<QLineEdit *>(QStringLiteral("EditPrenom"))->setText(prenom);
            EXPECT_FALSE(ok->isEnabled()); // a first name alone is not enough
            f.findChild<QLineEdit *>(QStringLiteral("EditNom"))->setText(nom);
            ok->click();
            // After the refusal the dialog is still open and keeps the typed name, so the user can
            // correct it.
            vu << (f.isVisible() ? QStringLiteral("ouverte") : QStringLiteral("fermée"));
            vu << f.findChild<QLineEdit *>(QStringLiteral("EditNom"))->text();
            f.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler"))->click();
        });
        // Cleared for each round so that exactly one error is counted per attempt.
        Messages.Effacer();
        Cliquer("BoutonAjouterParticipant");
        EXPECT_EQ(vu, QStringList({QStringLiteral("ouverte"), nom}));
        ASSERT_EQ(Messages.Messages().size(), 1u);
        EXPECT_EQ(Messages.Messages()[0].Texte,
                  QStringLiteral("Le participant \"%1 %2\" existe déjà !").arg(nom, prenom));
        EXPECT_EQ(Messages.Messages()[0].Titre, QStringLiteral("Erreur"));
        EXPECT_EQ(Messages.Messages()[0].Options, 16);
        EXPECT_EQ(Travail().NbParticipants(), 2);
    }

    // Editing a participant keeps its own name.
    Selectionner(1);
    QuandVisible<TFicheParticipant>([](TFicheParticipant &f) {
        EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("EditNom"))->text(), QStringLiteral("Nom2"));
        f.findChild<QLineEdit *>(QStringLiteral("EditClub"))->setText(QStringLiteral("Biarritz"));
        f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
    });
    // Return on the selected row opens the edit dialog. The participant's own unchanged name is
    // accepted, and no new message appears, so the count stays at 1.
    QTest::keyClick(Liste(), Qt::Key_Return);
    EXPECT_EQ(Liste()->topLevelItem(1)->text(2), QStringLiteral("Biarritz"));
    EXPECT_EQ(Messages.Messages().size(), 1u);
}

TEST_F(FicheCompet, SupprimerPasseAuPremierTypeQuiConvient)
{
    Remplir(0, 18, 4);
    Montrer();
    EXPECT_EQ(Cochee(), QStringLiteral("18 à 24"));
    Selectionner(0);
    // Only the first confirmation gets No. The first click leaves 18 participants and the second
    // click deletes one.
    Messages.Repondre(Mb::IdNo);
    Cliquer("BoutonSupprimerParticipant");
    EXPECT_EQ(Travail().NbParticipants(), 18);
    Cliquer("BoutonSupprimerParticipant");
    ASSERT_EQ(Messages.Messages().size(), 2u);
    EXPECT_EQ(Messages.Messages()[1].Texte, QStringLiteral("Etes vous sûr de vouloir supprimer le participant ?"));
    EXPECT_EQ(Messages.Messages()[1].Titre, QStringLiteral("Confirmation"));
    EXPECT_EQ(Messages.Messages()[1].Options, 36);
    EXPECT_EQ(Travail().NbParticipants(), 17);
    EXPECT_EQ(NomsAffiches().first(), QStringLiteral("Nom2"));
    EXPECT_EQ(Texte("LabelNbParticipants"), QStringLiteral("17"));
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QString());
    // With 17 participants "18 à 24" no longer fits. The first type that fits is "12 à 20" (type
    // 3), because "9 à 12" stops at 12.
    EXPECT_EQ(Cochee(), QStringLiteral("12 à 20"));
    EXPECT_EQ(Travail().TypeTableau(), 3);
}

TEST_F(FicheCompet, MontrerUneCategorieNeChangePasSonTableau)
{
    Remplir(0, 15, 3);
    Remplir(2, 10, 2);
    Ligne(*Compet->GetCategorie(2)->Tableau(), 1, 1).SetClassement(1);
    Montrer();
    EXPECT_EQ(Cochee(), QStringLiteral("12 à 20"));

    // An empty category without bracket after it: "0 à 10" checked, still no bracket.
    Categorie(1);
    EXPECT_EQ(Cochee(), QStringLiteral("0 à 10"));
    // An empty category shows "0 à 10" checked but keeps a null bracket until its bracket window
    // is opened.
    EXPECT_EQ(Travail().Tableau(), nullptr);
    // Opening its bracket gives it the checked type.
    QuandVisible<TFicheTableauCompet>([](TFicheTableauCompet &f) {
        EXPECT_NE(f.Tableau(), nullptr);
        f.close();
    });
    Cliquer("BoutonTableau");
    EXPECT_EQ(Travail().TypeTableau(), 1);

    // A 9-to-12 bracket of 10 keeps its results, whatever was shown before.
    Categorie(0);
    Categorie(2);
    EXPECT_EQ(Cochee(), QStringLiteral("9 à 12"));
    EXPECT_EQ(Travail().TypeTableau(), 2);
    // Ten participants fit both "0 à 10" and "9 à 12". The stored type 2 and its result are kept,
    // so showing a category never recomputes its bracket.
    EXPECT_EQ(Ligne(*Travail().Tableau(), 1, 1).Classement(), 1);
}

// The bracket type reached with Tab is the category's own, whichever type had the focus in the
// category shown before, and the arrows move the choice from the chosen type, even from a type
// left with the focus while the list showed another category.
TEST_F(FicheCompet, AuClavierLeTypeDeTableauEstCeluiDeLaCategorie)
{
    Remplir(0, 10, 1);
    Remplir(1, 10, 2);
    Montrer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fiche));
    auto *combo = Controle<QComboBox>("ComboBoxCategorie");
    const auto tabulerJusquAuType = [&] {
        // Focus starts from the category combo each time, so the Tab walk always begins at the
        // same place.
        combo->setFocus(Qt::MouseFocusReason);
        // Stops after 40 tabs so that the loop ends even if no radio can take the focus.
        for (int i = 0; i < 40 && !qobject_cast<QRadioButton *>(QApplication::focusWidget()); ++i)
            FrapperAuFocus(Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    ASSERT_EQ(tabulerJusquAuType(), Controle<QRadioButton>("Radio_0_10"));
    Categorie(1);
    ASSERT_EQ(Cochee(), QStringLiteral("9 à 12"));
    ASSERT_EQ(tabulerJusquAuType(), Controle<QRadioButton>("Radio_9_12"));
    // The wheel over the list shows another category; the focus stays where it was.
    Categorie(0);
    ASSERT_EQ(Cochee(), QStringLiteral("0 à 10"));
    // Down moves from the focused "9 à 12" radio. It sets category 0 to type 2 even though that
    // category shows "0 à 10" checked.
    FrapperAuFocus(Qt::Key_Down);
    EXPECT_EQ(Cochee(), QStringLiteral("9 à 12"));
    EXPECT_EQ(Travail().TypeTableau(), 2);
    EXPECT_EQ(QApplication::focusWidget(), Controle<QRadioButton>("Radio_9_12"));
}

TEST_F(FicheCompet, MonterDescendrePlacer)
{
    Remplir(0, 5);
    Montrer();
    Selectionner(0);
    Cliquer("BoutonMonterParticipant"); // disabled: nothing
    // The handler called directly also leaves the first row in place, not just the disabled
    // button.
    Fiche.BoutonMonterParticipantClick();
    EXPECT_EQ(Noms(Travail()).first(), QStringLiteral("Nom1"));
    Cliquer("BoutonDescendreParticipant");
    EXPECT_EQ(Noms(Travail()).mid(0, 2), QStringList({QStringLiteral("Nom2"), QStringLiteral("Nom1")}));
    EXPECT_EQ(NomsAffiches(), Noms(Travail()));
    EXPECT_EQ(Liste()->selectedItems().value(0), Liste()->topLevelItem(1));
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QStringLiteral("2"));

    // The place dialog on the third of five shows 3; 0 and 6 are refused, 5 moves it last.
    Selectionner(2);
    QStringList etats;
    QuandVisible<TFichePlaceParticipant>([&etats](TFichePlaceParticipant &f) {
        auto *edit = f.findChild<QLineEdit *>(QStringLiteral("EditPlace"));
        auto *ok = f.findChild<QPushButton *>(QStringLiteral("BoutonOk"));
        // The dialog opens showing the current place, 3, with OK enabled.
        etats << edit->text() << QString::number(ok->isEnabled());
        // 0 and 6 fall outside places 1 to 5. The edit rejects "x" and stays empty. The
        // eleven-digit number is refused. Only 5 enables OK.
        for (const char *texte : {"0", "6", "x", "99999999999", "5"}) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(texte));
            etats << edit->text() + u'=' + QString::number(ok->isEnabled());
        }
        ok->click();
    });
    Cliquer("BoutonPlacerParticipant");
    EXPECT_EQ(etats,
              QStringList({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0=0"), QStringLiteral("6=0"),
                           QStringLiteral("=0"), QStringLiteral("99999999999=0"), QStringLiteral("5=1")}));
    // Nom3 moved from place 3 to place 5, and the participants after it shift up by one.
    EXPECT_EQ(Noms(Travail()), QStringList({QStringLiteral("Nom2"), QStringLiteral("Nom1"), QStringLiteral("Nom4"),
                                            QStringLiteral("Nom5"), QStringLiteral("Nom3")}));
    EXPECT_EQ(NomsAffiches(), Noms(Travail()));
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QStringLiteral("5"));
    EXPECT_FALSE(Controle<QPushButton>("BoutonDescendreParticipant")->isEnabled());
}

// The place dialog opens with its place selected, at each opening: the place typed replaces it.
TEST_F(FicheCompet, LaPlaceMontreeEstRemplaceeParLaFrappe)
{
    Remplir(0, 5);
    Montrer();
    for (const int ligne : {2, 4}) {
        SCOPED_TRACE(ligne);
        Selectionner(ligne);
        QuandVisible<TFichePlaceParticipant>([](TFichePlaceParticipant &f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            auto *edit = f.findChild<QLineEdit *>(QStringLiteral("EditPlace"));
            ASSERT_EQ(QApplication::focusWidget(), edit);
            Frapper(edit, QStringLiteral("1"));
            EXPECT_EQ(edit->text(), QStringLiteral("1"));
            f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->click();
        });
        Cliquer("BoutonPlacerParticipant");
        EXPECT_EQ(Texte("LabelPlaceParticipant"), QStringLiteral("1"));
    }
    // Row 2 (Nom3) placed first gives Nom3, Nom1, Nom2, Nom4, Nom5. Row 4 (Nom5) placed first then
    // gives the order checked.
    EXPECT_EQ(Noms(Travail()), QStringList({QStringLiteral("Nom5"), QStringLiteral("Nom3"), QStringLiteral("Nom1"),
                                            QStringLiteral("Nom2"), QStringLiteral("Nom4")}));
}

// The list's own drag of its selected row, delivered where Qt delivers it: to the rows, or, over the
// header, to the header.
TEST_F(FicheCompet, GlisserUnParticipantSurUnAutre)
{
    // Forty participants make the list taller than its view, so there is room to scroll.
    Remplir(0, 40);
    Montrer();
    QTreeWidget *liste = Liste();
    QWidget *lignes = liste->viewport();
    QHeaderView *entete = liste->header();
    Selectionner(0);
    QTimer *timer = Fiche.findChild<QTimer *>(QStringLiteral("TimerDrag"));
    EXPECT_EQ(timer->interval(), 500);
    const auto glisse = [liste] {
        // Builds the list's own drag data for the current row, the form a drag started in the list
        // would carry.
        return std::unique_ptr<QMimeData>(liste->model()->mimeData({liste->currentIndex()}));
    };
    // SurvolerEn and DeposerEn take positions in the sheet's coordinates, so each point is mapped
    // from its widget.
    const auto en = [this](const QWidget *w, QPoint p) { return w->mapTo(&Fiche, p); };
    const auto quitter = [](QWidget *w) {
        QDragLeaveEvent sortie;
        QApplication::sendEvent(w, &sortie);
    };
    const QPoint milieu = en(lignes, {10, lignes->height() / 2});

    // A drag that is not the list's own is refused.
    QMimeData texte;
    texte.setText(QStringLiteral("Nom9"));
    EXPECT_EQ(SurvolerEn(Fiche, milieu, texte), nullptr);
    EXPECT_EQ(SurvolerEn(Fiche, milieu, *glisse()), lignes);
    EXPECT_FALSE(timer->isActive());
    // Near the bottom edge the list scrolls a line at each tick.
    EXPECT_EQ(SurvolerEn(Fiche, en(lignes, {10, lignes->height() - 5}), *glisse()), lignes);
    EXPECT_TRUE(timer->isActive());
    const int avant = liste->verticalScrollBar()->value();
    Fiche.TimerDragTimer();
    EXPECT_GT(liste->verticalScrollBar()->value(), avant);
    quitter(lignes);
    EXPECT_FALSE(timer->isActive());

    // Over the whole header, and in the rows just below it, the list scrolls up.
    for (const QPoint point : {en(entete, {10, 1}), en(entete, {10, entete->height() - 2}), en(lignes, {10, 1})}) {
        SCOPED_TRACE(point.y());
        // Starting the scroll bar at 5 leaves room to scroll up, so a decrease is observable.
        liste->verticalScrollBar()->setValue(5);
        EXPECT_NE(SurvolerEn(Fiche, point, *glisse()), nullptr);
        EXPECT_TRUE(timer->isActive());
        const int bas = liste->verticalScrollBar()->value();
        Fiche.TimerDragTimer();
        EXPECT_LT(liste->verticalScrollBar()->value(), bas);
        quitter(CibleDuGlisser(Fiche, point));
        EXPECT_FALSE(timer->isActive());
    }
    // Dropped on the header, no participant moves.
    liste->scrollToTop();
    EXPECT_FALSE(DeposerEn(Fiche, en(entete, entete->rect().center()), *glisse()));
    EXPECT_EQ(Noms(Travail()).mid(0, 2), QStringList({QStringLiteral("Nom1"), QStringLiteral("Nom2")}));

    // The drop on a row stops the scrolling, and the participant lands at that row.
    SurvolerEn(Fiche, en(entete, entete->rect().center()), *glisse());
    EXPECT_TRUE(timer->isActive());
    // Row 0 (Nom1) dropped on row 3 lands at place 4: Nom2, Nom3, Nom4, Nom1.
    EXPECT_TRUE(DeposerEn(Fiche, en(lignes, liste->visualItemRect(liste->topLevelItem(3)).center()), *glisse()));
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(Noms(Travail()).mid(0, 5),
              QStringList({QStringLiteral("Nom2"), QStringLiteral("Nom3"), QStringLiteral("Nom4"),
                           QStringLiteral("Nom1"), QStringLiteral("Nom5")}));
    EXPECT_EQ(Texte("LabelPlaceParticipant"), QStringLiteral("4"));
    // Dropped on a row above: before it.
    EXPECT_TRUE(DeposerEn(Fiche, en(lignes, liste->visualItemRect(liste->topLevelItem(1)).center()), *glisse()));
    EXPECT_EQ(Noms(Travail()).mid(0, 3),
              QStringList({QStringLiteral("Nom2"), QStringLiteral("Nom1"), QStringLiteral("Nom3")}));
}

TEST_F(FicheCompet, AnnulerLaisseLaCompetitionIntacte)
{
    Remplir(0, 10, 1);
    Montrer();
    SaisirParticipant(QStringLiteral("Nouveau"), QStringLiteral("Venu"));
    Cliquer("BoutonAjouterParticipant");
    Selectionner(0);
    Cliquer("BoutonDescendreParticipant");
    Controle<QLineEdit>("EditIntitule")->setText(QStringLiteral("Autre titre"));
    // Results typed in the bracket window stay in the working copy.
    QuandVisible<TFicheTableauCompet>([](TFicheTableauCompet &f) {
        QTest::keyClick(&f, Qt::Key_F2);
        // Checked before use, so a missing edit only leaves the result unset and the later check
        // reports it.
        if (auto *edit = f.findChild<TEditCompet *>(QStringLiteral("EditSaisie")))
            QTest::keyClick(edit, Qt::Key_2);
        f.close();
    });
    Cliquer("BoutonTableau");
    EXPECT_EQ(Ligne(*Travail().Tableau(), 1, 1).Classement(), 2);
    Categorie(1);
    QuandVisible<TFicheTableauCompet>([](TFicheTableauCompet &f) { f.close(); });
    // Opening category 1's bracket gives the copy a type. After the reject, the competition's
    // category 1 still has type 0.
    Cliquer("BoutonTableau");
    Fiche.reject();
    EXPECT_EQ(Ligne(*Compet->GetCategorie(0)->Tableau(), 1, 1).Classement(), -1);
    EXPECT_EQ(Compet->Intitule(), QStringLiteral("Coupe de la Côte"));
    EXPECT_EQ(Noms(*Compet->GetCategorie(0)).mid(0, 2), QStringList({QStringLiteral("Nom1"), QStringLiteral("Nom2")}));
    EXPECT_EQ(Compet->GetCategorie(0)->NbParticipants(), 10);
    EXPECT_EQ(Compet->GetCategorie(0)->TypeTableau(), 1);
    EXPECT_EQ(Compet->GetCategorie(1)->TypeTableau(), 0);
    EXPECT_FALSE(Compet->IsModified());

    // Shown again, the sheet starts from the competition.
    Fiche.SetCompet(Compet);
    Fiche.show();
    // SetCompet starts a fresh working copy, so the participant added before the cancel is gone.
    EXPECT_EQ(Travail().NbParticipants(), 10);
    EXPECT_EQ(Controle<QComboBox>("ComboBoxCategorie")->currentIndex(), 0);
}

TEST_F(FicheCompet, LesResultatsDuTableauReviennentParOk)
{
    Remplir(0, 10, 1);
    Montrer();
    QuandVisible<TFicheTableauCompet>([](TFicheTableauCompet &f) {
        QTest::keyClick(&f, Qt::Key_F2);
        auto *edit = f.findChild<TEditCompet *>(QStringLiteral("EditSaisie"));
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_3);
        QTest::keyClick(edit, Qt::Key_Tab);
        f.close();
    });
    Selectionner(0);
    Cliquer("BoutonDescendreParticipant"); // seeded again from the order shown
    // An impossible day typed as the end date is stored as 0 in the copy once the bracket window
    // takes the header.
    Controle<QLineEdit>("EditDateFin")->setText(QStringLiteral("31/02/2024"));
    Cliquer("BoutonTableau");
    EXPECT_EQ(Ligne(*Travail().Tableau(), 1, 1).Classement(), 3);
    EXPECT_EQ(Travail().GetParticipant(0)->Nom(), QStringLiteral("Nom2"));
    // The bracket's header took the title and dates as typed, into the copy only.
    EXPECT_EQ(Fiche.Copie()->DateFin(), 0);
    EXPECT_EQ(Compet->DateFin(), EncoderDate(2024, 6, 2));

    Cliquer("BoutonOk");
    EXPECT_EQ(Fiche.result(), TFicheModale::ResultatOk);
    EXPECT_EQ(Ligne(*Compet->GetCategorie(0)->Tableau(), 1, 1).Classement(), 3);
    EXPECT_EQ(Compet->GetCategorie(0)->GetParticipant(0)->Nom(), QStringLiteral("Nom2"));
    EXPECT_EQ(Compet->DateFin(), 0);
    // OK copies the working copy back, including the reordered participants, the result and the
    // end date of 0.
    EXPECT_TRUE(Compet->IsModified());
    // No history entry: participants and results make none.
    EXPECT_EQ(Exercice.Agenda().NbLignes(), 0);

    // A date stored as 0 shows empty.
    Fiche.SetCompet(Compet);
    Fiche.show();
    // A date of 0 shows only the separators of the date mask.
    EXPECT_EQ(Controle<QLineEdit>("EditDateFin")->text(), QStringLiteral("//"));
}

TEST_F(FicheCompet, UnTitreEnDoubleEstRefuse)
{
    Montrer();
    // Its own title is no duplicate.
    Cliquer("BoutonOk");
    EXPECT_EQ(Fiche.result(), TFicheModale::ResultatOk);
    EXPECT_TRUE(Messages.Messages().empty());

    Fiche.SetCompet(Compet);
    Fiche.show();
    // The result is reset before each OK, so the later check proves that a refusal leaves it at 0.
    Fiche.setResult(0);
    Controle<QLineEdit>("EditIntitule")->setText(QStringLiteral("TROPHÉE DES VAGUES"));
    Cliquer("BoutonOk");
    EXPECT_TRUE(Messages.Messages().empty()); // "É" is not folded
    Fiche.SetCompet(Compet);
    Fiche.show();
    Controle<QLineEdit>("EditIntitule")->setText(QStringLiteral("trophée des vagues"));
    Fiche.setResult(0);
    Cliquer("BoutonOk");
    // The lower-case title matches the other competition case-insensitively and is refused. The
    // sheet stays open.
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Texte, QStringLiteral("La compétition \"trophée des vagues\" existe déjà !"));
    EXPECT_EQ(Messages.Messages()[0].Titre, QStringLiteral("Erreur"));
    EXPECT_EQ(Messages.Messages()[0].Options, 16);
    EXPECT_TRUE(Fiche.isVisible());
    EXPECT_EQ(Fiche.result(), 0);
    // The competition still has the upper-case title accepted by the previous OK.
    EXPECT_EQ(Compet->Intitule(), QStringLiteral("TROPHÉE DES VAGUES"));
}

TEST_F(FicheCompet, ImprimeLesNomsCommeLesMontreLaFiche)
{
    Remplir(0, 2);
    Remplir(1, 1);
    Montrer();
    SaisirParticipant(QStringLiteral("Pasencore"), QStringLiteral("Confirme"));
    Cliquer("BoutonAjouterParticipant");
    int categorie = 0;
    QuandVisible<TFicheImpressionCompet>([&categorie](TFicheImpressionCompet &f) {
        categorie = f.Categorie();
        f.BoutonPrintClick();
        f.reject();
    });
    Controle<QAction>("MenuImprimerCategorieCourante")->trigger();
    EXPECT_EQ(categorie, 0);
    ASSERT_EQ(Pdf.Imprimes().size(), 1u);
    // The printout includes the participant added only to the working copy, so printing uses the
    // copy as shown.
    EXPECT_TRUE(TImprimantesPdf::TextePage(Pdf.Imprimes()[0], 1).contains(QStringLiteral("Pasencore")));

    QuandVisible<TFicheImpressionCompet>([&categorie](TFicheImpressionCompet &f) {
        categorie = f.Categorie();
        f.reject();
    });
    Controle<QAction>("MenuImprimerToutesCategories")->trigger();
    EXPECT_EQ(categorie, TFicheImpressionCompet::ToutesCategories);
    Fiche.reject();
    // The reject discards the added participant, so the competition still has its 2.
    EXPECT_EQ(Compet->GetCategorie(0)->NbParticipants(), 2);
}
