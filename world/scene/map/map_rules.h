// The rules that depend on the map number alone: the name shown for a map, its anchor point on
// its region map, the map area that decides how a scene change is asked for, the actions a map
// forbids, and whether day and night show on it.
#pragma once

#include <cstdint>
#include <string>

struct MapAnchor {
  int32_t x = 0, y = 0;
};

// The map's display name; empty for a map the table does not cover.
std::string GetObjectName(uint16_t map);
// The map's point on its region map; (0, 0) for a map that is not listed.
MapAnchor FindMapAnchor(uint16_t map);
int32_t MapAreaGroup(uint16_t map);
bool SameMapArea(uint16_t a, uint16_t b);
// Action kinds 0 to 7: grouping, PK, sparring, trade, the mover, the light step, arrests and
// challenges. A forbidden kind shows the refusal notice and answers true.
bool CheckMapRestriction(uint16_t map, int32_t kind);
// The scenes closed both to items and to travelling to a memory point; the item and the travel
// rules each refuse a few more scenes.
bool MapBarsItemsAndTravel(uint16_t map);
// The maps that show day and night outside the normal maps (scene mode 0 always does).
bool HasDayAndNight(uint16_t map);
