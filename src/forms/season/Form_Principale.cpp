/*
 * Builds the four tabs of a season's main page and moves data between them and the document
 * returned by Exercice(). RafraichirVue copies the document into every control. After that, each
 * field writes its value back when it is left or clicked, and ValiderVue writes them all at once.
 * The four default-account combo boxes follow the order given by ComptesParDefaut. FChoixAffiches
 * keeps the index each combo showed when last filled or written, so that only a new choice is
 * stored. Every handler does nothing while there is no document.
 */
#include "forms/season/Form_Principale.h"

#include "common/Utilitaires.h"
#include "components/ListViewTriable.h"
#include "components/Memo.h"
#include "components/SortieControle.h"
#include "document/Exercice.h"
#include "forms/season/Form_Specialite.h"
#include "input/EditMonetaire.h"
#include "widgets/Controles.h"
#include "widgets/Palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Designed widths of the three history columns, in the order date, title, user.
constexpr int LargeursHistorique[] = {130, 250, 120};

// The designed widths, the date's widened when this system's font needs more for a whole date
// and time beside the picture.
int LargeurHistorique(const QTreeView &liste, int colonne)
{
    // A sample date and time, formatted as the list shows them, measures the width the date column
    // needs.
    const QStringList dates{DateHeureVersTexte(EncoderDateHeure(2000, 12, 28, 20, 48, 58))};
    return LargeurColonne(liste, colonne, LargeursHistorique[colonne], colonne == 0 ? dates : QStringList());
}

QWidget *Onglet(const QString &nom)
{
    auto *onglet = new QWidget;
    onglet->setObjectName(nom);
    return onglet;
}

} // namespace

// The speciality dialog is held as given and used both for adding and for renaming.
TFichePrincipale::TFichePrincipale(TFenetre<TFicheSpecialite> ficheSpecialite, QWidget *parent)
    : TSousVue(parent), FicheSpecialite(std::move(ficheSpecialite))
{
    setObjectName(QStringLiteral("FichePrincipale"));
    // Entry 0 is the icon that every history row gets through ImageList.value(0).
    ImageList.append(IconeAppli(QStringLiteral("agenda")));
    CreerControles();
}

void TFichePrincipale::CreerControles()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(CreerPageInfosGenerales(), QStringLiteral("Infos générales"));
    PageControl->addTab(CreerPageInfosBdD(), QStringLiteral("Infos base de données"));
    PageControl->addTab(CreerPageInfosCompta(), QStringLiteral("Infos comptabilité"));
    PageControl->addTab(CreerPageAgenda(), QStringLiteral("Historique"));
    PageControl->setCurrentIndex(0);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(PageControl);
}

// The general tab: the title and the comments, each written back when its field is left.
QWidget *TFichePrincipale::CreerPageInfosGenerales()
{
    PageInfosGenerales = Onglet(QStringLiteral("PageInfosGenerales"));
    GroupBox2 = CreerGroupe(QStringLiteral("GroupBox2"), QStringLiteral("Divers "), PageInfosGenerales);
    Label1 = CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Exercice :"), GroupBox2);
    Label2 = CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Commentaires :"), GroupBox2);
    EditIntitule = CreerEdit(QStringLiteral("EditIntitule"), GroupBox2);
    EditIntitule->setToolTip(QStringLiteral("Année de l'exercice..."));
    // The title is written to the document when the field is left.
    SurSortie(EditIntitule, this, &TFichePrincipale::EditIntituleExit);
    EditCommentaires = new TMemo(GroupBox2);
    EditCommentaires->setObjectName(QStringLiteral("EditCommentaires"));
    SurSortie(EditCommentaires, this, &TFichePrincipale::EditCommentairesExit);

    auto *grille = new QGridLayout(GroupBox2);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(EditIntitule, 0, 1);
    grille->addWidget(Label2, 1, 0, Qt::AlignTop);
    grille->addWidget(EditCommentaires, 1, 1);
    grille->setColumnStretch(1, 1);
    grille->setRowStretch(1, 1);
    auto *onglet = new QVBoxLayout(PageInfosGenerales);
    onglet->addWidget(GroupBox2);
    return PageInfosGenerales;
}

