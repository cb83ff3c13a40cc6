#include "records/Codec1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones stand for themselves.
constexpr std::array<char16_t, 32> Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F a byte and its character have the same code. Kept as an unsigned
// value so that the conversion loops can gather it without branching.
constexpr unsigned DansPlageHaute(unsigned code)
{
    return unsigned(code - 0x80u < 0x20u);
}

} // namespace

namespace Codec1252 {

QString Decoder(const char *octets, qsizetype longueur)
{
    QString texte(longueur, Qt::Uninitialized);
    char16_t *sortie = reinterpret_cast<char16_t *>(texte.data());
    const auto *entree = reinterpret_cast<const unsigned char *>(octets);
    // Widened four bytes at a time; the rare bytes 0x80 to 0x9F are looked up afterwards.
    unsigned plageHaute = 0;
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= longueur; i += 4) {
            std::uint32_t quatre;
            std::memcpy(&quatre, entree + i, 4);
            // A byte is 0x80 to 0x9F when its three top bits are 100: its xor with 0x80 is zero there.
            const std::uint32_t t = (quatre & 0xE0E0E0E0u) ^ 0x80808080u;
            plageHaute |= unsigned(((t - 0x01010101u) & ~t & 0x80808080u) != 0);
            const std::uint64_t larges = (quatre & 0xFFull) | ((quatre & 0xFF00ull) << 8) |
                                         ((quatre & 0xFF0000ull) << 16) | ((quatre & 0xFF000000ull) << 24);
            std::memcpy(sortie + i, &larges, 8);
        }
    }
    for (; i < longueur; ++i) {
        sortie[i] = entree[i];
        plageHaute |= DansPlageHaute(entree[i]);
    }
    if (plageHaute)
        for (i = 0; i < longueur; ++i)
            if (DansPlageHaute(entree[i]))
                sortie[i] = Haut[entree[i] - 0x80];
    return texte;
}

int Octet(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0xFF && !DansPlageHaute(u))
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

bool Encoder(const QChar *texte, qsizetype longueur, char *sortie)
{
    const auto *entree = reinterpret_cast<const char16_t *>(texte);
    // Narrowed four characters at a time; only a text holding a character outside the bytes
    // that stand for themselves is looked up character by character.
    unsigned special = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight at a time where the processor has the vector instructions (every x86-64 does).
    {
        const __m128i hautOctet = _mm_set1_epi16(short(0xFF00));
        const __m128i troisBits = _mm_set1_epi16(short(0xFFE0));
        const __m128i plage = _mm_set1_epi16(0x0080);
        __m128i speciaux = _mm_setzero_si128();
        for (; i + 8 <= longueur; i += 8) {
            const __m128i huit = _mm_loadu_si128(reinterpret_cast<const __m128i *>(entree + i));
            // Above 0xFF, or 0x80 to 0x9F: the code with its five low bits cleared is 0x80.
            const __m128i dehors = _mm_andnot_si128(
                _mm_cmpeq_epi16(_mm_and_si128(huit, hautOctet), _mm_setzero_si128()), _mm_set1_epi16(-1));
            const __m128i dansPlage = _mm_cmpeq_epi16(_mm_and_si128(huit, troisBits), plage);
            speciaux = _mm_or_si128(speciaux, _mm_or_si128(dehors, dansPlage));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(sortie + i), _mm_packus_epi16(huit, huit));
        }
        special |= unsigned(_mm_movemask_epi8(speciaux) != 0);
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= longueur; i += 4) {
            std::uint64_t quatre;
            std::memcpy(&quatre, entree + i, 8);
            // Above 0xFF, or 0x80 to 0x9F (three top bits of the low byte 100, xor with 0x80 zero).
            const std::uint64_t t = (quatre & 0x00E000E000E000E0ull) ^ 0x0080008000800080ull;
            special |= unsigned((quatre & 0xFF00FF00FF00FF00ull) != 0) |
                       unsigned(((t - 0x0001000100010001ull) & ~t & 0x8000800080008000ull) != 0);
            const auto etroits = std::uint32_t((quatre & 0xFF) | ((quatre >> 8) & 0xFF00) |
                                               ((quatre >> 16) & 0xFF0000) | ((quatre >> 24) & 0xFF000000));
            std::memcpy(sortie + i, &etroits, 4);
        }
    }
    for (; i < longueur; ++i) {
        const unsigned u = entree[i];
        sortie[i] = char(u);
        special |= unsigned(u > 0xFF) | DansPlageHaute(u);
    }
    if (!special)
        return true;
    for (i = 0; i < longueur; ++i) {
        const int o = Octet(texte[i]);
        if (o < 0)
            return false;
        sortie[i] = char(o);
    }
    return true;
}

bool Encoder(const QString &texte, QByteArray &octets)
{
    octets.resize(texte.size());
    return Encoder(texte.constData(), texte.size(), octets.data());
}

} // namespace Codec1252

namespace {

// Letters drawn with a stroke or without a dot, which Unicode does not decompose, and the
// letter of the code page that a reader takes them for.
constexpr std::pair<char16_t, char16_t> SansTrait[] = {
    {0x0110, u'D'}, {0x0111, u'd'}, {0x0126, u'H'}, {0x0127, u'h'}, {0x0131, u'i'},
    {0x0141, u'L'}, {0x0142, u'l'}, {0x0166, u'T'}, {0x0167, u't'},
};

bool EstSigne(char32_t code)
{
    const QChar::Category categorie = QChar::category(code);
    return categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining ||
           categorie == QChar::Mark_Enclosing;
}

// What stands for a character the code page lacks: its letter without the mark where it has one
// that the code page holds, else "?".
QChar Remplacant(char32_t code)
{
    const QString decompose = QString::fromUcs4(&code, 1).normalized(QString::NormalizationForm_D);
    const QChar base = decompose.isEmpty() ? QChar() : decompose.at(0);
    if (decompose.size() > 1 && base.isLetter() && Codec1252::PeutEncoder(base) &&
        std::all_of(decompose.begin() + 1, decompose.end(), [](QChar c) { return EstSigne(c.unicode()); }))
        return base;
    for (const auto &[lettre, sansTrait] : SansTrait)
        if (code == lettre)
            return QChar(sansTrait);
    return u'?';
}

} // namespace

QString Codec1252::Representable(const QString &texte)
{
    if (std::all_of(texte.begin(), texte.end(), PeutEncoder))
        return texte;
    // Composed first, so that a letter and its mark that the code page holds as one character stay.
    const QString compose = texte.normalized(QString::NormalizationForm_C);
    QString sortie;
    sortie.reserve(compose.size());
    for (qsizetype i = 0; i < compose.size(); ++i) {
        const QChar c = compose.at(i);
        if (PeutEncoder(c)) {
            sortie += c;
            continue;
        }
        char32_t code = c.unicode();
        // A character outside the basic plane is one character, not two.
        if (c.isHighSurrogate() && i + 1 < compose.size() && compose.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, compose.at(++i));
        // A mark left over after the composition goes with what it follows.
        if (EstSigne(code) && !sortie.isEmpty())
            continue;
        sortie += Remplacant(code);
    }
    return sortie;
}
