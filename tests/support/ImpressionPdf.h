#pragma once
// A printout printed through the Qt canvas on a PDF printer (A4, portrait unless asked, no
// margins, so the page is the whole 2100 x 2970), then read back with poppler's pdfinfo and
// pdftotext.

#include "common/CanevasQt.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

class TImpressionPdf {
public:
    // Prints what `dessiner` draws on the printer's canvas, in one print job.
    void Imprimer(const std::function<void(TCanevas &)> &dessiner,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(Fichier());
        imprimante.setPageSize(QPageSize(QPageSize::A4));
        imprimante.setPageOrientation(orientation);
        imprimante.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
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
        return Lancer(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-layout"), fichier,
                       QStringLiteral("-")});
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
