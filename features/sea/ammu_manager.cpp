/*
 * Keeps flying shots and impact effects in two slot tables and steps, draws and frees them. A
 * throw message looks up the thrower, takes an elevation from the range table by bearing and
 * distance, and becomes a shot that StepShots moves and frees as its step result demands. An
 * impact message becomes an effect, which DrawEffects both steps and draws. New entries take the
 * lowest free slot, and the scans stop at the high marks, so no live slot may lie at or above its
 * mark.
 */
#include "features/sea/ammu_manager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/sea/sea_geometry.h"
#include "gfx/wb_file.h"
#include "net/msg_fields.h"
#include "platform/files.h"
#include "world/men/man_manager.h"
#include "world/men/man_overlays.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

constexpr char kRangeFile[] = "dat\\snowlen.dat";
// One leading byte that is not read, then 31 three-character fields starting four bytes apart: 1 +
// 30 * 4 + 3 = 124.
constexpr size_t kRangeRecordBytes = 124;
constexpr size_t kRangeFieldChars = 3, kRangeFieldStride = 4;
constexpr int32_t kLowestElevation = 15, kHighestElevation = 45;
constexpr uint16_t kSnowballItem = 58107;
// Both values have twins in ammunition.cpp, where kind 11 selects the snowball's pictures and
// landing rules and class 4 the land speeds; change them together.
constexpr uint8_t kSnowballShot = 11, kThrowLandClass = 4;
// Effect kinds are numbered apart from shot kinds: shot kind 12 is the firecracker, effect kind 12
// the hit on a character.
constexpr uint8_t kSnowImpactKind = 11, kSnowHitKind = 12;
constexpr int32_t kImpactOffset = 30000;
constexpr int32_t kHitReach = 100, kBodyDx = 5, kBodyDy = -40;

void LogRangeFile(const char* what) {
  char line[128];
  std::snprintf(line, sizeof line, "%s: %s; the range table stays empty", kRangeFile, what);
  WriteErrorLog(line);
}

// A field of three characters, blanks allowed around the digits; none when it is no number in
// 0..65535.
bool ParseRangeField(std::string_view field, uint16_t& value) {
  size_t first = 0, last = field.size();
  while (first < last && field[first] == ' ') ++first;
  while (last > first && field[last - 1] == ' ') --last;
  // A blank field counts as damage, not as zero, and makes the loader drop the whole table.
  if (first == last) return false;
  uint32_t number = 0;
  for (size_t i = first; i < last; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    number = number * 10 + uint32_t(field[i] - '0');
  }
  if (number > 0xFFFF) return false;
  value = uint16_t(number);
  return true;
}

}  // namespace

Global<TVorn_AmmuManager> AmmuManager;

RangeTable LoadRangeTable() {
  // Loading is all or nothing: `table` stays zero and is returned on failure, `read` only after
  // each record has parsed. On a zero row FindElevation answers 45 for any distance.
  RangeTable table{};
  std::string bytes;
  if (!platform::ReadWholeFile(DataRoot + kRangeFile, bytes)) return table;
  if (bytes.size() > kRangeBearings * kRangeRecordBytes) {
    LogRangeFile("more than 360 records");
    return table;
  }
  RangeTable read{};
  // Record r is the row of bearing r. Fewer than 360 whole records are accepted, and the rows past
  // the end stay zero.
  for (size_t r = 0; r * kRangeRecordBytes < bytes.size(); ++r) {
    const std::string_view record =
        std::string_view(bytes).substr(r * kRangeRecordBytes, kRangeRecordBytes);
    if (record.size() < kRangeRecordBytes) {
      LogRangeFile("a record cut short");
      return table;
    }
    for (size_t c = 0; c < kRangeColumns; ++c) {
      if (!ParseRangeField(record.substr(1 + c * kRangeFieldStride, kRangeFieldChars),
                           read[r][c])) {
        LogRangeFile("a field is not a number");
        return table;
      }
    }
  }
  return read;
}

TVorn_AmmuManager::TVorn_AmmuManager() : TVorn_AmmuManager(LoadRangeTable()) {}

TVorn_AmmuManager::TVorn_AmmuManager(const RangeTable& table) : rangeTable(table) {
  BuildSineTable();
}

