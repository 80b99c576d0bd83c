/*
 * Sets up a sea-base facility from a table of kinds, then animates it, draws it and lets it fire.
 * SetKind copies the kind's entry into the fields, UpdateLook later swaps the picture as the
 * strength changes, and drawing goes by that picture rather than by the kind. Tick moves the frame
 * and the shots on and frees finished effects, so it has to keep running between draws. The global
 * ship manager supplies the own ship and the effects' archives, and each use allows for its
 * absence.
 */
#include "features/sea/base/sea_zone_equ.h"

#include "features/sea/ammu_fire.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/boat.h"
#include "features/sea/boat_draw.h"
#include "features/sea/boat_manager.h"
#include "features/sea/frame_time.h"
#include "features/sea/hit_num_jump.h"
#include "gfx/sound_form.h"
#include "net/requests_facilities.h"
#include "world/role/own_role_id.h"

namespace {

constexpr SeaZoneEquKind kSeaZoneEquKinds[] = {
    {kHeadquartersSign, "总坛标志", 50000, 0, false},
    {kWaterGateKind, "水闸门", 10000, 41195, true},
    {kFortKind, "炮台碉堡", 5000, 41201, true},
    {kCannonKind, "炮台", 2000, 41200, true},
    {kLargeMineKind, "大水雷", 0, 41193, false},
    {kSmallMineKind, "小水雷", 0, 41194, false},
};

// These are the first four corners of the two safe areas in sea_zone_shapes.cpp, which have a
// fifth.
constexpr GateRegion kFacilityGateRegionA = {{{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}}};
constexpr GateRegion kFacilityGateRegionB = {{{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}}};

// Intact, damaged and destroyed pictures, and the strength from which a facility shows intact.
struct StrengthBands {
  int32_t whole, intact, damaged, destroyed;
};
constexpr StrengthBands kGateBands{7000, 41195, 41197, 41199};
constexpr StrengthBands kFortBands{4000, 41201, 41202, 41203};

// The bound itself still counts as intact: a gate shows 41195 at 7000, 41197 from 6999 down to 1,
// and 41199 at 0 or below.
int32_t BandPicture(const StrengthBands& bands, int32_t strength) {
  if (strength >= bands.whole) return bands.intact;
  return strength > 0 ? bands.damaged : bands.destroyed;
}

constexpr int32_t kFirstMinePicture = 41192, kLastMinePicture = 41194;
// The frame row asked of the sprite drawer: 1 for the mines, 3 for the others; the drawer's
// rules for these sets pick their own rows from there. Their colours stay plain.
constexpr uint8_t kMineFrameRow = 1, kFacilityFrameRow = 3;
constexpr int32_t kFacilityColourEffect = 0;
constexpr uint8_t kScoutShipType = 8, kAttackerSide = 2;
// The cannon's shot: id, kind, shooter class, elevation; its muzzle flash.
constexpr int32_t kCannonShotId = 1;
constexpr uint8_t kCannonShotKind = 13, kCannonShooterClass = 5, kCannonElevation = 45;
constexpr uint8_t kMuzzleFlashKind = 1;

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const SeaZoneEquKind* FindSeaZoneEquKind(uint8_t kind) {
  for (const SeaZoneEquKind& entry : kSeaZoneEquKinds) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

// Defaulted here rather than in the header, which only forward-declares the types held by
// unique_ptr; destroying them needs the full definitions included above.
Tmev_SeaZoneEqu::Tmev_SeaZoneEqu() = default;
Tmev_SeaZoneEqu::~Tmev_SeaZoneEqu() = default;

// An unknown kind is still stored, but name, picture and full strength keep their former values.
// The current strength is not set here.
void Tmev_SeaZoneEqu::SetKind(uint8_t newKind) {
  kind = newKind;
  const SeaZoneEquKind* entry = FindSeaZoneEquKind(newKind);
  if (!entry) return;
  name = entry->name;
  maxStrength = entry->maxStrength;
  picture = entry->picture;
  if (entry->number) jumpNumber = std::make_unique<TZUL_HitNumJump>();
}

// Stores only the picture, not the strength. A cannon has no damaged picture and keeps its own
// until it drops to 0; a mine loses its picture at exactly 0.
void Tmev_SeaZoneEqu::UpdateLook(uint8_t ofKind, int32_t newStrength) {
  switch (ofKind) {
    case kWaterGateKind:
      picture = BandPicture(kGateBands, newStrength);
      return;
    case kFortKind:
      picture = BandPicture(kFortBands, newStrength);
      return;
    case kCannonKind:
      if (newStrength <= 0) picture = 0;
      return;
    case kLargeMineKind:
    case kSmallMineKind:
      if (newStrength == 0) picture = 0;
      return;
    default:
      return;
  }
}

void Tmev_SeaZoneEqu::Animate() {
  const uint32_t now = FrameTimeMs();
  // Unsigned subtraction keeps the interval right when the millisecond counter wraps: from
  // 4294967200 to 200 is 296, which is over 250. After a long pause the frame still moves on by
  // one step only.
  if (now - frameTime <= uint32_t(frameInterval)) return;
  frame = frame >= 7 ? 0 : uint8_t(frame + 1);
  frameTime = now;
}

void Tmev_SeaZoneEqu::Tick() {
  Animate();
  if (shots) shots->StepShots();
  // Resetting empties the slot but keeps the array's size, so slot numbers stay valid.
  for (auto& effect : effects) {
    if (effect && effect->finished) effect.reset();
  }
}

// Without a manager or an own ship the mine is shown. A destroyed mine has picture 0, which is
// outside the range.
bool Tmev_SeaZoneEqu::HiddenFromOwnShip() const {
  const bool mine = picture >= kFirstMinePicture && picture <= kLastMinePicture;
  const TVorn_Boat* own = BoatManager ? BoatManager->ownShip : nullptr;
  return mine && own && own->zoneSide == kAttackerSide;
}

void Tmev_SeaZoneEqu::Draw(int32_t viewX, int32_t viewY) {
  if (HiddenFromOwnShip() || !BoatsShown()) return;
  const bool mine = picture >= kFirstMinePicture && picture <= kLastMinePicture;
  DrawBoatSprite(static_cast<MapDrawable*>(this), picture, mine ? kMineFrameRow : kFacilityFrameRow,
                 0, frame, kFacilityColourEffect, x - viewX, y - viewY);
  // Drawn after the sprite so that it lies on top; the early return above hides it together with
  // the facility.
  if (jumpNumber) jumpNumber->Draw(viewX, viewY);
}

void Tmev_SeaZoneEqu::DrawEffects(int32_t viewX, int32_t viewY) {
  for (auto& effect : effects) {
    // An effect may finish before the next Tick frees it, so finished ones are skipped here as
    // well.
    if (effect && !effect->finished) effect->Draw(viewX, viewY);
  }
}

void Tmev_SeaZoneEqu::DrawShots(int32_t viewX, int32_t viewY) const {
  if (shots) shots->DrawShots(viewX, viewY);
}

void Tmev_SeaZoneEqu::Enter() {
  if (kind != kFortKind || !BoatManager || !BoatManager->ownShip) return;
  TVorn_Boat& own = *BoatManager->ownShip;
  // Only a ship that is afloat, visible, not of type 8 and on a side below 2 may enter.
  if (own.hull <= 0 || own.type == kScoutShipType || own.zoneSide >= kAttackerSide || own.hidden)
    return;
  if (FacilityRequests* sender = FacilitySender()) sender->SendSeaFacility67(OwnRoleId(), number);
  // Set at once, without waiting for an answer to the request.
  own.fort = number;
}

void Tmev_SeaZoneEqu::MakeGateRegion(uint8_t gate) {
  if (gate == 1) gateRegionA = kFacilityGateRegionA;
  if (gate == 2) gateRegionB = kFacilityGateRegionB;
}

bool Tmev_SeaZoneEqu::InGateRegion(int32_t px, int32_t py) const {
  // A region that was never made is empty and matches nothing, so a facility without regions
  // returns false.
  return (gateRegionA && InsidePolygon(*gateRegionA, px, py)) ||
         (gateRegionB && InsidePolygon(*gateRegionB, px, py));
}

void Tmev_SeaZoneEqu::FireCannon(int32_t toX, int32_t toY) {
  if (kind != kCannonKind) return;
  // The shot manager is made on the first shot, so facilities that never fire carry none.
  if (!shots) shots = std::make_unique<TVorn_AmmuManager>();
  // The shot starts 100 pixels above the anchor. The 16-bit y widens to int first, so a y of 60
  // gives -40 instead of wrapping.
  shots->Fire(kCannonShotId, kCannonShotKind, kCannonShooterClass, x, y - 100, toX, toY,
              kCannonElevation, true, false);
  targetX = uint16_t(toX);
  targetY = uint16_t(toY);
  AddEffect(kMuzzleFlashKind, 0, x - 15, y - 110);
  PlaySound("Ammu09", false);
}

void Tmev_SeaZoneEqu::AddEffect(uint8_t effectKind, size_t slot, int32_t atX, int32_t atY) {
  if (slot >= effects.size()) return;
  auto effect = std::make_unique<TVorn_AmmuFire>();
  TVorn_BoatManager* owner = BoatManager.get();
  effect->Create(effectKind, owner, owner ? owner->shipArchives[0].get() : nullptr,
                 owner ? owner->shipArchives[1].get() : nullptr);
  // Tells the manager that an effect is running.
  if (owner) owner->hitEffectsLive = true;
  effect->effectId = number;
  effect->x = atX;
  effect->y = atY;
  // Frees whatever effect still occupied the slot, so a new muzzle flash replaces the old one.
  effects[slot] = std::move(effect);
}

void Tmev_SeaZoneEqu::ShowNumber(int32_t value) {
  if (jumpNumber) jumpNumber->Show(value, x, y);
}
