// Every window and page at the size it opens with, on this system's fonts: no edit, combo box or
// label shorter than it asks to be, no label narrower than its text, and no list column
// narrower than its header or than the texts of its rows.

#include "app/Fenetres.h"
#include "app/MainFrame.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/Form_About.h"
#include "forms/Form_Adherent.h"
#include "forms/Form_AideTouches.h"
#include "forms/Form_CartesMeteo.h"
#include "forms/Form_ChoixChamps.h"
#include "forms/Form_ChoixImpressionCompet.h"
#include "forms/Form_Compet.h"
#include "forms/Form_Compte.h"
#include "forms/Form_Correspondant.h"
#include "forms/Form_CriteresRequete.h"
#include "forms/Form_DepotsBancaires.h"
#include "forms/Form_Ecriture.h"
#include "forms/Form_ImpressionAdherent.h"
#include "forms/Form_ImpressionAdherents.h"
#include "forms/Form_ImpressionCompet.h"
#include "forms/Form_ImpressionCompta.h"
#include "forms/Form_ImpressionCorrespondant.h"
#include "forms/Form_Imports.h"
#include "forms/Form_ListeComptes.h"
#include "forms/Form_MouvementsCompta.h"
#include "forms/Form_Participant.h"
#include "forms/Form_PlaceParticipant.h"
#include "forms/Form_Preferences.h"
#include "forms/Form_PrintProgress.h"
#include "forms/Form_Publipostage.h"
#include "forms/Form_Protection.h"
#include "forms/Form_ProtectionDocument.h"
#include "forms/Form_SaisieCommentaire.h"
#include "forms/Form_Specialite.h"
#include "forms/Form_TableauCompet.h"
#include "support/Enregistreur.h"
#include "support/Saisons.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string Nom(const QWidget &fenetre, const QWidget &w)
{
    return QString(fenetre.objectName() + u'/' + w.objectName() + u" ("_s
                   + QString::fromLatin1(w.metaObject()->className()) + u')')
        .toStdString();
}

// The longest text that a list is expected to show whole in its column (a date and time,
// "Compétition", an amount); longer ones are the user's free texts, which a column may cut.
constexpr int LongueurTexteUsuel = 20;

// What is crushed or cut in the window as it shows now.
void Verifier(const QWidget &fenetre, std::set<std::string> &defauts)
{
    for (const QWidget *w : fenetre.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) || (label && !label->text().isEmpty())) {
            // A wrapped label needs the height of its lines at the width it was given.
            const int hauteur = label && label->wordWrap() ? label->heightForWidth(w->width()) : w->sizeHint().height();
            if (w->height() < hauteur)
                defauts.insert(Nom(fenetre, *w) + " haut de " + std::to_string(w->height()) + " pour "
                               + std::to_string(hauteur));
            if (label && !label->wordWrap() && w->width() < w->minimumSizeHint().width())
                defauts.insert(Nom(fenetre, *w) + " \"" + label->text().toStdString() + "\" large de "
                               + std::to_string(w->width()) + " pour " + std::to_string(w->minimumSizeHint().width()));
        }
        const auto *liste = qobject_cast<const QTreeView *>(w);
        if (!liste)
            continue;
        const QHeaderView *entete = liste->header();
        const QAbstractItemModel *modele = liste->model();
        for (int colonne = 0; colonne < entete->count(); ++colonne) {
            if (liste->isColumnHidden(colonne))
                continue;
            int besoin = entete->sectionSizeHint(colonne);
            for (int ligne = 0; ligne < modele->rowCount(); ++ligne) {
                const QModelIndex index = modele->index(ligne, colonne);
                if (modele->data(index).toString().size() <= LongueurTexteUsuel)
                    besoin = qMax(besoin, liste->sizeHintForIndex(index).width());
            }
            if (liste->columnWidth(colonne) < besoin)
                defauts.insert(Nom(fenetre, *w) + " colonne " + std::to_string(colonne) + " \""
                               + liste->model()->headerData(colonne, Qt::Horizontal).toString().toStdString()
                               + "\" large de " + std::to_string(liste->columnWidth(colonne)) + " pour "
                               + std::to_string(besoin));
        }
    }
}

// Every tab of every tab control of the window in turn.
void VerifierOnglets(QWidget &fenetre, std::set<std::string> &defauts)
{
    Verifier(fenetre, defauts);
    for (QTabWidget *onglets : fenetre.findChildren<QTabWidget *>()) {
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            QApplication::processEvents();
            Verifier(fenetre, defauts);
        }
        onglets->setCurrentIndex(courant);
    }
}

std::string Liste(const std::set<std::string> &defauts)
{
    std::string texte;
    for (const std::string &d : defauts)
        texte += d + '\n';
    return texte;
}

