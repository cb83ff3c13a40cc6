/*
 * Gathers, in one vector, a pointer to each dialog held by the TFenetres it is given, reading its
 * members one after another. The paste test calls it after clicking through the four page buttons
 * and ignores the vector. It then searches the main window's children for fields, so what that
 * test sees depends on these dialogs existing under the main window once this call returns.
 */
#pragma once
// Every dialog the program opens, made by the program's own window factory.

#include "app/Fenetres.h"
#include "forms/accounting/Form_Compte.h"
#include "forms/accounting/Form_DepotsBancaires.h"
#include "forms/accounting/Form_Ecriture.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/accounting/Form_ListeComptes.h"
#include "forms/accounting/Form_MouvementsCompta.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_Compet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_Participant.h"
#include "forms/competitions/Form_PlaceParticipant.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_Adherent.h"
#include "forms/members/Form_ChoixChamps.h"
#include "forms/members/Form_Correspondant.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/members/Form_Imports.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "forms/printing/Form_PrintProgress.h"
#include "forms/season/Form_About.h"
#include "forms/season/Form_CartesMeteo.h"
#include "forms/season/Form_Preferences.h"
#include "forms/season/Form_ProtectionDocument.h"
#include "forms/season/Form_Specialite.h"

#include <vector>

// The forward declaration names the element type; the form headers above are what let each
// dialog's pointer convert to QWidget * when the list is built.
class QWidget;

// Takes the factory by const reference and only reads its members. A dialog added to TFenetres
// stays out of every caller's sweep over all dialogs until it is listed here too.
inline std::vector<QWidget *> DialoguesDuProgramme(const TFenetres &f)
{
    return {
        f.AboutForm,
        f.FichePrintProgress,
        f.FicheProtectionDocument,
        f.FicheSaisieCommentaire,
        f.FicheChoixChamps,
        f.FicheImpressionAdherent,
        f.FicheImpressionCorrespondant,
        f.FicheCorrespondant,
        f.FicheCriteresRequete,
        f.FicheImpressionCompta,
        f.FicheImpressionCompet,
        f.FicheImpressionAdherents,
        f.FichePreferences,
        f.FicheCartesMeteo,
        f.FicheImports,
        f.FicheChoixImpressionCompet,
        f.FicheAideTouches,
        f.FicheTableauCompet,
        f.FicheParticipant,
        f.FichePlaceParticipant,
        f.FicheCompet,
        f.FicheEcriture,
        f.FicheCompte,
        f.FicheMouvementsCompta,
        f.FicheDepotsBancaires,
        f.FicheListeComptes,
        f.FicheAdherent,
        f.FichePublipostage,
        f.FicheSpecialite,
    };
}
