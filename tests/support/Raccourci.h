#pragma once
// Shortcut files (".LNK") built byte by byte, as the desktop writes them, for the tests that read
// them.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <optional>

// Builds a shortcut file as the desktop writes one: header, an item identifier list, the link
// information with its local path, then the counted strings.
struct TLienAEcrire {
    std::optional<QString> CheminLocal; // in the link information, as single-byte text
    bool CheminUnicode = false; // the link information also holds it in Unicode
    QString Description;
    QString CheminRelatif;
    QString WorkingDir;
    QString Arguments;
    QString IconLocation;
    bool Unicode = true;
    qint32 IconIndex = 0;
    quint32 ShowCommand = 1;
    quint16 HotKey = 0;
};

namespace DetailLien {

inline void Ajouter32(QByteArray &o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

inline void Ajouter16(QByteArray &o, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    o.append(b, 2);
}

inline QByteArray EnUnicode(const QString &t)
{
    QByteArray o;
    for (QChar c : t)
        Ajouter16(o, c.unicode());
    return o;
}

} // namespace DetailLien

inline QByteArray OctetsLien(const TLienAEcrire &l)
{
    using namespace DetailLien;
    quint32 drapeaux = 0x01; // an item identifier list
    if (l.CheminLocal)
        drapeaux |= 0x02;
    const struct {
        quint32 Drapeau;
        const QString &Texte;
    } chaines[] = {{0x04, l.Description},
                   {0x08, l.CheminRelatif},
                   {0x10, l.WorkingDir},
                   {0x20, l.Arguments},
                   {0x40, l.IconLocation}};
    for (const auto &c : chaines)
        if (!c.Texte.isEmpty())
            drapeaux |= c.Drapeau;
    if (l.Unicode)
        drapeaux |= 0x80;

    QByteArray o;
    Ajouter32(o, 0x4C);
    o.append(QByteArray::fromHex("0114020000000000c000000000000046"));
    Ajouter32(o, drapeaux);
    o.append(QByteArray(4 + 24 + 4, '\0')); // attributes, times, size
    Ajouter32(o, quint32(l.IconIndex));
    Ajouter32(o, l.ShowCommand);
    Ajouter16(o, l.HotKey);
    o.append(QByteArray(10, '\0'));

    const QByteArray element = QByteArray::fromHex("1400") + QByteArray(18, 'x'); // one item of 20 bytes
    Ajouter16(o, quint16(element.size() + 2));
    o.append(element);
    Ajouter16(o, 0);

    if (l.CheminLocal) {
        const quint32 tailleEntete = l.CheminUnicode ? 0x24 : 0x1C;
        const QByteArray volume = QByteArray::fromHex("1000000003000000aabbccdd10000000"); // an empty label
        QByteArray base = l.CheminLocal->toLatin1() + '\0';
        const QByteArray suffixe("\0", 1);
        const quint32 positionVolume = tailleEntete;
        const quint32 positionBase = positionVolume + quint32(volume.size());
        const quint32 positionSuffixe = positionBase + quint32(base.size());
        const quint32 positionBaseU = positionSuffixe + quint32(suffixe.size());
        const QByteArray baseU = EnUnicode(*l.CheminLocal) + QByteArray(2, '\0');
        const quint32 positionSuffixeU = positionBaseU + quint32(baseU.size());
        QByteArray info;
        Ajouter32(info, tailleEntete);
        Ajouter32(info, 0x1); // a volume and a local base path
        Ajouter32(info, positionVolume);
        Ajouter32(info, positionBase);
        Ajouter32(info, 0);
        Ajouter32(info, positionSuffixe);
        if (l.CheminUnicode) {
            Ajouter32(info, positionBaseU);
            Ajouter32(info, positionSuffixeU);
        }
        info += volume + base + suffixe;
        if (l.CheminUnicode)
            info += baseU + QByteArray(2, '\0');
        Ajouter32(o, quint32(info.size() + 4));
        o += info;
    }
    for (const auto &c : chaines)
        if (!c.Texte.isEmpty()) {
            Ajouter16(o, quint16(c.Texte.size()));
            o += l.Unicode ? EnUnicode(c.Texte) : c.Texte.toLatin1();
        }
    Ajouter32(o, 0); // no extra data
    return o;
}
