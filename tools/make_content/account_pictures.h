// The named pictures of the account, settings, top-up and game-master windows, added to the
// archive the named picture database reads first.
#pragma once

class FontFace;
class MrgWriter;

// The system menu with its ten buttons in both text settings, the special settings and month
// card panels, the top-up buttons, the game-master list with its scroll parts, and the close
// button.
void AddAccountPictures(MrgWriter& menu, FontFace& face);
