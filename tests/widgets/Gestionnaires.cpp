/*
 * Tests ConnecterGestionnaire. A handler that throws has its error recorded as an error box, and
 * the signal's next connection still runs. A member function gets only the signal arguments it
 * declares, and it stops being called once its receiver is destroyed. Messages are read from a
 * TEnregistreurMessages.
 */
#include "widgets/Gestionnaires.h"
#include "common/Arithmetique.h"
#include "common/Utilitaires.h"
#include "support/Enregistreur.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Requires exactly one recorded message. ASSERT_EQ in a void helper returns from the helper only,
// so the test goes on after a failure.
void VerifierErreurAffichee(const TEnregistreurMessages &messages, const QString &texte)
{
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Texte, texte);
    EXPECT_EQ(messages.Messages()[0].Titre, u"Erreur"_s);
    EXPECT_EQ(messages.Messages()[0].Options, Mb::Erreur);
}

// Each method records its call before throwing. Cocher throws only when checked, by the overflow
// of INT_MAX + 1, and Compter always throws, on a text that is no number.
struct TReceveur : QObject {
    void Cocher(bool coche)
    {
        Vus.push_back(coche);
        if (coche)
            Arithmetique::Somme(INT_MAX, 1);
    }
    void Compter()
    {
        ++NbAppels;
        TexteVersReel(u"douze"_s);
    }

    std::vector<bool> Vus;
    int NbAppels = 0;
};

} // namespace

TEST(Gestionnaires, LErreurDUnGestionnaireSAfficheEtNeVaPasPlusLoin)
{
    // The signal's emitter goes on after the error box: the handler connected next still runs.
    const struct {
        const char *nom;
        std::function<void()> gestionnaire;
        QString texte;
    } cas[] = {
        {"produit hors des entiers", [] { Arithmetique::Produit(INT_MAX, 2); },
         u"Dépassement de capacité d'un entier"_s},
        {"texte refusé", [] { TexteVersReel(u"douze"_s); }, u"'douze' n'est pas une valeur flottante correcte"_s},
        {"texte accentué refusé", [] { TexteVersReel(u"zéro€"_s); },
         u"'zéro€' n'est pas une valeur flottante correcte"_s},
    };
    // Each case gets its own recorder and button, so exactly one message per click is expected.
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TEnregistreurMessages messages;
        QPushButton bouton(u"Ok"_s);
        bool suivant = false;
        ConnecterGestionnaire(&bouton, &QPushButton::clicked, &bouton, c.gestionnaire);
        QObject::connect(&bouton, &QPushButton::clicked, &bouton, [&suivant] { suivant = true; });
        QTest::mouseClick(&bouton, Qt::LeftButton);
        VerifierErreurAffichee(messages, c.texte);
        EXPECT_TRUE(suivant);
    }
}

TEST(Gestionnaires, UneMethodePrendLesArgumentsDuSignalQuiLuiServent)
{
    TEnregistreurMessages messages;
    QCheckBox case_(u"Officielle"_s);
    TReceveur receveur;
    ConnecterGestionnaire(&case_, &QCheckBox::toggled, &receveur, &TReceveur::Cocher);
    // Compter declares no argument although toggled carries a bool. setChecked(true) emits toggled
    // once, so each handler runs once and both errors are recorded in connection order.
    ConnecterGestionnaire(&case_, &QCheckBox::toggled, &receveur, &TReceveur::Compter);
    case_.setChecked(true);
    EXPECT_EQ(receveur.Vus, std::vector<bool>{true});
    EXPECT_EQ(receveur.NbAppels, 1);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].Texte, u"Dépassement de capacité d'un entier"_s);
    EXPECT_EQ(messages.Messages()[1].Texte, u"'douze' n'est pas une valeur flottante correcte"_s);

    // Once the receiver is gone, nothing runs.
    messages.Effacer();
    {
        TReceveur passager;
        ConnecterGestionnaire(&case_, &QCheckBox::toggled, &passager, &TReceveur::Compter);
    }
    // Unchecking runs Cocher with false, which does not throw, and Compter only on the receiver
    // still alive, so one message follows.
    case_.setChecked(false);
    EXPECT_EQ(receveur.Vus, (std::vector<bool>{true, false}));
    EXPECT_EQ(messages.Messages().size(), 1u);
}
