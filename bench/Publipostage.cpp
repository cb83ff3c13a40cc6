// Time of the mail merge's own work on a ten-page letter (the scan once per run, the fill of one
// record, the copy written out), and of a run of twenty letters printed to files through
// LibreOffice Writer, whose start-ups make nearly all of it.

#include "common/Utilitaires.h"
#include "platform/MapPtrToPtr.h"
#include "document/Adherents.h"
#include "forms/Form_Publipostage.h"
#include "platform/DocumentOdf.h"
#include "platform/qt/LibreOffice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

// A whole run through LibreOffice: one conversion, then twenty copies printed to PDF files.
void BM_VingtLettresImprimeesEnFichiers(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString lettre = QDir(dossier.path()).filePath(QStringLiteral("lettre.fodt"));
    QFile fichier(lettre);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(LettreDixPages());
    fichier.close();
    TOptionsLibreOffice options;
    options.DossierImpression = QDir(dossier.path()).filePath(QStringLiteral("pdf"));
    options.DossierTemporaire = dossier.path();
    for (auto _ : state) {
        auto application = DemarrageLibreOffice(options)(false);
        TMapPtrToPtr map;
        TDocumentTexte &modele = application->Open(lettre);
        TFichePublipostage::AnalyserDocument(modele, map, [] { return false; });
        modele.Close();
        for (int i = 0; i < 20; ++i) {
            TDocumentTexte &copie = application->Open(lettre);
            TFichePublipostage::RemplirAdherent(copie, map, Adherent());
            copie.PrintOut(QStringLiteral("Lettre %1").arg(i));
            copie.Close();
        }
        application->Quit();
    }
}
BENCHMARK(BM_VingtLettresImprimeesEnFichiers)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
