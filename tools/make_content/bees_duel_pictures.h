// The pictures of bee swatting, fly stabbing, the duel and spot the differences: their sprite
// sheets go into "pic\VornGame4.mrg", their 640 x 480 backgrounds into "pic\VornGB3.mrg", and
// the bee game's entries of "pic\qje_jpg.mrg" and "pic\qje_bmp.mrg" (which the fruit game's
// writer owns) and its cursors.
#pragma once

class MrgWriter;
class OutputFolder;

// The duel's "QK..." sheets, the fly game's "Fly..." sheets, the differences' marks, pictures
// "GB1".."GB15" and their patches "G101".."G1520".
void AddBeesDuelSheets(MrgWriter& vornGame4);
// "QKBG" and "FlyBG" ("GMIST", the differences' backdrop, is the river crossing's).
void AddBeesDuelBackgrounds(MrgWriter& vornGB3);
// The bee game's background and sheet, both named "bee".
void AddBeePictures(MrgWriter& qjeJpg, MrgWriter& qjeBmp);
// The swatter's three cursors "cursor\Cur82_01.ani" to "_03".
void WriteBeeCursors(const OutputFolder& program);
