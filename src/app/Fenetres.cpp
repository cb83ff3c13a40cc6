/*
 * Builds the program's windows and connects each window to the windows it opens. Construire gives
 * each TFenetreALaDemande a function that, when called, creates the window with its owner and with
 * one TFenetre handle for each window it opens. All handles given to one window share a pointer to
 * that window, which is filled once the window exists. Fetching a window through a handle installs
 * or updates a TTransitoire event filter on it. When the window shows, the filter makes it
 * transient for the window that fetched it last rather than for the common owner, so a dialog
 * opened from the bracket window stays over the bracket window instead of raising the main window.
 */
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

#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <memory>

namespace {

// Every window belongs to the main window, and a window manager raises a dialog's owner with it:
// a dialog of the bracket window would bring the main window over the bracket. As it shows, a
// window is made transient for the window that asked for it last instead.
class TTransitoire : public QObject {
public:
    using QObject::QObject;

    // QPointer turns null when the opener is destroyed, so the filter never reaches a deleted
    // window.
    QPointer<QWidget> Ouvrant;

protected:
    // Returns false in every case: the filter only adjusts the transient parent and lets each
    // event through to the window.
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Qt sends Show once it has made the window transient for its owner again, before mapping it.
        // An opener that has closed since leaves the window to its owner.
        if (evenement->type() == QEvent::Show && Ouvrant && Ouvrant->window()->isVisible() && objet->isWidgetType()) {
            QWindow *fenetre = static_cast<QWidget *>(objet)->windowHandle();
            QWindow *ouvrant = Ouvrant->window()->windowHandle();
            // Both native windows must exist, and a window that opens itself is not made its own
            // transient parent.
            if (fenetre && ouvrant && ouvrant != fenetre)
                fenetre->setTransientParent(ouvrant);
        }
        return false;
    }
};

// Each window gets one filter. A window opened again from elsewhere reuses the TTransitoire
// already among its children and only takes the new opener, so the last window to ask wins.
void PoserOuvrant(QWidget &fenetre, QWidget *ouvrant)
{
    TTransitoire *transitoire = nullptr;
    for (QObject *enfant : fenetre.children())
        if ((transitoire = dynamic_cast<TTransitoire *>(enfant)))
            break;
    if (!transitoire) {
        transitoire = new TTransitoire(&fenetre);
        fenetre.installEventFilter(transitoire);
    }
    transitoire->Ouvrant = ouvrant;
}

// The handle through which `ouvrant` reaches a window it opens.
template <typename T>
TFenetre<T> OuverteDepuis(const TFenetreALaDemande<T> &ouverte, std::shared_ptr<QPointer<QWidget>> ouvrant)
{
    // Each call to the handle fetches the window through `ouverte` and records the opener again,
    // so the opener is current at every opening. `ouverte` is taken by reference, so it must
    // outlive the handle.
    return TFenetre<T>([&ouverte, ouvrant] {
        T *fenetre = ouverte.get();
        // The shared pointer is empty until the opening window has been built, and empty again
        // once that window is destroyed; in either case no opener is set.
        if (*ouvrant)
            PoserOuvrant(*fenetre, *ouvrant);
        return fenetre;
    });
}

// Builds a window of class T with the windows it opens, then its owner.
template <typename T, typename... Ouvertes>
std::function<T *()> Construire(QWidget *proprietaire, const TFenetreALaDemande<Ouvertes> &...ouvertes)
{
    return [proprietaire, &ouvertes...] {
        // This pointer is shared by every handle given to the new window. It is filled only after
        // construction, because the handles have to exist before the window can be built.
        auto ouvrant = std::make_shared<QPointer<QWidget>>();
        T *fenetre = new T(OuverteDepuis(ouvertes, ouvrant)..., proprietaire);
        *ouvrant = fenetre;
        return fenetre;
    };
}

} // namespace

// Each window is built with the handles of the windows it opens, in the order its constructor
// takes them, then its owner. FicheCompte, for example, opens FicheEcriture and
// FicheImpressionCompta, and many windows share FichePrintProgress, which becomes transient for
// whichever window opened it last.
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
