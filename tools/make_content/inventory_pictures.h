// The pictures of the system buttons, the inventory window and the second message window.
#pragma once

class FontFace;
class MrgWriter;

void AddInventoryPictures(MrgWriter& menu, FontFace& face);
