#include "platform/TraitementTexte.h"
#include "common/Remplacement.h"

#include <gtest/gtest.h>

// With no word processor installed, a start fails with the error the mail merge reports, and the one that
// was in place comes back afterwards.
TEST(TraitementTexte, SansTraitementInstalleLeDemarrageEchoue)
{
    int demarrages = 0;
    const TRemplacement<TDemarrageTraitementTexte> compteur(InstallerDemarrageTraitementTexte,
                                                            [&demarrages](bool) -> std::unique_ptr<TApplicationTexte> {
                                                                ++demarrages;
                                                                return nullptr;
                                                            });
    {
        const TRemplacement<TDemarrageTraitementTexte> aucun(InstallerDemarrageTraitementTexte, {});
        EXPECT_THROW(DemarrerTraitementTexte(false), EErreurTraitementTexte);
    }
    EXPECT_EQ(DemarrerTraitementTexte(true), nullptr);
    EXPECT_EQ(demarrages, 1);
}
