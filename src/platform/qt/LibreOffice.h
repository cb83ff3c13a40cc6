#pragma once
// The word processor of this system, LibreOffice Writer, behind the mail merge's layer.
//
// A merge run gets a LibreOffice of its own: headless, on a private profile in a temporary
// folder, so that a Writer the user has open is never disturbed and no stale lock carries over.
// The document (.odt, .doc, .docx...) is converted once to flat OpenDocument and its text read
// into our own model; each copy to print is written out, and LibreOffice makes a PDF of every
// copy of a group in one start (it spends about a second starting and little more per document),
// while the merge fills the next group. Two LibreOffices, each on a profile of its own (the
// second a copy of the first's), make two groups at once; a group made before the one ahead of
// it waits for it, so that the letters reach the print system in the list's order. A group
// starts full, or with the run's last copies once the merge has handed them all over. Each PDF
// then goes to the print system, and its job is followed, as SuiviTravaux.h tells; the jobs still
// waiting are cancelled at Quit. The folder, with the converted document, LibreOffice's temporary
// files and what is left, goes at Quit or when the application object is destroyed; the program's
// start and a later run remove the folder of a run whose program was ended first. Every wait on
// LibreOffice lets the program's events run, up to a time limit, and stops at a cancel.
//
// The open button's application is the user's own LibreOffice, started detached on the
// document, or without LibreOffice the desktop's application for the file.

#include "platform/TraitementTexte.h"

#include <QString>

struct TOptionsLibreOffice {
    // The program; empty: "soffice" on the PATH.
    QString Programme;
    // Empty: copies go to the default printer. Else each copy is written as a PDF file of its
    // name in this folder.
    QString DossierImpression;
    // Where the run's own folder is made; empty: the system's temporary folder.
    QString DossierTemporaire;
    // The longest wait on one LibreOffice command, and a sixtieth of it more for each copy it prints.
    int DelaiMs = 60000;
    // The copies one start of LibreOffice makes, but for the last group; 1: a start per copy.
    int CopiesParDemarrage = 50;
};

TDemarrageTraitementTexte DemarrageLibreOffice(TOptionsLibreOffice options = {});

// Removes the folders that runs of this user left in `dossierTemporaire` (empty: the system's
// temporary folder) when their program was ended before them; those of running programs, of
// other users, and any other folder stay.
void NettoyerDossiersPublipostage(const QString &dossierTemporaire = {});