TVorn_AmmuManager::~TVorn_AmmuManager() = default;

int32_t TVorn_AmmuManager::TakeShotSlot() {
  for (int32_t slot = 0; slot < kAmmuSlots; ++slot) {
    if (shots[size_t(slot)]) continue;
    ++liveShots;
    // The slot at the mark is free, so the search never goes past it, and only taking that slot
    // raises the mark. With slots 0 and 2 live and the mark at 3, a new shot takes slot 1 and the
    // mark stays.
    if (slot == shotHighMark) ++shotHighMark;
    shots[size_t(slot)] = std::make_unique<TVorn_Ammunition>();
    return slot;
  }
  return -1;
}

int32_t TVorn_AmmuManager::Throw(int32_t shotId, uint8_t kind, uint8_t shooterClass,
                                 int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                 uint8_t elevation, bool reporting, bool fromComputerShip,
                                 uint8_t landReportKind) {
  const int32_t slot = TakeShotSlot();
  if (slot < 0) return -1;
  TVorn_Ammunition& shot = *shots[size_t(slot)];
  // Create clears reporting and landReportKind, so the fields below must be set after it.
  shot.Create(kind, elevation, startX, startY, targetX, targetY, shooterClass, this);
  shot.shotId = shotId;
  shot.state = TVorn_Ammunition::kFlying;
  shot.reporting = reporting;
  shot.fromComputerShip = fromComputerShip;
  shot.landReportKind = landReportKind;
  return slot;
}

void TVorn_AmmuManager::Fire(int32_t shotId, uint8_t kind, uint8_t shooterClass, int32_t startX,
                             int32_t startY, int32_t targetX, int32_t targetY, uint8_t elevation,
                             bool reporting, bool fromComputerShip) {
  const int32_t slot = Throw(shotId, kind, shooterClass, startX, startY, targetX, targetY,
                             elevation, reporting, fromComputerShip, 0);
  // Arcing makes Step use StepArc, which needs the path length that Create works out for class 5
  // only.
  if (slot >= 0) shots[size_t(slot)]->state = TVorn_Ammunition::kArcing;
}

int32_t TVorn_AmmuManager::AddEffect(int32_t effectId, uint8_t kind, int32_t x, int32_t y,
                                     int32_t targetId, uint8_t hitMark) {
  int32_t slot = 0;
  while (slot < kAmmuSlots && effects[size_t(slot)]) ++slot;
  if (slot == kAmmuSlots) return -1;
  ++liveEffects;
  if (slot == effectHighMark) ++effectHighMark;
  auto effect = std::make_unique<TVorn_AmmuFire>();
  effect->Create(kind, this);
  effect->effectId = effectId;
  effect->x = x;
  effect->y = y;
  // The offsets are the character's position minus the effect's: a man at (250, 300) and an effect
  // at (220, 260) give 30 and 40. attachedSlot is -1 when the id is not found.
  if (targetId != 0) {
    const int32_t index = ManManager ? ManManager->GetIndexById(targetId) : -1;
    effect->attachedSlot = index;
    if (const Twb_Man* man = index >= 0 ? ManManager->GetMan(index) : nullptr) {
      effect->offsetX = man->GetX() - x;
      effect->offsetY = man->GetY() - y;
      ManManager->hitVariant = hitMark;
    } else {
      effect->x = effect->y = 0;  // a target out of view leaves the effect without a point
    }
  }
  effects[size_t(slot)] = std::move(effect);
  effectsActive = true;
  return slot;
}

void TVorn_AmmuManager::FreeShot(int32_t slot) {
  // An empty slot is skipped so that the count does not fall twice for one shot.
  if (!shots[size_t(slot)]) return;
  shots[size_t(slot)].reset();
  --liveShots;
}

void TVorn_AmmuManager::FreeEffect(int32_t slot) {
  if (!effects[size_t(slot)]) return;
  effects[size_t(slot)].reset();
  --liveEffects;
}

// Drops the mark to just past the highest live slot: with slots 0 and 3 live and the mark at 6 it
// becomes 4. With no shot left the old mark stays, which is still a valid bound.
void TVorn_AmmuManager::LowerShotMark() {
  int32_t top = shotHighMark;
  while (top > 0 && !shots[size_t(top - 1)]) --top;
  if (top > 0) shotHighMark = top;
}

