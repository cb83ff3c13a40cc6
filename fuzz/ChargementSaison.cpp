// libFuzzer target of the season-file load: every input must pass the same check as the seed
// files of the ordinary tests.

#include "fuzz/VerificationChargement.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static QTemporaryDir dossier;
    const std::string faute =
        VerifierChargement(QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille)), dossier.path());
    if (!faute.empty()) {
        std::fprintf(stderr, "fault: %s\n", faute.c_str());
        std::abort();
    }
    return 0;
}
