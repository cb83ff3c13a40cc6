#include "platform/qt/LibreOffice.h"

#include "platform/DocumentOdf.h"
#include "platform/OuvertureUrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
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

// Removes the folders of this user's earlier runs whose process is gone; a folder of another
// user, of a running program, or not named as this program names them, is left alone.
void NettoyerDossiersAbandonnes(const QString &base)
{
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

// Ends a LibreOffice command: terminated first (the wrapper script passes that on to
// LibreOffice), then killed.
void Arreter(QProcess &processus)
{
    if (processus.state() == QProcess::NotRunning)
        return;
    processus.terminate();
    if (!processus.waitForFinished(2000)) {
        processus.kill();
        processus.waitForFinished(5000);
    }
}

void Demarrer(QProcess &processus, const QString &programme, const QStringList &arguments)
{
    processus.setProgram(programme);
    processus.setArguments(arguments);
    processus.setProcessChannelMode(QProcess::MergedChannels);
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

QString PasDeReponse()
{
    return QStringLiteral("%1 ne répond pas.").arg(NomLibreOffice);
}

// Runs LibreOffice to its end while the program's events go on; a command that outlasts the
// limit is stopped.
void Executer(const QString &programme, const QStringList &arguments, int delaiMs)
{
    QProcess processus;
    QEventLoop boucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &boucle, &QEventLoop::quit);
    Demarrer(processus, programme, arguments);
    limite.start(delaiMs);
    if (processus.state() != QProcess::NotRunning)
        boucle.exec();
    if (processus.state() != QProcess::NotRunning) {
        Arreter(processus);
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
    TLibreOfficePublipostage(const TOptionsLibreOffice &options) : FOptions(options)
    {
        FProgramme = TrouverProgramme(options.Programme);
        if (FProgramme.isEmpty())
            Echec(QStringLiteral("impossible de démarrer %1 : le programme est introuvable.").arg(NomLibreOffice));
        const QString base = options.DossierTemporaire.isEmpty() ? QDir::tempPath() : options.DossierTemporaire;
        NettoyerDossiersAbandonnes(base);
        FDossier = std::make_unique<QTemporaryDir>(QDir(base).filePath(
            PrefixeDossier + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")));
        if (!FDossier->isValid())
            Echec(QStringLiteral("impossible de créer le dossier de travail de %1.").arg(NomLibreOffice));
        FAttenteLot.setSingleShot(true);
        QObject::connect(&FAttenteLot, &QTimer::timeout, [this] { Relancer(); });
        FLimite.setSingleShot(true);
        QObject::connect(&FLimite, &QTimer::timeout, [this] { Expirer(); });
    }
    ~TLibreOfficePublipostage() override { Quit(); }

    void SetVisible(bool) override {}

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
        return int(FEnAttente.size() + FLot.size());
    }

    void Quit() override
    {
        FAttenteLot.stop();
        FLimite.stop();
        if (FProcessus) {
            QObject::disconnect(FProcessus.get(), &QProcess::finished, nullptr, nullptr);
            Arreter(*FProcessus);
            FProcessus.reset();
        }
        FTermine.reset();
        FLot.clear();
        FEnAttente.clear();
        FDocuments.clear();
        FOriginal.reset();
        FDossier.reset();
    }

    // The copy is written out and waits for the next start of LibreOffice, which prints every
    // copy waiting then, in the order they came.
    void Imprimer(const TDocumentOdf &modele, const QString &titre)
    {
        Verifier();
        // On a printer, named as the record alone, without an extension (Writer knows the
        // document by its content), since the print job takes the file's name as its title.
        const bool surImprimante = FOptions.DossierImpression.isEmpty();
        TCopie copie;
        // Checked before the copy is written, so that no member's data is left behind a refusal.
        if (surImprimante) {
            // LibreOffice answers success even when it had no printer to print on.
            if (QPrinterInfo::defaultPrinter().isNull())
                Echec(QStringLiteral("aucune imprimante par défaut n'est définie."));
        } else {
            copie.Sortie =
                QDir(FOptions.DossierImpression).absoluteFilePath(NomDeFichier(titre) + QStringLiteral(".pdf"));
            QFile::remove(copie.Sortie);
            if (!QDir().mkpath(FOptions.DossierImpression))
                Echec(QStringLiteral("impossible de créer le dossier d'impression."));
        }
        // A folder per copy, so that two records of one name never share a file.
        const QString dossier = Chemin(QStringLiteral("copies/%1").arg(++FCopies));
        copie.Fichier =
            QDir(dossier).filePath(NomDeFichier(titre) + (surImprimante ? QString() : QStringLiteral(".fodt")));
        QFile fichier(copie.Fichier);
        if (!QDir().mkpath(dossier) || !fichier.open(QIODevice::WriteOnly) || fichier.write(modele.Ecrire()) < 0 ||
            !fichier.flush()) {
            Retirer(copie);
            Echec(QStringLiteral("impossible d'écrire la copie à imprimer."));
        }
        fichier.close();
        FDepuis.start();
        FEnAttente.push_back(std::move(copie));
        Relancer();
    }

    void Fermer(const TDocumentLibreOffice *document)
    {
        std::erase_if(FDocuments, [document](const auto &d) { return d.get() == document; });
    }

private:
    struct TCopie {
        QString Fichier;
        QString Sortie; // the PDF when printing to files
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

    QStringList Arguments(QStringList arguments) const
    {
        arguments.prepend(QStringLiteral("-env:UserInstallation=") +
                          QUrl::fromLocalFile(Chemin(QStringLiteral("profil"))).toString(QUrl::FullyEncoded));
        return arguments;
    }

    // A copy holds a member's data: it goes as soon as it is printed, or will never be.
    static void Retirer(const TCopie &copie) { QDir(QFileInfo(copie.Fichier).absolutePath()).removeRecursively(); }

    // Starts LibreOffice on the waiting copies once it is free and either a whole group waits
    // or no copy has come for a while: the merge has filled what it had, or waits on the print.
    void Relancer()
    {
        if (FProcessus || FEnAttente.empty() || !FErreur.isEmpty())
            return;
        const int lot = std::max(1, FOptions.CopiesParDemarrage);
        if (int(FEnAttente.size()) < lot && FDepuis.elapsed() < FOptions.AttenteLotMs) {
            FAttenteLot.start(int(FOptions.AttenteLotMs - FDepuis.elapsed()));
            return;
        }
        const auto fin = FEnAttente.begin() + std::min<std::ptrdiff_t>(lot, std::ptrdiff_t(FEnAttente.size()));
        FLot.assign(std::make_move_iterator(FEnAttente.begin()), std::make_move_iterator(fin));
        FEnAttente.erase(FEnAttente.begin(), fin);
        QStringList arguments{QStringLiteral("--headless")};
        if (FOptions.DossierImpression.isEmpty())
            arguments << QStringLiteral("-p");
        else
            arguments << QStringLiteral("--print-to-file") << QStringLiteral("--outdir")
                      << QFileInfo(FOptions.DossierImpression).absoluteFilePath();
        for (const TCopie &copie : FLot)
            arguments << copie.Fichier;
        FProcessus = std::make_unique<QProcess>();
        QObject::connect(FProcessus.get(), &QProcess::finished, [this] { Terminer(); });
        try {
            Demarrer(*FProcessus, FProgramme, Arguments(arguments));
        } catch (const EErreurTraitementTexte &erreur) {
            Abandonner(erreur.Message());
            return;
        }
        // The start, then a while for each copy.
        FLimite.start(FOptions.DelaiMs + int(FLot.size()) * (FOptions.DelaiMs / 60));
    }

    void Terminer()
    {
        FLimite.stop();
        QString echec = EchecDeSortie(*FProcessus);
        for (const TCopie &copie : FLot)
            if (echec.isEmpty() && !copie.Sortie.isEmpty() && QFileInfo(copie.Sortie).size() <= 0)
                echec = QStringLiteral("%1 n'a rien imprimé.").arg(NomLibreOffice);
        // Its own signal is still being delivered: it goes later.
        FTermine = std::move(FProcessus);
        if (!echec.isEmpty()) {
            Abandonner(echec);
            return;
        }
        for (const TCopie &copie : FLot)
            Retirer(copie);
        FLot.clear();
        // The merge may have waited on this print to fill more: it has its while again.
        FDepuis.start();
        Relancer();
    }

    void Expirer()
    {
        QObject::disconnect(FProcessus.get(), &QProcess::finished, nullptr, nullptr);
        Arreter(*FProcessus);
        FProcessus.reset();
        Abandonner(PasDeReponse());
    }

    // Nothing more is printed after a failure: the copies go, the error waits for the next call.
    void Abandonner(const QString &erreur)
    {
        // The only process still held here is one that failed to start, so none of its signals is being
        // delivered; the one that ended, whose signal may be, stays kept until later.
        FProcessus.reset();
        FErreur = erreur;
        for (const TCopie &copie : FLot)
            Retirer(copie);
        for (const TCopie &copie : FEnAttente)
            Retirer(copie);
        FLot.clear();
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
                 Arguments({QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fodt"),
                            QStringLiteral("--outdir"), dossier, source}),
                 FOptions.DelaiMs);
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
    QString FSource;
    std::optional<TDocumentOdf> FOriginal;
    std::vector<std::unique_ptr<TDocumentLibreOffice>> FDocuments;
    int FCopies = 0;
    std::vector<TCopie> FEnAttente; // written, waiting for LibreOffice
    std::vector<TCopie> FLot; // being printed
    std::unique_ptr<QProcess> FProcessus; // the LibreOffice printing FLot
    std::unique_ptr<QProcess> FTermine; // the one before, ended
    QElapsedTimer FDepuis; // since the last copy came
    QTimer FAttenteLot;
    QTimer FLimite;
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
