#include "app/MainFrame.h"

#include "app/Splash.h"
#include "common/Club.h"
#include "common/Icones.h"
#include "common/Registre.h"
#include "common/Utilitaires.h"
#include "components/RecentList.h"
#include "components/newstat.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compta.h"
#include "forms/accounting/Form_DepotsBancaires.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/accounting/Form_MouvementsCompta.h"
#include "forms/competitions/Form_Compets.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_BDD.h"
#include "forms/members/Form_Imports.h"
#include "forms/season/Form_About.h"
#include "forms/season/Form_CartesMeteo.h"
#include "forms/season/Form_Preferences.h"
#include "forms/season/Form_Principale.h"
#include "forms/season/Form_ProtectionDocument.h"
#include "platform/Sons.h"
#include "platform/VerrouSaison.h"
#include "platform/XelAssociate.h"
#include "records/ComparaisonNoms.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"
#include "widgets/PositionFenetre.h"
#include "widgets/SousVue.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

namespace {

const QString SectionPosition = QStringLiteral("Position MainFrame");
const QString SectionMRU = QStringLiteral("MRU");

// Designed sizes of the client area and of what frames the pages.
constexpr int LargeurClient = 721;
constexpr int HauteurClient = 429;
constexpr int HauteurDock = 28;
constexpr int LargeurPanneau = 169;
constexpr int HauteurStatus = 19;

constexpr int IntervalleVerrouMs = 3000;

// The files of a drop, when they are all files of this machine.
QStringList FichiersDeposes(const QMimeData *donnees)
{
    QStringList fichiers;
    if (!donnees || !donnees->hasUrls())
        return fichiers;
    for (const QUrl &url : donnees->urls()) {
        if (!url.isLocalFile())
            return {};
        fichiers.append(url.toLocalFile());
    }
    return fichiers;
}

} // namespace

// The windows come first: the pages are handed the windows they open.
TMain::TMain(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), FDialogues(DialoguesFichierQt()), FFenetres(std::make_unique<TFenetres>(this))
{
    setObjectName(QStringLiteral("Main"));
    CreerControles();
    FormCreate(arguments);
    // The application sees a drag before the control under the cursor does: a season file dropped on
    // any part of the window, its fields included, is opened, and one dropped on another window refused.
    qApp->installEventFilter(this);
}

TMain::~TMain()
{
    qApp->removeEventFilter(this);
    FExercice->Agenda().SetRafraichissement({});
    // The pages go before the document they show, so that none can write into it once freed.
    for (TSousVue *&page : FPages) {
        delete page;
        page = nullptr;
    }
    FichePrincipale = nullptr;
    FicheBDD = nullptr;
    FicheCompta = nullptr;
    FicheCompets = nullptr;
    FExercice.reset();
    setAcceptDrops(false);
    SauverFichiersRecents();
    Association.reset();
}

