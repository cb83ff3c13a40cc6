// The mail merge printing through LibreOffice Writer on the default queue of a real print
// server: one job per letter, titled with the member's or the contact's name, each letter's
// values on its page.

#include "LancementPublipostage.h"
#include "platform/qt/LibreOffice.h"

#include "common/Remplacement.h"
#include "document/Exercice.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/Enregistreur.h"
#include "support/ImpressionPdf.h"
#include "support/ServeurCups.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// A letter with a member's and a contact's keywords.
const QByteArray Lettre = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body>
  <office:text>
   <text:p>Bonjour PrénomAdhérent NomAdhérent,</text:p>
   <text:p>votre licence NumeroLicenceAdhérent est prête. NomCorrespondant VilleCorrespondant</text:p>
  </office:text>
 </office:body>
</office:document>
)";

} // namespace

TEST(PublipostageCups, UnTravailParLettreAuNomDuDestinataire)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) << "LibreOffice Writer is not installed";
    TServeurCups serveur;
    ASSERT_TRUE(serveur.Demarre());
    QTemporaryDir dossier;
    const QString lettre = dossier.filePath(u"lettre.fodt"_s);
    QFile f(lettre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Lettre);
    f.close();

    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TExercice exercice;
    for (const auto &[nom, prenom, licence] :
         {std::tuple{u"Dupont"_s, u"Éloïse"_s, u"A-1234"_s}, std::tuple{u"Martin"_s, u"Jean"_s, u"B-77"_s}}) {
        auto adherent = std::make_unique<TAdherent>(&exercice.Adherents());
        adherent->SetNom(nom);
        adherent->SetPrenom(prenom);
        adherent->SetNumeroLicence(licence);
        exercice.Adherents().AjouterAdherent(std::move(adherent));
    }
    auto correspondant = std::make_unique<TCorrespondant>(&exercice.Correspondants());
    correspondant->SetNom(u"Surf Shop"_s);
    correspondant->SetVille(u"Brest"_s);
    exercice.Correspondants().AjouterCorrespondant(std::move(correspondant));

    TFichePrintProgress progression;
    TFicheCriteresRequete criteres;
    TFichePublipostage fiche{progression, criteres};
    fiche.SetExercice(&exercice);
    TOptionsLibreOffice options; // on the default printer
    options.DossierTemporaire = dossier.path();
    {
        const TRemplacement<TDemarrageTraitementTexte> demarrage(InstallerDemarrageTraitementTexte,
                                                                 DemarrageLibreOffice(options));
        // A run on the members, then one on the contacts.
        for (const QString &liste : {u"ListViewAdherents"_s, u"ListViewCorrespondants"_s})
            LancerPublipostage(fiche, lettre, liste);
    }
    EXPECT_TRUE(messages.Messages().empty())
        << (messages.Messages().empty() ? std::string() : messages.Messages()[0].Texte.toStdString());

    const std::vector<TServeurCups::TTravail> travaux = serveur.Travaux(60000);
    // A keyword of the other kind of record stays as it is.
    struct TLettre {
        QString Titre;
        QString Texte;
    };
    const TLettre lettres[] = {
        {u"Dupont Éloïse"_s, u"Bonjour Éloïse Dupont, votre licence A-1234 est prête."_s},
        {u"Martin Jean"_s, u"Bonjour Jean Martin, votre licence B-77 est prête."_s},
        {u"Surf Shop"_s, u"NumeroLicenceAdhérent est prête. Surf Shop Brest"_s},
    };
    ASSERT_EQ(travaux.size(), std::size(lettres));
    for (size_t i = 0; i < travaux.size(); ++i) {
        SCOPED_TRACE(lettres[i].Titre.toStdString());
        EXPECT_EQ(travaux[i].Queue, TServeurCups::QueuePdf);
        EXPECT_EQ(travaux[i].Titre, lettres[i].Titre);
        EXPECT_EQ(travaux[i].Etat, u"completed"_s);
        const QString texte = TImpressionPdf::TextePage(travaux[i].Fichier, 1).simplified();
        EXPECT_TRUE(texte.contains(lettres[i].Texte)) << texte.toStdString();
    }
}
