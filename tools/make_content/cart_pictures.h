// The pictures of the coach and ferry windows in the menu archive: the ticket window in both
// text settings, its drop-down list, arrows and buttons, and the two ride buttons (the
// destination and timetable windows draw on the shared panels, frames and scroll parts).
#pragma once

class FontFace;
class MrgWriter;

void AddCartPictures(MrgWriter& menu, FontFace& face);
