// The participant list preview's own commands, the comment at the head of the list and the copy
// to the clipboard, and the comment dialog with its stored value.

#include "forms/competitions/Form_ImpressionCompet.h"
#include "Apercus.h"
#include "common/Registre.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Registry section and value under which the dialog stores the comment; the test reads them back
// with LireRegistreChaine.
const QString Section = QStringLiteral("Edition participants");
const QString Valeur = QStringLiteral("Commentaire");

QLineEdit *Edit(TFicheSaisieCommentaire &f)
{
    return f.findChild<QLineEdit *>(QStringLiteral("EditCommentaire"));
}

// Types `texte` in place of the comment shown, then confirms or cancels.
void Saisir(const QString &texte, bool confirmer)
{
    // Queues the action for the dialog's next showing. The edit must hold focus, and selectAll
    // makes the typed keys replace the shown comment instead of appending to it.
    QuandVisible<TFicheSaisieCommentaire>([texte, confirmer](TFicheSaisieCommentaire &f) {
        EXPECT_EQ(f.focusWidget(), Edit(f));
        Edit(f)->selectAll();
        QTest::keyClicks(Edit(f), texte);
        QTest::mouseClick(
            f.findChild<QPushButton *>(confirmer ? QStringLiteral("BoutonOk") : QStringLiteral("BoutonAnnuler")),
            Qt::LeftButton);
    });
}

} // namespace

// Checks the dialog's name, title, label text and button setup.
TEST(FicheSaisieCommentaire, Fenetre)
{
    TFicheSaisieCommentaire f;
    EXPECT_EQ(f.objectName(), QStringLiteral("FicheSaisieCommentaire"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Saisie d'un commentaire..."));
    EXPECT_EQ(f.findChild<QLabel *>()->text(), QStringLiteral("Commentaire qui apparaîtra  en en-tête du document :"));
    EXPECT_TRUE(f.findChild<QPushButton *>(QStringLiteral("BoutonOk"))->isDefault());
    EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("BoutonAnnuler"))->text(), QStringLiteral("&Annuler"));
}

// The stored comment is read when the dialog opens and written only on OK.
TEST(FicheSaisieCommentaire, LitEtEcritLeCommentaireStocke)
{
    TReglagesTemporaires reglages;
    TFicheSaisieCommentaire f;
    // With nothing stored yet, the getter gives "Liste des participants".
    EXPECT_EQ(TFicheSaisieCommentaire::GetCommentaire(), QStringLiteral("Liste des participants"));

    QString montre;
    // Records what the edit shows on opening, then cancels through reject().
    QuandVisible<TFicheSaisieCommentaire>([&montre](TFicheSaisieCommentaire &fiche) {
        montre = Edit(fiche)->text();
        fiche.reject();
    });
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatAnnuler);
    EXPECT_EQ(montre, QStringLiteral("Liste des participants"));

    // After OK, the typed text is stored under Section/Valeur and returned by the getter.
    Saisir(QStringLiteral("Finale du Pays Basque"), true);
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatOk);
    EXPECT_EQ(LireRegistreChaine(Section, Valeur, QString()), QStringLiteral("Finale du Pays Basque"));
    EXPECT_EQ(TFicheSaisieCommentaire::GetCommentaire(), QStringLiteral("Finale du Pays Basque"));

    // A cancelled entry leaves the previously stored comment in place.
    Saisir(QStringLiteral("Brouillon"), false);
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatAnnuler);
    EXPECT_EQ(TFicheSaisieCommentaire::GetCommentaire(), QStringLiteral("Finale du Pays Basque"));

    // An emptied comment stays empty: the list then prints its title alone.
    QuandVisible<TFicheSaisieCommentaire>([](TFicheSaisieCommentaire &fiche) {
        // The dialog reopens showing the last confirmed comment, not the cancelled draft.
        EXPECT_EQ(Edit(fiche)->text(), QStringLiteral("Finale du Pays Basque"));
        Edit(fiche)->clear();
        // Calls the OK handler directly on an emptied field.
        fiche.BoutonOkClick();
    });
    EXPECT_EQ(f.ShowModal(), TFicheModale::ResultatOk);
    // An empty stored comment comes back empty, not as the default title.
    EXPECT_EQ(TFicheSaisieCommentaire::GetCommentaire(), QString());
}

// A comment entered through the preview's own command appears on the printed page and replaces the
// default title.
TEST(FicheImpressionCompet, LeCommentaireSaisiEnTeteDeLaListe)
{
    TBancApercus banc;
    // The preview uses the bench's comment dialog, the same one that Saisir's queued action acts
    // on.
    TFicheImpressionCompet apercu(banc.Progression, banc.SaisieCommentaire);
    apercu.SetCompet(banc.Compet);
    apercu.SetCategorie(0);
    apercu.show();
    // Queued before the command, which opens the dialog.
    Saisir(QStringLiteral("Finale du Pays Basque"), true);
    Bouton(apercu, QStringLiteral("BoutonCommentaire"))->trigger();
    apercu.BoutonPrintClick();
    apercu.hide();

    // The bench's PDF printer keeps each job, so exactly one job is expected from this one print.
    ASSERT_EQ(banc.Pdf.Imprimes().size(), 1u);
    const QString page = TImprimantesPdf::TextePage(banc.Pdf.Imprimes()[0], 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Finale du Pays Basque")));
    EXPECT_FALSE(page.contains(QStringLiteral("Liste des participants")));
}

// Copy puts a picture of the list on the clipboard, and only when a competition is set.
TEST(FicheImpressionCompet, CopieDansLePressePapierCommeLApercu)
{
    TBancApercus banc;
    QClipboard *pressePapier = QGuiApplication::clipboard();
    pressePapier->clear();
    TFicheImpressionCompet apercu(banc.Progression, banc.SaisieCommentaire);
    Bouton(apercu, QStringLiteral("BoutonCopier"))->trigger();
    // The clipboard was cleared above, so a null image means the copy put nothing there.
    EXPECT_TRUE(pressePapier->image().isNull()); // no competition, no picture

    apercu.SetCompet(banc.Compet);
    apercu.show();
    Bouton(apercu, QStringLiteral("BoutonCopier"))->trigger();
    const QImage image = pressePapier->image();
    int largeur = 2100;
    int hauteur = 2 * 2970;
    // The logical width and height are converted to pixels in place; the call must report success
    // on both before the sizes are compared.
    ASSERT_TRUE(LongueurLogiqueVersPixels(largeur) && LongueurLogiqueVersPixels(hauteur));
    EXPECT_EQ(image.size(), QSize(largeur, hauteur));
    // The same list as on screen: no printed header, the framed title with its comment.
    const QImage ecran = PaintBox(apercu)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), ecran);
    apercu.hide();
}
