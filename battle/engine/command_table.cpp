// The battle commands: their names and which are offered in a battle, the skills each offers
// from the own role's equipped skills and weapon, and the school limits of school battles.
#include <algorithm>
#include <array>
#include <span>

#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_tests.h"
#include "battle/engine/weapon_kinds.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Fills the Commands table in two steps: InitCommandTable sets names and Enabled flags, and
// BuildCommandSkills lists the own role's equipped skills under the commands that offer them.
// Enabling starts from all on, then tests and range lists change entries, later ones overriding
// earlier ones. A skill goes from its slot to a command, through the weapon tests and the school
// limit, into that command's list. Hotkeys waiting in HotKeyBytes run last, after the lists are
// rebuilt. An entry's index in this array is its command number.
constexpr std::array<const char*, kCommandEntries> kCommandNames = {
    "",           "移动(W)", "一般攻击(A)", "特殊攻击(S)",  "暗器(T)",
    "毒术(P)",    "医疗(M)", "防御(G)",     "闪躲",         "养精蓄锐(R)",
    "逃跑(E)",    "自动",    "装备",        "武功",         "系统",
    "属性",       "阵法(D)", "内功(I)",     "轻功(J)",      "封穴(H)",
    "驯服",       "佣兵",    "提升攻击力",  "提升防御力",   "回复气,内力",
    "提升闪避率", "",        "绝学(F)",     "『 人斩数 』", "",
    "跌(Z)",      "留(X)",   "召(C)",       "酬(V)",        "和平(L)"};
constexpr std::array<const char*, 3> kWallBattleNames = {"撞击城墙(A)", "放置炸弹(S)", "引爆(T)"};
constexpr size_t kCommandNameBytes = 20;

constexpr uint8_t kMercenaryCommand = 21, kUniqueCommand = 27, kInnerPowerCommand = 17;
constexpr uint8_t kPeaceCommandNo = 34;

// A battle's commands switched off: ranges of command numbers.
struct CommandRule {
  uint8_t kind;
  int32_t scene;  // 0: every scene
  std::span<const IdRange> off;
};
constexpr IdRange kRoleLimitedOff[] = {{2, 2}, {4, 9}, {11, 13}, {15, 21}, {27, 27}};
constexpr IdRange kDuelSceneOff[] = {{1, 1}, {4, 5}, {18, 19}};
constexpr IdRange kRaceOff[] = {{5, 5}, {7, 8}, {10, 13}, {15, 21}, {27, 27}};
constexpr IdRange kTrainingOff[] = {{4, 6}, {9, 10}};
constexpr IdRange kEventMapOff[] = {{2, 13}, {15, 21}, {27, 27}};
constexpr IdRange kWallOff[] = {{5, 9}, {11, 13}, {15, 21}, {27, 27}};
constexpr IdRange kKind25Off[] = {{4, 6}};
constexpr IdRange kKind32Off[] = {{4, 5}, {18, 19}};
constexpr IdRange kCityKeepsOff[] = {{4, 4}, {6, 6}, {22, 26}, {28, 28}};
constexpr CommandRule kKindRules[] = {
    {6, 64, kDuelSceneOff}, {11, 0, kRaceOff},   {12, 2807, kTrainingOff}, {13, 0, kRaceOff},
    {15, 0, kWallOff},      {25, 0, kKind25Off}, {32, 2807, kKind32Off},
};
constexpr IdRange kNoHiddenWeaponScenes[] = {{1706, 1715}, {1717, 1718}};
constexpr IdRange kAlwaysOff[] = {{8, 8}, {11, 11}, {21, 26}};
constexpr IdRange kCityBattleMaps[] = {{9601, 9605}};
constexpr int32_t kEventMap = 211400;

// Without a scene controller the scene is 0, which matches no scene-bound rule; rules whose own
// scene is 0 still apply.
int32_t CurrentScene() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// The unique skills 5500..5532 by the weapon in hand: the weapon kind (0 or 11..15) and item.
constexpr uint16_t kFirstUnique = 5500, kLastUnique = 5532;
bool BareOrPlainWeapon(int32_t kind, uint16_t item) {
  return kind == 0 || kind == 18 || item == 15901;
}
bool SchoolWeaponOtherThanFive(uint16_t item) {
  return (item >= 15901 && item <= 15904) || item == 15906;
}
// What a unique skill needs in hand: one of two weapon kinds or a special weapon (-1, 0: none);
// `plainOnly` refuses the special weapons 15901..15904 and 15906.
struct UniqueNeed {
  uint16_t id;
  int32_t kindA, kindB;
  uint16_t item;
  bool plainOnly;
};
constexpr UniqueNeed kUniqueNeeds[] = {
    {5501, 12, -1, 15904, false}, {5503, 12, -1, 15904, false}, {5505, 12, -1, 15904, false},
    {5512, 12, -1, 15904, false}, {5514, 12, -1, 15904, false}, {5516, 12, -1, 15904, false},
    {5526, 12, -1, 15904, false}, {5506, -1, -1, 0, false},     {5507, 11, -1, 15902, false},
    {5517, 11, -1, 15902, false}, {5509, 15, -1, 0, true},      {5519, 15, -1, 0, true},
    {5528, 15, -1, 0, true},      {5510, 13, 17, 15906, false}, {5520, 13, 17, 15906, false},
    {5521, 13, 17, 15906, false}, {5522, 14, -1, 15903, false},
};
// An id missing from the table, such as 5500 or 5508, falls through to the last line and needs
// kind 0 or 18 or item 15901. 5506 is listed without kind or item, so no weapon of kind 0 or above
// opens it.
bool UniqueSkillFits(uint16_t id, int32_t kind, uint16_t item) {
  for (const UniqueNeed& n : kUniqueNeeds) {
    if (n.id != id) continue;
    if (n.plainOnly && SchoolWeaponOtherThanFive(item)) return false;
    return kind == n.kindA || kind == n.kindB || (n.item != 0 && item == n.item);
  }
  return BareOrPlainWeapon(kind, item);
}

