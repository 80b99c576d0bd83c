// The ship manager's frame: the tick of everything on the water, the map's draw list and the
// drawing passes after it, and the computer ships' chase of the own ship.
#include <string>

#include "base/byte_order.h"
#include "base/shared_random.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/boat.h"
#include "features/sea/boat_fire.h"
#include "features/sea/boat_manager.h"
#include "features/sea/frame_time.h"
#include "features/sea/guarded_step.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_rain.h"
#include "net/requests_recreation.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kShakeStepMs = 100;
constexpr uint8_t kShakeSteps = 11;
constexpr uint32_t kChaseCheckMs = 4000;
constexpr uint8_t kChaseCommand = 63;
constexpr uint8_t kChaseStart = 1, kChaseEnd = 2;
constexpr int32_t kDeckCursor = 20, kDeckHotCursor = 21;

// The command's data is five bytes, the ship id with its low byte first and then the state:
// starting the chase of ship 100000001 gives 01 E1 F5 05 01. Without a sender nothing goes out.
void SendChase(int32_t ship, uint8_t state) {
  std::string data;
  AppendLe32(data, uint32_t(ship));
  data.push_back(char(state));
  if (RecreationRequests* sender = RecreationSender()) sender->SendShipCommand(kChaseCommand, data);
}

}  // namespace

void TVorn_BoatManager::Tick() {
  TickShips();
  TickShots();
  TickFacilities();
  // The flag saves a scan of the effect slots while none is in use. AddHitEffect raises it and
  // DrawHitEffects lowers it.
  if (hitEffectsLive) FreeFinishedHitEffects();
  StepShake();
  StepDeckCursor();
  const uint32_t now = FrameTimeMs();
  // The null test must stand before the type is read. The chase is checked more than 4000 ms after
  // the last check, and not at all for an own ship of type 7. The unsigned difference stays right
  // when the millisecond clock wraps round to zero.
  if (OwnShipCommanded() && ownShip && ownShip->type != 7 && now - lastChaseCheck > kChaseCheckMs) {
    UpdateNpcChase();
    // Runs after the chase update so that a target taken a moment ago is already counted in this
    // check.
    UpdateNpcInRange();
    lastChaseCheck = now;
  }
}

// Both loops test the slot afresh on each turn, since ships come and go and leave empty slots
// below the high mark.
void TVorn_BoatManager::TickShips() {
  for (int32_t i = 0; i < boatHighMark; ++i) {
    TVorn_Boat* ship = boats[size_t(i)].get();
    if (ship) GuardedStep("ship", ship->id, [ship] { ship->Tick(); });
  }
  for (int32_t i = 0; i < npcHighMark; ++i) {
    TVorn_NpcBoat* ship = npcBoats[size_t(i)].get();
    if (!ship) continue;
    if (ship->markedForRemoval) {
      // The ship is destroyed by this call, so the loop goes on at once and must not touch the
      // pointer again. RemoveBoat may also lower npcHighMark, which the loop condition reads anew.
      RemoveBoat(ship->id);
      continue;
    }
    GuardedStep("computer ship", ship->id, [ship] { ship->Tick(); });
  }
}

void TVorn_BoatManager::TickShots() {
  for (int32_t i = 0; i < shotHighMark; ++i) {
    TVorn_Ammunition* shot = shots[size_t(i)].get();
    if (!shot) continue;
    // Starting from kFlying keeps the shot in its slot unless Step hands back another result.
    ShotEnd end = ShotEnd::kFlying;
    GuardedStep("shot", shot->shotId, [shot, &end] { end = shot->Step(); });
    // RemoveShot frees every shot with this number, this one included. The test below reads only
    // the local result, because the shot may be gone by then.
    if (end == ShotEnd::kRemoveById) RemoveShot(shot->shotId);
    if (end == ShotEnd::kRemoveSelf) FreeShot(size_t(i));
  }
}

void TVorn_BoatManager::FreeFinishedHitEffects() {
  for (int32_t i = 0; i < hitEffectHighMark; ++i) {
    if (hitEffects[size_t(i)] && hitEffects[size_t(i)]->finished) FreeHitEffect(size_t(i));
  }
}

void TVorn_BoatManager::StepShake() {
  const uint32_t now = FrameTimeMs();
  if (!shaking || now - lastShakeTime <= kShakeStepMs) return;
  if (MapCtrl) {
    MapCtrl->ViewX += SharedRandom(100) - 50;
    MapCtrl->ViewY += SharedRandom(100) - 50;
  }
  lastShakeTime = now;
  // The first ten steps return here and the eleventh resets the counter and ends the shake. With
  // more than 100 ms between steps, a shake lasts at least a second.
  if (++shakeSteps < kShakeSteps) return;
  shakeSteps = 0;
  shaking = false;
}

void TVorn_BoatManager::StepDeckCursor() {
  if (!Cursor) return;
  // Only the two deck cursors are swapped for each other, so a cursor of another kind set
  // elsewhere stays. The way back does not ask for the deck view, so the hot cursor also goes once
  // the view has closed and the hotspot test fails.
  if (deckView && Cursor->Kind == kDeckCursor && IsOverDeckHotspot()) {
    Cursor->SetCursorKind(kDeckHotCursor);
  } else if (Cursor->Kind == kDeckHotCursor && !IsOverDeckHotspot()) {
    Cursor->SetCursorKind(kDeckCursor);
  }
}

