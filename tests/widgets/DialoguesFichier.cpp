/*
 * Writes a text file to a temporary folder and opens the program's file chooser on it. It hands
 * QuandVisible a callback that reads the file's row from the dialog's tree view and then rejects
 * the dialog, so ChoisirFichier returns.
 */
#include "widgets/DialoguesFichier.h"
#include "support/Enregistreur.h"
#include "support/QuandVisible.h"

#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The file dialog's list names the types of files in French, as every text of the program, while the
// program's own numbers keep their point once it is closed.
TEST(DialoguesFichier, LesTypesDeFichiersSontNommesEnFrancais)
{
    TReglagesTemporaires reglages;
    QTemporaryDir dossier;
    QFile lettre(dossier.filePath(u"lettre.txt"_s));
    ASSERT_TRUE(lettre.open(QIODevice::WriteOnly));
    lettre.write("Bonjour\n");
    lettre.close();

    QString type;
    QuandVisible<QFileDialog>([&type](QFileDialog &dialogue) {
        const auto *liste = dialogue.findChild<QTreeView *>(u"treeView"_s);
        ASSERT_NE(liste, nullptr);
        const auto typeDeLaLettre = [liste] {
            const QAbstractItemModel *modele = liste->model();
            // Column 2 of the list is its type column, and the rows are looked up under the view's
            // root index, the folder shown.
            for (int ligne = 0; ligne < modele->rowCount(liste->rootIndex()); ++ligne) {
                const QModelIndex nom = modele->index(ligne, 0, liste->rootIndex());
                if (nom.data().toString() == u"lettre.txt"_s)
                    return nom.siblingAtColumn(2).data().toString();
            }
            return QString();
        };
        // The folder's rows may not be listed yet when the callback runs, so the lookup is retried
        // for up to 5 s. The assignment inside the predicate keeps the last text read for the
        // check after the dialog closes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(type = typeDeLaLettre()).isEmpty(); }, 5000));
        dialogue.reject();
    });
    ChoisirFichier(nullptr, u"Ouverture"_s, {u"Tous les fichiers (*)"_s}, QString(), dossier.filePath(u"lettre.txt"_s),
                   false);
    EXPECT_EQ(type, u"document texte brut"_s);
    EXPECT_EQ(QLocale().decimalPoint(), u"."_s);
}

} // namespace
