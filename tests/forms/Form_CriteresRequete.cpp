/*
 * Tests of the member-selection criteria dialog. It offers a choice between all members, an unpaid
 * item, a category and a licence, and each choice but the first has its own combo box. Choisir
 * queues a callback with QuandVisible before ShowModal; the callback makes the choice and clicks a
 * button, and the test then reads Criteres(). A single dialog is reused across showings, to check
 * that accepted choices carry over, that cancelled ones do not, and that the window opens in the
 * same place each time.
 */
#include "forms/members/Form_CriteresRequete.h"
#include "support/Controles.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Shows the dialog, runs `choisir` on it, presses `bouton`; answers the modal result.
int Choisir(TFicheCriteresRequete &fiche, std::function<void(TFicheCriteresRequete &)> choisir,
            const QString &bouton = u"BoutonOk"_s)
{
    // choisir and bouton are captured by value because the callback is stored and only runs once
    // the dialog shows.
    QuandVisible<TFicheCriteresRequete>([choisir, bouton](TFicheCriteresRequete &f) {
        choisir(f);
        Controle<QPushButton>(f, bouton)->click();
    });
    return fiche.ShowModal();
}

// Checks a radio button as a click does, and chooses an item of its combo box.
void Cocher(TFicheCriteresRequete &f, const QString &radio, const QString &combo = {}, int item = 0)
{
    // click() rather than setChecked, so the dialog reacts as it would to a user, including which
    // combo box it enables.
    Controle<QRadioButton>(f, radio)->click();
    if (!combo.isEmpty())
        Controle<QComboBox>(f, combo)->setCurrentIndex(item);
}

TEST(CriteresRequete, PremiereOuvertureSurTousLesAdherents)
{
    TFicheCriteresRequete fiche;
    EXPECT_EQ(fiche.windowTitle(), u"Critères de sélection des adhérents"_s);
    // Type 0 goes with the all-members choice, which is checked on first opening.
    EXPECT_EQ(fiche.Criteres().TypeCritere, 0);
    EXPECT_EQ(fiche.Criteres().Description, u"Tous les adhérents"_s);
    EXPECT_TRUE(Controle<QRadioButton>(fiche, u"RadioButtonTous"_s)->isChecked());
    const std::pair<QString, QStringList> listes[] = {
        {u"ComboBoxRelance"_s,
         {u"la licence"_s, u"la caution combinaison"_s, u"la location combinaison"_s, u"le forfait leçon"_s}},
        {u"ComboBoxCategorie"_s,
         {u"Ondine"_s, u"Caneton"_s, u"Benjamin"_s, u"Minime"_s, u"Cadet"_s, u"Junior"_s, u"Open"_s}},
        {u"ComboBoxLicence"_s, {u"Dirigeant"_s, u"Compétition"_s, u"Loisir"_s}},
    };
    for (const auto &[nom, items] : listes) {
        SCOPED_TRACE(nom.toStdString());
        auto *combo = Controle<QComboBox>(fiche, nom);
        QStringList vus;
        for (int i = 0; i < combo->count(); ++i)
            vus.append(combo->itemText(i));
        EXPECT_EQ(vus, items);
        // Each list starts on its first item while being disabled.
        EXPECT_EQ(combo->currentIndex(), 0);
        // Only the combo box of the checked choice can be used.
        EXPECT_FALSE(combo->isEnabled());
    }
}

