#include "platform/TraitementTexte.h"

EErreurTraitementTexte::EErreurTraitementTexte(const QString &message)
    : std::runtime_error(message.toStdString()), FMessage(message)
{
}
