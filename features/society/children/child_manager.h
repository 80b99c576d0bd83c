// TVorn_ChildManager: every child the client knows in the current scene in 2800 slots, and the
// full detail of the own child (parents, bags, equipment, skills, kept and picked lists). Made
// with the scene's world managers and freed with them; the rest of the client reaches it through
// the global below.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "features/society/children/child_man.h"
#include "gfx/wb_pic.h"

// One entry of the own child's bags: [item id][value][kind byte][state byte]; id 0 empty.
struct ChildBagEntry {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  uint8_t state = 0;
};

// A skill of the own child: lumbering, fishing, mining, farming in this order.
struct ChildSkill {
  uint8_t first = 0;
  uint8_t level = 0;
  uint32_t proficiency = 0;
};

class TVorn_ChildManager {
 public:
  static constexpr int32_t kSlots = 2800;
  static constexpr int32_t kBags = 4, kBagEntries = 310;
  static constexpr size_t kChildRecordBytes = 39, kDetailBytes = 1777, kSkillBytes = 24;

  TVorn_ChildManager();
  ~TVorn_ChildManager();

  // ---- Slots, lookups and filling from the server (the manager's Part) ----
  // ---- end of slots, lookups and filling ----

  // ---- On the map: tick, whirl and drawing ----
  // Once per scene tick after the men: every child's frame, the street-child registry's expiry
  // and the own child's path. A child removed meanwhile (RemoveAfterTick) is freed after the loop.
  void Tick();
  void RemoveAfterTick(int32_t id);
  // Kind 1 (vanish, then walk the route) or 3 (vanish and be removed), any other appears.
  void StartWhirl(int32_t slot, uint8_t kind);
  // The children of the scene's map near the view into the map's list.
  void AddVisibleToDrawList(int32_t vx, int32_t vy);
  // A crew member's child into the list at its ship position, when it stands with him; the
  // child's slot, or -1.
  int32_t AddShipChildToDrawList(int32_t ownerId);
  // The map control is made after the managers: the tick installs the children's draw source.
  const void* DrawSourceMap = nullptr;
  bool Ticking = false;
  std::vector<int32_t> LeavingIds;
  // ---- end of on the map ----

  // ---- Following the owner ----
  // ---- end of following the owner ----

  // ---- Bags, equipment and medicines ----
  // ---- end of bags, equipment and medicines ----

  // ---- Trips ----
  // ---- end of trips ----

  // ---- Work at work spots ----
  // ---- end of work ----

  // The own child's path (step -1 or below 1: none), its goal and the grid it was found in.
  int32_t PathStep = -1;
  int32_t PathGoalX = 0, PathGoalY = 0;
  int32_t PathOriginCol = 0, PathOriginRow = 0;
  // The two whirl pictures, loaded on first use (none not yet).
  std::unique_ptr<Twb_Mem8bit> WhirlSmall, WhirlBig;
  std::array<std::unique_ptr<TVorn_ChildMan>, kSlots> Slots;
  TVorn_ChildMan* OwnChild = nullptr;
  int32_t Top = 0;  // one past the highest slot in use
  uint8_t WorkKind = 0;
  std::array<std::array<ChildBagEntry, kBagEntries>, kBags> Bags{};
  std::array<uint16_t, 3> RouteIds{};
  uint8_t RouteIndex = 0;
  int32_t MotherId = 0, FatherId = 0, GuardianId = 0;
  std::string FatherName, MotherName;  // at most 16 bytes each
  uint32_t Birthday = 0;                // game quarters
  std::array<ChildPiece, 10> Equipment{};  // slots 1..9
  std::array<ChildSkill, 4> Skills{};
  std::array<uint16_t, 11> KeepList{};  // 1..10
  std::array<uint16_t, 11> PickList{};  // 1..10
  uint8_t KeepAll = 0, PickAll = 0;
  int32_t MinLife = 0, MinInnerForce = 0;
};

inline Global<TVorn_ChildManager> ChildManager;