QWidget *TFichePrincipale::CreerPageInfosBdD()
{
    PageInfosBdD = Onglet(QStringLiteral("PageInfosBdD"));
    GroupBox1 = CreerGroupe(QStringLiteral("GroupBox1"), QStringLiteral("Spécialités correspondants "), PageInfosBdD);
    ListBoxSpecialitesCorrespondants = new QListWidget(GroupBox1);
    ListBoxSpecialitesCorrespondants->setObjectName(QStringLiteral("ListBoxSpecialitesCorrespondants"));
    ListBoxSpecialitesCorrespondants->setToolTip(QStringLiteral("Liste des spécialisés correspondants"));
    ListBoxSpecialitesCorrespondants->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any change of selection, by mouse or by keys, updates the two buttons that need a selected
    // row.
    connect(ListBoxSpecialitesCorrespondants, &QListWidget::itemSelectionChanged, this,
            &TFichePrincipale::ListBoxSpecialitesCorrespondantsClick);
    // A double click runs the same renaming as the Renommer button, on the selected row.
    connect(ListBoxSpecialitesCorrespondants, &QListWidget::itemDoubleClicked, this,
            &TFichePrincipale::BoutonRenommerSpecialiteClick);
    BoutonAjouterSpecialite = CreerBouton(QStringLiteral("BoutonAjouterSpecialite"), QStringLiteral("&Ajouter"),
                                          QStringLiteral("Ajouter une spécialité"), GroupBox1);
    BoutonSupprimerSpecialite = CreerBouton(QStringLiteral("BoutonSupprimerSpecialite"), QStringLiteral("&Supprimer"),
                                            QStringLiteral("Supprimer une spécialité"), GroupBox1);
    BoutonRenommerSpecialite = CreerBouton(QStringLiteral("BoutonRenommerSpecialite"), QStringLiteral("&Renommer"),
                                           QStringLiteral("Editer une spécialité"), GroupBox1);
    connect(BoutonAjouterSpecialite, &QPushButton::clicked, this, &TFichePrincipale::BoutonAjouterSpecialiteClick);
    connect(BoutonSupprimerSpecialite, &QPushButton::clicked, this, &TFichePrincipale::BoutonSupprimerSpecialiteClick);
    connect(BoutonRenommerSpecialite, &QPushButton::clicked, this, &TFichePrincipale::BoutonRenommerSpecialiteClick);

    auto *boutons = new QVBoxLayout;
    boutons->addWidget(BoutonAjouterSpecialite);
    boutons->addWidget(BoutonSupprimerSpecialite);
    boutons->addWidget(BoutonRenommerSpecialite);
    boutons->addStretch();
    auto *groupe = new QHBoxLayout(GroupBox1);
    groupe->addWidget(ListBoxSpecialitesCorrespondants, 1);
    groupe->addLayout(boutons);
    auto *onglet = new QVBoxLayout(PageInfosBdD);
    onglet->addWidget(GroupBox1);
    // Nothing is selected yet, so Supprimer and Renommer start disabled.
    MettreAJourBoutonsSpecialites();
    return PageInfosBdD;
}

