#pragma once
// What loading any file must give: no crash; a failed load shows the read message and leaves an
// empty document; a good load leaves no change to save, and saving, loading and saving again
// gives the same bytes. Shared by the ordinary tests and the fuzzing target.

#include <QByteArray>
#include <QString>
#include <string>

// The fault found, or the empty text. `dossier` is a folder the check may write into.
std::string VerifierChargement(const QByteArray &octets, const QString &dossier);
