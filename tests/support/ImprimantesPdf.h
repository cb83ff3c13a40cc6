#pragma once
// The printers of the windows that print, replaced for the lifetime of the object: each print
// job is written as a PDF file of its own in a folder of the test's and recorded; the print
// dialog is answered without being shown. The printers come with their own paper and margins
// (Letter, DefautsImprimante), as the system's do: the page of a job is what the program's own
// set-up makes of them.

#include "common/Remplacement.h"
#include "platform/qt/Imprimante.h"
#include "support/ImpressionPdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

class TImprimantesPdf : public TSystemeImpression {
public:
    struct TTravail {
        QString Fichier;
        QString Titre;
        QPageLayout::Orientation Orientation = QPageLayout::Portrait; // as the job starts
        int CopiesImprimante = 0; // the printer's own copy count during the job
        QString Imprimante; // "défaut" or "dialogue": where the printer was chosen last
        bool Imprime = false; // ended, not aborted
    };

    // False: the system has no default printer.
    bool ImprimanteParDefaut = true;
    // The copies the user sets in the print dialog, or none: the dialog is cancelled.
    std::optional<int> CopiesSaisies;
    // Called when job n (from 1) starts, before it is drawn.
    std::function<void(int)> AuDebutTravail;

    std::vector<TTravail> Travaux;
    int NbChoixParDefaut = 0;
    // The copy count each print dialog opened with.
    std::vector<int> CopiesMontrees;

    std::vector<TTravail> Imprimes() const
    {
        std::vector<TTravail> imprimes;
        for (const TTravail &t : Travaux)
            if (t.Imprime)
                imprimes.push_back(t);
        return imprimes;
    }

    bool ChoisirImprimanteParDefaut(QPrinter &imprimante) override
    {
        ++NbChoixParDefaut;
        if (!ImprimanteParDefaut)
            return false;
        Preparer(imprimante, QStringLiteral("défaut"));
        return true;
    }

    bool ExecuterDialogue(QPrinter &imprimante, QWidget *) override
    {
        CopiesMontrees.push_back(imprimante.copyCount());
        if (!CopiesSaisies)
            return false;
        Preparer(imprimante, QStringLiteral("dialogue"));
        imprimante.setCopyCount(*CopiesSaisies);
        return true;
    }

    void DebutTravail(QPrinter &imprimante) override
    {
        TTravail travail;
        travail.Fichier = FDossier.filePath(QStringLiteral("travail-%1.pdf").arg(Travaux.size() + 1));
        travail.Titre = imprimante.docName();
        travail.Orientation = imprimante.pageLayout().orientation();
        travail.CopiesImprimante = imprimante.copyCount();
        travail.Imprimante = FImprimante;
        imprimante.setOutputFileName(travail.Fichier);
        Travaux.push_back(travail);
        if (AuDebutTravail)
            AuDebutTravail(int(Travaux.size()));
    }

    void FinTravail(QPrinter &, bool imprime) override
    {
        Travaux.back().Imprime = imprime;
        // What an aborted job drew never reaches the paper.
        if (!imprime)
            QFile::remove(Travaux.back().Fichier);
    }

    static int NbPages(const TTravail &travail) { return TImpressionPdf::NbPages(travail.Fichier); }
    static QString TextePage(const TTravail &travail, int page)
    {
        return TImpressionPdf::TextePage(travail.Fichier, page);
    }
    static TPagePdf LirePage(const TTravail &travail, int page)
    {
        return TImpressionPdf::LirePage(travail.Fichier, page);
    }

private:
    void Preparer(QPrinter &imprimante, const QString &origine)
    {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        DefautsImprimante(imprimante);
        FImprimante = origine;
    }

    QTemporaryDir FDossier;
    QString FImprimante;
    TRemplacement<TSystemeImpression *> FInstallation{InstallerSystemeImpression, this};
};
