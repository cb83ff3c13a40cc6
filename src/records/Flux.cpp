/*
 * Turns values into the tagged byte stream of the season file and back. TWriter fills a buffer
 * that goes to a QIODevice when full, and TReader reads a tag byte and then the bytes that tag
 * announces. Integers take 1, 2 or 4 bytes after their tag, floats the 10-byte extended format,
 * and texts one Windows-1252 byte per character after a 1-byte or 4-byte length. Abandonner drops
 * the buffer and restores the change flags that NoterEffacement cleared during the write. Reading
 * errors throw EReadError with the stream position.
 */
#include "records/Flux.h"

#include "records/Codec1252.h"
#include "records/ModifiedClass.h"

#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

// The writer records the flag as it was before the clear, so that Abandonner can put it back if
// the save fails.
void TModifiedClass::NoterEffacement(TWriter &writer)
{
    writer.NoterEffacement(this, FModified);
    FModified = false;
}

// Lays out the 80-bit extended format: eight significand bytes with an explicit leading bit, low
// byte first, then the 15-bit exponent and the sign in bytes 8 and 9. For example, 1.0 has double
// exponent 1023, which gives extended exponent 16383, significand 0x8000000000000000, and bytes 8
// and 9 of 0xFF and 0x3F.
void DoubleVersExtended(double valeur, std::uint8_t sortie[10])
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &valeur, sizeof bits);
    const bool negatif = (bits >> 63) != 0;
    const int exposant = int((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);

    std::uint64_t mantisse = 0;
    int exposantEtendu = 0;
    // Infinity and NaN keep their fraction and take the all-ones exponent.
    if (exposant == 0x7FF) {
        exposantEtendu = 0x7FFF;
        mantisse = (std::uint64_t(1) << 63) | (fraction << 11);
    } else if (exposant != 0) {
        exposantEtendu = exposant - 1023 + 16383;
        mantisse = (std::uint64_t(1) << 63) | (fraction << 11);
    } else if (fraction != 0) {
        // A subnormal double is a normal extended number.
        int e = 1 - 1023;
        // Shifts until bit 52 is set, lowering the exponent once per shift. The smallest
        // subnormal, fraction 1, takes 52 shifts and gets exponent -1074.
        while ((fraction & (std::uint64_t(1) << 52)) == 0) {
            fraction <<= 1;
            --e;
        }
        exposantEtendu = e + 16383;
        mantisse = fraction << 11;
    }
    // Zero falls through with a zero exponent and significand, so only its sign bit survives, and
    // -0.0 stays negative.
    const unsigned haut = unsigned(exposantEtendu) | (negatif ? 0x8000u : 0u);
    // On a little-endian machine the significand's bytes in memory are already in file order.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(sortie, &mantisse, 8);
    } else {
        for (int i = 0; i < 8; ++i)
            sortie[i] = std::uint8_t(mantisse >> (8 * i));
    }
    sortie[8] = std::uint8_t(haut & 0xFF);
    sortie[9] = std::uint8_t(haut >> 8);
}

