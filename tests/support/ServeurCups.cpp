#include "support/ServeurCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpServer>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString CheminCups = QStringLiteral("/usr/lib/cups");
const QString PpdPdf = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
const QString PpdPostScript = QStringLiteral("drv:///sample.drv/generic.ppd");
// The output of a job as a printer gets it: one file per job, named by its number, and the
// title that the server gives the printer. While the test holds the printer (Retenir), a job
// beyond the number it lets through stays in printing.
const QByteArray BackendCapture = R"SH(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
f="${DEVICE_URI#capture:}/$1"
printf '%s' "$3" >"$f.titre"
if [ -n "$6" ]; then cat "$6" >"$f.part"; else cat >"$f.part"; fi
r="${DEVICE_URI#capture:}.retenue"
while [ -e "$r" ] && [ "$1" -gt "$(cat "$r")" ]; do sleep 0.05; done
mv "$f.part" "$f"
)SH";

// Every job of the server, printed or not, with the attributes asked for, shown to anyone.
QByteArray RequeteTravaux(const QStringList &attributs)
{
    QString requete = QStringLiteral(R"({
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language fr
  ATTR uri printer-uri $uri
  ATTR name requesting-user-name $user
  ATTR keyword which-jobs all
  ATTR keyword requested-attributes %1
  STATUS successful-ok
)")
                          .arg(attributs.join(u','));
    for (const QString &attribut : attributs)
        requete += QStringLiteral("  DISPLAY %1\n").arg(attribut);
    return (requete + QStringLiteral("}\n")).toUtf8();
}

// The jobs of an answer of ipptool, each an attribute's value by its name: a job's group ends at
// a separator, its attributes in any order ("job-name (nameWithoutLanguage) = ...").
std::vector<QHash<QString, QString>> LireTravaux(const QString &sortie)
{
    static const QRegularExpression attribut(QStringLiteral("^\\s*([a-z-]+) \\([^)]*\\) = (.*)$"));
    std::vector<QHash<QString, QString>> travaux(1);
    for (const QString &ligne : sortie.split(u'\n')) {
        if (ligne.trimmed() == u"-- separator --") {
            travaux.emplace_back();
            continue;
        }
        if (const QRegularExpressionMatch m = attribut.match(ligne); m.hasMatch())
            travaux.back().insert(m.captured(1), m.captured(2));
    }
    return travaux;
}

int PortReserve = 0;

QTemporaryDir &DossierClient()
{
    static QTemporaryDir dossier;
    return dossier;
}

// The PDF printer's description with Letter as its only paper.
QByteArray PpdLettreSeule()
{
    QFile source(PpdPdf);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray resultat;
    const QList<QByteArray> motsPapier = {"*PageSize", "*PageRegion", "*ImageableArea", "*PaperDimension"};
    for (const QByteArray &ligne : source.readAll().split('\n')) {
        const QByteArray mot = ligne.left(ligne.indexOf(' '));
        if (motsPapier.contains(mot)) {
            QByteArray papier = ligne.mid(mot.size() + 1);
            papier = papier.left(papier.indexOf('/')).left(papier.indexOf(':'));
            if (papier != "Letter")
                continue;
        }
        resultat += ligne + '\n';
    }
    return resultat;
}

// The PDF printer's description with another printable area on A4, "left bottom right top" in
// points.
QByteArray PpdZoneA4(const QByteArray &zone)
{
    QFile source(PpdPdf);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray ppd = source.readAll();
    const QByteArray ligne = "*ImageableArea A4/A4: \"";
    const qsizetype debut = ppd.indexOf(ligne);
    if (debut < 0)
        return {};
    const qsizetype valeur = debut + ligne.size();
    return ppd.replace(valeur, ppd.indexOf('"', valeur) - valeur, zone);
}

// The printable areas of A4 in the queues' descriptions: left, bottom, right, top in points.
struct TZoneA4 {
    const QString &Queue;
    double Gauche, Bas, Droite, Haut;
};
const TZoneA4 ZonesA4[] = {
    {TServeurCups::QueuePdf, 18, 36, 577, 806},
    {TServeurCups::QueuePostScript, 12, 12, 583, 830},
    {TServeurCups::QueueMarges20, 56.69, 56.69, 538.31, 785.31},
    {TServeurCups::QueueJet, 9, 45, 580, 830},
};

QByteArray TexteZone(const TZoneA4 &z)
{
    return QStringLiteral("%1 %2 %3 %4").arg(z.Gauche).arg(z.Bas).arg(z.Droite).arg(z.Haut).toLatin1();
}

} // namespace

