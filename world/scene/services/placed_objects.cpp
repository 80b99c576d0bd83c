#include "world/scene/services/placed_objects.h"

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
constexpr uint8_t kMineZone = 3;
constexpr int32_t kMineCentreX = 30, kMineCentreY = 40, kMineReachX = 90, kMineReachY = 40;

}  // namespace

TVorn_ItemNpcManager::TVorn_ItemNpcManager() : slots_(kSlots) {}

void TVorn_ItemNpcManager::LoadKindGroup(uint8_t group) {
  if (group < groupsLoaded_.size()) groupsLoaded_[group] = true;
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
    } else if (o.kind == kResourceZoneKind && o.state == kMineZone) {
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
