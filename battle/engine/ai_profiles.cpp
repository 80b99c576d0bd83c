// The AI profile of an NPC slot: defaults, the NPC table's strength, battle-kind and map rules,
// the first matching kind rule, then the stance.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/npc_table_values.h"
#include "world/role/own_role.h"

namespace {

// One profile byte to overwrite: its index and the new value.
struct Set {
  size_t Byte;
  uint8_t Value;
};
using Sets = std::vector<Set>;

// A range of NPC kinds, both ends included.
struct Span {
  int32_t Lo, Hi;
};

// What a kind rule needs beyond its fixed values.
enum class Extra : uint8_t { None, MoveRange2, CapturedHorse, OwnDouble, Escort, Wreckers };

// One kind rule: the kinds it covers, the bytes it sets, and an optional extra that can add a
// condition or further changes.
struct KindRow {
  std::vector<Span> Kinds;
  Sets Values;
  Extra Also = Extra::None;
};

constexpr uint8_t kSpecialAttackCommand = 3;
// Full profiles are positional: each value lands in the byte of the same index that the kAi
// constants address, so entries cannot be reordered.
constexpr uint8_t kDefaults[13] = {20, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
constexpr uint8_t kIslandGuards[13] = {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100};
constexpr uint8_t kStandingDummies[13] = {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100};

// A fighter that stays where it is and never acts against anybody.
const Sets kPost = {{kAiSightRange, 1},  {kAiRoams, 0},      {kAiAttackReach, 0},  {kAiPassive, 1},
                    {kAiTargets, 0}, {kAiStationary, 1}, {kAiPursuitRange, 1}};

// Values for a fighter that strikes from afar without roaming. Mind the argument order: reach,
// sight, pursuit.
Sets Far(uint8_t reach, uint8_t sight, uint8_t pursuit) {
  return {{kAiAttackReach, reach}, {kAiSightRange, sight}, {kAiRoams, 0}, {kAiPursuitRange, pursuit}};
}

// Tested top to bottom; the first row whose kinds match applies.
const std::vector<KindRow>& KindRows() {
  // Since the search stops at the first match, overlapping ranges would hide the later row. That
  // is why 44008 is left out of the 44003 to 44999 ranges here: it has its own row further down.
  static const std::vector<KindRow> rows = {
      {{{39035, 39037}}, {{kAiTargets, 0}, {kAiStrikeGate, 1}}, Extra::MoveRange2},
      {{{42102, 42102}, {60882, 60882}}, {{kAiStationary, 1}, {kAiPassive, 1}}},
      {{{44003, 44007}, {44009, 44999}, {41391, 41399}}, {{kAiStationary, 1}, {kAiAttackReach, 17}}},
      {{{60318, 60319}, {60324, 60326}, {60272, 60272}},
       {{kAiRoams, 1}, {kAiSightRange, 60}, {kAiAttackReach, 5}, {kAiPursuitRange, 30}, {kAiSpare, 100}}},
      {{{60450, 60455}}, {{kAiAttackReach, 5}}},
      {{{60328, 60332}, {60445, 60445}, {60677, 60680}}, kPost},
      {{{40117, 40122}}, {{kAiStationary, 1}, {kAiAttackReach, 2}, {kAiStrikeGate, 1}},
       Extra::CapturedHorse},
      {{{38520, 38520}}, {}, Extra::OwnDouble},
      {{{38179, 38179}}, {{kAiAttackReach, 1}, {kAiSightRange, 30}}},
      {{{38286, 38286}}, {{kAiAttackReach, 2}, {kAiSightRange, 30}}},
      {{{39783, 39783}}, {{kAiAttackReach, 6}, {kAiSightRange, 30}, {kAiStationary, 1}}},
      {{{60236, 60237}}, {{kAiAttackReach, 1}, {kAiSightRange, 30}, {kAiPassive, 1}}, Extra::Escort},
      {{{60444, 60444}}, {{kAiAttackReach, 1}, {kAiSightRange, 30}, {kAiPassive, 1}}},
      {{{60442, 60443}}, {{kAiAttackReach, 8}, {kAiSightRange, 10}}},
      {{{44001, 44002}}, {{kAiAttackReach, 3}, {kAiSightRange, 60}, {kAiPursuitRange, 10}}},
      {{{44008, 44008}}, {{kAiAttackReach, 6}, {kAiSightRange, 60}, {kAiPursuitRange, 10}}},
      {{{47001, 49999}}, {{kAiAttackReach, 1}, {kAiSightRange, 40}, {kAiPursuitRange, 10}}},
      {{{50001, 50999}}, {}, Extra::Wreckers},
      {{{22074, 22074}}, Far(12, 13, 30)},
      {{{22075, 22076}}, Far(12, 15, 30)},
      {{{22082, 22085}}, Far(12, 14, 30)},
      {{{22077, 22081}, {22086, 22090}}, Far(10, 15, 30)},
      {{{22091, 22108}}, {{kAiSightRange, 40}, {kAiPursuitRange, 20}}},
  };
  return rows;
}

// Stances 0..8; higher ones change nothing.
const std::vector<Sets>& StanceRows() {
  // The position in this list is the stance number, so a row may not be inserted or removed in the
  // middle. Stances 0 and 1 are empty and leave the profile as the earlier steps made it.
  static const std::vector<Sets> rows = {
      {},
      {},
      {{kAiSightRange, 30}, {kAiRoams, 1}, {kAiAttackReach, 2}, {kAiTargets, 1}, {kAiPursuitRange, 30}},
      {{kAiSightRange, 5}, {kAiRoams, 1}, {kAiAttackReach, 1}, {kAiTargets, 1}, {kAiPursuitRange, 8}},
      {{kAiAttackReach, 0}, {kAiPassive, 1}},
      {{kAiSightRange, 4}, {kAiAttackReach, 1}, {kAiPursuitRange, 4}},
      {{kAiSightRange, 2},
       {kAiRoams, 1},
       {kAiAttackReach, 1},
       {kAiStationary, 0},
       {kAiStrikeGate, 1},
       {kAiPursuitRange, 2}},
      {{kAiSightRange, 20}, {kAiRoams, 1}, {kAiAttackReach, 0}, {kAiPassive, 1}, {kAiTargets, 0},
       {kAiPursuitRange, 20}},
      {{kAiSightRange, 20}, {kAiRoams, 0}, {kAiAttackReach, 0}, {kAiPassive, 1}, {kAiTargets, 0},
       {kAiPursuitRange, 1}},
  };
  return rows;
}

// Bytes that the set does not name keep their value, which lets the steps build on each other.
void Apply(AiProfile& p, const Sets& sets) {
  for (const Set& s : sets) p[s.Byte] = s.Value;
}

// Replaces all 13 bytes, including a reach that ApplyTableReach has already set.
void Fill(AiProfile& p, const uint8_t (&bytes)[13]) { std::copy(bytes, bytes + 13, p.begin()); }

bool In(int32_t kind, std::initializer_list<Span> spans) {
  for (const Span& s : spans)
    if (kind >= s.Lo && kind <= s.Hi) return true;
  return false;
}

// The escort row matches only while FollowOff is 0; otherwise the search goes on to the later
// rows.
bool Matches(const KindRow& row, const Human& npc) {
  for (const Span& s : row.Kinds)
    if (npc.NpcKind >= s.Lo && npc.NpcKind <= s.Hi)
      return row.Also != Extra::Escort || npc.FollowOff == 0;
  return false;
}

// The reach a strong NPC gets from its table row: the rating, then the skill averages.
void ApplyTableReach(AiProfile& p, int32_t row) {
  // Without a strength record the default reach stays. The skill averages below may then replace
  // the 1 or 2 set here.
  if (const auto strength = NpcRowStrength(row))
    p[kAiAttackReach] = strength->Rating < 10000 ? 1 : 2;
  const auto averages = NpcRowSkillAverages(row);
  if (!averages || averages->Proficiency < 30 || averages->SkillLevel < 130) return;
  const int32_t b = averages->SkillLevel;
  // A proficiency average of 30 with a level average of 165 gives reach 6; a level average of 129
  // returned above and keeps the reach from the rating.
  p[kAiAttackReach] = b < 160 ? 5 : b < 170 ? 6 : b < 180 ? 7 : 8;
}

// The own role's level in the last skill of the special-attack command's list.
uint16_t OwnSpecialSkillLevel(const TLUMEK_Fight& fight) {
  // Answers 0 when no skill is found or the own role does not exist.
  const CommandSkill* last = SelectedCommandSkill(fight, kSpecialAttackCommand);
  return last && wb_Role1 ? wb_Role1->GetSkillLevel(uint16_t(last->SkillId)) : 0;
}

// Handles the row's extra first and its fixed values last, so the fixed values win where both name
// a byte.
void ApplyKindRow(TLUMEK_Fight& fight, Human& npc, AiProfile& p, const KindRow& row) {
  switch (row.Also) {
    case Extra::CapturedHorse:
      // An unlinked one skips the row's values as well. The caller still stops at this row, so no
      // later rule is tried.
      if (npc.LinkId == 0) return;
      break;
    case Extra::MoveRange2:
      npc.MoveRange = 2;
      break;
    case Extra::OwnDouble:
      p[kAiAttackReach] = TLUMEK_Fight::ReachForLevel(OwnSpecialSkillLevel(fight), false);
      break;
    case Extra::Wreckers: {
      // Kinds 50004 to 50999 match the row but change nothing, since its fixed values are empty.
      // The first three kinds change only on the two maps tested below.
      if (npc.NpcKind > 50003) break;
      const bool pair = npc.NpcKind != 50002;
      if (fight.MapId == 990200) {
        const uint8_t v = pair ? 25 : 23;
        Apply(p, {{kAiAttackReach, v}, {kAiSightRange, v}, {kAiRoams, 1}, {kAiPursuitRange, v}});
      }
      // 50002 takes 20 in all four bytes, its wander switch too.
      if (fight.MapId == 990300) {
        const uint8_t sight = pair ? 22 : 20, roams = pair ? 1 : 20;
        Apply(p, {{kAiAttackReach, 20},
                  {kAiSightRange, sight},
                  {kAiRoams, roams},
                  {kAiPursuitRange, sight}});
      }
      break;
    }
    default:
      break;
  }
  Apply(p, row.Values);
}

// Besides the profile this may rewrite the NPC's AiBehaviour, which SetupAiProfile reads
// afterwards to pick the stance. It therefore has to run before the stance step.
void ApplyBattleKindRules(const TLUMEK_Fight& fight, Human& npc, AiProfile& p) {
  const int32_t kind = npc.NpcKind;
  if (fight.BattleKind == 14 && kind == 58120) npc.AiBehaviour = 8;
  if (fight.BattleKind == 13) {
    if (In(kind, {{58066, 58072}, {58058, 58059}, {58088, 58097}})) {
      Fill(p, kIslandGuards);
      // Stance 1 is empty, so the profile just filled in is not altered by the stance step.
      npc.AiBehaviour = 1;
    }
    if (In(kind, {{57015, 57015}, {57017, 57017}, {57020, 57020}})) Fill(p, kStandingDummies);
  }
  if (fight.BattleKind == 14) {
    if (kind == 60701 && fight.MapId == 211600) Apply(p, {{kAiStationary, 1}, {kAiPassive, 1}});
    if (In(kind, {{60725, 60734}}) && fight.MapId == 1713400) Apply(p, {{kAiPassive, 1}});
    if (In(kind, {{60735, 60738}}) && fight.MapId == 1713400)
      Apply(p, {{kAiAttackReach, 5}, {kAiSightRange, 40}, {kAiPursuitRange, 30}});
    if (In(kind, {{58136, 58143}})) {
      // Stance 0 is empty too, which keeps the reach of 8 and sight of 20 set next.
      npc.AiBehaviour = 0;
      Apply(p, {{kAiStationary, 1}, {kAiSightRange, 20}, {kAiAttackReach, 8}});
    }
  }
  if (fight.BattleKind == 19) {
    if (In(kind, {{60852, 60853}})) Apply(p, {{kAiStationary, 1}, {kAiPassive, 1}});
    if (In(kind, {{60880, 60881}})) Apply(p, kPost);
  }
}

}  // namespace

// Rebuilds the slot's entry in AiProfiles from scratch, each step writing over the previous ones.
// Kind 22074, for example, gets reach 12 from its kind row, but stance 4 then sets it to 0. The
// fighter's AiProfileCopy is not touched here.
void TLUMEK_Fight::SetupAiProfile(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  Human& npc = Npcs[size_t(slot)];
  AiProfile& p = AiProfiles[size_t(slot)];
  Fill(p, kDefaults);
  ApplyTableReach(p, npc.NpcRow);
  ApplyBattleKindRules(*this, npc, p);
  for (const KindRow& row : KindRows())
    if (Matches(row, npc)) {
      ApplyKindRow(*this, npc, p, row);
      break;
    }
  // The size test leaves the profile alone for a behaviour of 9 or more, which has no row.
  if (npc.AiBehaviour < StanceRows().size()) Apply(p, StanceRows()[npc.AiBehaviour]);
  // Comes last so that it beats the stance: stance 3 sets sight 5 and pursuit 8, and battle kind
  // 29 raises both to 40.
  if (BattleKind == 29) Apply(p, {{kAiSightRange, 40}, {kAiPursuitRange, 40}});
}