// The accounting tab: the currency box, the bank details, then the four default-account combo
// boxes.
QWidget *TFichePrincipale::CreerPageInfosCompta()
{
    PageInfosCompta = Onglet(QStringLiteral("PageInfosCompta"));

    GroupBox3 = CreerGroupe(QStringLiteral("GroupBox3"), QStringLiteral("Monnaie "), PageInfosCompta);
    CheckBoxEuro = new QCheckBox(QStringLiteral("Montants en Euro"), GroupBox3);
    CheckBoxEuro->setObjectName(QStringLiteral("CheckBoxEuro"));
    CheckBoxEuro->setToolTip(QStringLiteral("Indique si les valeurs monétaires sont en Euros ou en Francs"));
    // clicked, not toggled, so only the user's click writes the flag and the setChecked in
    // RafraichirVue does not.
    connect(CheckBoxEuro, &QCheckBox::clicked, this, &TFichePrincipale::CheckBoxEuroClick);
    (new QVBoxLayout(GroupBox3))->addWidget(CheckBoxEuro);

    GroupBoxInfosCompte =
        CreerGroupe(QStringLiteral("GroupBoxInfosCompte"), QStringLiteral("Infos compte "), PageInfosCompta);
    // Two fields a row, so that the tab fits the window's designed height with this system's
    // fonts; they read in their order, left to right and row by row.
    auto *compte = new QGridLayout(GroupBoxInfosCompte);
    // Places field number rang on row rang / 2, with its label in column 2 * (rang % 2) and the
    // field just right of it. Example: rang 3 gives row 1, the label in column 2 and the field in
    // column 3.
    const auto ligneCompte = [this, compte](int rang, const QString &nomLabel, const QString &texte, auto *edit,
                                            void (TFichePrincipale::*sortie)()) {
        compte->addWidget(CreerLibelle(nomLabel, texte, GroupBoxInfosCompte), rang / 2, 2 * (rang % 2));
        compte->addWidget(edit, rang / 2, 2 * (rang % 2) + 1);
        SurSortie(edit, this, sortie);
        // Returns the field with its own type, so each member keeps the TEditMonetaire or
        // QLineEdit type it was built with.
        return edit;
    };
    // The bank's codes are numbers, typed as amounts are.
    const auto code = [this](const QString &nom) {
        auto *edit = new TEditMonetaire(GroupBoxInfosCompte);
        edit->setObjectName(nom);
        return edit;
    };
    EditTitulaireCompte = ligneCompte(0, QStringLiteral("Label3"), QStringLiteral("Titulaire :"),
                                      CreerEdit(QStringLiteral("EditTitulaireCompte"), GroupBoxInfosCompte),
                                      &TFichePrincipale::EditTitulaireCompteExit);
    EditNomBanque = ligneCompte(1, QStringLiteral("Label4"), QStringLiteral("Nom banque :"),
                                CreerEdit(QStringLiteral("EditNomBanque"), GroupBoxInfosCompte),
                                &TFichePrincipale::EditNomBanqueExit);
    // The four code fields are amount edits built by code; ValiderEntier reads each of them back
    // as an integer.
    EditCodeBanque = ligneCompte(2, QStringLiteral("Label5"), QStringLiteral("Code banque :"),
                                 code(QStringLiteral("EditCodeBanque")), &TFichePrincipale::EditCodeBanqueExit);
    EditCodeGuichet = ligneCompte(3, QStringLiteral("Label6"), QStringLiteral("Code guichet :"),
                                  code(QStringLiteral("EditCodeGuichet")), &TFichePrincipale::EditCodeGuichetExit);
    EditNumeroCompte = ligneCompte(4, QStringLiteral("Label7"), QStringLiteral("N° compte :"),
                                   code(QStringLiteral("EditNumeroCompte")), &TFichePrincipale::EditNumeroCompteExit);
    EditCleRIB = ligneCompte(5, QStringLiteral("Label8"), QStringLiteral("Clé RIB :"),
                             code(QStringLiteral("EditCleRIB")), &TFichePrincipale::EditCleRIBExit);
    // Only the field columns 1 and 3 stretch; the label columns keep their size.
    compte->setColumnStretch(1, 1);
    compte->setColumnStretch(3, 1);

    GroupBoxCompteEnrAutomatique =
        CreerGroupe(QStringLiteral("GroupBoxCompteEnrAutomatique"),
                    QStringLiteral("Comptes par défaut pour les enregistrements automatiques "), PageInfosCompta);
    auto *automatiques = new QGridLayout(GroupBoxCompteEnrAutomatique);
    const auto ligneCombo = [this, automatiques](int rang, const QString &nomLabel, const QString &texte,
                                                 const QString &nom, void (TFichePrincipale::*sortie)()) {
        automatiques->addWidget(CreerLibelle(nomLabel, texte, GroupBoxCompteEnrAutomatique), rang / 2, 2 * (rang % 2));
        auto *combo = new QComboBox(GroupBoxCompteEnrAutomatique);
        combo->setObjectName(nom);
        combo->setEditable(false);
        // The accounts' texts may be long: the combo takes the room the row gives it.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // With the policy above, the combo asks room for only eight characters and takes more from
        // the row's stretch.
        combo->setMinimumContentsLength(8);
        automatiques->addWidget(combo, rang / 2, 2 * (rang % 2) + 1);
        SurSortie(combo, this, sortie);
        return combo;
    };
    // Ranks 0 to 3 match the order of ComptesParDefaut and of FChoixAffiches; each exit handler
    // passes its own rank.
    ComboCompteLicence = ligneCombo(0, QStringLiteral("Label9"), QStringLiteral("Licence :"),
                                    QStringLiteral("ComboCompteLicence"), &TFichePrincipale::ComboCompteLicenceExit);
    ComboCompteCautionCombi =
        ligneCombo(1, QStringLiteral("Label10"), QStringLiteral("Caution combi :"),
                   QStringLiteral("ComboCompteCautionCombi"), &TFichePrincipale::ComboCompteCautionCombiExit);
    ComboCompteLocationCombi =
        ligneCombo(2, QStringLiteral("Label11"), QStringLiteral("Location combi :"),
                   QStringLiteral("ComboCompteLocationCombi"), &TFichePrincipale::ComboCompteLocationCombiExit);
    ComboCompteForfaitLecon =
        ligneCombo(3, QStringLiteral("Label12"), QStringLiteral("Forfait leçon :"),
                   QStringLiteral("ComboCompteForfaitLecon"), &TFichePrincipale::ComboCompteForfaitLeconExit);
    automatiques->setColumnStretch(1, 1);
    automatiques->setColumnStretch(3, 1);

    auto *onglet = new QVBoxLayout(PageInfosCompta);
    onglet->addWidget(GroupBox3);
    onglet->addWidget(GroupBoxInfosCompte);
    onglet->addWidget(GroupBoxCompteEnrAutomatique);
    onglet->addStretch();
    return PageInfosCompta;
}

