// The member query list's lines and the field chooser that picks what they show.

#include "forms/members/Form_ImpressionAdherents.h"
#include "Apercus.h"
#include "preferences/Preferences.h"
#include "support/DrapeauxVisu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace {

// Sets every display flag for its lifetime, and then gives them back.
class TDrapeauxVisu {
public:
    // Records each flag's current value in the order DrapeauxVisu() yields them before overwriting
    // it, so the destructor can restore them by index; this relies on DrapeauxVisu() giving the
    // same pointers in the same order on each call.
    explicit TDrapeauxVisu(bool valeur)
    {
        for (bool *d : DrapeauxVisu()) {
            FAvant.push_back(*d);
            *d = valeur;
        }
    }
    // Runs on any exit from the enclosing scope, including a failed ASSERT that returns early, so
    // one test's flag settings never reach the next test.
    ~TDrapeauxVisu()
    {
        for (std::size_t i = 0; i < FAvant.size(); ++i)
            *DrapeauxVisu()[i] = FAvant[i];
    }

private:
    // Values saved before the overwrite, at the same positions as the pointers from
    // DrapeauxVisu().
    std::vector<bool> FAvant;
};

// Builds a member linked to `adherents` but not yet added to it; the caller either keeps the
// pointer or hands it to AjouterAdherent. The licence amount defaults to 0.
std::unique_ptr<TAdherent> Membre(TAdherents &adherents, const QString &nom, const QString &prenom, double licence = 0)
{
    auto a = std::make_unique<TAdherent>(&adherents);
    a->SetNom(nom);
    a->SetPrenom(prenom);
    a->SetMontantLicence(licence);
    return a;
}

// Looks up a check box by object name; findChild gives null when none matches, and the tests
// dereference the result directly.
QCheckBox *Case(QWidget &w, const QString &nom)
{
    return w.findChild<QCheckBox *>(nom);
}

} // namespace

// With every flag off, only the name and first name appear. With every flag on, each field follows
// as " - Label : value" in a fixed order. Amounts get two decimals (45.5 gives "45.50", 150 gives
// "150.00"), booleans read Oui or Non, and fields never set still appear: the competition licence
// shows "Non" and the lesson package "0.00".
TEST(LigneAdherent, LeNomPuisChaqueChampChoisiDansSonOrdre)
{
    TAdherents adherents;
    auto a = Membre(adherents, QStringLiteral("LE GALL"), QStringLiteral("Maëlys"), 45.5);
    a->SetSexe(QStringLiteral("F"));
    a->SetDateNaissance(EncoderDate(2008, 7, 14));
    a->SetLieuNaissance(QStringLiteral("Quimper"));
    a->SetVille(QStringLiteral("Penmarch"));
    a->SetTel1(QStringLiteral("02 98 00 00 01"));
    a->SetTel2(QStringLiteral("06 00 00 00 02"));
    a->SetNumeroLicence(QStringLiteral("FFS-4521"));
    a->SetDateDelivrance(EncoderDate(2024, 9, 2));
    a->SetCertificatMedical(true);
    a->SetClassement(7);
    a->SetLicenceDirigeant(true);
    a->SetCautionCombinaison(150);
    a->SetLocationCombinaison(30.25);

    {
        // Inner scope: `aucun` restores the original flags when it closes, and `tous` then saves
        // those same originals before setting every flag on.
        TDrapeauxVisu aucun(false);
        EXPECT_EQ(TFicheImpressionAdherents::LigneAdherent(*a), QStringLiteral("LE GALL Maëlys"));
    }
    TDrapeauxVisu tous(true);
    EXPECT_EQ(TFicheImpressionAdherents::LigneAdherent(*a),
              QStringLiteral("LE GALL Maëlys - Sexe : F - Date naissance : 14/07/2008 - Lieu naissance : Quimper"
                             " - Ville : Penmarch - Tél. 1 : 02 98 00 00 01 - Tél. 2 : 06 00 00 00 02"
                             " - Numéro licence : FFS-4521 - Date délivrance licence : 02/09/2024"
                             " - Certificat médical : Oui - Licence compétition : Non - Classement compétition : 7"
                             " - Licence dirigeant : Oui - Montant licence : 45.50 - Caution combinaison : 150.00"
                             " - Location combinaison : 30.25 - Forfait leçon : 0.00"));
}

