// The pictures of the master's teaching window: its body, the school plate, the frame of the
// self-introduction, the frames of the two lists and the two tabs.
#pragma once

class FontFace;
class MrgWriter;

void AddTeachingPictures(MrgWriter& menu, FontFace& face);
