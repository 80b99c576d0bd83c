#include "world/scene/services/placed_objects.h"

#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"

namespace {

constexpr uint8_t kCampfireKind = 1, kSnowmanKind = 3, kSandCastleKind = 6;
constexpr uint8_t kBareSnowman = 46;
constexpr uint16_t kFirstVariantLook = 256;
constexpr int32_t kSnowmanDx = 110, kSnowmanDy = 290;
constexpr uint8_t kResourceZoneKind = 21, kResourceZoneGroup = 21, kStallGroup = 22;
constexpr int32_t kBlockerColumns = 5, kBlockerRows = 2;
constexpr uint8_t kStallKind = 22;

struct Box {
  int32_t left, top, right, bottom;
  bool Holds(int32_t x, int32_t y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }
  bool Meets(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// A castle keeps clear 100 pixels every way round the point (65, 65) of its picture.
constexpr int32_t kCastleCentre = 65, kCastleReach = 100;
// A stall's footprint from its drawing origin, and the area a point claims below and beside it.
constexpr Box kStallFootprint{15, 10, 265, 140};
constexpr int32_t kClaimHalfWidth = 125, kClaimHeight = 150;
// A mine (resource zone of type 3) keeps clear round the point (30, 40) of its picture.
constexpr int32_t kMineCentreX = 30, kMineCentreY = 40, kMineReachX = 90, kMineReachY = 40;

// The resource zones' pictures by type: where each type's pictures start among the registry's,
// how many it has, and the entries in order.
enum ZoneType : uint8_t { kTreeZone = 1, kWaterZone = 2, kRockZone = 3, kFieldZone = 4 };
struct ZonePictureRun {
  size_t first, count;
};
constexpr ZonePictureRun kZoneRuns[] = {{3, 6}, {9, 1}, {0, 3}, {10, 3}};  // types 1-4
constexpr const char* kZoneEntries1[] = {"sun",    "moon",   "star",   "rTree1", "rTree2",
                                         "yTree1", "yTree2", "bTree1", "bTree2", "yfish"};
constexpr const char* kZoneEntries2[] = {"rSeed", "ySeed", "bSeed"};

// The first frame of a water's and a rock's strips.
constexpr Rect kWaterFrame{0, 0, 48, 96}, kRockFrame{0, 0, 96, 48};

// A zone's label: yellow, from (32, 25) of its picture.
constexpr uint16_t kZoneLabelColour = 0xFFE0;
constexpr int32_t kZoneLabelX = 32, kZoneLabelY = 25, kLabelWidth = 200, kLabelLineHeight = 20;

// The view widened by 150 pixels every way, in which an anchor puts an object into the list.
constexpr int32_t kDrawMargin = 150, kViewWidth = 800, kViewHeight = 540;

}  // namespace

TVorn_ItemNpcManager::TVorn_ItemNpcManager() : slots_(kSlots) {}

void TVorn_ItemNpcManager::LoadKindGroup(uint8_t group) {
  if (group >= groupsLoaded_.size()) return;
  groupsLoaded_[group] = true;
  if (group != kResourceZoneGroup) return;
  const auto first = OpenOptionalArchive("pic\\ItemNpc1.mrg");
  const auto second = OpenOptionalArchive("pic\\ItemNpc2.mrg");
  size_t n = 0;
  for (const char* name : kZoneEntries1) LoadKeyedPicture(first.get(), name, zonePictures_[n++]);
  for (const char* name : kZoneEntries2) LoadKeyedPicture(second.get(), name, zonePictures_[n++]);
}

const Twb_Mem8bit& TVorn_ItemNpcManager::ZonePicture(uint8_t type, uint8_t n) const {
  if (type < kTreeZone || type > kFieldZone) return noPicture_;
  const ZonePictureRun& run = kZoneRuns[type - 1];
  return n >= 1 && n <= run.count ? zonePictures_[run.first + n - 1] : noPicture_;
}

void TVorn_ItemNpcManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl) return;
  const Box near{viewX - kDrawMargin, viewY - kDrawMargin, viewX + kViewWidth + kDrawMargin,
                 viewY + kViewHeight + kDrawMargin};
  for (PlacedObject& o : slots_) {
    if (o.kind != 0 && near.Holds(o.anchorX, o.anchorY))
      MapCtrl->AddDrawItem(&o, 0, o.anchorX, o.anchorY);
  }
}

int32_t TVorn_ItemNpcManager::SlotOf(const PlacedObject* object) const {
  if (slots_.empty() || object < slots_.data() || object >= slots_.data() + slots_.size())
    return -1;
  return int32_t(object - slots_.data());
}

// Only resource zones are drawn so far: a tree once, water, rocks and fields at their three
// points; the mouse on one of their pixels makes the zone the object under the mouse. Their animation waits for the registry's tick: the first frame stands.
void PlacedObject::Draw(int32_t viewX, int32_t viewY) {
  if (kind != kResourceZoneKind || !ItemNpcManager || !FramePic) return;
  const Twb_Mem8bit& picture =
      ItemNpcManager->ZonePicture(state, state == kWaterZone ? 1 : variant);
  if (picture.Width == 0) return;
  void* self = static_cast<MapDrawable*>(this);
  const int32_t sx = x - viewX, sy = y - viewY;
  if (state == kTreeZone) return FramePic->DrawHitTo(self, MouseX, MouseY, sx, sy, picture, 1);
  const ZoneOffsets& p = state == kFieldZone ? kZoneRow0 : kZoneRow2;
  const int32_t points[3][2] = {{sx, sy}, {sx + p.dx2, sy + p.dy2}, {sx + p.dx3, sy + p.dy3}};
  for (const auto& [px, py] : points) {
    if (state == kFieldZone) {
      FramePic->DrawHitTo(self, MouseX, MouseY, px, py, picture, 1);
    } else {
      const Rect& frame = state == kWaterZone ? kWaterFrame : kRockFrame;
      FramePic->DrawHitRectTo(self, MouseX, MouseY, px, py, picture, frame, 1);
    }
  }
}

