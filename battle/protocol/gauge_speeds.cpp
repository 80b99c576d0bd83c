// Message 213: each listed fighter's gauge speed (milliseconds per gauge point) and move range,
// with the fixed values of several battle kinds.
#include <memory>
#include <string>

#include "base/id_ranges.h"
#include "base/port.h"
#include "base/stopwatch.h"
#include "battle/engine/battle_picture.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/protocol/team_tables.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr size_t kSpeedCountAt = 0, kSpeedFirstRecordAt = 2, kSpeedRecordSize = 6, kSpeedStepAt = 4,
                 kSpeedRangeAt = 5;
constexpr int32_t kSpeedFirearmSeconds = 5;
constexpr int32_t kSpeedFixedStep = 20;
constexpr uint8_t kSpeedRestrictedRole = 2;

// A team number of a roster entry as the fighter keeps it; one outside a byte fails.
uint8_t RosterTeamNumber(const BattleMessage& message, int32_t team) {
  if (team < 0 || team > 255) message.Fail("team " + std::to_string(team));
  return uint8_t(team);
}

// The countdown picture is made once; the two timers anew with every message, the old ones
// released with their last holder.
void RenewSpeedTimers(Human& h) {
  if (!h.CountdownImage) h.CountdownImage = std::make_shared<TKImage>("014");
  h.EffectObjectB = std::make_shared<KTime>();
  auto firearm = std::make_shared<KTime>();
  firearm->StartCount();
  firearm->RunStart = LocalTimeMs();
  firearm->RunSeconds = kSpeedFirearmSeconds;
  h.EffectObjectA = std::move(firearm);
}

// The battle kinds with fixed speeds, the first that applies; false for the last row, where
// the record's range byte counts.
bool ApplyKindSpeeds(TLUMEK_Fight& state, const BattleMessage& message, Human& h) {
  switch (state.BattleKind) {
    case 5:
      if (h.KindRole >= kSpeedRestrictedRole) return false;
      h.GaugeStepMs = 45;
      h.MoveRange = 6;
      break;
    case 11: {
      const uint8_t range = Kind11TeamMoveRange(h.ClassId);
      if (range == 0) message.Fail("kind 11 team " + std::to_string(h.ClassId));
      h.GaugeStepMs = kSpeedFixedStep;
      h.MoveRange = range;
      break;
    }
    case 15:
      h.GaugeStepMs = kSpeedFixedStep;
      h.MoveRange = 4;
      h.MaxLife = 1000;
      break;
    case 13: {
      const BattleTeamEntry* entry =
          SceneCtrl ? TeamEntryOf(SceneCtrl->kind13Teams, h.ManId) : nullptr;
      if (!entry) return true;  // an unlisted hero keeps his values
      const HeroTeam* hero = Kind13HeroTeam(entry->team);
      if (!hero) message.Fail("kind 13 team " + std::to_string(entry->team));
      h.GaugeStepMs = kSpeedFixedStep;
      h.MoveRange = hero->MoveRange;
      h.ClassId = RosterTeamNumber(message, entry->team);
      h.TeamByte = entry->extra;
      h.MaxLife = hero->Second;
      break;
    }
    default:
      return false;
  }
  h.KindStepCopy = h.GaugeStepMs;
  return true;
}

void SetPlayerSpeed(TLUMEK_Fight& state, const BattleMessage& message, size_t at, int32_t slot) {
  Human& h = state.Players[size_t(slot)];
  if (SceneCtrl) {
    if (const BattleTeamEntry* entry = TeamEntryOf(SceneCtrl->kind11Teams, h.ManId))
      h.ClassId = RosterTeamNumber(message, entry->team);
  }
  h.GaugeStepMs = message.Byte(at + kSpeedStepAt);
  h.GaugeCarryMs = 0;
  h.SavedGaugeStepMs = h.GaugeStepMs;
  if (h.NpcKind == OwnRoleId() && state.AutoQiGathering) {
    state.AutoQiSavedStep = h.GaugeStepMs;
    h.GaugeStepMs = 1;
  }
  RenewSpeedTimers(h);
  if (!ApplyKindSpeeds(state, message, h)) {
    h.MoveRange = message.Byte(at + kSpeedRangeAt);
    if (slot == 0 && h.ManId == OwnRoleId())
      h.MoveRange = Reach<ShellPort>().HalveOwnMoveRange(h.MoveRange);
  }
  if (slot == 0) h.GaugeTimer.Reset();
}

// The NPC kinds whose rules below fix a value.
constexpr IdRange kKind14Quick[] = {{60718, 60723}};
constexpr IdRange kKind24Quick[] = {{60681, 60695}};
constexpr IdRange kKind15Objectives[] = {{41391, 41393}, {44003, 44007}, {44016, 44018}};
struct KindReach {
  IdRange kinds;
  uint8_t moveRange, reach;
};
constexpr KindReach kKind13Bosses[] = {
    {{58058, 58059}, 6, 6}, {{58128, 58135}, 6, 6}, {{58066, 58072}, 5, 6}, {{58088, 58097}, 5, 5}};

void SetNpcSpeed(TLUMEK_Fight& state, const BattleMessage& message, size_t at, int32_t slot) {
  Human& h = state.Npcs[size_t(slot)];
  h.GaugeStepMs = message.Byte(at + kSpeedStepAt);
  h.MoveRange = message.Byte(at + kSpeedRangeAt);
  const int32_t kind = h.NpcKind;
  if (state.BattleKind == 14 && InRanges(kKind14Quick, kind)) h.GaugeStepMs = 1;
  if (state.BattleKind == 24 && InRanges(kKind24Quick, kind)) h.GaugeStepMs = 1;
  if (state.BattleKind == 15 && InRanges(kKind15Objectives, kind)) h.MaxLife = 100000;
  if (state.BattleKind == 29 && kind == 60991) h.GaugeStepMs = 24;
  TakeMountMaxLife(h);
  if (state.BattleKind == 13) {
    for (const KindReach& boss : kKind13Bosses) {
      if (kind < boss.kinds.first || kind > boss.kinds.last) continue;
      h.MoveRange = boss.moveRange;
      h.Reach = boss.reach;
    }
  }
  const bool special = BattleScreen && BattleScreen->SpecialFlag;
  if (state.BattleKind == 3 && !special && (state.MapId == 19002 || state.MapId == 19003)) {
    Reach<BattlePort>().SetupAiProfile(slot);
    h.AiProfileCopy = state.AiProfiles[size_t(slot)];
  }
  h.GaugeTimer.Reset();
}

}  // namespace

void Receive213(TLUMEK_Fight& state, const BattleMessage& message) {
  const uint16_t count = message.Word(kSpeedCountAt);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kSpeedFirstRecordAt + kSpeedRecordSize * i;
    // A record past the end would read id 0 and find nobody: a count above the records is cut.
    if (at >= message.Size()) return;
    const int32_t id = message.Long(at);
    if (IsNpcFighterId(id)) {
      if (const Human* npc = FindNpcFighter(state, message, id))
        SetNpcSpeed(state, message, at, int32_t(npc - state.Npcs.data()));
    } else if (const int32_t slot = FindListedPlayer(state, id); slot >= 0) {
      SetPlayerSpeed(state, message, at, slot);
    }
  }
}
