/*
 * Covers the shared helpers through tables of inputs and expected outputs. The helpers tested are
 * message truncation, dd/mm/yyyy dates on a day-count scale where 0 is 30/12/1899, numbers read
 * with the point only and written with two decimals, line splitting, French collation with its
 * sort keys, rectangle sizes, and the French translation of Qt's own texts. Each table case is
 * streamed into its assertion, so a failure names its input. The number test switches the default
 * locale, and the translation test removes the translators it installs.
 */
#include "common/Utilitaires.h"
#include "support/Enregistreur.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

TEST(Messages, TexteEtTitreCoupesA255Caracteres)
{
    // The recorder keeps each message that AfficherMessage would show and answers with the button
    // given to Repondre, so the call returns Mb::IdNo.
    TEnregistreurMessages messages;
    messages.Repondre(Mb::IdNo);
    // A 300-character text and a 260-character title both come out at 255 characters.
    EXPECT_EQ(AfficherMessage(QString(300, QLatin1Char('x')), QString(260, QLatin1Char('t')), Mb::Confirmation),
              Mb::IdNo);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Texte.size(), 255);
    EXPECT_EQ(messages.Messages()[0].Titre.size(), 255);
    EXPECT_EQ(messages.Messages()[0].Options, 36);
}

TEST(Dates, TexteVersDateParPosition)
{
    // TexteVersDate reads day, month and year at fixed positions and gives 0 for any text it
    // cannot turn into a real date. "1/2/2001" fails because its fields are short, and
    // "31/02/2001" fails because the day does not exist. Day 0 of the scale is 30/12/1899, so that
    // date also reads as 0.
    const struct {
        const char *texte;
        double attendu;
    } cas[] = {
        {"01/02/2001", EncoderDate(2001, 2, 1)},
        {"01.02.2001", EncoderDate(2001, 2, 1)}, // the separators are not looked at
        {"29/02/2000", EncoderDate(2000, 2, 29)},
        {"30/12/1899", 0},
        {"31/12/1899", 1},
        {"31/02/2001", 0},
        {"__/__/____", 0},
        {"", 0},
        {"1/2/2001", 0},
        {"01/13/2001", 0},
        {"00/01/2001", 0},
        {"01/01/0000", 0},
        {"-1/01/2001", 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TexteVersDate(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
    // 36923 is the number of days from 30/12/1899 to 01/02/2001.
    EXPECT_EQ(EncoderDate(2001, 2, 1), 36923);
}

TEST(Dates, DatesEnTexte)
{
    const double date = EncoderDateHeure(2026, 7, 4, 9, 5, 3);
    EXPECT_EQ(DateVersTexte(date), QStringLiteral("04/07/2026"));
    // A time read from a file may lie closer to midnight than a millisecond: it stays on its day.
    const struct {
        double dateHeure;
        const char *attendu;
    } heures[] = {
        {date, "04/07/2026 09:05:03"},
        {EncoderDateHeure(2026, 7, 4, 23, 59, 59, 999), "04/07/2026 23:59:59"},
        {EncoderDate(2026, 7, 4) + 0.9999999999, "04/07/2026 23:59:59"},
        {EncoderDate(2026, 7, 4) + 0.5, "04/07/2026 12:00:00"},
        {EncoderDateHeure(1899, 12, 29, 23, 59, 59, 999), "29/12/1899 23:59:59"},
        {EncoderDate(1899, 12, 29) - 0.9999999999, "29/12/1899 23:59:59"},
    };
    // Times are cut to the second, not rounded: 0.9999999999 of a day is about 8.6 microseconds
    // before midnight and still shows 23:59:59. Below zero, the integer part gives the day and the
    // size of the fraction gives the time, so -1.9999999999 reads as 29/12/1899 23:59:59.
    for (const auto &h : heures)
        EXPECT_EQ(DateHeureVersTexte(h.dateHeure), QString::fromLatin1(h.attendu)) << h.attendu;
    EXPECT_EQ(DateVersTexte(0), QStringLiteral("30/12/1899"));
    // Unlike DateVersTexte, this helper gives empty text for the zero date, while day 1 still
    // prints as a date.
    EXPECT_EQ(DateOuVideVersTexte(0), QString());
    EXPECT_EQ(DateOuVideVersTexte(1), QStringLiteral("31/12/1899"));
    EXPECT_EQ(AnneeDe(EncoderDate(2010, 12, 31)), 2010);
}

TEST(Nombres, TexteVersReelAvecLePointSeulement)
{
    // With the French locale in force, where the comma is the decimal mark, the parser must still
    // accept only the point and must reject "12,5".
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const struct {
        const char *texte;
        double attendu;
    } valides[] = {{"12.5", 12.5}, {"-3", -3}, {"+0.25", 0.25}, {"1e3", 1000}, {".5", 0.5}, {" 7 ", 7}, {"2.", 2}};
    // Surrounding spaces, a sign, an exponent, and a point with digits on only one side are all
    // accepted; a lone "." is not.
    for (const auto &c : valides)
        EXPECT_EQ(TexteVersReel(QString::fromLatin1(c.texte)), c.attendu) << c.texte;

    // Each rejected text, including "1e999", which overflows, must throw EConvertError with a
    // message quoting the text. ADD_FAILURE runs only when no exception came.
    for (const char *texte : {"12,5", "", "abc", "1.2.3", "inf", "nan", "1e999", "--1", "0x10", "."}) {
        try {
            TexteVersReel(QString::fromLatin1(texte));
            ADD_FAILURE() << "accepté : " << texte;
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(QString::fromLatin1(texte)));
        }
    }
    // Runs the helpers' initialisation again once the test has changed the default locale.
    InitialisationUtilitaires();
}

TEST(Nombres, TexteVersEntierDecimalSur32Bits)
{
    // TexteVersEntier returns an empty optional outside the signed 32-bit range
    // -2147483648..2147483647. It also returns one for anything other than decimal digits with an
    // optional sign and outer spaces. The minimum is written -2147483647 - 1 because 2147483648
    // alone does not fit in an int.
    const struct {
        const char *texte;
        std::optional<int> attendu;
    } cas[] = {
        {"12", 12},
        {" -7 ", -7},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"12a", {}},
        {"1 2", {}},
        {"0x10", {}},
        {"1.0", {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TexteVersEntier(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

TEST(Nombres, ReelVersTexteDeuxDecimales)
{
    // Two decimals are taken from the stored binary value. 0.105 and 2.675 are stored just below
    // their halves and round down, while exact halves such as 0.125 and -7.125 round away from
    // zero. -0.001 prints as "0.00" without a sign. 999999999999999.9 rounds up to sixteen digits
    // and so switches to the exponent form.
    const struct {
        double valeur;
        const char *texte;
    } cas[] = {{1234.5, "1234.50"},
               {0, "0.00"},
               {-7.125, "-7.13"},
               {0.105, "0.10"},
               {1e7, "10000000.00"},
               {-0.001, "0.00"},
               {2.675, "2.67"},
               {0.125, "0.13"},
               // Fifteen significant digits: zeros beyond them, the exponent past fifteen
               // digits before the point, also when rounding adds the sixteenth.
               {12345678901234.567, "12345678901234.60"},
               {999999999999999.0, "999999999999999.00"},
               {-123456789012345.6, "-123456789012346.00"},
               {1e15, "1.00000000000000E+15"},
               {999999999999999.9, "1.00000000000000E+15"},
               {-1.5e20, "-1.50000000000000E+20"},
               {12345678901234567890.0, "1.23456789012346E+19"}};
    for (const auto &c : cas)
        EXPECT_EQ(ReelVersTexte(c.valeur), QString::fromLatin1(c.texte)) << c.valeur;
    // MinReel gives the smaller of its two arguments.
    EXPECT_EQ(MinReel(2, -1), -1);
}

TEST(Textes, TexteVersLignes)
{
    const struct {
        QString texte;
        QStringList lignes;
    } cas[] = {
        {QString(), {}},
        {QStringLiteral("A\r\nB"), {QStringLiteral("A"), QStringLiteral("B")}},
        {QStringLiteral("A\r\nB\r\n"), {QStringLiteral("A"), QStringLiteral("B")}},
        {QStringLiteral("\nB"), {QString(), QStringLiteral("B")}},
        // A bare line feed keeps the last character of its line.
        {QStringLiteral("AB\nC"), {QStringLiteral("AB"), QStringLiteral("C")}},
        {QStringLiteral("seule"), {QStringLiteral("seule")}},
    };
    for (const auto &c : cas) {
        // Starting from a non-empty list shows that the old content is replaced rather than
        // appended to. The return value is the number of lines produced.
        QStringList lignes{QStringLiteral("ancienne")};
        EXPECT_EQ(TexteVersLignes(c.texte, lignes), c.lignes.size());
        EXPECT_EQ(lignes, c.lignes) << c.texte.toStdString();
    }
    EXPECT_EQ(BooleenVersOuiNon(true), QStringLiteral("Oui"));
    EXPECT_EQ(BooleenVersOuiNon(false), QStringLiteral("Non"));
}

TEST(Textes, OrdreFrancais)
{
    struct TCas {
        const char16_t *Premier;
        const char16_t *Second;
        Qt::CaseSensitivity Casse;
        int Attendu;
    };
    const TCas cas[] = {
        {u"Étchebarne", u"Zubiri", Qt::CaseSensitive, -1},
        {u"Çelik", u"Cordier", Qt::CaseSensitive, -1}, // Ç among the C
        {u"Œillet", u"Ozanne", Qt::CaseSensitive, -1}, // Œ as OE
        {u"Œillet", u"Nadal", Qt::CaseSensitive, 1},
        {u"martin", u"Martin", Qt::CaseSensitive, -1}, // case only between otherwise equal texts
        {u"Martin", u"marty", Qt::CaseSensitive, -1},
        {u"martin", u"Martin", Qt::CaseInsensitive, 0},
        {u"", u"", Qt::CaseSensitive, 0},
        {u"", u"a", Qt::CaseSensitive, -1},
        {u"", u"\u0001", Qt::CaseSensitive, -1}, // an empty text first, even before one ignored whole
        {u"\u0001", u"\u0002", Qt::CaseSensitive, 0},
    };
    for (const TCas &c : cas) {
        const QString premier = QString::fromUtf16(c.Premier);
        const QString second = QString::fromUtf16(c.Second);
        // Labels each failure with the pair being compared.
        SCOPED_TRACE(QString(premier + QStringLiteral(" / ") + second).toStdString());
        EXPECT_EQ(ComparerTextes(premier, second, c.Casse), c.Attendu);
        // Swapping the texts must negate the result, so each case also checks that the comparison
        // is antisymmetric.
        EXPECT_EQ(ComparerTextes(second, premier, c.Casse), -c.Attendu);
        // The keys that the sorts compare give the same order.
        const TCleTexte cle1(premier, c.Casse), cle2(second, c.Casse);
        // A TCleTexte is built once from a text and a case rule, and comparing two keys must agree
        // with ComparerTextes in both directions.
        EXPECT_EQ(cle1.Comparer(cle2), c.Attendu);
        EXPECT_EQ(cle2.Comparer(cle1), -c.Attendu);
    }
}

TEST(Rectangles, LargeurEtHauteurAbsolues)
{
    // The width is 1950 - 150 = 1800, and the height is the absolute value of -450 - (-150), which
    // is 300. So a bottom above the top still gives a positive height.
    const TRect r{150, -150, 1950, -450};
    EXPECT_EQ(LargeurRect(r), 1800);
    EXPECT_EQ(HauteurRect(r), 300);
}

TEST(Demarrage, LesTextesDeQtSontEnFrancais)
{
    ASSERT_TRUE(ChargerTraductionQt());
    // Twice at start-up is once.
    ASSERT_TRUE(ChargerTraductionQt());
    // After both calls the application holds a single QTranslator child; the clean-up loop at the
    // end of the test relies on finding it there.
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator *>().size(), 1);

    QLineEdit edit;
    edit.setText(QStringLiteral("Club Surf Ocean"));
    edit.selectAll();
    // Qt hands ownership of the standard context menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList textes;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            textes.append(action->text().section(u'\t', 0, 0));
    EXPECT_EQ(textes.join(u" | ").toStdString(),
              "&Annuler | &Rétablir | Co&uper | Cop&ier | Co&ller | Supprimer | Tout sélectionner");

    QFileDialog dialogue(nullptr, QString(), QString(), QStringLiteral("Exercices (*.kvl)"));
    // Qt's own dialog is forced, so that its QDialogButtonBox exists to be found and carries Qt's
    // translated texts.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    const QDialogButtonBox *boutons = dialogue.findChild<QDialogButtonBox *>();
    ASSERT_NE(boutons, nullptr);
    EXPECT_EQ(boutons->button(QDialogButtonBox::Open)->text().toStdString(), "&Ouvrir");
    EXPECT_EQ(boutons->button(QDialogButtonBox::Cancel)->text().toStdString(), "Annuler");
    // The kind of a folder in the dialog's list, which Qt's catalogue keeps under the dialog's texts.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())).toStdString(), "Dossier");

    // Removes and deletes the installed translators, so a later test starts without them and can
    // count them again.
    for (QTranslator *traduction : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(traduction);
        delete traduction;
    }
}
