#pragma once
// A one-line edit that the user reaches from the keyboard (Tab, Backtab, a mnemonic, a tab page
// brought forward, the first focus of a window just shown) selects its whole text, so that what
// is typed replaces it; a click places the caret. One filter of the application does it for
// every edit of every window.

// Installs the filter once; the windows' bases call it, so that it is there before their first
// edit takes the focus.
void ActiverSelectionAuClavier();
