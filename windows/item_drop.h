// Dropping a bag piece on the ground and picking a ground item up: the piece is marked at once
// (19 for a drop, 3 for a pick-up) and the server's ground-item messages settle it.
#pragma once

#include <cstdint>

class Twb_GdItem;

// The item window's drop of the piece at the bag slot (bags 1-4): refused under the drop lock,
// during a match, for a piece that is busy, for goods that cannot be dropped, an activated item
// and the portable bag while it holds something; else an own ground item waits near the own man
// and the drop request goes out.
void DropBagItem(int32_t bag, int32_t slot);

// A ground item released over the own man: refused when it would overload the role; else the
// pick-up request and the item marked as being picked up.
void PickUpGroundItem(Twb_GdItem& item);
