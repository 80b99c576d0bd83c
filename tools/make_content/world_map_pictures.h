// The pictures of the world map and of the horse, costume, little-ghost and look windows, in
// the menu archive: the nine pieces of the world picture and its spot mark, the windows'
// backgrounds, frames, bars and buttons, and the stall carpets.
#pragma once

class FontFace;
class MrgWriter;

void AddWorldMapPictures(MrgWriter& menu, FontFace& face);
