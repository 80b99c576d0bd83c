/*
 * Keeps campfires, wish trees, sand castles, work areas and stalls in a fixed table of slots, from
 * the server's records through ticking and drawing to removal. A new object takes the lowest free
 * slot, and its kind decides how a point and two bytes become its origin, anchor and stage. Loops
 * stop at topCount_, one past the highest used slot; gaps may lie below it, so the kind of a slot
 * has to be checked. Adding or removing an object marks the blocker cells stale, and the next
 * HitsBlocker sorts them again. EnsureItemNpcPictures should come before placing work areas, since
 * their cells use offsets loaded with the pictures.
 */
#include "world/scene/services/placed_objects.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/file_log.h"
#include "base/now_time.h"
#include "base/port.h"
#include "gfx/mouse_over.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_cursor.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"

namespace {

namespace K = PlacedKind;

// The castle table: completion up to each bound gives the stage after it; above 120 the stage
// stays.
struct CastleStageBound {
  uint8_t upTo, stage;
};
// The first bound not below the completion wins, so the rows must stay in ascending order: 20
// gives stage 1, 21 gives 2, and 100 to 120 give 6.
constexpr CastleStageBound kCastleStages[] = {{20, 1}, {40, 2}, {60, 3},
                                              {80, 4}, {99, 5}, {120, 6}};

// A stall's sign lies at these offsets from its origin, by style 1-10.
constexpr int32_t kStallSign[10][2] = {{140, -42}, {162, -26}, {151, -46}, {174, -50}, {174, -50},
                                       {172, -47}, {151, -46}, {151, -46}, {150, -30}, {168, -57}};

// The wish tree's light timer from its two bytes (sub-kind + value); 301 and above is unlit.
constexpr uint16_t kUnlitTimer = 301;
// Taken off the server's point to get the picture's origin. PlaceByKind then adds 110 and 320 for
// the anchor, so a tree at (500, 400) has its origin at (390, 110) and its anchor at (500, 430).
constexpr int32_t kTreeDx = 110, kTreeDy = 290;

// A list record is a 4-byte id, two 2-byte coordinates and two single bytes; a wish tree is four
// 2-byte words.
constexpr size_t kListRecordBytes = 10, kWishTreeBytes = 8;

// The keep-clear boxes: a castle 100 pixels round (65, 65) of its picture, a mining area 90 by
// 40 round (30, 40), a stall's footprint against the area below and beside the point.
constexpr int32_t kCastleCentre = 65, kCastleReach = 100;
constexpr int32_t kMineCentreX = 30, kMineCentreY = 40, kMineReachX = 90, kMineReachY = 40;
constexpr Rect kStallFootprint{15, 10, 265, 140};
// The claimed area reaches 125 pixels to either side of the point and 150 below it, nothing above.
constexpr int32_t kClaimHalfWidth = 125, kClaimHeight = 150;
constexpr int32_t kBlockerCellColumns = 5, kBlockerCellRows = 2;

// The view widened by 150 pixels every way (800 x 540 view).
constexpr int32_t kDrawMargin = 150, kViewWidth = 800, kViewHeight = 540;

constexpr int32_t kRegFireCursor = 52, kRegFireHoverCursor = 51;

// Each char passes through uint8_t first, or a byte of 0x80 and above could be sign-extended and
// spoil the other half. The caller must make sure that at + 1 lies inside the body.
uint16_t LeWord(std::string_view b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
// Low word first. The halves are joined unsigned, so a set top bit gives a negative id without a
// signed shift.
int32_t LeInt(std::string_view b, size_t at) {
  return int32_t(uint32_t(LeWord(b, at)) | uint32_t(LeWord(b, at + 2)) << 16);
}

// A record the server cut short: one line in the error log, the record skipped.
void LogSkipped(const char* what, size_t bytes) {
  char line[120];
  std::snprintf(line, sizeof line, "placed objects: %s, %zu bytes skipped", what, bytes);
  WriteErrorLog(line);
}

uint8_t CastleStageOf(uint8_t completion, uint8_t stage) {
  for (const CastleStageBound& b : kCastleStages)
    if (completion <= b.upTo) return b.stage;
  return stage;
}

// The comparisons are strict: rectangles that only share an edge do not overlap.
bool RectsOverlap(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The organisation of the player with this id, empty when the player or it is unknown.
std::string OrganisationOfPlayer(int32_t id) {
  if (!PlayerManager) return {};
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(id));
  return player && player->orgId != 0 ? player->orgName : std::string();
}

}  // namespace

// Sets the defaults of a kind before placement, which may override them: a fishing area replaces
// the interval of 160 with 250, while a campfire with a value above 2 keeps stage 2.
PlacedObject::PlacedObject(uint8_t newKind) : kind(newKind) {
  switch (newKind) {
    case K::kCampfire:
      frameInterval = 120, frameCountA = 4, frameCountB = 6, stage = 2;
      break;
    case K::kWishTree:
      frameInterval = 150, frameCountA = 2;
      break;
    case K::kSandCastle:
      frameInterval = 80, frameCountA = 13, frameCountB = 13;
      break;
    case K::kWorkArea:
      frameInterval = 160, frameCountA = 5;
      break;
    case K::kStall:
      messageColour = 0xF800;
      break;
    default:
      break;
  }
}

// The table gets its full size once. SlotOf and the pointers handed out by GetItemNpc rely on the
// slots not moving.
TVorn_ItemNpcManager::TVorn_ItemNpcManager() : slots_(kSlots) {}

// Empties every slot, closing castles included, before the picture sets are freed.
void TVorn_ItemNpcManager::Clear() {
  for (PlacedObject& o : slots_) o = PlacedObject{};
  topCount_ = 0;
  blockersStale_ = true;
  for (uint8_t kind : {K::kCampfire, K::kWishTree, K::kWorkArea, K::kStall, K::kSandCastle})
    FreeSet(kind);
}

// The caller may change the blockers through this pointer, so the sorted cells count as stale from
// here on. Code that only reads should use the const overload, which spares the new sort.
PlacedObject* TVorn_ItemNpcManager::GetItemNpc(int32_t slot) {
  const PlacedObject* object = std::as_const(*this).GetItemNpc(slot);
  if (!object) return nullptr;
  blockersStale_ = true;
  return &slots_[size_t(slot)];
}

const PlacedObject* TVorn_ItemNpcManager::GetItemNpc(int32_t slot) const {
  if (slot < 0 || slot >= kSlots || slots_[size_t(slot)].kind == K::kNone) return nullptr;
  return &slots_[size_t(slot)];
}

int32_t TVorn_ItemNpcManager::FindFreeSlot() const {
  for (int32_t k = 0; k < kSlots; ++k)
    if (slots_[size_t(k)].kind == K::kNone) return k;
  return -1;
}

// Ids are only matched within a kind. If two objects share both, the lower slot is found.
int32_t TVorn_ItemNpcManager::FindItemNpc(int32_t id, uint8_t kind) const {
  for (int32_t k = 0; k < topCount_; ++k) {
    const PlacedObject& o = slots_[size_t(k)];
    if (o.kind == kind && kind != K::kNone && o.id == id) return k;
  }
  return -1;
}

// Returns the slot, or -1 for kNone or a full table. An id already present is not looked for: a
// second add takes another slot.
int32_t TVorn_ItemNpcManager::AddItemNpc(int32_t id, uint8_t kind, int32_t x, int32_t y,
                                         uint8_t subKind, uint8_t value) {
  if (kind == K::kNone) return -1;
  const int32_t slot = FindFreeSlot();
  if (slot < 0) return -1;
  // The lowest free slot equals topCount_ only when there is no gap below. With topCount_ at 5 and
  // slot 2 empty, slot 2 is filled and the top stays 5.
  if (slot == topCount_) ++topCount_;
  PlacedObject& o = slots_[size_t(slot)];
  // Replacing the whole object clears what the slot's last holder left. Kind and id must be set
  // before PlaceByKind, which switches on the one and finds a castle's organisation by the other.
  o = PlacedObject(kind);
  o.id = id;
  PlaceByKind(o, x, y, subKind, value);
  blockersStale_ = true;
  return slot;
}

void TVorn_ItemNpcManager::PlaceByKind(PlacedObject& o, int32_t x, int32_t y, uint8_t subKind,
                                       uint8_t value) {
  switch (o.kind) {
    case K::kCampfire:
      o.x = x - 52, o.y = y - 76, o.anchorX = x, o.anchorY = y;
      o.subKind = subKind, o.value = value;
      // Value 0 gives stage 2, 1 gives 3 and 2 gives 1; a higher value leaves the constructor's
      // stage.
      if (value <= 2) o.stage = value == 0 ? 2 : value == 1 ? 3 : 1;
      return;
    case K::kWishTree:
      o.x = x, o.y = y, o.anchorX = x + 110, o.anchorY = y + 320;
      // The two bytes are only halves of the light timer, so their sum is kept and subKind and
      // value stay unset. The largest sum, 510, fits the type.
      o.popValue = int16_t(subKind + value);
      return;
    case K::kSandCastle:
      o.x = x - 40, o.y = y - 146, o.anchorX = o.x + 52, o.anchorY = o.y + 76;
      o.subKind = subKind, o.value = value;
      o.stage = CastleStageOf(value, o.stage);
      // Looked up once, on placing. SetValue later compares this stored name, which is empty if
      // the player was unknown at that moment.
      o.name = OrganisationOfPlayer(o.id);
      return;
    case K::kWorkArea:
      PlaceWorkArea(o, x, y, subKind, value);
      return;
    case K::kStall:
      o.x = x - 140, o.y = y - 70, o.anchorX = o.x, o.anchorY = o.y;
      o.subKind = subKind, o.value = value;
      // Styles count from 1 and the table from 0. A stall of style 1 at (400, 300) has its origin
      // at (260, 230) and its sign at (400, 188); any other style gets no sign point.
      if (subKind >= 1 && subKind <= 10) {
        o.secondX = o.x + kStallSign[subKind - 1][0];
        o.secondY = o.y + kStallSign[subKind - 1][1];
      }
      return;
    default:
      o.x = x, o.y = y, o.anchorX = x, o.anchorY = y;
      o.subKind = subKind, o.value = value;
  }
}

// A work area by its type: its origin, anchor, blocker layout and cells (map pixels div 16)
// from the server's point, and its frame interval.
void TVorn_ItemNpcManager::PlaceWorkArea(PlacedObject& o, int32_t x, int32_t y, uint8_t picture,
                                         uint8_t type) {
  namespace T = WorkAreaType;
  o.subKind = picture, o.value = type;
  const auto cell = [](int32_t px, int32_t py) { return PlacedObject::Cell{px / 16, py / 16}; };
  const auto threeCells = [&](uint8_t row) {
    const BlockerOffsets& d = blockerOffsets_[row];
    // Measured from the server's point, not the shifted origin. Mining at (320, 200) uses row 2,
    // so its points (320, 200), (280, 225) and (360, 230) give the cells (20, 12), (17, 14) and
    // (22, 14).
    o.blockers = {cell(x, y), cell(x + d.dx2, y + d.dy2), cell(x + d.dx3, y + d.dy3)};
  };
  switch (type) {
    case T::kLogging:
      o.x = x - 96, o.y = y - 220, o.anchorX = o.x, o.anchorY = o.y + 235;
      o.blockerLayout = 0;
      // Logging sets just this one cell, 16 left of and 12 above the server's point: (320, 200)
      // gives pixel (304, 188) and cell (19, 11).
      o.blockers[0] = cell(o.x + 80, o.y + 208);
      return;
    case T::kFishing:
      o.x = x - 32, o.y = y - 25, o.anchorX = o.x + 32, o.anchorY = o.y;
      o.blockerLayout = 2, o.frameInterval = 250;
      return;
    case T::kMining:
    case T::kFarming:
      o.x = x - 25, o.y = y - 32, o.anchorX = o.x, o.anchorY = o.y + 32;
      o.blockerLayout = type == T::kMining ? 2 : 0;
      threeCells(o.blockerLayout);
      return;
    default:
      o.x = x, o.y = y, o.anchorX = x, o.anchorY = y;
  }
}

void TVorn_ItemNpcManager::RemoveItemNpc(int32_t id, uint8_t kind) {
  const int32_t slot = FindItemNpc(id, kind);
  if (slot < 0) return;
  PlacedObject& o = slots_[size_t(slot)];
  // A closing castle ignores the removal and stays until its own Tick reports the end of the
  // closing.
  if (o.kind == K::kSandCastle && o.closing) return;
  o = PlacedObject{};
  RecountTop();
}

void TVorn_ItemNpcManager::RecountTop() {
  // Set before the scan, so the early return cannot skip it, and emptying the last slot marks the
  // cells stale too.
  blockersStale_ = true;
  topCount_ = 0;
  for (int32_t k = kSlots - 1; k >= 0; --k) {
    if (slots_[size_t(k)].kind != K::kNone) {
      topCount_ = k + 1;
      return;
    }
  }
}

void TVorn_ItemNpcManager::SetValue(uint8_t kind, int32_t id, uint8_t newValue, uint8_t threshold) {
  const int32_t slot = FindItemNpc(id, kind);
  if (slot < 0) return;
  PlacedObject& o = slots_[size_t(slot)];
  // The difference needs the old value, so it is taken before the overwrite: going from 35 to 42
  // leaves 7 here and moves the stage from 2 to 3.
  o.popValue = int16_t(int32_t(newValue) - int32_t(o.value));
  o.value = newValue;
  o.stage = CastleStageOf(newValue, o.stage);
  if (newValue < threshold) return;
  const std::string own = OwnOrganisationName();
  // At the threshold an object whose stored organisation differs from the player's own starts
  // closing, also when its stored name is empty. A player without an organisation closes none.
  if (!own.empty() && o.name != own) o.closing = true;
}

void TVorn_ItemNpcManager::SetCampfireGrill(int32_t id, uint8_t grill) {
  const int32_t slot = FindItemNpc(id, K::kCampfire);
  if (slot >= 0) slots_[size_t(slot)].subKind = grill == 0 ? kNoGrill : grill;
}

void TVorn_ItemNpcManager::SetCampfireFire(int32_t id, uint8_t fire) {
  const int32_t slot = FindItemNpc(id, K::kCampfire);
  if (slot < 0) return;
  slots_[size_t(slot)].value = fire;
  // Fire 1 gives stage 3 and every other value stage 1, so 0 here differs from placing a campfire
  // with value 0, which gives stage 2.
  slots_[size_t(slot)].stage = fire == 1 ? 3 : 1;
}

// The timer reaches the tree through two bytes that are added: 0 is unlit (301), up to 255
// the first byte, up to 510 255 + the second. A larger timer cannot be carried: unlit.
void TVorn_ItemNpcManager::AddWishTree(std::string_view body) {
  if (body.size() < kWishTreeBytes) {
    LogSkipped("a wish tree cut short", body.size());
    return;
  }
  const uint16_t tree = LeWord(body, 0), x = LeWord(body, 2), y = LeWord(body, 4);
  uint16_t timer = LeWord(body, 6);
  if (timer == 0 || timer > 510) timer = kUnlitTimer;
  // A timer of 300 travels as 255 and 45, and the unlit 301 as 255 and 46; PlaceByKind adds them
  // up again.
  const uint8_t subKind = timer <= 255 ? uint8_t(timer) : 255;
  const uint8_t value = timer <= 255 ? 0 : uint8_t(timer - 255);
  AddItemNpc(tree, K::kWishTree, x - kTreeDx, y - kTreeDy, subKind, value);
}

void TVorn_ItemNpcManager::AddItemNpcList(uint8_t kind, std::string_view body) {
  size_t at = 0;
  // Takes whole records only: a body of 25 bytes yields two objects and logs the 5 bytes left
  // over.
  for (; at + kListRecordBytes <= body.size(); at += kListRecordBytes) {
    AddItemNpc(LeInt(body, at), kind, LeWord(body, at + 4), LeWord(body, at + 6),
               uint8_t(body[at + 8]), uint8_t(body[at + 9]));
  }
  if (at != body.size()) LogSkipped("a record cut short", body.size() - at);
}

// Castles and mining areas are tested against the point alone, stalls against the whole area
// claimed around it. Other kinds, and empty slots below the top, never block.
bool TVorn_ItemNpcManager::IsNearObject(int32_t x, int32_t y) const {
  const Rect claim{x - kClaimHalfWidth, y, x + kClaimHalfWidth, y + kClaimHeight};
  for (int32_t k = 0; k < topCount_; ++k) {
    const PlacedObject& o = slots_[size_t(k)];
    if (o.kind == K::kSandCastle) {
      const int32_t cx = o.x + kCastleCentre, cy = o.y + kCastleCentre;
      if (Rect{cx - kCastleReach, cy - kCastleReach, cx + kCastleReach, cy + kCastleReach}.Contains(
              x, y))
        return true;
    } else if (o.kind == K::kWorkArea && o.value == WorkAreaType::kMining) {
      const int32_t cx = o.x + kMineCentreX, cy = o.y + kMineCentreY;
      if (Rect{cx - kMineReachX, cy - kMineReachY, cx + kMineReachX, cy + kMineReachY}.Contains(x,
                                                                                                y))
        return true;
    } else if (o.kind == K::kStall) {
      const Rect stall{o.x + kStallFootprint.left, o.y + kStallFootprint.top,
                       o.x + kStallFootprint.right, o.y + kStallFootprint.bottom};
      if (RectsOverlap(stall, claim)) return true;
    }
  }
  return false;
}

bool TVorn_ItemNpcManager::HitsBlocker(int32_t column, int32_t row) const {
  // Sorting is put off until a query needs it, so a run of adds or removals costs one sort.
  if (blockersStale_) SortBlockers();
  // A blocker cell (bc, br) covers columns bc..bc + 4 and rows br..br + 1: look for one with
  // br in row - 1..row and bc in column - 4..column (wide arithmetic: any cell may be asked).
  using Key = std::pair<int64_t, int64_t>;
  const auto before = [](const PlacedObject::Cell& b, const Key& key) {
    return Key{b.row, b.column} < key;
  };
  for (int64_t r = int64_t(row) - (kBlockerCellRows - 1); r <= row; ++r) {
    const auto b = std::lower_bound(sortedBlockers_.begin(), sortedBlockers_.end(),
                                    Key{r, int64_t(column) - (kBlockerCellColumns - 1)}, before);
    // The search lands on the leftmost cell of row r from column - 4 on. If that one is already
    // past the column, so are the others in the row. For column 20, row 12, a blocker at (17, 12)
    // is found from key (12, 16) and hits, as 17 <= 20.
    if (b != sortedBlockers_.end() && b->row == r && b->column <= column) return true;
  }
  return false;
}

void TVorn_ItemNpcManager::SortBlockers() const {
  sortedBlockers_.clear();
  for (int32_t k = 0; k < topCount_; ++k) {
    const PlacedObject& o = slots_[size_t(k)];
    if (o.kind == K::kWorkArea)
      sortedBlockers_.insert(sortedBlockers_.end(), o.blockers.begin(), o.blockers.end());
  }
  std::sort(sortedBlockers_.begin(), sortedBlockers_.end(),
            [](const PlacedObject::Cell& a, const PlacedObject::Cell& b) {
              // Row first, then column: the order must match the key in HitsBlocker, or its binary
              // search fails.
              return std::pair{a.row, a.column} < std::pair{b.row, b.column};
            });
  blockersStale_ = false;
}

// Answers from the loaded flags, not the slots, so it stays true after the last such object is
// gone, until the sets are freed.
bool TVorn_ItemNpcManager::BlockersPossible() const {
  return workAreasLoaded_ || stallsLoaded_;
}

void TVorn_ItemNpcManager::Tick() {
  // Read once, so that all objects in this pass step by the same time.
  const uint32_t now = wb_NowTime;
  bool hovered = false;
  std::vector<int32_t> closed;
  for (int32_t k = 0; k < topCount_; ++k) {
    PlacedObject& o = slots_[size_t(k)];
    if (o.kind == K::kNone) continue;
    if (o.Tick(*this, now)) closed.push_back(k);
    // MouseOver is an untyped pointer, so the object is first converted to its MapDrawable base,
    // whose address may differ from the object's own.
    if (MouseOver == static_cast<void*>(static_cast<MapDrawable*>(&o))) hovered = true;
  }
  // Only the fire cursor is taken back, and only when the mouse is over none of the placed
  // objects; other cursors are left alone.
  if (!hovered && Cursor && Cursor->Kind == kRegFireCursor)
    Cursor->SetCursorKind(kRegFireHoverCursor);
  if (Reach<HousingPort>().BarbecueOpen()) Reach<HousingPort>().CloseBarbecueWithoutCampfire();
  // A castle whose closing ended goes after the loop, by its slot: another castle of the same
  // id stays.
  for (int32_t k : closed) slots_[size_t(k)] = PlacedObject{};
  if (!closed.empty()) RecountTop();
}

void TVorn_ItemNpcManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl) return;
  // With the view at (1000, 500) this spans 850 to 1950 across and 350 to 1190 down. It is the
  // anchor that is tested, not the picture's extent.
  const Rect near{viewX - kDrawMargin, viewY - kDrawMargin, viewX + kViewWidth + kDrawMargin,
                  viewY + kViewHeight + kDrawMargin};
  for (int32_t k = 0; k < topCount_; ++k) {
    PlacedObject& o = slots_[size_t(k)];
    if (o.kind != K::kNone && near.Contains(o.anchorX, o.anchorY))
      MapCtrl->AddDrawItem(&o, 0, o.anchorX, o.anchorY);
  }
}

