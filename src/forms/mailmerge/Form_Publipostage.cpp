/*
 * Prints one filled copy of a word-processor document for each chosen member or correspondent. The
 * dialog lists the year's members and correspondents. A run takes the selected records, with
 * members also filtered by the query criteria. It opens the document once to map the positions of
 * its keyword words to their codes. Then, for each record, it opens the document again, rewrites
 * each keyword of that record's kind with the record's value, prints the copy and closes it.
 * Printing goes on in the background while the run keeps the number of waiting copies bounded and
 * stays until everything has printed or the user cancels.
 */
#include "forms/mailmerge/Form_Publipostage.h"

#include "common/Registre.h"
#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "document/Adherents.h"
#include "document/Agenda.h"
#include "document/Correspondants.h"
#include "document/Exercice.h"
#include "forms/members/Form_BDD.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/printing/Form_PrintProgress.h"
#include "platform/MapPtrToPtr.h"
#include "platform/qt/TravauxImpression.h"
#include "records/ComparaisonNoms.h"
#include "widgets/BarreOutils.h"
#include "widgets/Controles.h"
#include "widgets/Gestionnaires.h"
#include "widgets/Palette.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Where the settings keep the document path between runs: read in the constructor, written by
// FormClose.
const QString Section = QStringLiteral("Publipostage");
const QString ValeurFichier = QStringLiteral("Fichier Word");

// Codes 1 to 16 are members' and 101 to 110 correspondents', as CodeAdherent and CodeCorrespondant
// test. A new keyword needs a code inside one of these ranges and a case in ValeurAdherent or
// ValeurCorrespondant.
struct TMotCle {
    int Code;
    const char16_t *Mot;
};

// In the order they are tried; the first match wins.
constexpr TMotCle MotsCles[] = {
    {1, u"NomAdhérent"},
    {2, u"PrénomAdhérent"},
    {3, u"DateNaissanceAdhérent"},
    {4, u"SexeAdhérent"},
    {5, u"LieuNaissanceAdhérent"},
    {6, u"AdresseAdhérent"},
    {7, u"CodePostalAdhérent"},
    {8, u"VilleAdhérent"},
    {9, u"Tel1Adhérent"},
    {10, u"Tel2Adhérent"},
    {11, u"NumeroLicenceAdhérent"},
    {12, u"DateDelivranceAdhérent"},
    {13, u"MontantLicenceAdhérent"},
    {14, u"CautionCombinaisonAdhérent"},
    {15, u"LocationCombinaisonAdhérent"},
    {16, u"ForfaitLeconAdhérent"},
    {101, u"NomCorrespondant"},
    {102, u"AdresseCorrespondant"},
    {103, u"CodePostalCorrespondant"},
    {104, u"VilleCorrespondant"},
    {105, u"Tel1Correspondant"},
    {106, u"Tel2Correspondant"},
    {107, u"FaxCorrespondant"},
    {108, u"EMailCorrespondant"},
    {109, u"SiteWebCorrespondant"},
    {110, u"SpécialitéCorrespondant"},
};

// Copies filled and not handed on to the print system yet, at most, so that few copies of
// members' data wait on disk: a group that the word processor prints in one start and the next
// one, filled while it prints (filling a copy takes milliseconds, a start about a second).
constexpr int CopiesEnAvance = 100;
// How often a run that waits on the printing looks at it and at the cancel button.
constexpr int AttenteImpressionMs = 100;

bool CodeAdherent(TMapPtrToPtr::TValeur code)
{
    return code >= 1 && code <= 16;
}

bool CodeCorrespondant(TMapPtrToPtr::TValeur code)
{
    return code >= 101 && code <= 110;
}

