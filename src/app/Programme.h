#pragma once
// Start-up and end of Korvanel.

int ExecuterKorvanel(int argc, char **argv);
