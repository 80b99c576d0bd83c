// TVorn_ItemNpcManager, the placed-object registry: the campfires, wish trees, sand castles,
// resource work areas and object stalls that the server places on the current map. It is
// created by the first message that places an object, cleared and freed at every scene entry,
// owns the pictures of the kinds it holds, ticks their animation and hands the visible ones to
// the map's depth-sorted draw list. The work-area list (ApplyWorkAreas, features/housing) and
// the sand-castle and wish messages (handlers) reach it from above.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "world/scene/map/map_drawable.h"

class Twb_MrgFile;
class TVorn_ItemNpcManager;

// The kinds of placed objects; no other kind is ever created. 0 marks a free slot.
namespace PlacedKind {
inline constexpr uint8_t kNone = 0, kCampfire = 1, kWishTree = 3, kSandCastle = 6, kWorkArea = 21,
                         kStall = 22;
}  // namespace PlacedKind

// A work area's type (its value).
namespace WorkAreaType {
inline constexpr uint8_t kLogging = 1, kFishing = 2, kMining = 3, kFarming = 4;
}  // namespace WorkAreaType

// TVorn_ItemNpc: one placed object. Drawn in the map's depth order by its anchor.
struct PlacedObject : public MapDrawable {
  PlacedObject() = default;
  // A new object of the kind with its kind's animation counts and interval.
  explicit PlacedObject(uint8_t newKind);

  MapObjectKind DrawKind() const override { return MapObjectKind::kItemNpc; }
  // The main pictures at (x - viewX, y - viewY); the mouse on an opaque pixel makes the
  // object the hovered one (stalls excepted).
  void Draw(int32_t viewX, int32_t viewY) override;
  // The second pass: a castle's rising value and closing effect, the wish tree's lights, a
  // stall's messages.
  void DrawTexts(int32_t viewX, int32_t viewY) override;
  // The label of the hovered object.
  void DrawName() override;

  // One animation step by kind, at the clock value now. True when a sand castle's closing has
  // ended: the registry removes it after its tick loop.
  bool Tick(TVorn_ItemNpcManager& registry, uint32_t now);
  // The light mask of the size (1-4) merged into the scene's light layer, centred on the
  // screen point; only on the own character's map.
  void DrawGlow(int32_t size, int32_t x, int32_t y) const;

  int32_t id = 0;
  int32_t x = 0, y = 0;  // drawing origin: top-left of the main picture
  int32_t anchorX = 0, anchorY = 0;
  int32_t secondX = 0, secondY = 0;  // a stall's sign picture
  uint32_t frameTime = 0;
  uint32_t secondTime = 0;  // the wish tree's last one-second step
  uint8_t rise = 0;         // pixels a castle's value pop-up has risen
  uint16_t frameA = 0, frameB = 0;
  uint8_t frameCountA = 0;
  uint8_t frameCountB = 0;  // a sand castle's closing counter, 13 to 22
  uint16_t frameInterval = 0;
  uint8_t kind = PlacedKind::kNone;
  // Campfire grill (1-5, 255 none); castle style (1-3); work-area picture; stall style (1-10).
  uint8_t subKind = 0;
  // Campfire fire size (0 big, 1 medium, 2 small, 255 out); castle completion (0-120);
  // work-area type (WorkAreaType).
  uint8_t value = 0;
  uint8_t stage = 0;  // campfire glow size (1-3); castle picture stage (1-6)
  Rect rectA, rectB;
  bool closing = false;  // a sand castle plays its closing animation
  // A castle owner's organisation; a work area's resource item.
  std::string name;
  // A castle's last completion change, shown rising; the wish tree's light timer in seconds
  // (lit below 300).
  int16_t popValue = 0;
  // A work area's movement blockers, in 16-pixel cells; one not set stays (0, 0).
  struct Cell {
    int32_t column = 0, row = 0;
  };
  std::array<Cell, 3> blockers{};
  uint8_t blockerLayout = 0;  // row of the registry's blocker offsets
  // A stall's messages, shown one at a time.
  std::array<std::string, 5> messages;
  uint8_t messageCount = 0;
  uint8_t messageIndex = 0;
  uint32_t messageTime = 0;
  uint16_t messageColour = 0;
  std::string ownerName;
  // A work area's owner (a character id) and the character ids he let work it (0: free).
  int32_t workerId = 0;
  std::array<int32_t, 4> permittedWorkers{};

