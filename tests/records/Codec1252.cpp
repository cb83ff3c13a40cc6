#include "records/Codec1252.h"

#include <gtest/gtest.h>

TEST(Codec1252, ChaqueOctetAllerRetour)
{
    QByteArray tous;
    for (int i = 0; i < 256; ++i)
        tous.append(char(i));
    const QString texte = Codec1252::Decoder(tous);
    ASSERT_EQ(texte.size(), 256);
    QByteArray retour;
    ASSERT_TRUE(Codec1252::Encoder(texte, retour));
    EXPECT_EQ(retour, tous);
}

TEST(Codec1252, CaracteresConnus)
{
    const struct {
        unsigned char octet;
        char16_t caractere;
    } cas[] = {
        {0x80, u'€'}, {0x8C, u'Œ'},   {0x9C, u'œ'},   {0xE9, u'é'},
        {0xC9, u'É'}, {0x81, 0x0081}, {0x9D, 0x009D}, {0x41, u'A'},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.octet));
        EXPECT_EQ(Codec1252::Decoder(QByteArray(1, char(c.octet))), QString(QChar(c.caractere)));
        EXPECT_EQ(Codec1252::Octet(QChar(c.caractere)), c.octet);
    }
}

TEST(Codec1252, CaracteresSansOctetRefuses)
{
    QByteArray o;
    for (char16_t c : {char16_t(0x0080), char16_t(0x009F), u'Ω', u'ā', char16_t(0x20AD)})
        EXPECT_FALSE(Codec1252::Encoder(QString(QChar(c)), o)) << int(c);
}

TEST(Codec1252, CaractereParticulierAChaquePlaceDuTexte)
{
    // Texts are converted several characters at a time: a special character is seen wherever it
    // stands, in a group or in the rest.
    const struct {
        char16_t caractere;
        int octet; // -1: no byte
    } cas[] = {
        {u'€', 0x80}, {u'Ÿ', 0x9F}, {0x008D, 0x8D}, {u'é', 0xE9}, {0x0080, -1},
        {0x009F, -1}, {0x0100, -1}, {0x0189, -1},   {u'Ω', -1},
    };
    // Two groups of eight, one of four and three single characters.
    constexpr int longueur = 23;
    for (const auto &c : cas) {
        for (int place = 0; place < longueur; ++place) {
            QString texte(longueur, u'a');
            texte[place] = QChar(c.caractere);
            QByteArray octets;
            const bool encode = Codec1252::Encoder(texte, octets);
            EXPECT_EQ(encode, c.octet >= 0) << int(c.caractere) << " at " << place;
            if (!encode)
                continue;
            QByteArray attendu(longueur, 'a');
            attendu[place] = char(c.octet);
            EXPECT_EQ(octets, attendu) << int(c.caractere) << " at " << place;
            EXPECT_EQ(Codec1252::Decoder(attendu), texte) << int(c.caractere) << " at " << place;
        }
    }
}

TEST(Codec1252, TexteRenduRepresentable)
{
    const struct {
        QString Texte;
        QString Representable;
    } cas[] = {
        // What the code page holds stays as it is, the undefined bytes' characters included.
        {QStringLiteral("Création € œ Ÿ \u0081"), QStringLiteral("Création € œ Ÿ \u0081")},
        // A letter keeps its mark where the code page holds them together, loses it otherwise.
        {QStringLiteral("Łukasz Żółw"), QStringLiteral("Lukasz Zólw")},
        {QStringLiteral("Łódź Dvořák Nguyễn İzmir ħ đ"), QStringLiteral("Lódz Dvorák Nguyen Izmir h d")},
        // Typed as a letter and a separate mark: joined where the code page has the pair.
        {QStringLiteral("e\u0301te\u0301 q\u0303"), QStringLiteral("été q")},
        // Anything else is one "?", a character outside the basic plane too, with its marks.
        {QStringLiteral("Ωμέγα 招待 😀 ❤\uFE0F"), QStringLiteral("????? ?? ? ?")},
        {QStringLiteral("\u0301a"), QStringLiteral("?a")},
        // Half of a character outside the basic plane, as a text cut to a length leaves it, is one "?"
        // and takes nothing with it: neither the letter after it nor the end of the text.
        {QChar(0xD83D) + QStringLiteral("a b") + QChar(0xDE00), QStringLiteral("?a b?")},
        {QStringLiteral("Ω") + QChar(0xDE00) + QStringLiteral(" a") + QChar(0xD83D), QStringLiteral("?? a?")},
        // Marks of every kind go with what they follow: the spacing vowel signs of a Hindi word, a keycap.
        {QStringLiteral("\u0939\u093F\u0902\u0926\u0940 1\u20E3"), QStringLiteral("?? 1")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        const QString representable = Codec1252::Representable(c.Texte);
        EXPECT_EQ(representable, c.Representable);
        QByteArray octets;
        EXPECT_TRUE(Codec1252::Encoder(representable, octets));
    }
}
