// The path of a moving show, built once per run at its first motion frame: straight steps of
// 70 pixels towards the target, or one point mirrored into the four quadrants around the caster
// per step, with rise points above and below the caster for the kinds that rise.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/port.h"
#include "ui/ports/battle_port.h"
#include "world/skills/kf_handle.h"

namespace {

constexpr int32_t kStraightMinimum = 2, kMirroredExtra = 4, kRiseDistanceExtra = 150;

bool IsMirroredKind(uint8_t kind) {
  return kind == 3 || kind == 4 || kind == 5 || kind == 10;
}

bool IsRisingKind(uint8_t kind) {
  return kind == 5 || kind == 9 || kind == 10;
}

// The arts whose rising shows get no path points while the own fighter uses them in a battle.
bool OwnFighterHoldsRisingShow() {
  BattlePort& battle = Reach<BattlePort>();
  if (!battle.Fighters()) return false;
  const int32_t art = battle.OwnFighterArtId() / 100;
  return art >= 5523 && art <= 5526;
}

}  // namespace

void NQV_KFHandle::BuildPath(int32_t targetX, int32_t targetY, bool plain) {
  cursorX = cursorY = 0;
  riseOriginX = riseOriginY = 0;
  pathIndex = 0;
  StepPath(targetX, targetY);
  distanceWhole = int32_t(distance);
  int32_t points = 0, filled = 0;
  switch (script.kind) {
    case 1:
      if (stepCount == 0) stepCount = 1;
      points = filled = stepCount > 1 ? stepCount + kStraightMinimum : kStraightMinimum;
      break;
    case 2:
    case 3:
    case 4:
      points = filled = stepCount > 4 ? stepCount + kMirroredExtra : stepCount;
      if (points == 0) points = 1;  // one point at the caster
      break;
    case 5:
    case 9:
    case 10:
      filled = stepCount;
      // Plain drawing keeps one more point, which takes part in the rise insertion.
      points = plain ? stepCount + 1 : std::max(stepCount, 1);
      if (!plain && OwnFighterHoldsRisingShow()) filled = 0;
      break;
    default:
      break;
  }
  // Points not filled lie at the caster.
  pathX.assign(size_t(points), 0);
  pathY.assign(size_t(points), 0);
  for (int32_t i = 0; i < filled; ++i) {
    pathX[size_t(i)] = cursorX;
    pathY[size_t(i)] = cursorY;
    StepPath(targetX, targetY);
  }
  if (IsRisingKind(script.kind)) InsertRisePoints();
}

void NQV_KFHandle::StepPath(int32_t targetX, int32_t targetY) {
  const uint8_t kind = script.kind;
  if (kind == 1 || kind == 2 || kind == 9) {
    StraightStep(targetX, targetY);
    return;
  }
  if (!IsMirroredKind(kind)) return;
  switch (mirrorPhase) {
    case 0:
      cursorX = -cursorX;
      if (cursorX > targetX) targetX = -targetX;
      if (cursorY < targetY) targetY = -targetY;
      StraightStep(targetX, targetY);
      stepCount = int32_t(distance) / kPathStep * 4;
      if (stepCount == 0) stepCount = 4;
      break;
    case 1:
    case 3:
      cursorY = -cursorY;
      break;
    default:
      cursorX = -cursorX;
      break;
  }
  mirrorPhase = (mirrorPhase + 1) % 4;
}

void NQV_KFHandle::StraightStep(int32_t targetX, int32_t targetY) {
  // Target and cursor lie within a few thousand pixels of the caster: no overflow here.
  const double dx = double(targetX) - cursorX, dy = double(targetY) - cursorY;
  distance = float(std::sqrt(dx * dx + dy * dy));
  if (distance == 0) distance = 1.0f;
  stepCount = int32_t(distance) / kPathStep;
  cursorX = int32_t(std::trunc(cursorX + kPathStep * dx / distance));
  cursorY = int32_t(std::trunc(cursorY + kPathStep * dy / distance));
}

void NQV_KFHandle::InsertRisePoints() {
  const size_t length = pathX.size();
  if (length < 2) return;  // no rise distance for a single point
  const int32_t rise = (distanceWhole + kRiseDistanceExtra) / int32_t(length / 2);
  const size_t groups = length / 4;
  std::vector<int32_t> x, y;
  x.reserve(length + 2 * groups);
  y.reserve(length + 2 * groups);
  for (size_t i = 0; i < length; ++i) {
    x.push_back(pathX[i]);
    y.push_back(pathY[i]);
    if (i % 4 != 3) continue;
    const int32_t k = int32_t(i / 4) + 1;
    // After each complete group of four: the upper and the lower rise point of that group.
    x.insert(x.end(), {riseOriginX, riseOriginX});
    y.insert(y.end(), {riseOriginY - rise * k, riseOriginY + rise * k});
  }
  pathX = std::move(x);
  pathY = std::move(y);
}
