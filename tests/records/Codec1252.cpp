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
        {0x80, u'€'}, {0x8C, u'Œ'}, {0x9C, u'œ'}, {0xE9, u'é'}, {0xC9, u'É'}, {0x81, 0x0081}, {0x9D, 0x009D}, {0x41, u'A'},
    };
    for (const auto &c : cas) {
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
