#include "converter/Form_MainFrame.h"
#include "platform/qt/FenetreNommee.h"
#include "support/Enregistreur.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

class Convertisseur : public ::testing::Test {
protected:
    Convertisseur()
    {
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
    }

    QLineEdit *Champ(const char *nom) { return Fenetre.findChild<QLineEdit *>(QString::fromLatin1(nom)); }

    // Types `texte` into the field, as the user does, after emptying it.
    void Taper(const char *champ, const char *texte)
    {
        QLineEdit *edit = Champ(champ);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(texte));
    }

    TValutorbexMainFrame Fenetre;
};

} // namespace

TEST_F(Convertisseur, ConvertitDansLesDeuxSens)
{
    EXPECT_EQ(Fenetre.windowTitle(), QStringLiteral("Convertisseur Francs <--> Euros"));
    const struct {
        const char *champ, *tape, *autre, *attendu;
    } cas[] = {
        {"EditFrancs", "100", "EditEuros", "15.24"},
        {"EditFrancs", "1000", "EditEuros", "152.45"},
        {"EditFrancs", "6.55957", "EditEuros", "1.00"},
        {"EditEuros", "10", "EditFrancs", "65.60"},
        {"EditEuros", "1", "EditFrancs", "6.56"},
        {"EditEuros", "0.5", "EditFrancs", "3.28"},
        // Amounts whose cents hold the rate's last digit: rounded to 6.5596, the rate would give
        // 457.34, 1524.48, 1967.88 and 6559.60.
        {"EditFrancs", "3000", "EditEuros", "457.35"},
        {"EditFrancs", "10000", "EditEuros", "1524.49"},
        {"EditEuros", "300", "EditFrancs", "1967.87"},
        {"EditEuros", "1000", "EditFrancs", "6559.57"},
        // Past fifteen digits before the point, the exponent notation rather than false digits.
        {"EditEuros", "12345678901234567890", "EditFrancs", "8.09823449501712E+19"},
        {"EditFrancs", "1000000000000000", "EditEuros", "152449017237410.00"},
        {"EditFrancs", "1000000000000000000", "EditEuros", "1.52449017237410E+17"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.tape << " in " << c.champ);
        Taper(c.champ, c.tape);
        EXPECT_EQ(Champ(c.champ)->text(), QString::fromLatin1(c.tape));
        EXPECT_EQ(Champ(c.autre)->text(), QString::fromLatin1(c.attendu));
    }
    // Clearing a field clears the other.
    Taper("EditEuros", "");
    EXPECT_TRUE(Champ("EditFrancs")->text().isEmpty());
}

TEST_F(Convertisseur, SeulLeChampSaisiConvertit)
{
    Taper("EditFrancs", "100");
    // A change made to the field the user is not typing in converts nothing back.
    Champ("EditEuros")->setText(QStringLiteral("2"));
    EXPECT_EQ(Champ("EditFrancs")->text(), QStringLiteral("100"));
}

TEST_F(Convertisseur, ClavierSansMoinsNiSecondPoint)
{
    Taper("EditFrancs", "-1.2.5a");
    EXPECT_EQ(Champ("EditFrancs")->text(), QStringLiteral("1.25"));
    EXPECT_EQ(Champ("EditEuros")->text(), QStringLiteral("0.19"));
}

// A comma typed is the point, as a French keyboard types the amount.
TEST_F(Convertisseur, UneVirguleEstLePoint)
{
    const struct {
        const char *champ, *tape, *montre, *autre, *attendu;
    } cas[] = {
        {"EditFrancs", "12,50", "12.50", "EditEuros", "1.91"},
        {"EditEuros", "1,5,2", "1.52", "EditFrancs", "9.97"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(testing::Message() << c.tape << " in " << c.champ);
        Taper(c.champ, c.tape);
        EXPECT_EQ(Champ(c.champ)->text(), QString::fromLatin1(c.montre));
        EXPECT_EQ(Champ(c.autre)->text(), QString::fromLatin1(c.attendu));
    }
}

TEST_F(Convertisseur, PointSeulSignaleLErreurDeConversion)
{
    Taper("EditEuros", "3");
    TEnregistreurMessages messages;
    Taper("EditFrancs", ".");
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().Texte, QStringLiteral("'.' n'est pas une valeur flottante correcte"));
    EXPECT_EQ(messages.Messages().back().Options, 16);
    // Emptying the field first converted to an empty euro field; the lone "." leaves it so.
    EXPECT_TRUE(Champ("EditEuros")->text().isEmpty());
}

