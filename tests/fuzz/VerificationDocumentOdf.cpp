/*
 * Checks that a flat text document survives a round trip of reading and writing.
 * VerifierDocumentOdf reads the bytes, collects its words, writes them out, and reads the result
 * again through Relire, comparing both words and bytes. It then rewrites the first and last words
 * and checks that the filled copy also writes again byte for byte. Relire turns a read error into
 * the fault text, prefixed with the step that failed.
 */
#include "VerificationDocumentOdf.h"

#include "platform/DocumentOdf.h"

#include <QStringList>
#include <optional>

namespace {

// Words are indexed from 1 to Count inclusive.
QStringList Mots(TDocumentOdf &document)
{
    QStringList mots;
    for (int i = 1; i <= document.Count(); ++i)
        mots.append(document.Text(i));
    return mots;
}

std::optional<TDocumentOdf> Relire(const QByteArray &octets, std::string &faute, const char *etape)
{
    try {
        return TDocumentOdf::Lire(octets);
    } catch (const EErreurTraitementTexte &erreur) {
        faute = std::string(etape) + ": " + erreur.Message().toStdString();
        return std::nullopt;
    }
}

} // namespace

std::string VerifierDocumentOdf(const QByteArray &octets)
{
    std::optional<TDocumentOdf> document;
    try {
        document = TDocumentOdf::Lire(octets);
    } catch (const EErreurTraitementTexte &) {
        // A refused read is an accepted outcome, not a fault.
        return {}; // refused with the read error
    }
    std::string faute;
    const QStringList mots = Mots(*document);
    const QByteArray ecrit = document->Ecrire();
    std::optional<TDocumentOdf> relu = Relire(ecrit, faute, "the written file does not read again");
    if (!relu)
        return faute;
    if (Mots(*relu) != mots)
        return "the written file reads into other words";
    if (relu->Ecrire() != ecrit)
        return "the written file is not written again byte for byte";
    // An empty document has no word for SetText to rewrite.
    if (mots.isEmpty())
        return {};
    // A value with what a member's record may hold: blanks, a line end, XML's special characters.
    document->SetText(1, QStringLiteral("1 rue  des <Pins> & \"Dunes\"\r\nBP 12 "));
    // With three words, the first and third are rewritten; with a single word, this replaces the
    // value just set at index 1.
    document->SetText(int(mots.size()), QStringLiteral("\tfin"));
    const QByteArray rempli = document->Ecrire();
    std::optional<TDocumentOdf> reluRempli = Relire(rempli, faute, "a filled copy does not read again");
    if (!reluRempli)
        return faute;
    // Only the bytes are compared here, because the words were deliberately changed.
    if (reluRempli->Ecrire() != rempli)
        return "a filled copy is not written again byte for byte";
    return {};
}
