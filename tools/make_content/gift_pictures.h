// The pictures of the flower window with its phrase list and of the sky lantern window with its
// example lists.
#pragma once

class FontFace;
class MrgWriter;

void AddGiftPictures(MrgWriter& menu, FontFace& face);
