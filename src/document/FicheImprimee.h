#pragma once
// The one-page record sheets (member, contact): the printed header with the club's name,
// bold section titles, rows of labels and values 80 apart, and the rule along each section.
// It puts the canvas in 0.1 mm, Tahoma 50, pen 5, and gives back its settings when it goes.

#include "common/Canevas.h"

#include <QString>

class TFicheImprimee {
public:
    static constexpr int EcartRangees = 80;
    static constexpr int XLibelle = 300;
    static constexpr int XSecondLibelle = 1100;

    explicit TFicheImprimee(TCanevas &canevas);

    // The club's name and the sheet's title, small, at the very top.
    void Entete(const QString &titre);
    void Titre(int y, const QString &titre);
    void Texte(int x, int y, const QString &texte);
    // A label at 300 and its value at `xValeur`.
    void Rangee(int y, const QString &libelle, int xValeur, const QString &valeur);
    // The same, then a second label at 1100 and its value at `xValeur2`.
    void Rangee(int y, const QString &libelle, int xValeur, const QString &valeur, const QString &libelle2,
                int xValeur2, const QString &valeur2);
    // The label, then the address one line a row from `y`, at least one row so that the next
    // labels never overprint it. Answers the y of its last row.
    int Adresse(int y, int xValeur, const QString &adresse);
    // The rule at x = 250 from the section's first row to 40 below its last.
    void Regle(int premiereRangee, int derniereRangee);

private:
    TCanevas &FCanevas;
    TSauvegardeCanevas FSauvegarde;
};
