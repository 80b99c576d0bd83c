// Dropping a bag piece on the ground: the piece is marked at once (19) and the server's
// ground-item messages settle it.
#pragma once

#include <cstdint>

// The item window's drop of the piece at the bag slot (bags 1-4): refused under the drop lock,
// during a match, for a piece that is busy, for goods that cannot be dropped, an activated item
// and the portable bag while it holds something; else an own ground item waits near the own man
// and the drop request goes out.
void DropBagItem(int32_t bag, int32_t slot);