// A member without a birth or licence date has none on the list, never day 0's "30/12/1899".
TEST(LigneAdherent, SansDateRienNeSAffiche)
{
    // Only name, first name and licence amount are set, so both dates keep their unset value.
    TAdherents adherents;
    auto a = Membre(adherents, QStringLiteral("LE GALL"), QStringLiteral("Maëlys"), 45.5);
    TDrapeauxVisu tous(true);
    const QString ligne = TFicheImpressionAdherents::LigneAdherent(*a);
    // The two spaces after the colon are the label's space and the separator's space with an empty
    // value between them.
    EXPECT_TRUE(ligne.contains(QStringLiteral(" - Date naissance :  - Lieu naissance : "))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral(" - Date délivrance licence :  - Certificat"))) << ligne.toStdString();
    EXPECT_FALSE(ligne.contains(QStringLiteral("1899"))) << ligne.toStdString();
}

// The criteria description comes first, then the members in French order with case ignored.
// "Dupont anne" precedes "dupont Zoé" because the first name breaks the tie on equal surnames. Ç
// sorts with C, É with E and Œ as O followed by E. The member with a licence amount of 30 is
// missing from the expected list.
TEST(RemplirLignes, CriteresEnTeteEtMembresDansLOrdreFrancaisSansEgardALaCasse)
{
    // The test bench supplies the progress and field-chooser dialogs that the preview's
    // constructor takes.
    TBancApercus banc;
    // With the flags off, each member line is just the name and first name.
    TDrapeauxVisu aucun(false);
    TAdherents adherents;
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("MARTIN"), QStringLiteral("Paul")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("dupont"), QStringLiteral("Zoé")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Payé"), QStringLiteral("Déjà"), 30));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Dupont"), QStringLiteral("anne")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Abadie"), QStringLiteral("Luc")));
    // Accented capitals and ligatures among their letters, as on the database page.
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Œillet"), QStringLiteral("Rose")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Étchebarne"), QStringLiteral("Iñaki")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Zubiri"), QStringLiteral("Peio")));
    adherents.AjouterAdherent(Membre(adherents, QStringLiteral("Çelik"), QStringLiteral("Deniz")));
    TCriteresRequete impayes;
    impayes.TypeCritere = 1; // licence not paid
    impayes.Description = QStringLiteral("Licences impayées");

    TFicheImpressionAdherents apercu(banc.Progression, banc.ChoixChamps);
    apercu.SetAdherents(&adherents);
    apercu.SetCriteres(&impayes);
    apercu.RemplirLignes();
    EXPECT_EQ(
        apercu.Lignes(),
        (QStringList{QStringLiteral("Licences impayées"), QStringLiteral("Abadie Luc"), QStringLiteral("Çelik Deniz"),
                     QStringLiteral("Dupont anne"), QStringLiteral("dupont Zoé"), QStringLiteral("Étchebarne Iñaki"),
                     QStringLiteral("MARTIN Paul"), QStringLiteral("Œillet Rose"), QStringLiteral("Zubiri Peio")}));

    // The criteria head the list even when nobody meets them; without them there is only an error.
    impayes.Relance = 4;
    // Setting Relance to 4 leaves no member matching, yet the description line is still produced.
    apercu.RemplirLignes();
    EXPECT_EQ(apercu.Lignes(), QStringList{QStringLiteral("Licences impayées")});
    // With no criteria, the list is rebuilt as the single line "Erreur".
    apercu.SetCriteres(nullptr);
    apercu.RemplirLignes();
    EXPECT_EQ(apercu.Lignes(), QStringList{QStringLiteral("Erreur")});
    // Showing the preview with only the error line still gives one page that gets drawn.
    apercu.show();
    EXPECT_EQ(apercu.NbPages(), 1);
    EXPECT_TRUE(PagesDessinees(apercu));
    apercu.hide();
}

// The dialog has 18 boxes. Name and first name are ticked and disabled, matching how every list
// line starts with them whatever the flags say.
TEST(FicheChoixChamps, Fenetre)
{
    TDrapeauxVisu aucun(false);
    TFicheChoixChamps fiche;
    EXPECT_EQ(fiche.objectName(), QStringLiteral("FicheChoixChamps"));
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Champs à visualiser"));
    EXPECT_EQ(fiche.findChild<QGroupBox *>()->title(), QStringLiteral("Champs "));
    EXPECT_EQ(fiche.findChildren<QCheckBox *>().size(), 18);
    for (const QString &nom : {QStringLiteral("CheckBoxNom"), QStringLiteral("CheckBoxPrenom")}) {
        EXPECT_TRUE(Case(fiche, nom)->isChecked());
        EXPECT_FALSE(Case(fiche, nom)->isEnabled());
    }
    EXPECT_EQ(Case(fiche, QStringLiteral("CheckBoxForfaitLecon"))->text(), QStringLiteral("Forfait leçon"));
    EXPECT_TRUE(fiche.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->isDefault());
}