QWidget *TFichePrincipale::CreerPageAgenda()
{
    PageAgenda = Onglet(QStringLiteral("PageAgenda"));
    // A list that sorts by column; each of its rows keeps a pointer to its agenda line.
    ListViewAgenda = new TListViewTriable(PageAgenda);
    ListViewAgenda->setObjectName(QStringLiteral("ListViewAgenda"));
    ListViewAgenda->setToolTip(QStringLiteral("Historique des opérations"));
    ListViewAgenda->setIconSize(QSize(16, 16));
    ListViewAgenda->DefinirColonnes({QStringLiteral("Date"), QStringLiteral("Initulé"), QStringLiteral("Utilisateur")},
                                    {LargeurHistorique(*ListViewAgenda, 0), LargeurHistorique(*ListViewAgenda, 1),
                                     LargeurHistorique(*ListViewAgenda, 2)});
    ListViewAgenda->SetEditionLibelles(true);
    // CleEntree gives each column a typed sort key, so dates sort by their value and not by their
    // text.
    ListViewAgenda->SetCle(&TFichePrincipale::CleEntree);
    connect(ListViewAgenda, &TListViewTriable::ColumnClick, this, &TFichePrincipale::ListViewAgendaColumnClick);
    auto *onglet = new QVBoxLayout(PageAgenda);
    onglet->setContentsMargins(0, 0, 0, 0);
    onglet->addWidget(ListViewAgenda);
    return PageAgenda;
}

// ---- Document to page