  // ---- actions, stalls and barbecue ----
  // ---- end of actions, stalls and barbecue ----
};

// Where a work area's second and third pictures and blockers lie from its point, by row.
struct BlockerOffsets {
  int16_t dx2, dy2, dx3, dy3;
};

// The registry's picture slots: each kind's set in its slot range.
namespace PlacedPictures {
inline constexpr int32_t kFire = 0;           // 3: fire sizes 0-2
inline constexpr int32_t kGrill = 3;          // 5: grills 1-5
inline constexpr int32_t kTree = 8;           // the wish tree
inline constexpr int32_t kSnowman = 9;        // 5: snowmen 1-5
inline constexpr int32_t kLight = 14;         // 39: lights 1-39
inline constexpr int32_t kCastle = 53;        // 18: style 1-3 outer, picture 1-6 inner
inline constexpr int32_t kCastleEffect = 71;  // 3: the closing effect's layers
inline constexpr int32_t kMine = 74;          // 3: mining pictures 1-3
inline constexpr int32_t kLogTree = 77;       // 6: logging pictures 1-6
inline constexpr int32_t kFish = 83;          // 3: "yfish", "rfish", "bfish"
inline constexpr int32_t kSeed = 86;          // 3: farming pictures 1-3
inline constexpr int32_t kVendor = 89;        // 10: stall styles 1-10
inline constexpr int32_t kGoods = 99;         // 10: goods 11-20
inline constexpr int32_t kVendor22 = 109;
inline constexpr int32_t kCount = 110;
}  // namespace PlacedPictures

class TVorn_ItemNpcManager {
 public:
  static constexpr int32_t kSlots = 2500;
  static constexpr uint8_t kNoGrill = 255;
  static constexpr int32_t kLights = 39;

  TVorn_ItemNpcManager();

  // Frees every object and every loaded picture set (the wish tree's light list with it).
  void Clear();
  // The object in the slot, nullptr when empty or outside 0-2499. The mutable forms (and
  // Slot below) let the caller move a work area's blockers, so the blocker lookup is redone.
  PlacedObject* GetItemNpc(int32_t slot);
  const PlacedObject* GetItemNpc(int32_t slot) const;
  // The lowest empty slot, -1 when all are taken.
  int32_t FindFreeSlot() const;
  // The lowest slot below the top count with this id and kind, -1 when none.
  int32_t FindItemNpc(int32_t id, uint8_t kind) const;
  // Creates and places an object from the server's point; -1 (nothing created) when full.
  int32_t AddItemNpc(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t subKind,
                     uint8_t value);
  // Frees the object, keeping a closing castle (its animation removes it); the top count is
  // recomputed.
  void RemoveItemNpc(int32_t id, uint8_t kind);
  // A sand castle's new completion: its pop value, stage, and at the threshold the closing of
  // another organisation's castle.
  void SetValue(uint8_t kind, int32_t id, uint8_t newValue, uint8_t threshold);
  // A campfire's grill (0 stored as 255) and fire size (stage 3 for fire 1, else 1).
  void SetCampfireGrill(int32_t id, uint8_t grill);
  void SetCampfireFire(int32_t id, uint8_t fire);
  // [tree id:2][x:2][y:2][timer:2]: a wish tree with its light timer.
  void AddWishTree(std::string_view body);
  // Records of 10 bytes [id:4][x:2][y:2][sub-kind:1][value:1], one object each; a cut record
  // ends the list.
  void AddItemNpcList(uint8_t kind, std::string_view body);
  // Whether the map point lies in the keep-clear box of a castle, a mining area or a stall.
  bool IsNearObject(int32_t x, int32_t y) const;
  // Whether the 16-pixel cell lies in a work area's blocker: 5 cells wide and 2 high from
  // each of its three blocker cells. A click's path search asks every cell of its window, so
  // the blocker cells are kept sorted and looked up rather than scanned.
  bool HitsBlocker(int32_t column, int32_t row) const;
  // Whether work areas or stalls are loaded, which alone may block the walk.
  bool BlockersPossible() const;
  // Once a frame: every object's animation, the campfire cursor's return, the barbecue
  // window's end with its campfire, then the castles whose closing ended are removed.
  void Tick();
  // The objects whose anchor lies in the view widened by 150 pixels, into the map's list.
  void AddToDrawList(int32_t viewX, int32_t viewY);