void TMain::CreerControles()
{
    setWindowTitle(QStringLiteral("Korvanel"));
    // The dialogs, whose parent this window is, show it too.
    setWindowIcon(IconeProgramme(TIcone::Korvanel));

    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("Client"));
    setCentralWidget(FClient);

    DockBar = new QFrame(FClient);
    DockBar->setObjectName(QStringLiteral("DockBar"));
    DockBar->setFrameStyle(QFrame::Box | QFrame::Sunken);
    DockBar->setFixedHeight(HauteurDock);
    MainToolbar = new QToolBar(QStringLiteral("Barre d'outils principale"), DockBar);
    MainToolbar->setObjectName(QStringLiteral("MainToolbar"));
    MainToolbar->setMovable(false);
    MainToolbar->setFloatable(false);
    MainToolbar->setIconSize(QSize(16, 16));
    MainToolbar->move(2, 2);

    PanneauPrincipal = new QFrame(FClient);
    PanneauPrincipal->setObjectName(QStringLiteral("PanneauPrincipal"));
    PanneauPrincipal->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanneauPrincipal->setFixedWidth(LargeurPanneau);
    GroupePages = new QButtonGroup(this);
    GroupePages->setExclusive(true);
    FBoutonsPages = {
        CreerBoutonPage(QStringLiteral("BoutonPrincipal"), QStringLiteral("Principal "),
                        QStringLiteral("Page principale"), 4, 0),
        CreerBoutonPage(QStringLiteral("BoutonBDD"), QStringLiteral("Base de données"),
                        QStringLiteral("Page base de données"), 68, 1),
        CreerBoutonPage(QStringLiteral("BoutonCompta"), QStringLiteral("Compta"), QStringLiteral("Page comptabilité"),
                        132, 2),
        CreerBoutonPage(QStringLiteral("BoutonCompet"), QStringLiteral("Compétition"),
                        QStringLiteral("Page compétition"), 196, 3),
    };
    connect(FBoutonsPages[0], &QToolButton::clicked, this, &TMain::BoutonPrincipalClick);
    connect(FBoutonsPages[1], &QToolButton::clicked, this, &TMain::BoutonBDDClick);
    connect(FBoutonsPages[2], &QToolButton::clicked, this, &TMain::BoutonComptaClick);
    connect(FBoutonsPages[3], &QToolButton::clicked, this, &TMain::BoutonCompetClick);

    StatusBar = new TAStatusBar(FClient);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(HauteurStatus);

    TimerSplash = new QTimer(this);
    TimerSplash->setObjectName(QStringLiteral("TimerSplash"));
    TimerSplash->setInterval(5000);
    connect(TimerSplash, &QTimer::timeout, this, &TMain::TimerSplashTimer);

    // A season opened while another Korvanel held it: its lock is tried every few seconds until it is this window's.
    TimerVerrou = new QTimer(this);
    TimerVerrou->setObjectName(QStringLiteral("TimerVerrou"));
    TimerVerrou->setInterval(IntervalleVerrouMs);
    connect(TimerVerrou, &QTimer::timeout, this, &TMain::ReprendreVerrou);

    RecentFileList = new TRecentFileList(this);
    RecentFileList->setObjectName(QStringLiteral("RecentFileList"));

    CreerMenus();

    RecentFileList->SetMaxEntries(4);
    RecentFileList->SetMode(TRecentFileListMode::rflSubMenu);
    RecentFileList->SetMenuItem(FichiersRecents->menuAction());
    connect(RecentFileList, &TRecentFileList::MenuClick, this, &TMain::RecentFileListMenuClick);

    resize(LargeurClient, HauteurClient + menuBar()->sizeHint().height());
    FClient->resize(LargeurClient, HauteurClient);
}

QToolButton *TMain::CreerBoutonPage(const QString &nom, const QString &texte, const QString &bulle, int haut, int page)
{
    auto *bouton = new QToolButton(PanneauPrincipal);
    bouton->setObjectName(nom);
    bouton->setText(texte);
    bouton->setToolTip(bulle);
    bouton->setCheckable(true);
    bouton->setAutoRaise(true);
    // As the tool bar's buttons: the focus stays in the pages, and a key never switches them.
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bouton->setIconSize(QSize(40, 40));
    bouton->setGeometry(4, haut, 161, 61);
    GroupePages->addButton(bouton, page);
    return bouton;
}

