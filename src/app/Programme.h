#pragma once
// Start-up and end of Korvanel.

int ExecuterKorvanel(int argc, char **argv);

// Puts the program's own message box, password prompt and word processor (LibreOffice) behind the
// operations that the document and the windows call; done at start-up, once the application exists.
void InstallerPlateformeKorvanel();
