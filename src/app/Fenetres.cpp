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

namespace {

// Builds a window of class T with the windows it opens, then its owner.
template <typename T, typename... Ouvertes>
std::function<T *()> Construire(QWidget *proprietaire, const TFenetreALaDemande<Ouvertes> &...ouvertes)
{
    return [proprietaire, &ouvertes...] { return new T(TFenetre<Ouvertes>(ouvertes)..., proprietaire); };
}

} // namespace

TFenetres::TFenetres(QWidget *proprietaire)
    : AboutForm(Construire<TAboutForm>(proprietaire)),
      FichePrintProgress(Construire<TFichePrintProgress>(proprietaire)),
      FicheProtectionDocument(Construire<TFicheProtectionDocument>(proprietaire)),
      FicheSaisieCommentaire(Construire<TFicheSaisieCommentaire>(proprietaire)),
      FicheChoixChamps(Construire<TFicheChoixChamps>(proprietaire)),
      FicheImpressionAdherent(Construire<TFicheImpressionAdherent>(proprietaire, FichePrintProgress)),
      FicheImpressionCorrespondant(Construire<TFicheImpressionCorrespondant>(proprietaire, FichePrintProgress)),
      FicheCorrespondant(Construire<TFicheCorrespondant>(proprietaire, FicheImpressionCorrespondant)),
      FicheCriteresRequete(Construire<TFicheCriteresRequete>(proprietaire)),
      FicheImpressionCompta(Construire<TFicheImpressionCompta>(proprietaire, FichePrintProgress)),
      FicheImpressionCompet(
          Construire<TFicheImpressionCompet>(proprietaire, FichePrintProgress, FicheSaisieCommentaire)),
      FicheImpressionAdherents(
          Construire<TFicheImpressionAdherents>(proprietaire, FichePrintProgress, FicheChoixChamps)),
      FichePreferences(Construire<TFichePreferences>(proprietaire)),
      FicheCartesMeteo(Construire<TFicheCartesMeteo>(proprietaire)),
      FicheImports(Construire<TFicheImports>(proprietaire)),
      FicheChoixImpressionCompet(Construire<TFicheChoixImpressionCompet>(proprietaire)),
      FicheAideTouches(Construire<TFicheAideTouches>(proprietaire)),
      FicheTableauCompet(Construire<TFicheTableauCompet>(proprietaire, FichePrintProgress, FicheChoixImpressionCompet,
                                                         FicheAideTouches)),
      FicheParticipant(Construire<TFicheParticipant>(proprietaire)),
      FichePlaceParticipant(Construire<TFichePlaceParticipant>(proprietaire)),
      FicheCompet(Construire<TFicheCompet>(proprietaire, FicheParticipant, FichePlaceParticipant, FicheTableauCompet,
                                           FicheImpressionCompet)),
      FicheEcriture(Construire<TFicheEcriture>(proprietaire)),
      FicheCompte(Construire<TFicheCompte>(proprietaire, FicheEcriture, FicheImpressionCompta)),
      FicheMouvementsCompta(Construire<TFicheMouvementsCompta>(proprietaire, FicheImpressionCompta)),
      FicheDepotsBancaires(Construire<TFicheDepotsBancaires>(proprietaire, FicheImpressionCompta)),
      FicheListeComptes(Construire<TFicheListeComptes>(proprietaire)),
      FicheAdherent(
          Construire<TFicheAdherent>(proprietaire, FicheEcriture, FicheListeComptes, FicheImpressionAdherent)),
      FichePublipostage(Construire<TFichePublipostage>(proprietaire, FichePrintProgress, FicheCriteresRequete)),
      FicheSpecialite(Construire<TFicheSpecialite>(proprietaire))
{
}