// OK copies every box into its flag; cancel copies none. The dialog is opened twice on the same
// instance.
TEST(FicheChoixChamps, OkEcritChaqueCaseDansSonDrapeauAnnulerRien)
{
    TDrapeauxVisu aucun(false);
    // Set after `aucun`, so Tel2 is the only flag on when the dialog first opens.
    VisuTel2 = true;
    TFicheChoixChamps fiche;
    // The opening check that Tel2 is ticked proves, on the second opening, that the untick made
    // before cancelling was not kept.
    const auto cocher = [](TFicheChoixChamps &f, bool confirmer) {
        EXPECT_TRUE(Case(f, QStringLiteral("CheckBoxTel2"))->isChecked());
        Case(f, QStringLiteral("CheckBoxTel2"))->setChecked(false);
        Case(f, QStringLiteral("CheckBoxDateDelivrance"))->setChecked(true);
        Case(f, QStringLiteral("CheckBoxForfaitLecon"))->setChecked(true);
        QTest::mouseClick(
            f.findChild<QPushButton *>(confirmer ? QStringLiteral("BoutonOk") : QStringLiteral("BoutonAnnuler")),
            Qt::LeftButton);
    };

    // The action is queued before ShowModal, because ShowModal returns only after the click closes
    // the dialog.
    QuandVisible<TFicheChoixChamps>([&cocher](TFicheChoixChamps &f) { cocher(f, false); });
    EXPECT_EQ(fiche.ShowModal(), TFicheModale::ResultatAnnuler);
    EXPECT_TRUE(VisuTel2);
    EXPECT_FALSE(VisuDelivrance);
    EXPECT_FALSE(VisuForfaitLecon);

    // The cancelled choice is not shown again as if it had been kept.
    QuandVisible<TFicheChoixChamps>([&cocher](TFicheChoixChamps &f) { cocher(f, true); });
    EXPECT_EQ(fiche.ShowModal(), TFicheModale::ResultatOk);
    EXPECT_FALSE(VisuTel2);
    EXPECT_TRUE(VisuDelivrance);
    EXPECT_TRUE(VisuForfaitLecon);
    // Sexe was never ticked, and OK writes its unticked box back as false.
    EXPECT_FALSE(VisuSexe);
}

// The preview's field-chooser command rebuilds the lines only when the choice is confirmed.
TEST(FicheImpressionAdherents, LeChoixDesChampsRefaitLesLignes)
{
    TBancApercus banc;
    TDrapeauxVisu aucun(false);
    TFicheImpressionAdherents apercu(banc.Progression, banc.ChoixChamps);
    apercu.SetAdherents(&banc.Exercice.Adherents());
    apercu.SetCriteres(&banc.Criteres);
    apercu.show();
    // Expected line count for the bench's criteria and members.
    ASSERT_EQ(apercu.Lignes().size(), 1 + 1 + TBancApercus::NbAdherentsListes);
    // Index 1 is the first member line, showing the name only because every flag is off.
    EXPECT_EQ(apercu.Lignes().at(1), QStringLiteral("Etcheverry Maïa"));

    // Queues the dialog action first, then triggers the preview's command, which opens the dialog.
    const auto choisir = [&apercu](bool confirmer) {
        QuandVisible<TFicheChoixChamps>([confirmer](TFicheChoixChamps &f) {
            Case(f, QStringLiteral("CheckBoxSexe"))->setChecked(true);
            QTest::mouseClick(
                f.findChild<QPushButton *>(confirmer ? QStringLiteral("BoutonOk") : QStringLiteral("BoutonAnnuler")),
                Qt::LeftButton);
        });
        Bouton(apercu, QStringLiteral("BoutonChoixChamps"))->trigger();
    };
    // Cancelled: the member line keeps its name-only form.
    choisir(false);
    EXPECT_EQ(apercu.Lignes().at(1), QStringLiteral("Etcheverry Maïa"));
    choisir(true);
    EXPECT_TRUE(VisuSexe);
    // After OK, the sex is appended to every member line, as shown for the first two.
    EXPECT_EQ(apercu.Lignes().at(1), QStringLiteral("Etcheverry Maïa - Sexe : F"));
    EXPECT_EQ(apercu.Lignes().at(2), QStringLiteral("Membre01 Prénom - Sexe : M"));
    apercu.hide();
}
