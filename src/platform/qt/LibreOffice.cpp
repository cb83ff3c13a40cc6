#include "platform/qt/LibreOffice.h"

#include "platform/DocumentOdf.h"
#include "platform/OuvertureUrl.h"
#include "platform/qt/SuiviTravaux.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <langinfo.h>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

const QString NomLibreOffice = QStringLiteral("LibreOffice Writer");

[[noreturn]] void Echec(const QString &message)
{
    throw EErreurTraitementTexte(message);
}

QString TrouverProgramme(const QString &programme)
{
    if (!programme.isEmpty())
        return QFileInfo(programme).isExecutable() ? QFileInfo(programme).absoluteFilePath() : QString();
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// A print job's title as a file name: any character but "/" is allowed.
QString NomDeFichier(const QString &titre)
{
    QString nom = titre.trimmed();
    nom.replace(u'/', u'_');
    nom.replace(QChar(u'\0'), u'_');
    if (nom.isEmpty() || nom == u"." || nom == u"..")
        nom = QStringLiteral("document");
    return nom.left(200);
}

// The run's folders are named after the program's process, so that a later run can tell the
// folder of a run that ended without cleaning up (the program killed, the session closed).
const QString PrefixeDossier = QStringLiteral("korvanel-publipostage-");

// How often a wait on LibreOffice looks at the cancel button.
constexpr int AttenteAnnulationMs = 50;

} // namespace

void NettoyerDossiersPublipostage(const QString &dossierTemporaire)
{
    const QString base = dossierTemporaire.isEmpty() ? QDir::tempPath() : dossierTemporaire;
    const QFileInfoList dossiers =
        QDir(base).entryInfoList({PrefixeDossier + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &dossier : dossiers) {
        if (dossier.isSymLink() || dossier.ownerId() != getuid())
            continue;
        const QString reste = dossier.fileName().mid(PrefixeDossier.size());
        bool nombre = false;
        const qint64 pid = reste.left(reste.indexOf(u'-')).toLongLong(&nombre);
        if (!nombre || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // alive, or not ours to ask about
        QDir(dossier.absoluteFilePath()).removeRecursively();
    }
}

namespace {

// Stops a LibreOffice command at once, with every process it started: nothing more of it
// prints.
void Arreter(QProcess &processus)
{
    if (processus.state() == QProcess::NotRunning)
        return;
    if (const qint64 pid = processus.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    else
        processus.kill();
    processus.waitForFinished(5000);
}

// Copies a folder with everything in it; a copy that fails part way is removed whole.
void CopierDossier(const QString &source, const QString &cible)
{
    bool copie = QDir().mkpath(cible);
    QDirIterator fichiers(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                          QDirIterator::Subdirectories);
    while (copie && fichiers.hasNext()) {
        const QFileInfo fichier(fichiers.next());
        const QString chemin = QDir(cible).filePath(QDir(source).relativeFilePath(fichier.filePath()));
        copie =
            fichier.isDir() && !fichier.isSymLink() ? QDir().mkpath(chemin) : QFile::copy(fichier.filePath(), chemin);
    }
    if (!copie)
        QDir(cible).removeRecursively();
}

// Whether the locale that the environment names, as a program started now gets it, reads file
// names in UTF-8. LibreOffice reads its command line's in that character set: under a locale
// that is not installed (the C one then), a copy named "Dupont Éloïse" is not found, and
// LibreOffice still answers success.
bool LocaleUtf8()
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return false;
    const bool utf8 = qstrcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8;
}

// LibreOffice runs in a session of its own, so that it is stopped whole (the wrapper scripts,
// oosplash and soffice.bin) and a terminal's Ctrl+C reaches the program alone. It ends with the
// program whatever ends it: a shell in front of it is told of the program's end and kills the
// whole session (oosplash, told alone, may hang with soffice.bin ended or go on printing). Its
// temporary files, the printed pages among them, go to the run's folder.
void Demarrer(QProcess &processus, const QString &programme, const QStringList &arguments, const QString &temporaire)
{
    // The shell would start, and answer that it did not find the program.
    if (!QFileInfo(programme).isExecutable())
        Echec(QStringLiteral("impossible de démarrer %1.").arg(NomLibreOffice));
    processus.setProgram(QStringLiteral("/bin/sh"));
    processus.setArguments(QStringList{QStringLiteral("-c"),
                                       QStringLiteral("trap 'kill -KILL 0' TERM; \"$@\" & wait $!"),
                                       QStringLiteral("sh"), programme} +
                           arguments);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("TMPDIR"), temporaire);
    if (!LocaleUtf8())
        environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    processus.setProcessEnvironment(environnement);
    const pid_t parent = ::getpid();
    processus.setChildProcessModifier([parent] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The program ended before the signal was asked for.
        if (::getppid() != parent)
            ::_exit(127);
    });
    processus.start();
    if (!processus.waitForStarted(10000))
        Echec(QStringLiteral("impossible de démarrer %1.").arg(NomLibreOffice));
}

QString EchecDeSortie(const QProcess &processus)
{
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        return QStringLiteral("%1 s'est arrêté sur une erreur (code %2).")
            .arg(NomLibreOffice)
            .arg(processus.exitCode());
    return {};
}

// LibreOffice answers success when it could not open a file it was given to print, and says so
// on a line of its own output.
bool DitUneErreur(const QByteArray &sortie)
{
    const QList<QByteArray> lignes = sortie.split('\n');
    return std::any_of(lignes.begin(), lignes.end(), [](const QByteArray &l) { return l.startsWith("Error:"); });
}

QString PasDeReponse()
{
    return QStringLiteral("%1 ne répond pas.").arg(NomLibreOffice);
}

// Runs LibreOffice to its end while the program's events go on; a command that outlasts the
// limit, or that the user cancels, is stopped.
void Executer(const QString &programme, const QStringList &arguments, int delaiMs, const QString &temporaire,
              const std::function<bool()> &annule)
{
    QProcess processus;
    QEventLoop boucle;
    QTimer limite;
    limite.setSingleShot(true);
    QTimer guet;
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &boucle, &QEventLoop::quit);
    QObject::connect(&guet, &QTimer::timeout, &boucle, [&] {
        if (annule && annule())
            boucle.quit();
    });
    Demarrer(processus, programme, arguments, temporaire);
    limite.start(delaiMs);
    guet.start(AttenteAnnulationMs);
    if (processus.state() != QProcess::NotRunning)
        boucle.exec();
    if (processus.state() != QProcess::NotRunning) {
        Arreter(processus);
        if (annule && annule())
            Echec(QStringLiteral("%1 a été arrêté à la demande de l'utilisateur.").arg(NomLibreOffice));
        Echec(PasDeReponse());
    }
    if (const QString echec = EchecDeSortie(processus); !echec.isEmpty())
        Echec(echec);
}

