#pragma once
// Reads a Windows shortcut file (".LNK") and exposes what it holds. It reads shortcuts and writes
// none. Its two errors are shown with the caption "Erreur !".

#include <QString>

class TShellLink {
public:
    bool Update() const { return FUpdate; }
    // Reads the shortcut at Path again; Update then reads true whatever was written.
    void SetUpdate(bool update);
    // The shortcut last read completely.
    QString Path() const { return FPath; }
    // Reads the shortcut at `path`; the empty text does nothing.
    void SetPath(const QString &path);

    // The season file the shortcut leads to: the path it holds when that file is here, else its
    // relative path taken from the shortcut's own folder.
    QString Target() const { return FTarget; }
    QString WorkingDir() const { return FWorkingDir; }
    QString Description() const { return FDescription; }
    QString Arguments() const { return FArguments; }
    QString IconLocation() const { return FIconLocation; }
    // Signed: the system's own shortcuts name their icon by a negative resource number.
    qint32 IconNumber() const { return FIconNumber; }
    quint16 ShowCmd() const { return FShowCmd; }
    quint16 HotKey() const { return FHotKey; }

    // Reads the shortcut at `path` into the properties and answers whether it was read
    // completely. After a failure, Path is unchanged and every value not yet read keeps its
    // earlier one.
    bool Resolve(const QString &path);

private:
    bool FUpdate = true;
    QString FPath;
    QString FTarget;
    QString FWorkingDir;
    QString FDescription;
    QString FArguments;
    QString FIconLocation;
    qint32 FIconNumber = 0;
    quint16 FShowCmd = 0;
    quint16 FHotKey = 0;
};
