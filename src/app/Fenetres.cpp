#include "app/Fenetres.h"

#include "forms/Form_About.h"
#include "forms/Form_Adherent.h"
#include "forms/Form_AideTouches.h"
#include "forms/Form_CartesMeteo.h"
#include "forms/Form_ChoixChamps.h"
#include "forms/Form_ChoixImpressionCompet.h"
#include "forms/Form_Compet.h"
#include "forms/Form_Compte.h"
#include "forms/Form_Correspondant.h"
#include "forms/Form_CriteresRequete.h"
#include "forms/Form_DepotsBancaires.h"
#include "forms/Form_Ecriture.h"
#include "forms/Form_ImpressionAdherent.h"
#include "forms/Form_ImpressionAdherents.h"
#include "forms/Form_ImpressionCompet.h"
#include "forms/Form_ImpressionCompta.h"
#include "forms/Form_ImpressionCorrespondant.h"
#include "forms/Form_Imports.h"
#include "forms/Form_ListeComptes.h"
#include "forms/Form_MouvementsCompta.h"
#include "forms/Form_Participant.h"
#include "forms/Form_PlaceParticipant.h"
#include "forms/Form_Preferences.h"
#include "forms/Form_PrintProgress.h"
#include "forms/Form_ProtectionDocument.h"
#include "forms/Form_Publipostage.h"
#include "forms/Form_SaisieCommentaire.h"
#include "forms/Form_TableauCompet.h"

// A window comes after the windows it opens.
TFenetres::TFenetres(QWidget *proprietaire)
    : AboutForm(new TAboutForm(proprietaire)),
      FichePrintProgress(new TFichePrintProgress(proprietaire)),
      FicheProtectionDocument(new TFicheProtectionDocument(proprietaire)),
      FicheSaisieCommentaire(new TFicheSaisieCommentaire(proprietaire)),
      FicheChoixChamps(new TFicheChoixChamps(proprietaire)),
      FicheImpressionAdherent(new TFicheImpressionAdherent(*FichePrintProgress, proprietaire)),
      FicheImpressionCorrespondant(new TFicheImpressionCorrespondant(*FichePrintProgress, proprietaire)),
      FicheCorrespondant(new TFicheCorrespondant(*FicheImpressionCorrespondant, proprietaire)),
      FicheCriteresRequete(new TFicheCriteresRequete(proprietaire)),
      FicheImpressionCompta(new TFicheImpressionCompta(*FichePrintProgress, proprietaire)),
      FicheImpressionCompet(new TFicheImpressionCompet(*FichePrintProgress, *FicheSaisieCommentaire, proprietaire)),
      FicheImpressionAdherents(new TFicheImpressionAdherents(*FichePrintProgress, *FicheChoixChamps, proprietaire)),
      FichePreferences(new TFichePreferences(proprietaire)),
      FicheCartesMeteo(new TFicheCartesMeteo(proprietaire)),
      FicheImports(new TFicheImports(proprietaire)),
      FicheChoixImpressionCompet(new TFicheChoixImpressionCompet(proprietaire)),
      FicheAideTouches(new TFicheAideTouches(proprietaire)),
      FicheTableauCompet(new TFicheTableauCompet(*FichePrintProgress, *FicheChoixImpressionCompet, *FicheAideTouches,
                                                 proprietaire)),
      FicheParticipant(new TFicheParticipant(proprietaire)),
      FichePlaceParticipant(new TFichePlaceParticipant(proprietaire)),
      FicheCompet(new TFicheCompet(*FicheParticipant, *FichePlaceParticipant, *FicheTableauCompet,
                                   *FicheImpressionCompet, proprietaire)),
      FicheEcriture(new TFicheEcriture(proprietaire)),
      FicheCompte(new TFicheCompte(*FicheEcriture, *FicheImpressionCompta, proprietaire)),
      FicheMouvementsCompta(new TFicheMouvementsCompta(*FicheImpressionCompta, proprietaire)),
      FicheDepotsBancaires(new TFicheDepotsBancaires(*FicheImpressionCompta, proprietaire)),
      FicheListeComptes(new TFicheListeComptes(proprietaire)),
      FicheAdherent(new TFicheAdherent(*FicheEcriture, *FicheListeComptes, *FicheImpressionAdherent, proprietaire)),
      FichePublipostage(new TFichePublipostage(*FichePrintProgress, *FicheCriteresRequete, proprietaire))
{
}
