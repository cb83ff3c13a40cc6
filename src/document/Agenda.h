#pragma once
// The document's journal of operations: append-only entries of a text, a date-time and the
// user's name, oldest first.

#include "records/Conteneur.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <functional>

class TAgenda;

class TLigneAgenda : public TModifiedClass {
public:
    using TProprietaire = TAgenda;
    explicit TLigneAgenda(TAgenda *agenda) : FAgenda(agenda) {}

    TAgenda *Agenda() const { return FAgenda; }
    QString Intitule() const { return FIntitule; }
    double Date() const { return FDate; }
    QString Utilisateur() const { return FUtilisateur; }

    void SetIntitule(const QString &v) { Affecter(FIntitule, v); }
    void SetDate(double v) { Affecter(FDate, v); }
    void SetUtilisateur(const QString &v) { Affecter(FUtilisateur, v); }

    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);

private:
    TAgenda *FAgenda = nullptr;
    QString FIntitule;
    double FDate = 0;
    QString FUtilisateur;
};

class TAgenda : public TConteneur<TLigneAgenda> {
public:
    int NbLignes() const { return FItems.Nb(); }
    TLigneAgenda *GetLigne(int index) const { return FItems.Get(index); }
    int AjouterLigne(std::unique_ptr<TLigneAgenda> ligne) { return Ajouter(std::move(ligne)); }
    void LibererLignes() { FItems.Liberer(); }

    // Appends an entry (now, the user's name) and has the history list refreshed. What the season
    // file cannot carry of the text or the name is made representable (Codec1252::Representable).
    void AjouterHistorique(const QString &texte);
    // What shows the history is told of each new entry; emptying the journal keeps it.
    void SetRafraichissement(std::function<void()> rafraichir) { FRafraichir = std::move(rafraichir); }

private:
    std::function<void()> FRafraichir;
};
