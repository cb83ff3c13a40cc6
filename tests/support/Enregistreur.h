#pragma once
// Test doubles of the platform layers: recorded messages with scripted answers, a fixed clock
// and user name, an answered password prompt, a settings folder of the test's own.

#include "common/Remplacement.h"
#include "common/Utilitaires.h"
#include "platform/DemandeMotDePasse.h"
#include "platform/Horloge.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

struct TMessageVu {
    QString Texte;
    QString Titre;
    int Options = 0;
    QString Details;
};

// Records every message; answers the scripted buttons in order, then OK (or Yes to a question).
class TEnregistreurMessages {
public:
    TEnregistreurMessages();

    void Repondre(int bouton) { FReponses.push_back(bouton); }
    const std::vector<TMessageVu> &Messages() const { return FMessages; }
    std::vector<QString> Textes() const;
    void Effacer() { FMessages.clear(); }

private:
    int Afficher(const QString &texte, const QString &titre, int options, const QString &details);

    std::vector<TMessageVu> FMessages;
    std::deque<int> FReponses;
    TRemplacement<TAfficheurMessages> FAfficheur;
};

// Fixes the clock and the user name for its lifetime.
class THorlogeFixe {
public:
    explicit THorlogeFixe(double maintenant, const QString &utilisateur = QStringLiteral("secretaire"));
    void Regler(double maintenant) { FMaintenant = maintenant; }

private:
    double FMaintenant;
    TRemplacement<TSourceHeure> FHorloge;
    TRemplacement<TSourceNomUtilisateur> FNom;
};

// Answers the password prompt with a typed text, or cancels it (no answer), and counts the prompts.
class TMotDePasseSaisi {
public:
    explicit TMotDePasseSaisi(std::optional<QString> reponse);
    int NbDemandes() const { return FNbDemandes; }

private:
    std::optional<QString> FReponse;
    int FNbDemandes = 0;
    TRemplacement<TDemandeMotDePasse> FDemande;
};

// Points the settings store at an empty folder for its lifetime.
class TReglagesTemporaires {
public:
    TReglagesTemporaires();
    ~TReglagesTemporaires();
    QString Fichier() const;

private:
    QTemporaryDir FDossier;
};

// Messages not recorded by a test still never open a window.
class TEnvironnementMessages : public ::testing::Environment {
public:
    void SetUp() override;
};
