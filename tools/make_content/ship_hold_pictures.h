// The shipyard's hold strip and part-making window: the finish, hire and make buttons, the row
// and page arrows, the chat frame, the hover, selection and discard marks, the channel button
// and the builders' time bar.
#pragma once

class FontFace;
class MrgWriter;

void AddShipHoldPictures(MrgWriter& menu, FontFace& face);
