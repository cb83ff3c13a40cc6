#pragma once
// The word processor as the mail merge drives it: an application that opens documents, a
// document whose text is a numbered list of words that can be read and rewritten, printed and
// closed without saving. Every call may fail with one error, whatever the word processor's
// own reason; its message says what failed.

#include "common/ErreurMessage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class EErreurTraitementTexte : public EErreurMessage {
public:
    using EErreurMessage::EErreurMessage;
};

// The words of a document's content, numbered from 1. A word is its text with the plain
// blanks that follow it.
class TMotsTexte {
public:
    virtual ~TMotsTexte() = default;
    virtual int Count() = 0;
    // The text of word `item`, and its rewriting.
    virtual QString Text(int item) = 0;
    virtual void SetText(int item, const QString &texte) = 0;
};

class TDocumentTexte {
public:
    virtual ~TDocumentTexte() = default;
    // The words of the document's whole content: body, tables, headers, footers and frames.
    virtual TMotsTexte &Words() = 0;
    // Hands the document, as it stands, to the application's background printing; `titre`
    // names the print job. The copies print one job each, in the order they were handed over.
    virtual void PrintOut(const QString &titre) = 0;
    // Closes the document without saving it; the document object is gone afterwards.
    virtual void Close() = 0;
};

// Where the copies handed over for printing stand.
struct TEtatCopies {
    // Printed: their job completed in the print system; printed to files, the file written.
    int Imprimees = 0;
    // Neither printed nor ended otherwise (cancelled in the print system) yet.
    int AImprimer = 0;
    // The titles of those that the print system ended without printing them (cancelled from
    // outside the run, or aborted by the printer's software).
    QStringList NonImprimees;
    // The printer is stopped: the copies wait for it to be started again.
    bool ImprimanteArretee = false;
    // The print system does not answer: what became of the copies is not known meanwhile.
    bool SystemeMuet = false;
};

class TApplicationTexte {
public:
    virtual ~TApplicationTexte() = default;
    virtual void SetVisible(bool visible) = 0;
    // Documents.Open: the document stays the application's until it is closed.
    virtual TDocumentTexte &Open(const QString &fichier) = 0;
    // The number of copies handed over and not handed on to the print system yet; a print that
    // failed in the background fails this call.
    virtual int BackgroundPrintingStatus() = 0;
    // The caller has handed over its last copy: those the application kept to print with more
    // print now.
    virtual void FinDesCopies() {}
    // What has come of the copies handed over; fails as BackgroundPrintingStatus does.
    virtual TEtatCopies EtatCopies() = 0;
    // Asked while a call waits on the application (the conversion of Open): once it answers
    // true, the call stops the application at once and throws.
    virtual void SetAnnulation(std::function<bool()> annule) {}
    // Ends the application without saving anything, printing none of what was not printed yet:
    // the copies it still holds are dropped and their jobs waiting in the print system cancelled,
    // the one being printed finishing (those the print system does not answer for are cancelled
    // later, once it answers again); never fails.
    virtual void Quit() = 0;
};

// Starts a word processor of its own (`rattacher` false) or reaches the one the user works
// with (`rattacher` true); throws EErreurTraitementTexte when it cannot.
using TDemarrageTraitementTexte = std::function<std::unique_ptr<TApplicationTexte>(bool rattacher)>;

// How the word processor is reached: the program installs its own (LibreOffice) at start-up; while none is
// installed (an empty value), starting throws EErreurTraitementTexte. Answers the one that was in place.
TDemarrageTraitementTexte InstallerDemarrageTraitementTexte(TDemarrageTraitementTexte demarrage);
std::unique_ptr<TApplicationTexte> DemarrerTraitementTexte(bool rattacher);
