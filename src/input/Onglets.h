#pragma once
// A window built once and shown again opens its tab pages as at its first showing: a page
// brought forward from the keyboard gives the focus to its first field, not to the control that
// had it there when the window was last used. Within one showing, a page taken up again gives
// it back where the user left it; a control given the focus before the showing keeps it.

class QWidget;

// For every tabbed control of `fenetre`, at each of its showings; its bases call it once.
void OuvrirLesOngletsSurLeurPremierChamp(QWidget &fenetre);
