// The famous-family battle window's own pictures: the name plate "market06", the camp emblems
// "god001" to "god003", the two battlefield scenes "Scene1750" and "Scene1751", the title
// seals "Famous1" to "Famous4" (with "s" for simplified texts), the join, cancel and start
// buttons "amuse04", "amuse06", "amuse07", the scene choice "seaf25", "seaf26" and the camp
// button "seaf74".
#pragma once

class FontFace;
class MrgWriter;

void AddFamousFightPictures(MrgWriter& menu, FontFace& face);
