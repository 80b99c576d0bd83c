// The pictures of the organisation's rank tree, member input, rules window and rule editor, and
// the school rules window's page buttons.
#pragma once

class FontFace;
class MrgWriter;

void AddOrgRankPictures(MrgWriter& menu, FontFace& face);