// Walks the map from the last word to the first, so that a rewritten word never moves one
// still to be rewritten.
template <class Valeur>
void Remplir(TDocumentTexte &document, const TMapPtrToPtr &map, bool (*genre)(TMapPtrToPtr::TValeur), Valeur valeur)
{
    TMotsTexte &mots = document.Words();
    int position = map.GetStartPosition();
    TMapPtrToPtr::TValeur mot = 0;
    TMapPtrToPtr::TValeur code = 0;
    // Only codes of the kind asked for are rewritten, so a member's letter leaves the
    // correspondent keywords as they were, and the other way round. Each key is the word's index
    // from AnalyserDocument, counted from 1.
    while (map.GetNextAssoc(position, mot, code))
        if (genre(code))
            TFichePublipostage::RemplacerMot(mots, int(mot), valeur(int(code)));
}

QString ChoisirDocument(QWidget *parent, const QString &nomInitial)
{
    // Starts from the current path; an empty result counts as a choice abandoned, which
    // BoutonParcourirClick ignores.
    return ChoisirFichier(parent, QStringLiteral("Ouverture du fichier de publipostage..."),
                          {QStringLiteral("Documents texte (*.odt *.fodt *.doc *.docx)"),
                           QStringLiteral("Fichiers Word (*.doc *.docx)"), QStringLiteral("Tous les fichiers (*)")},
                          QStringLiteral("doc"), nomInitial, false);
}

TListViewTriable *CreerListe(const QString &nom, const QStringList &titres, const QList<int> &largeurs,
                             const QList<QStringList> &textesUsuels, TListViewTriable::TFonctionCle cle,
                             QWidget *parent)
{
    auto *liste = new TListViewTriable(parent);
    liste->setObjectName(nom);
    liste->DefinirColonnes(titres, largeurs, textesUsuels);
    liste->setMinimumWidth(LargeurColonnes(*liste));
    liste->SetCle(std::move(cle));
    // Several records can be chosen at once, with Shift and Ctrl or with Ctrl+A through the event
    // filter.
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setIconSize(QSize(16, 16));
    return liste;
}

} // namespace

