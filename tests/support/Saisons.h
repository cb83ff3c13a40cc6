#pragma once
// A small season holding every kind of record, with values that exercise the file's encodings.

class TExercice;

void RemplirSaisonExemple(TExercice &exercice);