// The command each equipped skill slot 0..14 feeds (0: none).
constexpr std::array<uint8_t, 15> kSlotCommands = {3, 3, 3, 3, 3, 17, 19, 18, 5, 6, 16, 3, 0, 0, 4};
// The special weapon that opens each attack slot 0..4 and 11.
uint16_t SlotWeapon(size_t slot) {
  return slot == 11 ? 15901 : slot <= 4 ? uint16_t(15902 + slot) : 0;
}
// The weapon kind that closes each attack slot 0..4.
constexpr std::array<int32_t, 5> kSlotClosingKinds = {11, 14, 12, 15, 13};

// An ordinary skill in slots 0 to 4 passes only with that slot's special weapon in hand, 15904 for
// slot 2; a fitting unique skill can pass without it.
bool SlotTakesSkill(size_t slot, bool uniqueFits, int32_t kind, uint16_t item) {
  // The closing test runs first and so wins over everything below: 5507 fits kind 11, yet such a
  // weapon refuses it from slot 0 and lets it pass from slot 1.
  if (slot <= 4 && kind == kSlotClosingKinds[slot] &&
      !(slot == 3 && SchoolWeaponOtherThanFive(item)))
    return false;
  if (slot == 5 || slot == 7 || slot == 8 || slot == 9 || slot == 10 || slot == 14) return true;
  if (SlotWeapon(slot) != 0 && item == SlotWeapon(slot)) return true;
  if ((slot == 6 || slot == 11) && BareOrPlainWeapon(kind, item)) return true;
  return uniqueFits;
}

// The man id whose inner-power menu offers nine items; 0: nobody's.
constexpr int32_t kPrivilegedManId = 0;
bool IsPrivilegedMan(int32_t id) {
  return kPrivilegedManId != 0 && id == kPrivilegedManId;
}

}  // namespace

// The tests for commands 27 to 34 write Enabled outright, so they must come before the battle-kind
// rules. Run later, they could switch 27 back on after kRaceOff had switched it off.
void TLUMEK_Fight::InitCommandTable() {
  for (size_t n = 1; n < kCommandEntries; ++n) {
    TableStructure& c = Commands[n];
    c.Enabled = 1;
    c.Cleared = 0;
    c.Name = std::string(kCommandNames[n]).substr(0, kCommandNameBytes);
  }
  // In kind 15 the wall names replace those of commands 2, 3 and 4, which kWallOff leaves alone.
  if (BattleKind == 15)
    for (size_t i = 0; i < kWallBattleNames.size(); ++i) Commands[2 + i].Name = kWallBattleNames[i];
  const int32_t scene = CurrentScene();
  auto off = [this](std::span<const IdRange> ranges) {
    for (size_t n = 1; n < kCommandEntries; ++n)
      if (InRanges(ranges, int32_t(n))) Commands[n].Enabled = 0;
  };
  if (BattleKind == 10 && InRanges(kNoHiddenWeaponScenes, scene)) Commands[4].Enabled = 0;
  off(kAlwaysOff);
  Commands[kUniqueCommand].Enabled = UniqueSkillAllowed();
  Commands[28].Enabled = Commands[29].Enabled = IsKillRaceScene();
  for (int32_t n = 1; n <= 4; ++n) Commands[size_t(29 + n)].Enabled = SchoolEffectAllowed(n);
  Commands[kPeaceCommandNo].Enabled = BattleKind == 26;

  if (BattleKind == 5 && (Players[0].KindRole == 1 || Players[0].KindRole == 2))
    off(kRoleLimitedOff);
  for (const CommandRule& rule : kKindRules)
    if (rule.kind == BattleKind && (rule.scene == 0 || rule.scene == scene)) off(rule.off);
  // For kind 13 the rule loop has just applied kRaceOff, which switches 10 off, so this block must
  // follow the loop to turn 10 on again.
  if (BattleKind == 13 && !InRanges(kCityBattleMaps, MapId)) {
    Commands[10].Enabled = 1;
    off(kCityKeepsOff);
  }
  if (BattleKind == 14 && MapId == kEventMap) {
    NotBuilt("ControlBarEventFlag");
    off(kEventMapOff);
  }
  LoadButtonLayout();
}

