// The towers of a headquarters battle shoot at enemies in reach; the client that thinks for the
// NPCs decides the shots and reports each (243).
#include "base/shared_random.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"

namespace {

constexpr uint8_t kShooting = 2, kFallenTower = 2;
constexpr uint8_t kTowerShot = 243, kObjectSubject = 3;
// A shot names its target by a byte.
constexpr int32_t kShotTargets = 256;

// A far target is kept more often than a near one: each draw below 2 drops it.
bool KeepsFarTarget(int32_t distance) {
  const int32_t n = std::max(distance - 3, 3);
  bool kept = SharedRandom(n) >= 2;
  if (n <= 4 && SharedRandom(4) < 2) kept = false;
  if (n <= 6 && SharedRandom(5) < 2) kept = false;
  return kept;
}

}  // namespace

int32_t TLUMEK_Fight::ChooseTowerTarget(int32_t tower) {
  if (tower < 0 || tower >= kBattleObjects) return -1;
  const BattleObject& o = BattleObjects[size_t(tower)];
  const int32_t range = TowerRange(o.Kind);
  int32_t best = -1;
  const int32_t count = std::min<int32_t>(SlotCount, int32_t(Fighters.size()));
  for (int32_t j = 0; j < count; ++j) {
    const Human& f = Fighters[size_t(j)];
    // Measured from the cell in front of the anchor; the nearer target is judged from the anchor.
    const int32_t d = CellDistance(o.Row - 1, o.Col - 1, f.CellY, f.CellX);
    if (!f.InUse || f.Dead || IsBufferZoneCell(f.CellY) || f.Camp == o.Camp || d > range) continue;
    if (best != -1) {
      const Human& b = Fighters[size_t(best)];
      if (CellDistance(o.Row, o.Col, b.CellY, b.CellX) <= d) continue;
    }
    best = j;
    if (SharedRandom(3) == 0) return j;
    if (!KeepsFarTarget(d)) best = -1;
  }
  return best;
}

void TLUMEK_Fight::RunTowerFire() {
  if (NpcThinker == 0 || (BattleKind != 5 && BattleKind != 15)) return;
  for (int32_t i = 0; i < ObjectsInPlay(); ++i) {
    BattleObject& o = BattleObjects[size_t(i)];
    // A fallen tower's rubble does not shoot.
    if (TowerRange(o.Kind) == 0 || o.FireState != 0 || o.State == kFallenTower) continue;
    if (SharedRandom(TowerCount / 10 + 8) != 0) continue;
    const int32_t t = ChooseTowerTarget(i);
    LastTowerTarget = t;
    if (t < 0 || t >= kShotTargets) continue;
    o.TargetRow = Fighters[size_t(t)].CellY;
    o.TargetCol = Fighters[size_t(t)].CellX;
    o.FireState = kShooting;
    SendBattleCommand(kTowerShot, kObjectSubject, i);
  }
}
