#pragma once
// The season's competitions: each has a title, two dates, an official flag and always six age
// categories; a category holds its participants in seeding order and, once a bracket type is
// chosen, its bracket.

#include "competition/TableauCompet.h"
#include "records/Conteneur.h"
#include "records/Flux.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class TCanevas;
class TCategorieCompet;
class TCompet;
class TCompets;
class TExercice;
class TMiseEnPage;

class TParticipantCompet : public TModifiedClass {
public:
    explicit TParticipantCompet(TCategorieCompet *categorie) : FCategorieCompet(categorie) {}

    TCategorieCompet *CategorieCompet() const { return FCategorieCompet; }

    KORVANEL_CHAMP(QString, Nom)
    KORVANEL_CHAMP(QString, Prenom)
    KORVANEL_CHAMP(QString, Club)

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TParticipantCompet> Cloner(TCategorieCompet *categorie) const;

private:
    TCategorieCompet *FCategorieCompet = nullptr;
    QString FNom;
    QString FPrenom;
    QString FClub;
};

class TCategorieCompet : public TModifiedClass {
public:
    explicit TCategorieCompet(TCompet *compet);
    ~TCategorieCompet() override;

    TCompet *Compet() const { return FCompet; }
    bool IsModified() const override;

    // The list order is the seeding: a participant's number in the bracket is its index + 1.
    int NbParticipants() const { return FParticipants.Nb(); }
    TParticipantCompet *GetParticipant(int index) const { return FParticipants.Get(index); }
    int AjouterParticipant(std::unique_ptr<TParticipantCompet> participant);
    bool SupprimerParticipant(int index);
    int IndiceParticipant(const TParticipantCompet *p) const { return FParticipants.Indice(p); }
    int IndiceParticipantParNomPrenom(const QString &nom, const QString &prenom) const;
    void LibererParticipants() { FParticipants.Liberer(); }
    // Takes the participant out and inserts it at the new index; throws std::out_of_range
    // when the indices differ and one lies outside the list.
    void DeplacerParticipant(int de, int vers);

    // 0 for none, 1 to 6 for a layout; any other value is kept as it was read, without bracket.
    int TypeTableau() const { return FTypeTableau; }
    // A new type replaces the bracket, and its results, by a fresh one; the same type keeps it.
    void SetTypeTableau(int type);
    void CreerTableau();
    TTableauCompet *Tableau() const { return FTableau.get(); }

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    void Copier(const TCategorieCompet &source, TCompet *compet);

private:
    TCompet *FCompet = nullptr;
    TListeItems<TParticipantCompet> FParticipants;
    int FTypeTableau = 0;
    std::unique_ptr<TTableauCompet> FTableau;
};

class TCompet : public TModifiedClass {
public:
    static constexpr int NbCategories = 6;

    explicit TCompet(TCompets *compets);
    ~TCompet() override;

    TCompets *Compets() const { return FCompets; }
    bool IsModified() const override;

    KORVANEL_CHAMP(QString, Intitule)
    KORVANEL_CHAMP(double, DateDebut)
    KORVANEL_CHAMP(double, DateFin)
    KORVANEL_CHAMP(bool, Officielle)

    TCategorieCompet *GetCategorie(int index) const;
    static QString NomCategorie(int index);
    // The name of the index at which this category stands among the six of this competition.
    QString NomDeCategorie(const TCategorieCompet *categorie) const;

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TCompet> Cloner(TCompets *compets) const;

    // The printed header of the participant list and of the bracket: the club's name, the
    // title and the dates, "Club - Titre (01/06/2024 - 02/06/2024)".
    QString TexteEnTete() const;
    // The participant list of one category (0 to 5), or of all six with -1, in 0.1 mm from the
    // top of the first page, under the comment of ImpressionParticipants.h; `impression`: the
    // canvas is the printer's. Answers the number of pages.
    int ImprimerParticipants(TCanevas &canevas, int categorie, bool impression) const;
    int NbPagesParticipants(int categorie) const;
    // One category's block at the running point: its name, then one line per participant.
    void ImprimerCategorie(TMiseEnPage &miseEnPage, const TCategorieCompet &categorie) const;

private:
    TCompets *FCompets = nullptr;
    QString FIntitule;
    double FDateDebut = 0;
    double FDateFin = 0;
    bool FOfficielle = false;
    std::array<std::unique_ptr<TCategorieCompet>, NbCategories> FCategories;
};

class TCompets : public TModifiedClass {
public:
    // The document that owns the list: its history journals what is done with a competition.
    explicit TCompets(TExercice *exercice = nullptr);
    ~TCompets() override;

    TExercice *Exercice() const { return FExercice; }

    bool IsModified() const override { return Modified() || FCompets.IsModified(); }

    int NbCompets() const { return FCompets.Nb(); }
    TCompet *GetCompet(int index) const { return FCompets.Get(index); }
    int AjouterCompet(std::unique_ptr<TCompet> compet);
    bool SupprimerCompet(int index);
    int IndiceCompet(const TCompet *c) const { return FCompets.Indice(c); }
    int IndiceCompetParIntitule(const QString &intitule) const;
    bool ImporterCompet(const TCompet &compet, QStringList &messages);
    void LibererCompets() { FCompets.Liberer(); }
    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);

private:
    TExercice *FExercice = nullptr;
    TListeItems<TCompet> FCompets;
};
