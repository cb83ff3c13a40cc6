#pragma once
// A short list of file names, most recent first, mirrored as numbered items of a menu; picking
// an item reports its file. The list also turns into one line of text and back, to be kept
// between runs.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// Where the items go: before or after the menu item, in the menu that holds it, or in its sub-menu.
enum class TRecentFileListMode { rflBefore = 0, rflAfter = 1, rflSubMenu = 2 };

class TRecentFileList : public QObject {
    Q_OBJECT
public:
    // The menu items are made children of `owner`, as the window's own menu items are.
    explicit TRecentFileList(QObject *owner);

    const QStringList &Files() const { return FFiles; }
    const QList<QAction *> &MenuItems() const { return FMenuItems; }

    QAction *MenuItem() const { return FMenuItem; }
    void SetMenuItem(QAction *item);
    int MaxEntries() const { return FMaxEntries; }
    void SetMaxEntries(int nombre);
    TRecentFileListMode Mode() const { return FMode; }
    void SetMode(TRecentFileListMode mode);
    int InitialCounter() const { return FInitialCounter; }
    void SetInitialCounter(int numero);

    void AddFile(const QString &fileName);
    void RemoveFile(const QString &fileName);
    // Each name followed by "|".
    QString GetText() const;
    void SetText(const QString &texte);

    QString GetItemCaption(int index) const;

signals:
    void MenuClick(TRecentFileList *sender, const QString &fileName);

private:
    int IndiceFichier(const QString &fileName) const;
    QAction *NewMenuItem();
    void ClearMenu();
    void RebuildMenu();
    void UpdateMenu();
    void DoMenuClick(QAction *item);

    QStringList FFiles;
    QList<QAction *> FMenuItems;
    QAction *FMenuItem = nullptr;
    int FMaxEntries = 5;
    TRecentFileListMode FMode = TRecentFileListMode::rflSubMenu;
    int FInitialCounter = 0;
};