void TServeurCups::ReserverAdresse()
{
    QTcpServer libre;
    if (libre.listen(QHostAddress::LocalHost, 0))
        PortReserve = libre.serverPort();
    libre.close();
    // An address where nothing listens until a test starts its server: no printer till then.
    qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(PortReserve).toLocal8Bit());
    // Nor the machine's client settings, nor a user's choice of printer.
    qputenv("CUPS_SERVERROOT", QFile::encodeName(DossierClient().path()));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

QString TServeurCups::Adresse() const
{
    return QStringLiteral("127.0.0.1:%1").arg(PortReserve);
}

TServeurCups::TServeurCups()
{
    if (PortReserve == 0 || !FDossier.isValid()) {
        ADD_FAILURE() << "pas d'adresse pour le serveur d'impression";
        return;
    }
    // Filters and backends run as an unprivileged user when the server runs as root: they must
    // reach the folder (nothing in it is secret).
    QFile::setPermissions(FDossier.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther);
    QDir racine(FDossier.path());
    for (const QString &d :
         {QStringLiteral("bin/backend"), QStringLiteral("log"), QStringLiteral("cache"), QStringLiteral("state"),
          QStringLiteral("spool/tmp"), QStringLiteral("sortie"), QStringLiteral("modeles")})
        racine.mkpath(d);
    // The system's filters, drivers and backends, and the capture backend of our own, which
    // runs as the server's user since only its owner may run it.
    for (const QString &d : {QStringLiteral("filter"), QStringLiteral("driver"), QStringLiteral("daemon"),
                             QStringLiteral("cgi-bin"), QStringLiteral("monitor"), QStringLiteral("notifier")})
        QFile::link(CheminCups + u'/' + d, Chemin(QStringLiteral("bin/") + d));
    for (const QFileInfo &b : QDir(CheminCups + QStringLiteral("/backend")).entryInfoList(QDir::Files | QDir::System))
        QFile::link(b.filePath(), Chemin(QStringLiteral("bin/backend/") + b.fileName()));
    Ecrire(QStringLiteral("bin/backend/capture"), BackendCapture);
    QFile::setPermissions(Chemin(QStringLiteral("bin/backend/capture")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Ecrire(QStringLiteral("modeles/lettre.ppd"), PpdLettreSeule());
    Ecrire(QStringLiteral("modeles/marges20.ppd"), PpdZoneA4(TexteZone(ZonesA4[2])));
    Ecrire(QStringLiteral("modeles/jet.ppd"), PpdZoneA4(TexteZone(ZonesA4[3])));
    Ecrire(QStringLiteral("travaux.test"),
           RequeteTravaux({QStringLiteral("job-id"), QStringLiteral("job-name"), QStringLiteral("job-state"),
                           QStringLiteral("job-printer-uri")}));
    // The paper apart: asked with the list, it makes the server list fewer jobs than it keeps.
    Ecrire(QStringLiteral("papiers.test"), RequeteTravaux({QStringLiteral("job-id"), QStringLiteral("media")}));

    Ecrire(QStringLiteral("cupsd.conf"), QStringLiteral(R"(Listen 127.0.0.1:%1
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
PreserveJobHistory Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                             .arg(PortReserve)
                                             .toUtf8());
    const QString d = FDossier.path();
    Ecrire(QStringLiteral("cups-files.conf"), QStringLiteral(R"(ServerRoot %1
AccessLog %1/log/access_log
ErrorLog %1/log/error_log
PageLog %1/log/page_log
CacheDir %1/cache
StateDir %1/state
RequestRoot %1/spool
TempDir %1/spool/tmp
ServerBin %1/bin
DataDir /usr/share/cups
Printcap %1/printcap
)")
                                                  .arg(d)
                                                  .toUtf8());

    FCupsd.setProgram(QStringLiteral("/usr/sbin/cupsd"));
    FCupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), Chemin(QStringLiteral("cupsd.conf")),
                         QStringLiteral("-s"), Chemin(QStringLiteral("cups-files.conf"))});
    FCupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Should the test program die without its destructors, the server goes with it.
    FCupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    FCupsd.start();
    if (!FCupsd.waitForStarted(5000)) {
        ADD_FAILURE() << "cupsd ne démarre pas : " << FCupsd.errorString().toStdString();
        return;
    }
    QDeadlineTimer limite(10000);
    while (!Lancer(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
        if (limite.hasExpired() || FCupsd.state() != QProcess::Running) {
            ADD_FAILURE() << "cupsd ne répond pas sur " << Adresse().toStdString();
            return;
        }
        QThread::msleep(20);
    }

    // The queues at once: the PostScript one has its description compiled by the server.
    struct TQueue {
        QString Nom;
        QStringList Modele;
    };
    const TQueue queues[] = {
        {QueuePdf, {QStringLiteral("-P"), PpdPdf}},
        {QueuePostScript, {QStringLiteral("-m"), PpdPostScript}},
        {QueueLettre, {QStringLiteral("-P"), Chemin(QStringLiteral("modeles/lettre.ppd"))}},
        {QueueMarges20, {QStringLiteral("-P"), Chemin(QStringLiteral("modeles/marges20.ppd"))}},
        {QueueJet, {QStringLiteral("-P"), Chemin(QStringLiteral("modeles/jet.ppd"))}},
    };
    const auto ajout = [&](const TQueue &q) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral("lpadmin"),
                 QStringList{QStringLiteral("-p"), q.Nom, QStringLiteral("-E"), QStringLiteral("-v"),
                             QStringLiteral("capture:") + d + QStringLiteral("/sortie")} +
                     q.Modele);
        return p;
    };
    std::vector<std::unique_ptr<QProcess>> ajouts;
    for (const TQueue &q : queues)
        ajouts.push_back(ajout(q));
    bool ajoutees = true;
    QDeadlineTimer fin(30000);
    for (size_t i = 0; i < ajouts.size(); ++i) {
        // A server just started fails connections for a while now and then (lpadmin: "Bad file
        // descriptor", three times in a row at once): again a moment later, until it answers.
        while (!(ajouts[i]->waitForFinished(20000) && ajouts[i]->exitCode() == 0)) {
            if (fin.hasExpired()) {
                ADD_FAILURE() << "lpadmin : " << ajouts[i]->readAll().toStdString();
                ajoutees = false;
                break;
            }
            QThread::msleep(100);
            ajouts[i] = ajout(queues[i]);
        }
    }
    if (!ajoutees || !Lancer(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QueuePdf}))
        return;
    FDemarre = true;
}

