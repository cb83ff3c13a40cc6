#include "common/MetriquesTexte.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

const QString FamilleDeRepli = QStringLiteral("DejaVu Sans");

// Files that stand in for a family the system lacks, by family name in lower case. Only the
// regular face of fonts-wine's Tahoma: its bold face draws hardly bolder than the regular one,
// on wider spacing. A bold text is measured on the regular face, and the canvas thickens its
// outlines when it draws it.
const QHash<QString, QStringList> &Substituts()
{
    static const QHash<QString, QStringList> substituts = {
        {QStringLiteral("tahoma"), {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")}},
    };
    return substituts;
}

bool FamilleInstallee(const QString &nom)
{
    return QFontDatabase::families().contains(nom, Qt::CaseInsensitive);
}

// Loads the substitute files of a family; answers the family they hold, empty when none loads.
QString ChargerSubstitut(const QString &nom)
{
    QString famille;
    for (const QString &fichier : Substituts().value(nom.toLower())) {
        if (!QFile::exists(fichier))
            continue;
        const QStringList familles = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fichier));
        if (famille.isEmpty() && !familles.isEmpty())
            famille = familles.first();
    }
    return famille;
}

quint16 Mot(const QByteArray &table, int position)
{
    return quint16((quint8(table.at(position)) << 8) | quint8(table.at(position + 1)));
}

// A font's line on Windows is its OS/2 table's ascent plus descent, which Qt does not always
// take (it may prefer the typographic values); read them where the font has them, at the
// reference size.
void LireHauteurWindows(const QFont &fonte, double &ascendante, double &hauteur)
{
    const QRawFont brute = QRawFont::fromFont(fonte);
    const QByteArray os2 = brute.fontTable("OS/2");
    const QByteArray tete = brute.fontTable("head");
    if (os2.size() < 78 || tete.size() < 20)
        return;
    const double unitesParEm = Mot(tete, 18);
    const double montee = Mot(os2, 74);
    const double descente = Mot(os2, 76);
    if (unitesParEm <= 0 || montee + descente <= 0)
        return;
    ascendante = montee * TMetriquesTexte::TailleReference / unitesParEm;
    hauteur = (montee + descente) * TMetriquesTexte::TailleReference / unitesParEm;
}

struct TMesures {
    QFont Fonte;
    QFontMetricsF Metriques;
    double Ascendante;
    double Hauteur; // ascent plus descent at the reference size
};

const TMesures &Mesures(const TPolice &police)
{
    static std::map<std::tuple<QString, bool, bool, bool>, TMesures> cache;
    const QString famille = TMetriquesTexte::Famille(police.Nom);
    const auto cle = std::make_tuple(famille, police.Gras, police.Italique, police.Souligne);
    auto it = cache.find(cle);
    if (it == cache.end()) {
        QFont fonte(famille);
        fonte.setPixelSize(TMetriquesTexte::TailleReference);
        fonte.setBold(police.Gras);
        fonte.setItalic(police.Italique);
        fonte.setUnderline(police.Souligne);
        // Unhinted outlines scale linearly, so a width does not depend on the device's resolution.
        fonte.setHintingPreference(QFont::PreferNoHinting);
        QFontMetricsF metriques(fonte);
        double ascendante = metriques.ascent();
        double hauteur = ascendante + metriques.descent();
        LireHauteurWindows(fonte, ascendante, hauteur);
        it = cache.emplace(cle, TMesures{fonte, metriques, ascendante, hauteur > 0 ? hauteur : 1.0}).first;
    }
    return it->second;
}

} // namespace

QString TMetriquesTexte::Famille(const QString &nom)
{
    static QHash<QString, QString> familles;
    const QString cle = nom.toLower();
    auto it = familles.constFind(cle);
    if (it != familles.constEnd())
        return *it;
    QString famille = FamilleInstallee(nom) ? nom : ChargerSubstitut(nom);
    if (famille.isEmpty())
        famille = FamilleDeRepli;
    familles.insert(cle, famille);
    return famille;
}

QFont TMetriquesTexte::FonteReference(const TPolice &police)
{
    return Mesures(police).Fonte;
}

// As a font of a given height on Windows: the height is that of a whole line, ascent plus descent.
double TMetriquesTexte::Em(const TPolice &police)
{
    return police.Hauteur * TailleReference / Mesures(police).Hauteur;
}

double TMetriquesTexte::Ascendante(const TPolice &police)
{
    const TMesures &m = Mesures(police);
    return police.Hauteur * m.Ascendante / m.Hauteur;
}

double TMetriquesTexte::Largeur(const TPolice &police, const QString &texte)
{
    return Mesures(police).Metriques.horizontalAdvance(texte) * Em(police) / TailleReference;
}