TFichePublipostage::TFichePublipostage(TFenetre<TFichePrintProgress> progression,
                                       TFenetre<TFicheCriteresRequete> criteres, QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FichePublipostage"), QStringLiteral("Publipostage...")),
      FProgression(progression), FCriteres(criteres), FChoixFichier(ChoisirDocument),
      FImage(IconeAppli(QStringLiteral("adherent")))
{
    Label1 = CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Liste des adhérents :"), this);
    ListViewAdherents =
        CreerListe(QStringLiteral("ListViewAdherents"),
                   {QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Licence")}, {125, 125, 70},
                   {{}, {}, QStringList(TypesLicence.begin(), TypesLicence.end())}, &TFicheBDD::CleAdherent, this);
    Label2 = CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Liste des correspondants :"), this);
    ListViewCorrespondants =
        CreerListe(QStringLiteral("ListViewCorrespondants"), {QStringLiteral("Nom"), QStringLiteral("Spécialité")},
                   {200, 120}, {}, &TFicheBDD::CleCorrespondant, this);
    Label3 = CreerLibelle(QStringLiteral("Label3"), QStringLiteral("Document utilisé pour le publipostage :"), this);
    EditFichierWord = new QLineEdit(this);
    EditFichierWord->setObjectName(QStringLiteral("EditFichierWord"));
    BoutonParcourir =
        CreerBouton(QStringLiteral("BoutonParcourir"), QStringLiteral("..."), QStringLiteral("Parcourir..."), this);
    BoutonWord = CreerBouton(QStringLiteral("BoutonWord"), QString(),
                             QStringLiteral("Ouvre LibreOffice Writer sur ce fichier..."), this);
    BoutonWord->setIcon(IconeEditionDocument());
    BoutonCriteres = CreerBouton(QStringLiteral("BoutonCriteres"), QStringLiteral("&Critères"), QString(), this);
    LabelCriteres = CreerLibelle(QStringLiteral("LabelCriteres"), QString(), this);
    Label4 = CreerLibelle(QStringLiteral("Label4"),
                          QStringLiteral("Important : avant de lancer le publipostage, vérifier que le fichier "
                                         "contient bien les mots clés, et que l'imprimante sélectionnée est bien "
                                         "celle que vous voulez utiliser !"),
                          this);
    Label4->setWordWrap(true);
    for (QLabel *gras : {LabelCriteres, Label4}) {
        QFont police = gras->font();
        police.setBold(true);
        gras->setFont(police);
    }
    BoutonLancerPublipostage = CreerBouton(QStringLiteral("BoutonLancerPublipostage"),
                                           QStringLiteral("&Lancer le publipostage"), QString(), this);
    BoutonFermer = CreerBouton(QStringLiteral("BoutonFermer"), QStringLiteral("&Fermer"), QString(), this);
    // Fermer is the default button, so Enter closes the dialog rather than starting a run.
    BoutonFermer->setDefault(true);

    auto *listes = new QGridLayout;
    listes->addWidget(Label1, 0, 0);
    listes->addWidget(ListViewAdherents, 1, 0);
    listes->addWidget(Label2, 0, 1);
    listes->addWidget(ListViewCorrespondants, 1, 1);
    auto *fichier = new QHBoxLayout;
    fichier->addWidget(EditFichierWord, 1);
    fichier->addWidget(BoutonParcourir);
    fichier->addWidget(BoutonWord);
    auto *criteresLigne = new QHBoxLayout;
    criteresLigne->addWidget(BoutonCriteres);
    criteresLigne->addWidget(LabelCriteres, 1);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonLancerPublipostage);
    boutons->addWidget(BoutonFermer);
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(listes, 1);
    disposition->addWidget(Label3);
    disposition->addLayout(fichier);
    disposition->addLayout(criteresLigne);
    disposition->addWidget(Label4);
    disposition->addLayout(boutons);
    resize(sizeHint().expandedTo(QSize(692, 412)));

    // Every selection change in either list, and every edit of the path, recomputes which commands
    // are enabled.
    connect(ListViewAdherents, &QTreeWidget::itemSelectionChanged, this, &TFichePublipostage::MettreAJourCommandes);
    connect(ListViewCorrespondants, &QTreeWidget::itemSelectionChanged, this,
            &TFichePublipostage::MettreAJourCommandes);
    connect(ListViewAdherents, &TListViewTriable::ColumnClick, this, &TFichePublipostage::ListViewAdherentsColumnClick);
    connect(ListViewCorrespondants, &TListViewTriable::ColumnClick, this,
            &TFichePublipostage::ListViewCorrespondantsColumnClick);
    // The filter handles Ctrl+A in both lists.
    ListViewAdherents->installEventFilter(this);
    ListViewCorrespondants->installEventFilter(this);
    connect(EditFichierWord, &QLineEdit::textChanged, this, &TFichePublipostage::MettreAJourCommandes);
    connect(BoutonParcourir, &QPushButton::clicked, this, &TFichePublipostage::BoutonParcourirClick);
    connect(BoutonWord, &QPushButton::clicked, this, &TFichePublipostage::BoutonWordClick);
    connect(BoutonCriteres, &QPushButton::clicked, this, &TFichePublipostage::BoutonCriteresClick);
    ConnecterGestionnaire(BoutonLancerPublipostage, &QPushButton::clicked, this,
                          &TFichePublipostage::BoutonLancerPublipostageClick);
    // Fermer goes through done, so the path is saved, and the button does nothing while a run
    // prints.
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { done(ResultatOk); });
    OrdreTabulation({ListViewAdherents, ListViewCorrespondants, EditFichierWord, BoutonParcourir, BoutonWord,
                     BoutonCriteres, BoutonLancerPublipostage, BoutonFermer});

    // FormCreate: the document of the last merge, from one run of the program to the next.
    EditFichierWord->setText(LireRegistreChaine(Section, ValeurFichier, QString()));
}

// ---- Showing and closing

void TFichePublipostage::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

void TFichePublipostage::FormShow()
{
    // The lists are rebuilt from FExercice on each showing; without a year they stay empty. Each
    // row points to a record, so the records must outlive the rows.
    ListViewAdherents->clear();
    ListViewCorrespondants->clear();
    if (FExercice) {
        const TAdherents &adherents = FExercice->Adherents();
        for (int i = 0; i < adherents.NbAdherents(); ++i)
            AjouterItemAdherent(*adherents.GetAdherent(i));
        const TCorrespondants &correspondants = FExercice->Correspondants();
        for (int i = 0; i < correspondants.NbCorrespondants(); ++i)
            AjouterItemCorrespondant(*correspondants.GetCorrespondant(i));
    }
    // Applies the lists' current sort to the rows just added.
    ListViewAdherents->Retrier();
    ListViewCorrespondants->Retrier();
    MettreAJourCommandes();
}

