// The pictures of the choice lists and the guardian-deity windows: the list backgrounds, the
// deity window with its buttons and experience bar, and the point window with its steps.
#pragma once

class FontFace;
class MrgWriter;

void AddChoicePictures(MrgWriter& menu, FontFace& face);
