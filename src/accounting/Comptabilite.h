/*
 * Declares TComptabilite, which owns two TListeItems of TCompte (charges and products) and the
 * bank and default-account fields, with setters that all go through Affecter. Accounts come in by
 * unique_ptr and are found by index, by address or by number. A private TCote lets one Importer
 * serve both sides. Each report pairs a page count with a printing call.
 */
#pragma once
// The club's book-keeping: charge and product accounts, the club's bank identity and the
// product accounts that receive the member sheet's automatic postings.

#include "accounting/Compte.h"

#include <QStringList>

// Only named here: the header uses them by reference or pointer, so their full definitions are not
// needed.
class TCanevas;
class TExercice;
struct TEditionDepotsBancaires;
struct TEditionMouvements;
struct TSaisonImprimee;

// Counts as modified when its own flag or either account list is; Lire and Vider both leave it
// unmodified.
class TComptabilite : public TModifiedClass {
public:
    // The document that owns the book-keeping: its history journals the reports printed.
    explicit TComptabilite(TExercice *exercice = nullptr) : FExercice(exercice) {}
    bool IsModified() const override;

    // The pointer given at construction, null by default.
    TExercice *Exercice() const { return FExercice; }

    // Vider resets every field and frees both lists, leaving an empty, unmodified book.
    // LibererComptes frees only the two lists.
    void Vider();
    void LibererComptes();
    // Lire appends to the current lists, so call Vider or LibererComptes first to load into an
    // empty book.
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);

    int NbComptesCharges() const { return FCharges.Nb(); }
    // Indices run from 0 to NbComptesCharges() - 1, and the returned account stays owned by the
    // book.
    TCompte *GetCompteCharge(int index) const { return FCharges.Get(index); }
    int AjouterCompteCharge(std::unique_ptr<TCompte> compte);
    bool SupprimerCompteCharge(int index);
    int IndiceCompteCharge(const TCompte *compte) const { return FCharges.Indice(compte); }
    // Matches the account number; a negative value means no such charge account.
    int IndiceCompteChargeParNumero(const QString &numero) const;
    double TotalCharges() const;
    // Copies an account from elsewhere. It is refused with a message when the number exists on
    // either side, unless fusionner is set and the number is on this side, in which case new
    // entries merge in. It always returns true.
    bool ImporterCompteCharge(const TCompte &compte, bool fusionner, QStringList &messages);

    int NbComptesProduits() const { return FProduits.Nb(); }
    TCompte *GetCompteProduit(int index) const { return FProduits.Get(index); }
    int AjouterCompteProduit(std::unique_ptr<TCompte> compte);
    bool SupprimerCompteProduit(int index);
    int IndiceCompteProduit(const TCompte *compte) const { return FProduits.Indice(compte); }
    int IndiceCompteProduitParNumero(const QString &numero) const;
    double TotalProduits() const;
    bool ImporterCompteProduit(const TCompte &compte, bool fusionner, QStringList &messages);

    QString TitulaireCompte() const { return FTitulaireCompte; }
    QString NomBanque() const { return FNomBanque; }
    int CodeBanque() const { return FCodeBanque; }
    int CodeGuichet() const { return FCodeGuichet; }
    int NumeroCompte() const { return FNumeroCompte; }
    int CleRIB() const { return FCleRIB; }
    // Each of the four default accounts pairs a flag with a number. All eight are saved and read
    // from version 3 on, and Vider sets the flags false and clears the numbers.
    bool CompteLicenceDefini() const { return FCompteLicenceDefini; }
    QString CompteLicence() const { return FCompteLicence; }
    bool CompteCautionCombiDefini() const { return FCompteCautionCombiDefini; }
    QString CompteCautionCombi() const { return FCompteCautionCombi; }
    bool CompteLocationCombiDefini() const { return FCompteLocationCombiDefini; }
    QString CompteLocationCombi() const { return FCompteLocationCombi; }
    bool CompteForfaitLeconDefini() const { return FCompteForfaitLeconDefini; }
    QString CompteForfaitLecon() const { return FCompteForfaitLecon; }

    void SetTitulaireCompte(const QString &v) { Affecter(FTitulaireCompte, v); }
    void SetNomBanque(const QString &v) { Affecter(FNomBanque, v); }
    void SetCodeBanque(int v) { Affecter(FCodeBanque, v); }
    void SetCodeGuichet(int v) { Affecter(FCodeGuichet, v); }
    void SetNumeroCompte(int v) { Affecter(FNumeroCompte, v); }
    void SetCleRIB(int v) { Affecter(FCleRIB, v); }
    void SetCompteLicenceDefini(bool v) { Affecter(FCompteLicenceDefini, v); }
    void SetCompteLicence(const QString &v) { Affecter(FCompteLicence, v); }
    void SetCompteCautionCombiDefini(bool v) { Affecter(FCompteCautionCombiDefini, v); }
    void SetCompteCautionCombi(const QString &v) { Affecter(FCompteCautionCombi, v); }
    void SetCompteLocationCombiDefini(bool v) { Affecter(FCompteLocationCombiDefini, v); }
    void SetCompteLocationCombi(const QString &v) { Affecter(FCompteLocationCombi, v); }
    void SetCompteForfaitLeconDefini(bool v) { Affecter(FCompteForfaitLeconDefini, v); }
    void SetCompteForfaitLecon(const QString &v) { Affecter(FCompteForfaitLecon, v); }

    // The accounting reports of these accounts, each with its page count; all answer their
    // number of pages. The season gives the title and the currency sign of the amounts.
    int NbPagesCompteExploitation(const TSaisonImprimee &saison) const;
    int ImprimerCompteExploitation(TCanevas &canevas, const TSaisonImprimee &saison, bool impression) const;
    int NbPagesMouvements(const TEditionMouvements &edition, const TSaisonImprimee &saison) const;
    int ImprimerMouvements(TCanevas &canevas, const TEditionMouvements &edition, const TSaisonImprimee &saison,
                           bool impression) const;
    int NbPagesDepotsBancaires(const TEditionDepotsBancaires &edition, const TSaisonImprimee &saison) const;
    int ImprimerDepotsBancaires(TCanevas &canevas, const TEditionDepotsBancaires &edition,
                                const TSaisonImprimee &saison, bool impression) const;
    // An amount already written with two decimals, followed by a blank and the euro sign or F.
    static QString TexteMontantLarge(const QString &montant, bool euro);

private:
    using TListeComptes = TListeItems<TCompte>;
    // One side for Importer: its list, the opposite list and the two message templates, defined in
    // the source file.
    struct TCote;
    bool Importer(const TCote &cote, const TCompte &compte, bool fusionner, QStringList &messages);
    static double Total(const TListeComptes &liste);
    // Static, so the same helper serves both lists without touching this object's state.
    static int IndiceParNumero(const TListeComptes &liste, const QString &numero);

    TExercice *FExercice = nullptr;
    TListeComptes FCharges;
    TListeComptes FProduits;
    QString FTitulaireCompte;
    QString FNomBanque;
    // Bank code, branch, account number and key are kept as ints, 0 after Vider.
    int FCodeBanque = 0;
    int FCodeGuichet = 0;
    int FNumeroCompte = 0;
    int FCleRIB = 0;
    bool FCompteLicenceDefini = false;
    QString FCompteLicence;
    bool FCompteCautionCombiDefini = false;
    QString FCompteCautionCombi;
    bool FCompteLocationCombiDefini = false;
    QString FCompteLocationCombi;
    bool FCompteForfaitLeconDefini = false;
    QString FCompteForfaitLecon;
};
