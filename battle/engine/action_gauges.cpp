// The action gauges: the own fighter's and every NPC's gauge fills by elapsed time, one point
// per GaugeStepMs plus a delay the statuses decide; other players' gauges come from the server.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "world/role/own_role_id.h"

namespace {

// Status counters that slow the gauge, by their index.
constexpr size_t kParalysis = 3, kPoisoned = 5, kSealed = 6, kUnconscious = 9, kIcePoison = 19,
                 kFrostbite = 21, kGraveWound = 23;
// The poisons and pills that hold every point back by the same 90 ms.
constexpr size_t kLingeringPoisons[] = {11, 12, 13, 16, 17, 18, 20, 26};
// A mercenary feels its own lingering poisons except the last.
constexpr std::span<const size_t> kMercenaryPoisons{kLingeringPoisons, 7};
constexpr uint8_t kResting = 9;
constexpr int32_t kMaxStatusDelay = 200;

bool AnyOn(const Human& h, std::span<const size_t> statuses) {
  return std::ranges::any_of(statuses, [&h](size_t s) { return h.Statuses[s] != 0; });
}

int32_t PoisonDelay(int16_t strength, int32_t base) {
  return std::min(std::abs(strength / 10) + base, kMaxStatusDelay);
}

bool UsingArt(const Human& h) { return h.CurrentAction >= 2 && h.CurrentAction <= 6; }

// Resting and acting slow the gauge last; `rester` decides rest, `actor` the action.
int32_t PaceDelay(const Human& rester, const Human& actor, int32_t idle) {
  if (rester.ActionCode == kResting) return 40;
  return UsingArt(actor) ? 20 : idle;
}

bool RaceKind(uint8_t kind) { return kind == 11 || kind == 13 || kind == 15; }

int32_t OwnDelay(uint8_t battleKind, Human& own) {
  if (RaceKind(battleKind)) {
    own.Statuses[kPoisoned] = int16_t(own.RaceSlow);  // the poison counter shows the slow-down
    return own.RaceSlow != 0 ? 40 : 0;
  }
  if (battleKind == 19) return 0;
  const auto& s = own.Statuses;
  if (s[kSealed] != 0) return 1400;
  if (s[kUnconscious] != 0) return 800;
  if (s[kFrostbite] >= 51) return s[kFrostbite] <= 100 ? 210 : s[kFrostbite] <= 150 ? 300 : 450;
  if (s[kParalysis] != 0 || s[kIcePoison] != 0) return 200;
  if (s[kPoisoned] != 0) return PoisonDelay(s[kPoisoned], 100);
  if (s[kGraveWound] >= 151) return 150;
  if (s[kFrostbite] >= 1) return s[kFrostbite] <= 25 ? 90 : 150;
  if (AnyOn(own, kLingeringPoisons)) return 90;
  return PaceDelay(own, own, 10);
}

// The delays of the strong statuses for an NPC; a mercenary takes its master's at the master's
// rates.
struct NpcRates {
  int32_t sealed, unconscious, paralysis, poisonBase;
};
constexpr NpcRates kMercenaryRates{1400, 800, 200, 100};
constexpr NpcRates kNpcRates{1000, 400, 600, 90};

int32_t StatusDelay(const Human& h, const NpcRates& r) {
  const auto& s = h.Statuses;
  if (s[kSealed] != 0) return r.sealed;
  if (s[kUnconscious] != 0) return r.unconscious;
  if (s[kParalysis] != 0) return r.paralysis;
  if (s[kPoisoned] != 0) return PoisonDelay(s[kPoisoned], r.poisonBase);
  return -1;
}

int32_t NpcDelay(const TLUMEK_Fight& state, const Human& npc) {
  const int32_t m = npc.LinkIndex;
  const bool mercenary = npc.NpcKind == Human::kMercenaryKind && npc.Hidden == 0 && m >= 0 &&
                         m < BattleFighters::kSlots;
  if (!mercenary) {
    const int32_t d = StatusDelay(npc, kNpcRates);
    return d >= 0 ? d : PaceDelay(npc, npc, 0);
  }
  const Human& master = state.Players[size_t(m)];
  const int32_t d = StatusDelay(master, kMercenaryRates);
  if (d >= 0) return d;
  if (AnyOn(npc, kMercenaryPoisons)) return 90;
  return PaceDelay(master, npc, 0);
}

// One growth of a gauge over `t` ms; nothing while the time is not yet worth a point (the
// timer keeps running then). A fighter in the middle of an action is held below readiness, full
// gauge or not.
void Grow(Human& h, int32_t delay, int64_t t, bool carries) {
  const int64_t perPoint = int64_t(h.GaugeStepMs) + delay;
  if (perPoint >= t) return;
  if (h.Dead == 0 && h.GaugeStepMs > 0) {
    const int64_t grown = h.Gauge + t / perPoint;
    if (grown >= 255) {
      h.Gauge = 255;
    } else {
      h.Gauge = uint8_t(grown);
      if (carries) h.GaugeCarryMs = int32_t(t % h.GaugeStepMs);
    }
    if (h.CurrentAction != 0 && h.Gauge >= 43) h.Gauge = 42;
  }
  h.GaugeTimer.Restart();
}

}  // namespace

void TLUMEK_Fight::AdvanceGauges() {
  if (!Commute || !Commute->connected) return;
  if (BattleScreen && BattleScreen->GaugesHeld != 0) return;
  Human& own = Players[0];
  if (own.InUse != 0) {
    int32_t d = OwnDelay(BattleKind, own);
    if (own.ManId == OwnRoleId() && AutoQiGathering != 0) d = 1;
    Grow(own, d, int64_t(own.GaugeTimer.ElapsedMs()) + own.GaugeCarryMs, true);
  }
  for (int32_t i = 0; i < std::min<int32_t>(NpcCount, kSlots); ++i) {
    Human& npc = Npcs[size_t(i)];
    if (npc.InUse == 0) continue;
    Grow(npc, NpcDelay(*this, npc), npc.GaugeTimer.ElapsedMs(), false);
  }
}
