// Time of the mail merge's own work on a ten-page letter (the scan once per run, the fill of one
// record, the copy written out), and of runs printed to files through LibreOffice Writer, whose
// start-ups make nearly all of it: twenty letters as the merge prints them, against a start per
// letter in the same run, and a hundred letters, from the dialog to the last one printed, against
// one start of LibreOffice printing one letter in the same run.

#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "document/Adherents.h"
#include "document/Exercice.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "platform/DocumentOdf.h"
#include "platform/MapPtrToPtr.h"
#include "platform/qt/LibreOffice.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Ten pages of a letter: about 500 words each, a keyword in every other paragraph, some of
// them split over two formattings, a table at the end.
QByteArray LettreDixPages()
{
    QString corps;
    const QString phrase = QStringLiteral("Le club vous remercie de votre fidélité et vous rappelle les dates de la "
                                          "saison prochaine, les horaires des cours et les règles de sécurité. ");
    for (int paragraphe = 0; paragraphe < 70; ++paragraphe) {
        corps += QStringLiteral("<text:p text:style-name=\"Standard\">");
        if (paragraphe % 2 == 0)
            corps += QStringLiteral("Cher <text:span text:style-name=\"T1\">Prénom</text:span>Adhérent NomAdhérent, ");
        corps += phrase + phrase + phrase;
        corps += QStringLiteral("</text:p>\n");
    }
    corps += QStringLiteral("<table:table><table:table-row><table:table-cell><text:p>MontantLicenceAdhérent</text:p>"
                            "</table:table-cell><table:table-cell><text:p>VilleAdhérent</text:p></table:table-cell>"
                            "</table:table-row></table:table>");
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
                           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.3\" "
                           "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
                           "<office:automatic-styles><style:style style:name=\"T1\" style:family=\"text\"/>"
                           "</office:automatic-styles><office:body><office:text>\n") +
            corps + QStringLiteral("</office:text></office:body></office:document>\n"))
        .toUtf8();
}

// The model as the merge sees a document.
class TDocumentModele : public TDocumentTexte {
public:
    explicit TDocumentModele(TDocumentOdf modele) : Modele(std::move(modele)) {}
    TMotsTexte &Words() override { return Modele; }
    void PrintOut(const QString &) override {}
    void Close() override {}
    TDocumentOdf Modele;
};

TAdherent &Adherent()
{
    static TAdherents adherents;
    static TAdherent adherent(&adherents);
    adherent.SetNom(QStringLiteral("DUPONT"));
    adherent.SetPrenom(QStringLiteral("Jean"));
    adherent.SetVille(QStringLiteral("Biarritz"));
    adherent.SetMontantLicence(150);
    return adherent;
}

void BM_LireLettre(benchmark::State &state)
{
    const QByteArray xml = LettreDixPages();
    for (auto _ : state)
        benchmark::DoNotOptimize(TDocumentOdf::Lire(xml));
    state.counters["mots"] = TDocumentOdf::Lire(xml).Count();
}
BENCHMARK(BM_LireLettre)->Unit(benchmark::kMillisecond);

void BM_AnalyserLettre(benchmark::State &state)
{
    TDocumentModele document(TDocumentOdf::Lire(LettreDixPages()));
    TMapPtrToPtr map;
    for (auto _ : state) {
        map.RemoveAll();
        TFichePublipostage::AnalyserDocument(document, map, [] { return false; });
    }
    state.counters["mots_cles"] = map.Count();
}
BENCHMARK(BM_AnalyserLettre)->Unit(benchmark::kMillisecond);

void BM_RemplirEtEcrireUneCopie(benchmark::State &state)
{
    const TDocumentOdf original = TDocumentOdf::Lire(LettreDixPages());
    TDocumentModele analyse(original);
    TMapPtrToPtr map;
    TFichePublipostage::AnalyserDocument(analyse, map, [] { return false; });
    for (auto _ : state) {
        TDocumentModele copie(original);
        TFichePublipostage::RemplirAdherent(copie, map, Adherent());
        benchmark::DoNotOptimize(copie.Modele.Ecrire());
    }
}
BENCHMARK(BM_RemplirEtEcrireUneCopie)->Unit(benchmark::kMillisecond);

// A run of the mail merge from its dialog, printed to PDF files through LibreOffice, behind a
// wrapper of soffice that notes the start and end of each command: the first is the conversion,
// the others print.
struct TPasse {
    double Secondes = 0;
    double Conversion = 0; // seconds
    int Demarrages = 0; // of LibreOffice to print
    double Demarrage = 0; // seconds, on average, of one printing command
    bool Reussie = false;
};

QString EcrireLettre(const QDir &d)
{
    const QString lettre = d.filePath(QStringLiteral("lettre.fodt"));
    QFile fichier(lettre);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(LettreDixPages());
    return lettre;
}