  // Loads the kind's picture set when not loaded (a work area's also fills the blocker
  // offsets, a wish tree's the light table).
  void LoadPictures(uint8_t kind);
  bool PicturesLoaded(uint8_t kind) const;
  // The named 8-bit entry of the archive into the slot, colour-keyed on black.
  void LoadPicture(Twb_MrgFile* archive, int32_t slot, const char* name);
  void FreePicture(int32_t slot);
  // The picture in the slot; an empty picture outside the slots.
  const Twb_Mem8bit& Picture(int32_t slot) const;

  // The wish trees' shared lights: a new random pattern or a chase, and its next step.
  void NewLightPattern();
  void StepLightChase();
  const std::vector<int32_t>& LightList() const { return lightList_; }
  bool LightShown(int32_t light) const;
  int32_t LightX(int32_t light) const;
  int32_t LightY(int32_t light) const;
  bool ChaseRunning() const { return chaseRunning_ != 0; }

  const BlockerOffsets& Offsets(uint8_t row) const;
  int32_t TopCount() const { return topCount_; }
  // Whether the drawable (as the map's draw list and the hovered object hold it) is one of
  // the registry's objects.
  bool HoldsDrawable(const void* drawable) const;
  // The slot of an object of the registry, -1 for any other.
  int32_t SlotOf(const PlacedObject* object) const;
  const PlacedObject& Slot(int32_t slot) const { return slots_.at(size_t(slot)); }
  PlacedObject& Slot(int32_t slot) {
    blockersStale_ = true;
    return slots_.at(size_t(slot));
  }

  // ---- actions, stalls and barbecue ----
  // A stall (kind 22) placed as AddItemNpc places it, carrying the staged messages, colour and
  // owner name; -1 (nothing placed) when the registry is full.
  int32_t AddStallObject(int32_t owner, uint8_t value, uint8_t style, int32_t x, int32_t y);
  // The food a campfire's grill takes.
  static bool IsGrillable(uint16_t item);
  // Puts the piece on the campfire's grill, [152][20][campfire:4][item:2][value:2][kind:1]; a
  // piece that is not food is refused with "此物品不能烤".
  static void SendGrill(int32_t campfire, uint16_t item, uint16_t value, uint8_t kind);
  // ---- end of actions, stalls and barbecue ----

 private:
  void RecountTop();
  void PlaceByKind(PlacedObject& o, int32_t x, int32_t y, uint8_t subKind, uint8_t value);
  void PlaceWorkArea(PlacedObject& o, int32_t x, int32_t y, uint8_t picture, uint8_t type);
  void LoadSet(uint8_t kind);
  void FreeSet(uint8_t kind);
  void SortBlockers() const;

  std::vector<PlacedObject> slots_;
  int32_t topCount_ = 0;
  std::array<std::unique_ptr<Twb_Mem8bit>, PlacedPictures::kCount> pictures_;
  Twb_Mem8bit noPicture_;
  std::vector<int32_t> lightList_;
  std::array<uint16_t, kLights> lightX_{}, lightY_{};
  uint8_t chaseRunning_ = 0;
  uint8_t chaseDirection_ = 0;  // 1 upward, 2 downward
  std::array<BlockerOffsets, 6> blockerOffsets_{};
  // Every work area's three blocker cells, by row then column; redone when stale.
  mutable std::vector<PlacedObject::Cell> sortedBlockers_;
  mutable bool blockersStale_ = true;
  // Loaded flags: campfire, wish tree, work areas, stalls, sand castle.
  bool campfiresLoaded_ = false, treesLoaded_ = false, workAreasLoaded_ = false,
       stallsLoaded_ = false, castlesLoaded_ = false;

 public:
  // Filled by the handler of the placed-stall list before AddStall.
  std::array<std::string, 5> stagedMessages;
  uint8_t stagedCount = 0;
  uint16_t stagedColour = 0;
  std::string stagedOwnerName;
};

inline Global<TVorn_ItemNpcManager> ItemNpcManager;

// Creates the registry when absent and loads the kind's pictures when they are not loaded.
TVorn_ItemNpcManager& EnsureItemNpcPictures(uint8_t kind);
