#pragma once
// Bytes written as hexadecimal, for comparing stream output in readable form.

#include <QByteArray>
#include <QString>
#include <string>

inline QByteArray Hex(const char *texte)
{
    return QByteArray::fromHex(QByteArray(texte));
}

inline std::string EnHex(const QByteArray &octets)
{
    return octets.toHex(' ').toStdString();
}
