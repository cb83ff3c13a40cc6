#pragma once
#include <QString>
// Messages shown in a modal QMessageBox with the buttons and icon the options ask for.

// The programs install it as their message box (InstallerAfficheurMessages).
int AfficherBoiteMessage(const QString &texte, const QString &titre, int options, const QString &details);
