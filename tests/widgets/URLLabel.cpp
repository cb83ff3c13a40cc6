/*
 * Checks that a URL label turns its text into exactly one URL handed to the desktop, or into none,
 * and that only a left click opens it. The fixture member collects the URLs the label opens, and
 * each test compares Urls() with what it expects.
 */
#include "widgets/URLLabel.h"
#include "support/Ouvertures.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class URLLabel : public ::testing::Test {
protected:
    TOuverturesEnregistrees Ouvertures;
};

} // namespace

TEST_F(URLLabel, LeTexteDerriereLePrefixeDeSonGenre)
{
    // Whatever the text holds, the desktop gets one URL, its blanks and shell characters
    // encoded or kept inside it, or nothing at all.
    const struct {
        TURLKind genre;
        const char16_t *texte;
        const char *url; // empty: nothing is opened
    } cas[] = {
        {TURLKind::Web, u"www.club-surf.fr", "http://www.club-surf.fr"},
        {TURLKind::Web, u"http://www.club-surf.fr/stages", "http://www.club-surf.fr/stages"},
        {TURLKind::Web, u"HTTPS://Www.Club-Surf.fr", "https://www.club-surf.fr"},
        {TURLKind::Mail, u"jean@club-surf.fr", "mailto:jean@club-surf.fr"},
        {TURLKind::Mail, u"MAILTO:jean@club-surf.fr", "mailto:jean@club-surf.fr"},
        {TURLKind::Web, u" www.club-surf.fr/plan des spots ", "http://www.club-surf.fr/plan%20des%20spots"},
        {TURLKind::Web, u"www.club-surf.fr/$(reboot)`id`|&<>", "http://www.club-surf.fr/$(reboot)%60id%60%7C&%3C%3E"},
        {TURLKind::Mail, u"jean dupont@club.fr; rm -rf ~", "mailto:jean%20dupont@club.fr;%20rm%20-rf%20~"},
        {TURLKind::Web, u"club.fr; rm -rf ~", ""},
        {TURLKind::Web, u"", ""},
        {TURLKind::Mail, u"   ", ""},
    };
    for (const auto &c : cas) {
        // Emptied for every row; otherwise URLs from earlier rows would pile up and break the
        // single-URL comparison.
        Ouvertures.Effacer();
        TURLLabel label(c.genre);
        label.setText(QString::fromUtf16(c.texte));
        const std::string attendu = c.url;
        // Open() must return true exactly when a URL is expected; the expected URL is streamed
        // into the failure message to identify the row.
        EXPECT_EQ(label.Open(), !attendu.empty()) << attendu;
        EXPECT_EQ(Ouvertures.Urls(), attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{attendu});
    }
}

TEST_F(URLLabel, UnClicOuvreLAdresse)
{
    TURLLabel label(TURLKind::Mail);
    label.setText(u"bureau@club-surf.fr"_s);
    // Sized and shown so the simulated clicks, sent to the widget's centre by default, land on it.
    label.resize(200, 20);
    label.show();
    // The right click must leave the recorder empty before the left click is checked.
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_TRUE(Ouvertures.Urls().empty());
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(Ouvertures.Urls(), std::vector<std::string>{"mailto:bureau@club-surf.fr"});
}
