/*
 * Registers a program with the freedesktop desktop under the user's data and configuration
 * folders: a desktop entry under applications, a MIME package under mime/packages, PNG icons in
 * the hicolor theme and a default line in mimeapps.list. Associate finds the type that already
 * claims the extension in the user's packages, or else adds the program's own type,
 * "application/x-" plus the lowercase key name. It then adds that type to the entry's MimeType
 * list and puts the entry first among the type's defaults. Each file is rewritten only when its
 * bytes change, and only then are the cache tools run through the replaceable launcher.
 * GetAssociatedExtensions goes the other way: from entries whose Exec names the program, to their
 * types, to those types' single-extension globs.
 */
#include "platform/XelAssociate.h"

#include "common/Icones.h"
#include "records/ComparaisonNoms.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace {

const QString GroupeEntree = QStringLiteral("[Desktop Entry]");
const QString GroupeDefauts = QStringLiteral("[Default Applications]");
// The namespace written as the package's default one; LirePaquet matches elements by local name
// and does not check it.
const QString EspaceMime = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// A value of a desktop entry or of mimeapps.list is one line: its backslashes and line breaks
// are written as escapes.
QString EchapperValeur(const QString &valeur)
{
    QString resultat;
    // For instance, a line break becomes the two characters backslash and n, and a backslash
    // becomes two backslashes; spaces are left as they are.
    for (QChar c : valeur) {
        if (c == u'\\')
            resultat += QStringLiteral("\\\\");
        else if (c == u'\n')
            resultat += QStringLiteral("\\n");
        else if (c == u'\r')
            resultat += QStringLiteral("\\r");
        else if (c == u'\t')
            resultat += QStringLiteral("\\t");
        else
            resultat += c;
    }
    return resultat;
}

QString LireValeur(const QString &brut)
{
    QString resultat;
    for (qsizetype i = 0; i < brut.size(); ++i) {
        const QChar c = brut[i];
        // The second test keeps a trailing lone backslash as it is instead of reading past the
        // end.
        if (c != u'\\' || i + 1 == brut.size()) {
            resultat += c;
            continue;
        }
        // Advancing i here consumes the escaped character, so the three characters \, \, s read as
        // a backslash followed by s, not as a space.
        const QChar suite = brut[++i];
        if (suite == u's')
            resultat += u' ';
        else if (suite == u'n')
            resultat += u'\n';
        else if (suite == u't')
            resultat += u'\t';
        else if (suite == u'r')
            resultat += u'\r';
        else if (suite == u'\\')
            resultat += u'\\';
        else
            resultat += QStringLiteral("\\") + suite;
    }
    return resultat;
}

// A missing or unreadable file reads as the empty text, which LireEntree turns into no keys and
// AvecDefaut into a file with no lines.
QString LireTexte(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(fichier.readAll());
}

// The keys of an entry's main group, their values read.
QHash<QString, QString> LireEntree(const QString &chemin)
{
    QHash<QString, QString> cles;
    bool dansGroupe = false;
    const QStringList lignes = LireTexte(chemin).split(u'\n');
    for (const QString &ligne : lignes) {
        const QString l = ligne.trimmed();
        if (l.startsWith(u'[')) {
            // Each group header switches reading on or off, so only keys between "[Desktop Entry]"
            // and the next header are kept, and the same key in another group does not overwrite
            // them.
            dansGroupe = l == GroupeEntree;
            continue;
        }
        const qsizetype egal = l.indexOf(u'=');
        // Requiring egal > 0 skips lines that have no '=' or that start with one. A key met twice
        // keeps its last value, and localised keys such as Name[fr] stay distinct keys.
        if (dansGroupe && egal > 0 && !l.startsWith(u'#'))
            cles.insert(l.left(egal).trimmed(), LireValeur(l.mid(egal + 1).trimmed()));
    }
    return cles;
}

