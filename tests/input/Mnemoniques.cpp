// Alt and a letter that several controls of a dialog underline press the first of them in tab
// order, at every press alike, and never Annuler; any other letter is pressed as Qt presses it.

#include "support/Frappe.h"
#include "widgets/FicheModale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <gtest/gtest.h>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// How a control is left to the user.
enum TEtat { Actif, Inactif, Cache };

// A dialog whose label "&Adresse", button "&Ajouter" and "&Annuler" share their letter, and whose
// "&Modifier" has a letter of its own.
struct TFicheEssai {
    TFicheEssai()
    {
        auto *libelle = new QLabel(u"&Adresse :"_s, &Fiche);
        Adresse = new QLineEdit(u"Rue du Port"_s, &Fiche);
        libelle->setBuddy(Adresse);
        Ajouter = new QPushButton(u"&Ajouter"_s, &Fiche);
        QObject::connect(Ajouter, &QPushButton::clicked, [this] { ++Ajouts; });
        Annuler = new QPushButton(u"&Annuler"_s, &Fiche);
        Annuler->setObjectName(u"BoutonAnnuler"_s);
        QObject::connect(Annuler, &QPushButton::clicked, &Fiche, &QDialog::reject);
        Modifier = new QPushButton(u"&Modifier"_s, &Fiche);
        QObject::connect(Modifier, &QPushButton::clicked, [this] { ++Modifications; });
        Autre = new QLineEdit(&Fiche);
        auto *colonne = new QVBoxLayout(&Fiche);
        for (QWidget *w : std::initializer_list<QWidget *>{libelle, Adresse, Ajouter, Annuler, Modifier, Autre})
            colonne->addWidget(w);
    }

    enum TControle { CAdresse, CAjouter, CAnnuler };
    QWidget *Le(TControle c) const
    {
        const std::array<QWidget *, 3> controles{Adresse, Ajouter, Annuler};
        return controles.at(c);
    }

    TFicheModale Fiche{nullptr, u"FicheEssai"_s, u"Essai"_s};
    QLineEdit *Adresse;
    QPushButton *Ajouter;
    QPushButton *Annuler;
    QPushButton *Modifier;
    QLineEdit *Autre;
    int Ajouts = 0;
    int Modifications = 0;
};

} // namespace

TEST(Mnemoniques, LaLettrePartageePresseLePremierControleDansLOrdreDeTabulation)
{
    using F = TFicheEssai;
    using enum F::TControle;
    const struct {
        const char *Nom;
        F::TControle Ordre[3]; // the tab order of the three controls of the letter
        bool AdresseActive;
        TEtat Ajouter;
        int Ajouts; // after two presses
        F::TControle Focus;
    } cas[] = {
        {"le libellé d'abord", {CAdresse, CAjouter, CAnnuler}, true, Actif, 0, CAdresse},
        {"Ajouter d'abord", {CAjouter, CAdresse, CAnnuler}, true, Actif, 2, CAjouter},
        // Annuler is never the letter's, whatever its place.
        {"Annuler d'abord", {CAnnuler, CAjouter, CAdresse}, true, Actif, 2, CAjouter},
        // A label leads nowhere while its field is disabled.
        {"le libellé d'un champ inactif d'abord", {CAdresse, CAjouter, CAnnuler}, false, Actif, 2, CAjouter},
        // A button greyed or hidden cannot be pressed: the letter goes to the next control.
        {"Ajouter inactif d'abord", {CAjouter, CAdresse, CAnnuler}, true, Inactif, 0, CAdresse},
        {"Ajouter caché d'abord", {CAjouter, CAdresse, CAnnuler}, true, Cache, 0, CAdresse},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        TFicheEssai f;
        QWidget::setTabOrder(f.Le(c.Ordre[0]), f.Le(c.Ordre[1]));
        QWidget::setTabOrder(f.Le(c.Ordre[1]), f.Le(c.Ordre[2]));
        f.Adresse->setEnabled(c.AdresseActive);
        f.Ajouter->setEnabled(c.Ajouter != Inactif);
        if (c.Ajouter == Cache)
            f.Ajouter->hide();
        f.Autre->setFocus();
        f.Fiche.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Fiche));
        for (int fois = 0; fois < 2; ++fois)
            FrapperAuFocus(Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(f.Fiche.isVisible());
        EXPECT_EQ(f.Ajouts, c.Ajouts);
        EXPECT_EQ(QApplication::focusWidget(), f.Le(c.Focus));
    }
    // The field a label leads to is reached from the keyboard: what is typed replaces its text.
    TFicheEssai f;
    f.Autre->setFocus();
    f.Fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Fiche));
    QTest::keyClick(f.Autre, Qt::Key_A, Qt::AltModifier);
    Frapper(f.Adresse, u"Quai"_s);
    EXPECT_EQ(f.Adresse->text(), u"Quai"_s);
}

// A letter that one button alone underlines clicks it as Qt does, at each showing of the dialog: the
// focus stays in the field being typed in.
TEST(Mnemoniques, LaLettreDUnSeulBoutonLeCliqueEtLaisseLeFocus)
{
    TFicheEssai f;
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        f.Autre->setFocus();
        f.Fiche.show();
        // The offscreen platform does not activate again a window shown again.
        QApplication::setActiveWindow(&f.Fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Fiche));
        FrapperAuFocus(Qt::Key_M, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Modifications == fois; }, 1000));
        EXPECT_EQ(QApplication::focusWidget(), f.Autre);
        f.Fiche.hide();
    }
}

// A letter that only tab titles share, no button nor label, is left to Qt: each press shows the next
// of those tabs, at each showing of the dialog.
TEST(Mnemoniques, UneLettreDeSeulsOngletsMontreChacunDEux)
{
    TFicheModale fiche{nullptr, u"FicheOnglets"_s, u"Onglets"_s};
    auto *onglets = new QTabWidget(&fiche);
    for (const QString &titre : {u"&Général"_s, u"&Garanties"_s, u"&Notes"_s})
        onglets->addTab(new QLineEdit, titre);
    (new QVBoxLayout(&fiche))->addWidget(onglets);
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        onglets->setCurrentIndex(2);
        fiche.show();
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
        std::set<int> montres;
        for (int appui = 0; appui < 2; ++appui) {
            FrapperAuFocus(Qt::Key_G, Qt::AltModifier);
            montres.insert(onglets->currentIndex());
        }
        EXPECT_EQ(montres, (std::set<int>{0, 1}));
        fiche.hide();
    }
}
