#include "widgets/Gestionnaires.h"

#include "common/Utilitaires.h"

#include <exception>

void ExecuterGestionnaire(const std::function<void()> &gestionnaire)
{
    try {
        gestionnaire();
    } catch (const std::exception &e) {
        // The program's own errors carry their message in UTF-8 here (EErreurMessage).
        AfficherMessage(QString::fromUtf8(e.what()), QStringLiteral("Erreur"), Mb::Erreur);
    }
}
