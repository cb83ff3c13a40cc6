/*
 * A modal dialog of check boxes, one column per section of a fixed table, where each box edits one
 * of the user's boolean display preferences through a pointer to it. The boxes for name and first
 * name have no preference, so they are always checked and greyed out. Each time the application
 * shows the dialog, the boxes are reloaded from the preferences. Only OK writes the boxes back, so
 * a cancelled choice leaves every preference as it was.
 */
#include "forms/members/Form_ChoixChamps.h"

#include "preferences/Preferences.h"
#include "widgets/BoutonsDialogue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// One box of the table: its object name, its label and the preference it edits, or null when it
// cannot be unticked.
struct TChamp {
    const char16_t *Nom;
    const char16_t *Libelle;
    bool *Preference; // none for the name and first name, always shown
};

// One column of the dialog, headed by its title in bold.
struct TRubrique {
    const char16_t *Titre;
    std::vector<TChamp> Champs;
};

// The table is built once, on the first call, and its order gives the column order and the row
// order inside each column.
const std::vector<TRubrique> &Rubriques()
{
    static const std::vector<TRubrique> rubriques = {
        {u"Etat Civil",
         {{u"CheckBoxNom", u"Nom", nullptr},
          {u"CheckBoxPrenom", u"Prénom", nullptr},
          {u"CheckBoxSexe", u"Sexe", &VisuSexe},
          {u"CheckBoxDateNaissance", u"Date de naissance", &VisuDateNaissance},
          {u"CheckBoxLieuNaissance", u"Lieu de naissance", &VisuLieuNaissance},
          {u"CheckBoxVille", u"Ville", &VisuVille},
          {u"CheckBoxTel1", u"Téléphone 1", &VisuTel1},
          {u"CheckBoxTel2", u"Téléphone 2", &VisuTel2}}},
        {u"FFS",
         {{u"CheckBoxNumeroLicence", u"Numéro de licence", &VisuNumeroLicence},
          {u"CheckBoxDateDelivrance", u"Date de délivrance", &VisuDelivrance},
          {u"CheckBoxCertificatMedical", u"Certificat médical", &VisuCertificatMedical},
          {u"CheckBoxLicenceCompet", u"Licence compétition", &VisuLicenceCompet},
          {u"CheckBoxClassement", u"Classement compétition", &VisuClassement},
          {u"CheckBoxLicenceDirigeant", u"Licence dirigeant", &VisuLicenceDirigeant}}},
        {u"Club",
         {{u"CheckBoxMontantLicence", u"Montant licence", &VisuMontantLicence},
          {u"CheckBoxCautionCombinaison", u"Caution combinaison", &VisuCautionCombinaison},
          {u"CheckBoxLocationCombinaison", u"Location combinaison", &VisuLocationCombinaison},
          {u"CheckBoxForfaitLecon", u"Forfait leçon", &VisuForfaitLecon}}},
    };
    return rubriques;
}

} // namespace

TFicheChoixChamps::TFicheChoixChamps(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheChoixChamps"), QStringLiteral("Champs à visualiser"))
{
    auto *groupe = new QGroupBox(QStringLiteral("Champs "), this);
    auto *grille = new QGridLayout(groupe);
    int colonne = 0;
    for (const TRubrique &rubrique : Rubriques()) {
        auto *titre = new QLabel(QString::fromUtf16(rubrique.Titre), groupe);
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        grille->addWidget(titre, 0, colonne);
        // Row 0 holds the column's title, so the fields start at row 1.
        int rangee = 1;
        for (const TChamp &champ : rubrique.Champs) {
            auto *boite = new QCheckBox(QString::fromUtf16(champ.Libelle), groupe);
            boite->setObjectName(QString::fromUtf16(champ.Nom));
            grille->addWidget(boite, rangee++, colonne, Qt::AlignTop);
            // Only boxes tied to a preference go into FCases, so the fixed boxes are never read
            // back.
            if (champ.Preference) {
                FCases.push_back({boite, champ.Preference});
            } else {
                boite->setChecked(true);
                boite->setEnabled(false);
            }
        }
        ++colonne;
    }
    // The stretch goes on the first unused row, which holds all the boxes up: the "Etat Civil"
    // column uses rows 0 to 8, so row 9 takes any extra height.
    grille->setRowStretch(grille->rowCount(), 1);

    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(groupe);
    disposition->addLayout(boutons.Ligne);

    // The boxes reflect the preferences even before the first showing.
    AfficherPreferences();
}

void TFicheChoixChamps::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // A choice cancelled last time is not shown as if it had been kept.
    if (!evenement->spontaneous())
        AfficherPreferences();
}

void TFicheChoixChamps::AfficherPreferences()
{
    // Each box takes the current value of its preference.
    for (const TCase &c : FCases)
        c.Case->setChecked(*c.Preference);
}

void TFicheChoixChamps::BoutonOkClick()
{
    // Every preference takes its box's state, and then the dialog closes as accepted.
    for (const TCase &c : FCases)
        *c.Preference = c.Case->isChecked();
    accept();
}
