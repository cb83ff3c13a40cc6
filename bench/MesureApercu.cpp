// The process that the bench times: `korvanel_mesure_apercu N` opens the preview of the member
// query list of N members as the database page's query does (lines of about 300 characters, most
// fields shown), until its first page is drawn, and writes the CPU time (user and system) of
// that opening in milliseconds, the pages counted and the mean length of a line. It uses only the
// preview's public side, so that the same source builds against another version of the program.

#include "TempsProcesseur.h"

#include "common/MetriquesTexte.h"
#include "common/Utilitaires.h"
#include "document/Adherents.h"
#include "forms/members/Form_ChoixChamps.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "forms/printing/Form_PrintProgress.h"
#include "preferences/Preferences.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void RemplirAdherents(TAdherents &adherents, int nb)
{
    const QStringList villes{QStringLiteral("Biarritz"), QStringLiteral("Anglet"), QStringLiteral("Bidart"),
                             QStringLiteral("Saint-Jean-de-Luz"), QStringLiteral("Hossegor")};
    for (int i = 0; i < nb; ++i) {
        auto a = std::make_unique<TAdherent>(&adherents);
        a->SetNom(QStringLiteral("ETCHEVERRY%1").arg(i));
        a->SetPrenom(QStringLiteral("Maïalen"));
        a->SetSexe(i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
        a->SetDateNaissance(37000 + i);
        a->SetLieuNaissance(QStringLiteral("Bayonne"));
        a->SetVille(villes.at(i % villes.size()));
        a->SetTel1(
            QStringLiteral("05 59 %1 %2").arg(i % 100, 2, 10, QLatin1Char('0')).arg(i % 97, 2, 10, QLatin1Char('0')));
        a->SetTel2(QStringLiteral("06 12 34 56 78"));
        a->SetNumeroLicence(QStringLiteral("FFS-%1").arg(100000 + i));
        a->SetDateDelivrance(46000 + i % 300);
        a->SetCertificatMedical(i % 3 != 0);
        a->SetMontantLicence(45.5);
        a->SetCautionCombinaison(150);
        adherents.AjouterAdherent(std::move(a));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    InitialisationUtilitaires();
    if (argc < 2)
        return 2;
    const int nb = std::max(1, std::atoi(argv[1]));
    for (bool *champ :
         {&VisuSexe, &VisuDateNaissance, &VisuLieuNaissance, &VisuVille, &VisuTel1, &VisuTel2, &VisuNumeroLicence,
          &VisuDelivrance, &VisuCertificatMedical, &VisuMontantLicence, &VisuCautionCombinaison})
        *champ = true;
    TAdherents adherents;
    RemplirAdherents(adherents, nb);
    TCriteresRequete criteres;
    criteres.Description = QStringLiteral("Tous les adhérents");
    TFichePrintProgress progression;
    TFicheChoixChamps choixChamps;
    TFicheImpressionAdherents apercu(progression, choixChamps);
    apercu.SetAdherents(&adherents);
    apercu.SetCriteres(&criteres);
    // The fonts are found and loaded once per program, before any preview opens.
    TMetriquesTexte::Largeur(TPolice{}, QStringLiteral("Tahoma"));

    const double debut = TempsProcesseurMs();
    apercu.show(); // counts the pages
    apercu.grab(); // draws what the window shows
    const double ouverture = TempsProcesseurMs() - debut;

    qsizetype caracteres = 0;
    for (const QString &ligne : apercu.Lignes())
        caracteres += ligne.size();
    std::printf("%.3f %d %lld\n", ouverture, apercu.NbPages(),
                static_cast<long long>(caracteres / std::max<qsizetype>(1, apercu.Lignes().size())));
    return 0;
}