// Splits a ';' list, trimming each element and dropping empty ones: "a; ;b;" gives a and b.
QStringList ListeDeValeurs(const QString &valeur)
{
    QStringList elements;
    for (const QString &e : valeur.split(u';'))
        if (!e.trimmed().isEmpty())
            elements.append(e.trimmed());
    return elements;
}

// One mime-type element of a package. Nom is its type attribute, Motifs holds its glob patterns in
// document order, and Icone is the name of its icon element.
struct TTypeMime {
    QString Nom;
    QString Description;
    QStringList Motifs;
    QString Icone;
};

// The types of a package of the MIME database, with their description in no particular
// language and their glob patterns.
QList<TTypeMime> LirePaquet(const QString &chemin)
{
    QList<TTypeMime> types;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return types;
    QXmlStreamReader xml(&fichier);
    // Only a document whose root is mime-info is read; any other root leaves the list empty.
    if (xml.readNextStartElement() && xml.name() == u"mime-info") {
        while (xml.readNextStartElement()) {
            if (xml.name() != u"mime-type") {
                xml.skipCurrentElement();
                continue;
            }
            TTypeMime type;
            type.Nom = xml.attributes().value(QStringLiteral("type")).toString();
            // Each branch must leave the reader at the child's end tag: readElementText does so
            // for the comment, and skipCurrentElement for the rest, so that the next call sees a
            // sibling.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"glob") {
                    type.Motifs.append(xml.attributes().value(QStringLiteral("pattern")).toString());
                    xml.skipCurrentElement();
                } else if (xml.name() == u"icon") {
                    type.Icone = xml.attributes().value(QStringLiteral("name")).toString();
                    xml.skipCurrentElement();
                } else if (xml.name() == u"comment" && !xml.attributes().hasAttribute(QStringLiteral("xml:lang"))) {
                    type.Description = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            // A mime-type with no type attribute is dropped.
            if (!type.Nom.isEmpty())
                types.append(type);
        }
    }
    // A package that is not well formed counts for nothing, as the database's tools see it.
    if (xml.hasError())
        types.clear();
    return types;
}