TPasse Passe(int lettres, int copiesParDemarrage)
{
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    const QString lettre = EcrireLettre(d);
    const QString enveloppe = d.filePath(QStringLiteral("soffice"));
    const QString journal = enveloppe + QStringLiteral(".journal");
    QFile script(enveloppe);
    script.open(QIODevice::WriteOnly);
    script.write(QStringLiteral("#!/bin/sh\ndebut=$(date +%s%N)\n\"%1\" \"$@\"\ncode=$?\n"
                                "echo \"$debut $(date +%s%N)\" >> \"$0.journal\"\nexit $code\n")
                     .arg(QStandardPaths::findExecutable(QStringLiteral("soffice")))
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TOptionsLibreOffice options;
    options.Programme = enveloppe;
    options.DossierImpression = d.filePath(QStringLiteral("pdf"));
    options.DossierTemporaire = dossier.path();
    options.CopiesParDemarrage = copiesParDemarrage;
    const TRemplacement<TDemarrageTraitementTexte> demarrage(InstallerDemarrageTraitementTexte,
                                                             DemarrageLibreOffice(options));
    TExercice exercice;
    for (int i = 0; i < lettres; ++i) {
        auto adherent = std::make_unique<TAdherent>(&exercice.Adherents());
        adherent->SetNom(QStringLiteral("ADHERENT%1").arg(i, 3, 10, QChar(u'0')));
        adherent->SetPrenom(QStringLiteral("Jean"));
        adherent->SetVille(QStringLiteral("Biarritz"));
        exercice.Adherents().AjouterAdherent(std::move(adherent));
    }
    TFichePrintProgress progression;
    TFicheCriteresRequete criteres;
    TFichePublipostage fiche(progression, criteres);
    fiche.SetExercice(&exercice);
    fiche.show();
    fiche.findChild<QLineEdit *>(QStringLiteral("EditFichierWord"))->setText(lettre);
    fiche.findChild<QTreeWidget *>(QStringLiteral("ListViewAdherents"))->selectAll();
    QElapsedTimer chrono;
    chrono.start();
    fiche.findChild<QPushButton *>(QStringLiteral("BoutonLancerPublipostage"))->click();
    TPasse passe;
    passe.Secondes = chrono.nsecsElapsed() / 1e9;
    fiche.hide();

    QFile lu(journal);
    lu.open(QIODevice::ReadOnly);
    const QList<QByteArray> lignes = lu.readAll().trimmed().split('\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QList<QByteArray> instants = lignes[i].split(' ');
        const double duree = (instants.value(1).toLongLong() - instants.value(0).toLongLong()) / 1e9;
        if (i == 0) {
            passe.Conversion = duree;
        } else {
            ++passe.Demarrages;
            passe.Demarrage += duree;
        }
    }
    if (passe.Demarrages > 0)
        passe.Demarrage /= passe.Demarrages;
    passe.Reussie = QDir(options.DossierImpression).entryList(QDir::Files).size() == lettres;
    return passe;
}

void Compter(benchmark::State &state, const char *nom, const TPasse &passe, int lettres)
{
    const std::string prefixe(nom);
    state.counters[prefixe + "_s"] = passe.Secondes;
    state.counters[prefixe + "_conversion_s"] = passe.Conversion;
    state.counters[prefixe + "_demarrages"] = passe.Demarrages;
    state.counters[prefixe + "_s_par_demarrage"] = passe.Demarrage;
    state.counters[prefixe + "_s_par_lettre"] = (passe.Secondes - passe.Conversion) / lettres;
    if (!passe.Reussie)
        state.SkipWithError((prefixe + ": some letters were not printed").c_str());
}

// Twenty letters printed to files, side by side in one run: as the merge prints them, and with a
// start of LibreOffice for each letter, as it once did.
void BM_VingtLettresImprimeesEnFichiers(benchmark::State &state)
{
    for (auto _ : state) {
        const TPasse base = Passe(20, 1);
        const TPasse groupes = Passe(20, TOptionsLibreOffice().CopiesParDemarrage);
        Compter(state, "un_par_lettre", base, 20);
        Compter(state, "groupes", groupes, 20);
        state.counters["rapport"] = groupes.Secondes / base.Secondes;
    }
}
BENCHMARK(BM_VingtLettresImprimeesEnFichiers)->Unit(benchmark::kSecond)->Iterations(1);

// Seconds of one start of LibreOffice printing the letter to a file, as each group of the merge
// starts it: on a private profile that the run has made already (the merge's conversion makes
// it), or on a new one, as the conversion itself starts. Negative when it failed.
double UnDemarrage(bool profilNeuf)
{
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    const QString lettre = EcrireLettre(d);
    const QString profil = QStringLiteral("-env:UserInstallation=") +
                           QUrl::fromLocalFile(d.filePath(QStringLiteral("profil"))).toString(QUrl::FullyEncoded);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const auto executer = [&](const QStringList &arguments) {
        QProcess processus;
        processus.start(soffice, QStringList{profil, QStringLiteral("--headless")} + arguments);
        return processus.waitForFinished(600000) && processus.exitCode() == 0;
    };
    if (!profilNeuf && !executer({QStringLiteral("--convert-to"), QStringLiteral("fodt"), QStringLiteral("--outdir"),
                                  d.filePath(QStringLiteral("source")), lettre}))
        return -1;
    QElapsedTimer chrono;
    chrono.start();
    if (!executer(
            {QStringLiteral("--print-to-file"), QStringLiteral("--outdir"), d.filePath(QStringLiteral("pdf")), lettre}))
        return -1;
    return chrono.nsecsElapsed() / 1e9;
}

// A hundred letters from the dialog to the last one printed, in less than ten starts of
// LibreOffice: the ratio is the run's time over that of one start.
void BM_CentLettresImprimeesEnFichiers(benchmark::State &state)
{
    for (auto _ : state) {
        const TPasse passe = Passe(100, TOptionsLibreOffice().CopiesParDemarrage);
        const double demarrage = UnDemarrage(false);
        const double premier = UnDemarrage(true);
        Compter(state, "groupes", passe, 100);
        state.counters["un_demarrage_s"] = demarrage;
        state.counters["un_demarrage_profil_neuf_s"] = premier;
        state.counters["rapport"] = passe.Secondes / demarrage;
        if (demarrage <= 0 || premier <= 0)
            state.SkipWithError("one start of LibreOffice failed");
    }
}
BENCHMARK(BM_CentLettresImprimeesEnFichiers)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    // The dialog's settings go to a folder of the bench's own; a message is written out, not shown.
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    InstallerAfficheurMessages([](const QString &texte, const QString &, int, const QString &) {
        std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
        return 1;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
