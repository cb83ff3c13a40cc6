#include "app/Programme.h"
#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "forms/season/Form_Protection.h"
#include "platform/DemandeMotDePasse.h"
#include "platform/TraitementTexte.h"
#include "support/QuandVisible.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// At start-up the program puts its own windows and LibreOffice behind what the document and the
// mail merge call: without them the questions would go unanswered and the mail merge would fail.
TEST(Programme, LeDemarrageInstalleLesFenetresEtLeTraitementDeTexteDuProgramme)
{
    const TRemplacement<TAfficheurMessages> messages(InstallerAfficheurMessages, {});
    const TRemplacement<TDemandeMotDePasse> motDePasse(InstallerDemandeMotDePasse, {});
    const TRemplacement<TDemarrageTraitementTexte> traitement(InstallerDemarrageTraitementTexte, {});
    EXPECT_THROW(DemarrerTraitementTexte(true), EErreurTraitementTexte);

    InstallerPlateformeKorvanel();

    QString vu;
    QuandVisible<QMessageBox>([&vu](QMessageBox &boite) {
        vu = boite.windowTitle() + u" : "_s + boite.text();
        boite.buttons().constFirst()->click();
    });
    AfficherMessage(u"Le fichier est enregistré."_s, u"Information"_s, Mb::Information);
    EXPECT_EQ(vu, u"Information : Le fichier est enregistré."_s);

    bool demande = false;
    QuandVisible<TFicheProtection>([&demande](TFicheProtection &fiche) {
        demande = true;
        fiche.reject();
    });
    EXPECT_EQ(DemanderMotDePasse(), std::nullopt);
    EXPECT_TRUE(demande);

    // Reaching the user's LibreOffice starts nothing until a document is opened.
    EXPECT_NE(DemarrerTraitementTexte(true), nullptr);
}

} // namespace
