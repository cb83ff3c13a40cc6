#pragma once
#include <QString>
// Messages shown in a modal QMessageBox with the buttons and icon the options ask for.

int AfficherBoiteMessage(const QString &texte, const QString &titre, int options);
// Makes every message of the program go through AfficherBoiteMessage.
void InstallerBoiteMessageQt();