void TFichePrincipale::RafraichirVue()
{
    // With no document nothing changes, and the controls keep what they showed.
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    EditIntitule->setText(exercice->Intitule());
    EditCommentaires->SetTexte(exercice->Commentaires());

    // Updates are held while the list is cleared and refilled, so it is drawn once.
    ListBoxSpecialitesCorrespondants->setUpdatesEnabled(false);
    ListBoxSpecialitesCorrespondants->clear();
    // Rows are added in the document's order, so a row's index is also the speciality's index, as
    // SpecialiteSelectionnee and the buttons expect.
    for (int i = 0; i < exercice->NbSpecialites(); ++i)
        ListBoxSpecialitesCorrespondants->addItem(exercice->GetSpecialite(i));
    ListBoxSpecialitesCorrespondants->setUpdatesEnabled(true);
    // The refill drops the selection, so Supprimer and Renommer are disabled again.
    MettreAJourBoutonsSpecialites();

    CheckBoxEuro->setChecked(exercice->Euro());

    const TComptabilite &compta = exercice->Comptabilite();
    EditTitulaireCompte->setText(compta.TitulaireCompte());
    EditNomBanque->setText(compta.NomBanque());
    // The bank codes go through SetEntier, the same integer form their fields read back.
    EditCodeBanque->SetEntier(compta.CodeBanque());
    EditCodeGuichet->SetEntier(compta.CodeGuichet());
    EditNumeroCompte->SetEntier(compta.NumeroCompte());
    EditCleRIB->SetEntier(compta.CleRIB());

    // Refills the combo boxes from the current product accounts and resets FChoixAffiches to what
    // they now show.
    SelectionnerComptesParDefaut();
    RemplirHistorique();
}

void TFichePrincipale::ValiderVue()
{
    // A field can change without having had the focus (a text dropped on it): every field is
    // written, each setter changing only what differs from the document.
    EditIntituleExit();
    EditCommentairesExit();
    // Writes the box's state as it stands, whether or not it was clicked.
    CheckBoxEuroClick();
    EditTitulaireCompteExit();
    EditNomBanqueExit();
    EditCodeBanqueExit();
    EditCodeGuichetExit();
    EditNumeroCompteExit();
    EditCleRIBExit();
    // Each rank writes only if its combo has changed since it was last filled or written.
    for (std::size_t rang = 0; rang < FChoixAffiches.size(); ++rang)
        ValiderCompteParDefaut(rang);
}

void TFichePrincipale::Rafraichir()
{
    RafraichirVue();
}

void TFichePrincipale::RafraichirHistorique()
{
    // The journal only grows, by one entry at a time: the new one takes its place among the rows
    // of the others, unless they no longer stand as a refill would sort them.
    const TExercice *exercice = Exercice();
    if (!exercice)
        return;
    const TAgenda &agenda = exercice->Agenda();
    // Example: a journal of 11 entries and a list of 10 rows still in order take only the 11th
    // entry; 12 entries, or a list whose order no longer holds, refill everything.
    if (agenda.NbLignes() != ListViewAgenda->topLevelItemCount() + 1 || !ListViewAgenda->EnOrdre()) {
        RemplirHistorique();
        return;
    }
    // The newest entry is the agenda's last line.
    const TLigneAgenda *entree = agenda.GetLigne(agenda.NbLignes() - 1);
    // The new row gets the same texts and icon that a refill would give it.
    ListViewAgenda->InsererLigne(TextesEntree(*entree), entree)->setIcon(0, ImageList.value(0));
}

void TFichePrincipale::showEvent(QShowEvent *evenement)
{
    TSousVue::showEvent(evenement);
    // The page is shown by the main window; a window restored by the system is no new showing.
    if (!evenement->spontaneous())
        FormShow();
}

void TFichePrincipale::FormShow()
{
    // A column width of 0 is set back to its designed width.
    for (int i = 0; i < 3; ++i)
        if (ListViewAgenda->columnWidth(i) == 0)
            ListViewAgenda->setColumnWidth(i, LargeurHistorique(*ListViewAgenda, i));
    // The product accounts may have changed on the accounting page since the page was last shown.
    SelectionnerComptesParDefaut();
}

// ---- Fields written on exit

void TFichePrincipale::EditIntituleExit()
{
    // Each exit handler writes straight to the document, and does nothing when there is no
    // document.
    if (TExercice *exercice = Exercice())
        exercice->SetIntitule(EditIntitule->text());
}

void TFichePrincipale::EditCommentairesExit()
{
    if (TExercice *exercice = Exercice())
        exercice->SetCommentaires(EditCommentaires->Texte());
}

void TFichePrincipale::CheckBoxEuroClick()
{
    if (TExercice *exercice = Exercice())
        exercice->SetEuro(CheckBoxEuro->isChecked());
}

void TFichePrincipale::EditTitulaireCompteExit()
{
    if (TExercice *exercice = Exercice())
        exercice->Comptabilite().SetTitulaireCompte(EditTitulaireCompte->text());
}