TServeurCups::~TServeurCups()
{
    Arreter();
}

bool TServeurCups::Lancer(const QString &programme, const QStringList &arguments, QString *sortie, int attente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, arguments);
    if (!p.waitForFinished(attente)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    const QString texte = QString::fromUtf8(p.readAll());
    if (sortie)
        *sortie = texte;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void TServeurCups::Ecrire(const QString &nom, const QByteArray &contenu)
{
    QFile f(Chemin(nom));
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
        ADD_FAILURE() << "écriture de " << nom.toStdString();
}

std::vector<TServeurCups::TTravail> TServeurCups::Travaux(int attente)
{
    std::vector<TTravail> travaux;
    if (!FDemarre)
        return travaux;
    QDeadlineTimer limite(attente);
    for (;;) {
        travaux.clear();
        QString sortie;
        if (!Lancer(QStringLiteral("ipptool"),
                    {QStringLiteral("-tv"), QStringLiteral("ipp://%1/").arg(Adresse()),
                     Chemin(QStringLiteral("travaux.test"))},
                    &sortie)) {
            ADD_FAILURE() << "ipptool : " << sortie.toStdString();
            return {};
        }
        for (const QHash<QString, QString> &attributs : LireTravaux(sortie)) {
            TTravail travail;
            travail.Id = attributs.value(QStringLiteral("job-id")).toInt();
            travail.Titre = attributs.value(QStringLiteral("job-name"));
            travail.Etat = attributs.value(QStringLiteral("job-state"));
            travail.Queue = attributs.value(QStringLiteral("job-printer-uri")).section(u'/', -1);
            if (travail.Id != 0)
                travaux.push_back(travail);
        }
        // A job held (one whose program died while handing it over) waits for no printer.
        const bool enCours = std::any_of(travaux.begin(), travaux.end(), [](const TTravail &t) {
            return t.Etat != u"completed" && t.Etat != u"aborted" && t.Etat != u"canceled" && t.Etat != u"pending-held";
        });
        if (!enCours) {
            break;
        }
        if (limite.hasExpired()) {
            ADD_FAILURE() << "des travaux restent en cours d'impression";
            break;
        }
        QThread::msleep(50);
    }
    std::sort(travaux.begin(), travaux.end(), [](const TTravail &a, const TTravail &b) { return a.Id < b.Id; });
    QString papiers;
    if (!Lancer(
            QStringLiteral("ipptool"),
            {QStringLiteral("-tv"), QStringLiteral("ipp://%1/").arg(Adresse()), Chemin(QStringLiteral("papiers.test"))},
            &papiers))
        ADD_FAILURE() << "ipptool : " << papiers.toStdString();
    for (const QHash<QString, QString> &attributs : LireTravaux(papiers)) {
        const int id = attributs.value(QStringLiteral("job-id")).toInt();
        for (TTravail &t : travaux)
            if (id != 0 && t.Id == id)
                t.Papier = attributs.value(QStringLiteral("media"));
    }
    for (TTravail &t : travaux) {
        const QString sortie = Chemin(QStringLiteral("sortie/%1").arg(t.Id));
        // The list leaves out the name of a job that ended before the last one; the printer got it.
        if (QFile titre(sortie + QStringLiteral(".titre")); t.Titre.isEmpty() && titre.open(QIODevice::ReadOnly))
            t.Titre = QString::fromUtf8(titre.readAll());
        QFile f(sortie);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        if (f.read(4) == "%!PS") {
            // PostScript made PDF, so that the words are read as for every job.
            const QString pdf = sortie + QStringLiteral(".pdf");
            if (!Lancer(QStringLiteral("gs"),
                        {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                         QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                         QStringLiteral("-sOutputFile=") + pdf, sortie}))
                ADD_FAILURE() << "ghostscript ne lit pas le travail " << t.Id;
            t.Fichier = pdf;
        } else
            t.Fichier = sortie;
    }
    return travaux;
}

QRectF TServeurCups::ZoneImprimableA4(const QString &queue)
{
    constexpr double DixiemesParPoint = 254.0 / 72.0;
    const auto z =
        std::find_if(std::begin(ZonesA4), std::end(ZonesA4), [&](const TZoneA4 &zone) { return zone.Queue == queue; });
    if (z == std::end(ZonesA4)) {
        ADD_FAILURE() << "pas de zone imprimable pour " << queue.toStdString();
        return {};
    }
    return {QPointF(z->Gauche * DixiemesParPoint, (842 - z->Haut) * DixiemesParPoint),
            QPointF(z->Droite * DixiemesParPoint, (842 - z->Bas) * DixiemesParPoint)};
}

void TServeurCups::SupprimerQueue(const QString &queue)
{
    if (!Lancer(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}))
        ADD_FAILURE() << "lpadmin -x " << queue.toStdString();
}