// The formats a word processor's letter comes in, by the first bytes LibreOffice recognises
// them by: a zip package (.odt, .docx), a compound file (.doc of Word 97 to 2003, Works), Word
// 2 and Write, WordPerfect, RTF, and XML or HTML (.fodt, Word 2003 XML, a web page saved as .doc).
bool DebutDeDocument(QByteArray debut)
{
    if (debut.startsWith("\xEF\xBB\xBF"))
        debut.remove(0, 3);
    if (debut.startsWith("\xFF\xFE") || debut.startsWith("\xFE\xFF")) {
        // UTF-16: its ASCII characters, once the zero bytes are gone.
        debut.remove(0, 2);
        debut.replace('\0', QByteArray());
    }
    for (const char *signature :
         {"PK\x03\x04", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "\xDB\xA5", "\x31\xBE", "\x32\xBE", "\xFFWPC", "{\\rtf"})
        if (debut.startsWith(signature))
            return true;
    return debut.trimmed().startsWith('<');
}

// A file named as a word processor's document.
bool NomDeDocument(const QString &fichier)
{
    static const QStringList extensions = {QStringLiteral("odt"),  QStringLiteral("ott"),  QStringLiteral("fodt"),
                                           QStringLiteral("sxw"),  QStringLiteral("doc"),  QStringLiteral("dot"),
                                           QStringLiteral("docx"), QStringLiteral("docm"), QStringLiteral("dotx"),
                                           QStringLiteral("dotm"), QStringLiteral("rtf"),  QStringLiteral("wps"),
                                           QStringLiteral("wpd"),  QStringLiteral("wri")};
    return extensions.contains(QFileInfo(fichier).suffix(), Qt::CaseInsensitive);
}

