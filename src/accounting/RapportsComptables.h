#pragma once
// What the movements and bank deposits reports print, filled by their dialogs (and the
// account sheet) and handed to the accounting preview. The reports themselves are operations
// of TComptabilite (Comptabilite.h).

#include <QString>

class TCompte;

// What the reports print of the season whose accounts they show.
struct TSaisonImprimee {
    QString Intitule;
    bool Euro = true;
};

struct TEditionMouvements {
    // 0 every charge account then every product account, 1 the charge accounts, 2 the product
    // accounts, any other value the account `Compte` alone.
    int Mode = 0;
    TCompte *Compte = nullptr;
    // The period, both days included; every line when either is 0.
    double DateDebut = 0;
    double DateFin = 0;
};

struct TEditionDepotsBancaires {
    // 0 every product account, any other value the account `Compte` alone.
    int Mode = 0;
    TCompte *Compte = nullptr;
    double DateDebut = 0;
    double DateFin = 0;
    double DateEdition = 0; // the day of the deposit
    QString NumeroDepot; // the deposit slip's number; printed when not empty
};
