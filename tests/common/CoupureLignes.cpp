// The breaking of texts into lines gives the lines that measuring every longer line, word by
// word, gives: the widths of whole lines decide, not sums of words, and page counts, previews and
// print-outs keep their breaks.

#include "common/MetriquesTexte.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

// Each line takes the first word, then each following word while the line measured as a whole
// still fits; nothing is kept from one text to the next.
QStringList CouperMotAMot(const TPolice &police, const QString &texte, double largeurMax)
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
            qsizetype fin = finMot(debut);
            while (fin < taille) {
                if (p.mid(fin).trimmed().isEmpty())
                    break;
                const qsizetype suivant = finMot(fin);
                if (double(std::lround(TMetriquesTexte::Largeur(police, p.mid(debut, suivant - debut)))) > largeurMax)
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

TPolice Police(const QString &nom, int hauteur, bool gras = false, bool italique = false)
{
    TPolice p;
    p.Nom = nom;
    p.Hauteur = hauteur;
    p.Gras = gras;
    p.Italique = italique;
    return p;
}

// Member lines as the query list prints them, and texts made to trip a sum of words: pairs that
// the fonts kern (AV, To, L'), words wider than the line, runs of blanks, tabs, blanks at either
// end, several paragraphs, a text of blanks only.
QStringList Textes()
{
    QStringList textes{
        QString(),
        QStringLiteral("   "),
        QStringLiteral("Mot"),
        QStringLiteral("  deux blancs devant et trois derrière   "),
        QStringLiteral("Anticonstitutionnellement_sans_aucun_blanc_et_bien_plus_large_que_la_ligne_la_plus_large "
                       "puis la suite"),
        QStringLiteral("AV AVA To Ty L'Avenir W. Yo y. P. VA LT AT fi ff fl \"AVEC\" «Tout»"),
        QStringLiteral("tab\tulations\t \tet blancs\t"),
        QStringLiteral("Première ligne\r\nSeconde ligne plus longue que la première\n\nAprès une ligne vide\r"),
        QStringLiteral("blancs    en     série      au       milieu        des         mots"),
        QStringLiteral("LE GALL Maëlys - Sexe : F - Date naissance : 14/07/2008 - Lieu naissance : Quimper"
                       " - Ville : Penmarch - Tél. 1 : 02 98 00 00 01 - Tél. 2 : 06 00 00 00 02"
                       " - Numéro licence : FFS-4521 - Date délivrance licence : 02/09/2024"
                       " - Certificat médical : Oui - Licence compétition : Non - Classement compétition : 7"
                       " - Licence dirigeant : Oui - Montant licence : 45.50 - Caution combinaison : 150.00"
                       " - Location combinaison : 30.25 - Forfait leçon : 0.00"),
    };
    const QStringList mots{QStringLiteral("AV"),      QStringLiteral("Tour"),     QStringLiteral("L'été"),
                           QStringLiteral("y."),      QStringLiteral("Wave"),     QStringLiteral("-"),
                           QStringLiteral(":"),       QStringLiteral("Œuvre"),    QStringLiteral("àéîõü"),
                           QStringLiteral("1250,00"), QStringLiteral("Kerlouan"), QStringLiteral("iiiiiiii"),
                           QStringLiteral("WWWWWW"),  QStringLiteral("fi"),       QStringLiteral("Tahoma")};
    std::mt19937 hasard(1789);
    for (int t = 0; t < 40; ++t) {
        QString texte;
        const int nbMots = 5 + int(hasard() % 60);
        for (int m = 0; m < nbMots; ++m) {
            texte += mots.at(int(hasard() % mots.size()));
            texte += QString(1 + int(hasard() % 7 == 0) * int(hasard() % 4), QLatin1Char(' '));
        }
        textes.append(texte);
    }
    return textes;
}

// Widths of all kinds, and those where the first line just holds its first words or just misses
// one: a line measured otherwise than whole would break elsewhere there.
std::vector<double> Largeurs(const TPolice &police, const QString &texte)
{
    std::vector<double> largeurs{1800, 1000, 433, 120, 1, 0, -5, std::numeric_limits<double>::infinity()};
    qsizetype fin = texte.indexOf(QLatin1Char(' '), 1);
    for (int mots = 0; mots < 4 && fin > 0; ++mots, fin = texte.indexOf(QLatin1Char(' '), fin + 1)) {
        const double juste = double(std::lround(TMetriquesTexte::Largeur(police, texte.left(fin))));
        largeurs.insert(largeurs.end(), {juste, juste - 1});
    }
    return largeurs;
}

} // namespace

TEST(Couper, MemesLignesQueLaMesureDeChaqueLigneEntiere)
{
    const TPolice polices[] = {Police(QStringLiteral("Tahoma"), 50), Police(QStringLiteral("Tahoma"), 60, true),
                               Police(QStringLiteral("Tahoma"), 37, false, true),
                               Police(QStringLiteral("Police absente"), 45)};
    int coupees = 0;
    for (const QString &texte : Textes())
        for (const TPolice &police : polices)
            for (const double largeur : Largeurs(police, texte)) {
                const QStringList attendu = CouperMotAMot(police, texte, largeur);
                // Twice, as a page count and then the drawing break it.
                for (int fois = 0; fois < 2; ++fois)
                    ASSERT_EQ(TMetriquesTexte::Couper(police, texte, largeur), attendu)
                        << texte.toStdString() << " / " << police.Nom.toStdString() << ' ' << police.Hauteur
                        << (police.Gras ? " gras" : "") << " / " << largeur;
                coupees += attendu.size() > 1;
            }
    // The table does break lines, in every font.
    EXPECT_GT(coupees, 1000);

    // Tabs advance to stops that depend on where a line starts: the lines after the first differ
    // from where the paragraph puts them. Every width, unit by unit.
    const QString tabulations = QStringLiteral("Un\tdeux trois\tquatre cinq six\tsept huit\tneuf dix onze\tdouze");
    for (int largeur = 60; largeur < 900; ++largeur)
        ASSERT_EQ(TMetriquesTexte::Couper(polices[0], tabulations, largeur),
                  CouperMotAMot(polices[0], tabulations, largeur))
            << largeur;
}

// The width of a line is not the sum of its words': fonts kern across a blank and a sum of
// rounded words drifts. The table above holds such lines.
TEST(Couper, UneLigneNEstPasLaSommeDeSesMots)
{
    const TPolice police = Police(QStringLiteral("Tahoma"), 50);
    int differentes = 0;
    for (const QString &texte : Textes()) {
        double somme = 0;
        const QStringList mots = texte.split(QLatin1Char(' '));
        for (const QString &mot : mots)
            somme += TMetriquesTexte::Largeur(police, mot);
        somme += double(mots.size() - 1) * TMetriquesTexte::Largeur(police, QStringLiteral(" "));
        differentes += std::abs(somme - TMetriquesTexte::Largeur(police, texte)) > 0.01;
    }
    EXPECT_GT(differentes, 0);
}
