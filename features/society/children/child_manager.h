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
  // The own role's id + 30,000,000.
  static int32_t OwnChildId();
  // The slot 0..Top-1 holding the id, -1 when none.
  int32_t IndexOfChild(int32_t id) const;
  // None outside 0..Top-1.
  TVorn_ChildMan* GetChild(int32_t slot) const;
  // The first empty slot; -1 when all are in use.
  int32_t FindFreeSlot() const;
  // A new child in the first empty slot: its slot, or -1 when the id is held or no slot is free.
  int32_t AddChild(int32_t id);
  // The own child takes its bags with it.
  void RemoveChild(int32_t id);
  // A new scene keeps only the own child.
  void KeepOnlyOwnChild();
  // One whole 39-byte map record: a new child is filled and placed, a held one only takes the
  // state and looks.
  void UpdateChild(std::string_view record);
  // 39-byte records to the end; children away (states 5, 6) are the registry's.
  void LoadChildList(std::string_view data);
  // The own child's 1777-byte detail record.
  void LoadOwnChildDetail(std::string_view data);
  void SetOwnSkills(std::string_view data);
  void SetChildName(int32_t id, std::string_view text);
  // The child came back to its owner: put beside him, or brought in by the registry when not
  // held (slot -1). The child's slot, -1 when still not held.
  int32_t PlaceNearOwner(int32_t id, int32_t slot);
  // The own man was put down on a new map at (x, y): the own child with him stands beside him.
  void PlaceOwnChildOnEntry(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  // The costume sprite of a held child, 0 none; false when the child is not held.
  bool SetCostume(int32_t id, uint16_t sprite);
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
  // An item's bag (1..4) follows its kind in the item table; an id the table does not hold, or
  // one no child bag takes, is ignored by every operation here.
  // Into the first empty entry of the item's bag, state 0; false when the bag took nothing (a
  // full bag drops it).
  bool AddItem(uint16_t id, uint16_t value, uint8_t kind);
  // Empties one entry (the item left the child) and returns its index, -1 when none matches.
  // A tool goes by its smallest kind byte, lowest index among equals; anything else by the
  // first match of mode 1 (id, value, kind), 2 (id in state 16) or 3 (id, value, kind in
  // state 18).
  int32_t FindChildItem(uint8_t mode, uint16_t id, uint16_t value, uint8_t kind);
  // Entries of the four bags with this id and kind byte.
  int32_t CountItems(uint16_t id, uint8_t kind) const;
  // Entries in the item's bag: mode 1 by id, mode 2 by id, value and kind.
  int32_t HasItem(uint8_t mode, uint16_t id, uint8_t kind, uint16_t value) const;
  // Used bag entries plus the used equipment slots 1..8.
  int32_t ItemCount() const;
  int32_t TotalWeight() const;
  // Each bag's used entries moved to its front, in their order.
  void CompactBags();
  void ClearBags();
  // ClearBags, then AddItem for every 5-byte entry [id 2][value 2][kind 1] with an id.
  void FillBags(std::string_view entries);
  // The first entry of the item's bag with this id, value and kind in state 0 takes the state.
  void SetItemState(uint16_t id, uint16_t value, uint8_t state, uint8_t kind);
  void SetItemKind(uint16_t id, uint16_t value, uint8_t newKind, uint8_t oldKind);
  // Records [id 2][value 2][kind 1]: the goods sold on a trip leave the bags.
  void RemoveSoldList(std::string_view records);
  // Records [id 2][count 2]: count new pieces of the item's default kind.
  void AddItemCounts(std::string_view records);
  // Slots 1, 3 and 6 show on the body of the child with that id; other slots change nothing.
  void SetWear(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value);
  // The server put the piece on (the old one back into the bags) or took it off.
  void Equip(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value);
  void Unequip(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value);
  // Medicines of bag 3 for the owner's attribute `code`, which stands at `current`: true when
  // any was used.
  bool FeedOwner(int32_t code, int32_t current, int32_t limit);
  // ---- end of bags, equipment and medicines ----

  // ---- Trips ----
  // The scene's trip base map from the current map's city.
  void SetTripCityBase();
  // The three routes of a trip from that base map into RouteIds, none used yet; the own child
  // takes the first one's record. Returns the first route number.
  uint16_t SetTripRoutes(uint16_t map);
  // ---- end of trips ----

  // ---- Work at work spots ----
  // The piece the own child works with for WorkKind: a tool, or for farming the first seed
  // held; -1 none (no seed), -2 farming without a hoe.
  int32_t ChooseWorkItem() const;
  // Whether the screen point lies within the item's reach of the own child.
  bool InReach(int32_t screenX, int32_t screenY, int32_t item) const;
  // The selection list's work line 1..4: the pick cursors, the spot-picking mode and WorkKind;
  // the next click on the map orders the work.
  void BeginWorkPick(int32_t line);
  // The click in the spot-picking mode: the work request for the marked spot.
  void OrderWork();
  // The spot-picking mode off and no work kind chosen.
  void EndWorkMode();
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
