// The shape, reach and area of an action before it is marked and sent: the skill level gives the
// base reach, then firearms, clay figures, formation skills, single families, the pending command
// and the battle kind override it.
#include <algorithm>
#include <array>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/engine/war_field_rules.h"
#include "battle/tournaments/famous_rosters.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// Works out skill, level, shape, reach and area for one fighter and writes them into its Human
// record, where the reach tests later read them. ExecuteSkill is the entry: it hands NPCs to
// ExecuteNpcSkill and treats the own fighter in Players[0] itself. There the rules run as a chain
// in which later steps overwrite earlier ones: held firearm, clay figure, level, battle kind, area
// rules of SetOwnArea, then the special cases. The order is therefore part of the result, and
// moving a step changes which rule wins.
struct Firearm {
  uint16_t item;
  int32_t skill;
  uint8_t reach;
};
constexpr Firearm kFirearms[] = {
    {14901, 397401, 2},  {14902, 397501, 5},  {14903, 397601, 8},  {14904, 397701, 11},
    {14905, 397801, 5},  {14906, 397901, 12}, {14907, 398001, 2},  {14908, 398101, 12},
    {14909, 401301, 11}, {14910, 401401, 11}, {14911, 401501, 11},
};

// Three items per skill, levels 200, 250 and 300.
constexpr int32_t kFirstFigure = 58603, kLastFigure = 58635;
// Indexed by the figure's offset divided by three, so the 33 items from first to last need exactly
// these 11 entries.
constexpr int32_t kFigureSkills[] = {550001, 550801, 550401, 550101, 550301, 550501,
                                     550701, 551001, 552101, 550201, 550901};

constexpr int32_t kFormationSkills[] = {101901, 111301, 230601, 261501, 190701,
                                        121201, 361101, 212301, 223301};
constexpr int32_t kInnerPowerBlockedMode1[] = {1000, 1101, 2202, 2300, 2600, 2702,
                                               2801, 3004, 3200, 3402, 3900, 3909};
constexpr int32_t kInnerPowerBlockedMode2[] = {1200, 1500, 1900, 1905, 2202, 2300, 2500,
                                               2702, 2801, 2802, 3004, 3402, 3910, 3921};
constexpr int32_t kDuelAreaFamilies[] = {3926, 2107, 3306, 2509, 3833, 2613, 2930, 3827, 3957};

// The own reach by level bound, then the NPC's.
constexpr uint16_t kOwnLevelBounds[] = {2, 4, 8, 16, 32, 64, 128};
constexpr uint16_t kNpcLevelBounds[] = {0, 69, 99, 129, 159, 169, 179};

constexpr uint8_t kCommandHiddenWeapon = 4, kCommandSpecial = 3, kCommandInnerPower = 17,
                  kCommandSeal = 19, kCommandTame = 20, kCommandUnique = 27;

// Answers only for the own man's record and the special command. The pointer leads into the
// constant table, so it stays valid while ExecuteSkill uses it twice, first for the skill and at
// the end for the reach.
const Firearm* HeldFirearm(const Human& own, uint8_t requestedCommand) {
  const Twb_Man* man = GetOwnMan();
  if (!man || man->Id() != own.ManId || requestedCommand != kCommandSpecial) return nullptr;
  for (const Firearm& f : kFirearms)
    if (f.item == own.WeaponItem) return &f;
  return nullptr;
}

// Works on its own copy of the shape, so callers must store the returned value back. The own
// fighter uses key 0 and NPCs 1000 plus their slot, which keeps the keys apart.
int32_t StartShowShape(int32_t skill, int32_t key, int32_t shape) {
  SkillData().StartKFShow(skill, shape, key, key);
  return shape;
}

// Single families whose area grows with the level for the school that owns them.
void SetFamilyArea(Human& own, int32_t family) {
  const bool schoolArt = wb_Role1 && wb_Role1->GetSchool() == 19;
  if (schoolArt) {
    const uint16_t level = own.AttackSkillLevel;
    // Level 9 gives 0, 10 gives 1, 40 gives 2, 80 gives 3 and 120 gives 4. Above 600 the area
    // keeps the 0 that ExecuteSkill set.
    if (level <= 600)
      own.Reach2 = level < 10 ? 0 : level < 40 ? 1 : level < 80 ? 2 : level < 120 ? 3 : 4;
  } else if (own.AttackSkillLevel <= 60 || family == 1905 || family == 1314) {
    own.Reach = 0;
    own.Reach2 = 0;
  } else {
    own.Reach2 = 1;
  }
}

