// What the input router's ground clicks and the leap key do to the own man, by walk kind.
#pragma once

#include <cstdint>

#include "ui/walk_kind.h"

class Twb_Man;

// A ground click at a map point: ignored while the own man follows a group he does not lead;
// the armed leap on normal maps, else the click walk of the grid the kind walks on.
void WalkOwnManTo(WalkKind kind, int32_t x, int32_t y);
// The leap key's test: the role wears item 45307 or 26099, or has 5 points of inner force.
bool OwnRoleCanLeap();
// The leap's range and its cells, as the leap request checks them.
int32_t OwnLeapRange();
bool GroundCellFree(int32_t column, int32_t row);
// The own man's leg to (x, y): a leading own man walks his group with him (on the layouts of
// modes 6 and 8 in their formation); the leg's end goes to the limiter.
void StartOwnLeg(Twb_Man& own, int32_t x, int32_t y, bool asLeader);
