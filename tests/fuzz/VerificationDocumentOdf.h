#pragma once
// What reading any flat text document must give: no crash, and either the read error or a model
// whose written file reads again into the same words and is written again byte for byte, also
// once a word has been rewritten. Shared by the ordinary tests and the fuzzing target.

#include <QByteArray>
#include <string>

// The fault found, or the empty text.
std::string VerifierDocumentOdf(const QByteArray &octets);
