/*
 * Runs the import dialog: a read-only source path filled only by the file chooser, six boxes
 * choosing the parts to import, an option on existing accounts, and a memo for the result.
 * Importer loads the chosen file into a local TExercice, checks that file's password, then copies
 * the checked parts into FExercice in a fixed order, gathering the messages the memo shows. Every
 * showing not caused by the desktop clears the form, and FImportFait decides the dialog's result
 * however it is closed. SetExercice must come first: without a document the import only reports
 * "Import impossible !".
 */
#include "forms/members/Form_Imports.h"

#include "common/Utilitaires.h"
#include "components/Memo.h"
#include "document/Exercice.h"
#include "widgets/Champs.h"
#include "widgets/Controles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The box is owned by its parent, so Qt frees it with the window; an empty tooltip shows none.
QCheckBox *Choix(QWidget *parent, const QString &nom, const QString &texte, const QString &bulle = {})
{
    auto *check = new QCheckBox(texte, parent);
    check->setObjectName(nom);
    check->setToolTip(bulle);
    return check;
}

// Same as Choix, for a push button.
QPushButton *Bouton(QWidget *parent, const QString &nom, const QString &texte, const QString &bulle = {})
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(bulle);
    return bouton;
}

// Imports the items one by one while the import answers true.
template <class F> void ImporterChacun(int nombre, F importer)
{
    // Stops at the first item whose import answers false, so the items after it are never tried:
    // with 3 items and item 1 failing, items 0 and 1 run and item 2 does not. A count of zero or
    // less calls nothing.
    for (int i = 0; i < nombre; ++i)
        if (!importer(i))
            return;
}

} // namespace

