#include "records/Codec1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones stand for themselves.
constexpr std::array<char16_t, 32> Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace Codec1252 {

QString Decoder(const char *octets, qsizetype longueur)
{
    QString texte(longueur, Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (qsizetype i = 0; i < longueur; ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        sortie[i] = (o >= 0x80 && o <= 0x9F) ? QChar(Haut[o - 0x80]) : QChar(char16_t(o));
    }
    return texte;
}

int Octet(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(Haut.size()); ++i)
        if (Haut[i] == u)
            return 0x80 + i;
    return -1;
}

bool PeutEncoder(QChar c)
{
    return Octet(c) >= 0;
}

bool Encoder(const QString &texte, QByteArray &octets)
{
    octets.resize(texte.size());
    char *sortie = octets.data();
    const QChar *entree = texte.constData();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = entree[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            sortie[i] = char(u);
            continue;
        }
        const int o = Octet(entree[i]);
        if (o < 0)
            return false;
        sortie[i] = char(o);
    }
    return true;
}

} // namespace Codec1252

QString Codec1252::Representable(const QString &texte)
{
    QString sortie;
    sortie.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (PeutEncoder(c)) {
            sortie += c;
        } else {
            sortie += u'?';
            // A character outside the basic plane is one "?", not two.
            if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return sortie;
}