void TFichePrincipale::EditNomBanqueExit()
{
    if (TExercice *exercice = Exercice())
        exercice->Comptabilite().SetNomBanque(EditNomBanque->text());
}

// Shared by the four bank-code fields; setter names the TComptabilite member that receives the
// value.
void TFichePrincipale::ValiderEntier(const TEditMonetaire *edit, void (TComptabilite::*setter)(int))
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // A text that is no integer changes nothing and says nothing; the field keeps what was typed.
    if (const std::optional<int> valeur = edit->Entier())
        (exercice->Comptabilite().*setter)(*valeur);
}

void TFichePrincipale::EditCodeBanqueExit()
{
    ValiderEntier(EditCodeBanque, &TComptabilite::SetCodeBanque);
}

void TFichePrincipale::EditCodeGuichetExit()
{
    ValiderEntier(EditCodeGuichet, &TComptabilite::SetCodeGuichet);
}

void TFichePrincipale::EditNumeroCompteExit()
{
    ValiderEntier(EditNumeroCompte, &TComptabilite::SetNumeroCompte);
}

void TFichePrincipale::EditCleRIBExit()
{
    ValiderEntier(EditCleRIB, &TComptabilite::SetCleRIB);
}

// ---- Default accounts

std::array<TFichePrincipale::TCompteParDefaut, 4> TFichePrincipale::ComptesParDefaut() const
{
    // One entry for each default account, always in ranks 0 to 3 as used by the exit handlers and
    // FChoixAffiches. Each entry pairs its combo with the accounting's getters and setters for its
    // flag and its number.
    return {{
        {ComboCompteLicence, &TComptabilite::CompteLicenceDefini, &TComptabilite::CompteLicence,
         &TComptabilite::SetCompteLicenceDefini, &TComptabilite::SetCompteLicence},
        {ComboCompteCautionCombi, &TComptabilite::CompteCautionCombiDefini, &TComptabilite::CompteCautionCombi,
         &TComptabilite::SetCompteCautionCombiDefini, &TComptabilite::SetCompteCautionCombi},
        {ComboCompteLocationCombi, &TComptabilite::CompteLocationCombiDefini, &TComptabilite::CompteLocationCombi,
         &TComptabilite::SetCompteLocationCombiDefini, &TComptabilite::SetCompteLocationCombi},
        {ComboCompteForfaitLecon, &TComptabilite::CompteForfaitLeconDefini, &TComptabilite::CompteForfaitLecon,
         &TComptabilite::SetCompteForfaitLeconDefini, &TComptabilite::SetCompteForfaitLecon},
    }};
}

// Refills the four combo boxes from the product accounts, discarding their current choices.
void TFichePrincipale::RemplirComptesParDefaut()
{
    // Reached only through SelectionnerComptesParDefaut, after it has checked Exercice().
    const TComptabilite &compta = Exercice()->Comptabilite();
    for (const TCompteParDefaut &defaut : ComptesParDefaut()) {
        QComboBox *combo = defaut.Combo;
        combo->clear();
        // Only product accounts are offered, in the accounting's order.
        for (int i = 0; i < compta.NbComptesProduits(); ++i) {
            const TCompte *compte = compta.GetCompteProduit(i);
            // Each item carries its account's address, which ValiderCompteParDefaut reads back.
            combo->addItem(TexteCompte(*compte), QVariant::fromValue(reinterpret_cast<quintptr>(compte)));
        }
        // Inserted in front after the accounts are added: account i of the accounting becomes item
        // i + 1, and item 0 means none.
        combo->insertItem(0, QStringLiteral("Pas de compte par défaut"));
        // Every combo starts on none; the loop in SelectionnerComptesParDefaut then moves the
        // defined ones.
        combo->setCurrentIndex(0);
    }
}

