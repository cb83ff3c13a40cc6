/*
 * Keeps the preferences in globals and moves them to and from the registry through the Registre
 * helpers. ChargerPreferences fills each persisted global from its key, giving the helper a
 * default for it. EnregistrerPreferences writes the same keys back with the same types. The
 * Colonnes table pairs every column key with the address of its flag, so both functions walk one
 * list and use the same keys. FichierLogo is neither read nor written here.
 */
#include "preferences/Preferences.h"

#include "common/Registre.h"

std::array<QString, 5> CouleurLycra;
bool PrintSerieDemiA4 = false;
bool VisuSexe = false;
bool VisuDateNaissance = false;
bool VisuLieuNaissance = false;
bool VisuVille = false;
bool VisuTel1 = false;
bool VisuTel2 = false;
bool VisuNumeroLicence = false;
bool VisuDelivrance = false;
bool VisuCertificatMedical = false;
bool VisuLicenceCompet = false;
bool VisuClassement = false;
bool VisuLicenceDirigeant = false;
bool VisuMontantLicence = false;
bool VisuCautionCombinaison = false;
bool VisuLocationCombinaison = false;
bool VisuForfaitLecon = false;
QString FichierLogo;

namespace {

const QString SectionCompetition = QStringLiteral("Competition");
const QString SectionBaseDeDonnees = QStringLiteral("Base de données");
const QString CleDemiA4 = QStringLiteral("Impression séries en demi A4");

const std::array<QString, 5> CouleursParDefaut = {
    QStringLiteral("BLEU"),  QStringLiteral("BLANC"), QStringLiteral("ROUGE"),
    QStringLiteral("JAUNE"), QStringLiteral("NOIR"),
};

// Cle is a UTF-16 literal converted to a QString at each use; Valeur points at the global flag, so
// the loops read and assign through it.
struct TColonne {
    const char16_t *Cle;
    bool *Valeur;
};

// The member-list columns, in the order they are stored.
const std::array<TColonne, 16> Colonnes = {{
    {u"Visu Sexe", &VisuSexe},
    {u"Visu DateNaissance", &VisuDateNaissance},
    {u"Visu LieuNaissance", &VisuLieuNaissance},
    {u"Visu Ville", &VisuVille},
    {u"Visu Tel1", &VisuTel1},
    {u"Visu Tel2", &VisuTel2},
    {u"Visu NumeroLicence", &VisuNumeroLicence},
    {u"Visu Delivrance", &VisuDelivrance},
    {u"Visu CertificatMedical", &VisuCertificatMedical},
    {u"Visu LicenceCompet", &VisuLicenceCompet},
    {u"Visu Classement", &VisuClassement},
    {u"Visu LicenceDirigeant", &VisuLicenceDirigeant},
    {u"Visu MontantLicence", &VisuMontantLicence},
    {u"Visu CautionCombinaison", &VisuCautionCombinaison},
    {u"Visu LocationCombinaison", &VisuLocationCombinaison},
    {u"Visu ForfaitLecon", &VisuForfaitLecon},
}};

// Keys count from 1 while the array counts from 0: index 0 gives "Couleur lycra 1", index 4 gives
// "Couleur lycra 5".
QString CleCouleur(int i)
{
    return QStringLiteral("Couleur lycra %1").arg(i + 1);
}

} // namespace

void ChargerPreferences()
{
    for (int i = 0; i < 5; ++i)
        CouleurLycra[std::size_t(i)] =
            LireRegistreChaine(SectionCompetition, CleCouleur(i), CouleursParDefaut[std::size_t(i)]);
    // Only a stored 1 turns the option on; 0, 2 or any other integer leaves it off, and saving
    // writes back 0 or 1.
    PrintSerieDemiA4 = LireRegistreEntier(SectionCompetition, CleDemiA4, 0) == 1;
    // Every column flag is read with false as its default.
    for (const TColonne &c : Colonnes)
        *c.Valeur = LireRegistreBooleen(SectionBaseDeDonnees, QString::fromUtf16(c.Cle), false);
}

void EnregistrerPreferences()
{
    for (int i = 0; i < 5; ++i)
        EcrireRegistreChaine(SectionCompetition, CleCouleur(i), CouleurLycra[std::size_t(i)]);
    EcrireRegistreEntier(SectionCompetition, CleDemiA4, PrintSerieDemiA4 ? 1 : 0);
    for (const TColonne &c : Colonnes)
        EcrireRegistreBooleen(SectionBaseDeDonnees, QString::fromUtf16(c.Cle), *c.Valeur);
}
