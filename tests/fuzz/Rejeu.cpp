// The fuzzing corpora of the season-file load and of the document reader, replayed in every test run.

#include "VerificationChargement.h"
#include "VerificationDocumentOdf.h"
#include "platform/DocumentOdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each seed of the load corpus must pass VerifierChargement with an empty answer.
TEST(CorpusChargement, ChaqueFichierSeCharge)
{
    const QDir corpus(QStringLiteral(KORVANEL_CORPUS_CHARGEMENT));
    const QStringList fichiers = corpus.entryList(QDir::Files, QDir::Name);
    // Requiring at least five files keeps an empty or wrong corpus folder from passing with
    // nothing checked.
    ASSERT_GE(fichiers.size(), 5);
    // One folder serves every seed, because VerifierChargement writes fixed file names and
    // overwrites them on each call.
    QTemporaryDir dossier;
    for (const QString &nom : fichiers) {
        QFile f(corpus.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        EXPECT_EQ(VerifierChargement(f.readAll(), dossier.path()), std::string()) << nom.toStdString();
    }
}

// Each document seed must pass VerifierDocumentOdf and then either read or throw
// EErreurTraitementTexte, exactly as the `refuses` list says.
TEST(CorpusDocument, ChaqueDocumentSeLitOuEstRefuse)
{
    const QDir corpus(QStringLiteral(KORVANEL_CORPUS_DOCUMENT));
    const QStringList fichiers = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(fichiers.size(), 5);
    // The seeds that hold a fault the reader refuses; every other one reads.
    const QStringList refuses{QStringLiteral("prefixe-redefini.fodt"), QStringLiteral("utf16-demi-caracteres.fodt"),
                              QStringLiteral("utf7.fodt")};
    for (const QString &nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        QFile f(corpus.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The verification also runs on the seeds the reader refuses.
        EXPECT_EQ(VerifierDocumentOdf(octets), std::string());
        bool refuse = false;
        try {
            TDocumentOdf::Lire(octets);
        } catch (const EErreurTraitementTexte &) {
            refuse = true;
        }
        // A listed seed that reads, or an unlisted seed that is refused, fails the test.
        EXPECT_EQ(refuse, refuses.contains(nom));
    }
}
