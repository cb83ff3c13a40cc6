/*
 * Holds the program-wide conversions: dates as days since 30/12/1899 with the time as the
 * fraction, amounts as text with two decimals, and integers and reals read from text. It also
 * holds the message box, the order of texts and Qt's French texts. Messages pass through one
 * replaceable handler kept in a function-local static, which prints to the error output until a
 * program installs its own. Comparisons and sort keys share two collators built on first use.
 * InitialisationUtilitaires and ChargerTraductionQt are start-up calls, and the second needs the
 * application object.
 */
#include "common/Utilitaires.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr int LongueurMaxMessage = 255;
// Julian day number of 30/12/1899, day 0 of the program's dates.
constexpr qint64 JourJulienOrigine = 2415019;
constexpr qint64 MsParJour = 86400000;
// Amounts show two decimals within the fifteen significant digits that a double holds.
constexpr int Decimales = 2;
constexpr int ChiffresSignificatifs = 15;

// Without a window (a tool or a test that installed nothing), a message goes to the error
// output and answers the first button.
int AfficheurParDefaut(const QString &texte, const QString &titre, int options, const QString &details)
{
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(titre), qUtf8Printable(texte));
    if (!details.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(details));
    // The low four bits hold the buttons. Mb::Confirmation (36) gives 4, YesNo, so the answer is
    // IdYes (6); Mb::Erreur (16) gives 0 and answers IdOk (1).
    const int boutons = options & 0x0F;
    return boutons == Mb::YesNo || boutons == Mb::YesNoCancel ? Mb::IdYes : Mb::IdOk;
}

TAfficheurMessages &Afficheur()
{
    // Built on the first call, whatever the order in which statics are set up, and starting as the
    // error-output handler.
    static TAfficheurMessages afficheur = AfficheurParDefaut;
    return afficheur;
}

QString DeuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Reads a piece of a typed date as a decimal number from 0 to 65535; -1 when it is not one.
int LirePiece(const QString &texte, int debut, int longueur)
{
    const QString piece = texte.mid(debut, longueur);
    if (piece.isEmpty())
        return -1;
    for (QChar c : piece)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const std::optional<int> valeur = TexteVersEntier(piece);
    return valeur && *valeur <= 65535 ? *valeur : -1;
}

} // namespace

TAfficheurMessages InstallerAfficheurMessages(TAfficheurMessages afficheur)
{
    // An empty handler brings back the error-output one, so the slot is never empty. The handler
    // replaced is answered so that it can be put back.
    return std::exchange(Afficheur(), afficheur ? std::move(afficheur) : TAfficheurMessages(AfficheurParDefaut));
}

int AfficherMessage(const QString &texte, const QString &titre, int options, const QString &details)
{
    // Text and caption are cut to 255 characters here; details are passed whole.
    return Afficheur()(texte.left(LongueurMaxMessage), titre.left(LongueurMaxMessage), options, details);
}

QString Phrases(const QStringList &phrases)
{
    return phrases.join(QStringLiteral("\n\r"));
}

double EncoderDate(int annee, int mois, int jour)
{
    // Out-of-range or impossible dates answer 0, the same value as 30/12/1899 itself, which the
    // program reads as no date. 01/01/1900 is Julian day 2415021, so it encodes as 2.
    if (annee < 1 || annee > 9999)
        return 0;
    const QDate d(annee, mois, jour);
    if (!d.isValid())
        return 0;
    return double(d.toJulianDay() - JourJulienOrigine);
}

double EncoderDateHeure(int annee, int mois, int jour, int heure, int minute, int seconde, int ms)
{
    const double date = EncoderDate(annee, mois, jour);
    // Milliseconds since midnight over a day's 86400000: 12:00:00 gives 0.5.
    const double fraction = double(((heure * 60 + minute) * 60 + seconde) * 1000 + ms) / double(MsParJour);
    // Before day 0 the time is subtracted, so the fraction's magnitude is the time of day;
    // DateHeureVersTexte reads it back through fabs.
    return date >= 0 ? date + fraction : date - fraction;
}

bool DecoderDate(double date, int &annee, int &mois, int &jour)
{
    // Values that are not finite, or that lie more than three million days from day 0, answer
    // false before any conversion.
    if (!std::isfinite(date) || std::fabs(date) > 3.0e6)
        return false;
    // The time is cut off toward zero, so -1.5 reads as day -1 (29/12/1899) and 2.9 as 01/01/1900.
    const QDate d = QDate::fromJulianDay(qint64(std::trunc(date)) + JourJulienOrigine);
    if (!d.isValid())
        return false;
    annee = d.year();
    mois = d.month();
    jour = d.day();
    return true;
}

int AnneeDe(double date)
{
    int a = 0, m = 0, j = 0;
    return DecoderDate(date, a, m, j) ? a : 0;
}