// Gives false for an all-ones exponent (infinity or NaN) and for a value too large for a double.
bool ExtendedVersDouble(const std::uint8_t entree[10], double &valeur)
{
    std::uint64_t mantisse = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&mantisse, entree, 8);
    } else {
        for (int i = 7; i >= 0; --i)
            mantisse = (mantisse << 8) | entree[i];
    }
    const unsigned haut = unsigned(entree[8]) | (unsigned(entree[9]) << 8);
    const bool negatif = (haut & 0x8000u) != 0;
    const int exposant = int(haut & 0x7FFF);
    if (exposant == 0x7FFF)
        return false;
    // What this program writes: a normal double, whose significand fits in 53 bits, is put
    // together directly.
    const int exposantDouble = exposant - 16383 + 1023;
    // Needs the explicit leading bit, 11 low bits of zero so that no precision is lost, and an
    // exponent inside the double's normal range.
    if ((mantisse >> 63) != 0 && (mantisse & 0x7FF) == 0 && exposantDouble > 0 && exposantDouble < 0x7FF) {
        const std::uint64_t bits = (std::uint64_t(negatif) << 63) | (std::uint64_t(exposantDouble) << 52) |
                                   ((mantisse >> 11) & ((std::uint64_t(1) << 52) - 1));
        std::memcpy(&valeur, &bits, sizeof bits);
        return true;
    }
    // Everything else goes through ldexp: denormals, significands with extra low bits, and
    // exponents outside the double's range. An exponent of 0 scales as 1, which is how extended
    // denormals are defined.
    double v = 0;
    if (mantisse != 0) {
        // The significand rounds to 53 bits once; the scaling is exact for normal results.
        v = std::ldexp(double(mantisse), (exposant == 0 ? 1 : exposant) - 16383 - 63);
        // An overflow to infinity is refused like a stored infinity, while a tiny value comes out
        // as a subnormal or zero.
        if (!std::isfinite(v))
            return false;
    }
    valeur = negatif ? -v : v;
    return true;
}

// A size of zero or less falls back to TailleTampon. The buffer is left uninitialised because only
// its first FRempli bytes are ever sent.
TWriter::TWriter(QIODevice &flux, int tailleTampon)
    : FFlux(flux), FTailleTampon(tailleTampon > 0 ? tailleTampon : TailleTampon),
      FTampon(std::make_unique_for_overwrite<char[]>(std::size_t(FTailleTampon)))
{
}

TWriter::~TWriter()
{
    // The last buffer goes out when the writer ends; an error there can no longer be
    // reported, which is why the document flushes explicitly before it closes its file.
    if (!FEchec && FRempli > 0)
        FFlux.write(FTampon.get(), FRempli);
}

// A short write counts as a failure. FEchec is set before the throw so that the destructor does
// not write again, and FRempli keeps its value.
void TWriter::FlushBuffer()
{
    if (FRempli == 0)
        return;
    const qint64 ecrits = FFlux.write(FTampon.get(), FRempli);
    if (ecrits != FRempli) {
        FEchec = true;
        throw EWriteError("écriture refusée par le flux");
    }
    FRempli = 0;
}

// Copies what fits and flushes each time the buffer fills. For example, 10 bytes with 4 free: 4
// are copied, the buffer is flushed, then the other 6 follow.
void TWriter::OctetsParMorceaux(const char *p, std::size_t n)
{
    while (n > 0) {
        const std::size_t place = std::size_t(FTailleTampon - FRempli);
        const std::size_t morceau = n < place ? n : place;
        std::memcpy(FTampon.get() + FRempli, p, morceau);
        FRempli += int(morceau);
        p += morceau;
        n -= morceau;
        if (FRempli == FTailleTampon)
            FlushBuffer();
    }
}

// Picks the narrowest tag, always low byte first: 100 takes Int8 and one byte, 1000 takes Int16
// and two, 100000 takes Int32 and four.
void TWriter::WriteIntegerLarge(std::int32_t valeur)
{
    if (valeur >= -128 && valeur <= 127) {
        const std::uint8_t o[2] = {Tag::Int8, std::uint8_t(valeur)};
        Octets(o, 2);
    } else if (valeur >= -32768 && valeur <= 32767) {
        const auto v = std::uint16_t(valeur);
        // With eight bytes free, tag and value go in one Poser call that counts only 3 bytes: the
        // tag in the low byte, the value above it.
        if (Place(8)) {
            Poser(Tag::Int16 | (std::uint64_t(v) << 8), 3);
            return;
        }
        const std::uint8_t o[3] = {Tag::Int16, std::uint8_t(v), std::uint8_t(v >> 8)};
        Octets(o, 3);
    } else {
        const auto v = std::uint32_t(valeur);
        if (Place(8)) {
            Poser(Tag::Int32 | (std::uint64_t(v) << 8), 5);
            return;
        }
        const std::uint8_t o[5] = {Tag::Int32, std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 24)};
        Octets(o, 5);
    }
}

