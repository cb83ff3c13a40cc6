/*
 * Tests TEditMasque with the phone, postal-code and date masks. The first test shows how a stored
 * text is laid into the mask, and the second how a number is set and typed. The third shows that
 * text holding any digit outside 0 to 9 is refused whole, whether it is pasted, typed or dropped.
 * Each case starts from a fresh field, so no case depends on another.
 */
#include "components/EditMasque.h"
#include "support/Frappe.h"
#include "support/Glisser.h"

#include <QMimeData>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(EditMasque, TexteAffichageEtNombre)
{
    // Vu is what the field shows, with unfilled places as underscores. Texte is the stored form:
    // unfilled places are blanks, and a field with no place filled is empty.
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
        // Only the postal-code mask yields a number: "01000" reads as 1000 with its leading zero
        // gone, and a partly typed "640" reads as none.
        if (c.Masque == MasqueCodePostal) {
            EXPECT_EQ(edit.Entier(), c.Entier);
        }
    }
}

TEST(EditMasque, NombreMontreEtFrappe)
{
    TEditMasque code(MasqueCodePostal);
    // Zero shows as an empty field and reads back as no number, so 0 never stands as a postal
    // code.
    code.SetEntier(0);
    EXPECT_EQ(code.displayText(), u"_____"_s);
    EXPECT_EQ(code.Entier(), std::nullopt);
    code.SetEntier(33680);
    EXPECT_EQ(code.displayText(), u"33680"_s);
    code.clear();
    // The letters, dash, accented letter and blanks are skipped, and the digits 4, 0, 2, 0, 0 fill
    // the five places in order: 40200.
    Frapper(&code, u"4a0-2é0 0"_s);
    EXPECT_EQ(code.displayText(), u"40200"_s);
    EXPECT_EQ(code.Entier(), 40200);
}

// The places take 0 to 9 and nothing else, however the text comes: a text that holds another digit
// of Unicode is refused whole, as the fields refuse what they cannot take, and the field keeps what
// it showed.
TEST(EditMasque, LesPlacesNePrennentQueLesChiffresDe0A9)
{
    // Full-width and Arabic-Indic digits are Unicode digits, yet the places refuse them.
    const QString pleinChasse = u"０６１２３４５６７８"_s;
    const QString arabe = u"٠٦١٢٣٤٥٦٧٨"_s;
    const std::function<void(QLineEdit &, const QString &)> colle = [](QLineEdit &champ, const QString &texte) {
        // Selecting everything first makes an accepted paste replace the whole value.
        champ.selectAll();
        CollerParLeMenu(&champ, texte);
    };
    const std::function<void(QLineEdit &, const QString &)> frappe = [](QLineEdit &champ, const QString &texte) {
        // Typing starts at the first place, so "06" overwrites only the first two: 05-59-12-34-56
        // becomes 06-59-12-34-56.
        champ.setCursorPosition(0);
        Frapper(&champ, texte);
    };
    // Dropped at the field's start, where the first place is.
    const std::function<void(QLineEdit &, const QString &)> depose = [](QLineEdit &champ, const QString &texte) {
        QMimeData donnees;
        donnees.setText(texte);
        EXPECT_TRUE(DeposerEn(champ, QPoint(1, champ.height() / 2), donnees));
    };
    const struct {
        const char *Nom;
        std::function<void(QLineEdit &, const QString &)> Entrer;
        QString Masque;
        QString Texte;
        QString Vu;
    } cas[] = {
        {"collé", colle, MasqueTelephone, u"0612345678"_s, u"06-12-34-56-78"_s},
        {"collé pleine chasse", colle, MasqueTelephone, pleinChasse, u"05-59-12-34-56"_s},
        {"collé arabe", colle, MasqueTelephone, arabe, u"05-59-12-34-56"_s},
        {"collé, un seul chiffre d'ailleurs", colle, MasqueTelephone, u"061234567８"_s, u"05-59-12-34-56"_s},
        {"collé en exposant", colle, MasqueTelephone, u"²"_s, u"05-59-12-34-56"_s},
        {"frappé", frappe, MasqueTelephone, u"06"_s, u"06-59-12-34-56"_s},
        {"frappé pleine chasse", frappe, MasqueTelephone, u"０"_s, u"05-59-12-34-56"_s},
        {"frappé arabe", frappe, MasqueTelephone, u"٠"_s, u"05-59-12-34-56"_s},
        {"déposé", depose, MasqueTelephone, u"0612345678"_s, u"06-12-34-56-78"_s},
        {"déposé pleine chasse", depose, MasqueTelephone, pleinChasse, u"05-59-12-34-56"_s},
        {"déposé arabe", depose, MasqueTelephone, arabe, u"05-59-12-34-56"_s},
        {"code postal collé arabe", colle, MasqueCodePostal, u"٦٤٢٠٠"_s, u"33680"_s},
        {"date collée pleine chasse", colle, MasqueDate, u"０１０１２０００"_s, u"14/07/2001"_s},
        {"date collée arabe", colle, MasqueDate, u"٠١٠١٢٠٠٠"_s, u"14/07/2001"_s},
    };
    // The starting value for each mask, which every refused entry must leave shown.
    const std::map<QString, QString> avant = {
        {MasqueTelephone, u"05-59-12-34-56"_s}, {MasqueCodePostal, u"33680"_s}, {MasqueDate, u"14/07/2001"_s}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TEditMasque champ(c.Masque);
        champ.SetTexte(avant.at(c.Masque));
        // Shown and focused so that the key, paste and drop events reach the field.
        champ.show();
        champ.setFocus();
        c.Entrer(champ, c.Texte);
        EXPECT_EQ(champ.displayText(), c.Vu);
    }
}

} // namespace