// The first rule that applies sets the area (and for some the reach) of an action without item.
void SetOwnArea(const TLUMEK_Fight& fight, Human& own, int32_t family, uint8_t r) {
  if (ListHas(kFormationSkills, own.AttackSkill)) {
    own.ReachShape = 5;
    // Reach 3 becomes 6, while 8 would become 16 and is held at 10.
    own.Reach = uint8_t(std::min(2 * own.Reach, 10));
    own.Reach2 = 4;
  } else if (family == 1905 || family == 1906 || family == 1322 || family == 1314) {
    SetFamilyArea(own, family);
  } else if (fight.PendingCommand == kCommandSeal || fight.PendingCommand == kCommandInnerPower) {
    // Starts from the level's reach r, not from own.Reach, so it replaces a reach set by the
    // battle kind: r = 8 gives 5.
    own.Reach = uint8_t(r / 2 + 1);
    own.Reach2 = 0;
    if (fight.PendingCommand == kCommandInnerPower &&
        ((fight.PendingSubCommand == 1 && ListHas(kInnerPowerBlockedMode1, family)) ||
         (fight.PendingSubCommand == 2 && ListHas(kInnerPowerBlockedMode2, family))))
      own.Reach = 0;
  } else if ((fight.PendingCommand == kCommandSpecial || fight.PendingCommand == kCommandUnique) &&
             ListHas({0, 1, 2, 3, 6, 7, 8}, own.ReachShape)) {
    // Shapes outside the list fall through to the level rule below and get area 1 from level 9 on.
    own.Reach2 = own.Reach;
  } else if (fight.PendingCommand == kCommandTame) {
    own.Reach2 = 0;
  } else if (own.AttackSkillLevel >= 9 && fight.PendingCommand != kCommandHiddenWeapon) {
    own.Reach2 = 1;
  }
}

void ExecuteNpcSkill(TLUMEK_Fight& fight, int32_t slot) {
  Human& npc = fight.Npcs[size_t(slot)];
  if (npc.NpcKind == 44008) {
    npc.AttackSkill = 380601;
    npc.AttackSkillLevel = 1;
    npc.Name.clear();
  }
  npc.ReachShape = StartShowShape(npc.AttackSkill, 1000 + slot, npc.ReachShape);
  uint8_t r = TLUMEK_Fight::ReachForLevel(npc.AttackSkillLevel, true);
  // The order matters: the hall reach replaces the level's, and kind 38520 then replaces either
  // with the own fighter's scale and copies it into its AI profile.
  if (IsHallKind(npc.NpcKind)) r = 17;
  if (npc.NpcKind == 38520) {
    r = TLUMEK_Fight::ReachForLevel(npc.AttackSkillLevel, false);
    fight.AiProfiles[size_t(slot)][kAiAttackReach] = r;
  }
  npc.Reach = r;
  npc.Reach2 = 0;
  // An NPC using an item keeps the area of 0 set just above.
  if (npc.UseItemId != 0) return;
  if (npc.CurrentAction == kCommandHiddenWeapon) {
    npc.Reach2 = 1;
  } else if (npc.CurrentAction == kCommandSpecial && ListHas({0, 1, 2, 3, 6, 7}, npc.ReachShape)) {
    npc.Reach2 = npc.Reach;
  } else if (npc.AttackSkillLevel >= 60 || (npc.NpcKind == 38179 && npc.LinkIndex != -1)) {
    npc.Reach2 = 1;
  }
}

}  // namespace

// Counts the bounds the level exceeds, starting from 1, so both scales run from 1 to 8. A level
// equal to a bound does not pass it: own level 4 gives 2 and level 5 gives 3. An NPC at level 1
// already has 2.
uint8_t TLUMEK_Fight::ReachForLevel(uint16_t level, bool npc) {
  const auto& bounds = npc ? kNpcLevelBounds : kOwnLevelBounds;
  uint8_t reach = 1;
  for (uint16_t bound : bounds)
    if (level > bound) ++reach;
  return reach;
}

