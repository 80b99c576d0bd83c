// The pictures of the advanced life skills' windows: the resource radar with its direction and
// blip strips, the worker permit button, the alchemy stove and its help page, and the crystal
// refining window; and the refining's fire and smoke animation in "pic\ItemNpc5.mrg".
#pragma once

#include <string>

class FontFace;
class MrgWriter;

void AddAdvancedSkillPictures(MrgWriter& menu, FontFace& face);
// The archive of the refining animation's two strips.
std::string RefiningAnimationArchive();
