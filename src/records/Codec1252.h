#pragma once
// The texts of the season file are Windows-1252 bytes. Every byte maps to one character and
// back, the five bytes that the code page leaves undefined included, so any file reads and
// writes back unchanged.

#include <QByteArray>
#include <QString>

namespace Codec1252 {
QString Decoder(const char *octets, qsizetype longueur);
inline QString Decoder(const QByteArray &octets)
{
    return Decoder(octets.constData(), octets.size());
}
// False when a character of the text has no byte in the code page; `octets` is then unspecified.
bool Encoder(const QString &texte, QByteArray &octets);
// The `longueur` characters from `texte` as as many bytes into `sortie`; false, with `sortie`
// unspecified, when one of them has no byte.
bool Encoder(const QChar *texte, qsizetype longueur, char *sortie);
bool PeutEncoder(QChar c);
// The text as the code page can hold it, for a text that comes from outside the document's fields:
// a character it lacks becomes its letter without the mark ("Ł", "ź" as "L", "z") where it has
// one that the code page holds, else "?".
QString Representable(const QString &texte);
// The byte of a character, or -1.
int Octet(QChar c);
}