namespace {

struct TCleCoupe {
    QString Texte;
    TPolice Police;
    double LargeurMax;
    friend bool operator==(const TCleCoupe &, const TCleCoupe &) = default;
};

size_t qHash(const TCleCoupe &cle, size_t graine = 0)
{
    const TPolice &p = cle.Police;
    return qHashMulti(graine, cle.Texte, p.Nom, p.Hauteur, p.Gras, p.Italique, p.Souligne, cle.LargeurMax);
}

// The lines of the texts broken lately. A print-out breaks each of its texts when it counts its
// pages, again when it measures the block and when it draws it, all in the same font and width:
// only the first has to lay the text out. Forgotten all at once past a few million characters.
class TCoupesRecentes {
public:
    const QStringList *Trouver(const TCleCoupe &cle) const
    {
        const auto it = FCoupes.constFind(cle);
        return it == FCoupes.constEnd() ? nullptr : &*it;
    }
    void Garder(TCleCoupe cle, const QStringList &lignes)
    {
        FCaracteres += cle.Texte.size();
        if (FCaracteres > MaxCaracteres) {
            FCoupes.clear();
            FCaracteres = cle.Texte.size();
        }
        FCoupes.insert(std::move(cle), lignes);
    }

private:
    static constexpr qsizetype MaxCaracteres = qsizetype(1) << 22;
    QHash<TCleCoupe, QStringList> FCoupes;
    qsizetype FCaracteres = 0;
};

TCoupesRecentes &CoupesRecentes()
{
    static TCoupesRecentes coupes;
    return coupes;
}

// Whether a line that runs from `debut` to a word's end still fits, as the canvases round a width.
bool Tient(const TPolice &police, const QString &p, qsizetype debut, qsizetype fin, double largeurMax)
{
    return double(std::lround(TMetriquesTexte::Largeur(police, p.mid(debut, fin - debut)))) <= largeurMax;
}

// One paragraph's lines. The words' ends are where a line may stop; each line takes the first
// word, then each following word while the whole line, measured as one text, fits. That width is
// not quite the sum of its words' (the font kerns across blanks), so the words are only placed
// once along the paragraph, laid out as one line, to guess where the line stops; the guess is
// then checked by measuring the line up to it and one word further, which decides as measuring
// every longer line would, since a line never narrows as it takes a word.
void CouperParagraphe(const TPolice &police, const QString &p, double largeurMax, QStringList &lignes)
{
    const QChar blanc = QLatin1Char(' ');
    const qsizetype taille = p.size();
    // Ends of words: a blank after a non-blank, and the paragraph's end.
    std::vector<qsizetype> fins;
    for (qsizetype i = 1; i < taille; ++i)
        if (p.at(i) == blanc && p.at(i - 1) != blanc)
            fins.push_back(i);
    fins.push_back(taille);
    // A line takes no further word once nothing but white space is left after it.
    qsizetype finTexte = taille;
    while (finTexte > 0 && p.at(finTexte - 1).isSpace())
        --finTexte;
    const bool sansLimite = !(largeurMax < std::numeric_limits<double>::infinity());

    QTextLayout disposition;
    std::optional<QTextLine> ligneEntiere;
    const auto position = [&](qsizetype i) {
        if (!ligneEntiere) {
            disposition.setText(p);
            disposition.setFont(TMetriquesTexte::FonteReference(police));
            disposition.beginLayout();
            ligneEntiere = disposition.createLine();
            disposition.endLayout();
        }
        return ligneEntiere->cursorToX(int(i)) * TMetriquesTexte::Em(police) / TMetriquesTexte::TailleReference;
    };

    qsizetype debut = 0;
    auto mot = fins.begin();
    do {
        // The first word always: the first end after the line's first non-blank.
        qsizetype premier = debut;
        while (premier < taille && p.at(premier) == blanc)
            ++premier;
        mot = std::upper_bound(mot, fins.end(), premier);
        if (mot == fins.end())
            --mot; // only blanks: the line ends with the paragraph
        // The last end a line may reach.
        const auto dernier = std::lower_bound(mot, fins.end(), finTexte);
        auto fin = mot;
        if (sansLimite) {
            fin = dernier;
        } else if (mot < dernier) {
            const double x = position(debut);
            while (fin < dernier && double(std::lround(position(*(fin + 1)) - x)) <= largeurMax)
                ++fin;
            if (fin > mot && !Tient(police, p, debut, *fin, largeurMax)) {
                do
                    --fin;
                while (fin > mot && !Tient(police, p, debut, *fin, largeurMax));
            } else {
                while (fin < dernier && Tient(police, p, debut, *(fin + 1), largeurMax))
                    ++fin;
            }
        }
        QString ligne = p.mid(debut, *fin - debut);
        while (ligne.endsWith(blanc))
            ligne.chop(1);
        lignes.append(ligne);
        debut = *fin;
        while (debut < taille && p.at(debut) == blanc)
            ++debut;
        mot = fin;
    } while (debut < taille);
}

} // namespace

QStringList TMetriquesTexte::Couper(const TPolice &police, const QString &texte, double largeurMax)
{
    TCleCoupe cle{texte, police, largeurMax};
    if (const QStringList *connues = CoupesRecentes().Trouver(cle))
        return *connues;
    QStringList lignes;
    for (QString p : texte.split(QLatin1Char('\n'))) {
        if (p.endsWith(QLatin1Char('\r')))
            p.chop(1);
        CouperParagraphe(police, p, largeurMax, lignes);
    }
    CoupesRecentes().Garder(std::move(cle), lignes);
    return lignes;
}