// Writes each type as comment, then icon, then globs, in that order. An empty description or icon
// is left out.
QByteArray EcrirePaquet(const QList<TTypeMime> &types)
{
    QByteArray contenu;
    QXmlStreamWriter xml(&contenu);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(EspaceMime);
    xml.writeStartElement(QStringLiteral("mime-info"));
    for (const TTypeMime &type : types) {
        xml.writeStartElement(QStringLiteral("mime-type"));
        xml.writeAttribute(QStringLiteral("type"), type.Nom);
        if (!type.Description.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), type.Description);
        if (!type.Icone.isEmpty()) {
            // writeEmptyElement leaves the element open for attributes, so the attribute written
            // next lands on it.
            xml.writeEmptyElement(QStringLiteral("icon"));
            xml.writeAttribute(QStringLiteral("name"), type.Icone);
        }
        for (const QString &motif : type.Motifs) {
            xml.writeEmptyElement(QStringLiteral("glob"));
            xml.writeAttribute(QStringLiteral("pattern"), motif);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return contenu;
}

// The packages of the user's data folder, in name order.
QStringList Paquets(const QString &dossierDonnees)
{
    QStringList chemins;
    const QDir dossier(QDir(dossierDonnees).filePath(QStringLiteral("mime/packages")));
    // Name order is the order in which Associate looks for the extension's owner, so the first
    // package by name that claims it wins.
    for (const QString &nom : dossier.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        chemins.append(dossier.filePath(nom));
    return chemins;
}

// Writes the file only when its content differs; `ecrit` tells whether it did.
bool EcrireSiDifferent(const QString &chemin, const QByteArray &contenu, bool &ecrit)
{
    ecrit = false;
    QFile ancien(chemin);
    // An identical file answers true with ecrit false, so callers skip the cache tools. A missing
    // or unreadable file falls through to writing.
    if (ancien.open(QIODevice::ReadOnly) && ancien.readAll() == contenu)
        return true;
    ancien.close();
    // The folders are made first, since neither the file nor QSaveFile's temporary file beside it
    // can be created without them.
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        return false;
    // QSaveFile replaces the file only on commit, so a failed write leaves the old content in
    // place.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size() || !fichier.commit())
        return false;
    ecrit = true;
    return true;
}

// mimeapps.list with `id` first among the default applications of `type`; the applications
// listed before stay, behind it, and every other line is kept as it was.
QString AvecDefaut(const QString &contenu, const QString &type, const QString &id)
{
    // A trailing newline would leave an empty last element; dropping it keeps the final join plus
    // newline from adding a blank line at each rewrite.
    QStringList lignes = contenu.split(u'\n');
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    // Builds the type's line with id first, then the earlier ids in their order without repeats.
    // Example: the earlier value "b.desktop;a.desktop;b.desktop;" with id a.desktop gives
    // "type=a.desktop;b.desktop;".
    const auto ligneDefaut = [&type, &id](const QString &valeur) -> QString {
        QStringList ids{id};
        for (const QString &autre : ListeDeValeurs(LireValeur(valeur)))
            if (autre != id && !ids.contains(autre))
                ids.append(autre);
        return type + u'=' + EchapperValeur(ids.join(u';')) + u';';
    };

    // Only the first [Default Applications] group is looked at.
    qsizetype groupe = -1;
    for (qsizetype i = 0; i < lignes.size() && groupe < 0; ++i)
        if (lignes[i].trimmed() == GroupeDefauts)
            groupe = i;
    // With no such group, one is appended at the end, after a blank line unless the file was
    // empty.
    if (groupe < 0) {
        if (!lignes.isEmpty())
            lignes.append(QString());
        lignes.append(GroupeDefauts);
        lignes.append(ligneDefaut(QString()));
        return lignes.join(u'\n') + u'\n';
    }
    qsizetype dernier = groupe;
    // The scan stops at the next header. A line for the type is rewritten in place, and everything
    // else is returned untouched.
    for (qsizetype i = groupe + 1; i < lignes.size() && !lignes[i].trimmed().startsWith(u'['); ++i) {
        const QString l = lignes[i].trimmed();
        const qsizetype egal = l.indexOf(u'=');
        if (egal > 0 && l.left(egal).trimmed() == type) {
            lignes[i] = ligneDefaut(l.mid(egal + 1).trimmed());
            return lignes.join(u'\n') + u'\n';
        }
        // dernier follows the group's last non-blank line, so a new line goes right after it
        // rather than after the blank lines before the next group.
        if (!l.isEmpty())
            dernier = i;
    }
    lignes.insert(dernier + 1, ligneDefaut(QString()));
    return lignes.join(u'\n') + u'\n';
}

// A glob of a single extension ("*.kvl"), as the extension (".kvl"); empty for any other.
QString ExtensionDuMotif(const QString &motif)
{
    // size < 3 rejects "*." alone, and mid(1) keeps the dot. "*.tar.gz" gives ".tar.gz", while
    // "*.tar.*" or "*.[ch]" give empty.
    if (!motif.startsWith(u"*.") || motif.size() < 3)
        return QString();
    const QString extension = motif.mid(1);
    for (QChar c : extension)
        if (c == u'*' || c == u'?' || c == u'[')
            return QString();
    return extension;
}

} // namespace

// Answers false when the program is not found on the path, or when it did not start or end within
// five seconds. The tool's exit code is not looked at.
bool LancerOutilSiPresent(const QString &programme, const QStringList &arguments)
{
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty())
        return false;
    // The caches are rebuilt before the start goes on, as the desktop is told at once that
    // the files changed; the tools take a moment on the user's own folder.
    QProcess outil;
    outil.start(chemin, arguments);
    return outil.waitForStarted() && outil.waitForFinished(5000);
}