// The example season, with what the lists show at their widest in ordinary use: a member who
// competes, a competition with its dates and a participant.
void RemplirSaison(TExercice &exercice)
{
    RemplirSaisonExemple(exercice);
    auto adherent = std::make_unique<TAdherent>(&exercice.Adherents());
    adherent->SetNom(u"Lacoste"_s);
    adherent->SetPrenom(u"Ana"_s);
    adherent->SetLicenceCompet(true);
    exercice.Adherents().AjouterAdherent(std::move(adherent));
    auto compet = std::make_unique<TCompet>(&exercice.Compets());
    compet->SetIntitule(u"Open de la côte"_s);
    compet->SetDateDebut(EncoderDate(2026, 12, 16));
    compet->SetDateFin(EncoderDate(2026, 12, 17));
    auto participant = std::make_unique<TParticipantCompet>(compet->GetCategorie(0));
    participant->SetNom(u"Lacoste"_s);
    participant->SetPrenom(u"Ana"_s);
    participant->SetClub(u"Club Surf Ocean"_s);
    compet->GetCategorie(0)->AjouterParticipant(std::move(participant));
    compet->GetCategorie(0)->SetTypeTableau(1);
    exercice.Compets().AjouterCompet(std::move(compet));
}

} // namespace

TEST(TaillesFenetres, LaFenetrePrincipaleEtSesPagesALaTailleConcue)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TMain main;
    RemplirSaison(*main.Exercice());
    main.RafraichirPages();
    main.resize(721, 429 + (main.height() - main.centralWidget()->height()));
    main.show();
    QApplication::processEvents();
    EXPECT_FALSE(main.windowIcon().isNull());

    std::set<std::string> defauts;
    for (const QString &bouton : {u"BoutonPrincipal"_s, u"BoutonBDD"_s, u"BoutonCompta"_s, u"BoutonCompet"_s}) {
        main.findChild<QToolButton *>(bouton)->click();
        QApplication::processEvents();
        VerifierOnglets(main, defauts);
    }
    EXPECT_EQ(Liste(defauts), "");
}

TEST(TaillesFenetres, ChaqueDialogueALaTailleOuIlSOuvre)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TExercice exercice;
    RemplirSaison(exercice);
    TAdherent *adherent = exercice.Adherents().GetAdherent(0);
    TCompte *compte = exercice.Comptabilite().GetCompteProduit(0);
    TCompet *compet = exercice.Compets().GetCompet(0);
    TCategorieCompet *categorie = compet->GetCategorie(0);

    TMain main;
    TFenetres f(&main);
    f.FicheAdherent->SetAdherent(adherent);
    f.FicheCompte->SetCompte(compte);
    f.FicheEcriture->SetLigne(compte->GetEcriture(0));
    f.FicheCompet->SetCompet(compet);
    f.FicheParticipant->SetParticipant(categorie->GetParticipant(0));
    categorie->CreerTableau();
    f.FicheTableauCompet->SetTableau(categorie->Tableau());
    f.FicheCorrespondant->SetCorrespondant(exercice.Correspondants().GetCorrespondant(0));
    f.FicheImports->SetExercice(&exercice);
    f.FicheImpressionAdherent->SetAdherent(adherent);
    f.FicheImpressionCorrespondant->SetCorrespondant(exercice.Correspondants().GetCorrespondant(0));
    f.FicheImpressionAdherents->SetAdherents(&exercice.Adherents());
    f.FicheImpressionCompet->SetCompet(compet);
    f.FicheImpressionCompta->SetComptabilite(&exercice.Comptabilite());
    f.FicheMouvementsCompta->SetComptabilite(&exercice.Comptabilite());
    f.FicheDepotsBancaires->SetComptabilite(&exercice.Comptabilite());
    f.FichePublipostage->SetExercice(&exercice);
    TFicheProtection protection(&main);

    QWidget *fenetres[] = {
        f.AboutForm,
        f.FichePrintProgress,
        f.FicheProtectionDocument,
        f.FicheSaisieCommentaire,
        f.FicheChoixChamps,
        f.FicheImpressionAdherent,
        f.FicheImpressionCorrespondant,
        f.FicheCorrespondant,
        f.FicheCriteresRequete,
        f.FicheImpressionCompta,
        f.FicheImpressionCompet,
        f.FicheImpressionAdherents,
        f.FichePreferences,
        f.FicheCartesMeteo,
        f.FicheImports,
        f.FicheChoixImpressionCompet,
        f.FicheAideTouches,
        f.FicheTableauCompet,
        f.FicheParticipant,
        f.FichePlaceParticipant,
        f.FicheCompet,
        f.FicheEcriture,
        f.FicheCompte,
        f.FicheMouvementsCompta,
        f.FicheDepotsBancaires,
        f.FicheListeComptes,
        f.FicheAdherent,
        f.FichePublipostage,
        &protection,
        main.findChild<TFicheSpecialite *>(),
    };
    std::set<std::string> defauts;
    for (QWidget *fenetre : fenetres) {
        ASSERT_NE(fenetre, nullptr);
        fenetre->show();
        QApplication::processEvents();
        // Each window shows the program's icon, its owner's.
        EXPECT_FALSE(fenetre->windowIcon().isNull()) << fenetre->objectName().toStdString();
        VerifierOnglets(*fenetre, defauts);
        fenetre->hide();
    }
    EXPECT_EQ(Liste(defauts), "");
}
