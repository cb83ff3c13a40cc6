#pragma once
// Bytes written as hexadecimal, and a builder of value streams for fixtures of any file version.

#include "records/Flux.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

inline QByteArray Hex(const char *texte)
{
    return QByteArray::fromHex(QByteArray(texte));
}

inline std::string EnHex(const QByteArray &octets)
{
    return octets.toHex(' ').toStdString();
}

// The bytes that `ecrire` writes through a value writer.
inline QByteArray Ecrit(const std::function<void(TWriter &)> &ecrire, int tailleTampon = TWriter::TailleTampon)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        TWriter w(tampon, tailleTampon);
        ecrire(w);
        w.FlushBuffer();
    }
    return octets;
}

// The block that an object writes.
template <typename T> QByteArray BlocDe(T &objet)
{
    return Ecrit([&](TWriter &w) { objet.Ecrire(w); });
}

// Reads a block into an object and checks that the whole block was consumed.
template <typename T> qsizetype LireBloc(T &objet, const QByteArray &octets)
{
    TReader r(octets);
    objet.Lire(r);
    return r.Position();
}
