#pragma once
// An account (charge or product) and its entry lines.

#include "records/Conteneur.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <vector>

class TComptabilite;
class TCompte;

namespace TypePaiement {
constexpr int Cheque = 0;
constexpr int Especes = 1;
constexpr int Virement = 2;
}

class TLigneEcriture : public TModifiedClass {
public:
    explicit TLigneEcriture(TCompte *compte);
    // A line about to be read from a file, which gives its date: the clock is not asked.
    static std::unique_ptr<TLigneEcriture> PourLecture(TCompte *compte);

    TCompte *Compte() const { return FCompte; }
    QString Libelle() const { return FLibelle; }
    double Date() const { return FDate; }
    QString NumeroCheque() const { return FNumeroCheque; }
    double Montant() const { return FMontant; }
    int TypePaiement() const { return FTypePaiement; }
    bool Automatique() const { return FAutomatique; }
    // The member sheet's postings mark their lines directly: the mark is no change of its own.
    void MarquerAutomatique(bool v) { FAutomatique = v; }

    void SetLibelle(const QString &v) { Affecter(FLibelle, v); }
    void SetDate(double v) { Affecter(FDate, v); }
    void SetNumeroCheque(const QString &v) { Affecter(FNumeroCheque, v); }
    void SetMontant(double v) { Affecter(FMontant, v); }
    void SetTypePaiement(int v) { Affecter(FTypePaiement, v); }

    // A new line is dated now.
    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TLigneEcriture> Cloner(TCompte *compte) const;

private:
    struct TSansHorloge {};
    TLigneEcriture(TCompte *compte, TSansHorloge) : FCompte(compte) {}

    TCompte *FCompte = nullptr;
    QString FLibelle;
    double FDate = 0;
    QString FNumeroCheque;
    double FMontant = 0;
    int FTypePaiement = TypePaiement::Cheque;
    bool FAutomatique = false;
};

class TCompte : public TModifiedClass {
public:
    explicit TCompte(TComptabilite *comptabilite) : FComptabilite(comptabilite) {}

    bool IsModified() const override { return Modified() || FEcritures.IsModified(); }

    TComptabilite *Comptabilite() const { return FComptabilite; }
    QString Numero() const { return FNumero; }
    QString Intitule() const { return FIntitule; }
    QString Infos() const { return FInfos; }

    void SetNumero(const QString &v) { Affecter(FNumero, v); }
    void SetIntitule(const QString &v) { Affecter(FIntitule, v); }
    void SetInfos(const QString &v) { Affecter(FInfos, v); }

    int NbEcritures() const { return FEcritures.Nb(); }
    TLigneEcriture *GetEcriture(int index) const { return FEcritures.Get(index); }
    int AjouterEcriture(std::unique_ptr<TLigneEcriture> ligne);
    bool SupprimerEcriture(int index);
    int IndiceEcriture(const TLigneEcriture *ligne) const { return FEcritures.Indice(ligne); }
    int IndiceEcritureParLibelle(const QString &libelle) const;
    // The first line made by an automatic posting with that label; lines typed by hand are
    // never taken for a posting.
    int IndiceEcritureAutomatiqueParLibelle(const QString &libelle) const;
    // Whether a line other than `sauf` carries that label.
    bool LibellePris(const QString &libelle, const TLigneEcriture *sauf) const;
    void LibererEcritures() { FEcritures.Liberer(); }

    double Total() const;
    bool ContientEcrituresAutomatiques() const;
    // The lines dated from `dateDebut` to `dateFin`, both included; every line when either is 0.
    int EcrituresEntre(std::vector<TLigneEcriture *> &liste, double dateDebut, double dateFin) const;
    static double TotalListe(const std::vector<TLigneEcriture *> &liste);

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TCompte> Cloner(TComptabilite *comptabilite) const;

private:
    TComptabilite *FComptabilite = nullptr;
    QString FNumero;
    QString FIntitule;
    QString FInfos;
    TListeItems<TLigneEcriture> FEcritures;
};

// How an account is named where one is chosen: its number, then " - " and its title when it
// has one.
QString TexteCompte(const TCompte &compte);