// Escape, Fermer and any other done come through here. The run's waits spin event loops, so such
// requests can arrive while it prints.
void TFichePublipostage::done(int resultat)
{
    // Nothing closes the dialog while a run prints its records.
    if (FEnCours)
        return;
    // The path is saved on every closing that passes done, whatever its result.
    FormClose();
    TFicheModale::done(resultat);
}

void TFichePublipostage::closeEvent(QCloseEvent *evenement)
{
    // The title bar's close button is refused the same way during a run.
    if (FEnCours) {
        evenement->ignore();
        return;
    }
    TFicheModale::closeEvent(evenement);
}

void TFichePublipostage::FormClose()
{
    EcrireRegistreChaine(Section, ValeurFichier, EditFichierWord->text());
}

// ---- Lists

void TFichePublipostage::AjouterItemAdherent(const TAdherent &adherent)
{
    // The row keeps a pointer to the record, not a copy of it. The run reads that pointer back
    // through Objet.
    ListViewAdherents->AjouterLigne(TFicheBDD::TextesAdherent(adherent), &adherent)->setIcon(0, FImage);
}

void TFichePublipostage::AjouterItemCorrespondant(const TCorrespondant &correspondant)
{
    ListViewCorrespondants->AjouterLigne(TFicheBDD::TextesCorrespondant(correspondant), &correspondant)
        ->setIcon(0, FImage);
}

void TFichePublipostage::ListViewAdherentsColumnClick(int colonne)
{
    ListViewAdherents->TrierPuisInverser(colonne);
}

void TFichePublipostage::ListViewCorrespondantsColumnClick(int colonne)
{
    ListViewCorrespondants->TrierPuisInverser(colonne);
}

bool TFichePublipostage::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only Ctrl+A with no other modifier selects all; every other key goes on to the base filter.
    if (evenement->type() == QEvent::KeyPress && (objet == ListViewAdherents || objet == ListViewCorrespondants)) {
        auto &touche = static_cast<QKeyEvent &>(*evenement);
        if (touche.key() == Qt::Key_A && touche.modifiers() == Qt::ControlModifier) {
            static_cast<QTreeWidget *>(objet)->selectAll();
            return true;
        }
    }
    return TFicheModale::eventFilter(objet, evenement);
}

// ---- Enabling rules

QString TFichePublipostage::Fichier() const
{
    return EditFichierWord->text();
}

bool TFichePublipostage::FichierExiste() const
{
    // An empty path is tested first; a folder or a path that does not exist also counts as no
    // file.
    return !Fichier().isEmpty() && QFileInfo(Fichier()).isFile();
}

void TFichePublipostage::MettreAJourCommandes()
{
    const bool fichier = FichierExiste();
    const bool adherents = !ListViewAdherents->selectedItems().isEmpty();
    const bool correspondants = !ListViewCorrespondants->selectedItems().isEmpty();
    BoutonWord->setEnabled(fichier);
    // Members alone or correspondents alone enable a run; both lists selected, or neither, disable
    // it. So a run prints letters of one kind only.
    BoutonLancerPublipostage->setEnabled(fichier && adherents != correspondants);
    // The criteria apply only to members, so the button and its label appear only when members
    // alone are selected.
    const bool criteres = fichier && adherents && !correspondants;
    BoutonCriteres->setEnabled(criteres);
    if (criteres)
        AfficherCriteres();
    else
        LabelCriteres->clear();
}

void TFichePublipostage::AfficherCriteres()
{
    LabelCriteres->setText(FCriteres->Criteres().Description);
}

