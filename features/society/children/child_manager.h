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

#include "base/globals.h"
#include "features/society/children/child_man.h"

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
  // ---- end of on the map ----

  // ---- Following the owner ----
  // Another player's child after its owner's leg to (tx, ty) facing f: one straight leg.
  void FollowOwnerLeg(int32_t childId, int32_t tx, uint8_t facing, int32_t ty);
  // The own child after the own man's leg, on the walk grid of the scene mode.
  void FollowOwnOwner(int32_t tx, int32_t ty, uint8_t facing);
  // The own child after the own man's leg at sea, on its ship position.
  void FollowAtSea(int32_t tx, int32_t ty, uint8_t facing);
  void JumpWithOwner(int32_t ownerId, int32_t tx, int32_t ty);
  void SetChildSpeed(int32_t ownerId, int32_t speed);
  // The child of the man in that slot takes his cart (-1: the cart he rides) beside him.
  void BoardCart(int32_t ownerSlot, int32_t cart);
  void SetOnBoat(int32_t ownerId, int32_t value);
  void PlaceOnShip(int32_t ownerId, int32_t x, int32_t y);
  // Mode 1 walks the child's ship position beside (x, y); others put it there.
  void MoveOnShip(uint8_t mode, int32_t ownerId, int32_t x, int32_t y, uint8_t facing);
  // The own child's path to (gx, gy) over the window of cells the view shows: 16-pixel ground
  // cells, 20-pixel sea cells, or the layout cells of zones and homes.
  void FollowOnGrid16(int32_t gx, int32_t gy);
  void FollowOnSeaGrid20(int32_t gx, int32_t gy);
  void FollowOnLayout(int32_t gx, int32_t gy);
  bool IsBlockedByObject(int32_t col, int32_t row) const;
  bool HasLineOfSight(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;
  // The tick's step: the standing own child takes the next leg of its path.
  void StepOwnPath();
  // ---- end of following the owner ----

  // ---- Bags, equipment and medicines ----
  // ---- end of bags, equipment and medicines ----

  // ---- Trips ----
  // The scene's trip base map from the current map's city.
  void SetTripCityBase();
  // The three routes of a trip from that base map into RouteIds, none used yet; the own child
  // takes the first one's record. Returns the first route number.
  uint16_t SetTripRoutes(uint16_t map);
  // ---- end of trips ----

  // ---- Work at work spots ----
  // ---- end of work ----

  // The own child's path (step -1 or below 1: none), its goal and the grid it was found in.
  int32_t PathStep = -1;
  int32_t PathGoalX = 0, PathGoalY = 0;
  int32_t PathOriginCol = 0, PathOriginRow = 0;
  // The two whirl pictures, loaded on first use (-1 not yet).
  int32_t WhirlSmall = -1, WhirlBig = -1;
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
