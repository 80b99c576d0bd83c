// The pictures of the sailing panel: its body, the steering dial's wheel, compass, heading and
// wind cells, the shot smoke, the counter labels, the sheet of gauges and ammunition cells, its
// buttons, tabs and covers.
#pragma once

class FontFace;
class MrgWriter;

void AddCtrlBoatPictures(MrgWriter& menu, FontFace& face);