void TMain::CreerMenus()
{
    // Every command of the menus and the tool bar first writes the pages' fields into the document, so that
    // what it saves, replaces or reads is what the user sees, the field being typed in included.
    const auto relier = [this](QAction *action, auto gestionnaire) {
        connect(action, &QAction::triggered, this, [this, gestionnaire] {
            ReprendreVerrou();
            ValiderPages();
            (this->*gestionnaire)();
        });
    };
    const auto commande = [this](QMenu *menu, const QString &nom, const QString &texte,
                                 const QKeySequence &raccourci = {}) {
        QAction *action = menu->addAction(texte);
        action->setObjectName(nom);
        action->setShortcut(raccourci);
        return action;
    };
    const auto sousMenu = [](QMenu *menu, const QString &nom, const QString &texte) {
        QMenu *sous = menu->addMenu(texte);
        sous->setObjectName(nom);
        sous->menuAction()->setObjectName(nom);
        return sous;
    };
    const auto separateur = [](QMenu *menu, const QString &nom) { menu->addSeparator()->setObjectName(nom); };

    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("MenuFichier"));
    relier(commande(fichier, QStringLiteral("MenuNouvelExercice"), QStringLiteral("&Nouvel exercice"),
                    QKeySequence(Qt::CTRL | Qt::Key_N)),
           &TMain::MenuNouvelExerciceClick);
    relier(commande(fichier, QStringLiteral("MenuOuvrirExercice"), QStringLiteral("&Ouvrir un exercice..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
           &TMain::MenuOuvrirExerciceClick);
    relier(commande(fichier, QStringLiteral("MenuSauverExercice1"), QStringLiteral("&Sauver l'exercice"),
                    QKeySequence(Qt::CTRL | Qt::Key_S)),
           &TMain::MenuSauverExercice1Click);
    relier(commande(fichier, QStringLiteral("MenuSauverExerciceSous"), QStringLiteral("&Sauver l'exercice sous...")),
           &TMain::MenuSauverExerciceSousClick);
    separateur(fichier, QStringLiteral("N3"));
    FichiersRecents = sousMenu(fichier, QStringLiteral("FichiersRecents"), QStringLiteral("&Fichiers récents"));
    separateur(fichier, QStringLiteral("N4"));
    QMenu *importer = sousMenu(fichier, QStringLiteral("MenuImpoter"), QStringLiteral("&Importer"));
    relier(commande(importer, QStringLiteral("MenuImporterFichierKorvanel"), QStringLiteral("&Fichier Korvanel")),
           &TMain::MenuImporterFichierKorvanelClick);
    separateur(fichier, QStringLiteral("N1"));
    relier(commande(fichier, QStringLiteral("MenuQuitter"), QStringLiteral("&Quitter"),
                    QKeySequence(Qt::ALT | Qt::Key_F4)),
           &TMain::MenuQuitterClick);

    QMenu *edition = menuBar()->addMenu(QStringLiteral("&Edition"));
    edition->setObjectName(QStringLiteral("MenuEdition"));
    QMenu *baseDeDonnees = sousMenu(edition, QStringLiteral("MenuEditionBdD"), QStringLiteral("&Base de données"));
    relier(commande(baseDeDonnees, QStringLiteral("MenuPublipostage"), QStringLiteral("&Publipostage...")),
           &TMain::MenuPublipostageClick);
    QMenu *comptabilite = sousMenu(edition, QStringLiteral("MenuEditionComptabilite"), QStringLiteral("&Comptabilité"));
    relier(commande(comptabilite, QStringLiteral("MenuImprimerComptabilite"), QStringLiteral("&Bilan comptable...")),
           &TMain::MenuImprimerComptabiliteClick);
    relier(commande(comptabilite, QStringLiteral("MenuMouvementsCompta"), QStringLiteral("&Mouvements...")),
           &TMain::MenuMouvementsComptaClick);
    relier(commande(comptabilite, QStringLiteral("MenuDepotsBancaires"), QStringLiteral("Dépôts bancaires...")),
           &TMain::MenuDepotsBancairesClick);

    QMenu *outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("MenuOutils"));
    relier(commande(outils, QStringLiteral("MenuProtection"), QStringLiteral("&Protection")),
           &TMain::MenuProtectionClick);
    relier(commande(outils, QStringLiteral("MenuPreferences"), QStringLiteral("Pré&férences")),
           &TMain::MenuPreferencesClick);
    relier(commande(outils, QStringLiteral("MenuCartesMeteo"), QStringLiteral("&Cartes météo")),
           &TMain::MenuCartesMeteoClick);

    QMenu *aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("MenuAide"));
    relier(commande(aide, QStringLiteral("MenuApropos"), QStringLiteral("A &propos")), &TMain::MenuAproposClick);

    // The program's own pictures: the style's standard icons would first search the desktop's
    // icon theme, which costs more than the rest of the window.
    const auto bouton = [this](const QString &nom, const QString &image, const QString &bulle) {
        QAction *action = MainToolbar->addAction(QIcon(ImageAppli(image)), bulle);
        action->setObjectName(nom);
        action->setToolTip(bulle);
        if (QWidget *w = MainToolbar->widgetForAction(action))
            w->setFixedSize(23, 22);
        return action;
    };
    relier(bouton(QStringLiteral("BoutonNouveau"), QStringLiteral("nouveau"), QStringLiteral("Nouvel exercice")),
           &TMain::MenuNouvelExerciceClick);
    relier(bouton(QStringLiteral("BoutonOuvrir"), QStringLiteral("ouvrir"), QStringLiteral("Ouvrir un exercice")),
           &TMain::MenuOuvrirExerciceClick);
    relier(
        bouton(QStringLiteral("BoutonEnregistrer"), QStringLiteral("enregistrer"), QStringLiteral("Sauver l'exercice")),
        &TMain::MenuSauverExercice1Click);
    MainToolbar->addSeparator()->setObjectName(QStringLiteral("ToolbarSep971"));
    relier(bouton(QStringLiteral("BoutonPreferences"), QStringLiteral("preferences"), QStringLiteral("Préférences...")),
           &TMain::MenuPreferencesClick);
    MainToolbar->addSeparator()->setObjectName(QStringLiteral("ToolbarSep972"));
    relier(bouton(QStringLiteral("BoutonAide"), QStringLiteral("aide"), QStringLiteral("A propos de Korvanel...")),
           &TMain::MenuAproposClick);
    MainToolbar->adjustSize();
}

