// The pictures of the study window: its body with the header's labels and the two columns'
// wells, the master's band over the own column, the column arrows and the slider thumb.
#pragma once

class FontFace;
class MrgWriter;

void AddStudyPictures(MrgWriter& menu, FontFace& face);
