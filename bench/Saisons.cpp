/*
 * Builds test seasons for the bench by filling a TExercice through its setters and adder methods.
 * It makes members and contacts in counts the caller picks, and a big season that scales every
 * list by one factor. Each record is created with its parent list or account as owner, filled,
 * then handed over by unique_ptr, so the season ends up owning it.
 */
#include "Saisons.h"

#include "document/Exercice.h"

#include <memory>

// Each member's name, first name, address and licence number carry the index, so no two members
// share them. Odd indices give F and even ones give M, so the members split in half.
void AjouterAdherents(TExercice &e, int nombre)
{
    for (int i = 0; i < nombre; ++i) {
        auto a = std::make_unique<TAdherent>(&e.Adherents());
        a->SetNom(QStringLiteral("Nom%1").arg(i));
        a->SetPrenom(QStringLiteral("Prénom%1").arg(i));
        a->SetSexe(i % 2 ? QStringLiteral("F") : QStringLiteral("M"));
        a->SetDateNaissance(30000 + i);
        a->SetAdresse(QStringLiteral("%1 rue de la Plage").arg(i));
        a->SetCodePostal(64200);
        a->SetVille(QStringLiteral("Biarritz"));
        a->SetTel1(QStringLiteral("05 59 00 00 00"));
        a->SetNumeroLicence(QStringLiteral("L%1").arg(i));
        a->SetMontantLicence(45.5);
        // The members' notes and the contacts' addresses hold a CR-LF pair, so every such record
        // has a text field of two lines.
        a->SetInformationsComplementaires(QStringLiteral("Notes\r\nsur le membre"));
        e.Adherents().AjouterAdherent(std::move(a));
    }
}

void AjouterCorrespondants(TExercice &e, int nombre)
{
    for (int i = 0; i < nombre; ++i) {
        auto c = std::make_unique<TCorrespondant>(&e.Correspondants());
        c->SetNom(QStringLiteral("Correspondant %1").arg(i));
        c->SetAdresse(QStringLiteral("1 quai\r\n64000 Pau"));
        c->SetEMail(QStringLiteral("contact%1@example.org").arg(i));
        e.Correspondants().AjouterCorrespondant(std::move(c));
    }
}

void RemplirGrandeSaison(TExercice &e, int fois)
{
    e.SetIntitule(QStringLiteral("Saison 2026-2027"));
    e.SetCommentaires(QStringLiteral("Une grande saison\r\nsur deux lignes"));
    for (int i = 0; i < 20; ++i)
        e.AjouterSpecialite(QStringLiteral("Spécialité %1").arg(i));
    // With fois = 2 this gives 10,000 members, 40 accounts of 1,000 lines each (40,000 lines),
    // 1,000 contacts and 40,000 history entries.
    AjouterAdherents(e, 5000 * fois);
    for (int c = 0; c < 40; ++c) {
        auto compte = std::make_unique<TCompte>(&e.Comptabilite());
        compte->SetNumero(QStringLiteral("%1").arg(600 + c));
        compte->SetIntitule(QStringLiteral("Compte %1").arg(c));
        // The lines take compte.get() as their owner, so they must be added before the account is
        // moved into the book below; after that move, compte is null.
        for (int l = 0; l < 500 * fois; ++l) {
            auto ligne = std::make_unique<TLigneEcriture>(compte.get());
            ligne->SetLibelle(QStringLiteral("Écriture %1").arg(l));
            ligne->SetMontant(12.34 * l);
            ligne->SetNumeroCheque(QStringLiteral("%1").arg(100000 + l));
            compte->AjouterEcriture(std::move(ligne));
        }
        // Odd-numbered accounts go to products and even ones to charges, so each side gets 20
        // accounts.
        if (c % 2)
            e.Comptabilite().AjouterCompteProduit(std::move(compte));
        else
            e.Comptabilite().AjouterCompteCharge(std::move(compte));
    }
    AjouterCorrespondants(e, 500 * fois);
    for (int i = 0; i < 20000 * fois; ++i) {
        auto l = std::make_unique<TLigneAgenda>(&e.Agenda());
        l->SetIntitule(QStringLiteral("Modification de l'adhérent \"Nom%1 Prénom%1\"").arg(i));
        l->SetDate(46000.5 + i);
        l->SetUtilisateur(QStringLiteral("secretaire"));
        e.Agenda().AjouterLigne(std::move(l));
    }
}
