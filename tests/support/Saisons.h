#pragma once
// A small season holding every kind of record, with values that exercise the file's encodings.

#include <QStringList>

class TExercice;

void RemplirSaisonExemple(TExercice &exercice);
// The texts of the season's history entries, oldest first.
QStringList Historique(const TExercice &exercice);
