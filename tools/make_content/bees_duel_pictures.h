// The pictures of bee swatting, fly stabbing, the duel and spot the differences: their sprite
// sheets go into "pic\VornGame4.mrg", their 640 x 480 backgrounds into "pic\VornGB3.mrg", and
// the bee game's own pair of archives "pic\qje_jpg.mrg" and "pic\qje_bmp.mrg".
#pragma once

class MrgWriter;
class OutputFolder;

// The duel's "QK..." sheets, the fly game's "Fly..." sheets, the differences' marks, pictures
// "GB1".."GB15" and their patches "G101".."G1520".
void AddBeesDuelSheets(MrgWriter& vornGame4);
// "QKBG", "FlyBG" and "GMIST".
void AddBeesDuelBackgrounds(MrgWriter& vornGB3);
// The bee game's background and sheet, both named "bee", and its three cursors.
void WriteBeeArchives(const OutputFolder& program, const OutputFolder& data);
