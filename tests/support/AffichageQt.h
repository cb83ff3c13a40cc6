#pragma once
// Test failures show Qt texts as text, not as the bytes of the object. Included in every test file
// by the build.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}

inline void PrintTo(const QStringList &textes, std::ostream *sortie)
{
    *sortie << '{';
    for (qsizetype i = 0; i < textes.size(); ++i) {
        if (i > 0)
            *sortie << ", ";
        PrintTo(textes[i], sortie);
    }
    *sortie << '}';
}

inline void PrintTo(const QByteArray &octets, std::ostream *sortie)
{
    *sortie << octets.toHex(' ').toStdString();
}
