/*
 * NomsEgaux compares code unit by code unit, subtracting 32 only from a to z before comparing.
 * TextesEgauxSansCasse hands the comparison to QString::compare.
 */
#include "records/ComparaisonNoms.h"

bool NomsEgaux(const QString &a, const QString &b)
{
    // Folding keeps every unit in place, so different lengths never match.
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

bool TextesEgauxSansCasse(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
