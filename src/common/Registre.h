#pragma once
// The program's per-user settings: sections of named text values under the program's key,
// kept in a QSettings INI store ("Tarnoly", "Korvanel"). Every value is written as text.

#include <QSettings>
#include <QString>
#include <memory>

// The settings key of the program, opened on one store for one read or write.
class TBBRegIniFile {
public:
    TBBRegIniFile();

    QString ReadString(const QString &section, const QString &ident, const QString &defaut, bool *present = nullptr);
    void WriteString(const QString &section, const QString &ident, const QString &valeur);
    void Sync();

private:
    std::unique_ptr<QSettings> FSettings;
};

void EcrireRegistreEntier(const QString &section, const QString &ident, int valeur);
void EcrireRegistreChaine(const QString &section, const QString &ident, const QString &valeur);
void EcrireRegistreBooleen(const QString &section, const QString &ident, bool valeur);
int LireRegistreEntier(const QString &section, const QString &ident, int defaut);
QString LireRegistreChaine(const QString &section, const QString &ident, const QString &defaut);
bool LireRegistreBooleen(const QString &section, const QString &ident, bool defaut);

// A window's normal position and its state (0 normal, 1 minimised, 2 maximised), as saved
// under a section; the window side lives with the windows.
struct TPlacementFenetre {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = 0;
};
void SauverPlacementFenetre(const QString &section, const TPlacementFenetre &placement);
// Each value missing from the section keeps the one given.
TPlacementFenetre LirePlacementFenetre(const QString &section, const TPlacementFenetre &actuel);