// The id divided by 100 is its group: in school 12, skill 1534 gives group 15 and is blocked,
// while 1234 gives 12 and passes, as each list leaves out its own school's number. School 19 works
// the other way round and blocks whatever is not group 19, the unique skills (group 55) included.
// Schools not handled here have no limit.
bool TLUMEK_Fight::SkillBlockedForSchool(int32_t skillId, int32_t school) const {
  if (BattleKind != 10) return false;
  const int32_t g = skillId / 100;
  if (school == 19) return g != 19;
  struct SchoolBlock {
    int32_t school;
    std::array<int32_t, 10> groups;
  };
  static constexpr SchoolBlock kBlocks[] = {
      {12, {10, 11, 15, 19, 23, 25, 26, 32, 33, 36}},
      {15, {10, 11, 12, 19, 23, 25, 26, 32, 33, 36}},
      {26, {10, 11, 12, 15, 19, 23, 25, 32, 33, 36}},
      {32, {10, 11, 12, 15, 19, 23, 25, 26, 33, 36}},
  };
  for (const SchoolBlock& b : kBlocks)
    if (b.school == school) return std::find(b.groups.begin(), b.groups.end(), g) != b.groups.end();
  return false;
}

void TLUMEK_Fight::BuildCommandSkills() {
  // Only the counts are reset and old entries stay in Skills, which is why the duplicate search
  // below stops at SkillCount.
  for (size_t n = 1; n < kCommandEntries; ++n) Commands[n].SkillCount = 0;
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const uint16_t item = role.equip[size_t(Twb_Role::kWeaponSlot)].id;
  const int32_t kind = WeaponKindOf(item);
  const int32_t school = role.GetSchool();
  const Twb_Man* own = GetOwnMan();
  for (size_t slot = 0; slot < kSlotCommands.size(); ++slot) {
    const uint16_t id = role.martialSlots[slot];
    if (id == 0 || kSlotCommands[slot] == 0) continue;
    NotBuilt("PrepareSkillShow");
    uint8_t command = kSlotCommands[slot];
    const bool unique = command == 3 && id >= kFirstUnique && id <= kLastUnique;
    const bool uniqueFits = unique && UniqueSkillFits(id, kind, item);
    // A unique skill that does not fit the weapon is dropped here, not offered as an ordinary
    // attack under command 3.
    if (unique && !uniqueFits) continue;
    if (uniqueFits) command = kUniqueCommand;
    if (!SlotTakesSkill(slot, uniqueFits, kind, item)) continue;
    TableStructure& c = Commands[command];
    // The clamp keeps the iterator within the list, and a full list drops the skill. Slots 0 to 4
    // and 11 share command 3, so a skill equipped in two of them is listed once.
    const auto listed = c.Skills.begin() + std::min<size_t>(c.SkillCount, c.Skills.size());
    const bool known = std::any_of(c.Skills.begin(), listed,
                                   [id](const CommandSkill& s) { return s.SkillId == id; });
    if (listed == c.Skills.end() || known || SkillBlockedForSchool(id, school)) continue;
    *listed = {id, role.GetSkillLevel(id), {}};
    ++c.SkillCount;
    // Slot 5 alone feeds command 17, so no later slot appends after this fixed count. With
    // kPrivilegedManId at 0 the count is 7.
    if (command == kInnerPowerCommand) c.SkillCount = own && IsPrivilegedMan(own->Id()) ? 9 : 7;
  }
  Commands[kMercenaryCommand].SkillCount = 10;
  if ((BattleKind == 11 || BattleKind == 13) && !WatchingJoin()) NotBuilt("ClassTables");
  for (uint8_t hotKey = 1; hotKey <= 2; ++hotKey)
    if (HotKeyBytes[hotKey - 1] != 0) UseHotkeySkill(hotKey);
}

void TLUMEK_Fight::UseHotkeySkill(uint8_t hotKey) {
  if (hotKey != 1 && hotKey != 2) return;
  Human& own = Players[0];
  // Old aim, targets and command state are cleared before the new request is set, so the command
  // starts at stage 0 without an earlier target cell.
  own.AimCellX = own.AimCellY = own.TargetCellX = own.TargetCellY = 0;
  own.TargetCellX2 = own.TargetCellY2 = 0;
  PendingCommand = PendingSubCommand = RequestedCommand = CommandStage = 0;
  MarkRange(3, 0);
  // The command runs what was requested, as a button would request it.
  RequestedCommand = PendingCommand = hotKey == 1 ? 3 : kUniqueCommand;
  ExecuteCommand(true);
  // The byte is cleared once the command has run, so the next BuildCommandSkills does not repeat
  // it.
  HotKeyBytes[hotKey - 1] = 0;
}