bool TVorn_BoatManager::OwnShipCommanded() const {
  // A ship carries the id of the role it belongs to, so equal ids mean the player sails his own
  // ship and not someone else's.
  return wb_Role1 && wb_Role1->shipId != 0 && ownShipId == OwnRoleId();
}

void TVorn_BoatManager::UpdateNpcChase() {
  if (!ownShip) return;
  const int32_t own = OwnRoleId();
  for (int32_t i = 0; i < npcHighMark; ++i) {
    TVorn_NpcBoat* ship = npcBoats[size_t(i)].get();
    if (!ship) continue;
    const bool inside = ship->chaseBox.Contains(ownShip->x, ownShip->y);
    // Only a ship without a target takes up the chase, and only one chasing this player gives it
    // up. A ship after another player is left alone, and the stored target keeps the same command
    // from going out at every check.
    if (ship->targetId == 0 && inside) {
      SendChase(ship->id, kChaseStart);
      ship->targetId = ownShipId;
    } else if (ship->targetId != 0 && ship->targetId == own && !inside) {
      SendChase(ship->id, kChaseEnd);
      ship->targetId = 0;
    }
  }
}

void TVorn_BoatManager::UpdateNpcInRange() {
  for (int32_t i = 0; i < npcHighMark; ++i) {
    TVorn_NpcBoat* ship = npcBoats[size_t(i)].get();
    if (!ship || ship->targetId == 0) continue;
    const TVorn_Boat* target = BoatById(ship->targetId);
    if (target && ship->chaseBox.Contains(target->x, target->y)) ship->targetInRange = true;
  }
}

// Lets go of one chaser per call, the one in the lowest slot whose target is the given id.
void TVorn_BoatManager::ReleaseNpcChaser(int32_t id) {
  for (int32_t i = 0; i < npcHighMark; ++i) {
    TVorn_NpcBoat* ship = npcBoats[size_t(i)].get();
    if (!ship || ship->targetId != id) continue;
    SendChase(ship->id, kChaseEnd);
    ship->targetId = 0;
    return;
  }
}

void TVorn_BoatManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (!MapCtrl || !SceneCtrl || SceneCtrl->sceneMode != 0) return;
  // The box reaches 150 left of the view and is 1100 wide and 740 high, so a ship whose position
  // is just off the left edge is still listed.
  const Rect seen{viewX - 150, viewY, viewX + 950, viewY + 740};
  for (int32_t i = 0; i < boatHighMark; ++i) {
    TVorn_Boat* ship = boats[size_t(i)].get();
    if (!ship || !ship->visible || !seen.Contains(ship->x, ship->y)) continue;
    // The map gets the address of the entry, so entries live in the manager and not on the stack.
    // Player slot i uses entry i and computer slot i uses 2400 + i, so computer slot 3 has entry
    // 2403.
    ShipDrawEntry& entry = drawEntries[size_t(i)];
    entry.Show(ship);
    MapCtrl->AddDrawItem(&entry, 0, ship->x, ship->y);
  }
  for (int32_t i = 0; i < npcHighMark; ++i) {
    TVorn_NpcBoat* ship = npcBoats[size_t(i)].get();
    if (!ship || !seen.Contains(ship->x, ship->y)) continue;
    ShipDrawEntry& entry = drawEntries[size_t(kPlayerShipSlots + i)];
    entry.Show(ship);
    MapCtrl->AddDrawItem(&entry, 0, ship->x, ship->y);
  }
  AddFacilitiesToDrawList(seen);
}

void TVorn_BoatManager::DrawShots(int32_t viewX, int32_t viewY) {
  for (int32_t i = 0; i < shotHighMark; ++i) {
    if (shots[size_t(i)]) shots[size_t(i)]->Draw(viewX, viewY);
  }
  DrawFacilityShots(viewX, viewY);
}

void TVorn_BoatManager::DrawHitEffects(int32_t viewX, int32_t viewY) {
  bool any = false;
  for (int32_t i = 0; i < hitEffectHighMark; ++i) {
    TVorn_AmmuFire* fire = hitEffects[size_t(i)].get();
    if (!fire) continue;
    any = true;
    const EffectEnd end = fire->Draw(viewX, viewY);
    if (end == EffectEnd::kFinished) FreeHitEffect(size_t(i));
    if (end != EffectEnd::kRemoveById) continue;
    // The id is copied first because the loop below also frees the effect that fire points to.
    const int32_t effect = fire->effectId;
    for (int32_t k = 0; k < hitEffectHighMark; ++k) {
      if (hitEffects[size_t(k)] && hitEffects[size_t(k)]->effectId == effect) FreeHitEffect(size_t(k));
    }
  }
  // Only a pass that meets no effect lowers the flag, so it falls on the draw after the last one
  // was freed.
  if (!any) hitEffectsLive = false;
}

void TVorn_BoatManager::DrawOverlays(int32_t viewX, int32_t viewY) {
  if (hitEffectsLive) DrawHitEffects(viewX, viewY);
  if (raining) {
    for (auto& drop : rainDrops) {
      if (drop) drop->Draw();
    }
  }
  DrawFacilityOverlays(viewX, viewY);
}

void TVorn_BoatManager::DrawShipFires(int32_t viewX, int32_t viewY) {
  // SetHull keeps this flag, so the fires show only while the own ship counts as damaged.
  if (!ownHullLow) return;
  for (auto& fire : shipFires) {
    if (fire) fire->Draw(viewX, viewY);
  }
}
