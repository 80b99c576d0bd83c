// The pictures of the crew windows aboard a ship: the crew allotment's body, the crew-post
// pop-up's body and the strip of sixteen sail cells (one per heading) the pop-up and the sailing
// panel show a manned mast with.
#pragma once

class MrgWriter;

void AddCrewPostPictures(MrgWriter& menu);
