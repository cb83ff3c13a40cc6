#pragma once
// The program asked to end by a signal: SIGTERM (the session closing, kill) or SIGINT (Ctrl+C in
// a terminal) ends it as its user would, not in the middle of its work: a print under way is
// cancelled as its Annuler does (the mail merge's jobs waiting in the print system cancelled,
// its copies removed), then every event loop ends and the program answers 128 + the signal.

// Done once, at start-up, once the application exists.
void ArreterSurSignal();
