#pragma once
// The main window of Korvanel: menus, toolbar, the four page buttons and the pages, the status
// bar, and the document commands. It owns the one season document of the process, which it
// empties and reloads in place and never replaces.

#include "app/Fenetres.h"
#include "platform/SheLink.h"
#include "widgets/DialoguesFichier.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QFrame;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class TAStatusBar;
class TExercice;
class TFicheBDD;
class TFicheCompets;
class TFicheCompta;
class TFichePrincipale;
class TRecentFileList;
class TSousVue;
class TSplashForm;
class TVerrouSaison;
class TXelAssociate;

class TMain : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` is the command line without the program: exactly one is a file to open.
    explicit TMain(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TMain() override;

    TExercice *Exercice() const { return FExercice.get(); }
    QString NomFichier() const { return FNomFichier; }
    int PageCourante() const { return FPageCourante; }
    // The pages in the order Principal, Base de données, Compta, Compétition.
    const std::array<TSousVue *, 4> &Pages() const { return FPages; }

    void SetDialoguesFichier(TDialoguesFichier dialogues) { FDialogues = std::move(dialogues); }
    // The windows opened from the menus and the pages, built at their first use.
    const TFenetres &Fenetres() const { return *FFenetres; }

    void RafraichirHistorique();

    // The page host.
    void CreerPages();
    void DisposerPages();
    void AfficherPage();
    void AfficherPagePrincipale();
    void RafraichirPages();
    void ValiderPages();
    void ValiderSaisieEnCours();
    QWidget *DeplacerFocus();
    void MettreAJourTitre();

    // The document commands.
    // Commits the pages and asks whether to save a modified document: 6 Yes, 7 No, 2 Cancel.
    int DemanderSauvegarde();
    void NouvelExercice();
    static bool EstRaccourci(const QString &nom);
    void OuvrirExercice(const QString &nom);
    void WMDropFiles(const QStringList &noms);

    void MenuNouvelExerciceClick();
    void MenuOuvrirExerciceClick();
    // Both answer whether the document is now saved.
    bool MenuSauverExercice1Click();
    bool MenuSauverExerciceSousClick();
    void MenuQuitterClick();
    void MenuProtectionClick();
    void MenuImporterFichierKorvanelClick();
    void MenuPreferencesClick();
    void MenuCartesMeteoClick();
    void MenuAproposClick();
    void RecentFileListMenuClick(TRecentFileList *sender, const QString &filename);
    void MenuImprimerComptabiliteClick();
    void MenuMouvementsComptaClick();
    void MenuPublipostageClick();
    void MenuDepotsBancairesClick();

    void BoutonPrincipalClick();
    void BoutonBDDClick();
    void BoutonComptaClick();
    void BoutonCompetClick();
    void TimerSplashTimer();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void CreerControles();
    void CreerMenus();
    QToolButton *CreerBoutonPage(const QString &nom, const QString &texte, const QString &bulle, int haut, int page);
    void FormCreate(const QStringList &arguments);
    void FormResize();
    void EnregistrerAssociation();
    void ChargerFichiersRecents();
    void SauverFichiersRecents();
    void AppliquerPaletteBoutons();
    void Minimiser();
    void Restaurer();
    // A drag of files over the window or any of its controls: true when it was taken as a season to open.
    bool DepotDeFichiers(QObject *cible, QEvent *evenement);
    // Into `verrou`, the lock of the season `nom` for FVerrou once the season is this window's:
    // the one held already for that season, a new one, or none when it cannot be made or the user
    // goes on without it, the one still to take when another Korvanel holds it and the user goes on
    // anyway. False, the lock held left as it is, when another Korvanel holds it and the user
    // answers `question` with No.
    bool VerrouDe(const QString &nom, const QString &question, std::unique_ptr<TVerrouSaison> &verrou);
    // The lock of the open season taken, when the user opened it while another Korvanel held it
    // and that one has freed it since: every few seconds, at each activation, command and save.
    void ReprendreVerrou();

    // The client area below the menu bar, where the pages are placed.
    QWidget *FClient = nullptr;
    QFrame *DockBar = nullptr;
    QToolBar *MainToolbar = nullptr;
    QFrame *PanneauPrincipal = nullptr;
    QButtonGroup *GroupePages = nullptr;
    std::array<QToolButton *, 4> FBoutonsPages{};
    TAStatusBar *StatusBar = nullptr;
    QMenu *FichiersRecents = nullptr;
    QTimer *TimerSplash = nullptr;
    QTimer *TimerVerrou = nullptr;
    TRecentFileList *RecentFileList = nullptr;
    TShellLink ShellLink;
    TDialoguesFichier FDialogues;

    TSplashForm *SplashForm = nullptr;
    int FPageCourante = 0;
    TFichePrincipale *FichePrincipale = nullptr;
    TFicheBDD *FicheBDD = nullptr;
    TFicheCompta *FicheCompta = nullptr;
    TFicheCompets *FicheCompets = nullptr;
    std::array<TSousVue *, 4> FPages{};
    std::unique_ptr<TExercice> FExercice;
    std::unique_ptr<TFenetres> FFenetres;
    QString FNomFichier;
    // Held while the season of FNomFichier is open here.
    std::unique_ptr<TVerrouSaison> FVerrou;
    std::unique_ptr<TXelAssociate> Association;
};
