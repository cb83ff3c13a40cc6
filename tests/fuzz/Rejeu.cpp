// The fuzzing corpora of the season-file load and of the document reader, replayed in every test run.

#include "VerificationChargement.h"
#include "VerificationDocumentOdf.h"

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

TEST(CorpusDocument, ChaqueDocumentSeLitOuEstRefuse)
{
    const QDir corpus(QStringLiteral(KORVANEL_CORPUS_DOCUMENT));
    const QStringList fichiers = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(fichiers.size(), 5);
    for (const QString &nom : fichiers) {
        QFile f(corpus.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        EXPECT_EQ(VerifierDocumentOdf(f.readAll()), std::string()) << nom.toStdString();
    }
}
