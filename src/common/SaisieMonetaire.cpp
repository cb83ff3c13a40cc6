#include "common/SaisieMonetaire.h"

bool CaractereMonetaireAdmis(QChar caractere, const QString &texte, int debutSelection, bool moinsAdmis)
{
    const char16_t c = caractere.unicode();
    if (c >= u'0' && c <= u'9')
        return true;
    if (c == u'\b')
        return true;
    if (c == u'.')
        return !texte.contains(u'.');
    if (c == u'-' && moinsAdmis)
        return !texte.startsWith(u'-') && debutSelection == 0;
    return false;
}
