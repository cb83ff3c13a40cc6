#include "platform/VerrouSaison.h"

#include <QDir>
#include <QFileInfo>

TVerrouSaison::TVerrouSaison(const QString &saison) : FVerrou(NomVerrou(saison))
{
    // A season stays open for hours: only a lock whose program has ended is stale, never an old one.
    FVerrou.setStaleLockTime(0);
}

QString TVerrouSaison::NomVerrou(const QString &saison)
{
    // A season not yet written (a save under a new name) is reached through its folder.
    const QFileInfo donne(saison);
    const QString reel = donne.canonicalFilePath();
    const QString dossier = donne.dir().canonicalPath();
    const QFileInfo fichier(!reel.isEmpty()      ? reel
                            : !dossier.isEmpty() ? QDir(dossier).filePath(donne.fileName())
                                                 : saison);
    return fichier.dir().filePath(QStringLiteral(".") + fichier.fileName() + QStringLiteral(".verrou"));
}

TVerrouSaison::TResultat TVerrouSaison::Prendre()
{
    // A lock being made by another program has no content yet: a second try, a moment later, reads
    // it once written.
    for (int essai = 0; essai < 2; ++essai) {
        if (FVerrou.tryLock(essai == 0 ? 0 : 100))
            return TResultat::Pris;
        if (FVerrou.error() != QLockFile::LockFailedError)
            return TResultat::Impossible;
        qint64 pid = 0;
        QString application;
        if (FVerrou.getLockInfo(&pid, &FMachine, &application)) {
            const QFileInfo verrou(FVerrou.fileName());
            FUtilisateur = verrou.owner();
            if (FUtilisateur.isEmpty())
                FUtilisateur = QString::number(verrou.ownerId());
            return TResultat::TenuParUnAutre;
        }
    }
    // Still empty a moment later, it was left by a program that ended while it wrote it (a crash, a
    // power cut): it is stale, or no Korvanel would ever hold this season again.
    const QFileInfo verrou(FVerrou.fileName());
    if (verrou.isFile() && verrou.size() == 0 && FVerrou.removeStaleLockFile() && FVerrou.tryLock(0))
        return TResultat::Pris;
    // Something that is no lock stands in its place.
    return TResultat::Impossible;
}
