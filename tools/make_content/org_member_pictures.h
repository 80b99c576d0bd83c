// The pictures of the organisation's invitation and members-online windows.
#pragma once

class FontFace;
class MrgWriter;

void AddOrgMemberPictures(MrgWriter& menu, FontFace& face);
