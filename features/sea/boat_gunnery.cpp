// The ship manager's shots and hit effects: cannon fire (message 186 sub 51), hits on ships
// (sub 52) and the effects and shots it keeps in its slots.
#include <array>
#include <memory>

#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/slot_rule.h"
#include "gfx/sound_form.h"
#include "world/role/own_role_id.h"

namespace {

struct MuzzleOffset {
  int8_t dx, dy;
};
using MuzzleRow = std::array<MuzzleOffset, 8>;  // by firing direction

// Muzzle offsets of the large hulls by the ship's direction (rows) and the firing direction.
constexpr std::array<MuzzleRow, 8> kMuzzleMedium = {{
    {{{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}}},
    {{{-10, -25}, {-25, 10}, {-25, 10}, {-25, 10}, {-25, 10}, {-10, -25}, {-10, -25}, {-10, -25}}},
    {{{-25, -15}, {-25, -15}, {-25, 0}, {-25, 15}, {-25, 15}, {-25, 15}, {-25, 0}, {-25, -15}}},
    {{{-15, -10}, {-15, -10}, {-15, -10}, {-15, -10}, {10, 15}, {10, 15}, {10, 15}, {10, 15}}},
    {{{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}}},
    {{{15, -10}, {-10, 15}, {-10, 15}, {-10, 15}, {-10, 15}, {15, -10}, {15, -10}, {15, -10}}},
    {{{10, -10}, {10, -10}, {10, 0}, {10, 15}, {10, 15}, {10, 15}, {10, 0}, {10, -10}}},
    {{{0, -20}, {0, -20}, {0, -20}, {0, -20}, {25, 0}, {25, 0}, {25, 0}, {25, 0}}},
}};
// Used for ship directions 0 and 4 of hull types 5 and 6; the three rows after it serve the other
// direction pairs.
constexpr MuzzleRow kLargeAcross = {
    {{0, -10}, {-30, -10}, {-30, -10}, {-30, -10}, {0, -10}, {30, -10}, {30, -10}, {30, -10}}};
constexpr MuzzleRow kLargeDiagonal = {
    {{0, -10}, {-20, 15}, {-20, 15}, {-20, 15}, {0, -10}, {20, -15}, {20, -15}, {20, -15}}};
constexpr MuzzleRow kLargeSideways = {
    {{0, -20}, {0, -20}, {0, 0}, {0, 20}, {0, 20}, {0, 20}, {0, 0}, {0, -20}}};
constexpr MuzzleRow kLargeOther = {
    {{0, -10}, {-40, -10}, {-40, -10}, {-40, -10}, {0, -10}, {20, 15}, {20, 15}, {20, 15}}};
// Opposite ship directions share a row, d and d + 4. Ship direction 6 firing in direction 3 takes
// kLargeSideways[3], which moves the muzzle by (0, 20).
constexpr std::array<MuzzleRow, 8> kMuzzleLarge = {
    kLargeAcross, kLargeDiagonal, kLargeSideways, kLargeOther,
    kLargeAcross, kLargeDiagonal, kLargeSideways, kLargeOther,
};

struct HitPlace {
  uint8_t effect;  // 0 none
  int16_t dx, dy;
};
// What a hit on a ship shows, by the target's hull types: hit kind 0, hit kind 1, then always.
struct HitRow {
  // Both ends belong to the range.
  uint8_t firstType, lastType;
  HitPlace kinds[2];
  HitPlace always;
};
// A type 3 hull hit with kind 1 shows effect 10 at (-45, -65) and then effect 7 at (-135, -170)
// from the hit point. Types 1 and 2 have no second effect, and types outside 1 to 6 match no row.
constexpr HitRow kHitRows[] = {
    {1, 2, {{2, -105, -185}, {10, -45, -65}}, {0, 0, 0}},
    {3, 4, {{3, -105, -185}, {10, -45, -65}}, {7, -135, -170}},
    {5, 6, {{9, -55, -140}, {10, -45, -65}}, {8, -155, -170}},
};

}  // namespace

void TVorn_BoatManager::AdjustMuzzle(uint8_t shooterType, uint8_t shipDirection,
                                     uint8_t fireDirection, int32_t& x, int32_t& y) {
  // Other hull types fire from the ship's position itself. The direction tests also keep both
  // table indexes within 0 to 7.
  if (shooterType < 3 || shooterType > 6 || shipDirection > 7 || fireDirection > 7) return;
  const auto& table = shooterType <= 4 ? kMuzzleMedium : kMuzzleLarge;
  const MuzzleOffset offset = table[shipDirection][fireDirection];
  x += offset.dx;
  y += offset.dy;
}