TXelAssociate::TXelAssociate()
    : FDossierDonnees(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
      FDossierConfiguration(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
    // The empty launcher installs the default one, so FLanceur is never empty.
    SetLanceurOutils({});
}

void TXelAssociate::SetLanceurOutils(TLanceurOutils lanceur)
{
    // An empty launcher puts back the default, which runs the tool if it is present and drops its
    // answer.
    if (lanceur)
        FLanceur = std::move(lanceur);
    else
        FLanceur = [](const QString &programme, const QStringList &arguments) {
            LancerOutilSiPresent(programme, arguments);
        };
}

// Gives an extension with its dot: "file.kvl" gives ".kvl", "kvl" gives ".kvl" and ".kvl" stays.
// Everything from the first dot is kept, so "a.tar.gz" gives ".tar.gz".
QString TXelAssociate::GetExtension(const QString &texte)
{
    const qsizetype point = texte.indexOf(u'.');
    if (point >= 1)
        return texte.mid(point);
    return texte.startsWith(u'.') ? texte : QStringLiteral(".") + texte;
}

QString TXelAssociate::StripDot(const QString &texte)
{
    return texte.startsWith(u'.') ? texte.mid(1) : texte;
}

QString TXelAssociate::CommandeOuverture(const QString &programme)
{
    // A "%" is doubled so that it is no field code. Quotes only where the entry's rules ask for
    // them: some desktops' tools take the first word of the line as it stands, quotes included.
    static const QString Reserves = QStringLiteral(" \t\n\"'\\><~|&;$*?#`");
    // Quoting is all or nothing: one reserved character anywhere quotes the whole path. Example:
    // "/opt/My App/kv" gives "\"/opt/My App/kv\" %f", while "/usr/bin/kv%1" gives "/usr/bin/kv%%1
    // %f", unquoted.
    const bool entreGuillemets =
        std::any_of(programme.begin(), programme.end(), [](QChar c) { return Reserves.contains(c); });
    QString argument;
    for (QChar c : programme) {
        // Inside double quotes these four keep a meaning and get a backslash.
        if (entreGuillemets && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        else if (c == u'%')
            argument += u'%';
        argument += c;
    }
    if (entreGuillemets)
        argument = u'"' + argument + u'"';
    // %f asks the desktop to pass one local file per launch.
    return argument + QStringLiteral(" %f");
}

// Only stores the name and the drawing; nothing is written until RegisterType.
void TXelAssociate::SetIcon(const QString &nom, TDessinIcone dessin)
{
    FIcon = nom;
    FDessinIcone = std::move(dessin);
}

// Follows the MIME icon naming, '/' becoming '-': a key name "Kv" gives "application-x-kv".
QString TXelAssociate::NomIconeType() const
{
    return TypeMime().replace(u'/', u'-');
}

bool TXelAssociate::InstallerIcone(const QString &nom, const QString &contexte, const TDessinIcone &dessin) const
{
    const QDir theme(QDir(FDossierDonnees).filePath(QStringLiteral("icons/hicolor")));
    bool installee = false;
    for (int taille : TaillesIcones()) {
        // Each size goes to hicolor/<n>x<n>/<contexte>/<nom>.png; size 48 in context apps gives
        // 48x48/apps/<nom>.png.
        const QString chemin = theme.filePath(QStringLiteral("%1x%1/%2/%3.png").arg(taille).arg(contexte, nom));
        // A picture in place is kept: drawing and compressing them all at every start would
        // cost more than the rest of the association.
        if (QFileInfo::exists(chemin))
            continue;
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        // A drawing that cannot be encoded or written stops at that size: sizes already written
        // stay, and the theme folder's time is not touched.
        if (!dessin(taille).save(&tampon, "PNG"))
            return false;
        bool ecrit = false;
        if (!EcrireSiDifferent(chemin, png, ecrit))
            return false;
        installee = installee || ecrit;
    }
    // The desktops look again at a theme whose folder changed.
    if (installee)
        utimensat(AT_FDCWD, QFile::encodeName(theme.path()).constData(), nullptr, 0);
    return true;
}

QString TXelAssociate::IdentifiantBureau() const
{
    // The entry's file name, the id in mimeapps.list and the type all derive from the lowercase
    // key name, so changing FKeyName moves all three together.
    return FKeyName.toLower() + QStringLiteral(".desktop");
}

QString TXelAssociate::TypeMime() const
{
    return QStringLiteral("application/x-") + FKeyName.toLower();
}

QString TXelAssociate::FichierEntree() const
{
    return QDir(FDossierDonnees).filePath(QStringLiteral("applications/") + IdentifiantBureau());
}

QString TXelAssociate::FichierPaquet() const
{
    return QDir(FDossierDonnees)
        .filePath(QStringLiteral("mime/packages/") + FKeyName.toLower() + QStringLiteral(".xml"));
}

bool TXelAssociate::EcrireEntree(const QStringList &types, bool &ecrit) const
{
    // The entry is rebuilt whole from the object's fields each time; only the types passed in
    // carry over from the file.
    QString texte = GroupeEntree + u'\n';
    texte += QStringLiteral("Type=Application\n");
    texte += QStringLiteral("Name=") + EchapperValeur(FKeyName) + u'\n';
    if (!FPathToApp.isEmpty())
        texte += QStringLiteral("TryExec=") + EchapperValeur(FPathToApp) + u'\n';
    texte += QStringLiteral("Exec=") + EchapperValeur(FShell) + u'\n';
    if (!FIcon.isEmpty())
        texte += QStringLiteral("Icon=") + EchapperValeur(FIcon) + u'\n';
    // Only a way to open the files, as the file managers offer it; no launcher of its own.
    texte += QStringLiteral("NoDisplay=true\n");
    texte += QStringLiteral("Terminal=false\n");
    if (!types.isEmpty())
        texte += QStringLiteral("MimeType=") + types.join(u';') + QStringLiteral(";\n");
    return EcrireSiDifferent(FichierEntree(), texte.toUtf8(), ecrit);
}

bool TXelAssociate::RegisterType()
{
    bool ecrit = false;
    // The types already in the entry are read back first, so that registering again keeps those
    // that Associate added.
    const QStringList types = ListeDeValeurs(LireEntree(FichierEntree()).value(QStringLiteral("MimeType")));
    if (!EcrireEntree(types, ecrit))
        return false;
    // update-desktop-database runs only when the entry's bytes changed.
    if (ecrit)
        FLanceur(QStringLiteral("update-desktop-database"),
                 {QDir(FDossierDonnees).filePath(QStringLiteral("applications"))});
    if (FDessinIcone && !FIcon.isEmpty() && !InstallerIcone(FIcon, QStringLiteral("apps"), FDessinIcone))
        return false;
    // The application icon and the type icon are each installed only when a drawing was given; the
    // first failure answers false.
    return !FDessinIconeType || InstallerIcone(NomIconeType(), QStringLiteral("mimetypes"), FDessinIconeType);
}

bool TXelAssociate::Associate(const QString &extension)
{
    // Example: "KVL" and ".kvl" both give the glob "*.kvl".
    const QString motif = QStringLiteral("*") + GetExtension(extension).toLower();

    // The type that holds the extension already, in the user's own database, keeps its name
    // and its description; else our own type takes the extension.
    QString type;
    // Every package is scanned, ours included. The first glob, in package name order and then
    // document order, that NomsEgaux matches decides the type; later matches do not change it.
    for (const QString &paquet : Paquets(FDossierDonnees)) {
        for (const TTypeMime &t : LirePaquet(paquet))
            for (const QString &m : t.Motifs)
                if (type.isEmpty() && NomsEgaux(m, motif))
                    type = t.Nom;
    }
    bool paquetEcrit = false;
    // Our package is rewritten when nobody else claims the extension, or whenever it already
    // exists. In the latter case, a type found elsewhere only has its description filled in, if
    // our package lists it.
    if (type.isEmpty() || QFileInfo(FichierPaquet()).exists()) {
        QList<TTypeMime> types = LirePaquet(FichierPaquet());
        if (type.isEmpty())
            type = TypeMime();
        auto notre = std::find_if(types.begin(), types.end(), [&type](const TTypeMime &t) { return t.Nom == type; });
        // Our own type is added when it is missing; a type claimed elsewhere is never copied into
        // our package.
        if (notre == types.end() && type == TypeMime()) {
            types.append({type, QString(), {}, QString()});
            notre = types.end() - 1;
        }
        if (notre != types.end()) {
            if (notre->Description.isEmpty())
                notre->Description = FTypeName;
            // Icon and glob are set only on our own type; another type keeps its own.
            if (type == TypeMime())
                notre->Icone = NomIconeType();
            if (type == TypeMime() && !notre->Motifs.contains(motif))
                notre->Motifs.append(motif);
        }
        // The package is always serialised anew, and EcrireSiDifferent writes it only if the bytes
        // differ. A failure here or below answers false at once, leaving the files already written
        // and running no tool.
        if (!EcrireSiDifferent(FichierPaquet(), EcrirePaquet(types), paquetEcrit))
            return false;
    }

    QStringList typesOuverts = ListeDeValeurs(LireEntree(FichierEntree()).value(QStringLiteral("MimeType")));
    // The type is added without dropping earlier ones, so the entry's types build up with each
    // extension associated.
    if (!typesOuverts.contains(type))
        typesOuverts.append(type);
    bool entreeEcrite = false;
    if (!EcrireEntree(typesOuverts, entreeEcrite))
        return false;

    const QString defauts = QDir(FDossierConfiguration).filePath(QStringLiteral("mimeapps.list"));
    bool defautsEcrits = false;
    // AvecDefaut keeps every other line of mimeapps.list, and the file is written only if the
    // result differs.
    if (!EcrireSiDifferent(defauts, AvecDefaut(LireTexte(defauts), type, IdentifiantBureau()).toUtf8(), defautsEcrits))
        return false;

    // The caches are rebuilt only after all three files are in place, and only for files whose
    // bytes changed; a change to mimeapps.list alone runs no tool.
    if (paquetEcrit)
        FLanceur(QStringLiteral("update-mime-database"), {QDir(FDossierDonnees).filePath(QStringLiteral("mime"))});
    if (entreeEcrite)
        FLanceur(QStringLiteral("update-desktop-database"),
                 {QDir(FDossierDonnees).filePath(QStringLiteral("applications"))});
    return true;
}

QStringList TXelAssociate::GetAssociatedExtensions() const
{
    QStringList extensions;
    // The program is known by what follows the last '/' of FShell: "/usr/bin/kv %f" gives "kv %f".
    const QString nomProgramme = FShell.mid(FShell.lastIndexOf(u'/') + 1);
    // An empty FShell, or one ending in '/', gives no name; it is refused here, since an empty
    // text would be contained in every Exec.
    if (nomProgramme.isEmpty())
        return extensions;
    // The packages are read once, before the entries, rather than once per entry.
    QList<QList<TTypeMime>> paquets;
    for (const QString &paquet : Paquets(FDossierDonnees))
        paquets.append(LirePaquet(paquet));

    const QDir applications(QDir(FDossierDonnees).filePath(QStringLiteral("applications")));
    for (const QString &nom : applications.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name)) {
        const QHash<QString, QString> entree = LireEntree(applications.filePath(nom));
        // A substring test on the raw Exec value: any entry whose command contains the name
        // counts, not only this program's own entry.
        if (!entree.value(QStringLiteral("Exec")).contains(nomProgramme))
            continue;
        // Extensions follow entry name order, then package order, and may repeat when two entries
        // or packages list the same type or glob.
        for (const QString &type : ListeDeValeurs(entree.value(QStringLiteral("MimeType"))))
            for (const QList<TTypeMime> &paquet : std::as_const(paquets))
                for (const TTypeMime &t : paquet)
                    if (t.Nom == type)
                        for (const QString &motif : t.Motifs)
                            if (const QString e = ExtensionDuMotif(motif); !e.isEmpty())
                                extensions.append(e);
    }
    return extensions;
}
