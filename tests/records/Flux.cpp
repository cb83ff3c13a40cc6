#include "records/Flux.h"
#include "support/Octets.h"

#include <QBuffer>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

TEST(Flux, EntiersAuPlusCourt)
{
    const struct {
        int valeur;
        const char *octets;
    } cas[] = {
        {0, "0200"},
        {127, "027f"},
        {128, "038000"},
        {-128, "0280"},
        {-129, "037fff"},
        {32767, "03ff7f"},
        {32768, "0400800000"},
        {-32768, "030080"},
        {-32769, "04ff7fffff"},
        {INT32_MIN, "0400000080"},
        {INT32_MAX, "04ffffff7f"},
    };
    for (const auto &c : cas) {
        const QByteArray o = Ecrit([&](TWriter &w) { w.WriteInteger(c.valeur); });
        EXPECT_EQ(EnHex(o), EnHex(Hex(c.octets))) << c.valeur;
        TReader r(o);
        EXPECT_EQ(r.ReadInteger(), c.valeur);
    }
}

TEST(Flux, TextesCourtsEtLongs)
{
    const QString court(255, QLatin1Char('a'));
    const QString long_(256, QLatin1Char('b'));
    const QByteArray o = Ecrit([&](TWriter &w) {
        w.WriteString(QString());
        w.WriteString(court);
        w.WriteString(long_);
        w.WriteString(QStringLiteral("é€"));
    });
    EXPECT_EQ(EnHex(o.left(4)), "06 00 06 ff");
    EXPECT_EQ(EnHex(o.mid(4 + 255, 5)), "0c 00 01 00 00");
    EXPECT_EQ(EnHex(o.right(4)), "06 02 e9 80");
    TReader r(o);
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_EQ(r.ReadString(), court);
    EXPECT_EQ(r.ReadString(), long_);
    EXPECT_EQ(r.ReadString(), QStringLiteral("é€"));
    EXPECT_EQ(r.Position(), o.size());
}

