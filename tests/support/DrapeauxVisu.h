#pragma once
// The sixteen member fields that the member query list may add, in their stored order.

#include "preferences/Preferences.h"

#include <array>

inline std::array<bool *, 16> DrapeauxVisu()
{
    return {&VisuSexe,
            &VisuDateNaissance,
            &VisuLieuNaissance,
            &VisuVille,
            &VisuTel1,
            &VisuTel2,
            &VisuNumeroLicence,
            &VisuDelivrance,
            &VisuCertificatMedical,
            &VisuLicenceCompet,
            &VisuClassement,
            &VisuLicenceDirigeant,
            &VisuMontantLicence,
            &VisuCautionCombinaison,
            &VisuLocationCombinaison,
            &VisuForfaitLecon};
}
