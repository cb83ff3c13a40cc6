// The fuzzing corpus of the season-file load, replayed in every test run.

#include "VerificationChargement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CorpusChargement, ChaqueFichierSeCharge)
{
    const QDir corpus(QStringLiteral(KORVANEL_CORPUS_CHARGEMENT));
    const QStringList fichiers = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(fichiers.size(), 5);
    QTemporaryDir dossier;
    for (const QString &nom : fichiers) {
        QFile f(corpus.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        EXPECT_EQ(VerifierChargement(f.readAll(), dossier.path()), std::string()) << nom.toStdString();
    }
}
