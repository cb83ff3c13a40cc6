#pragma once
// Alt and a letter that several controls of the window underline: the first of the window's own
// controls in tab order is pressed (a button clicked, a label's field given the focus), each time
// alike, before any menu of the window's menu bar. Left alone, the letter would go round the
// controls that share it, one press each, only giving each the focus, so that Enter then pressed
// whichever it landed on. A letter shared with other controls never goes to Annuler, whose key
// is Escape. One filter of the application does it for every window.

// Installs the filter once; the windows' bases call it.
void ActiverMnemoniques();
