/*
 * The modal dialog of member query criteria: four radio buttons, three of them paired with a combo
 * box that is enabled only while its button is checked. OK stores the choice in FCriteres as a
 * type number (0 for all members, 1 for unpaid, 2 for category, 3 for licence), with its parameter
 * and a readable description, then closes with ResultatOk. Cancel leaves FCriteres as the last OK
 * set it.
 */
#include "forms/members/Form_CriteresRequete.h"

#include "widgets/BoutonsDialogue.h"
#include "widgets/Champs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A non-editable combo box already on its first item, so a criterion picked without touching the
// list still has a value.
QComboBox *Liste(const QString &nom, const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(nom);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

// Copies any range of string-like values into a QStringList; it is used here for the category and
// licence tables.
QStringList Textes(const auto &tableau)
{
    return QStringList(tableau.begin(), tableau.end());
}

} // namespace

TFicheCriteresRequete::TFicheCriteresRequete(QWidget *parent)
    : TFicheModale(parent, QStringLiteral("FicheCriteresRequete"),
                   QStringLiteral("Critères de sélection des adhérents"))
{
    GroupBoxCriteres = new QGroupBox(QStringLiteral("Critères "), this);
    GroupBoxCriteres->setObjectName(QStringLiteral("GroupBoxCriteres"));
    // Every radio button refreshes the combo boxes' states when clicked.
    const auto radio = [this](const QString &nom, const QString &texte) {
        auto *bouton = new QRadioButton(texte, GroupBoxCriteres);
        bouton->setObjectName(nom);
        connect(bouton, &QRadioButton::clicked, this, &TFicheCriteresRequete::RadioButtonClick);
        return bouton;
    };
    RadioButtonTous = radio(QStringLiteral("RadioButtonTous"), QStringLiteral("Tous les adhérents"));
    RadioButtonRelance = radio(QStringLiteral("RadioButtonRelance"), QStringLiteral("Ceux qui n'ont pas payé :"));
    ComboBoxRelance = Liste(QStringLiteral("ComboBoxRelance"),
                            {QStringLiteral("la licence"), QStringLiteral("la caution combinaison"),
                             QStringLiteral("la location combinaison"), QStringLiteral("le forfait leçon")},
                            GroupBoxCriteres);
    RadioButtonCategorie = radio(QStringLiteral("RadioButtonCategorie"), QStringLiteral("Ceux de la catégorie :"));
    ComboBoxCategorie = Liste(QStringLiteral("ComboBoxCategorie"), Textes(CategoriesAdherent), GroupBoxCriteres);
    RadioButtonLicence = radio(QStringLiteral("RadioButtonLicence"), QStringLiteral("Ceux qui ont une licence :"));
    ComboBoxLicence = Liste(QStringLiteral("ComboBoxLicence"), Textes(TypesLicence), GroupBoxCriteres);
    // The first showing starts on all the members.
    RadioButtonTous->setChecked(true);

    auto *grille = new QGridLayout(GroupBoxCriteres);
    // "Tous" has no combo box, so it spans both columns.
    grille->addWidget(RadioButtonTous, 0, 0, 1, 2);
    grille->addWidget(RadioButtonRelance, 1, 0);
    grille->addWidget(ComboBoxRelance, 1, 1);
    grille->addWidget(RadioButtonCategorie, 2, 0);
    grille->addWidget(ComboBoxCategorie, 2, 1);
    grille->addWidget(RadioButtonLicence, 3, 0);
    grille->addWidget(ComboBoxLicence, 3, 1);
    grille->setColumnStretch(1, 1);

    const TBoutonsOkAnnuler boutons = CreerBoutonsOkAnnuler(this, [this] { BoutonOkClick(); });
    BoutonOk = boutons.BoutonOk;
    BoutonAnnuler = boutons.BoutonAnnuler;
    auto *fiche = new QVBoxLayout(this);
    fiche->addWidget(GroupBoxCriteres);
    fiche->addLayout(boutons.Ligne);

    OrdreTabulation({RadioButtonTous, RadioButtonRelance, ComboBoxRelance, RadioButtonCategorie, ComboBoxCategorie,
                     RadioButtonLicence, ComboBoxLicence, BoutonOk, BoutonAnnuler});
    // The size is fixed, at least 360 wide.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    // Until the first OK, the criteria are "all members", with their description already filled
    // in.
    FCriteres.TypeCritere = 0;
    FCriteres.Description = Description();
    // With "Tous" checked, the three combo boxes start disabled.
    MettreAJourEtat();
}

void TFicheCriteresRequete::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    // The dialog is centred each time the application shows it, not when the system restores it.
    if (!evenement->spontaneous())
        CentrerSurEcran();
}

void TFicheCriteresRequete::MettreAJourEtat()
{
    // Each combo box is enabled exactly when its own radio button is checked.
    ActiverComboBox(ComboBoxRelance, RadioButtonRelance->isChecked());
    ActiverComboBox(ComboBoxCategorie, RadioButtonCategorie->isChecked());
    ActiverComboBox(ComboBoxLicence, RadioButtonLicence->isChecked());
}

void TFicheCriteresRequete::RadioButtonClick()
{
    MettreAJourEtat();
}

void TFicheCriteresRequete::BoutonOkClick()
{
    // The unpaid item is kept as its index, from 0 ("la licence") to 3 ("le forfait leçon").
    // Category and licence are kept as text. Parameters of the types not chosen keep their earlier
    // values.
    if (RadioButtonTous->isChecked()) {
        FCriteres.TypeCritere = 0;
    } else if (RadioButtonRelance->isChecked()) {
        FCriteres.TypeCritere = 1;
        FCriteres.Relance = ComboBoxRelance->currentIndex();
    } else if (RadioButtonCategorie->isChecked()) {
        FCriteres.TypeCritere = 2;
        FCriteres.Categorie = ComboBoxCategorie->currentText();
    } else if (RadioButtonLicence->isChecked()) {
        FCriteres.TypeCritere = 3;
        FCriteres.Licence = ComboBoxLicence->currentText();
    }
    // This must follow the type, which Description switches on. Type 1 with "le forfait leçon"
    // gives "Les adhérents qui n'ont pas payé le forfait leçon".
    FCriteres.Description = Description();
    done(ResultatOk);
}

QString TFicheCriteresRequete::Description() const
{
    switch (FCriteres.TypeCritere) {
    case 0:
        return QStringLiteral("Tous les adhérents");
    case 1:
        return QStringLiteral("Les adhérents qui n'ont pas payé ") + ComboBoxRelance->currentText();
    case 2:
        return QStringLiteral("Les adhérents de catégorie '") + ComboBoxCategorie->currentText() + u'\'';
    case 3:
        return QStringLiteral("Les adhérents qui ont une licence '") + ComboBoxLicence->currentText() + u'\'';
    // A type outside 0 to 3 gets an empty description.
    default:
        return {};
    }
}
