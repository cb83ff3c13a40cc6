#pragma once

// The copy of the bench that loads a season and writes its peak memory: `--charger [file]`.
int ChargerEtMesurer(int argc, char **argv);
