#include "records/ComparaisonNoms.h"

#include <gtest/gtest.h>

// Only the letters a to z are folded: both ends of that range, and the signs next to it whose
// codes are 32 apart like a letter's two cases.
TEST(ComparaisonNoms, NomsEgauxNePlieQueLesLettresDeAaZ)
{
    const struct {
        const char16_t *a;
        const char16_t *b;
        bool egaux;
    } cas[] = {
        {u"a", u"A", true},
        {u"A", u"a", true},
        {u"z", u"Z", true},
        {u"Z", u"z", true},
        {u"dupont", u"DUPONT", true},
        {u"Zoé", u"zOé", true},
        {u"é", u"É", false},
        {u"É", u"é", false},
        {u"{", u"[", false},
        {u"`", u"@", false},
        {u"Dupont", u"Dupond", false},
        {u"Dupont", u"Dupon", false},
        {u"", u"", true},
    };
    for (const auto &c : cas) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(NomsEgaux(a, b), c.egaux) << a.toStdString() << " / " << b.toStdString();
    }
}
