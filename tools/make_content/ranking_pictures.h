// The pictures of the cross-server ranking window in the menu archive: its search button in both
// text settings.
#pragma once

class FontFace;
class MrgWriter;

void AddRankingPictures(MrgWriter& menu, FontFace& face);