void TMain::FormCreate(const QStringList &arguments)
{
    SetNomClub(QString());
    TimerSplash->start();
    SplashForm = new TSplashForm(this);
    SplashForm->show();
    SplashForm->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    EnregistrerAssociation();
    ChargerFichiersRecents();
    FExercice = std::make_unique<TExercice>();
    FExercice->Agenda().SetRafraichissement([this] { RafraichirHistorique(); });
    CreerPages();
    NouvelExercice();
    AppliquerPaletteBoutons();
    if (arguments.size() == 1)
        OuvrirExercice(arguments.constFirst());
    setAcceptDrops(true);
    RestaurerPositionFenetre(this, SectionPosition);
}

void TMain::EnregistrerAssociation()
{
    const QString programme = QCoreApplication::applicationFilePath();
    Association = std::make_unique<TXelAssociate>();
    Association->SetKeyName(QStringLiteral("Korvanel"));
    Association->SetPathToApp(programme);
    Association->SetShell(TXelAssociate::CommandeOuverture(programme));
    Association->SetTypeName(QStringLiteral("Fichiers Korvanel"));
    Association->SetIcon(QStringLiteral("korvanel"),
                         [](int taille) { return DessinerIcone(TIcone::Korvanel, taille); });
    Association->SetIconeType([](int taille) { return DessinerIcone(TIcone::Saison, taille); });
    Association->InstallerIcone(QStringLiteral("valutorbex"), QStringLiteral("apps"),
                                [](int taille) { return DessinerIcone(TIcone::Valutorbex, taille); });
    // A folder that cannot be written leaves the season files unbound, and the start goes on.
    Association->RegisterType();
    const QStringList extensions = Association->GetAssociatedExtensions();
    const QString kvl = QStringLiteral(".KVL");
    if (std::none_of(extensions.begin(), extensions.end(), [&kvl](const QString &e) { return NomsEgaux(e, kvl); }))
        Association->Associate(kvl);
}

void TMain::ChargerFichiersRecents()
{
    RecentFileList->SetText(LireRegistreChaine(SectionMRU, SectionMRU, QString()));
}

void TMain::SauverFichiersRecents()
{
    EcrireRegistreChaine(SectionMRU, SectionMRU, RecentFileList->GetText());
}

