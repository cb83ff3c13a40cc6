#include "components/RecentList.h"

#include "common/Utilitaires.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// The menu that shows `item` among its entries, if any.
QMenu *MenuContenant(QAction *item)
{
    for (QObject *objet : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(objet))
            return menu;
    return nullptr;
}

// A name that the plain text form would lose: one holding "|", or with a blank at either end.
bool PerduEnClair(const QString &nom)
{
    return nom.isEmpty() || nom.contains(u'|') || SansBlancs(nom) != nom;
}

// In the marked form, "%", "|" and the blanks at both ends of a name are written as %XX.
QString Echapper(const QString &nom)
{
    const QString milieu = SansBlancs(nom);
    const qsizetype debut = milieu.isEmpty() ? nom.size() : nom.indexOf(milieu);
    const qsizetype fin = debut + milieu.size();
    QString sortie;
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom.at(i);
        if (i < debut || i >= fin || c == u'%' || c == u'|') {
            for (const char octet : QString(c).toUtf8())
                sortie += u'%' + QString::number(quint8(octet), 16).toUpper().rightJustified(2, u'0');
        } else {
            sortie += c;
        }
    }
    return sortie;
}

QString Restituer(const QString &morceau)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(morceau.toUtf8()));
}

} // namespace

TRecentFileList::TRecentFileList(QObject *owner) : QObject(owner)
{
}

void TRecentFileList::SetMenuItem(QAction *item)
{
    if (item == FMenuItem)
        return;
    FMenuItem = item;
    RebuildMenu();
}

void TRecentFileList::SetMaxEntries(int nombre)
{
    if (nombre == FMaxEntries)
        return;
    FMaxEntries = nombre;
    UpdateMenu();
}

void TRecentFileList::SetMode(TRecentFileListMode mode)
{
    if (mode == FMode)
        return;
    FMode = mode;
    RebuildMenu();
}

void TRecentFileList::SetInitialCounter(int numero)
{
    if (numero == FInitialCounter)
        return;
    FInitialCounter = numero;
    UpdateMenu();
}

int TRecentFileList::IndiceFichier(const QString &fileName) const
{
    for (int i = 0; i < FFiles.size(); ++i)
        if (FFiles.at(i) == fileName) // two names that differ in case are two files
            return i;
    return -1;
}

void TRecentFileList::AddFile(const QString &fileName)
{
    const int indice = IndiceFichier(fileName);
    if (indice != 0) {
        if (indice > 0)
            FFiles.removeAt(indice);
        FFiles.prepend(fileName);
    }
    while (FFiles.size() > FMaxEntries && !FFiles.isEmpty())
        FFiles.removeLast();
    UpdateMenu();
}

void TRecentFileList::RemoveFile(const QString &fileName)
{
    const int indice = IndiceFichier(fileName);
    if (indice < 0)
        return;
    FFiles.removeAt(indice);
    RebuildMenu();
}

QString TRecentFileList::GetText() const
{
    // The plain form, each name followed by "|", as long as it keeps every name; otherwise the
    // marked form, which starts with "|" (never the start of a plain text) and escapes the names.
    const bool marque = std::any_of(FFiles.cbegin(), FFiles.cend(), PerduEnClair);
    QString texte = marque ? QStringLiteral("|") : QString();
    for (const QString &fichier : FFiles)
        texte += (marque ? Echapper(fichier) : fichier) + u'|';
    return texte;
}

void TRecentFileList::SetText(const QString &texte)
{
    FFiles.clear();
    const bool marque = texte.startsWith(u'|');
    for (const QString &morceau : texte.split(u'|')) {
        const QString nom = marque ? Restituer(SansBlancs(morceau)) : SansBlancs(morceau);
        if (!nom.isEmpty())
            FFiles.append(nom);
    }
    RebuildMenu();
}

QString TRecentFileList::GetItemCaption(int index) const
{
    // A "&" of the name is shown as itself, not taken as an accelerator.
    QString nom = FFiles.value(index);
    nom.replace(u'&', QStringLiteral("&&"));
    return u'&' + QString::number(FInitialCounter + index) + u' ' + nom;
}

QAction *TRecentFileList::NewMenuItem()
{
    if (!FMenuItem)
        return nullptr;
    auto *item = new QAction(parent() ? parent() : this);
    switch (FMode) {
    case TRecentFileListMode::rflBefore:
        if (QMenu *menu = MenuContenant(FMenuItem))
            menu->insertAction(FMenuItem, item);
        break;
    case TRecentFileListMode::rflAfter:
        if (QMenu *menu = MenuContenant(FMenuItem)) {
            const QList<QAction *> entrees = menu->actions();
            QAction *precedent = FMenuItems.isEmpty() ? FMenuItem : FMenuItems.last();
            const qsizetype suivant = entrees.indexOf(precedent) + 1;
            menu->insertAction(suivant > 0 && suivant < entrees.size() ? entrees.at(suivant) : nullptr, item);
        }
        break;
    case TRecentFileListMode::rflSubMenu:
        if (QMenu *sousMenu = FMenuItem->menu())
            sousMenu->addAction(item);
        break;
    }
    FMenuItems.append(item);
    connect(item, &QAction::triggered, this, [this, item] { DoMenuClick(item); });
    return item;
}

void TRecentFileList::ClearMenu()
{
    qDeleteAll(FMenuItems);
    FMenuItems.clear();
}

void TRecentFileList::RebuildMenu()
{
    ClearMenu();
    UpdateMenu();
}

void TRecentFileList::UpdateMenu()
{
    if (!FMenuItem)
        return;
    for (int i = 0; i < FFiles.size(); ++i) {
        QAction *item = i < FMenuItems.size() ? FMenuItems.at(i) : NewMenuItem();
        item->setText(GetItemCaption(i));
        item->setData(i);
    }
    // A list cut shorter leaves no item without a file.
    while (FMenuItems.size() > FFiles.size())
        delete FMenuItems.takeLast();
}

void TRecentFileList::DoMenuClick(QAction *item)
{
    const int indice = item->data().toInt();
    if (indice >= 0 && indice < FFiles.size())
        emit MenuClick(this, FFiles.at(indice));
}
