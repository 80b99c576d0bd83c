// The event dialogue window's background "tlk002": a 591 x 339 body with the portrait's frame,
// the name plate, and the wells where its lines and answers are written in white.
#pragma once

class MrgWriter;

void AddTalkWindowPictures(MrgWriter& menu);