void TMain::AppliquerPaletteBoutons()
{
    const QString images[] = {QStringLiteral("principal"), QStringLiteral("bdd"), QStringLiteral("compta"),
                              QStringLiteral("competition")};
    for (std::size_t i = 0; i < FBoutonsPages.size(); ++i)
        FBoutonsPages[i]->setIcon(QIcon(ImageAppli(images[i])));
}

void TMain::RafraichirHistorique()
{
    if (FichePrincipale)
        FichePrincipale->RafraichirHistorique();
}

// ---- The page host

void TMain::CreerPages()
{
    const TFenetres &f = *FFenetres;
    FichePrincipale = new TFichePrincipale(f.FicheSpecialite, FClient);
    FicheBDD = new TFicheBDD(f.FicheAdherent, f.FicheCorrespondant, f.FicheCriteresRequete, f.FicheImpressionAdherents,
                             FClient);
    FicheCompta = new TFicheCompta(f.FicheCompte, FClient);
    FicheCompets = new TFicheCompets(f.FicheCompet, FClient);
    FPages = {FichePrincipale, FicheBDD, FicheCompta, FicheCompets};
    // The designed size was measured with another system's fonts: the window never gets smaller
    // than what its pages' layouts and the page buttons need here.
    QSize page;
    for (TSousVue *p : FPages) {
        p->SetExercice(FExercice.get());
        page = page.expandedTo(p->minimumSizeHint());
    }
    const int boutons = FBoutonsPages.back()->geometry().bottom() + 1 + FBoutonsPages.front()->y();
    FClient->setMinimumSize(LargeurPanneau + page.width(), HauteurDock + qMax(page.height(), boutons) + HauteurStatus);
    DisposerPages();
    RafraichirPages();
}

void TMain::DisposerPages()
{
    const int gauche = PanneauPrincipal->width();
    const int haut = DockBar->height();
    const QRect zone(gauche, haut, FClient->width() - gauche, FClient->height() - haut - StatusBar->height());
    for (TSousVue *page : FPages)
        if (page)
            page->setGeometry(zone);
}

void TMain::FormResize()
{
    const int largeur = FClient->width();
    const int hauteur = FClient->height();
    DockBar->setGeometry(0, 0, largeur, HauteurDock);
    PanneauPrincipal->setGeometry(0, HauteurDock, LargeurPanneau, hauteur - HauteurDock - HauteurStatus);
    StatusBar->setGeometry(0, hauteur - HauteurStatus, largeur, HauteurStatus);
    DisposerPages();
}

void TMain::AfficherPage()
{
    for (int i = 0; i < int(FPages.size()); ++i)
        FPages[std::size_t(i)]->setVisible(i == FPageCourante);
}

void TMain::AfficherPagePrincipale()
{
    FPageCourante = 0;
    FBoutonsPages[0]->setChecked(true);
    AfficherPage();
}

void TMain::RafraichirPages()
{
    for (TSousVue *page : FPages)
        page->RafraichirVue();
}

void TMain::ValiderPages()
{
    ValiderSaisieEnCours();
    for (TSousVue *page : FPages)
        page->ValiderVue();
}

void TMain::ValiderSaisieEnCours()
{
    // The control being edited loses the focus and gets it back: the pages write a field into the
    // document when its control is left, so the value typed last is in the document.
    if (!isVisible())
        return;
    if (QWidget *actif = DeplacerFocus())
        actif->setFocus();
}

QWidget *TMain::DeplacerFocus()
{
    QWidget *actif = focusWidget();
    for (QObject *enfant : FClient->children()) {
        auto *controle = qobject_cast<QWidget *>(enfant);
        if (controle && controle != actif) {
            controle->setFocus();
            return actif;
        }
    }
    return nullptr;
}

void TMain::MettreAJourTitre()
{
    QString titre = QStringLiteral("Korvanel");
    if (!FNomFichier.isEmpty())
        titre += QStringLiteral(" - ") + FNomFichier;
    setWindowTitle(titre);
}

