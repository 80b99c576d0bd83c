// The pictures of the skill deletion window: its body, the two page tabs, the delete button and
// the two-state line marker.
#pragma once

class FontFace;
class MrgWriter;

void AddSkillDeletePictures(MrgWriter& menu, FontFace& face);
