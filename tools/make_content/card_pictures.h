// The card collection window's pictures: its background and frames, the slot frames of a
// collected and a missing card, the reward stamp, the tick, its buttons and the owned-card
// scroll bar.
#pragma once

class FontFace;
class MrgWriter;

void AddCardWindowPictures(MrgWriter& menu, FontFace& face);
