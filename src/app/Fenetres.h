#pragma once
// The program's windows beside the main window and its pages: each created once when the main
// window starts, owned by it and kept until it goes. A window that opens another one is handed
// it from here.

class QWidget;
class TAboutForm;
class TFicheAdherent;
class TFicheAideTouches;
class TFicheCartesMeteo;
class TFicheChoixChamps;
class TFicheChoixImpressionCompet;
class TFicheCompet;
class TFicheCompte;
class TFicheCorrespondant;
class TFicheCriteresRequete;
class TFicheDepotsBancaires;
class TFicheEcriture;
class TFicheImpressionAdherent;
class TFicheImpressionAdherents;
class TFicheImpressionCompet;
class TFicheImpressionCompta;
class TFicheImpressionCorrespondant;
class TFicheImports;
class TFicheListeComptes;
class TFicheMouvementsCompta;
class TFicheParticipant;
class TFichePlaceParticipant;
class TFichePreferences;
class TFichePrintProgress;
class TFichePublipostage;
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
    TFicheEcriture *FicheEcriture;
    TFicheCompte *FicheCompte;
    TFicheMouvementsCompta *FicheMouvementsCompta;
    TFicheDepotsBancaires *FicheDepotsBancaires;
    TFicheListeComptes *FicheListeComptes;
    TFicheAdherent *FicheAdherent;
    TFichePublipostage *FichePublipostage;
};
