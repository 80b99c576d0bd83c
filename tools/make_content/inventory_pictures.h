// The pictures of the system buttons, the inventory window and the second message window.
#pragma once

class FontFace;
class MrgWriter;

void AddInventoryPictures(MrgWriter& menu, FontFace& face);
// The caption of the inventory's tab of bag 1..4; empty for another number.
const char* BagTabCaption(int bag);
