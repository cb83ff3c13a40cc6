/*
 * Compares names while ignoring ASCII letter case: NomsEgaux tests equality and ComparerNoms gives
 * the sort order. TextesEgauxSansCasse leaves the folding to Qt.
 */
#include "document/ComparaisonNoms.h"

#include "document/Codec1252.h"

namespace {

int Replier(QChar c)
{
    const int o = Codec1252::Octet(c);
    // A character the code page cannot hold sorts after every byte, ordered by its code point.
    const int v = o >= 0 ? o : 0x100 + c.unicode(); // outside the code page: after every byte
    return (v >= 'a' && v <= 'z') ? v - ('a' - 'A') : v;
}

} // namespace

bool NomsEgaux(const QString &a, const QString &b)
{
    // Strings of different lengths are never equal. Only a to z is folded, so "dupont" equals
    // "DUPONT", but "é" does not equal "É".
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const char16_t xr = (x >= u'a' && x <= u'z') ? char16_t(x - 32) : x;
        const char16_t yr = (y >= u'a' && y <= u'z') ? char16_t(y - 32) : y;
        if (xr != yr)
            return false;
    }
    return true;
}

int ComparerNoms(const QString &a, const QString &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int d = Replier(a[i]) - Replier(b[i]);
        if (d != 0)
            return d;
    }
    // When one string is a prefix of the other, the shorter one sorts first.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool TextesEgauxSansCasse(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
