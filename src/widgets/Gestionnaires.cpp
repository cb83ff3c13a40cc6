#include "widgets/Gestionnaires.h"

#include "common/Utilitaires.h"

#include <exception>

void ExecuterGestionnaire(const std::function<void()> &gestionnaire)
{
    try {
        gestionnaire();
    } catch (const EConvertError &e) {
        AfficherMessage(e.Message(), QStringLiteral("Erreur"), Mb::Erreur);
    } catch (const std::exception &e) {
        AfficherMessage(QString::fromUtf8(e.what()), QStringLiteral("Erreur"), Mb::Erreur);
    }
}
