// The busy icons shown over a character's head: strips of three 64-pixel frames side by side.
#pragma once

class MrgWriter;

void AddStatusIconPictures(MrgWriter& menu);
