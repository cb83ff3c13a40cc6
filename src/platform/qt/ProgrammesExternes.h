#pragma once
// The two programs that the account sheet brings up: the franc/euro converter, which is brought
// forward when its window is open and started from Korvanel's own folder otherwise, and the
// desktop's calculator, brought forward likewise when one is open and started otherwise. What they ask of the system
// goes through one replaceable set of operations, so that tests record the starts instead of running programs.

#include <QString>
#include <QStringList>
#include <functional>

struct TSystemeProgrammes {
    // Brings forward the window of that class; answers whether there was one.
    std::function<bool(const QString &classe)> AmenerAuPremierPlan;
    // Brings forward a window of another program of the desktop, one of those named; answers
    // whether there was one.
    std::function<bool(const QStringList &programmes)> AmenerProgrammeAuPremierPlan;
    // The path of a program found on the PATH, empty when there is none.
    std::function<QString(const QString &nom)> TrouverExecutable;
    // Starts a program on its own, never through a shell; answers whether it started.
    std::function<bool(const QString &programme, const QStringList &arguments)> Demarrer;
    // The folder of Korvanel's own executable.
    std::function<QString()> DossierProgramme;
};

// The system's own operations.
TSystemeProgrammes SystemeProgrammesQt();
// Replaces the operations (a recorder in tests), the system's own where one is left empty; answers those that
// were in place.
TSystemeProgrammes InstallerSystemeProgrammes(TSystemeProgrammes systeme);

// The calculators looked for, in order of preference.
const QStringList &Calculatrices();

// Neither reports a failure: a program that cannot be started is simply not shown.
void AfficherConvertisseur();
void AfficherCalculatrice();
