#pragma once
// The program's windows beside the main window and its pages: each built the first time it is
// needed, owned by the main window and kept until it goes, so that it is the same window, with
// its state, at every showing. A window or page that opens another one is handed it from here at
// construction, and builds it only by opening it.

#include "widgets/Fenetre.h"

#include <functional>
#include <utility>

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
class TFicheSpecialite;
class TFicheTableauCompet;

// One window of the program, built at its first use.
template <typename T> class TFenetreALaDemande {
public:
    explicit TFenetreALaDemande(std::function<T *()> construire) : FConstruire(std::move(construire)) {}
    TFenetreALaDemande(const TFenetreALaDemande &) = delete;
    TFenetreALaDemande &operator=(const TFenetreALaDemande &) = delete;

    T *get() const
    {
        if (!FFenetre)
            FFenetre = FConstruire();
        return FFenetre;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    // For the windows that open this one; it is built at their first opening of it.
    operator TFenetre<T>() const
    {
        return TFenetre<T>([this] { return get(); });
    }

private:
    std::function<T *()> FConstruire;
    mutable T *FFenetre = nullptr;
};

struct TFenetres {
    explicit TFenetres(QWidget *proprietaire);
    TFenetres(const TFenetres &) = delete;
    TFenetres &operator=(const TFenetres &) = delete;

    TFenetreALaDemande<TAboutForm> AboutForm;
    TFenetreALaDemande<TFichePrintProgress> FichePrintProgress;
    TFenetreALaDemande<TFicheProtectionDocument> FicheProtectionDocument;
    TFenetreALaDemande<TFicheSaisieCommentaire> FicheSaisieCommentaire;
    TFenetreALaDemande<TFicheChoixChamps> FicheChoixChamps;
    TFenetreALaDemande<TFicheImpressionAdherent> FicheImpressionAdherent;
    TFenetreALaDemande<TFicheImpressionCorrespondant> FicheImpressionCorrespondant;
    TFenetreALaDemande<TFicheCorrespondant> FicheCorrespondant;
    TFenetreALaDemande<TFicheCriteresRequete> FicheCriteresRequete;
    TFenetreALaDemande<TFicheImpressionCompta> FicheImpressionCompta;
    TFenetreALaDemande<TFicheImpressionCompet> FicheImpressionCompet;
    TFenetreALaDemande<TFicheImpressionAdherents> FicheImpressionAdherents;
    TFenetreALaDemande<TFichePreferences> FichePreferences;
    TFenetreALaDemande<TFicheCartesMeteo> FicheCartesMeteo;
    TFenetreALaDemande<TFicheImports> FicheImports;
    TFenetreALaDemande<TFicheChoixImpressionCompet> FicheChoixImpressionCompet;
    TFenetreALaDemande<TFicheAideTouches> FicheAideTouches;
    TFenetreALaDemande<TFicheTableauCompet> FicheTableauCompet;
    TFenetreALaDemande<TFicheParticipant> FicheParticipant;
    TFenetreALaDemande<TFichePlaceParticipant> FichePlaceParticipant;
    TFenetreALaDemande<TFicheCompet> FicheCompet;
    TFenetreALaDemande<TFicheEcriture> FicheEcriture;
    TFenetreALaDemande<TFicheCompte> FicheCompte;
    TFenetreALaDemande<TFicheMouvementsCompta> FicheMouvementsCompta;
    TFenetreALaDemande<TFicheDepotsBancaires> FicheDepotsBancaires;
    TFenetreALaDemande<TFicheListeComptes> FicheListeComptes;
    TFenetreALaDemande<TFicheAdherent> FicheAdherent;
    TFenetreALaDemande<TFichePublipostage> FichePublipostage;
    TFenetreALaDemande<TFicheSpecialite> FicheSpecialite;
};
