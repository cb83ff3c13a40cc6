/*
 * Base of the report dialogs: a period, an account combo, and Edition and Fermer buttons. A show
 * requested by the program clears the combo, lets the subclass fill it through RemplirComptes and
 * selects the first item. The two dates decide whether Edition is enabled. Edition hands the
 * book-keeping to the preview, lets the subclass fill in its parameters through PreparerApercu,
 * then shows the preview modally. Each item stores its account pointer as an integer, which is
 * read back when Edition is pressed.
 */
#include "forms/accounting/RapportCompta.h"

#include "components/EditDate.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "widgets/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFicheRapportCompta::TFicheRapportCompta(TFenetre<TFicheImpressionCompta> apercu, const QString &nom,
                                         const QString &titre, const QString &nomDebut, const QString &nomFin,
                                         QWidget *parent)
    : TFicheModale(parent, nom, titre), FicheImpressionCompta(apercu)
{
    GroupBoxPeriode = CreerGroupe(QStringLiteral("GroupBoxPeriode"), QStringLiteral("Période "), this);
    EditDebut = new TEditDate(GroupBoxPeriode);
    // The object names come from the subclass, so each dialog keeps its own names for its date
    // fields.
    EditDebut->setObjectName(nomDebut);
    EditFin = new TEditDate(GroupBoxPeriode);
    EditFin->setObjectName(nomFin);
    connect(EditDebut, &QLineEdit::textChanged, this, &TFicheRapportCompta::MettreAJourEtat);
    connect(EditFin, &QLineEdit::textChanged, this, &TFicheRapportCompta::MettreAJourEtat);
    auto *periode = new QHBoxLayout(GroupBoxPeriode);
    periode->addWidget(CreerLibelle(QStringLiteral("Label1"), QStringLiteral("De :"), GroupBoxPeriode));
    periode->addWidget(EditDebut);
    periode->addWidget(CreerLibelle(QStringLiteral("Label2"), QStringLiteral("à :"), GroupBoxPeriode));
    periode->addWidget(EditFin);

    GroupBoxCompte = CreerGroupe(QStringLiteral("GroupBoxCompte"), QStringLiteral("Compte "), this);
    ComboCompte = new QComboBox(GroupBoxCompte);
    ComboCompte->setObjectName(QStringLiteral("ComboCompte"));
    ComboCompte->setEditable(false);
    auto *compte = new QHBoxLayout(GroupBoxCompte);
    compte->addWidget(CreerLibelle(QStringLiteral("Label3"), QStringLiteral("Pour : "), GroupBoxCompte));
    compte->addWidget(ComboCompte, 1);

    BoutonEdition = CreerBouton(QStringLiteral("BoutonEdition"), QStringLiteral("&Edition"), {}, this);
    BoutonEdition->setDefault(true);
    connect(BoutonEdition, &QPushButton::clicked, this, &TFicheRapportCompta::BoutonEditionClick);
    BoutonFermer = CreerBouton(QStringLiteral("BoutonFermer"), QStringLiteral("&Fermer"), {}, this);
    // Fermer closes with ResultatOk; the dialog has no cancel result.
    connect(BoutonFermer, &QPushButton::clicked, this, [this] { done(ResultatOk); });
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BoutonEdition);
    boutons->addWidget(BoutonFermer);

    // Groupes is left empty here so that subclasses can add their own groups between the account
    // group and the buttons.
    Groupes = new QVBoxLayout;
    auto *fiche = new QVBoxLayout(this);
    fiche->addWidget(GroupBoxPeriode);
    fiche->addWidget(GroupBoxCompte);
    fiche->addLayout(Groupes);
    fiche->addLayout(boutons);
}

void TFicheRapportCompta::showEvent(QShowEvent *evenement)
{
    TFicheModale::showEvent(evenement);
    if (!evenement->spontaneous())
        FormShow();
}

void TFicheRapportCompta::FormShow()
{
    EditDebut->setFocus();
    ComboCompte->clear();
    if (Comptabilite) {
        RemplirComptes();
        // Without a book-keeping the combo stays empty at index -1, and Edition does nothing.
        ComboCompte->setCurrentIndex(0);
    }
    MettreAJourEtat();
}

void TFicheRapportCompta::MettreAJourEtat()
{
    // A date of 0 means the field holds no date; both dates are needed.
    BoutonEdition->setEnabled(EditDebut->Date() != 0 && EditFin->Date() != 0);
}

void TFicheRapportCompta::AjouterItem(const QString &texte, TCompte *compte)
{
    // The pointer is stored as a quintptr inside the QVariant and cast back in CompteChoisi; group
    // items store 0 and come back as null.
    ComboCompte->addItem(texte, QVariant::fromValue(reinterpret_cast<quintptr>(compte)));
}

int TFicheRapportCompta::ItemChoisi() const
{
    return ComboCompte->currentIndex();
}

TCompte *TFicheRapportCompta::CompteChoisi() const
{
    return reinterpret_cast<TCompte *>(ComboCompte->currentData().value<quintptr>());
}

void TFicheRapportCompta::BoutonEditionClick()
{
    // Also covers an empty combo, whose index is -1.
    if (!Comptabilite || ItemChoisi() < 0)
        return;
    FicheImpressionCompta->SetComptabilite(Comptabilite);
    PreparerApercu(*FicheImpressionCompta);
    FicheImpressionCompta->ShowModal();
}
