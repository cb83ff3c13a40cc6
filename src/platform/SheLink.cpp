/*
 * Reads a shortcut file into TShellLink. Resolve reads at most 1 MiB. LireLien checks the fixed
 * header and walks the optional sections in the order their flag bits say, LireInformationsLien
 * takes the local path from the link information, and CheminCible picks the file to open.
 * TLecteurOctets does all the reading and answers nothing for any read past the end, and any such
 * failure rejects the whole file. Only after a successful parse does Resolve copy the values into
 * the object's fields, stopping at the first one it cannot take.
 */
#include "platform/SheLink.h"

#include "common/Utilitaires.h"
#include "records/Codec1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <optional>

namespace {

// What a shortcut file holds, as its published binary layout stores it: a 76-byte header, the
// target's item identifiers, the link information with the target's local path, then the
// counted strings.
struct TContenuLien {
    QString CheminLocal;
    QString CheminRelatif;
    QString WorkingDir;
    QString Description;
    QString Arguments;
    QString IconLocation;
    qint32 IconIndex = 0;
    quint32 ShowCommand = 0;
    quint16 HotKey = 0;
};

constexpr quint32 TailleEntete = 0x4C;
// A reading limit of 1 MiB; bytes past it are never read, so a section that crosses it makes the
// file invalid.
constexpr qint64 TailleMaxLien = 1 << 20;
constexpr char IdentifiantLien[16] = {'\x01', '\x14', '\x02', '\x00', '\x00', '\x00', '\x00', '\x00',
                                      '\xC0', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x46'};

// Bits of the header's flags field at offset 0x14; each optional section or string is present only
// when its bit is set.
enum : quint32 {
    HasLinkTargetIDList = 0x001,
    HasLinkInfo = 0x002,
    HasName = 0x004,
    HasRelativePath = 0x008,
    HasWorkingDir = 0x010,
    HasArguments = 0x020,
    HasIconLocation = 0x040,
    IsUnicode = 0x080,
};
// Flag bit of the link information: the block holds a local base path and the offsets to find it.
constexpr quint32 VolumeIDAndLocalBasePath = 0x1;

// Reads little-endian values inside a block; any read past its end makes the whole file invalid.
class TLecteurOctets {
public:
    explicit TLecteurOctets(const QByteArray &octets) : FOctets(octets) {}

    // Written as FPosition <= size - n so nothing can overflow: with 100 bytes and the position at
    // 98, Reste(2) is true and Reste(3) false; a negative n is never enough.
    bool Reste(qsizetype n) const { return n >= 0 && FPosition <= FOctets.size() - n; }
    qsizetype Position() const { return FPosition; }

    std::optional<quint16> Mot()
    {
        if (!Reste(2))
            return std::nullopt;
        const quint16 v = qFromLittleEndian<quint16>(FOctets.constData() + FPosition);
        FPosition += 2;
        return v;
    }
    // Reads at an absolute position without moving; the check keeps all four bytes inside the
    // array.
    std::optional<quint32> Double(qsizetype position) const
    {
        if (position < 0 || position > FOctets.size() - 4)
            return std::nullopt;
        return qFromLittleEndian<quint32>(FOctets.constData() + position);
    }
    // Moves forward only when the read succeeded.
    std::optional<quint32> Double()
    {
        const auto v = Double(FPosition);
        if (v)
            FPosition += 4;
        return v;
    }
    bool Sauter(qsizetype n)
    {
        if (!Reste(n))
            return false;
        FPosition += n;
        return true;
    }
    // A counted string: a count of characters, then two bytes each in Unicode, else one byte each.
    std::optional<QString> Chaine(bool unicode)
    {
        const auto nombre = Mot();
        if (!nombre)
            return std::nullopt;
        // At most 65535 characters, so at most 131070 bytes, which qsizetype holds.
        const qsizetype taille = qsizetype(*nombre) * (unicode ? 2 : 1);
        if (!Reste(taille))
            return std::nullopt;
        const char *debut = FOctets.constData() + FPosition;
        FPosition += taille;
        if (!unicode)
            return Codec1252::Decoder(debut, taille);
        // Each two-byte unit becomes one QChar as it stands; surrogate pairs pass through
        // unchanged.
        QString texte(qsizetype(*nombre), Qt::Uninitialized);
        for (qsizetype i = 0; i < *nombre; ++i)
            texte[i] = QChar(qFromLittleEndian<quint16>(debut + 2 * i));
        return texte;
    }
    // A text ended by a zero byte, from `position` up to `fin`.
    std::optional<QString> TexteTermine(qsizetype position, qsizetype fin) const
    {
        // position must lie before fin and fin inside the array; the zero byte must come before
        // fin, so a text that runs to the end of its block is refused.
        if (position < 0 || fin > FOctets.size() || position >= fin)
            return std::nullopt;
        const qsizetype zero = FOctets.indexOf('\0', position);
        if (zero < 0 || zero >= fin)
            return std::nullopt;
        return Codec1252::Decoder(FOctets.constData() + position, zero - position);
    }
    // The same in two-byte characters, ended by a zero character.
    std::optional<QString> TexteTermineUnicode(qsizetype position, qsizetype fin) const
    {
        QString texte;
        // Steps in whole two-byte units from position; running out of bytes before a zero
        // character, at fin or at the array's end, gives nothing.
        for (qsizetype p = position; p >= 0 && p + 2 <= fin && p + 2 <= FOctets.size(); p += 2) {
            const quint16 c = qFromLittleEndian<quint16>(FOctets.constData() + p);
            if (c == 0)
                return texte;
            texte.append(QChar(c));
        }
        return std::nullopt;
    }

private:
    // Only a reference: the byte array must outlive the reader, as the argument of LireLien does.
    const QByteArray &FOctets;
    qsizetype FPosition = 0;
};

// The local path of the link information: its base path followed by the common path suffix.
std::optional<QString> LireInformationsLien(TLecteurOctets &lecteur)
{
    // Offsets inside the block count from its first byte, so debut is kept for every read below.
    const qsizetype debut = lecteur.Position();
    const auto taille = lecteur.Double(debut);
    const auto tailleEntete = lecteur.Double(debut + 4);
    const auto drapeaux = lecteur.Double(debut + 8);
    // The block must be at least 0x1C bytes, its header no longer than the block, and the whole
    // block present; the fixed fields read below lie within those 0x1C bytes or within a header of
    // at least 0x24.
    if (!taille || !tailleEntete || !drapeaux || *taille < 0x1C || *tailleEntete < 0x1C || *tailleEntete > *taille ||
        !lecteur.Reste(qsizetype(*taille)))
        return std::nullopt;
    const qsizetype fin = debut + qsizetype(*taille);
    QString chemin;
    // Without this flag there is no local path and the block gives an empty string.
    if (*drapeaux & VolumeIDAndLocalBasePath) {
        const auto base = lecteur.Double(debut + 16);
        const auto suffixe = lecteur.Double(debut + 24);
        if (!base || !suffixe)
            return std::nullopt;
        std::optional<QString> texteBase, texteSuffixe;
        // A header of 0x24 bytes or more carries offsets to two-byte texts at 28 and 32, used in
        // place of the one-byte texts found from 16 and 24.
        if (*tailleEntete >= 0x24) {
            const auto baseUnicode = lecteur.Double(debut + 28);
            const auto suffixeUnicode = lecteur.Double(debut + 32);
            if (!baseUnicode || !suffixeUnicode)
                return std::nullopt;
            texteBase = lecteur.TexteTermineUnicode(debut + qsizetype(*baseUnicode), fin);
            texteSuffixe = lecteur.TexteTermineUnicode(debut + qsizetype(*suffixeUnicode), fin);
        } else {
            texteBase = lecteur.TexteTermine(debut + qsizetype(*base), fin);
            texteSuffixe = lecteur.TexteTermine(debut + qsizetype(*suffixe), fin);
        }
        if (!texteBase || !texteSuffixe)
            return std::nullopt;
        chemin = *texteBase + *texteSuffixe;
    }
    // Leaves the reader just past the block, whatever part of it was read; the Reste check above
    // already proved the skip fits.
    lecteur.Sauter(qsizetype(*taille));
    return chemin;
}

std::optional<TContenuLien> LireLien(const QByteArray &octets)
{
    TLecteurOctets lecteur(octets);
    // The header size field must be exactly 0x4C and the 16 bytes after it must match
    // IdentifiantLien.
    if (octets.size() < qsizetype(TailleEntete) || lecteur.Double(0) != TailleEntete ||
        octets.mid(4, 16) != QByteArray(IdentifiantLien, sizeof IdentifiantLien))
        return std::nullopt;
    TContenuLien lien;
    // The size check above covers all 76 header bytes, so these fixed reads cannot fail and are
    // dereferenced as they are.
    const quint32 drapeaux = *lecteur.Double(0x14);
    lien.IconIndex = qint32(*lecteur.Double(0x38));
    lien.ShowCommand = *lecteur.Double(0x3C);
    lien.HotKey = qFromLittleEndian<quint16>(octets.constData() + 0x40);
    lecteur.Sauter(TailleEntete);

    if (drapeaux & HasLinkTargetIDList) {
        // The item identifier list starts with its two-byte size and is skipped; nothing of it is
        // kept.
        const auto taille = lecteur.Mot();
        if (!taille || !lecteur.Sauter(*taille))
            return std::nullopt;
    }
    if (drapeaux & HasLinkInfo) {
        const auto chemin = LireInformationsLien(lecteur);
        if (!chemin)
            return std::nullopt;
        lien.CheminLocal = *chemin;
    }
    // One flag sets the width of every counted string.
    const bool unicode = drapeaux & IsUnicode;
    // The strings follow one another in this fixed order, each only when its bit is set; reading
    // them in another order would take each value from the wrong string.
    const struct {
        quint32 Drapeau;
        QString *Valeur;
    } chaines[] = {
        {HasName, &lien.Description},    {HasRelativePath, &lien.CheminRelatif}, {HasWorkingDir, &lien.WorkingDir},
        {HasArguments, &lien.Arguments}, {HasIconLocation, &lien.IconLocation},
    };
    for (const auto &c : chaines)
        if (drapeaux & c.Drapeau) {
            const auto texte = lecteur.Chaine(unicode);
            if (!texte)
                return std::nullopt;
            *c.Valeur = *texte;
        }
    return lien;
}

// The file to open: the stored path when it is here as it stands, else the relative path
// taken from the shortcut's folder; empty when the shortcut holds neither.
QString CheminCible(const TContenuLien &lien, const QString &cheminLien)
{
    // The stored local path wins only when that file exists here.
    if (!lien.CheminLocal.isEmpty() && QFileInfo::exists(lien.CheminLocal))
        return lien.CheminLocal;
    if (!lien.CheminRelatif.isEmpty()) {
        QString relatif = lien.CheminRelatif;
        // Backslashes become slashes so QDir joins the parts: a shortcut /home/u/docs/a.lnk with
        // relative path ..\x\f.txt gives /home/u/x/f.txt.
        relatif.replace(u'\\', u'/');
        const QString voisin = QDir::cleanPath(QFileInfo(cheminLien).absoluteDir().filePath(relatif));
        // A relative target is taken when it exists, or when there is no local path to fall back
        // on.
        if (QFileInfo::exists(voisin) || lien.CheminLocal.isEmpty())
            return voisin;
    }
    // Otherwise the local path is answered even if it does not exist; it is empty only when
    // neither path was stored.
    return lien.CheminLocal;
}

void ErreurLien(const QString &texte)
{
    AfficherMessage(texte, QStringLiteral("Erreur !"), Mb::Erreur);
}

} // namespace

void TShellLink::SetUpdate(bool)
{
    // Reads the shortcut again from the path of the last success; FUpdate becomes true whatever
    // Resolve answers, and the argument is not looked at.
    Resolve(FPath);
    FUpdate = true;
}

void TShellLink::SetPath(const QString &path)
{
    // The result of Resolve is dropped; on failure FPath keeps its earlier value.
    Resolve(path);
}

bool TShellLink::Resolve(const QString &path)
{
    // An empty path fails without a message.
    if (path.isEmpty())
        return false;
    QFile fichier(path);
    std::optional<TContenuLien> lien;
    // A shortcut is a few hundred bytes: a larger file is not read whole.
    if (fichier.open(QIODevice::ReadOnly))
        lien = LireLien(fichier.read(TailleMaxLien));
    if (!lien) {
        ErreurLien(QStringLiteral("Fichier lien incorrect"));
        return false;
    }
    // The values come in this order; one that cannot be given stops the reading there.
    FWorkingDir = lien->WorkingDir;
    const QString cible = CheminCible(*lien, path);
    // A failure here or at the show-command check leaves the fields already set changed while
    // FPath keeps its earlier value.
    if (cible.isEmpty()) {
        ErreurLien(QStringLiteral("Erreur de lecture du fichier lien"));
        return false;
    }
    FTarget = cible;
    FIconLocation = lien->IconLocation;
    FIconNumber = lien->IconIndex;
    FDescription = lien->Description;
    // FShowCmd holds 16 bits, so a larger stored value is refused rather than cut.
    if (lien->ShowCommand > 0xFFFF) {
        ErreurLien(QStringLiteral("Erreur de lecture du fichier lien"));
        return false;
    }
    FShowCmd = quint16(lien->ShowCommand);
    FHotKey = lien->HotKey;
    FArguments = lien->Arguments;
    // FPath changes last, only once every value was taken.
    FPath = path;
    return true;
}
