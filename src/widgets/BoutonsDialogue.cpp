/*
 * Builds the Ok and Annuler pair for a dialog, parented to it, with a row layout that the caller
 * places. The one-argument form makes Ok close the dialog with TFicheModale::ResultatOk, and
 * Annuler always closes it with ResultatAnnuler.
 */
#include "widgets/BoutonsDialogue.h"

#include "widgets/FicheModale.h"
#include "widgets/Gestionnaires.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

TBoutonsOkAnnuler CreerBoutonsOkAnnuler(QDialog *dialogue)
{
    return CreerBoutonsOkAnnuler(dialogue, [dialogue] { dialogue->done(TFicheModale::ResultatOk); });
}

TBoutonsOkAnnuler CreerBoutonsOkAnnuler(QDialog *dialogue, std::function<void()> boutonOkClick)
{
    TBoutonsOkAnnuler boutons;
    boutons.BoutonOk = new QPushButton(QStringLiteral("&Ok"), dialogue);
    boutons.BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    boutons.BoutonOk->setDefault(true);
    boutons.BoutonAnnuler = new QPushButton(QStringLiteral("&Annuler"), dialogue);
    boutons.BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    // Ok's handler goes through ConnecterGestionnaire, while Annuler's plain connection does
    // nothing but close the dialog.
    ConnecterGestionnaire(boutons.BoutonOk, &QPushButton::clicked, dialogue, std::move(boutonOkClick));
    QObject::connect(boutons.BoutonAnnuler, &QPushButton::clicked, dialogue,
                     [dialogue] { dialogue->done(TFicheModale::ResultatAnnuler); });
    // The layout is made without a parent, and it belongs to the dialog once the caller adds it to
    // the dialog's layout.
    boutons.Ligne = new QHBoxLayout;
    boutons.Ligne->addStretch();
    boutons.Ligne->addWidget(boutons.BoutonOk);
    boutons.Ligne->addWidget(boutons.BoutonAnnuler);
    return boutons;
}
