/*
 * Builds the bank deposit dialog on the shared report base, adding an edition date and a deposit
 * number below the period and account groups. The base's FormShow fills the account list through
 * RemplirComptes, and this class then sets the edition date to today when it is empty. The base's
 * Edition button calls PreparerApercu, which copies every field into a deposit report for the
 * preview. MettreAJourEtat tightens the base's rule, so the button also needs an edition date.
 */
#include "forms/accounting/Form_DepotsBancaires.h"

#include "accounting/Comptabilite.h"
#include "components/EditDate.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "platform/Horloge.h"
#include "widgets/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFicheDepotsBancaires::TFicheDepotsBancaires(TFenetre<TFicheImpressionCompta> apercu, QWidget *parent)
    : TFicheRapportCompta(apercu, QStringLiteral("FicheDepotsBancaires"), QStringLiteral("Dépôts bancaires"),
                          QStringLiteral("EditDebutPeriode"), QStringLiteral("EditFinPeriode"), parent)
{
    GroupBoxDivers = CreerGroupe(QStringLiteral("GroupBoxDivers"), QStringLiteral("Divers "), this);
    EditDateEdition = new TEditDate(GroupBoxDivers);
    EditDateEdition->setObjectName(QStringLiteral("EditDateEdition"));
    // Typing in the edition date re-checks the Edition button, as the base does for the two period
    // dates.
    connect(EditDateEdition, &QLineEdit::textChanged, this, &TFicheDepotsBancaires::MettreAJourEtat);
    EditNumeroDepot = CreerEdit(QStringLiteral("EditNumeroDepot"), GroupBoxDivers);
    auto *divers = new QGridLayout(GroupBoxDivers);
    divers->addWidget(CreerLibelle(QStringLiteral("Label4"), QStringLiteral("Date de l'édition :"), GroupBoxDivers), 0,
                      0);
    divers->addWidget(EditDateEdition, 0, 1);
    divers->addWidget(CreerLibelle(QStringLiteral("Label5"), QStringLiteral("N° dépôt :"), GroupBoxDivers), 1, 0);
    divers->addWidget(EditNumeroDepot, 1, 1);
    // Groupes is the base's slot between the account group and the buttons, so this group sits
    // just above Edition and Fermer.
    Groupes->addWidget(GroupBoxDivers);
    setTabOrder(EditFin, ComboCompte);
    setTabOrder(ComboCompte, EditDateEdition);
    setTabOrder(EditDateEdition, EditNumeroDepot);
    setTabOrder(EditNumeroDepot, BoutonEdition);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TFicheDepotsBancaires::FormShow()
{
    TFicheRapportCompta::FormShow();
    // A date of 0 means none was typed; a date kept from an earlier showing is left as it is.
    if (EditDateEdition->Date() == 0)
        EditDateEdition->SetDate(Aujourdhui());
    // Re-checks the button once the default date is in place.
    MettreAJourEtat();
}

void TFicheDepotsBancaires::RemplirComptes()
{
    // Index 0 carries no account; PreparerApercu passes that index as Mode, and the preview reads
    // Mode 0 as all product accounts.
    AjouterItem(QStringLiteral("Tous les comptes produit"), nullptr);
    for (int i = 0; i < Comptabilite->NbComptesProduits(); ++i) {
        TCompte *compte = Comptabilite->GetCompteProduit(i);
        AjouterItem(TexteCompte(*compte), compte);
    }
}

void TFicheDepotsBancaires::MettreAJourEtat()
{
    TFicheRapportCompta::MettreAJourEtat();
    // Called from the base's constructor too, before the deposit's own fields exist.
    if (EditDateEdition && EditDateEdition->Date() == 0)
        BoutonEdition->setEnabled(false);
}

void TFicheDepotsBancaires::PreparerApercu(TFicheImpressionCompta &apercu)
{
    TEditionDepotsBancaires edition;
    // Mode is the combo index: 0 for all product accounts, otherwise one account, whose pointer
    // goes in Compte.
    edition.Mode = ItemChoisi();
    edition.Compte = CompteChoisi();
    edition.DateDebut = EditDebut->Date();
    edition.DateFin = EditFin->Date();
    edition.DateEdition = EditDateEdition->Date();
    edition.NumeroDepot = EditNumeroDepot->text();
    apercu.SetTypeEdition(TFicheImpressionCompta::EditionDepotsBancaires);
    apercu.SetEditionDepotsBancaires(edition);
}