void TVorn_AmmuManager::LowerEffectMark() {
  int32_t top = effectHighMark;
  while (top > 0 && !effects[size_t(top - 1)]) --top;
  if (top > 0) effectHighMark = top;
}

void TVorn_AmmuManager::RemoveShots(int32_t shotId) {
  for (int32_t slot = 0; slot < shotHighMark; ++slot) {
    if (shots[size_t(slot)] && shots[size_t(slot)]->shotId == shotId) FreeShot(slot);
  }
  LowerShotMark();
}

void TVorn_AmmuManager::RemoveEffects(int32_t effectId) {
  for (int32_t slot = 0; slot < effectHighMark; ++slot) {
    if (effects[size_t(slot)] && effects[size_t(slot)]->effectId == effectId) FreeEffect(slot);
  }
  LowerEffectMark();
}

void TVorn_AmmuManager::StepShots() {
  // The mark is read again on each pass because a removal below can lower it; the slots cut off
  // that way are empty.
  for (int32_t slot = 0; slot < shotHighMark; ++slot) {
    TVorn_Ammunition* shot = shots[size_t(slot)].get();
    if (!shot) continue;
    ShotEnd end = ShotEnd::kFlying;
    try {
      end = shot->Step();
    } catch (const std::exception& e) {
      // One failing shot must not stop the tick: it is logged and left for this tick.
      char line[160];
      std::snprintf(line, sizeof line, "projectile %d (kind %d): step failed: %s", int(slot),
                    int(shot->kind), e.what());
      WriteErrorLog(line);
      continue;
    }
    // Either removal frees this very shot, so `shot` must not be used after it.
    if (end == ShotEnd::kRemoveById) {
      RemoveShots(shot->shotId);
    } else if (end == ShotEnd::kRemoveSelf) {
      FreeShot(slot);
      LowerShotMark();
    }
  }
}

void TVorn_AmmuManager::DrawShots(int32_t viewX, int32_t viewY) const {
  for (int32_t slot = 0; slot < shotHighMark; ++slot) {
    if (shots[size_t(slot)]) shots[size_t(slot)]->Draw(viewX, viewY);
  }
}

void TVorn_AmmuManager::DrawEffects(int32_t viewX, int32_t viewY) {
  if (!effectsActive) return;
  bool any = false;
  for (int32_t slot = 0; slot < effectHighMark; ++slot) {
    TVorn_AmmuFire* effect = effects[size_t(slot)].get();
    if (!effect) continue;
    // Set before the effect can be removed, so the flag falls only on the next pass, the first one
    // that finds no effect.
    any = true;
    const EffectEnd end = effect->DrawOnSurface(viewX, viewY);
    if (end == EffectEnd::kRemoveById) RemoveEffects(effect->effectId);
  }
  if (!any) effectsActive = false;
}

int32_t TVorn_AmmuManager::FindElevation(int32_t startX, int32_t startY, int32_t targetX,
                                         int32_t targetY) const {
  const uint8_t octant = Direction(startX, startY, targetX, targetY);
  // The coordinates are copies, so the caller's start stays unshifted. Create makes the same shift
  // from the same raw start, which lets the distance, the bearing and the flight begin at one
  // point.
  MoveToThrowingHand(octant, startX, startY);
  const double dx = targetX - startX, dy = targetY - startY;
  const int64_t d = std::llround(std::sqrt(dx * dx + dy * dy));
  const int32_t bearing = Bearing(octant, startX, startY, targetX, targetY);
  // Column c holds the distance from which elevation 15 + c applies. In a row starting 100, 110,
  // 120, a distance of 115 falls in column 1 and gives 16.
  const std::array<uint16_t, kRangeColumns>& row = rangeTable[size_t(bearing % kRangeBearings)];
  if (d >= row[kRangeColumns - 1]) return kHighestElevation;
  if (d < row[0]) return kLowestElevation;
  // The row starts at or below d and ends above it, so some interval holds d: the first one
  // gives the elevation, the last one when none before it does.
  int32_t c = 0;
  while (c + 2 < kRangeColumns && !(row[size_t(c)] <= d && d < row[size_t(c) + 1])) ++c;
  return kLowestElevation + c;
}

