// The pictures of the martial-arts window: a page for each category, the category buttons'
// strips, the empty page, the scroll arrows and the marker of the art in use.
#pragma once

class FontFace;
class MrgWriter;

void AddMartialPictures(MrgWriter& menu, FontFace& face);
