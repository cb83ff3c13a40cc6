#pragma once
// The program's windows beside the main window and its pages: each created once when the main
// window starts, owned by it and kept until it goes. A window that opens another one is handed
// it from here.

class QWidget;
class TAboutForm;
class TFicheAideTouches;
class TFicheChoixImpressionCompet;
class TFicheCompet;
class TFicheCartesMeteo;
class TFicheChoixChamps;
class TFicheCorrespondant;
class TFicheCriteresRequete;
class TFicheImpressionAdherent;
class TFicheImpressionAdherents;
class TFicheImpressionCompet;
class TFicheImpressionCompta;
class TFicheImpressionCorrespondant;
class TFicheImports;
class TFicheParticipant;
class TFichePlaceParticipant;
class TFichePreferences;
class TFichePrintProgress;
class TFicheProtectionDocument;
class TFicheSaisieCommentaire;
class TFicheTableauCompet;

struct TFenetres {
    explicit TFenetres(QWidget *proprietaire);

    TAboutForm *AboutForm;
    TFichePrintProgress *FichePrintProgress;
    TFicheProtectionDocument *FicheProtectionDocument;
    TFicheSaisieCommentaire *FicheSaisieCommentaire;
    TFicheChoixChamps *FicheChoixChamps;
    TFicheImpressionAdherent *FicheImpressionAdherent;
    TFicheImpressionCorrespondant *FicheImpressionCorrespondant;
    TFicheCorrespondant *FicheCorrespondant;
    TFicheCriteresRequete *FicheCriteresRequete;
    TFicheImpressionCompta *FicheImpressionCompta;
    TFicheImpressionCompet *FicheImpressionCompet;
    TFicheImpressionAdherents *FicheImpressionAdherents;
    TFichePreferences *FichePreferences;
    TFicheCartesMeteo *FicheCartesMeteo;
    TFicheImports *FicheImports;
    TFicheChoixImpressionCompet *FicheChoixImpressionCompet;
    TFicheAideTouches *FicheAideTouches;
    TFicheTableauCompet *FicheTableauCompet;
    TFicheParticipant *FicheParticipant;
    TFichePlaceParticipant *FichePlaceParticipant;
    TFicheCompet *FicheCompet;
};
