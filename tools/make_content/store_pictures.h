// The pictures of the store windows: the strongbox dialog, the treasure box, the inlay and gun
// loading windows, the extra bag, the repair box, the greeting card and the store lists'
// backgrounds.
#pragma once

class FontFace;
class MrgWriter;

void AddStorePictures(MrgWriter& menu, FontFace& face);