void TMain::BoutonPrincipalClick()
{
    FPageCourante = 0;
    AfficherPage();
}

void TMain::BoutonBDDClick()
{
    FPageCourante = 1;
    AfficherPage();
}

void TMain::BoutonComptaClick()
{
    FPageCourante = 2;
    AfficherPage();
}

void TMain::BoutonCompetClick()
{
    FPageCourante = 3;
    AfficherPage();
}

// ---- Window life

void TMain::TimerSplashTimer()
{
    TimerSplash->stop();
    if (SplashForm) {
        SplashForm->close();
        delete SplashForm;
        SplashForm = nullptr;
    }
}

bool TMain::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == FClient && evenement->type() == QEvent::Resize)
        FormResize();
    if (DepotDeFichiers(objet, evenement))
        return true;
    return QMainWindow::eventFilter(objet, evenement);
}

void TMain::closeEvent(QCloseEvent *evenement)
{
    if (DemanderSauvegarde() == Mb::IdCancel) {
        evenement->ignore();
        return;
    }
    SauverPositionFenetre(this, SectionPosition);
    // Nothing cancels them once the program has ended.
    AvertirLettresNonAnnulees();
    evenement->accept();
}

void TMain::changeEvent(QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowStateChange) {
        const bool avant = static_cast<QWindowStateChangeEvent *>(evenement)->oldState() & Qt::WindowMinimized;
        const bool apres = windowState() & Qt::WindowMinimized;
        if (!avant && apres)
            Minimiser();
        else if (avant && !apres)
            Restaurer();
    }
    // Back to this window, the user may have ended the other Korvanel.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        ReprendreVerrou();
    QMainWindow::changeEvent(evenement);
}

void TMain::Minimiser()
{
    JouerSon(QStringLiteral("Minimize"));
}

void TMain::Restaurer()
{
    JouerSon(QStringLiteral("RestoreUp"));
}

bool TMain::DepotDeFichiers(QObject *cible, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *controle = qobject_cast<QWidget *>(cible);
    if (!controle)
        return false;
    // The drag events derive from the drop's.
    auto *depot = static_cast<QDropEvent *>(evenement);
    const QStringList fichiers = FichiersDeposes(depot->mimeData());
    if (fichiers.isEmpty())
        return false;
    // A file is a season for this window to open. While a window is open on the document, none of it
    // is replaced; and no field of any window takes the file's address as text.
    if ((controle != this && !isAncestorOf(controle)) || QApplication::activeModalWidget()) {
        depot->ignore();
        return true;
    }
    depot->acceptProposedAction();
    // The drop is finished before the file is opened, so that the questions and messages of
    // the opening do not hold the application the files came from.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, fichiers] { WMDropFiles(fichiers); });
    return true;
}

// ---- The document commands

int TMain::DemanderSauvegarde()
{
    ValiderPages();
    if (!FExercice->IsModified())
        return Mb::IdYes;
    int reponse = AfficherMessage(QStringLiteral("Voulez-vous sauver l'exercice en cours ?"),
                                  QStringLiteral("Question"), Mb::Question);
    // A Yes whose save did not happen (save-as cancelled, write failed) keeps the document, so
    // that no change is lost.
    if (reponse == Mb::IdYes && !MenuSauverExercice1Click())
        reponse = Mb::IdCancel;
    return reponse;
}

void TMain::NouvelExercice()
{
    FVerrou.reset();
    ReprendreVerrou();
    FExercice->Vider();
    RafraichirPages();
    AfficherPagePrincipale();
    FNomFichier.clear();
    MettreAJourTitre();
    FExercice->Agenda().AjouterHistorique(QStringLiteral("Création"));
    // The new document counts as having no changes.
    TAgenda &agenda = FExercice->Agenda();
    agenda.SetModified(false);
    if (TLigneAgenda *creation = agenda.GetLigne(0))
        creation->SetModified(false);
}

