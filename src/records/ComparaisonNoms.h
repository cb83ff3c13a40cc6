#pragma once
// Look-ups by name fold only the letters a to z: "dupont" finds "DUPONT", but "é" stays
// different from "É".

#include <QString>

bool NomsEgaux(const QString &a, const QString &b);
// The locale's comparison, which folds every letter, accented ones included.
bool TextesEgauxSansCasse(const QString &a, const QString &b);
