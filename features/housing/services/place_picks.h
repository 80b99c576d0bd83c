// The points the player picks on the map: where a campfire, pumpkin, peace tree, snowman or sand
// castle is set out, and the sea spot to sail to. Each pick's continuation checks the point on
// the client and asks the server, which creates the object or moves the player to sea.
#pragma once

#include <cstdint>

enum class PlacedThing : uint8_t { kCampfire, kPumpkin, kTree, kSnowman, kSandcastle };

// The picked point is the map view's corner plus the mouse. A point on marked ground (the cell
// or its neighbours above and below), in another object's keep-clear box or too far from the
// own man gets its notice; otherwise it is sent, and every thing but the campfire empties the
// quick-use slot it was used from. The pick ends in every case.
void PlacePicked(PlacedThing thing);

// The snowman and sand castle are set out only while the own one does not stand yet.
void PlaceOwnOncePicked(PlacedThing thing);

// The go-to-sea pick: a water point within 300 pixels of the own man is kept as the sea target
// and sent; a farther one gets its notice, land is ignored.
void SeaTargetPicked();

// The go-to-sea command's opener: the sea cursor and a pick that ends in SeaTargetPicked.
void BeginSeaTargetPick();