// LibreOffice opens an empty file as a new blank document, and anything it cannot recognise
// with its plain-text filter: either way every letter would print a blank page or a page of
// the file's bytes.
void VerifierDocument(const QString &source)
{
    QFile fichier(source);
    if (!fichier.open(QIODevice::ReadOnly))
        Echec(QStringLiteral("le document \"%1\" est illisible.").arg(source));
    const QByteArray debut = fichier.read(64);
    if (debut.isEmpty())
        Echec(QStringLiteral("le fichier \"%1\" est vide : ce n'est pas un document de traitement de texte.")
                  .arg(source));
    if (NomDeDocument(source) && !DebutDeDocument(debut))
        Echec(QStringLiteral("le fichier \"%1\" n'est pas un document de traitement de texte.").arg(source));
}

class TLibreOfficePublipostage;

class TDocumentLibreOffice : public TDocumentTexte {
public:
    TDocumentLibreOffice(TLibreOfficePublipostage &application, TDocumentOdf modele)
        : FApplication(application), FModele(std::move(modele))
    {
    }
    TMotsTexte &Words() override { return FModele; }
    void PrintOut(const QString &titre) override;
    void Close() override;

private:
    TLibreOfficePublipostage &FApplication;
    TDocumentOdf FModele;
};

class TLibreOfficePublipostage : public TApplicationTexte {
public:
    TLibreOfficePublipostage(const TOptionsLibreOffice &options)
        : FOptions(options), FTravaux(options.DossierImpression)
    {
        FProgramme = TrouverProgramme(options.Programme);
        if (FProgramme.isEmpty())
            Echec(QStringLiteral("impossible de démarrer %1 : le programme est introuvable.").arg(NomLibreOffice));
        const QString base = options.DossierTemporaire.isEmpty() ? QDir::tempPath() : options.DossierTemporaire;
        NettoyerDossiersPublipostage(base);
        FDossier = std::make_unique<QTemporaryDir>(QDir(base).filePath(
            PrefixeDossier + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
        if (!FDossier->isValid() || !QDir().mkpath(Chemin(QStringLiteral("tmp"))) ||
            !QDir().mkpath(Chemin(QStringLiteral("copies"))) || !QDir().mkpath(Chemin(QStringLiteral("pdf"))))
            Echec(QStringLiteral("impossible de créer le dossier de travail de %1.").arg(NomLibreOffice));
        for (std::size_t i = 0; i < FOuvriers.size(); ++i) {
            TOuvrier &ouvrier = FOuvriers[i];
            ouvrier.Profil = Chemin(QStringLiteral("profil") + (i == 0 ? QString() : QString::number(i + 1)));
            ouvrier.Limite.setSingleShot(true);
            QObject::connect(&ouvrier.Limite, &QTimer::timeout, [this, &ouvrier] { Expirer(ouvrier); });
        }
    }
    ~TLibreOfficePublipostage() override { Quit(); }

    void SetVisible(bool) override {}
    void SetAnnulation(std::function<bool()> annule) override { FAnnule = std::move(annule); }

    TDocumentTexte &Open(const QString &fichier) override
    {
        Verifier();
        const QString source = QFileInfo(fichier).absoluteFilePath();
        if (!FOriginal || source != FSource)
            Convertir(source);
        FDocuments.push_back(std::make_unique<TDocumentLibreOffice>(*this, *FOriginal));
        return *FDocuments.back();
    }

    int BackgroundPrintingStatus() override
    {
        Verifier();
        return int(FEnAttente.size() + EnCours());
    }

    void FinDesCopies() override
    {
        FFin = true;
        Relancer();
    }

    TEtatCopies EtatCopies() override
    {
        Verifier();
        FTravaux.Suivre(false);
        return FTravaux.Etat(int(FEnAttente.size()) + EnCours());
    }

    void Quit() override
    {
        ArreterOuvriers();
        // The letters of the groups being made never reached the print system.
        FTravaux.Annuler();
        for (TOuvrier &ouvrier : FOuvriers) {
            ouvrier.Termine.reset();
            ouvrier.Lot.clear();
        }
        FEnAttente.clear();
        FDocuments.clear();
        FOriginal.reset();
        FDossier.reset();
    }

    // The copy is written out and waits for its group: LibreOffice makes a PDF of each copy of a
    // whole group in one start, or of the last copies once the merge has handed them all over.
    void Imprimer(const TDocumentOdf &modele, const QString &titre)
    {
        Verifier();
        TCopie copie;
        copie.Titre = NomDeFichier(titre);
        // Checked before the copy is written, so that no member's data is left behind a refusal.
        if (const QString refus = FTravaux.Preparer(copie.Titre); !refus.isEmpty())
            Echec(refus);
        // Named by number, so that two records of one name never share a file.
        const QString nom = QString::number(++FCopies);
        copie.Fichier = QDir(Chemin(QStringLiteral("copies"))).filePath(nom + QStringLiteral(".fodt"));
        copie.Pdf = QDir(Chemin(QStringLiteral("pdf"))).filePath(nom + QStringLiteral(".pdf"));
        QFile fichier(copie.Fichier);
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(modele.Ecrire()) < 0 || !fichier.flush()) {
            Retirer(copie);
            Echec(QStringLiteral("impossible d'écrire la copie à imprimer."));
        }
        fichier.close();
        FEnAttente.push_back(std::move(copie));
        Relancer();
    }

    void Fermer(const TDocumentLibreOffice *document)
    {
        std::erase_if(FDocuments, [document](const auto &d) { return d.get() == document; });
    }

private:
    struct TCopie {
        QString Fichier; // the filled letter
        QString Titre; // of its print job
        QString Pdf; // what LibreOffice makes of it
    };

    // A LibreOffice on a profile of its own, making the PDFs of one group. Two of them make two
    // groups at once, LibreOffice spending most of a group's time on one core; on one profile the
    // second would hand its files over to the first and end.
    struct TOuvrier {
        QString Profil;
        std::unique_ptr<QProcess> Processus; // making Lot
        std::unique_ptr<QProcess> Termine; // the one before, ended
        std::vector<TCopie> Lot;
        int Groupe = 0; // the group's number in the run, from 1
        bool Fait = false; // Lot's PDFs are made and wait for the groups before to be handed over
        QTimer Limite;
    };

    // A failure of LibreOffice in the background is the error of the next call.
    void Verifier()
    {
        if (!FDossier)
            Echec(QStringLiteral("%1 a déjà été quitté.").arg(NomLibreOffice));
        if (!FErreur.isEmpty())
            Echec(std::exchange(FErreur, QString()));
    }

    QString Chemin(const QString &nom) const { return QDir(FDossier->path()).filePath(nom); }

    static QStringList Arguments(const TOuvrier &ouvrier, QStringList arguments)
    {
        arguments.prepend(QStringLiteral("-env:UserInstallation=") +
                          QUrl::fromLocalFile(ouvrier.Profil).toString(QUrl::FullyEncoded));
        return arguments;
    }

    int EnCours() const
    {
        int n = 0;
        for (const TOuvrier &ouvrier : FOuvriers)
            n += int(ouvrier.Lot.size());
        return n;
    }

    // Stops every LibreOffice of the run at once; one that ended, its signal perhaps being
    // delivered, stays kept until later.
    void ArreterOuvriers()
    {
        for (TOuvrier &ouvrier : FOuvriers) {
            ouvrier.Limite.stop();
            if (!ouvrier.Processus)
                continue;
            QObject::disconnect(ouvrier.Processus.get(), &QProcess::finished, nullptr, nullptr);
            Arreter(*ouvrier.Processus);
            ouvrier.Processus.reset();
        }
    }

    // A copy holds a member's data: it goes as soon as it is printed, or will never be.
    static void Retirer(const TCopie &copie)
    {
        QFile::remove(copie.Fichier);
        QFile::remove(copie.Pdf);
    }

    // Starts each free LibreOffice on a whole group of the waiting copies, or on the last ones
    // once the merge has handed over every copy.
    void Relancer()
    {
        for (TOuvrier &ouvrier : FOuvriers) {
            if (ouvrier.Processus || !ouvrier.Lot.empty())
                continue;
            if (FEnAttente.empty() || !FErreur.isEmpty())
                return;
            const int lot = std::max(1, FOptions.CopiesParDemarrage);
            if (int(FEnAttente.size()) < lot && !FFin)
                return;
            const auto fin = FEnAttente.begin() + std::min<std::ptrdiff_t>(lot, std::ptrdiff_t(FEnAttente.size()));
            ouvrier.Lot.assign(std::make_move_iterator(FEnAttente.begin()), std::make_move_iterator(fin));
            FEnAttente.erase(FEnAttente.begin(), fin);
            ouvrier.Groupe = ++FGroupes;
            ouvrier.Fait = false;
            QStringList arguments{QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), Chemin(QStringLiteral("pdf"))};
            for (const TCopie &copie : ouvrier.Lot)
                arguments << copie.Fichier;
            ouvrier.Processus = std::make_unique<QProcess>();
            QObject::connect(ouvrier.Processus.get(), &QProcess::finished, [this, &ouvrier] { Terminer(ouvrier); });
            try {
                Demarrer(*ouvrier.Processus, FProgramme, Arguments(ouvrier, arguments), Chemin(QStringLiteral("tmp")));
            } catch (const EErreurTraitementTexte &erreur) {
                Abandonner(erreur.Message());
                return;
            }
            // The start, then a while for each copy.
            ouvrier.Limite.start(FOptions.DelaiMs + int(ouvrier.Lot.size()) * (FOptions.DelaiMs / 60));
        }
    }

