/*
 * Checks that TWriter writes each integer in its shortest form and TReader reads those bytes back;
 * Ecrit runs one writing step into an in-memory buffer and returns the bytes.
 */
#include "document/Flux.h"
#include "support/Octets.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <functional>

namespace {

QByteArray Ecrit(const std::function<void(TWriter &)> &ecrire)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        TWriter w(tampon);
        ecrire(w);
        w.FlushBuffer();
    }
    return octets;
}

} // namespace

TEST(Flux, EntiersAuPlusCourt)
{
    // Values sit on both sides of the signed 8-, 16- and 32-bit limits, so each crossing shows the
    // expected bytes grow.
    const struct {
        int valeur;
        const char *octets;
    } cas[] = {
        {0, "0200"},         {127, "027f"},         {128, "038000"},           {-128, "0280"},
        {-129, "037fff"},    {32767, "03ff7f"},     {32768, "0400800000"},     {-32768, "030080"},
        {-32769, "04ff7fffff"}, {INT32_MIN, "0400000080"}, {INT32_MAX, "04ffffff7f"},
    };
    for (const auto &c : cas) {
        const QByteArray o = Ecrit([&](TWriter &w) { w.WriteInteger(c.valeur); });
        EXPECT_EQ(EnHex(o), EnHex(Hex(c.octets))) << c.valeur;
        TReader r(o);
        EXPECT_EQ(r.ReadInteger(), c.valeur);
    }
}
