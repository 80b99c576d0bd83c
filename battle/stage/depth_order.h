// The battle frame's depth list: built once per frame from the battle kind's objects and the
// fighters, then ordered by the screen row of each foot line.
#pragma once

#include <cstdint>
#include <span>

class TLUMEK_Fight;
struct HeadquartersListEntry;

// Where a battle kind's object entries come from: the cells' objects (kinds 4, 9), the battle
// map's scene elements, the layout drawing's pieces (zone kinds), or nowhere.
enum class ObjectSource : uint8_t { kNone, kCells, kScene, kZone };
ObjectSource ObjectSourceOf(uint8_t battleKind, int32_t mapId);
// Battle kind 14's arenas whose list-1 markers stand in the depth list.
bool IsMarkerArena(int32_t mapId);

// Fills DrawList, DrawCells and DrawObjectCount: the object entries first (at most
// kDrawObjects), then one entry per merged fighter. `layout` is the layout drawing's object
// list, read in the zone kinds only.
void BuildDrawList(TLUMEK_Fight& fight, std::span<const HeadquartersListEntry> layout);
// DrawOrder := the built entries from the top of the screen down; equal rows keep the build
// order (objects before fighters, players before NPCs).
void OrderDrawList(TLUMEK_Fight& fight);
