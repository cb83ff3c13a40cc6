// The mail merge's follow-up of its jobs, read step by step on a print system of the test's own:
// what the progress window is told of the letters, the printer and the print system after each
// reading. A stopped printer or a silent print system is said only while letters wait for it.

#include "platform/qt/SuiviTravaux.h"
#include "support/FilesScriptees.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One step of a case: what it does to the print system and the tracker, and the state expected
// right after it.
struct TEtape {
    const char *Quoi;
    std::function<void(TFilesScriptees &, TSuiviTravaux &)> Action;
    // In the table the counts come first, then the titles not printed, then the printer and system
    // flags, matching the checks below.
    TEtatCopies Attendu;
};

// Hands one letter to the tracker. A failed ASSERT here ends only this helper, and the step goes
// on.
void Remettre(TSuiviTravaux &suivi, const QString &titre)
{
    ASSERT_EQ(suivi.Preparer(titre), QString());
    // Both calls answer an empty string when they accept the letter.
    ASSERT_EQ(suivi.Remettre(u"/nulle-part/"_s + titre + u".pdf"_s, titre), QString());
}

// Takes the print system too, so it matches TEtape::Action and can stand alone as a step.
void Lire(TFilesScriptees &, TSuiviTravaux &suivi)
{
    suivi.Suivre(true);
}

void RemettreEtLire(TFilesScriptees &files, TSuiviTravaux &suivi, const QStringList &titres)
{
    for (const QString &titre : titres)
        Remettre(suivi, titre);
    Lire(files, suivi);
}

} // namespace

TEST(SuiviTravaux, LImprimanteEtLeSystemeNeSontDitsQueQuandDesLettresLesAttendent)
{
    using F = TFilesScriptees;
    using S = TSuiviTravaux;
    const struct {
        const char *Nom;
        std::vector<TEtape> Etapes;
    } cas[] = {
        {"deux groupes sur une imprimante en route",
         {
             {"avant la première lettre", [](F &, S &) {}, {}},
             {"le premier groupe imprimé",
              [](F &f, S &s) {
                  // Two letters handed over on a running queue, then read: both count as printed.
                  RemettreEtLire(f, s, {u"M001"_s, u"M002"_s});
              },
              {2, 0}},
             {"entre les groupes", Lire, {2, 0}},
             {"le second groupe imprimé", [](F &f, S &s) { RemettreEtLire(f, s, {u"M003"_s}); }, {3, 0}},
         }},
        {"une imprimante arrêtée dont les lettres sont annulées d'ailleurs",
         {
             {"les lettres attendent l'imprimante",
              [](F &f, S &s) {
                  f.Queues[u"Bureau"_s].Arretee = true;
                  RemettreEtLire(f, s, {u"M001"_s, u"M002"_s});
              },
              {0, 2, {}, true}},
             {"plus rien ne l'attend",
              [](F &f, S &s) {
                  // Cancelled outside the tracker, the two letters become not printed. With
                  // nothing waiting, the printer is no longer said to be stopped, although it
                  // still is.
                  for (F::TTravail &t : f.Travaux)
                      t.Etat = TTravailImpression::Annule;
                  Lire(f, s);
              },
              {0, 0, {u"M001"_s, u"M002"_s}}},
             {"une nouvelle lettre l'attend",
              [](F &f, S &s) { RemettreEtLire(f, s, {u"M003"_s}); },
              {0, 1, {u"M001"_s, u"M002"_s}, true}},
             {"remise en route",
              [](F &f, S &s) {
                  f.Queues[u"Bureau"_s].Arretee = false;
                  Lire(f, s);
              },
              {1, 0, {u"M001"_s, u"M002"_s}}},
         }},
        {"un système d'impression qui se tait, puis répond",
         {
             {"il se tait",
              [](F &f, S &s) {
                  Remettre(s, u"M001"_s);
                  // Silenced after the letter is handed over, so the reading finds one letter
                  // waiting and no answer.
                  f.Repond = false;
                  Lire(f, s);
              },
              {0, 1, {}, false, true}},
             {"il répond",
              [](F &f, S &s) {
                  f.Repond = true;
                  Lire(f, s);
              },
              {1, 0}},
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case gets a new print system and tracker, while its steps share them, so counts
        // build up from step to step, as in 2 then 3.
        TFilesScriptees files;
        TSuiviTravaux suivi({});
        for (const TEtape &etape : c.Etapes) {
            SCOPED_TRACE(etape.Quoi);
            etape.Action(files, suivi);
            const TEtatCopies vu = suivi.Etat(0);
            EXPECT_EQ(vu.Imprimees, etape.Attendu.Imprimees);
            EXPECT_EQ(vu.AImprimer, etape.Attendu.AImprimer);
            EXPECT_EQ(vu.NonImprimees, etape.Attendu.NonImprimees);
            EXPECT_EQ(vu.ImprimanteArretee, etape.Attendu.ImprimanteArretee);
            EXPECT_EQ(vu.SystemeMuet, etape.Attendu.SystemeMuet);
        }
    }
}
