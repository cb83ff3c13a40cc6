#include "platform/qt/LibreOffice.h"

#include "platform/DocumentOdf.h"
#include "platform/OuvertureUrl.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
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

// Runs LibreOffice to its end while the program's events go on; a command that outlasts the
// limit is terminated (the wrapper script passes that on to LibreOffice), then killed.
void Executer(const QString &programme, const QStringList &arguments, int delaiMs)
{
    QProcess processus;
    processus.setProgram(programme);
    processus.setArguments(arguments);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop boucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&processus, &QProcess::finished, &boucle, &QEventLoop::quit);
    QObject::connect(&processus, &QProcess::errorOccurred, &boucle, [&boucle](QProcess::ProcessError erreur) {
        if (erreur == QProcess::FailedToStart)
            boucle.quit();
    });
    QObject::connect(&limite, &QTimer::timeout, &boucle, &QEventLoop::quit);
    processus.start();
    if (!processus.waitForStarted(10000))
        Echec(QStringLiteral("impossible de démarrer %1.").arg(NomLibreOffice));
    limite.start(delaiMs);
    if (processus.state() != QProcess::NotRunning)
        boucle.exec();
    if (processus.state() != QProcess::NotRunning) {
        processus.terminate();
        if (!processus.waitForFinished(5000)) {
            processus.kill();
            processus.waitForFinished(5000);
        }
        Echec(QStringLiteral("%1 ne répond pas.").arg(NomLibreOffice));
    }
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0)
        Echec(QStringLiteral("%1 s'est arrêté sur une erreur (code %2).").arg(NomLibreOffice).arg(processus.exitCode()));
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
        FDossier = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("korvanel-publipostage-XXXXXX")));
        if (!FDossier->isValid())
            Echec(QStringLiteral("impossible de créer le dossier de travail de %1.").arg(NomLibreOffice));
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

    int BackgroundPrintingStatus() override { return 0; } // every print is waited for

    void Quit() override
    {
        FDocuments.clear();
        FOriginal.reset();
        FDossier.reset();
    }

    void Imprimer(const TDocumentOdf &modele, const QString &titre)
    {
        Verifier();
        // A folder per copy, so that two records of one name never share a file.
        const QString dossier = Chemin(QStringLiteral("copies/%1").arg(++FCopies));
        // On a printer, named as the record alone, without an extension (Writer knows the
        // document by its content), since the print job takes the file's name as its title.
        const bool surImprimante = FOptions.DossierImpression.isEmpty();
        const QString copie =
            QDir(dossier).filePath(NomDeFichier(titre) + (surImprimante ? QString() : QStringLiteral(".fodt")));
        QFile fichier(copie);
        if (!QDir().mkpath(dossier) || !fichier.open(QIODevice::WriteOnly) ||
            fichier.write(modele.Ecrire()) < 0 || !fichier.flush())
            Echec(QStringLiteral("impossible d'écrire la copie à imprimer."));
        fichier.close();
        if (surImprimante) {
            // LibreOffice answers success even when it had no printer to print on.
            if (QPrinterInfo::defaultPrinter().isNull())
                Echec(QStringLiteral("aucune imprimante par défaut n'est définie."));
            Lancer({QStringLiteral("--headless"), QStringLiteral("-p"), copie});
            return;
        }
        const QString sortie = QDir(FOptions.DossierImpression).absoluteFilePath(NomDeFichier(titre) + QStringLiteral(".pdf"));
        QFile::remove(sortie);
        if (!QDir().mkpath(FOptions.DossierImpression))
            Echec(QStringLiteral("impossible de créer le dossier d'impression."));
        Lancer({QStringLiteral("--headless"), QStringLiteral("--print-to-file"), QStringLiteral("--outdir"),
                QFileInfo(FOptions.DossierImpression).absoluteFilePath(), copie});
        if (QFileInfo(sortie).size() <= 0)
            Echec(QStringLiteral("%1 n'a rien imprimé.").arg(NomLibreOffice));
    }

    void Fermer(const TDocumentLibreOffice *document)
    {
        std::erase_if(FDocuments, [document](const auto &d) { return d.get() == document; });
    }

private:
    void Verifier() const
    {
        if (!FDossier)
            Echec(QStringLiteral("%1 a déjà été quitté.").arg(NomLibreOffice));
    }

    QString Chemin(const QString &nom) const { return QDir(FDossier->path()).filePath(nom); }

    void Lancer(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("-env:UserInstallation=") +
                          QUrl::fromLocalFile(Chemin(QStringLiteral("profil"))).toString(QUrl::FullyEncoded));
        Executer(FProgramme, arguments, FOptions.DelaiMs);
    }

    void Convertir(const QString &source)
    {
        if (!QFileInfo(source).isFile())
            Echec(QStringLiteral("le document \"%1\" est introuvable.").arg(source));
        const QString dossier = Chemin(QStringLiteral("source"));
        QDir(dossier).removeRecursively();
        if (!QDir().mkpath(dossier))
            Echec(QStringLiteral("impossible de créer le dossier de travail de %1.").arg(NomLibreOffice));
        Lancer({QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("fodt"),
                QStringLiteral("--outdir"), dossier, source});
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
