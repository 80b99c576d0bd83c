// The pictures of the fire toad ("pic\ToadBG.mrg", "pic\ToadPic.mrg"), of poison catching (its
// entries in the action games' archives) and of the valley flight ("pic\VornGB2.mrg",
// "pic\VornGame2.mrg").
#pragma once

class FontFace;
class OutputFolder;
struct ActionGameArchives;

// "PoisonBG" and the sheets "Poison01" to "Poison04".
void AddPoisonPictures(ActionGameArchives& out, FontFace& face);
void WriteToadValleyPictures(const OutputFolder& data, FontFace& face);