int32_t TVorn_BoatManager::FireCannon(int32_t shooter, int32_t targetX, int32_t targetY,
                                      uint16_t shot, uint8_t kind, uint8_t elevation,
                                      bool reporting, uint8_t shooterClass) {
  // An id belongs to either a computer ship or a player ship, so at most one of the two pointers
  // is set and the choices below can rest on npc alone.
  const TVorn_NpcBoat* npc = NpcBoatById(shooter);
  const TVorn_Boat* boat = npc ? nullptr : BoatById(shooter);
  if (!npc && !boat) return -1;
  int32_t x = npc ? npc->x : boat->x;
  int32_t y = npc ? npc->y : boat->y;
  const uint8_t type = npc ? npc->kind : boat->type;
  const uint8_t facing = npc ? npc->direction : boat->direction;
  // The firing direction is worked out from the ship's unshifted position, before the call moves x
  // and y to the muzzle.
  AdjustMuzzle(type, facing, Direction(x, y, targetX, targetY), x, y);
  // A computer ship aiming at this player turns reporting on, whatever the caller passed.
  if (npc && npc->targetId == OwnRoleId()) reporting = true;
  AddShot(shot, kind, elevation, x, y, targetX, targetY, reporting, npc != nullptr, shooterClass);
  // The muzzle flash carries the shot's number as its effect id. For a muzzle at (1000, 500) it is
  // placed at (968, 460). The result is the flash's slot and not the shot's, so -1 can also mean
  // that no effect slot was free although the shot flies.
  return AddHitEffect(shot, 1, x - 32, y - 40, 0);
}

void TVorn_BoatManager::ShowShipHit(uint16_t shot, uint8_t targetType, uint8_t hitKind,
                                    int32_t target, int32_t x, int32_t y) {
  for (const HitRow& row : kHitRows) {
    if (targetType < row.firstType || targetType > row.lastType) continue;
    // A hit kind of 2 or more would read past the two places, so an empty one stands in and only
    // the lasting effect is shown.
    for (const HitPlace& place : {hitKind < 2 ? row.kinds[hitKind] : HitPlace{}, row.always}) {
      if (place.effect != 0) AddHitEffect(shot, place.effect, x + place.dx, y + place.dy, target);
    }
  }
  // The effects are added wherever the hit is, but the sound plays only for a hit in view.
  if (!IsInView(x, y)) return;
  if (hitKind == 0) PlaySound("Ammu01", true);
  if (hitKind == 1) PlaySound("Ammu08", true);
}

int32_t TVorn_BoatManager::AddHitEffect(int32_t effect, uint8_t kind, int32_t x, int32_t y,
                                        int32_t attach) {
  const int32_t slot = FindFreeHitEffectSlot();
  // With no slot free the effect is dropped before the count and the high mark are touched.
  if (slot < 0) return -1;
  TakeSlot(slot, hitEffectCount, hitEffectHighMark);
  auto fire = std::make_unique<TVorn_AmmuFire>();
  fire->Create(kind, this, shipArchives[0].get(), shipArchives[1].get());
  fire->effectId = effect;
  fire->x = x;
  fire->y = y;
  if (attach != 0) {
    const bool computer = attach > kLastPlayerShipId;
    const int32_t index = computer ? IndexOfNpcBoat(attach) : IndexOfBoat(attach);
    int32_t shipX = 0, shipY = 0;
    // If the ship is not held, the index is -1, this fails and the effect simply stays at its map
    // point.
    if (ShipPosition(index, computer, shipX, shipY)) {
      fire->attachedSlot = index;
      fire->attachedToComputerShip = computer;
      // The offset runs from the effect to the ship. With the ship at x 1000 and the effect at 895
      // it is 105, so the effect's place is the ship's position minus the offset.
      fire->offsetX = shipX - x;
      fire->offsetY = shipY - y;
    }
  }
  hitEffects[size_t(slot)] = std::move(fire);
  hitEffectsLive = true;
  return slot;
}

void TVorn_BoatManager::AddSplash(int32_t x, int32_t y) {
  // Splashes share effect id 0 and are tied to no ship.
  AddHitEffect(0, 6, x, y, 0);
}

int32_t TVorn_BoatManager::AddShot(uint16_t shot, uint8_t kind, uint8_t elevation, int32_t startX,
                                   int32_t startY, int32_t targetX, int32_t targetY,
                                   bool reporting, bool fromNpc, uint8_t shooterClass) {
  const int32_t slot = FindFreeShotSlot();
  // A full list drops the shot; the caller gets -1 and the count stays as it was.
  if (slot < 0) return -1;
  TakeSlot(slot, shotCount, shotHighMark);
  auto flying = std::make_unique<TVorn_Ammunition>();
  flying->Create(kind, elevation, startX, startY, targetX, targetY, shooterClass, this);
  flying->shotId = shot;
  flying->state = TVorn_Ammunition::kFlying;
  flying->reporting = reporting;
  flying->fromComputerShip = fromNpc;
  shots[size_t(slot)] = std::move(flying);
  return slot;
}

void TVorn_BoatManager::FreeShot(size_t slot) {
  // An empty slot is skipped so that the count is not lowered twice for one shot.
  if (!shots[slot]) return;
  shots[slot].reset();
  --shotCount;
  shotHighMark = HighMarkBelow(shots, shotHighMark);
}

void TVorn_BoatManager::RemoveShot(int32_t shot) {
  // Several shots may carry the same number, so the search does not stop at the first. Going
  // downwards keeps it correct while FreeShot lowers the high mark.
  for (int32_t i = shotHighMark - 1; i >= 0; --i) {
    if (shots[size_t(i)] && shots[size_t(i)]->shotId == shot) FreeShot(size_t(i));
  }
}

void TVorn_BoatManager::FreeHitEffect(size_t slot) {
  // The removal by id in DrawHitEffects can meet slots already emptied, and this test keeps the
  // count right.
  if (!hitEffects[slot]) return;
  hitEffects[slot].reset();
  --hitEffectCount;
}