    void Terminer(TOuvrier &ouvrier)
    {
        ouvrier.Limite.stop();
        QString echec = EchecDeSortie(*ouvrier.Processus);
        if (echec.isEmpty() && DitUneErreur(ouvrier.Processus->readAll()))
            echec = QStringLiteral("%1 n'a pas pu ouvrir une lettre à imprimer.").arg(NomLibreOffice);
        for (const TCopie &copie : ouvrier.Lot)
            if (echec.isEmpty() && QFileInfo(copie.Pdf).size() <= 0)
                echec = QStringLiteral("%1 n'a rien imprimé.").arg(NomLibreOffice);
        // Its own signal is still being delivered: it goes later.
        ouvrier.Termine = std::move(ouvrier.Processus);
        if (!echec.isEmpty()) {
            Abandonner(echec);
            return;
        }
        // The letters are made: only their PDFs are kept until their turn.
        for (const TCopie &copie : ouvrier.Lot)
            QFile::remove(copie.Fichier);
        ouvrier.Fait = true;
        // The groups go on to the print system in the list's order, so that the paper comes out in it.
        for (bool remis = true; remis;) {
            remis = false;
            for (TOuvrier &suivant : FOuvriers) {
                if (!suivant.Fait || suivant.Groupe != FRemis + 1)
                    continue;
                if (!RemettreLot(suivant))
                    return;
                ++FRemis;
                remis = true;
            }
        }
        FTravaux.Suivre(true);
        Relancer();
    }

