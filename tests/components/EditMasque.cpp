#include "components/EditMasque.h"
#include "support/Frappe.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(EditMasque, TexteAffichageEtNombre)
{
    struct TCas {
        QString Masque;
        QString Donne;
        QString Vu;
        QString Texte;
        std::optional<int> Entier;
    };
    const TCas cas[] = {
        {MasqueTelephone, u"05-59-12-34-56"_s, u"05-59-12-34-56"_s, u"05-59-12-34-56"_s, std::nullopt},
        // A number stored with other separators, or not wholly typed, keeps its digits in order.
        {MasqueTelephone, u"05 59 12"_s, u"05-59-12-__-__"_s, u"05-59-12-  -  "_s, std::nullopt},
        // A field where nothing was typed, as older files store it, is no number.
        {MasqueTelephone, u"  -  -  -  -  "_s, u"__-__-__-__-__"_s, u""_s, std::nullopt},
        {MasqueTelephone, u""_s, u"__-__-__-__-__"_s, u""_s, std::nullopt},
        {MasqueCodePostal, u"64200"_s, u"64200"_s, u"64200"_s, 64200},
        {MasqueCodePostal, u"640"_s, u"640__"_s, u"640  "_s, std::nullopt},
        {MasqueCodePostal, u"01000"_s, u"01000"_s, u"01000"_s, 1000},
        {MasqueDate, u"14/07/2001"_s, u"14/07/2001"_s, u"14/07/2001"_s, std::nullopt},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Donne.toStdString());
        TEditMasque edit(c.Masque);
        edit.SetTexte(c.Donne);
        EXPECT_EQ(edit.displayText(), c.Vu);
        EXPECT_EQ(edit.Texte(), c.Texte);
        if (c.Masque == MasqueCodePostal) {
            EXPECT_EQ(edit.Entier(), c.Entier);
        }
    }
}

TEST(EditMasque, NombreMontreEtFrappe)
{
    TEditMasque code(MasqueCodePostal);
    code.SetEntier(0);
    EXPECT_EQ(code.displayText(), u"_____"_s);
    EXPECT_EQ(code.Entier(), std::nullopt);
    code.SetEntier(33680);
    EXPECT_EQ(code.displayText(), u"33680"_s);
    code.clear();
    Frapper(&code, u"4a0-2é0 0"_s);
    EXPECT_EQ(code.displayText(), u"40200"_s);
    EXPECT_EQ(code.Entier(), 40200);
}

} // namespace
