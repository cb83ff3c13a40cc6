#pragma once
// Fixtures of the competition tests: a competition whose category holds numbered participants
// and a bracket, and a bracket described line by line.

#include "competition/Compets.h"
#include "competition/Tableaux.h"
#include "records/Flux.h"
#include "support/Octets.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <functional>

// A competition of the season whose first category ("Benjamins") holds participants
// "Nom1 Prenom1" to "NomN PrenomN" and the bracket of the given type.
struct TCompetition {
    explicit TCompetition(int nbParticipants, int type = 0)
    {
        auto c = std::make_unique<TCompet>(&Compets);
        Compet = c.get();
        Compets.AjouterCompet(std::move(c));
        Compet->SetIntitule(QStringLiteral("Coupe de la Côte"));
        Categorie = Compet->GetCategorie(0);
        for (int i = 1; i <= nbParticipants; ++i) {
            auto p = std::make_unique<TParticipantCompet>(Categorie);
            p->SetNom(QStringLiteral("Nom%1").arg(i));
            p->SetPrenom(QStringLiteral("Prenom%1").arg(i));
            Categorie->AjouterParticipant(std::move(p));
        }
        Categorie->SetTypeTableau(type);
    }

    TTableauCompet &Tableau() const { return *Categorie->Tableau(); }

    TCompets Compets;
    TCompet *Compet = nullptr;
    TCategorieCompet *Categorie = nullptr;
};

// The line of a heat by heat number and 1-based line number.
inline TLigneSerie &Ligne(const TTableauCompet &t, int serie, int ligne)
{
    TSerieCompet *s = t.GetSerie(serie);
    if (!s || !s->GetLigne(ligne - 1))
        throw std::out_of_range("pas de telle ligne");
    return *s->GetLigne(ligne - 1);
}

// Who stands on each line of a heat, "-" for nobody: "3 1 6 4", "1 - 2".
inline QString Participants(const TTableauCompet &t, int serie)
{
    QStringList l;
    const TSerieCompet *s = t.GetSerie(serie);
    for (int i = 0; s && i < s->NbLignes(); ++i)
        l << (s->GetLigne(i)->Participant() == -1 ? QStringLiteral("-")
                                                  : QString::number(s->GetLigne(i)->Participant()));
    return l.join(u' ');
}

// Gives the lines of a heat their places in line order, -1 for none.
inline void Classer(TTableauCompet &t, int serie, std::initializer_list<int> places)
{
    int i = 1;
    for (int p : places)
        Ligne(t, serie, i++).SetClassement(p);
}
