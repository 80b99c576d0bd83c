// The named pictures of the login and role-creation windows and of the shared dialogs, added to
// the archive the named picture database reads first.
#pragma once

#include "tools/make_content/canvas.h"

class FontFace;
class MrgWriter;

// A 116 x 136 face portrait: background, hair, face, brows, eyes and mouth, varied by number.
Canvas FacePortrait(bool female, int number);

// "log010" to "log013" in both text settings, the dialog boxes, their buttons and the carets,
// the first-login window with its error notes and the identity registration's wells and buttons.
void AddLoginPictures(MrgWriter& menu, FontFace& face);
// The role-creation window, its buttons and pickers, the birthplace map with its town
// highlights and the face portraits.
void AddRoleCreationPictures(MrgWriter& menu, FontFace& face);