QString DateVersTexte(double date)
{
    int a = 0, m = 0, j = 0;
    if (!DecoderDate(date, a, m, j))
        return QString();
    return DeuxChiffres(j) + QLatin1Char('/') + DeuxChiffres(m) + QLatin1Char('/') +
           QStringLiteral("%1").arg(a, 4, 10, QLatin1Char('0'));
}

QString DateOuVideVersTexte(double date)
{
    return date == 0 ? QString() : DateVersTexte(date);
}

QString DateHeureVersTexte(double dateHeure)
{
    const QString date = DateVersTexte(dateHeure);
    if (date.isEmpty())
        return date;
    double entier = 0;
    // Rounding to the millisecond can reach a whole day: a fraction of 0.9999999999 gives
    // 86400000. The next line holds that to 23:59:59.999, and seconds are then truncated.
    qint64 ms = qint64(std::llround(std::fabs(std::modf(dateHeure, &entier)) * double(MsParJour)));
    ms = qMin(ms, MsParJour - 1);
    const int secondes = int(ms / 1000);
    return date + QLatin1Char(' ') + DeuxChiffres(secondes / 3600) + QLatin1Char(':') +
           DeuxChiffres(secondes / 60 % 60) + QLatin1Char(':') + DeuxChiffres(secondes % 60);
}

double TexteVersDate(const QString &texte)
{
    // The pieces sit at fixed places in "jj/mm/aaaa": day at 0-1, month at 3-4, year at 6-9. The
    // separators are not read and characters past the tenth are ignored. "5/3/2020" answers 0
    // because "5/" is not all digits.
    const int jour = LirePiece(texte, 0, 2);
    const int mois = LirePiece(texte, 3, 2);
    const int annee = LirePiece(texte, 6, 4);
    if (jour < 0 || mois < 0 || annee < 0)
        return 0;
    return EncoderDate(annee, mois, jour);
}

double TexteVersReel(const QString &texte)
{
    // The pattern admits plain decimals with an optional exponent ("12", "-.5", "3.e2") and
    // rejects hexadecimal, infinity and NaN words and a comma for the point. A number too large
    // for a double, such as "1e999", fails the next test and throws too.
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (nombre.match(texte).hasMatch()) {
        bool ok = false;
        const double valeur = texte.trimmed().toDouble(&ok);
        if (ok && std::isfinite(valeur))
            return valeur;
    }
    throw EConvertError(QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(texte));
}

std::optional<int> TexteVersEntier(const QString &texte)
{
    bool ok = false;
    const int valeur = texte.toInt(&ok, 10);
    return ok ? std::optional<int>(valeur) : std::nullopt;
}

QString CodePostalVersTexte(int codePostal)
{
    return codePostal == 0 ? QString() : QString::number(codePostal);
}

QString ReelVersTexte(double valeur)
{
    if (!std::isfinite(valeur))
        return QString::number(valeur, 'f', Decimales);
    // The value rounded to the precision tells how many digits stand before the point.
    const QString exposant = QString::number(valeur, 'e', ChiffresSignificatifs - 1);
    const qsizetype e = exposant.indexOf(u'e');
    const int avantLePoint = exposant.mid(e + 1).toInt() + 1;
    // Sixteen or more digits before the point switch to the exponent form, written with a capital
    // E.
    if (avantLePoint > ChiffresSignificatifs)
        return exposant.left(e) + QStringLiteral("E") + exposant.mid(e + 1);

    // Fourteen digits before the point leave one decimal, padded to two with a zero
    // ("12345678901234.50"). Fifteen leave none, so a point and two zeros are appended.
    const int decimales = qMin(Decimales, ChiffresSignificatifs - avantLePoint);
    QString texte = QString::number(valeur, 'f', decimales);
    // Beyond the precision the digits are noise: they show as zeros.
    if (decimales == 0)
        texte += u'.';
    texte += QString(Decimales - decimales, u'0');
    // A negative amount that rounds to nothing is shown as plain zero.
    if (texte == QStringLiteral("-0.00"))
        texte.remove(0, 1);
    return texte;
}

double MinReel(double a, double b)
{
    // When either value is NaN the comparison is false and b is answered.
    return a < b ? a : b;
}

QString BooleenVersOuiNon(bool valeur)
{
    return valeur ? QStringLiteral("Oui") : QStringLiteral("Non");
}

