#pragma once
// The word processor of this system, LibreOffice Writer, behind the mail merge's layer.
//
// A merge run gets a LibreOffice of its own: headless, on a private profile in a temporary
// folder, so that a Writer the user has open is never disturbed and no stale lock carries over.
// The document (.odt, .doc, .docx...) is converted once to flat OpenDocument and its text read
// into our own model; each printed copy is written out and printed by LibreOffice on the
// default printer, in the background: LibreOffice spends about a second starting and little
// more per document, so one start prints every copy waiting by then, up to a group, while the
// merge fills the next ones. A copy goes once LibreOffice has printed it, and its job is then
// followed in the print system: printed once the job is completed, cancelled there at Quit
// while it waits. The folder, with the converted document, LibreOffice's temporary files and
// what is left, goes at Quit or when the application object is destroyed; the program's start
// and a later run remove the folder of a run whose program was ended first. Every wait on
// LibreOffice lets the program's events run, up to a time limit, and stops at a cancel.
//
// The open button's application is the user's own LibreOffice, started detached on the
// document, or without LibreOffice the desktop's application for the file.

#include "platform/TraitementTexte.h"

#include <QString>

struct TOptionsLibreOffice {
    // The program; empty: "soffice" on the PATH.
    QString Programme;
    // Empty: copies go to the default printer. Else each copy is printed to a PDF file of its
    // name in this folder.
    QString DossierImpression;
    // Where the run's own folder is made; empty: the system's temporary folder.
    QString DossierTemporaire;
    // The longest wait on one LibreOffice command, and a sixtieth of it more for each copy it prints.
    int DelaiMs = 60000;
    // The most copies one start of LibreOffice prints; 1: a start per copy.
    int CopiesParDemarrage = 50;
    // How long a start waits, after the last copy came, for more copies to print with it.
    int AttenteLotMs = 200;
};

TDemarrageTraitementTexte DemarrageLibreOffice(TOptionsLibreOffice options = {});

// Removes the folders that runs of this user left in `dossierTemporaire` (empty: the system's
// temporary folder) when their program was ended before them; those of running programs, of
// other users, and any other folder stay.
void NettoyerDossiersPublipostage(const QString &dossierTemporaire = {});
