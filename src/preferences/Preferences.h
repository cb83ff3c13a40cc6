#pragma once
// The user's preferences, held in memory while the program runs: read once at start-up and
// written back once when it ends.

#include <QString>
#include <array>

// Colour names of the lycras of heat lines 1 to 5 (index 0 to 4).
extern std::array<QString, 5> CouleurLycra;
// A heat printed alone goes on the upper half of a portrait page.
extern bool PrintSerieDemiA4;

// Member fields added to each line of the member query printout.
extern bool VisuSexe;
extern bool VisuDateNaissance;
extern bool VisuLieuNaissance;
extern bool VisuVille;
extern bool VisuTel1;
extern bool VisuTel2;
extern bool VisuNumeroLicence;
extern bool VisuDelivrance;
extern bool VisuCertificatMedical;
extern bool VisuLicenceCompet;
extern bool VisuClassement;
extern bool VisuLicenceDirigeant;
extern bool VisuMontantLicence;
extern bool VisuCautionCombinaison;
extern bool VisuLocationCombinaison;
extern bool VisuForfaitLecon;

// The club logo printed on the accounting reports; empty for none. Lasts until the program ends.
extern QString FichierLogo;

void ChargerPreferences();
void EnregistrerPreferences();
