// The roaming monsters of the current map in 3200 slots: made from the map's monster list when
// a map is entered, moved every tick, changed by the server's monster reports (161, 162) and
// reset by its game time (51).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "world/men/followers/hunter.h"

class Twb_HunterManager {
 public:
  static constexpr int32_t kSlots = 3200;

  // A new monster in slot Used with its NPC table record; -1 when every slot is used.
  int32_t AddHunter(uint16_t hunterNo, uint16_t objectIndex, uint16_t npcNo);
  int32_t IndexOfHunter(uint16_t hunterNo) const;
  // Nothing for a slot below 0 or above Used.
  Twb_Hunter* GetHunter(int32_t slot) const;
  // The monsters of every record of the event pack's monster list, placed in cells of 48 pixels
  // on normal maps and 20 on scene maps.
  void LoadMapHunters();
  void Clear();

  // A server report on the monster: kind 0 gone, 1 chases the man of that id, 2 marked, 3 rests,
  // 4 back home. Nothing for a number not held.
  void SetState(uint16_t hunterNo, uint8_t kind, int32_t characterId);
  // The game time came: every monster rests again (a gone one at home, a marked one as it is).
  void ResetAll();
  // Every other monster chasing the own man goes home and asks to be released.
  void ReleaseOthers(uint16_t hunterNo);
  // Every monster's step; nothing in the zone and home modes. A monster whose step fails is
  // skipped for this tick.
  void UpdateAll();
  // The visible monsters near the view into the map's draw list: (view x - 45, view y) to
  // (+ 845, + 630) on a normal map, (- 60, 0) to (+ 860, + 660) on a scene map.
  void CollectDrawItems(int32_t viewX, int32_t viewY);

  // Chase paths on a window of 16-pixel cells (normal maps) or 20-pixel cells (scene maps)
  // centred between the two points: the second corner of the path (its end when it runs
  // straight) as a cell centre; false when the points lie too far apart or no path exists.
  bool ChasePath16(const Twb_Hunter& hunter, int32_t toX, int32_t toY, int32_t& x,
                   int32_t& y) const;
  bool ChasePath20(const Twb_Hunter& hunter, int32_t toX, int32_t toY, int32_t& x,
                   int32_t& y) const;

  int32_t Count = 0;
  int32_t Used = 0;
  std::array<std::unique_ptr<Twb_Hunter>, kSlots> Items;
  int32_t TriggeredHunterNo = 0;  // the monster whose events ran last
};

inline Global<Twb_HunterManager> HunterManager;