    // Hands a group's PDFs on, in order; on a refusal the run stops, false.
    bool RemettreLot(TOuvrier &ouvrier)
    {
        ouvrier.Fait = false;
        std::vector<TCopie> lot = std::exchange(ouvrier.Lot, {});
        for (auto copie = lot.begin(); copie != lot.end(); ++copie) {
            if (const QString refus = FTravaux.Remettre(copie->Pdf, copie->Titre); !refus.isEmpty()) {
                ouvrier.Lot.assign(std::make_move_iterator(copie), std::make_move_iterator(lot.end()));
                Abandonner(refus);
                return false;
            }
            Retirer(*copie);
        }
        return true;
    }

    void Expirer(TOuvrier &ouvrier)
    {
        QObject::disconnect(ouvrier.Processus.get(), &QProcess::finished, nullptr, nullptr);
        Arreter(*ouvrier.Processus);
        ouvrier.Processus.reset();
        Abandonner(PasDeReponse());
    }

    // Nothing more is printed after a failure: the other LibreOffice stops, the copies go, the
    // error waits for the next call. The jobs already in the print system are cancelled at Quit.
    void Abandonner(const QString &erreur)
    {
        ArreterOuvriers();
        FErreur = erreur;
        for (TOuvrier &ouvrier : FOuvriers) {
            for (const TCopie &copie : ouvrier.Lot)
                Retirer(copie);
            ouvrier.Lot.clear();
            ouvrier.Fait = false;
        }
        for (const TCopie &copie : FEnAttente)
            Retirer(copie);
        FEnAttente.clear();
    }

