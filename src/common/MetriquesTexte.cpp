#include "common/MetriquesTexte.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <cmath>
#include <map>
#include <tuple>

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

QStringList TMetriquesTexte::Couper(const TPolice &police, const QString &texte, double largeurMax)
{
    const QChar blanc = QLatin1Char(' ');
    QStringList lignes;
    for (QString p : texte.split(QLatin1Char('\n'))) {
        if (p.endsWith(QLatin1Char('\r')))
            p.chop(1);
        const qsizetype taille = p.size();
        auto finMot = [&](qsizetype i) {
            while (i < taille && p.at(i) == blanc)
                ++i;
            const qsizetype fin = p.indexOf(blanc, i);
            return fin < 0 ? taille : fin;
        };
        qsizetype debut = 0;
        do {
            // The first word always, then each following word while the line still fits.
            qsizetype fin = finMot(debut);
            while (fin < taille) {
                if (p.mid(fin).trimmed().isEmpty())
                    break; // nothing but blanks left
                const qsizetype suivant = finMot(fin);
                // Compared as the canvases round a width.
                if (double(std::lround(Largeur(police, p.mid(debut, suivant - debut)))) > largeurMax)
                    break;
                fin = suivant;
            }
            QString ligne = p.mid(debut, fin - debut);
            while (ligne.endsWith(blanc))
                ligne.chop(1);
            lignes.append(ligne);
            debut = fin;
            while (debut < taille && p.at(debut) == blanc)
                ++debut;
        } while (debut < taille);
    }
    return lignes;
}