void TMain::MenuNouvelExerciceClick()
{
    if (DemanderSauvegarde() != Mb::IdCancel)
        NouvelExercice();
}

bool TMain::EstRaccourci(const QString &nom)
{
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point < 0)
        return false;
    const QString extension = nom.mid(point);
    if (extension.contains(u'\\') || extension.contains(u'/') || extension.contains(u':'))
        return false;
    return extension.toUpper() == u".LNK";
}

// The name under which a season is known: absolute, so that it still names the same file from
// another folder, and cleaned, but not resolved through links.
static QString NomAbsolu(const QString &nom)
{
    return nom.isEmpty() ? nom : QDir::cleanPath(QFileInfo(nom).absoluteFilePath());
}

bool TMain::VerrouDe(const QString &nom, const QString &question, std::unique_ptr<TVerrouSaison> &verrou)
{
    // The season already open here keeps its lock; the caller puts it back.
    if (FVerrou && FVerrou->EstLeVerrouDe(nom)) {
        verrou = std::move(FVerrou);
        return true;
    }
    auto nouveau = std::make_unique<TVerrouSaison>(nom);
    switch (nouveau->Prendre()) {
    case TVerrouSaison::TResultat::Pris:
        verrou = std::move(nouveau);
        return true;
    case TVerrouSaison::TResultat::Impossible:
        return true;
    case TVerrouSaison::TResultat::TenuParUnAutre:
        break;
    }
    const bool quandMeme =
        AfficherMessage(Phrases({QStringLiteral("L'exercice \"%1\" est déjà ouvert dans Korvanel par %2 sur %3.")
                                     .arg(nom, nouveau->Utilisateur(), nouveau->Machine()),
                                 question}),
                        QStringLiteral("Confirmation"), Mb::Confirmation) == Mb::IdYes;
    // Gone on anyway, this window takes the lock as soon as the other Korvanel frees it
    // (ReprendreVerrou), so that a third one still asks.
    if (quandMeme)
        verrou = std::move(nouveau);
    return quandMeme;
}

void TMain::ReprendreVerrou()
{
    if (FVerrou && !FVerrou->Tenu())
        FVerrou->Prendre();
    if (FVerrou && !FVerrou->Tenu())
        TimerVerrou->start();
    else
        TimerVerrou->stop();
}

void TMain::OuvrirExercice(const QString &nom)
{
    if (DemanderSauvegarde() == Mb::IdCancel)
        return;
    QString fichier = NomAbsolu(nom);
    if (EstRaccourci(fichier))
        // A shortcut that cannot be read leads nowhere, never to the target of an earlier one.
        fichier = ShellLink.Resolve(fichier) ? NomAbsolu(ShellLink.Target()) : QString();
    // A season that another Korvanel has open is opened only if the user wants it; No leaves
    // everything as a cancelled opening does.
    std::unique_ptr<TVerrouSaison> verrou;
    if (QFileInfo::exists(fichier) && !VerrouDe(fichier, QStringLiteral("Voulez-vous l'ouvrir quand même ?"), verrou))
        return;
    FNomFichier = fichier;
    FVerrou = std::move(verrou);
    ReprendreVerrou();
    if (!FExercice->Charger(FNomFichier)) {
        FVerrou.reset();
        ReprendreVerrou();
        RecentFileList->RemoveFile(FNomFichier);
        FNomFichier.clear();
        RafraichirPages();
    } else if (FExercice->VerifierMotDePasse()) {
        RafraichirPages();
        RecentFileList->AddFile(FNomFichier);
    } else {
        AfficherMessage(QStringLiteral("Mot de passe incorrect !"), QStringLiteral("Erreur"), Mb::Erreur);
        NouvelExercice();
    }
    MettreAJourTitre();
    AfficherPagePrincipale();
}

void TMain::MenuOuvrirExerciceClick()
{
    const QString nom = FDialogues.Ouvrir(this, FNomFichier);
    if (!nom.isEmpty())
        OuvrirExercice(nom);
}