TEST_F(Convertisseur, FermerTermineLaFenetre)
{
    QTest::mouseClick(Fenetre.findChild<QPushButton *>(QStringLiteral("BoutonFermer")), Qt::LeftButton);
    EXPECT_FALSE(Fenetre.isVisible());
}

TEST_F(Convertisseur, EchapNeFermePas)
{
    Taper("EditFrancs", "100");
    QTest::keyClick(Champ("EditFrancs"), Qt::Key_Escape);
    QTest::keyClick(&Fenetre, Qt::Key_Escape);
    EXPECT_TRUE(Fenetre.isVisible());
    EXPECT_EQ(Champ("EditEuros")->text(), QStringLiteral("15.24"));
    // The close box and Alt+F4 still end it.
    Fenetre.close();
    EXPECT_FALSE(Fenetre.isVisible());
}

TEST(FenetreNommee, LaPremiereFenetreOuverteEstAmeneeAuPremierPlan)
{
    const QString classe = QStringLiteral("TFenetreDeTest");
    EXPECT_FALSE(AmenerAuPremierPlan(classe));
    QWidget premiere;
    auto *nommee = new TFenetreNommee(classe, &premiere);
    ASSERT_TRUE(nommee->EstTrouvable());
    int demandes = 0;
    QObject::connect(nommee, &TFenetreNommee::AmeneeAuPremierPlan, [&] { ++demandes; });

    // A second copy of the program leaves the name, and the first window where it is.
    auto seconde = std::make_unique<QWidget>();
    auto *copie = new TFenetreNommee(classe, seconde.get());
    EXPECT_FALSE(copie->EstTrouvable());
    // The copy watches the first through a bare connection: taken in, then read to its end as the
    // copy closes, it has asked nothing.
    ASSERT_TRUE(QTest::qWaitFor([nommee] { return nommee->EstVeillee(); }));
    seconde.reset();
    ASSERT_TRUE(QTest::qWaitFor([nommee] { return !nommee->EstVeillee(); }));
    EXPECT_EQ(demandes, 0);

    EXPECT_TRUE(AmenerAuPremierPlan(classe));
    EXPECT_TRUE(QTest::qWaitFor([&] { return demandes == 1; }));
    EXPECT_TRUE(premiere.isVisible());
}

TEST(FenetreNommee, LaCopieRestanteReprendLeNom)
{
    const QString classe = QStringLiteral("TFenetreReprise");
    auto premiere = std::make_unique<QWidget>();
    new TFenetreNommee(classe, premiere.get());
    // Two copies started by hand while the first one is open.
    std::unique_ptr<QWidget> copies[2] = {std::make_unique<QWidget>(), std::make_unique<QWidget>()};
    TFenetreNommee *nommees[2];
    int demandes[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        nommees[i] = new TFenetreNommee(classe, copies[i].get());
        QObject::connect(nommees[i], &TFenetreNommee::AmeneeAuPremierPlan, [&demandes, i] { ++demandes[i]; });
        EXPECT_FALSE(nommees[i]->EstTrouvable());
    }

    // The first one closes: exactly one of the copies takes the name, and it is the one found.
    premiere.reset();
    // Each copy has settled once one holds the name and the other, having seen it taken, watches it.
    const auto reglees = [&nommees] {
        return std::any_of(std::begin(nommees), std::end(nommees),
                           [](const TFenetreNommee *n) { return n->EstTrouvable() && n->EstVeillee(); });
    };
    ASSERT_TRUE(QTest::qWaitFor(reglees))
        << "findable: " << nommees[0]->EstTrouvable() << ", " << nommees[1]->EstTrouvable();
    ASSERT_NE(nommees[0]->EstTrouvable(), nommees[1]->EstTrouvable());
    const int survivante = nommees[0]->EstTrouvable() ? 0 : 1;
    EXPECT_TRUE(AmenerAuPremierPlan(classe));
    EXPECT_TRUE(QTest::qWaitFor([&] { return demandes[survivante] == 1; }));
    EXPECT_EQ(demandes[1 - survivante], 0);

    // Then that one closes too, and the last copy is found.
    copies[survivante].reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return nommees[1 - survivante]->EstTrouvable(); }));
    EXPECT_TRUE(AmenerAuPremierPlan(classe));
    EXPECT_TRUE(QTest::qWaitFor([&] { return demandes[1 - survivante] == 1; }));
}
