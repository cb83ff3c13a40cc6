#pragma once
// Binds a file extension to the program on the desktop, in the user's own folders:
// - a MIME type of the shared MIME database that holds the extension's glob (a package of ours
//   under mime/packages of the data folder), unless a type of the user's holds it already;
// - a desktop entry (applications/ of the data folder) that opens such files with the program
//   and names the types it opens;
// - the program as the user's default application for that type (mimeapps.list of the
//   configuration folder). The applications that were the default before stay listed behind
//   it, in their order, so the desktop goes back to them once the program's entry is gone.
// The desktop's caches are refreshed by its own tools when the system has them; nothing needs
// them. Nothing here goes through a shell.

#include <QString>
#include <QStringList>
#include <functional>

// Runs a tool of the desktop with its arguments, when the system has it.
using TLanceurOutils = std::function<void(const QString &programme, const QStringList &arguments)>;

class TXelAssociate {
public:
    // Works in the user's data and configuration folders.
    TXelAssociate();

    // Names the desktop entry (lower case, ".desktop") and our own MIME type ("application/x-").
    QString KeyName() const { return FKeyName; }
    void SetKeyName(const QString &valeur) { FKeyName = valeur; }
    // The program, which the desktop looks for before it offers the entry.
    QString PathToApp() const { return FPathToApp; }
    void SetPathToApp(const QString &valeur) { FPathToApp = valeur; }
    // The command line that opens a file, as a desktop entry holds it (see CommandeOuverture).
    QString Shell() const { return FShell; }
    void SetShell(const QString &valeur) { FShell = valeur; }
    // The description of our type, shown by the desktop for its files.
    QString TypeName() const { return FTypeName; }
    void SetTypeName(const QString &valeur) { FTypeName = valeur; }

    QString DossierDonnees() const { return FDossierDonnees; }
    void SetDossierDonnees(const QString &dossier) { FDossierDonnees = dossier; }
    QString DossierConfiguration() const { return FDossierConfiguration; }
    void SetDossierConfiguration(const QString &dossier) { FDossierConfiguration = dossier; }
    void SetLanceurOutils(TLanceurOutils lanceur);

    // ".KVL" for "KVL", ".KVL" and "X.KVL"; from the first "." on, so ".B.C" for "A.B.C".
    static QString GetExtension(const QString &texte);
    static QString StripDot(const QString &texte);
    // The program, quoted as a desktop entry's argument, followed by the file's field code.
    static QString CommandeOuverture(const QString &programme);

    QString IdentifiantBureau() const;
    QString TypeMime() const;

    // Writes the desktop entry, keeping the types it opens. Answers false when a file could
    // not be written.
    bool RegisterType();
    // Binds the extension to the program. Answers false when a file could not be written.
    bool Associate(const QString &extension);
    // The extensions (".kvl") of the types that a desktop entry of the user's opens with this
    // program: its Exec line holds the program's file name and what follows it in Shell.
    QStringList GetAssociatedExtensions() const;

private:
    QString FichierEntree() const;
    QString FichierPaquet() const;
    // Writes the entry with these types; `ecrit` tells whether the file changed.
    bool EcrireEntree(const QStringList &types, bool &ecrit) const;

    QString FKeyName;
    QString FPathToApp;
    QString FShell;
    QString FTypeName;
    QString FDossierDonnees;
    QString FDossierConfiguration;
    TLanceurOutils FLanceur;
};

// The default runner: the tool is looked up in the PATH and run with its argument list, for a
// few seconds at most; nothing happens when it is missing. Answers whether it ran to its end.
bool LancerOutilSiPresent(const QString &programme, const QStringList &arguments);