TFicheImports::TFicheImports(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheImports"), QStringLiteral("Import d'un fichier Korvanel")),
      OpenDialog(DialogueImportQt())
{
    auto *label1 = CreerLibelle(QStringLiteral("Label1"), QStringLiteral("Source :"), this);
    EditSource = new QLineEdit(this);
    EditSource->setObjectName(QStringLiteral("EditSource"));
    EditSource->setToolTip(QStringLiteral("Fichier depuis lequel les données vont être importées"));
    // Read-only, so the path can only come from the Parcourir dialog.
    SetLectureSeule(EditSource, true);
    label1->setBuddy(EditSource);
    BoutonParcourir = Bouton(this, QStringLiteral("BoutonParcourir"), QStringLiteral("&Parcourir..."),
                             QStringLiteral("Sélection du fichier source..."));

    auto *groupBox1 = new QGroupBox(QStringLiteral("Importer "), this);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CheckAdherents = Choix(groupBox1, QStringLiteral("CheckAdherents"), QStringLiteral("Adhérents"),
                           QStringLiteral("Import des adhérents"));
    CheckCorrespondants = Choix(groupBox1, QStringLiteral("CheckCorrespondants"), QStringLiteral("Correspondants"),
                                QStringLiteral("Import des correspondants"));
    CheckComptesCharge = Choix(groupBox1, QStringLiteral("CheckComptesCharge"), QStringLiteral("Comptes charges"),
                               QStringLiteral("Import des comptes charge"));
    CheckCompetitions = Choix(groupBox1, QStringLiteral("CheckCompetitions"), QStringLiteral("Compétitions"),
                              QStringLiteral("Import des compétitions"));
    CheckComptesProduit = Choix(groupBox1, QStringLiteral("CheckComptesProduit"), QStringLiteral("Comptes produits"),
                                QStringLiteral("Import des comptes produit"));
    CheckInfosGenerales = Choix(groupBox1, QStringLiteral("CheckInfosGenerales"), QStringLiteral("Infos générales"),
                                QStringLiteral("Import des infos générales"));
    // No tooltip; this box is enabled only while one of the two account boxes is checked.
    CheckEcritures = Choix(groupBox1, QStringLiteral("CheckEcritures"),
                           QStringLiteral("Si un compte existe déjà, importer les écritures"));
    BoutonImporter = Bouton(groupBox1, QStringLiteral("BoutonImporter"), QStringLiteral("&Importer"),
                            QStringLiteral("Lance l'import des données..."));
    auto *label2 = CreerLibelle(QStringLiteral("Label2"), QStringLiteral("Résultat :"), groupBox1);
    MemoResultat = new TMemo(groupBox1);
    MemoResultat->setObjectName(QStringLiteral("MemoResultat"));
    MemoResultat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetLectureSeule(MemoResultat, true);
    label2->setBuddy(MemoResultat);
    BoutonFermer = Bouton(this, QStringLiteral("BoutonFermer"), QStringLiteral("&Fermer"));

    connect(BoutonParcourir, &QPushButton::clicked, this, &TFicheImports::BoutonParcourirClick);
    // Only the two account boxes drive the existing-accounts option. The clicked signal comes from
    // the user, not from setChecked, so code that checks boxes must call MettreAJourEcritures
    // itself.
    connect(CheckComptesCharge, &QCheckBox::clicked, this, &TFicheImports::CheckComptesClick);
    connect(CheckComptesProduit, &QCheckBox::clicked, this, &TFicheImports::CheckComptesClick);
    connect(BoutonImporter, &QPushButton::clicked, this, &TFicheImports::BoutonImporterClick);
    connect(BoutonFermer, &QPushButton::clicked, this, &TFicheImports::BoutonFermerClick);

    auto *source = new QHBoxLayout;
    source->addWidget(label1);
    source->addWidget(EditSource, 1);
    source->addWidget(BoutonParcourir);

    auto *choix = new QGridLayout;
    choix->addWidget(CheckAdherents, 0, 0);
    choix->addWidget(CheckCorrespondants, 0, 1);
    choix->addWidget(CheckComptesCharge, 1, 0);
    choix->addWidget(CheckCompetitions, 1, 1);
    choix->addWidget(CheckComptesProduit, 2, 0);
    choix->addWidget(CheckInfosGenerales, 2, 1);
    // Spans both columns under the six part boxes.
    choix->addWidget(CheckEcritures, 3, 0, 1, 2);
    auto *lancer = new QHBoxLayout;
    lancer->addStretch();
    lancer->addWidget(BoutonImporter);
    auto *groupe = new QVBoxLayout(groupBox1);
    groupe->addLayout(choix);
    groupe->addLayout(lancer);
    groupe->addWidget(label2);
    groupe->addWidget(MemoResultat, 1);

    auto *fermer = new QHBoxLayout;
    fermer->addStretch();
    fermer->addWidget(BoutonFermer);
    auto *page = new QVBoxLayout(this);
    page->addLayout(source);
    page->addWidget(groupBox1, 1);
    page->addLayout(fermer);

    // Focus moves in reading order: source, then the grid row by row, then the import button, the
    // memo and Fermer.
    setTabOrder(EditSource, BoutonParcourir);
    setTabOrder(BoutonParcourir, CheckAdherents);
    setTabOrder(CheckAdherents, CheckCorrespondants);
    setTabOrder(CheckCorrespondants, CheckComptesCharge);
    setTabOrder(CheckComptesCharge, CheckCompetitions);
    setTabOrder(CheckCompetitions, CheckComptesProduit);
    setTabOrder(CheckComptesProduit, CheckInfosGenerales);
    setTabOrder(CheckInfosGenerales, CheckEcritures);
    setTabOrder(CheckEcritures, BoutonImporter);
    setTabOrder(BoutonImporter, MemoResultat);
    setTabOrder(MemoResultat, BoutonFermer);
    resize(420, 380);
    // Fixed at the larger of the chosen size and what the layout needs, so the user cannot resize
    // it.
    setFixedSize(size().expandedTo(sizeHint()));

    // Run once before any showing so the existing-accounts option starts disabled.
    Reinitialiser();
}

void TFicheImports::showEvent(QShowEvent *evenement)
{
    // The base class handles the event first, even on a desktop re-show.
    TFicheModale::showEvent(evenement);
    // A window brought back by the desktop is not a new opening.
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheImports::FormShow()
{
    // Every opening starts with focus on the path, an empty path, no part checked and an empty
    // memo.
    EditSource->setFocus();
    Reinitialiser();
}

void TFicheImports::Reinitialiser()
{
    // The dialog's result must reflect only an import run during this showing.
    FImportFait = false;
    EditSource->clear();
    // The option on existing accounts stays as the user left it.
    for (QCheckBox *check : {CheckInfosGenerales, CheckAdherents, CheckCorrespondants, CheckComptesCharge,
                             CheckCompetitions, CheckComptesProduit})
        check->setChecked(false);
    // setChecked above emits no clicked signal, so the option's enabled state is recomputed here.
    MettreAJourEcritures();
    MemoResultat->clear();
}

void TFicheImports::CheckComptesClick()
{
    MettreAJourEcritures();
}

void TFicheImports::MettreAJourEcritures()
{
    // The option stays checked while disabled, but Importer reads it only for account imports,
    // which run only when one of these boxes is checked.
    CheckEcritures->setEnabled(CheckComptesCharge->isChecked() || CheckComptesProduit->isChecked());
}

void TFicheImports::BoutonParcourirClick()
{
    // An empty name, as from a cancelled choice, leaves the current path as it was.
    const QString nom = OpenDialog(this, QString());
    if (!nom.isEmpty())
        EditSource->setText(nom);
}

void TFicheImports::BoutonImporterClick()
{
    QStringList messages;
    {
        // The source document lives only in this block and is destroyed before the memo is filled.
        TExercice source;
        // Charger is not called when no document is set; both cases give the same message.
        if (!FExercice || !source.Charger(EditSource->text()))
            messages.append(QStringLiteral("Import impossible !"));
        else if (!source.VerifierMotDePasse())
            AfficherMessage(QStringLiteral("Mot de passe incorrect !"), QStringLiteral("Erreur"), Mb::Erreur);
        else {
            // FImportFait becomes true even when a part stopped early, as Importer reports no
            // status; the stop shows only in the messages.
            Importer(source, messages);
            messages.append(QStringLiteral("Import terminé !"));
            FImportFait = true;
        }
    }
    // A wrong password leaves the list empty, so the memo is cleared rather than left with an
    // older result.
    MemoResultat->SetTexte(messages.join(QStringLiteral("\r\n")));
}

void TFicheImports::Importer(const TExercice &source, QStringList &messages)
{
    // Accounts and specialities come before the records that name them: the default accounts
    // can then name product accounts of this run, and contacts find their specialities.
    TComptabilite &compta = FExercice->Comptabilite();
    const TComptabilite &comptesSource = source.Comptabilite();
    // Read once and passed to every account import of this run.
    const bool fusionner = CheckEcritures->isChecked();
    if (CheckComptesCharge->isChecked())
        ImporterChacun(comptesSource.NbComptesCharges(), [&](int i) {
            return compta.ImporterCompteCharge(*comptesSource.GetCompteCharge(i), fusionner, messages);
        });
    if (CheckComptesProduit->isChecked())
        ImporterChacun(comptesSource.NbComptesProduits(), [&](int i) {
            return compta.ImporterCompteProduit(*comptesSource.GetCompteProduit(i), fusionner, messages);
        });
    if (CheckInfosGenerales->isChecked())
        FExercice->Importer(source, messages);
    // A stop inside one kind's loop ends only that kind; the kinds after it still run.
    if (CheckAdherents->isChecked())
        ImporterChacun(source.Adherents().NbAdherents(), [&](int i) {
            return FExercice->Adherents().ImporterAdherent(*source.Adherents().GetAdherent(i), messages);
        });
    if (CheckCorrespondants->isChecked())
        ImporterChacun(source.Correspondants().NbCorrespondants(), [&](int i) {
            return FExercice->Correspondants().ImporterCorrespondant(*source.Correspondants().GetCorrespondant(i),
                                                                     messages);
        });
    if (CheckCompetitions->isChecked())
        ImporterChacun(source.Compets().NbCompets(), [&](int i) {
            return FExercice->Compets().ImporterCompet(*source.Compets().GetCompet(i), messages);
        });
}

void TFicheImports::BoutonFermerClick()
{
    // ResultatOk if any import ran to its end during this showing, else ResultatAnnuler.
    done(FImportFait ? ResultatOk : ResultatAnnuler);
}

void TFicheImports::reject()
{
    // The close box and Escape go through Fermer, so they give the same result rather than
    // QDialog's plain rejection.
    BoutonFermerClick();
}
