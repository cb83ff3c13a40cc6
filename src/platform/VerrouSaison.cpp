#include "platform/VerrouSaison.h"

#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

void Fermer(int &descripteur)
{
    if (descripteur >= 0)
        ::close(descripteur);
    descripteur = -1;
}

// A lock of its own on the file open as `descripteur`, through a descriptor that shares its opening.
int Verrouiller(int descripteur)
{
    const int copie = ::fcntl(descripteur, F_DUPFD_CLOEXEC, 0);
    if (copie >= 0 && ::flock(copie, LOCK_EX | LOCK_NB) == 0)
        return copie;
    const int erreur = errno;
    if (copie >= 0)
        ::close(copie);
    errno = erreur;
    return -1;
}

QString NomUtilisateur(uid_t uid)
{
    passwd entree{};
    passwd *trouvee = nullptr;
    char tampon[4096];
    if (::getpwuid_r(uid, &entree, tampon, sizeof tampon, &trouvee) == 0 && trouvee)
        return QString::fromLocal8Bit(trouvee->pw_name);
    return QString::number(uid);
}

} // namespace

TVerrouSaison::TVerrouSaison(const QString &saison) : FSaison(saison)
{
}

TVerrouSaison::~TVerrouSaison()
{
    Fermer(FRelais);
    Fermer(FDescripteur);
}

TVerrouSaison::TResultat TVerrouSaison::Prendre()
{
    if (Tenu())
        return TResultat::Pris;
    const QByteArray nom = QFile::encodeName(FSaison);
    // Without waiting on a pipe that would bear the season's name.
    int descripteur = ::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descripteur < 0)
        // A season that its save is about to write: the save takes the lock on it.
        return errno == ENOENT ? TResultat::Pris : TResultat::Impossible;
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        Fermer(descripteur);
        return TResultat::Impossible;
    }
    FDescripteur = Verrouiller(descripteur);
    // A network file system locks only a file open for writing.
    if (FDescripteur < 0 && errno == EBADF) {
        const int ecriture = ::open(nom.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (ecriture >= 0) {
            Fermer(descripteur);
            descripteur = ecriture;
            FDescripteur = Verrouiller(descripteur);
        }
    }
    const int erreur = errno;
    TResultat resultat = TResultat::Pris;
    if (FDescripteur < 0 && erreur == EWOULDBLOCK) {
        ChercherDetenteur(descripteur);
        resultat = TResultat::TenuParUnAutre;
    } else if (FDescripteur < 0) {
        resultat = TResultat::Impossible;
    }
    Fermer(descripteur);
    return resultat;
}

void TVerrouSaison::ChercherDetenteur(int descripteur)
{
    // Held from another machine, through a network file system, the lock names no program of this one.
    FUtilisateur = QStringLiteral("un autre utilisateur");
    FMachine = QStringLiteral("une autre machine");
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0)
        return;
    // The system's table of locks names the program that holds each one, and the file by its device and node.
    const QString fichier = QStringLiteral("%1:%2:%3")
                                .arg(major(etat.st_dev), 2, 16, QChar(u'0'))
                                .arg(minor(etat.st_dev), 2, 16, QChar(u'0'))
                                .arg(quint64(etat.st_ino));
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream flux(&table);
    QString ligne;
    while (flux.readLineInto(&ligne)) {
        // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:1234 0 EOF"; a program waiting for it has "->" before.
        const QStringList champs = ligne.split(u' ', Qt::SkipEmptyParts);
        if (champs.size() < 6 || champs[1] != u"FLOCK" || champs[5] != fichier)
            continue;
        const qint64 pid = champs[4].toLongLong();
        struct stat programme {};
        if (pid <= 0 || ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &programme) != 0)
            continue;
        FUtilisateur = NomUtilisateur(programme.st_uid);
        FMachine = QSysInfo::machineHostName();
        return;
    }
}

bool TVerrouSaison::EstLeVerrouDe(const QString &saison) const
{
    struct stat tenu {};
    struct stat nomme {};
    return Tenu() && ::fstat(FDescripteur, &tenu) == 0 && ::stat(QFile::encodeName(saison).constData(), &nomme) == 0 &&
           tenu.st_dev == nomme.st_dev && tenu.st_ino == nomme.st_ino;
}

void TVerrouSaison::Relayer(int descripteur)
{
    Fermer(FRelais);
    FRelais = Verrouiller(descripteur);
}

void TVerrouSaison::Relaye(bool remplace)
{
    if (FRelais < 0)
        return;
    if (remplace) {
        Fermer(FDescripteur);
        FDescripteur = FRelais;
        FRelais = -1;
    } else {
        Fermer(FRelais);
    }
}