void TMain::RecentFileListMenuClick(TRecentFileList *, const QString &filename)
{
    OuvrirExercice(filename);
}

void TMain::WMDropFiles(const QStringList &noms)
{
    if (noms.size() >= 2)
        AfficherMessage(QStringLiteral("Impossible d'ouvrir plusieurs fichiers à la fois !"), QStringLiteral("Erreur"),
                        Mb::Erreur);
    else if (noms.size() == 1)
        OuvrirExercice(noms.constFirst());
}

bool TMain::MenuSauverExercice1Click()
{
    ValiderPages();
    if (FNomFichier.isEmpty())
        return MenuSauverExerciceSousClick();
    ReprendreVerrou();
    if (!FExercice->IsModified())
        return true;
    return FExercice->Enregistrer(FNomFichier, FVerrou.get());
}

bool TMain::MenuSauverExerciceSousClick()
{
    ValiderPages();
    const QString nom = FDialogues.Sauver(this, FNomFichier);
    if (nom.isEmpty())
        return false;
    // The lock goes with the name, to a season that no other Korvanel has open, or that the
    // user wants to replace anyway.
    const QString fichier = NomAbsolu(nom);
    std::unique_ptr<TVerrouSaison> verrou;
    if (!VerrouDe(fichier, QStringLiteral("Voulez-vous le remplacer quand même ?"), verrou))
        return false;
    FVerrou = std::move(verrou);
    FNomFichier = fichier;
    MettreAJourTitre();
    const bool ecrit = FExercice->Enregistrer(FNomFichier, FVerrou.get());
    ReprendreVerrou();
    RecentFileList->AddFile(FNomFichier);
    return ecrit;
}

void TMain::MenuPublipostageClick()
{
    FFenetres->FichePublipostage->SetExercice(FExercice.get());
    FFenetres->FichePublipostage->ShowModal();
}

void TMain::MenuImprimerComptabiliteClick()
{
    TFicheImpressionCompta &fiche = *FFenetres->FicheImpressionCompta;
    fiche.SetComptabilite(&FExercice->Comptabilite());
    fiche.SetTypeEdition(TFicheImpressionCompta::EditionCompteExploitation);
    fiche.ShowModal();
}

void TMain::MenuMouvementsComptaClick()
{
    FFenetres->FicheMouvementsCompta->SetComptabilite(&FExercice->Comptabilite());
    FFenetres->FicheMouvementsCompta->ShowModal();
}

void TMain::MenuDepotsBancairesClick()
{
    FFenetres->FicheDepotsBancaires->SetComptabilite(&FExercice->Comptabilite());
    FFenetres->FicheDepotsBancaires->ShowModal();
}

void TMain::MenuQuitterClick()
{
    close();
}

void TMain::MenuProtectionClick()
{
    FFenetres->FicheProtectionDocument->SetMotDePasseActuel(TExercice::DecoderMotDePasse(FExercice->MotDePasse()));
    if (FFenetres->FicheProtectionDocument->ShowModal() != TFicheModale::ResultatOk)
        return;
    FExercice->SetMotDePasse(TExercice::CoderMotDePasse(FFenetres->FicheProtectionDocument->GetNouveauMotDePasse()));
    AfficherMessage(
        QStringLiteral("Le nouveau mot de passe sera pris en compte dès la prochaine sauvegarde de l'exercice."),
        QStringLiteral("Informations"), Mb::Information);
}

void TMain::MenuImporterFichierKorvanelClick()
{
    // The document is merged into in place: no saving question, and the file name stays.
    FFenetres->FicheImports->SetExercice(FExercice.get());
    if (FFenetres->FicheImports->ShowModal() == TFicheModale::ResultatOk)
        RafraichirPages();
}

void TMain::MenuPreferencesClick()
{
    FFenetres->FichePreferences->ShowModal();
}

void TMain::MenuCartesMeteoClick()
{
    FFenetres->FicheCartesMeteo->ShowModal();
}

void TMain::MenuAproposClick()
{
    FFenetres->AboutForm->ShowModal();
}
