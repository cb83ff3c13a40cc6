#pragma once
// A printout printed through the Qt canvas on a PDF printer that comes as printers do, with
// their own paper and margins (DefautsImprimante), and gets the program's page set-up, as
// every print job does: A4 in the asked orientation, the whole sheet, so that the page is
// 2100 x 2970. Then read back with poppler's pdfinfo and pdftotext.

#include "common/CanevasQt.h"
#include "platform/qt/Imprimante.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

// What a printer offers before the program sets its page: Letter paper, margins of its own.
inline void DefautsImprimante(QPrinter &imprimante)
{
    imprimante.setFullPage(false);
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

// One page of a PDF file as pdftotext -bbox reads it, in 0.1 mm from the paper's top-left corner.
struct TPagePdf {
    struct TMot {
        QString Texte;
        double Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    };
    double Largeur = 0;
    double Hauteur = 0;
    std::vector<TMot> Mots;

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

    // One page (from 1) as poppler renders it on paper, in grey at that resolution.
    static QImage ImagePage(const QString &fichier, int page, int dpi)
    {
        const QString n = QString::number(page);
        const QString racine = fichier + QStringLiteral("-page");
        Lancer(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-r"), QString::number(dpi),
                QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"), fichier, racine});
        return QImage(racine + QStringLiteral(".png"));
    }

private:
    static QString Lancer(const QString &programme, const QStringList &arguments)
    {
        QProcess p;
        p.start(programme, arguments);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir FDossier;
};