TEST(CriteresRequete, ChaqueChoixDonneSesCriteresEtSaDescription)
{
    struct TCas {
        QString Radio;
        QString Combo;
        int Item;
        int Type;
        QString Description;
    };
    // Type numbers follow the choices: 1 for an unpaid item, 2 for a category, 3 for a licence, 0
    // for all members. Item is the index in the combo box, for example 4 in the category list is
    // Cadet.
    const TCas cas[] = {
        {u"RadioButtonRelance"_s, u"ComboBoxRelance"_s, 3, 1, u"Les adhérents qui n'ont pas payé le forfait leçon"_s},
        {u"RadioButtonCategorie"_s, u"ComboBoxCategorie"_s, 4, 2, u"Les adhérents de catégorie 'Cadet'"_s},
        {u"RadioButtonLicence"_s, u"ComboBoxLicence"_s, 1, 3, u"Les adhérents qui ont une licence 'Compétition'"_s},
        {u"RadioButtonRelance"_s, u"ComboBoxRelance"_s, 1, 1,
         u"Les adhérents qui n'ont pas payé la caution combinaison"_s},
        {u"RadioButtonTous"_s, {}, 0, 0, u"Tous les adhérents"_s},
    };
    // One dialog for all: each choice starts from the previous one, as at the club.
    TFicheCriteresRequete fiche;
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Description.toStdString());
        EXPECT_EQ(
            Choisir(
                fiche,
                [&](TFicheCriteresRequete &f) {
                    Cocher(f, c.Radio, c.Combo, c.Item);
                    // Only the combo box of the checked choice is enabled; with all members
                    // c.Combo is empty, so none of the three is enabled.
                    for (const QString &combo : {u"ComboBoxRelance"_s, u"ComboBoxCategorie"_s, u"ComboBoxLicence"_s})
                        EXPECT_EQ(Controle<QComboBox>(f, combo)->isEnabled(), combo == c.Combo);
                }),
            TFicheModale::ResultatOk);
        const TCriteresRequete &criteres = fiche.Criteres();
        EXPECT_EQ(criteres.TypeCritere, c.Type);
        EXPECT_EQ(criteres.Description, c.Description);
        // Description() answers the same text that the criteria hold.
        EXPECT_EQ(fiche.Description(), c.Description);
    }
    // The fields a choice does not use keep what earlier choices gave them.
    EXPECT_EQ(fiche.Criteres().Relance, 1);
    EXPECT_EQ(fiche.Criteres().Categorie, u"Cadet"_s);
    EXPECT_EQ(fiche.Criteres().Licence, u"Compétition"_s);
}

TEST(CriteresRequete, AnnulerGardeLesCriteresPrecedents)
{
    TFicheCriteresRequete fiche;
    ASSERT_EQ(
        Choisir(fiche, [](TFicheCriteresRequete &f) { Cocher(f, u"RadioButtonLicence"_s, u"ComboBoxLicence"_s, 2); }),
        TFicheModale::ResultatOk);
    // Chooses a category, then cancels.
    EXPECT_EQ(Choisir(
                  fiche,
                  [](TFicheCriteresRequete &f) { Cocher(f, u"RadioButtonCategorie"_s, u"ComboBoxCategorie"_s, 6); },
                  u"BoutonAnnuler"_s),
              TFicheModale::ResultatAnnuler);
    // The accepted licence choice survives: type 3 with item 2, Loisir, and Categorie stays empty
    // because the category choice was never accepted.
    EXPECT_EQ(fiche.Criteres().TypeCritere, 3);
    EXPECT_EQ(fiche.Criteres().Licence, u"Loisir"_s);
    EXPECT_EQ(fiche.Criteres().Categorie, u""_s);
    EXPECT_EQ(fiche.Criteres().Description, u"Les adhérents qui ont une licence 'Loisir'"_s);
    // The dialog shows the choice last made in it.
    EXPECT_TRUE(Controle<QRadioButton>(fiche, u"RadioButtonCategorie"_s)->isChecked());
}

// Opened again over the main window, the dialog opens where it opened the first time, in the middle
// of the screen.
TEST(CriteresRequete, ChaqueOuvertureAuMemeEndroit)
{
    // A visible parent window at a fixed place, for the dialog to open over.
    QWidget principale;
    principale.setGeometry(40, 60, 700, 500);
    principale.show();
    TFicheCriteresRequete fiche(&principale);
    std::vector<QRect> cadres;
    for (int fois = 0; fois < 2; ++fois)
        Choisir(fiche, [&cadres](TFicheCriteresRequete &f) { cadres.push_back(f.frameGeometry()); });
    ASSERT_EQ(cadres.size(), 2u);
    // The second opening keeps the frame of the first.
    EXPECT_EQ(cadres[1], cadres[0]);
    const QRect zone = fiche.screen()->availableGeometry();
    // A tolerance of 2 pixels around the centre of the screen's available area allows for
    // rounding.
    EXPECT_LE(std::abs(cadres[0].center().x() - zone.center().x()), 2);
    EXPECT_LE(std::abs(cadres[0].center().y() - zone.center().y()), 2);
}

} // namespace