int32_t TVorn_AmmuManager::Bearing(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX,
                                   int32_t toY) {
  // The throw's bearing is the ships' compass heading, clockwise from up.
  return Heading(octant, fromX, fromY, toX, toY);
}

uint8_t TVorn_AmmuManager::Sector(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX,
                                  int32_t toY) {
  const int32_t bearing = Bearing(octant, fromX, fromY, toX, toY);
  // Sector 0 lies around straight up, the others take 30 degrees each from 16 on: 16 and 45 give
  // 1, 46 gives 2, 180 gives 6 and 345 gives 11, the last row of the land speed table.
  if (bearing < 16 || bearing > 345) return 0;
  return uint8_t((bearing - 16) / 30 + 1);
}

void TVorn_AmmuManager::HandleThrow(std::string_view payload) {
  int32_t thrower = 0, shotId = 0, targetX = 0, targetY = 0;
  try {
    MsgFieldReader reader(payload);
    thrower = reader.Id();
    shotId = reader.Word();
    targetX = reader.Word();
    targetY = reader.Word();
  } catch (const RangeError&) {
    WriteErrorLog("message 184.160: a snowball throw cut short or with a negative id; dropped");
    return;
  }
  uint8_t landReportKind = 0;
  // Only the thrower's own client spends the piece and marks the shot for a landing report;
  // elsewhere the same flight is just shown. The piece goes before the figure is looked up, so it
  // is spent even when none is found.
  if (thrower == OwnRoleId()) {
    // One plain piece: no bag piece carries the state 200 a throw was once matched with.
    if (wb_Role1) wb_Role1->RemoveItemsById(kSnowballItem, 0, 1);
    landReportKind = 1;
  }
  Twb_Man* man = ManManager ? ManManager->GetManById(thrower) : nullptr;
  if (!man) return;
  if (man->hitPose == 0) PlayHitPose(*man, targetX, targetY);
  const int32_t startX = man->GetX() - 5, startY = man->GetY() - 40;
  const int32_t elevation = FindElevation(startX, startY, targetX, targetY);
  Throw(shotId, kSnowballShot, kThrowLandClass, startX, startY, targetX, targetY,
        uint8_t(elevation), false, false, landReportKind);
}

void TVorn_AmmuManager::HandleImpact(std::string_view payload) {
  int32_t effectId = 0, x = 0, y = 0, target = 0;
  try {
    MsgFieldReader reader(payload);
    effectId = reader.Word();
    x = reader.Word();
    y = reader.Word();
    target = reader.Int();
  } catch (const RangeError&) {
    WriteErrorLog("message 184.161: a snowball impact cut short; dropped");
    return;
  }
  // Coordinates arrive raised by 30000, so 30250 means 250; anything lower would turn negative
  // below.
  if (x < kImpactOffset || y < kImpactOffset) {
    WriteErrorLog("message 184.161: an impact point below its offset; dropped");
    return;
  }
  x -= kImpactOffset;
  y -= kImpactOffset;
  if (target != 0) {
    // A hit is placed 30 left and up of the point and attached to its target, an impact without a
    // target 50 and unattached: 250 becomes 220 or 200.
    AddEffect(effectId, kSnowHitKind, x - 30, y - 30, target, 0);
  } else {
    AddEffect(effectId, kSnowImpactKind, x - 50, y - 50, 0, 0);
  }
}

std::string FindHitMan(int32_t x, int32_t y) {
  int32_t found = 0;
  if (ManManager) {
    // The first match in the order of the visible ids wins, which need not be the nearest man.
    for (const int32_t id : ManManager->GetVisibleManIds()) {
      const Twb_Man* man = ManManager->GetManById(id);
      if (!man) continue;
      const int32_t bx = man->GetX() + kBodyDx, by = man->GetY() + kBodyDy;
      if (Rect{x - kHitReach, y - kHitReach, x + kHitReach, y + kHitReach}.Contains(bx, by)) {
        found = id;
        break;
      }
    }
  }
  return MsgPackInt(found);
}

TVorn_AmmuManager& EnsureAmmuManager() {
  return AmmuManager ? *AmmuManager : AmmuManager.Create();
}

void ClearAmmuManager() {
  AmmuManager.Free();
}
