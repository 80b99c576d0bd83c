// The pictures of the contact and mail windows: the mail bird's strips, the letter paper of the
// mail windows and their buttons, the list panels, the name pop-up, the colour palette and the
// channel switches' window.
#pragma once

class FontFace;
class MrgWriter;

void AddMailPictures(MrgWriter& menu, FontFace& face);
