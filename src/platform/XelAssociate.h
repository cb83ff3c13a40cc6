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
// - the icons of the program and of its type of file, in the user's icon theme (hicolor), at
//   each of the theme's sizes; the entry and the type name them.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

// Runs a tool of the desktop with its arguments, when the system has it.
using TLanceurOutils = std::function<void(const QString &programme, const QStringList &arguments)>;
// Draws an icon as a square picture of the side asked.
using TDessinIcone = std::function<QImage(int taille)>;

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

    // The program's icon: its name in the icon theme, which the entry shows, and its drawing.
    QString Icon() const { return FIcon; }
    void SetIcon(const QString &nom, TDessinIcone dessin);
    // The drawing of the icon of our type's files, installed under the type's icon name.
    void SetIconeType(TDessinIcone dessin) { FDessinIconeType = std::move(dessin); }
    QString NomIconeType() const;

    void SetDossierDonnees(const QString &dossier) { FDossierDonnees = dossier; }
    void SetDossierConfiguration(const QString &dossier) { FDossierConfiguration = dossier; }
    void SetLanceurOutils(TLanceurOutils lanceur);

    // ".KVL" for "KVL", ".KVL" and "X.KVL"; from the first "." on, so ".B.C" for "A.B.C".
    static QString GetExtension(const QString &texte);
    static QString StripDot(const QString &texte);
    // The program as a desktop entry's argument, quoted only when it holds a character that
    // the entry's rules reserve, followed by the file's field code.
    static QString CommandeOuverture(const QString &programme);

    QString IdentifiantBureau() const;
    QString TypeMime() const;

    // Writes the desktop entry, keeping the types it opens, and installs the program's icon and
    // its type's. Answers false when a file could not be written.
    bool RegisterType();
    // Installs an icon in the user's icon theme at each of its sizes where it has no picture
    // yet; `contexte` is "apps" for a program, "mimetypes" for a type of file. Answers false
    // when a file could not be written.
    bool InstallerIcone(const QString &nom, const QString &contexte, const TDessinIcone &dessin) const;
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
    QString FIcon;
    TDessinIcone FDessinIcone;
    TDessinIcone FDessinIconeType;
    QString FDossierDonnees;
    QString FDossierConfiguration;
    TLanceurOutils FLanceur;
};

// The default runner: the tool is looked up in the PATH and run with its argument list, for a
// few seconds at most; nothing happens when it is missing. Answers whether it ran to its end.
bool LancerOutilSiPresent(const QString &programme, const QStringList &arguments);
