// Every window and page at the size it opens with, on this system's fonts: no edit, combo box or
// label shorter than it asks to be, no label narrower than its text or off its edit's text line,
// and no list column shown narrower than its header or than the texts of its rows.

#include "DialoguesDuProgramme.h"
#include "app/Fenetres.h"
#include "app/MainFrame.h"
#include "common/Dessin.h"
#include "common/Utilitaires.h"
#include "document/Exercice.h"
#include "forms/accounting/Form_Compte.h"
#include "forms/accounting/Form_DepotsBancaires.h"
#include "forms/accounting/Form_Ecriture.h"
#include "forms/accounting/Form_ImpressionCompta.h"
#include "forms/accounting/Form_ListeComptes.h"
#include "forms/accounting/Form_MouvementsCompta.h"
#include "forms/competitions/Form_AideTouches.h"
#include "forms/competitions/Form_ChoixImpressionCompet.h"
#include "forms/competitions/Form_Compet.h"
#include "forms/competitions/Form_ImpressionCompet.h"
#include "forms/competitions/Form_Participant.h"
#include "forms/competitions/Form_PlaceParticipant.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "forms/competitions/Form_TableauCompet.h"
#include "forms/mailmerge/Form_Publipostage.h"
#include "forms/members/Form_Adherent.h"
#include "forms/members/Form_ChoixChamps.h"
#include "forms/members/Form_Correspondant.h"
#include "forms/members/Form_CriteresRequete.h"
#include "forms/members/Form_Imports.h"
#include "forms/members/Form_ImpressionAdherent.h"
#include "forms/members/Form_ImpressionAdherents.h"
#include "forms/members/Form_ImpressionCorrespondant.h"
#include "forms/printing/Form_PrintProgress.h"
#include "forms/season/Form_About.h"
#include "forms/season/Form_CartesMeteo.h"
#include "forms/season/Form_Preferences.h"
#include "forms/season/Form_Protection.h"
#include "forms/season/Form_ProtectionDocument.h"
#include "forms/season/Form_Specialite.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"
#include "widgets/DialoguesFichier.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string Nom(const QWidget &fenetre, const QWidget &w)
{
    return QString(fenetre.objectName() + u'/' + w.objectName() + u" ("_s +
                   QString::fromLatin1(w.metaObject()->className()) + u')')
        .toStdString();
}

// The longest text that a list is expected to show whole in its column (a date and time,
// "Compétition", an amount); longer ones are the user's free texts, which a column may cut.
constexpr int LongueurTexteUsuel = 20;

// Where a one-line control's text stands: the middle of its height, in the window's coordinates.
int MilieuTexte(const QWidget &fenetre, const QWidget &w)
{
    if (const auto *label = qobject_cast<const QLabel *>(&w)) {
        const QRect texte = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                         int(label->alignment()), true, label->text());
        return label->mapTo(&fenetre, texte.center()).y();
    }
    return w.mapTo(&fenetre, w.rect().center()).y();
}

// A label stands on the text line of the one-line edit or combo box right of it.
void VerifierLibelles(const QWidget &fenetre, std::set<std::string> &defauts)
{
    QList<const QWidget *> champs;
    for (const QWidget *w : fenetre.findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)) &&
            !qobject_cast<const QComboBox *>(w->parentWidget()))
            champs.append(w);
    for (const QLabel *label : fenetre.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        const QRect cadre(label->mapTo(&fenetre, QPoint(0, 0)), label->size());
        const QWidget *voisin = nullptr;
        int distance = 0;
        for (const QWidget *champ : champs) {
            const QRect c(champ->mapTo(&fenetre, QPoint(0, 0)), champ->size());
            const int ecart = c.left() - cadre.right();
            if (ecart < 0 || c.bottom() < cadre.top() || c.top() > cadre.bottom())
                continue;
            if (!voisin || ecart < distance) {
                voisin = champ;
                distance = ecart;
            }
        }
        if (!voisin)
            continue;
        const int decalage = MilieuTexte(fenetre, *label) - MilieuTexte(fenetre, *voisin);
        if (qAbs(decalage) > 2)
            defauts.insert(Nom(fenetre, *label) + " \"" + label->text().toStdString() + "\" à " +
                           std::to_string(decalage) + " px de la ligne de " + voisin->objectName().toStdString());
    }
}

