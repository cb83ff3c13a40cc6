#pragma once
// The window of another program of the desktop, found by the class the program gives its windows
// (its name, as X11 window managers know it) and brought forward. On a desktop that lets no
// program find another's windows, none is found.

#include <QStringList>

// Brings forward the first open window whose class is one of `programmes`, whatever the case of
// its letters; answers whether there was one.
bool AmenerProgrammeAuPremierPlan(const QStringList &programmes);
