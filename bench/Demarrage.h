#pragma once

// The copy of the bench that starts a main window: `--demarrer korvanel|fenetre-nue`.
int Demarrer(int argc, char **argv);
