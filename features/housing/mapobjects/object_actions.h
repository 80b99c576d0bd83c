// What the player does with the placed map objects: a press on one (by its kind and the
// cursor's mode), a grill put on the own campfire, a piece of food grilled on one. Each is a
// check followed by a request; the server's answers change the objects.
#pragma once

#include <cstdint>

// The registry slot of an object of the map's draw list, -1 for anything that is not a placed
// object.
int32_t PlacedObjectSlot(void* object);

// A press at screen (x, y) on the placed object in the registry's slot: a campfire opens its
// barbecue, the wish tree takes the wish (cursor mode 58), a sand castle the sand (mode 102), a
// work area starts the advanced work; stalls take no press.
void ClickPlacedObject(int32_t slot, int32_t x, int32_t y);

// The grill cursor on a campfire without a grill: the own one gets a grill, another role's is
// refused with "不是自个儿的营火堆".
void UseGrillOnCampfire(int32_t slot);
