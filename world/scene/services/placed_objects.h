// TVorn_ItemNpcManager, the placed-object registry: the campfires, racks, snowmen, sand castles,
// resource zones and stalls that players place on the map, as the server reports them. It is
// created on the first object message and lives for the game stage; the pictures of an object
// kind group are loaded on first need (group 1, 3, 6, 21 or 22).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "world/scene/map/map_drawable.h"

// Drawn in the map's depth order by its anchor; only resource zones have pictures so far.
struct PlacedObject : public MapDrawable {
  MapObjectKind DrawKind() const override { return MapObjectKind::kItemNpc; }
  void Draw(int32_t viewX, int32_t viewY) override;
  // The label while the mouse is on it: a resource zone's resource name.
  void DrawName() override;

  int32_t id = 0;
  uint8_t kind = 0;  // 0: the slot is free
  uint8_t variant = 0;
  uint8_t state = 255;  // 255: no state
  uint8_t drawMode = 1;
  int32_t x = 0, y = 0;
  // A resource zone's permitted workers (kind 21), worker slots 2 to 5.
  std::array<int32_t, 4> workers{};
  // A finished sand castle survives removal requests; a wish tree that was wished at is used.
  bool complete = false;
  bool used = false;
  // A resource zone's three movement blockers, in 16-pixel cells; one not set stays (0, 0).
  struct Cell {
    int32_t column = 0, row = 0;
  };
  std::array<Cell, 3> blockers{};
  // A resource zone's owner (a character id) and the name of its resource; the point by which
  // it is sorted among the men.
  int32_t owner = 0;
  std::string name;
  int32_t anchorX = 0, anchorY = 0;
};

// Where a resource zone's second and third pictures and blockers lie from its first: row 2 for
// water and rocks, row 0 for fields.
struct ZoneOffsets {
  int32_t dx2, dy2, dx3, dy3;
};
inline constexpr ZoneOffsets kZoneRow0{-40, -25, 50, -30}, kZoneRow2{-40, 25, 40, 30};

class TVorn_ItemNpcManager {
 public:
  static constexpr int32_t kSlots = 2500;
  static constexpr uint8_t kNoState = 255;

  TVorn_ItemNpcManager();

  void LoadKindGroup(uint8_t group);
  bool GroupLoaded(uint8_t group) const;
  // The slot of the object, -1 when none.
  int32_t FindItemNpc(int32_t id, uint8_t kind) const;
  // Into the first free slot; a full registry refuses silently (-1).
  int32_t AddItemNpc(int32_t id, uint8_t kind, uint8_t variant, uint8_t state, int32_t y,
                     int32_t x);
  // The kind-1 object's state, and its variant with the drawing mode (3 for variant 1, else 1).
  void SetNpcState(int32_t id, uint8_t state);
  void SetNpcVariant(int32_t id, uint8_t variant);
  void RemoveItemNpc(int32_t id, uint8_t kind);
  // A sand castle's stage (its variant); a complete castle is not removed.
  void SetCastleStage(int32_t id, uint8_t stage);
  void RemoveCastle(int32_t id);
  // A snowman-type object of message position (x', y') and look: look 0 is variant 46, a look
  // below 256 is the state, a larger one the variant look - 255.
  void AddSnowman(int32_t id, int32_t x, int32_t y, uint16_t look);
  // Whether the 16-pixel cell lies in a blocker of a resource zone: 5 cells wide and 2 high
  // from each of its three blocker cells.
  bool HitsBlocker(int32_t column, int32_t row) const;
  // Whether the map point lies in the keep-clear box of a placed object: a sand castle's
  // 200-pixel square round its centre, a mine's 180 x 80 box round its rocks, or a stall whose
  // footprint meets the 250 x 150 area below the point. Nothing may be dropped or set up there.
  bool IsNearObject(int32_t x, int32_t y) const;
  // Whether resource zones or stalls are about, which alone may block the walk.
  bool BlockersPossible() const;
  // The objects whose anchor lies near the view, into the map's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // The slot of an object of the registry, -1 for any other.
  int32_t SlotOf(const PlacedObject* object) const;
  // A resource zone's picture n of its type (logging 1-6, fishing 1, mining 1-3, farming 1-3).
  const Twb_Mem8bit& ZonePicture(uint8_t type, uint8_t n) const;
  const PlacedObject& Slot(int32_t slot) const { return slots_.at(size_t(slot)); }
  PlacedObject& Slot(int32_t slot) { return slots_.at(size_t(slot)); }

  // The sand castles: the own castle stands; the last stage change went down, and by how much
  // (new - old), which the drawing shows.
  bool ownCastle = false;
  bool stageWentDown = false;
  int32_t stageChange = 0;

 private:
  std::vector<PlacedObject> slots_;
  std::array<bool, 23> groupsLoaded_{};
  // Mines 1-3, trees 1-6, the fishing frame, fields 1-3, in that order; an empty picture for
  // anything else.
  std::array<Twb_Mem8bit, 13> zonePictures_;
  Twb_Mem8bit noPicture_;
};

inline Global<TVorn_ItemNpcManager> ItemNpcManager;

// Creates the registry when absent and loads the group when it is not loaded.
TVorn_ItemNpcManager& EnsureItemNpcGroup(uint8_t group);