void TWriter::WriteFloatRare(double valeur)
{
    // The reader refuses what is not a finite number, so such a value would make the file unreadable.
    if (!std::isfinite(valeur))
        throw EWriteError("nombre non fini");
    std::uint8_t o[11];
    o[0] = Tag::Extended;
    DoubleVersExtended(valeur, o + 1);
    Octets(o, 11);
}

// A length up to 255 takes one byte after Chaine; a longer one takes four, low first, after
// ChaineLongue. For example, 300 gives 0x2C 0x01 0x00 0x00.
void TWriter::EnteteTexte(std::uint32_t n)
{
    if (n <= 255) {
        const std::uint8_t o[2] = {Tag::Chaine, std::uint8_t(n)};
        Octets(o, 2);
    } else {
        const std::uint8_t o[5] = {Tag::ChaineLongue, std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16),
                                   std::uint8_t(n >> 24)};
        Octets(o, 5);
    }
}

bool TWriter::EncoderTexte(const QChar *texte, std::size_t n, char *sortie)
{
    return Codec1252::Encoder(texte, qsizetype(n), sortie);
}

// Always throws ETexteRefuse. The subject passes through Representable so that the message itself
// holds only characters the code page has.
void TWriter::RefuserTexte(const char *champ) const
{
    // "le compte 60?6, champ Numéro, contient ...", or what of it is known.
    const QString enregistrement = FDesignation.Nommer ? FDesignation.Nommer(FDesignation.Objet) : QString();
    const QString nomChamp = champ ? QStringLiteral("champ ") + QString::fromUtf8(champ) : QString();
    QString sujet;
    if (!enregistrement.isEmpty() && !nomChamp.isEmpty())
        sujet = enregistrement + QStringLiteral(", ") + nomChamp + u',';
    else if (!enregistrement.isEmpty() || !nomChamp.isEmpty())
        sujet = enregistrement + nomChamp;
    else
        sujet = QStringLiteral("un texte");
    throw ETexteRefuse(Codec1252::Representable(sujet) +
                       QStringLiteral(" contient un caractère que le fichier ne peut pas enregistrer"));
}

void TWriter::WriteStringLong(const QString &valeur, const char *champ)
{
    // One character is one byte. The text is encoded straight into the buffer; a text that
    // does not fit there is checked first, so that a refused one leaves nothing in the stream.
    const QChar *texte = valeur.constData();
    auto reste = std::size_t(valeur.size());
    // When header and text both fit, nothing is flushed before the loop ends, so going back to
    // marque removes the header and any partial text. When they do not fit, the whole text was
    // checked first, so the encoding in the loop cannot fail after a flush.
    const int marque = FRempli;
    if (!Place(5 + reste) && !std::all_of(texte, texte + reste, Codec1252::PeutEncoder))
        RefuserTexte(champ);
    EnteteTexte(std::uint32_t(reste));
    while (reste > 0) {
        // Each chunk fills at most the free space, and the buffer is flushed whenever it becomes
        // full.
        const std::size_t morceau = std::min(reste, std::size_t(FTailleTampon - FRempli));
        if (!Codec1252::Encoder(texte, qsizetype(morceau), FTampon.get() + FRempli)) {
            FRempli = marque;
            RefuserTexte(champ);
        }
        FRempli += int(morceau);
        texte += morceau;
        reste -= morceau;
        if (FRempli == FTailleTampon)
            FlushBuffer();
    }
}

// The bytes go out as they are, with no encoding and no check.
void TWriter::WriteStringBytes(const QByteArray &octets)
{
    EnteteTexte(std::uint32_t(octets.size()));
    Octets(octets.constData(), std::size_t(octets.size()));
}

