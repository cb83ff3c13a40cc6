#pragma once
// The competition sheet with every window it opens, as the program creates them, for the tests
// of the sheet and of the competitions page.

#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_Compet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_Participant.h"
#include "forms/competitions/Form_PlaceParticipant.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/printing/Form_PrintProgress.h"

struct TFenetresCompet {
    TFichePrintProgress Progression;
    TFicheChoixImpressionCompet Choix;
    TFicheAideTouches Aide;
    TFicheTableauCompet FicheTableau{Progression, Choix, Aide};
    TFicheSaisieCommentaire Commentaire;
    TFicheImpressionCompet FicheImpression{Progression, Commentaire};
    TFicheParticipant FicheParticipant;
    TFichePlaceParticipant FichePlace;
    TFicheCompet Fiche{FicheParticipant, FichePlace, FicheTableau, FicheImpression};
};
