// Time to load and to save a large season: 5,000 members, 40 accounts holding 20,000 entry
// lines, 500 contacts and 20,000 history entries.

#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "platform/Horloge.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void RemplirGrandeSaison(TExercice &e)
{
    e.SetIntitule(QStringLiteral("Saison 2026-2027"));
    e.SetCommentaires(QStringLiteral("Une grande saison\r\nsur deux lignes"));
    for (int i = 0; i < 20; ++i)
        e.AjouterSpecialite(QStringLiteral("Spécialité %1").arg(i));
    for (int i = 0; i < 5000; ++i) {
        auto a = std::make_unique<TAdherent>(&e.Adherents());
        a->SetNom(QStringLiteral("Nom%1").arg(i));
        a->SetPrenom(QStringLiteral("Prénom%1").arg(i));
        a->SetSexe(i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
        a->SetDateNaissance(30000 + i);
        a->SetAdresse(QStringLiteral("%1 rue de la Plage").arg(i));
        a->SetCodePostal(64200);
        a->SetVille(QStringLiteral("Biarritz"));
        a->SetTel1(QStringLiteral("05 59 00 00 00"));
        a->SetNumeroLicence(QStringLiteral("L%1").arg(i));
        a->SetMontantLicence(45.5);
        a->SetInformationsComplementaires(QStringLiteral("Notes\r\nsur le membre"));
        e.Adherents().AjouterAdherent(std::move(a));
    }
    for (int c = 0; c < 40; ++c) {
        auto compte = std::make_unique<TCompte>(&e.Comptabilite());
        compte->SetNumero(QStringLiteral("%1").arg(600 + c));
        compte->SetIntitule(QStringLiteral("Compte %1").arg(c));
        for (int l = 0; l < 500; ++l) {
            auto ligne = std::make_unique<TLigneEcriture>(compte.get());
            ligne->SetLibelle(QStringLiteral("Écriture %1").arg(l));
            ligne->SetMontant(12.34 * l);
            ligne->SetNumeroCheque(QStringLiteral("%1").arg(100000 + l));
            compte->AjouterEcriture(std::move(ligne));
        }
        if (c % 2)
            e.Comptabilite().AjouterCompteProduit(std::move(compte));
        else
            e.Comptabilite().AjouterCompteCharge(std::move(compte));
    }
    for (int i = 0; i < 500; ++i) {
        auto c = std::make_unique<TCorrespondant>(&e.Correspondants());
        c->SetNom(QStringLiteral("Correspondant %1").arg(i));
        c->SetAdresse(QStringLiteral("1 quai\r\n64000 Pau"));
        c->SetEMail(QStringLiteral("contact%1@example.org").arg(i));
        e.Correspondants().AjouterCorrespondant(std::move(c));
    }
    for (int i = 0; i < 20000; ++i) {
        auto l = std::make_unique<TLigneAgenda>(&e.Agenda());
        l->SetIntitule(QStringLiteral("Modification de l'adhérent \"Nom%1 Prénom%1\"").arg(i));
        l->SetDate(46000.5 + i);
        l->SetUtilisateur(QStringLiteral("secretaire"));
        e.Agenda().AjouterLigne(std::move(l));
    }
}

struct TSaison {
    QTemporaryDir Dossier;
    QString Fichier = Dossier.filePath(QStringLiteral("grande.kvl"));
    TSaison()
    {
        TExercice e;
        RemplirGrandeSaison(e);
        e.Enregistrer(Fichier);
    }
};

TSaison &Saison()
{
    static TSaison s;
    return s;
}

void BM_Charger(benchmark::State &state)
{
    TExercice e;
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Charger(Saison().Fichier));
    state.counters["adherents"] = e.Adherents().NbAdherents();
}
BENCHMARK(BM_Charger)->Unit(benchmark::kMillisecond);

void BM_Enregistrer(benchmark::State &state)
{
    TExercice e;
    e.Charger(Saison().Fichier);
    const QString sortie = Saison().Dossier.filePath(QStringLiteral("copie.kvl"));
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Enregistrer(sortie));
}
BENCHMARK(BM_Enregistrer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    InitialisationUtilitaires();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