void TFichePublipostage::BoutonParcourirClick()
{
    const QString choisi = FChoixFichier(this, Fichier());
    if (!choisi.isEmpty())
        EditFichierWord->setText(choisi);
    MettreAJourCommandes();
}

void TFichePublipostage::BoutonCriteresClick()
{
    // A criteria form that is cancelled leaves the label as it was.
    if (FCriteres->ShowModal() == TFicheModale::ResultatOk)
        AfficherCriteres();
}

bool TFichePublipostage::RespecteCriteres(const TAdherent &adherent) const
{
    return adherent.CorrespondA(FCriteres->Criteres());
}

// ---- The word processor

bool TFichePublipostage::OuvrirWord(std::unique_ptr<TApplicationTexte> &application, bool rattacher)
{
    try {
        // On failure the pointer is reset, so callers only need to test the returned flag.
        // BoutonWordClick passes true and a run passes false.
        application = DemarrerTraitementTexte(rattacher);
        return true;
    } catch (const EErreurTraitementTexte &erreur) {
        application.reset();
        AfficherErreurWord(QStringLiteral("OuvrirWord : ") + erreur.Message());
        return false;
    }
}

void TFichePublipostage::AfficherErreurWord(const QString &detail)
{
    AfficherMessage(QStringLiteral("Erreur de communication avec LibreOffice Writer !\n") + detail +
                        QStringLiteral("\nContacter l'auteur."),
                    QStringLiteral("Erreur"), Mb::Erreur);
}

