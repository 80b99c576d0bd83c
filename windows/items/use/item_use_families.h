// The item-use families that answer with a window, a list, a question, a prompt, a map target,
// a tool or a request of their own. Item use claims their ids in its id switches and hands the
// piece to one operation per family (ItemsPort::UseFamily), which the windows' own
// subsystems fill.
#pragma once

#include <cstdint>

#include "ui/ports/items_port.h"

// The id switch (1..5, or 22 for step 22 of the dispatch) that claims the id for a family, and
// the family; kNone when no family of that switch holds the id.
ItemFamily FamilyOf(uint16_t id, int32_t idSwitch);
