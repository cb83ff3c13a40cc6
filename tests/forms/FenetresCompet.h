#pragma once
// The competition sheet with every window it opens, as the program creates them, for the tests
// of the sheet and of the competitions page.

#include "forms/Form_AideTouches.h"
#include "forms/Form_ChoixImpressionCompet.h"
#include "forms/Form_Compet.h"
#include "forms/Form_ImpressionCompet.h"
#include "forms/Form_Participant.h"
#include "forms/Form_PlaceParticipant.h"
#include "forms/Form_PrintProgress.h"
#include "forms/Form_SaisieCommentaire.h"
#include "forms/Form_TableauCompet.h"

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