// Side 1 means the NPCs here, unlike in the reach tests, where it means the players. Any other
// side sets up the own fighter and ignores the slot.
void TLUMEK_Fight::ExecuteSkill(int32_t side, int32_t slot) {
  if (side == 1) {
    if (slot >= 0 && slot < kSlots) ExecuteNpcSkill(*this, slot);
    return;
  }
  Human& own = Players[0];
  const Firearm* firearm = HeldFirearm(own, RequestedCommand);
  if (firearm) {
    own.AttackSkill = firearm->skill;
    own.AttackSkillLevel = 1;
  }
  if (FigureItem >= kFirstFigure && FigureItem <= kLastFigure) {
    // Saved after the firearm step, so with a firearm in hand its skill and level are what is
    // kept.
    SavedAttackSkill = own.AttackSkill;
    SavedAttackLevel = own.AttackSkillLevel;
    SavedReachShape = StartShowShape(SavedAttackSkill, 0, SavedReachShape);
    const int32_t figure = FigureItem - kFirstFigure;
    own.AttackSkill = kFigureSkills[figure / 3];
    // Item 58607 has offset 4: skill entry 1 and level 250.
    own.AttackSkillLevel = uint16_t(200 + 50 * (figure % 3));
  }
  own.ReachShape = StartShowShape(own.AttackSkill, 0, own.ReachShape);
  uint8_t r = ReachForLevel(own.AttackSkillLevel, false);
  if (FigureItem != 0) {
    r = 8;
    own.ReachShape = 0;
  }
  if (own.AttackSkill == 398001) {
    own.ReachShape = 8;
    // r was already taken from the old level, so this 10 does not lengthen the reach; it only
    // counts in the level checks further down.
    own.AttackSkillLevel = 10;
  }
  switch (BattleKind) {
    case 11:
      own.ReachShape = own.ClassId >= 1 && own.ClassId <= 24    ? 10
                       : own.ClassId == 30 || own.ClassId == 33 ? 0
                                                                : 4;
      own.AttackSkillLevel = 100;
      own.Reach = own.ClassId == 30 || (own.ClassId >= 33 && own.ClassId <= 36) ? 5 : 7;
      break;
    case 13: {
      const uint8_t c = own.ClassId;
      own.ReachShape = (c >= 1 && c <= 9) || (c >= 13 && c <= 19) || c == 22 || c == 23 ? 10 : 4;
      own.AttackSkillLevel = 100;
      // The duel role's reach; a class outside the roster keeps the reach it had.
      if (const EminentFighter* role = EminentFighterOf(c)) own.Reach = role->reach;
      break;
    }
    case 19:
      own.ReachShape = 8;
      break;
    default:
      own.Reach = r;
  }
  // Cleared before the area rules because several paths, such as using an item, leave the area
  // untouched.
  own.Reach2 = 0;
  const int32_t family = own.AttackSkill / 100;
  if (own.UseItemId == 0) SetOwnArea(*this, own, family, r);
  // Stands outside the item check, so it also applies while an item is used. Reach 3 becomes 6 and
  // 5 is held at 8.
  if ((family == 2613 || family == 3306) && own.AttackSkillLevel >= 9 && BattleKind != 11 &&
      BattleKind != 13 && BattleKind != 15) {
    own.Reach2 = 1;
    own.Reach = uint8_t(std::min(2 * own.Reach, 8));
  }
  if (firearm) own.Reach = firearm->reach;
  // Families 2613 and 3306 are in this list too, so in these battle kinds they get area 1 without
  // the doubling above.
  if ((BattleKind == 11 || BattleKind == 13) && ListHas(kDuelAreaFamilies, family)) {
    own.Reach2 = 1;
    own.Reach = std::min<uint8_t>(own.Reach, 8);
  }
  // Replaces all earlier results, including a firearm's reach.
  if (BattleKind == 15) {
    own.ReachShape = 5;
    own.AttackSkill = 800901;
    own.AttackSkillLevel = 300;
    own.Reach = 1;
    own.Reach2 = 0;
  }
  if (BattleKind == 5 && (own.KindRole == 1 || own.KindRole == 2)) {
    const bool second = own.KindRole == 2;
    own.AttackSkill = 100601;
    own.ReachShape = 1;
    own.Reach = own.Reach2 = second ? 8 : 2;
    own.AttackSkillLevel = second ? 300 : 10;
  }
  if (BattleKind == 19) SetWarHeroReach(own);
}