    void Convertir(const QString &source)
    {
        if (!QFileInfo(source).isFile())
            Echec(QStringLiteral("le document \"%1\" est introuvable.").arg(source));
        VerifierDocument(source);
        const QString dossier = Chemin(QStringLiteral("source"));
        QDir(dossier).removeRecursively();
        if (!QDir().mkpath(dossier))
            Echec(QStringLiteral("impossible de créer le dossier de travail de %1.").arg(NomLibreOffice));
        Executer(FProgramme,
                 Arguments(FOuvriers.front(), {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                               QStringLiteral("fodt"), QStringLiteral("--outdir"), dossier, source}),
                 FOptions.DelaiMs, Chemin(QStringLiteral("tmp")), FAnnule);
        // The other LibreOffices start on a copy of the profile this one made, not on a new one.
        for (std::size_t i = 1; i < FOuvriers.size(); ++i)
            if (!QFileInfo::exists(FOuvriers[i].Profil))
                CopierDossier(FOuvriers.front().Profil, FOuvriers[i].Profil);
        const QStringList convertis = QDir(dossier).entryList({QStringLiteral("*.fodt")}, QDir::Files);
        QFile converti(convertis.isEmpty() ? QString() : QDir(dossier).filePath(convertis.constFirst()));
        if (convertis.isEmpty() || !converti.open(QIODevice::ReadOnly))
            Echec(QStringLiteral("%1 n'a pas pu lire le document \"%2\".").arg(NomLibreOffice, source));
        FOriginal = TDocumentOdf::Lire(converti.readAll());
        FSource = source;
    }

    TOptionsLibreOffice FOptions;
    QString FProgramme;
    std::unique_ptr<QTemporaryDir> FDossier;
    std::function<bool()> FAnnule;
    QString FSource;
    std::optional<TDocumentOdf> FOriginal;
    std::vector<std::unique_ptr<TDocumentLibreOffice>> FDocuments;
    int FCopies = 0;
    std::vector<TCopie> FEnAttente; // written, waiting for their group
    bool FFin = false; // the merge has handed over its last copy
    TSuiviTravaux FTravaux; // where the PDFs go, and their jobs
    std::array<TOuvrier, 2> FOuvriers;
    int FGroupes = 0; // given to a LibreOffice
    int FRemis = 0; // handed over to the print system, or to their files
    QString FErreur;
};

void TDocumentLibreOffice::PrintOut(const QString &titre)
{
    FApplication.Imprimer(FModele, titre);
}

void TDocumentLibreOffice::Close()
{
    FApplication.Fermer(this);
}

// The document left open for the user: the program does nothing more with it.
class TDocumentUtilisateur : public TDocumentTexte {
public:
    TMotsTexte &Words() override { Refuser(); }
    void PrintOut(const QString &) override { Refuser(); }
    void Close() override {}

private:
    [[noreturn]] static void Refuser()
    {
        Echec(QStringLiteral("le document est ouvert pour l'utilisateur dans %1.").arg(NomLibreOffice));
    }
};

class TLibreOfficeUtilisateur : public TApplicationTexte {
public:
    explicit TLibreOfficeUtilisateur(const TOptionsLibreOffice &options)
        : FProgramme(TrouverProgramme(options.Programme))
    {
    }
    // Writer shows itself when it opens the document.
    void SetVisible(bool) override {}

    TDocumentTexte &Open(const QString &fichier) override
    {
        const QString chemin = QFileInfo(fichier).absoluteFilePath();
        // A running LibreOffice takes the document from the new one, which then ends.
        const bool ouvert = FProgramme.isEmpty() ? OuvrirUrl(QUrl::fromLocalFile(chemin))
                                                 : QProcess::startDetached(FProgramme, {chemin});
        if (!ouvert)
            Echec(QStringLiteral("impossible d'ouvrir le document dans %1.").arg(NomLibreOffice));
        return FDocument;
    }
    int BackgroundPrintingStatus() override { return 0; }
    TEtatCopies EtatCopies() override { return {}; }
    void Quit() override {}

private:
    QString FProgramme;
    TDocumentUtilisateur FDocument;
};

} // namespace

TDemarrageTraitementTexte DemarrageLibreOffice(TOptionsLibreOffice options)
{
    return [options](bool rattacher) -> std::unique_ptr<TApplicationTexte> {
        if (rattacher)
            return std::make_unique<TLibreOfficeUtilisateur>(options);
        return std::make_unique<TLibreOfficePublipostage>(options);
    };
}