TEST(Flux, ReelsEnPrecisionEtendueExacte)
{
    EXPECT_EQ(EnHex(Ecrit([](TWriter &w) { w.WriteFloat(1.0); })), "05 00 00 00 00 00 00 00 80 ff 3f");
    EXPECT_EQ(EnHex(Ecrit([](TWriter &w) { w.WriteFloat(0.0); })), "05 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(EnHex(Ecrit([](TWriter &w) { w.WriteFloat(-2.0); })), "05 00 00 00 00 00 00 00 80 00 c0");

    const double valeurs[] = {0.1,
                              -1234.56,
                              46000.5 + 1.0 / 3.0,
                              1e300,
                              -1e-300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              -0.0};
    for (double v : valeurs) {
        const QByteArray o = Ecrit([&](TWriter &w) { w.WriteFloat(v); });
        ASSERT_EQ(o.size(), 11);
        TReader r(o);
        const double lu = r.ReadFloat();
        EXPECT_EQ(std::memcmp(&lu, &v, sizeof v), 0) << v;
    }
}

TEST(Flux, ReelNonFiniRefuse)
{
    // Infinity, NaN, and a finite extended value beyond the range of a double.
    for (const char *octets : {"050000000000000080ff7f", "0500000000000000c0ff7f", "050000000000000080ff7b"}) {
        const QByteArray o = Hex(octets);
        TReader r(o);
        EXPECT_THROW(r.ReadFloat(), EReadError) << octets;
    }
    EXPECT_THROW(Ecrit([](TWriter &w) { w.WriteFloat(std::nan("")); }), EWriteError);
    EXPECT_THROW(Ecrit([](TWriter &w) { w.WriteFloat(HUGE_VAL); }), EWriteError);
}

TEST(Flux, ListesEtBooleens)
{
    EXPECT_EQ(EnHex(Ecrit([](TWriter &w) {
                  w.WriteListBegin();
                  w.WriteListEnd();
                  w.WriteBoolean(true);
                  w.WriteBoolean(false);
              })),
              "01 00 09 08");
}

TEST(Flux, ConversionsEntreTypes)
{
    // An integer is accepted where a real is expected, not the other way round.
    const QByteArray entier = Hex("0202");
    TReader r1(entier);
    EXPECT_EQ(r1.ReadFloat(), 2.0);

    const QByteArray reel = Ecrit([](TWriter &w) { w.WriteFloat(2.0); });
    TReader r2(reel);
    EXPECT_THROW(r2.ReadInteger(), EReadError);

    // A Boolean never fails: any other tag reads False and only the tag byte is consumed.
    const QByteArray autre = Hex("0207");
    TReader r3(autre);
    EXPECT_FALSE(r3.ReadBoolean());
    EXPECT_EQ(r3.Position(), 1);

    const QByteArray texte = Hex("0601");
    TReader r4(texte);
    EXPECT_THROW(r4.ReadString(), EReadError);
}

TEST(Flux, ErreursDeLecture)
{
    const struct {
        const char *octets;
        std::function<void(TReader &)> lire;
    } cas[] = {
        {"", [](TReader &r) { r.ReadInteger(); }},
        {"04ffff", [](TReader &r) { r.ReadInteger(); }},
        {"0600", [](TReader &r) { r.ReadInteger(); }},
        {"0201", [](TReader &r) { r.ReadString(); }},
        {"06054142", [](TReader &r) { r.ReadString(); }},
        // A long text announcing 4 GiB in a file of a few bytes: refused, nothing allocated.
        {"0cffffffff41", [](TReader &r) { r.ReadString(); }},
        {"0c00000080", [](TReader &r) { r.ReadString(); }},
        {"0500", [](TReader &r) { r.ReadFloat(); }},
        {"0200", [](TReader &r) { r.ReadListBegin(); }},
        {"0101", [](TReader &r) { r.ReadListEnd(); }},
        {"ff", [](TReader &r) { r.ReadListBegin(); }},
        {"", [](TReader &r) { r.EndOfList(); }},
    };
    for (const auto &c : cas) {
        const QByteArray o = Hex(c.octets);
        TReader r(o);
        EXPECT_THROW(c.lire(r), EReadError) << c.octets;
    }
}

TEST(Flux, ValeurInattendueSauteeSansRecursion)
{
    // A million nested lists where a list end is expected: skipped in a loop, then refused.
    QByteArray profond = Hex("02");
    profond.append(QByteArray(1000000, char(1)));
    TReader r(profond);
    r.ReadInteger(); // leaves the reader on the first list begin
    EXPECT_THROW(r.ReadListEnd(), EReadError);

    // A well-formed unexpected list is skipped whole before the error.
    const QByteArray liste = Hex("0102050600000009");
    TReader r2(liste);
    EXPECT_THROW(r2.ReadListEnd(), EReadError);
}

namespace {
// A device that accepts a given number of bytes, then refuses.
class TFluxPlein : public QIODevice {
public:
    explicit TFluxPlein(qint64 capacite) : FCapacite(capacite) { open(WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 n) override
    {
        if (FCapacite < n)
            return -1;
        FCapacite -= n;
        return n;
    }

private:
    qint64 FCapacite;
};
} // namespace

TEST(Flux, EcritureParTamponsEtRefusDuFlux)
{
    TFluxPlein ok(10000);
    {
        TWriter w(ok);
        for (int i = 0; i < 3000; ++i)
            w.WriteInteger(i); // 8,744 bytes: two full buffers and a last one
        w.FlushBuffer();
    }
    TFluxPlein plein(5000);
    TWriter w(plein);
    EXPECT_THROW(
        {
            for (int i = 0; i < 3000; ++i)
                w.WriteString(QStringLiteral("abc"));
            w.FlushBuffer();
        },
        EWriteError);
    w.Abandonner();
}

TEST(Flux, MemesOctetsOuQueTombeLaFinDuTampon)
{
    // Values go in whole while there is room and piece by piece at the end of the buffer: after
    // 0 to 31 filler bytes, each value meets the end of a 32-byte buffer at each of its bytes.
    const auto valeurs = [](TWriter &w) {
        w.WriteInteger(5);
        w.WriteInteger(-300);
        w.WriteInteger(100000);
        w.WriteFloat(46000.5);
        w.WriteFloat(-0.0);
        w.WriteFloat(std::numeric_limits<double>::denorm_min());
        w.WriteString(QStringLiteral("Prénom €"));
        w.WriteString(QString());
        w.WriteString(QString(300, u'é'));
        w.WriteStringBytes(Hex("e980"));
        w.WriteBoolean(true);
        w.WriteListBegin();
        w.WriteListEnd();
    };
    for (int remplissage = 0; remplissage < 32; ++remplissage) {
        const auto ecrire = [&](TWriter &w) {
            for (int i = 0; i < remplissage; ++i)
                w.WriteBoolean(false);
            for (int fois = 0; fois < 4; ++fois)
                valeurs(w);
        };
        EXPECT_EQ(EnHex(Ecrit(ecrire, 32)), EnHex(Ecrit(ecrire, 1 << 16))) << remplissage;
    }
}

TEST(Flux, TexteHorsPageDeCodesRefuseALecriture)
{
    EXPECT_THROW(Ecrit([](TWriter &w) { w.WriteString(QStringLiteral("Ω")); }), EWriteError);

    // A refused text leaves nothing behind, whether it fits in the buffer or spans several.
    for (const qsizetype longueur : {10, 3 * TWriter::TailleTampon}) {
        QString refuse(longueur, u'x');
        refuse[longueur - 1] = u'Ω';
        const QByteArray o = Ecrit([&](TWriter &w) {
            w.WriteString(QStringLiteral("avant"));
            EXPECT_THROW(w.WriteString(refuse), EWriteError);
            w.WriteString(QStringLiteral("après"));
        });
        EXPECT_EQ(EnHex(o), EnHex(Hex("0605") + "avant" + Hex("0605") + "apr\xe8s")) << longueur;
    }
}