QString SansBlancs(const QString &texte)
{
    qsizetype debut = 0;
    // Every code unit up to U+0020 counts as blank, control characters included.
    while (debut < texte.size() && texte.at(debut).unicode() <= u' ')
        ++debut;
    qsizetype fin = texte.size();
    while (fin > debut && texte.at(fin - 1).unicode() <= u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

namespace {

const QCollator &Collation(Qt::CaseSensitivity casse)
{
    // Both collators are made once, on first use. A system locale of C gives no language order, so
    // French of France is used instead.
    static const auto ordre = [](Qt::CaseSensitivity c) {
        QLocale langue = QLocale::system();
        if (langue.language() == QLocale::C)
            langue = QLocale(QLocale::French, QLocale::France);
        QCollator collation(langue);
        collation.setCaseSensitivity(c);
        return collation;
    };
    static const QCollator sensible = ordre(Qt::CaseSensitive);
    static const QCollator insensible = ordre(Qt::CaseInsensitive);
    return casse == Qt::CaseSensitive ? sensible : insensible;
}

int Signe(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace

int ComparerTextes(const QString &texte1, const QString &texte2, Qt::CaseSensitivity casse)
{
    return Signe(Collation(casse).compare(texte1, texte2));
}

// The collator puts an empty text before any other, even one that it otherwise ignores whole;
// its keys would not, so the key keeps that apart.
TCleTexte::TCleTexte(const QString &texte, Qt::CaseSensitivity casse)
    : FVide(texte.isEmpty()), FCle(Collation(casse).sortKey(texte))
{
}

int TCleTexte::Comparer(const TCleTexte &autre) const
{
    // An empty text sorts before any other and equals another empty one: if this one is empty and
    // the other is not, 0 - 1 gives -1.
    if (FVide || autre.FVide)
        return int(autre.FVide) - int(FVide);
    return Signe(FCle.compare(autre.FCle));
}

int TexteVersLignes(const QString &texte, QStringList &lignes)
{
    lignes.clear();
    qsizetype debut = 0;
    // Each line feed ends a line, and a carriage return before it is dropped. "a\r\nb\n" gives "a"
    // and "b", a final line feed adds no empty line, and an empty text gives no line at all.
    for (qsizetype fin = texte.indexOf(QLatin1Char('\n')); fin >= 0; fin = texte.indexOf(QLatin1Char('\n'), debut)) {
        QString ligne = texte.mid(debut, fin - debut);
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        lignes.append(ligne);
        debut = fin + 1;
    }
    if (debut < texte.size())
        lignes.append(texte.mid(debut));
    return int(lignes.size());
}

int LargeurRect(const TRect &r)
{
    return std::abs(r.Right - r.Left);
}

int HauteurRect(const TRect &r)
{
    // The absolute value keeps the size positive whichever edge is larger, as on a page where
    // bottom < top.
    return std::abs(r.Bottom - r.Top);
}

void InitialisationUtilitaires()
{
    // Both the C library's numeric locale and Qt's default locale are set to C, so every
    // conversion reads and writes "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

namespace {

// The context and source text as Qt looks them up, and the French text answered for them.
struct TTexteQt {
    const char *Contexte;
    const char *Source;
    const char16_t *Traduction;
};

// The texts of Qt's print dialog, on its Options tab and in what its Print button may answer,
// that its French catalogue lacks.
constexpr TTexteQt TextesSansTraduction[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", u"Impression recto verso"},
    {"QPrintSettingsOutput", "Off", u"Non"},
    {"QPrintSettingsOutput", "Long side binding", u"Reliure côté long"},
    {"QPrintSettingsOutput", "Short side binding", u"Reliure côté court"},
    {"QPrintDialog", "Duplex Settings Conflicts", u"Conflit des réglages recto verso"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     u"Les réglages recto verso sont en conflit. Voulez-vous les corriger ?"},
};

// Qt's French catalogue, with what it lacks. Qt 6 moved the names of the kinds of files (folder,
// drive, file...) from the file dialog's texts to the icon provider's, while the catalogue still
// has them under the file dialog's.
class TTraductionQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *contexte, const char *source, const char *precision, int n) const override
    {
        // The catalogue is asked first. A missing icon-provider text is then looked up under the
        // file dialog's context, and only after that does the table of missing texts answer.
        QString texte = QTranslator::translate(contexte, source, precision, n);
        if (texte.isEmpty() && qstrcmp(contexte, "QAbstractFileIconProvider") == 0)
            texte = QTranslator::translate("QFileDialog", source, precision, n);
        if (texte.isEmpty())
            for (const TTexteQt &t : TextesSansTraduction)
                if (qstrcmp(contexte, t.Contexte) == 0 && qstrcmp(source, t.Source) == 0)
                    return QString::fromUtf16(t.Traduction);
        return texte;
    }
};

} // namespace

bool ChargerTraductionQt()
{
    QCoreApplication *application = QCoreApplication::instance();
    const QString nom = QStringLiteral("TraductionQt");
    // The translator is found again by its object name, so a second call answers true without
    // loading it twice. Without an application nothing is loaded and false is answered.
    if (!application || application->findChild<QTranslator *>(nom, Qt::FindDirectChildrenOnly))
        return application != nullptr;
    auto *traduction = new TTraductionQt(application);
    traduction->setObjectName(nom);
    if (!traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A catalogue that cannot be loaded is deleted at once, so that no empty translator stays
        // a child of the application.
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}
