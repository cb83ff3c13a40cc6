// libFuzzer target of the word processor's document reader: every input must pass the same check
// as the seed files of the ordinary tests.

#include "fuzz/VerificationDocumentOdf.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const std::string faute =
        VerifierDocumentOdf(QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    if (!faute.empty()) {
        std::fprintf(stderr, "fault: %s\n", faute.c_str());
        std::abort();
    }
    return 0;
}
