#pragma once
// A printout printed through the Qt canvas on a PDF printer that comes as printers do, with
// their own paper and margins (DefautsImprimante), and gets the program's page set-up, as
// every print job does: A4 in the asked orientation, the whole sheet, so that the page is
// 2100 x 2970. Then read back with poppler's pdfinfo and pdftotext.

#include "common/CanevasQt.h"
#include "platform/qt/Imprimante.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtMath>
#include <cmath>
#include <functional>
#include <vector>

// What a printer offers before the program sets its page: Letter paper, margins of its own.
inline void DefautsImprimante(QPrinter &imprimante)
{
    imprimante.setFullPage(false);
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

// One page of a PDF file as pdftotext -bbox reads it, in 0.1 mm from the paper's top-left corner;
// and its strokes, when they are read too (LireTraits).
struct TPagePdf {
    struct TMot {
        QString Texte;
        double Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    };
    // A straight piece of a line or of a frame that the canvas drew, and the width of its pen.
    struct TTrait {
        QPointF Debut, Fin;
        double Largeur = 0;
    };
    double Largeur = 0;
    double Hauteur = 0;
    std::vector<TMot> Mots;
    std::vector<TTrait> Traits;

    // The first word of that text, or nothing.
    const TMot *Mot(const QString &texte) const
    {
        for (const TMot &m : Mots)
            if (m.Texte == texte)
                return &m;
        return nullptr;
    }

    // Whether its words run up the sheet: a landscape page that the print server turned a
    // quarter anticlockwise to print it on an upright sheet.
    bool Tournee() const
    {
        double largeurs = 0, hauteurs = 0;
        for (const TMot &m : Mots) {
            largeurs += m.Droite - m.Gauche;
            hauteurs += m.Bas - m.Haut;
        }
        return hauteurs > largeurs;
    }

    // That page as it was drawn before it was turned, in 0.1 mm from its top-left corner.
    TPagePdf Redressee() const
    {
        TPagePdf page;
        page.Largeur = Hauteur;
        page.Hauteur = Largeur;
        for (const TMot &m : Mots)
            page.Mots.push_back({m.Texte, Hauteur - m.Bas, m.Gauche, Hauteur - m.Haut, m.Droite});
        const auto redresser = [&](QPointF p) { return QPointF(Hauteur - p.y(), p.x()); };
        for (const TTrait &t : Traits)
            page.Traits.push_back({redresser(t.Debut), redresser(t.Fin), t.Largeur});
        return page;
    }
};

class TImpressionPdf {
public:
    // Prints what `dessiner` draws on the printer's canvas, in one print job.
    void Imprimer(const std::function<void(TCanevas &)> &dessiner,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(Fichier());
        DefautsImprimante(imprimante);
        MettreEnPageA4(imprimante, orientation);
        QPainter peintre(&imprimante);
        TCanevasQt canevas(peintre);
        dessiner(canevas);
        peintre.end();
    }

    QString Fichier() const { return FDossier.filePath(QStringLiteral("impression.pdf")); }

    int NbPages() const { return NbPages(Fichier()); }
    // The text of one page (from 1), as pdftotext reads it.
    QString TextePage(int page) const { return TextePage(Fichier(), page); }

    // The same of any PDF file.
    static int NbPages(const QString &fichier)
    {
        const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = pages.match(Lancer(QStringLiteral("pdfinfo"), {fichier}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    static QString TextePage(const QString &fichier, int page)
    {
        const QString n = QString::number(page);
        return Lancer(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                    QStringLiteral("-layout"), fichier, QStringLiteral("-")});
    }

    // The paper and the words of one page (from 1).
    static TPagePdf LirePage(const QString &fichier, int page)
    {
        const QString n = QString::number(page);
        const QString html =
            Lancer(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                 QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
        constexpr double DixiemesParPoint = 254.0 / 72.0;
        TPagePdf resultat;
        const QRegularExpression papier(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        const QRegularExpressionMatch p = papier.match(html);
        if (p.hasMatch()) {
            resultat.Largeur = p.captured(1).toDouble() * DixiemesParPoint;
            resultat.Hauteur = p.captured(2).toDouble() * DixiemesParPoint;
        }
        const QRegularExpression mot(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = mot.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString texte = m.captured(5);
            texte.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            resultat.Mots.push_back(
                {texte, m.captured(1).toDouble() * DixiemesParPoint, m.captured(2).toDouble() * DixiemesParPoint,
                 m.captured(3).toDouble() * DixiemesParPoint, m.captured(4).toDouble() * DixiemesParPoint});
        }
        return resultat;
    }
    TPagePdf LirePage(int page) const { return LirePage(Fichier(), page); }

    // The strokes of one page (from 1) that the canvas draws, its lines and frames: those of a pen
    // with square caps (a bold text's outlines have round ones), read from poppler's SVG of it.
    static std::vector<TPagePdf::TTrait> LireTraits(const QString &fichier, int page)
    {
        const QString n = QString::number(page);
        const QString svg = fichier + QStringLiteral("-traits.svg");
        Lancer(QStringLiteral("pdftocairo"),
               {QStringLiteral("-svg"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, fichier, svg});
        QFile f(svg);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        constexpr double DixiemesParPoint = 254.0 / 72.0;
        const QTransform versDixiemes = QTransform::fromScale(DixiemesParPoint, DixiemesParPoint);
        std::vector<TPagePdf::TTrait> traits;
        // The transforms of the elements open, each over those around it.
        std::vector<QTransform> pile{versDixiemes};
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement())
                pile.pop_back();
            if (!xml.isStartElement())
                continue;
            pile.push_back(Matrice(xml.attributes().value(QStringLiteral("transform")).toString()) * pile.back());
            const QString style = xml.attributes().value(QStringLiteral("style")).toString();
            if (xml.name() != u"path" || !style.contains(u"stroke-linecap:square"))
                continue;
            const QRegularExpression epaisseur(QStringLiteral("stroke-width:([0-9.eE+-]+)"));
            const QTransform &t = pile.back();
            const double largeur = epaisseur.match(style).captured(1).toDouble() * std::sqrt(std::abs(t.determinant()));
            // Absolute moves, lines, curves and closes, as cairo writes them.
            const QStringList d =
                xml.attributes().value(QStringLiteral("d")).toString().split(u' ', Qt::SkipEmptyParts);
            QPointF courant, depart;
            for (qsizetype i = 0; i < d.size();) {
                const QString commande = d[i++];
                const auto point = [&] {
                    const QPointF p(d.value(i).toDouble(), d.value(i + 1).toDouble());
                    i += 2;
                    return p;
                };
                if (commande == u"M")
                    depart = courant = point();
                else if (commande == u"L") {
                    const QPointF fin = point();
                    traits.push_back({t.map(courant), t.map(fin), largeur});
                    courant = fin;
                } else if (commande == u"C") {
                    point();
                    point();
                    courant = point();
                } else if (commande == u"Z") {
                    if (courant != depart)
                        traits.push_back({t.map(courant), t.map(depart), largeur});
                    courant = depart;
                }
            }
        }
        return traits;
    }

    // One page (from 1) as poppler renders it on paper, in grey at that resolution; only its
    // top-left part of that size in 0.1 mm, when one is given.
    static QImage ImagePage(const QString &fichier, int page, int dpi, const QSizeF &partie = {})
    {
        const QString n = QString::number(page);
        const QString racine = fichier + QStringLiteral("-page");
        QStringList arguments{QStringLiteral("-f"),         n,
                              QStringLiteral("-l"),         n,
                              QStringLiteral("-r"),         QString::number(dpi),
                              QStringLiteral("-gray"),      QStringLiteral("-png"),
                              QStringLiteral("-singlefile")};
        if (!partie.isEmpty())
            arguments << QStringLiteral("-W") << QString::number(qCeil(partie.width() * dpi / 254))
                      << QStringLiteral("-H") << QString::number(qCeil(partie.height() * dpi / 254));
        Lancer(QStringLiteral("pdftoppm"), arguments << fichier << racine);
        return QImage(racine + QStringLiteral(".png"));
    }

private:
    // An SVG transform, "matrix(a,b,c,d,e,f)"; nothing else is written by cairo.
    static QTransform Matrice(const QString &texte)
    {
        const QRegularExpression matrice(QStringLiteral("matrix\\(([^)]*)\\)"));
        const QRegularExpressionMatch m = matrice.match(texte);
        if (!m.hasMatch())
            return {};
        const QStringList v = m.captured(1).split(u',');
        if (v.size() != 6)
            return {};
        return {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(), v[5].toDouble()};
    }

    static QString Lancer(const QString &programme, const QStringList &arguments)
    {
        QProcess p;
        p.start(programme, arguments);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir FDossier;
};