void TFichePublipostage::Attendre(int ms)
{
    // A local event loop that ends after ms: meanwhile the progress window, its cancel button and
    // the print status keep being served, while the disabled dialog takes no input.
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void TFichePublipostage::BoutonWordClick()
{
    std::unique_ptr<TApplicationTexte> application;
    if (!OuvrirWord(application, true))
        return;
    try {
        application->SetVisible(true);
        application->Open(Fichier());
    } catch (const EErreurTraitementTexte &erreur) {
        AfficherErreurWord(QStringLiteral("BoutonWordClick : ") + erreur.Message());
    }
}

// ---- Keywords

int TFichePublipostage::CodeMotCle(const QString &mot)
{
    // Built once, on the first call, from MotsCles. A word that matches none of the keywords gives
    // 0, which AnalyserDocument reads as false.
    static const std::vector<std::pair<int, QString>> cles = [] {
        std::vector<std::pair<int, QString>> c;
        for (const TMotCle &cle : MotsCles)
            c.emplace_back(cle.Code, QString::fromUtf16(cle.Mot));
        return c;
    }();
    // Compared through NomsEgaux rather than plain equality.
    for (const auto &[code, cle] : cles)
        if (NomsEgaux(mot, cle))
            return code;
    return 0;
}

void TFichePublipostage::AnalyserDocument(TDocumentTexte &document, TMapPtrToPtr &map,
                                          const std::function<bool()> &annule)
{
    TMotsTexte &mots = document.Words();
    // Words are indexed from 1 to Count. Cancelling is checked before each word, so a long
    // analysis stops promptly.
    for (int i = 1; i <= mots.Count() && !annule(); ++i)
        if (const int code = CodeMotCle(SansBlancs(mots.Text(i))))
            map.SetAt(i, code);
}

void TFichePublipostage::RemplacerMot(TMotsTexte &mots, int position, const QString &valeur)
{
    // Keeps the old word's trailing spaces: a word "NomAdhérent " becomes the member's name
    // followed by one space, so the text that follows stays apart.
    const QString ancien = mots.Text(position);
    qsizetype blancs = 0;
    while (blancs < ancien.size() && ancien[ancien.size() - 1 - blancs] == u' ')
        ++blancs;
    mots.SetText(position, valeur + QString(blancs, u' '));
}

// Dates, postal codes and amounts go through their text conversions; any code outside 1 to 16
// gives an empty text.
QString TFichePublipostage::ValeurAdherent(const TAdherent &a, int code)
{
    switch (code) {
    case 1:
        return a.Nom();
    case 2:
        return a.Prenom();
    case 3:
        return DateOuVideVersTexte(a.DateNaissance());
    case 4:
        return a.Sexe();
    case 5:
        return a.LieuNaissance();
    case 6:
        return a.Adresse();
    case 7:
        return CodePostalVersTexte(a.CodePostal());
    case 8:
        return a.Ville();
    case 9:
        return a.Tel1();
    case 10:
        return a.Tel2();
    case 11:
        return a.NumeroLicence();
    case 12:
        return DateOuVideVersTexte(a.DateDelivrance());
    case 13:
        return ReelVersTexte(a.MontantLicence());
    case 14:
        return ReelVersTexte(a.CautionCombinaison());
    case 15:
        return ReelVersTexte(a.LocationCombinaison());
    case 16:
        return ReelVersTexte(a.ForfaitLecon());
    default:
        return {};
    }
}

// Any code outside 101 to 110 gives an empty text.
QString TFichePublipostage::ValeurCorrespondant(const TCorrespondant &c, int code)
{
    switch (code) {
    case 101:
        return c.Nom();
    case 102:
        return c.Adresse();
    case 103:
        return CodePostalVersTexte(c.CodePostal());
    case 104:
        return c.Ville();
    case 105:
        return c.Tel1();
    case 106:
        return c.Tel2();
    case 107:
        return c.Fax();
    case 108:
        return c.EMail();
    case 109:
        return c.SiteWeb();
    case 110:
        return c.Specialite();
    default:
        return {};
    }
}

void TFichePublipostage::RemplirAdherent(TDocumentTexte &document, const TMapPtrToPtr &map, const TAdherent &adherent)
{
    Remplir(document, map, CodeAdherent, [&adherent](int code) { return ValeurAdherent(adherent, code); });
}

void TFichePublipostage::RemplirCorrespondant(TDocumentTexte &document, const TMapPtrToPtr &map,
                                              const TCorrespondant &correspondant)
{
    Remplir(document, map, CodeCorrespondant,
            [&correspondant](int code) { return ValeurCorrespondant(correspondant, code); });
}

// ---- The run

void TFichePublipostage::BoutonLancerPublipostageClick()
{
    // A click that reaches here during a run, through the waits' event loops, starts nothing.
    if (FEnCours)
        return;
    // The records are taken once: nothing the user does during the run changes what it prints.
    std::vector<const TAdherent *> adherents;
    std::vector<const TCorrespondant *> correspondants;
    for (int i = 0; i < ListViewAdherents->topLevelItemCount(); ++i) {
        const QTreeWidgetItem &ligne = *ListViewAdherents->topLevelItem(i);
        const auto *adherent = TListViewTriable::Objet<const TAdherent>(ligne);
        // Rows are taken in their order on screen, so letters print in the list's current sort
        // order. A member must be both selected and matching the criteria.
        if (ligne.isSelected() && RespecteCriteres(*adherent))
            adherents.push_back(adherent);
    }
    for (int i = 0; i < ListViewCorrespondants->topLevelItemCount(); ++i) {
        const QTreeWidgetItem &ligne = *ListViewCorrespondants->topLevelItem(i);
        if (ligne.isSelected())
            correspondants.push_back(TListViewTriable::Objet<const TCorrespondant>(ligne));
    }
    // The button needs one list selected, so both being empty here means every selected member
    // failed the criteria.
    if (adherents.empty() && correspondants.empty()) {
        AfficherMessage(
            QStringLiteral("Il n'y a rien à imprimer ! Aucun adhérent ne correspond aux critères choisis !"),
            QStringLiteral("Publipostage"), Mb::Information);
        return;
    }

    // Read before the run, for the history entry written after it.
    const QString fichier = Fichier();
    bool annule = false;
    {
        // Whatever ends the run, even an error, the dialog is given back.
        const auto rendre = qScopeGuard([this] {
            setEnabled(true);
            FEnCours = false;
        });
        // Set before the dialog is disabled, so done and closeEvent refuse from this point on.
        FEnCours = true;
        setEnabled(false);
        // Bound to this block, so it ends with the run, before the history entry is written.
        TAffichageProgression affichage(*FProgression);
        Publier(adherents, correspondants, annule);
    }
    // Only a run the user did not cancel is recorded, and only when a year is open.
    if (!annule && FExercice)
        FExercice->Agenda().AjouterHistorique(
            QStringLiteral("Lancement d'un publipostage avec le fichier \"%1\"").arg(fichier));
}

namespace {

// What the progress window says while the letters print: what the run does, how many letters it
// has prepared and how many have come out, and a printer that keeps them waiting.
QString EtatDesLettres(const QString &etat, int preparees, int lettres, const TEtatCopies &copies)
{
    // For example, "Lettres préparées : 3 sur 10, imprimées : 1" under the status line, followed
    // by a note for a stopped printer or a silent print system.
    QString texte = etat + QStringLiteral("\nLettres préparées : %1 sur %2, imprimées : %3")
                               .arg(preparees)
                               .arg(lettres)
                               .arg(copies.Imprimees);
    if (copies.ImprimanteArretee)
        texte += QStringLiteral("\nL'imprimante est arrêtée : les lettres attendent qu'elle soit remise en route.");
    if (copies.SystemeMuet)
        texte += QStringLiteral("\nLe système d'impression ne répond pas : les lettres attendent qu'il réponde.");
    return texte;
}

// The letters that the print system ended without printing them, by their jobs' titles: the
// count in the text, the names one per line in the box's details.
void AfficherLettresNonImprimees(const QStringList &titres)
{
    // One title is named in the message itself; several are counted, with their titles in the
    // details.
    if (titres.size() == 1) {
        AfficherMessage(QStringLiteral("Le système d'impression n'a pas imprimé la lettre de %1 : elle a été annulée "
                                       "ou abandonnée dans la file d'impression.")
                            .arg(titres.front()),
                        QStringLiteral("Publipostage"), Mb::Erreur);
        return;
    }
    AfficherMessage(QStringLiteral("Le système d'impression n'a pas imprimé %1 lettres, annulées ou abandonnées dans "
                                   "la file d'impression.")
                        .arg(titres.size()),
                    QStringLiteral("Publipostage"), Mb::Erreur, titres.join(u'\n'));
}

} // namespace

void AvertirLettresNonAnnulees()
{
    // The count of print jobs still waiting to be cancelled; 0 shows nothing.
    const int lettres = TravauxNonAnnules();
    if (lettres == 0)
        return;
    const QString texte = lettres == 1 ? QStringLiteral("Le système d'impression ne répond pas : une lettre n'a pas "
                                                        "encore pu être annulée, elle peut s'imprimer quand il "
                                                        "répondra de nouveau.")
                                       : QStringLiteral("Le système d'impression ne répond pas : %1 lettres n'ont pas "
                                                        "encore pu être annulées, elles peuvent s'imprimer quand il "
                                                        "répondra de nouveau.")
                                             .arg(lettres);
    AfficherMessage(texte, QStringLiteral("Publipostage"), Mb::Erreur);
}

void TFichePublipostage::Publier(const std::vector<const TAdherent *> &adherents,
                                 const std::vector<const TCorrespondant *> &correspondants, bool &annule)
{
    // The bar's range: 4 members and 2 correspondents give 0 to 6.
    const int lettres = int(adherents.size() + correspondants.size());
    FProgression->DefinirIntervalle(0, lettres);
    FProgression->AfficherEtat(QStringLiteral("Connexion avec LibreOffice Writer..."));
    std::unique_ptr<TApplicationTexte> application;
    if (!OuvrirWord(application, false))
        return;
    // Annuler, once pressed, stays pressed; the word processor asks too while it works.
    const auto estAnnule = [this, &annule] { return annule = annule || FProgression->EstAnnule(); };
    // The word processor calls the same test during its long operations, so a cancel also reaches
    // them.
    application->SetAnnulation(estAnnule);
    const QString fichier = Fichier();
    try {
        FProgression->AfficherEtat(QStringLiteral("Analyse du document... (peut prendre quelques minutes !)"));
        TMapPtrToPtr map;
        // This copy is used only to find the keywords and is closed before printing. Each letter
        // opens the file again, so the map's word indexes fit every fresh copy.
        TDocumentTexte &modele = application->Open(fichier);
        AnalyserDocument(modele, map, estAnnule);
        modele.Close();

        // The bar counts the letters printed, read from the print system; the status says what the
        // run does, and how many letters it has prepared and how many have come out.
        int preparees = 0;
        int imprimees = 0;
        QString etat;
        // Moves the bar once for each letter newly printed: going from 2 to 5 printed letters
        // calls Avancer three times. The bar never goes back.
        const auto afficher = [&] {
            const TEtatCopies copies = application->EtatCopies();
            for (; imprimees < copies.Imprimees; ++imprimees)
                FProgression->Avancer();
            FProgression->AfficherEtat(EtatDesLettres(etat, preparees, lettres, copies));
            return copies;
        };
        // Shows where the letters stand, then waits as long as `tantQue` holds of it, showing it
        // again at every look, until the user cancels; once cancelled, the word processor is
        // asked nothing more.
        const auto attendre = [&](const auto &tantQue) {
            for (TEtatCopies copies = afficher(); !annule && tantQue(copies) && !estAnnule(); copies = afficher())
                Attendre(AttenteImpressionMs);
        };
        // Hands one copy to the word processor, which prints in the background, and discards it.
        // Beyond a bounded number of copies ahead of the printing, the merge waits.
        const auto imprimer = [&](const QString &texte, const QString &titre, const auto &remplir) {
            etat = texte;
            afficher();
            // A fresh copy for each letter, so one record's values never carry over into the next
            // letter.
            TDocumentTexte &document = application->Open(fichier);
            remplir(document);
            document.PrintOut(titre);
            document.Close();
            ++preparees;
            // With CopiesEnAvance at 100, a background count of 101 waits and a count of 100 goes
            // on.
            attendre([&](const TEtatCopies &) { return application->BackgroundPrintingStatus() > CopiesEnAvance; });
        };
        for (const TAdherent *adherent : adherents) {
            // Cancelling is checked before each letter; letters already handed over stay with the
            // print system.
            if (estAnnule())
                break;
            imprimer(QStringLiteral("Adhérent ") + adherent->Nom() + u' ' + adherent->Prenom(),
                     adherent->Nom() + u' ' + adherent->Prenom(),
                     [&](TDocumentTexte &document) { RemplirAdherent(document, map, *adherent); });
        }
        for (const TCorrespondant *correspondant : correspondants) {
            if (estAnnule())
                break;
            imprimer(QStringLiteral("Correspondant ") + correspondant->Nom(), correspondant->Nom(),
                     [&](TDocumentTexte &document) { RemplirCorrespondant(document, map, *correspondant); });
        }
        // What was handed over prints to its end, unless the user stops it: the window stays
        // until the last letter has come out, so that Annuler still stops what waits.
        etat = QStringLiteral("Impression des lettres...");
        // After a cancel, the word processor is not told that the copies have ended.
        if (!annule)
            application->FinDesCopies();
        // Waits until nothing is left to print and the background printing is idle, or until the
        // user cancels.
        attendre([&](const TEtatCopies &copies) {
            return copies.AImprimer != 0 || application->BackgroundPrintingStatus() != 0;
        });
        // After a cancel the list is not asked for, so letters the user stopped are not reported
        // as failures.
        const QStringList nonImprimees = annule ? QStringList() : application->EtatCopies().NonImprimees;
        FProgression->AfficherEtat(QStringLiteral("Déconnexion de LibreOffice Writer..."));
        application->Quit();
        if (!nonImprimees.isEmpty())
            AfficherLettresNonImprimees(nonImprimees);
    } catch (const EErreurTraitementTexte &erreur) {
        // The word processor is also quit when an error ends the run.
        application->Quit();
        // A cancel stops the word processor where it was: no error of the user's.
        if (!annule)
            AfficherErreurWord(QStringLiteral("BoutonLancerPublipostageClick : ") + erreur.Message());
    }
    // Runs after a finished, failed or cancelled run, but not when the connection at the start
    // failed.
    AvertirLettresNonAnnulees();
}