int32_t TVorn_ItemNpcManager::SlotOf(const PlacedObject* object) const {
  // A pointer to an object outside the table, such as a copy, gives -1 instead of a meaningless
  // index.
  if (object < slots_.data() || object >= slots_.data() + slots_.size()) return -1;
  return int32_t(object - slots_.data());
}

bool TVorn_ItemNpcManager::HoldsDrawable(const void* drawable) const {
  for (int32_t k = 0; k < topCount_; ++k) {
    const PlacedObject& o = slots_[size_t(k)];
    // The given pointer is compared but never followed, so it may belong to something already
    // gone.
    if (o.kind != K::kNone && static_cast<const MapDrawable*>(&o) == drawable) return true;
  }
  return false;
}

const BlockerOffsets& TVorn_ItemNpcManager::Offsets(uint8_t row) const {
  // A row past the table falls back to row 0.
  return blockerOffsets_.at(row < blockerOffsets_.size() ? row : 0);
}

// Creates the manager on first use and loads a set once. A kind without a set never counts as
// loaded, but LoadPictures does nothing for it.
TVorn_ItemNpcManager& EnsureItemNpcPictures(uint8_t kind) {
  if (!ItemNpcManager) ItemNpcManager.Create();
  if (!ItemNpcManager->PicturesLoaded(kind)) ItemNpcManager->LoadPictures(kind);
  return *ItemNpcManager;
}