void TServeurCups::Retenir(int permis)
{
    const QString retenue = Chemin(QStringLiteral("sortie.retenue"));
    if (permis < 0) {
        QFile::remove(retenue);
        return;
    }
    // Replaced whole, so that the backend never reads half of it.
    QSaveFile f(retenue);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(permis)) < 0 || !f.commit())
        ADD_FAILURE() << "écriture de " << retenue.toStdString();
}

int TServeurCups::TravauxRecus() const
{
    return int(QDir(Chemin(QStringLiteral("sortie"))).entryList({QStringLiteral("*.titre")}, QDir::Files).size());
}

int TServeurCups::TravauxEnAttente()
{
    QString sortie;
    if (!Lancer(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &sortie))
        ADD_FAILURE() << "lpstat -o : " << sortie.toStdString();
    return int(sortie.split(u'\n', Qt::SkipEmptyParts).size());
}

void TServeurCups::Administrer(const QString &commande, const QStringList &arguments)
{
    QString sortie;
    if (!Lancer(commande, arguments, &sortie))
        ADD_FAILURE() << commande.toStdString() << " : " << sortie.toStdString();
}

void TServeurCups::Encombrer(const QString &queue, int nombre)
{
    // Held, so that none prints, then cancelled all at once.
    const QByteArray travail = R"({
  OPERATION Print-Job
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language fr
  ATTR uri printer-uri $uri
  ATTR name requesting-user-name $user
  ATTR name job-name Ancien
  ATTR mimeMediaType document-format application/octet-stream
  GROUP job-attributes-tag
  ATTR keyword job-hold-until indefinite
  FILE $filename
  STATUS successful-ok
}
)";
    Ecrire(QStringLiteral("ancien.test"), travail.repeated(nombre));
    Ecrire(QStringLiteral("ancien.txt"), "x");
    QString sortie;
    if (!Lancer(QStringLiteral("ipptool"),
                {QStringLiteral("-n"), QString::number(nombre), QStringLiteral("-f"),
                 Chemin(QStringLiteral("ancien.txt")), QStringLiteral("ipp://%1/printers/%2").arg(Adresse(), queue),
                 Chemin(QStringLiteral("ancien.test"))},
                &sortie, 120000))
        ADD_FAILURE() << "ipptool : " << sortie.toStdString();
    Administrer(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
}

void TServeurCups::Suspendre()
{
    if (FCupsd.state() == QProcess::Running)
        ::kill(pid_t(FCupsd.processId()), SIGSTOP);
}

void TServeurCups::Reprendre()
{
    if (FCupsd.state() == QProcess::Running)
        ::kill(pid_t(FCupsd.processId()), SIGCONT);
}

void TServeurCups::Arreter()
{
    FDemarre = false;
    if (FCupsd.state() == QProcess::NotRunning)
        return;
    Reprendre(); // a frozen server would not hear the end
    FCupsd.terminate();
    if (!FCupsd.waitForFinished(5000)) {
        FCupsd.kill();
        FCupsd.waitForFinished(2000);
    }
}
