#pragma once
// The open and save dialogs of the season files, reached through two functions so that the
// main window can be driven without a real dialog.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The file the user chose, starting on `nomInitial`; empty when the dialog is cancelled.
using TChoixFichier = std::function<QString(QWidget *parent, const QString &nomInitial)>;

struct TDialoguesFichier {
    TChoixFichier Ouvrir;
    TChoixFichier Sauver;
};

// The program's dialogs: "Ouverture d'un fichier Korvanel..." and "Sauvegarde d'un fichier Korvanel".
TDialoguesFichier DialoguesFichierQt();
// The choice of the season file to import from: "Importer un fichier Korvanel...".
TChoixFichier DialogueImportQt();

// A file chosen in the desktop's dialog, starting on `nomInitial`: an existing one to open, or
// any name to save under; empty when the dialog is cancelled.
QString ChoisirFichier(QWidget *parent, const QString &titre, const QStringList &filtres, const QString &suffixe,
                       const QString &nomInitial, bool sauvegarde);
