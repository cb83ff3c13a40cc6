/*
 * Declares the contact record and its list. The record's fields are read and written in a
 * versioned stream, and the list owns the records and is bound to one exercise.
 */
#pragma once
// The club's contacts: address, telephones, e-mail, web site, notes and one speciality.

#include "records/Conteneur.h"
#include "records/ModifiedClass.h"

#include <QString>
#include <QStringList>

class TCanevas;
class TCorrespondants;
class TExercice;

// Each field has a getter and a setter from KORVANEL_CHAMP. Lire, Ecrire and Cloner must all cover
// the same fields.
class TCorrespondant : public TModifiedClass {
public:
    using TProprietaire = TCorrespondants;
    // The owning list is fixed when the contact is built, and Cloner takes the list the copy will
    // belong to.
    explicit TCorrespondant(TCorrespondants *correspondants) : FCorrespondants(correspondants) {}

    TCorrespondants *Correspondants() const { return FCorrespondants; }

    KORVANEL_CHAMP(QString, Nom)
    KORVANEL_CHAMP(QString, Adresse)
    KORVANEL_CHAMP(int, CodePostal)
    KORVANEL_CHAMP(QString, Ville)
    KORVANEL_CHAMP(QString, Tel1)
    KORVANEL_CHAMP(QString, Tel2)
    KORVANEL_CHAMP(QString, Fax)
    KORVANEL_CHAMP(QString, EMail)
    KORVANEL_CHAMP(QString, SiteWeb)
    KORVANEL_CHAMP(QString, InformationsComplementaires)
    KORVANEL_CHAMP(QString, Specialite)

    void Vider();
    void Lire(TReader &reader);
    void Ecrire(TWriter &writer);
    std::unique_ptr<TCorrespondant> Cloner(TCorrespondants *correspondants) const;

    // The contact's sheet on one page; `impression` adds the header with the club's name.
    void Imprimer(TCanevas &canevas, bool impression) const;

private:
    TCorrespondants *FCorrespondants = nullptr;
    QString FNom;
    QString FAdresse;
    int FCodePostal = 0;
    QString FVille;
    QString FTel1;
    QString FTel2;
    QString FFax;
    QString FEMail;
    QString FSiteWeb;
    QString FInformationsComplementaires;
    QString FSpecialite;
};

class TCorrespondants : public TConteneur<TCorrespondant> {
public:
    // Unlike the member list, an exercise is always passed here.
    explicit TCorrespondants(TExercice *exercice) : FExercice(exercice) {}

    TExercice *Exercice() const { return FExercice; }
    int NbCorrespondants() const { return FItems.Nb(); }
    TCorrespondant *GetCorrespondant(int index) const { return FItems.Get(index); }
    int AjouterCorrespondant(std::unique_ptr<TCorrespondant> correspondant)
    {
        return Ajouter(std::move(correspondant));
    }
    // Deleting a contact posts nothing and unposts nothing; the list simply removes the item.
    bool SupprimerCorrespondant(int index) { return Supprimer(index); }
    int IndiceCorrespondant(const TCorrespondant *c) const { return FItems.Indice(c); }
    int IndiceCorrespondantParNom(const QString &nom) const;
    // Clones the contact into this list unless its name is already there.
    bool ImporterCorrespondant(const TCorrespondant &correspondant, QStringList &messages);
    void LibererCorrespondants() { FItems.Liberer(); }

private:
    TExercice *FExercice = nullptr;
};