void TFichePrincipale::SelectionnerComptesParDefaut()
{
    if (!Exercice())
        return;
    RemplirComptesParDefaut();
    const TComptabilite &compta = Exercice()->Comptabilite();
    for (const TCompteParDefaut &defaut : ComptesParDefaut()) {
        // An undefined account leaves its combo on item 0, even when a number is stored.
        if (!(compta.*defaut.Defini)())
            continue;
        // The stored number is looked up among the product accounts present now; a negative index
        // means no account carries it.
        const int indice = compta.IndiceCompteProduitParNumero((compta.*defaut.Numero)());
        const QString texte = indice >= 0 ? TexteCompte(*compta.GetCompteProduit(indice)) : QString();
        // The item is found as the user would name it, whatever the case of its letters; a
        // number that names no account any more leaves the combo box without a selection.
        defaut.Combo->setCurrentIndex(defaut.Combo->findText(texte, Qt::MatchFixedString));
    }
    // Recorded after the selection, these indices are the baseline that ValiderCompteParDefaut
    // compares with.
    const std::array<TCompteParDefaut, 4> defauts = ComptesParDefaut();
    for (std::size_t i = 0; i < defauts.size(); ++i)
        FChoixAffiches[i] = defauts[i].Combo->currentIndex();
}

// Writes the choice of rank rang to the accounting. Example: a combo shows item 2 when it is
// filled and the user picks item 0. On exit, 0 differs from 2, so 0 is recorded and the flag is
// cleared. A second exit still on item 0 writes nothing.
void TFichePrincipale::ValiderCompteParDefaut(std::size_t rang)
{
    TExercice *exercice = Exercice();
    const TCompteParDefaut defaut = ComptesParDefaut()[rang];
    const int indice = defaut.Combo->currentIndex();
    // A combo box shows the accounts as they were when it was filled, or its choice was last
    // written: only a choice made since then is written, once, never what an account renamed or
    // renumbered since would make of it.
    if (!exercice || indice == FChoixAffiches[rang])
        return;
    FChoixAffiches[rang] = indice;
    // A combo with no current item records that and writes nothing.
    if (indice < 0)
        return;
    TComptabilite &compta = exercice->Comptabilite();
    if (indice == 0) {
        // The number stays, so that choosing the account again brings back the same one.
        (compta.*defaut.SetDefini)(false);
        return;
    }
    // The address is checked against the accounting's present product accounts before compte is
    // dereferenced below.
    const auto *compte = reinterpret_cast<const TCompte *>(defaut.Combo->itemData(indice).value<quintptr>());
    // An item whose account has left the accounting since the list was filled names nothing.
    if (!compte || compta.IndiceCompteProduit(compte) < 0)
        return;
    (compta.*defaut.SetDefini)(true);
    (compta.*defaut.SetNumero)(compte->Numero());
}

// Each combo's exit handler passes the rank of its entry in ComptesParDefaut.
void TFichePrincipale::ComboCompteLicenceExit()
{
    ValiderCompteParDefaut(0);
}

void TFichePrincipale::ComboCompteCautionCombiExit()
{
    ValiderCompteParDefaut(1);
}

void TFichePrincipale::ComboCompteLocationCombiExit()
{
    ValiderCompteParDefaut(2);
}

void TFichePrincipale::ComboCompteForfaitLeconExit()
{
    ValiderCompteParDefaut(3);
}

// ---- Specialities

int TFichePrincipale::SpecialiteSelectionnee() const
{
    // With single selection, the first selected item is the only one; the answer is -1 when there
    // is none.
    const QList<QListWidgetItem *> selection = ListBoxSpecialitesCorrespondants->selectedItems();
    return selection.isEmpty() ? -1 : ListBoxSpecialitesCorrespondants->row(selection.constFirst());
}

void TFichePrincipale::MettreAJourBoutonsSpecialites()
{
    // Removing and renaming need a selected row; adding never does.
    const bool selection = SpecialiteSelectionnee() >= 0;
    BoutonSupprimerSpecialite->setEnabled(selection);
    BoutonRenommerSpecialite->setEnabled(selection);
}

void TFichePrincipale::ListBoxSpecialitesCorrespondantsClick()
{
    MettreAJourBoutonsSpecialites();
}