// What is crushed or cut in the window as it shows now.
void Verifier(const QWidget &fenetre, std::set<std::string> &defauts)
{
    VerifierLibelles(fenetre, defauts);
    for (const QWidget *w : fenetre.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
            (label && !label->text().isEmpty())) {
            // A wrapped label needs the height of its lines at the width it was given.
            const int hauteur = label && label->wordWrap() ? label->heightForWidth(w->width()) : w->sizeHint().height();
            if (w->height() < hauteur)
                defauts.insert(Nom(fenetre, *w) + " haut de " + std::to_string(w->height()) + " pour " +
                               std::to_string(hauteur));
            if (label && !label->wordWrap() && w->width() < w->minimumSizeHint().width())
                defauts.insert(Nom(fenetre, *w) + " \"" + label->text().toStdString() + "\" large de " +
                               std::to_string(w->width()) + " pour " + std::to_string(w->minimumSizeHint().width()));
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
            // The rows the list shows: a file dialog's are the folder's, under the model's root.
            for (int ligne = 0; ligne < modele->rowCount(liste->rootIndex()); ++ligne) {
                const QModelIndex index = modele->index(ligne, colonne, liste->rootIndex());
                if (modele->data(index).toString().size() <= LongueurTexteUsuel)
                    besoin = qMax(besoin, liste->sizeHintForIndex(index).width());
            }
            // What the list shows of the column without scrolling sideways, once it holds more rows
            // than it shows and its vertical scroll bar takes its room.
            const int barre = liste->verticalScrollBar()->isVisible()
                                  ? 0
                                  : liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
            const int visible = qMin(liste->columnWidth(colonne),
                                     liste->viewport()->width() - barre - entete->sectionViewportPosition(colonne));
            if (visible < besoin)
                defauts.insert(Nom(fenetre, *w) + " colonne " + std::to_string(colonne) + " \"" +
                               liste->model()->headerData(colonne, Qt::Horizontal).toString().toStdString() +
                               "\" large de " + std::to_string(visible) + " pour " + std::to_string(besoin));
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

    std::vector<QWidget *> fenetres = DialoguesDuProgramme(f);
    fenetres.push_back(&protection);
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

// The previews open on a page's whole width and the bracket window on its bracket's, as high as
// the screen allows, and never beyond the screen's free area.
TEST(TaillesFenetres, LesApercusEtLeTableauTiennentLaPageDansLEcran)
{
    TReglagesTemporaires reglages;
    TEnregistreurMessages messages;
    TExercice exercice;
    RemplirSaison(exercice);
    TMain main;
    TFenetres f(&main);
    TCategorieCompet *categorie = exercice.Compets().GetCompet(0)->GetCategorie(0);
    categorie->CreerTableau();
    f.FicheTableauCompet->SetTableau(categorie->Tableau());
    f.FicheImpressionAdherent->SetAdherent(exercice.Adherents().GetAdherent(0));
    f.FicheImpressionCorrespondant->SetCorrespondant(exercice.Correspondants().GetCorrespondant(0));
    f.FicheImpressionAdherents->SetAdherents(&exercice.Adherents());
    f.FicheImpressionCompet->SetCompet(exercice.Compets().GetCompet(0));
    f.FicheImpressionCompta->SetComptabilite(&exercice.Comptabilite());

    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget *fenetres[] = {f.FicheImpressionAdherent, f.FicheImpressionCorrespondant, f.FicheImpressionAdherents,
                           f.FicheImpressionCompet,   f.FicheImpressionCompta,        f.FicheTableauCompet};
    for (QWidget *fenetre : fenetres) {
        SCOPED_TRACE(fenetre->objectName().toStdString());
        fenetre->show();
        QApplication::processEvents();
        const auto *vue = fenetre->findChild<QAbstractScrollArea *>(u"ScrollBox"_s);
        // The pages of a preview, the bracket of the bracket window.
        int largeur = categorie->Tableau()->GetLargeur();
        ASSERT_TRUE(LongueurLogiqueVersPixels(largeur));
        if (const auto *pages = qobject_cast<const QScrollArea *>(vue))
            largeur = pages->widget()->width();
        // A frame's worth of the screen may stay free around the window.
        EXPECT_GE(vue->viewport()->width(), qMin(largeur, ecran.width() - 60));
        EXPECT_GE(fenetre->height(), ecran.height() - 60);
        EXPECT_TRUE(ecran.contains(fenetre->frameGeometry()))
            << fenetre->frameGeometry().width() << " x " << fenetre->frameGeometry().height();
        fenetre->hide();
    }
}

// The file dialogs open wide enough for the columns of their detailed list, and then at the size
// the user gave them last.
TEST(TaillesFenetres, LesDialoguesDeFichierMontrentLeursColonnesEtGardentLeurTaille)
{
    TReglagesTemporaires reglages;
    QTemporaryDir dossier;
    for (const QString &nom : {u"Saison 2026 été.kvl"_s, u"club.kvl"_s}) {
        QFile fichier(dossier.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(771, 'k'));
    }
    std::set<std::string> defauts;
    QSize ouverte;
    // Once the folder is read, looks at the dialog as it shows, then gives it a size of the user's.
    const auto examiner = [&](const QSize &taille) {
        QuandVisible<QFileDialog>([&, taille](QFileDialog &dialogue) {
            const auto *liste = dialogue.findChild<QTreeView *>(u"treeView"_s);
            // Once the folder is read, after its rows, the dialog has sized its columns for them. This
            // runs before any event of the dialog, so the end of the reading cannot be missed.
            QSignalSpy lus(dialogue.findChild<QFileSystemModel *>(), &QFileSystemModel::directoryLoaded);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return std::any_of(lus.cbegin(), lus.cend(), [&](const QList<QVariant> &lu) {
                        return QFileInfo(lu.constFirst().toString()) == QFileInfo(dossier.path());
                    });
                },
                5000));
            EXPECT_EQ(liste->model()->rowCount(liste->rootIndex()), 2);
            EXPECT_TRUE(liste->isVisible());
            Verifier(dialogue, defauts);
            ouverte = dialogue.size();
            if (taille.isValid())
                dialogue.resize(taille);
            dialogue.reject();
        });
    };
    const auto ouvrir = [&dossier] {
        return ChoisirFichier(nullptr, u"Ouverture d'un fichier Korvanel..."_s, {u"Fichier Korvanel (*.kvl)"_s},
                              u"kvl"_s, dossier.filePath(u"club.kvl"_s), false);
    };
    examiner(QSize(700, 450));
    EXPECT_TRUE(ouvrir().isEmpty());
    EXPECT_EQ(Liste(defauts), "");
    examiner(QSize());
    ouvrir();
    EXPECT_EQ(ouverte, QSize(700, 450));
}
