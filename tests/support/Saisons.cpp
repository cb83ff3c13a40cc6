/*
 * Fills an exercise with one adherent, a product account holding one entry, a charge account, a
 * correspondent and one agenda line, plus the season's own settings. Each record is created with
 * its owning list passed to its constructor, filled, then moved into that list. Historique reads
 * the agenda back by index.
 */
#include "support/Saisons.h"

#include "common/Utilitaires.h"
#include "document/Exercice.h"

void RemplirSaisonExemple(TExercice &e)
{
    e.SetIntitule(QStringLiteral("Saison 2026"));
    e.SetCommentaires(QStringLiteral("Première ligne\r\nDeuxième ligne"));
    e.AjouterSpecialite(QStringLiteral("Médecin"));
    e.AjouterSpecialite(QStringLiteral("Shaper"));
    e.SetEuro(false);

    auto a = std::make_unique<TAdherent>(&e.Adherents());
    a->SetNom(QStringLiteral("Etcheverry"));
    a->SetPrenom(QStringLiteral("Maïa"));
    a->SetSexe(QStringLiteral("F"));
    a->SetDateNaissance(EncoderDate(2012, 5, 17));
    a->SetCodePostal(64200);
    a->SetClassement(40000);
    a->SetMontantLicence(35.5);
    a->SetLicenceEnregistree(true);
    // "706" is also the number of the product account below and the accounting's licence account,
    // so all three agree.
    a->SetCompteLicence(QStringLiteral("706"));
    a->SetInformationsComplementaires(QString(300, QLatin1Char('n')));
    e.Adherents().AjouterAdherent(std::move(a));

    auto produit = std::make_unique<TCompte>(&e.Comptabilite());
    produit->SetNumero(QStringLiteral("706"));
    produit->SetIntitule(QStringLiteral("Licences"));
    // The entry is built on the product account and added to it while `produit` still owns the
    // account, before the account is moved into the accounting.
    auto ligne = std::make_unique<TLigneEcriture>(produit.get());
    ligne->SetLibelle(QStringLiteral("Licence de Etcheverry Maïa"));
    ligne->SetDate(EncoderDateHeure(2026, 9, 1, 14, 30, 0));
    ligne->SetMontant(35.5);
    ligne->SetTypePaiement(TypePaiement::Virement);
    // Marks the entry as automatic.
    ligne->MarquerAutomatique(true);
    produit->AjouterEcriture(std::move(ligne));
    e.Comptabilite().AjouterCompteProduit(std::move(produit));
    auto charge = std::make_unique<TCompte>(&e.Comptabilite());
    charge->SetNumero(QStringLiteral("606"));
    charge->SetInfos(QStringLiteral("Wax"));
    e.Comptabilite().AjouterCompteCharge(std::move(charge));
    e.Comptabilite().SetNomBanque(QStringLiteral("Banque de la Côte"));
    e.Comptabilite().SetCodeBanque(30004);
    e.Comptabilite().SetNumeroCompte(-5);
    e.Comptabilite().SetCompteLicenceDefini(true);
    e.Comptabilite().SetCompteLicence(QStringLiteral("706"));

    auto c = std::make_unique<TCorrespondant>(&e.Correspondants());
    c->SetNom(QStringLiteral("Surf Shop"));
    c->SetAdresse(QStringLiteral("1 quai\r\nPort"));
    c->SetSpecialite(QStringLiteral("Shaper"));
    e.Correspondants().AjouterCorrespondant(std::move(c));

    // The only agenda line, so Historique of this season returns just "Création".
    auto h = std::make_unique<TLigneAgenda>(&e.Agenda());
    h->SetIntitule(QStringLiteral("Création"));
    h->SetDate(EncoderDateHeure(2026, 9, 1, 8, 0, 0));
    h->SetUtilisateur(QStringLiteral("secretaire"));
    e.Agenda().AjouterLigne(std::move(h));
}

// Walks indices 0 to NbLignes() - 1 in order; an empty agenda yields an empty list.
QStringList Historique(const TExercice &exercice)
{
    QStringList lignes;
    for (int i = 0; i < exercice.Agenda().NbLignes(); ++i)
        lignes.append(exercice.Agenda().GetLigne(i)->Intitule());
    return lignes;
}