void TFichePrincipale::BoutonAjouterSpecialiteClick()
{
    TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // The dialog opens empty for a new name.
    FicheSpecialite->SetSpecialite(QString());
    if (FicheSpecialite->ShowModal() != TFicheModale::ResultatOk)
        return;
    const QString nom = FicheSpecialite->GetSpecialite();
    // A name that SpecialiteExiste reports is refused with a message, and nothing is added.
    if (exercice->SpecialiteExiste(nom)) {
        AfficherMessage(QStringLiteral("La spécialité existe déjà !"), QStringLiteral("Erreur"), Mb::Erreur);
        return;
    }
    // Written to the document first, then shown as a new last row.
    exercice->AjouterSpecialite(nom);
    ListBoxSpecialitesCorrespondants->addItem(nom);
}

void TFichePrincipale::BoutonSupprimerSpecialiteClick()
{
    TExercice *exercice = Exercice();
    // The selected row's index is also the speciality's index in the document.
    const int indice = SpecialiteSelectionnee();
    if (!exercice || indice < 0)
        return;
    if (AfficherMessage(QStringLiteral("Etes vous sûr de vouloir supprimer la spécialité ?"),
                        QStringLiteral("Confirmation"), Mb::Confirmation) != Mb::IdYes)
        return;
    // The contacts of that speciality keep its name.
    exercice->SupprimerSpecialite(indice);
    // takeItem hands the row over to the caller, so it is deleted here.
    delete ListBoxSpecialitesCorrespondants->takeItem(indice);
    // With no current or selected row left, the two row buttons turn off.
    ListBoxSpecialitesCorrespondants->clearSelection();
    ListBoxSpecialitesCorrespondants->setCurrentItem(nullptr);
    MettreAJourBoutonsSpecialites();
}

void TFichePrincipale::BoutonRenommerSpecialiteClick()
{
    TExercice *exercice = Exercice();
    const int indice = SpecialiteSelectionnee();
    if (!exercice || indice < 0)
        return;
    // The dialog opens on the current name.
    FicheSpecialite->SetSpecialite(exercice->GetSpecialite(indice));
    if (FicheSpecialite->ShowModal() != TFicheModale::ResultatOk)
        return;
    // No test of an existing name, and the contacts keep the old one.
    const QString nom = FicheSpecialite->GetSpecialite();
    exercice->RenommerSpecialite(indice, nom);
    // The row is renamed in place, at the same index it has in the document.
    ListBoxSpecialitesCorrespondants->item(indice)->setText(nom);
    MettreAJourBoutonsSpecialites();
}

// ---- History

void TFichePrincipale::RemplirHistorique()
{
    const TExercice *exercice = Exercice();
    if (!exercice)
        return;
    // Updates are held while the list is rebuilt, and it is then sorted once on its current sort
    // column.
    ListViewAgenda->setUpdatesEnabled(false);
    ListViewAgenda->clear();
    const TAgenda &agenda = exercice->Agenda();
    for (int i = 0; i < agenda.NbLignes(); ++i) {
        const TLigneAgenda *entree = agenda.GetLigne(i);
        ListViewAgenda->AjouterLigne(TextesEntree(*entree), entree)->setIcon(0, ImageList.value(0));
    }
    TrierHistorique(ListViewAgenda->ColonneTri());
    ListViewAgenda->setUpdatesEnabled(true);
}

void TFichePrincipale::TrierHistorique(int colonne)
{
    ListViewAgenda->Trier(colonne);
}

void TFichePrincipale::ListViewAgendaColumnClick(int colonne)
{
    ListViewAgenda->TrierPuisInverser(colonne);
}

// The three texts, in column order: date and time, title, user.
QStringList TFichePrincipale::TextesEntree(const TLigneAgenda &entree)
{
    return {DateHeureVersTexte(entree.Date()), entree.Intitule(), entree.Utilisateur()};
}

// Reads the agenda line that AjouterLigne or InsererLigne stored with the row.
TCleTri TFichePrincipale::CleEntree(const QTreeWidgetItem &ligne, int colonne)
{
    const auto *entree = TListViewTriable::Objet<const TLigneAgenda>(ligne);
    switch (colonne) {
    case 0:
        // The date itself rather than its text, so this column orders by time.
        return entree->Date();
    case 1:
        return entree->Intitule();
    // Column 2, and any higher index, sorts by user.
    default:
        return entree->Utilisateur();
    }
}