bool TVorn_ItemNpcManager::GroupLoaded(uint8_t group) const {
  return group < groupsLoaded_.size() && groupsLoaded_[group];
}

int32_t TVorn_ItemNpcManager::FindItemNpc(int32_t id, uint8_t kind) const {
  for (size_t k = 0; k < slots_.size(); ++k) {
    if (slots_[k].kind == kind && slots_[k].id == id) return int32_t(k);
  }
  return -1;
}

int32_t TVorn_ItemNpcManager::AddItemNpc(int32_t id, uint8_t kind, uint8_t variant, uint8_t state,
                                         int32_t y, int32_t x) {
  for (size_t k = 0; k < slots_.size(); ++k) {
    if (slots_[k].kind != 0) continue;
    PlacedObject& placed = slots_[k];
    placed = PlacedObject{};
    placed.id = id;
    placed.kind = kind;
    placed.variant = variant;
    placed.state = state;
    placed.x = x;
    placed.y = y;
    return int32_t(k);
  }
  return -1;
}

void TVorn_ItemNpcManager::SetNpcState(int32_t id, uint8_t state) {
  const int32_t slot = FindItemNpc(id, kCampfireKind);
  if (slot >= 0) slots_[size_t(slot)].state = state;
}

void TVorn_ItemNpcManager::SetNpcVariant(int32_t id, uint8_t variant) {
  const int32_t slot = FindItemNpc(id, kCampfireKind);
  if (slot < 0) return;
  slots_[size_t(slot)].variant = variant;
  slots_[size_t(slot)].drawMode = variant == 1 ? 3 : 1;
}

void TVorn_ItemNpcManager::RemoveItemNpc(int32_t id, uint8_t kind) {
  const int32_t slot = FindItemNpc(id, kind);
  if (slot >= 0) slots_[size_t(slot)] = PlacedObject{};
}

void TVorn_ItemNpcManager::SetCastleStage(int32_t id, uint8_t stage) {
  const int32_t slot = FindItemNpc(id, kSandCastleKind);
  if (slot < 0) return;
  PlacedObject& castle = slots_[size_t(slot)];
  stageChange = int32_t(stage) - int32_t(castle.variant);
  stageWentDown = stageChange < 0;
  castle.variant = stage;
}

void TVorn_ItemNpcManager::RemoveCastle(int32_t id) {
  const int32_t slot = FindItemNpc(id, kSandCastleKind);
  if (slot >= 0 && !slots_[size_t(slot)].complete) slots_[size_t(slot)] = PlacedObject{};
}

void TVorn_ItemNpcManager::AddSnowman(int32_t id, int32_t x, int32_t y, uint16_t look) {
  uint8_t variant = 0, state = kNoState;
  if (look == 0) {
    variant = kBareSnowman;
  } else if (look < kFirstVariantLook) {
    state = uint8_t(look);
  } else {
    variant = uint8_t(look - (kFirstVariantLook - 1));
  }
  AddItemNpc(id, kSnowmanKind, variant, state, y - kSnowmanDy, x - kSnowmanDx);
}

TVorn_ItemNpcManager& EnsureItemNpcGroup(uint8_t group) {
  if (!ItemNpcManager) ItemNpcManager.Create();
  if (!ItemNpcManager->GroupLoaded(group)) ItemNpcManager->LoadKindGroup(group);
  return *ItemNpcManager;
}

bool TVorn_ItemNpcManager::HitsBlocker(int32_t column, int32_t row) const {
  for (const PlacedObject& object : slots_) {
    if (object.kind != kResourceZoneKind) continue;
    for (const PlacedObject::Cell& b : object.blockers) {
      if (column >= b.column && column < b.column + kBlockerColumns && row >= b.row &&
          row < b.row + kBlockerRows)
        return true;
    }
  }
  return false;
}

bool TVorn_ItemNpcManager::IsNearObject(int32_t x, int32_t y) const {
  const Box claim{x - kClaimHalfWidth, y, x + kClaimHalfWidth, y + kClaimHeight};
  for (const PlacedObject& o : slots_) {
    if (o.kind == kSandCastleKind) {
      const Box box{o.x + kCastleCentre - kCastleReach, o.y + kCastleCentre - kCastleReach,
                    o.x + kCastleCentre + kCastleReach, o.y + kCastleCentre + kCastleReach};
      if (box.Holds(x, y)) return true;
    } else if (o.kind == kResourceZoneKind && o.state == kRockZone) {
      const Box box{o.x + kMineCentreX - kMineReachX, o.y + kMineCentreY - kMineReachY,
                    o.x + kMineCentreX + kMineReachX, o.y + kMineCentreY + kMineReachY};
      if (box.Holds(x, y)) return true;
    } else if (o.kind == kStallKind) {
      const Box stall{o.x + kStallFootprint.left, o.y + kStallFootprint.top,
                      o.x + kStallFootprint.right, o.y + kStallFootprint.bottom};
      if (stall.Meets(claim)) return true;
    }
  }
  return false;
}

bool TVorn_ItemNpcManager::BlockersPossible() const {
  return GroupLoaded(kResourceZoneGroup) || GroupLoaded(kStallGroup);
}

void PlacedObject::DrawName() {
  if (kind != kResourceZoneKind || !MapCtrl) return;
  DrawMapText(x - MapCtrl->ViewX + kZoneLabelX, y - MapCtrl->ViewY + kZoneLabelY, kZoneLabelColour,
              kLabelWidth, kLabelLineHeight, name);
}
