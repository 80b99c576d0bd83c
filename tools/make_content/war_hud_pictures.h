// The war HUD's pictures (battle kind 19) in "pic\menu9.mrg", counted 16-bit entries under the
// names the HUD looks up: the bar, the skill and item-effect icons of the four map families, the
// command and learn buttons, the bars, the minimap with its mark strip and the jungle map.
#pragma once

class FontFace;
class OutputFolder;

void WriteWarHudPictures(const OutputFolder& data, FontFace& face);