// Marks the failure so that the destructor writes nothing and discards what is buffered, then
// gives each object recorded by NoterEffacement its flag back.
void TWriter::Abandonner()
{
    FEchec = true;
    FRempli = 0;
    for (auto &[objet, drapeau] : FEffaces)
        objet->SetModified(drapeau);
    FEffaces.clear();
}

void TReader::Erreur(const char *quoi) const
{
    throw EReadError(std::string(quoi) + " à la position " + std::to_string(FPosition));
}

// Skips the whole unexpected value, lists included, before throwing, so the reported position lies
// after it.
void TReader::Inattendu(std::uint8_t tag, const char *quoi)
{
    SauterValeur(tag);
    Erreur(quoi);
}

// Reads the value that follows the tag, low byte first, and sign-extends it through the narrow
// signed type. For example, Int16 bytes 0x18 0xFC give -1000. Any other tag throws.
std::int32_t TReader::LireEntierLargeApresTag(std::uint8_t tag)
{
    switch (tag) {
    case Tag::Int8:
        return std::int8_t(LireOctet());
    case Tag::Int16: {
        const auto *p = reinterpret_cast<const std::uint8_t *>(Prendre(2));
        return std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
    }
    case Tag::Int32: {
        const auto *p = reinterpret_cast<const std::uint8_t *>(Prendre(4));
        return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                            (std::uint32_t(p[3]) << 24));
    }
    default:
        Erreur("entier attendu");
    }
}

// An integer tag is accepted in place of a float, so a value written as an integer reads back as a
// double.
double TReader::ReadFloat()
{
    const std::uint8_t tag = LireOctet();
    if (tag != Tag::Extended)
        return double(LireEntierApresTag(tag));
    const auto *p = reinterpret_cast<const std::uint8_t *>(Prendre(10));
    double valeur = 0;
    if (!ExtendedVersDouble(p, valeur))
        Erreur("nombre non fini");
    return valeur;
}

// A short length runs from 0 to 255; a long one is read as an unsigned 32-bit value.
qsizetype TReader::LireLongueurTexte()
{
    const std::uint8_t tag = LireOctet();
    if (tag == Tag::Chaine)
        return LireOctet();
    if (tag != Tag::ChaineLongue)
        Erreur("texte attendu");
    const auto *p = reinterpret_cast<const std::uint8_t *>(Prendre(4));
    return qsizetype(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                     (std::uint32_t(p[3]) << 24));
}

QString TReader::ReadString()
{
    const qsizetype longueur = LireLongueurTexte();
    return Codec1252::Decoder(Prendre(longueur), longueur);
}

QByteArray TReader::ReadStringBytes()
{
    const qsizetype longueur = LireLongueurTexte();
    return QByteArray(Prendre(longueur), longueur);
}

// Depth rises at DebutListe and falls at FinListe. A scalar at depth 0 returns at once, while a
// list is read until its matching FinListe brings the depth back to 0. For example, DebutListe,
// Int8 5, FinListe gives depths 1, 1, 0, then returns.
void TReader::SauterValeur(std::uint8_t tag)
{
    int profondeur = 0;
    for (;;) {
        switch (tag) {
        case Tag::FinListe:
            --profondeur;
            break;
        case Tag::DebutListe:
            ++profondeur;
            break;
        case Tag::Int8:
        case Tag::Int16:
        case Tag::Int32:
            LireEntierApresTag(tag);
            break;
        case Tag::Extended:
            Prendre(10);
            break;
        case Tag::Chaine:
            Prendre(LireOctet());
            break;
        case Tag::ChaineLongue: {
            const auto *p = reinterpret_cast<const std::uint8_t *>(Prendre(4));
            Prendre(qsizetype(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                              (std::uint32_t(p[3]) << 24)));
            break;
        }
        case Tag::Faux:
        case Tag::Vrai:
            break;
        default:
            Erreur("valeur inconnue");
        }
        if (profondeur <= 0)
            return;
        tag = LireOctet();
    }
}
