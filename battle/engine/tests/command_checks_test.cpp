// The own battle commands: the checks before one is carried out, its execution, the jump range,
// the hidden weapons of a throw and the items used from the bags.
#include "battle/engine/command_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/stopwatch.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/skills/skill_records.h"

namespace {

// Each notice is stored as "text/colour", so one string comparison checks the wording and the
// colour number together. The lines keep their order of arrival, and comparing the whole list also
// catches a notice too many.
struct CommandNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    lines.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> lines;
};

// SetUp builds a fight in which the plain move passes, and a test then spoils the conditions it is
// about. The execution tests derive from this class, so a value changed here shifts their starting
// point too.
class CommandChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fight and the role are globals created anew for each test. The fixture keeps plain
    // pointers to them, which hold until TearDown frees the globals.
    fight = &BattleState.Create();
    fight->BattleKind = 3;
    fight->GridSize = 40;
    role = &wb_Role1.Create();
    role->jing = role->jingMax = role->shen = role->shenMax = 100;
    role->innerForce = 100;
    // The port takes ownership through the unique_ptr, while the fixture keeps a pointer to the
    // same object to read the notices back.
    notices = &LayerAnswer<ChatPort>(std::make_unique<CommandNotices>());
    Own().InUse = Own().Arrived = 1;
    Own().CellY = Own().CellX = 20;
    // A gauge of 43 counts as ready. Tests put it back before a command and read 0 afterwards as
    // the turn being spent; the medicine test shows that 10 is too low.
    Own().Gauge = 43;
  }
  void TearDown() override { FreeAllGlobals(); }
  Human& Own() { return fight->Players[0]; }
  // Appends without looking for the same id, so a test that gives a skill another level must first
  // set skillCount back to 0, as the unique skill test does.
  void Know(uint16_t id, uint16_t level) { role->skills[role->skillCount++] = {0, level, 0, id}; }
  // The command offers the skills (id, level) in its list.
  void Offer(uint8_t command, std::initializer_list<std::pair<int32_t, uint16_t>> skills) {
    // Setting the count to 0 first makes each call replace the list instead of extending it. An
    // empty list therefore means that nothing is ticked; older entries past the count stay in the
    // array.
    TableStructure& c = fight->Commands[command];
    c.SkillCount = 0;
    for (const auto& [id, level] : skills) c.Skills[c.SkillCount++] = {id, level, {}};
  }
  // The notices are cleared first so that Told() speaks of this call alone. The command goes in
  // through PendingCommand because CanUseCommand takes no argument; PendingSubCommand is left as
  // the test set it.
  bool Check(uint8_t command) {
    notices->lines.clear();
    fight->PendingCommand = command;
    return fight->CanUseCommand();
  }
  // No notice reads as an empty string, so a silent refusal is written as "" in the case tables.
  std::string Told() const { return notices->lines.empty() ? "" : notices->lines.back(); }

  TLUMEK_Fight* fight = nullptr;
  Twb_Role* role = nullptr;
  CommandNotices* notices = nullptr;
};

TEST_F(CommandChecksTest, AWatcherIsRefusedEveryCommand) {
  fight->JoinMode = 6;
  // Comparing the whole list shows that each command from 1 to 34 gives exactly one notice,
  // whatever else might refuse it. The int cast makes a failure print a number instead of a
  // character.
  for (uint8_t c = 1; c <= 34; ++c) {
    EXPECT_FALSE(Check(c)) << int(c);
    EXPECT_EQ(notices->lines, std::vector<std::string>{"观战中无法使用/0"}) << int(c);
  }
}

TEST_F(CommandChecksTest, TheRefusalsInTheirOrder) {
  struct Case {
    const char* what;
    uint8_t kind, command;
    int32_t innerForce;
    // An index into Statuses. As 0 stands for no status, a row cannot set the entry at index 0.
    size_t status;  // 0: none
    bool allowed;
    const char* told;
  };
  // Neighbouring rows mark the limits: the jump is refused at inner power 3 and passes at 5, and
  // status 6 leaves command 1 alone but refuses command 2.
  const Case cases[] = {
      {"paralysis refuses the move at the end", 3, 1, 100, 3, false, "麻痹状态下无法使用/0"},
      {"paralysis refuses an attack at once", 3, 2, 100, 3, false, "麻痹状态下无法使用/0"},
      {"the plain move passes", 3, 1, 100, 0, true, ""},
      {"kind 11: the unique skill never", 11, 27, 100, 0, false, "无法使用绝学/0"},
      {"kind 11: no inner power for a skill", 11, 3, 0, 0, false, "内力不足,无法使用/0"},
      {"jump at inner power 3", 3, 18, 3, 0, false, "内力不足,无法使用/0"},
      {"jump at inner power 5", 3, 18, 5, 0, true, ""},
      {"no ticked inner art", 3, 17, 100, 0, false, "尚未学会或未勾选内功/0"},
      {"kind 10 adds the contest's rule", 10, 5, 100, 0, false,
       "尚未学会或未勾选毒术,门派比武须用限用武功/0"},
      {"bleeding refuses rest", 3, 9, 100, 8, false, "流血状态无法使用/0"},
      {"internal injury refuses a skill", 3, 3, 100, 2, false, "内伤状态无法使用/0"},
      {"sealed acupoints leave the move", 3, 1, 100, 6, true, ""},
      {"sealed acupoints refuse an attack", 3, 2, 100, 6, false, "封穴状态下无法使用/0"},
      {"kind 11: automatic mode", 11, 11, 100, 0, false, "无法于NPC比武大会中使用自动功能/0"},
      {"kind 23: no formation, silently", 23, 16, 100, 0, false, ""},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    role->innerForce = c.innerForce;
    // The role's inner force and the fighter's inner power get the same value, so a row means the
    // same whichever of the two a check reads.
    Own().InnerPower = c.innerForce;
    // All rows share one fight, so the statuses must be emptied each time. Otherwise the paralysis
    // of the first two rows would still refuse the plain move in the third.
    Own().Statuses = {};
    if (c.status != 0) Own().Statuses[c.status] = 1;
    // Commands 3 and 18 have a skill ticked, so their refusals come from inner power or a status.
    // Commands 5 and 17 stay empty on purpose to bring out the message about nothing being ticked.
    Offer(3, {{1600, 10}});
    Offer(18, {{1700, 10}});
    Offer(5, {});
    Offer(17, {});
    EXPECT_EQ(Check(c.command), c.allowed) << c.what;
    EXPECT_EQ(Told(), c.told) << c.what;
  }
}

// The kind rules that refuse without a word, the tally holder who may not dodge, and the
// statuses told only while the automatic qi gathering is off.
TEST_F(CommandChecksTest, SilentRefusalsTheTallyAndTheQuietStatuses) {
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t map;
    uint8_t command, tally, autoQi;
    size_t status;
    bool allowed;
    const char* told;
  };
  // The three tally rows change one thing at a time: command 8 is refused in kind 15 with the
  // tally, passes there without it, and passes in kind 3 with it. Both conditions are needed for
  // the refusal.
  const Case cases[] = {
      {"map 211400: attacks never", 14, 211400, 2, 0, 0, 0, false, ""},
      {"map 211400: formations never", 14, 211400, 16, 0, 0, 0, false, ""},
      {"map 211400: the system window stays", 14, 211400, 14, 0, 0, 0, true, ""},
      {"map 211400: the move stays", 14, 211400, 1, 0, 0, 0, true, ""},
      {"a tally holder may not dodge", 15, 0, 8, 1, 0, 0, false, "持有虎符无法闪躲/0"},
      {"without the tally he dodges", 15, 0, 8, 0, 0, 0, true, ""},
      {"outside the zone battles the tally is nothing", 3, 0, 8, 1, 0, 0, true, ""},
      {"paralysed, gathering qi: the attack quietly", 3, 0, 2, 0, 1, 3, false, ""},
      {"paralysed, gathering qi: the move still told", 3, 0, 1, 0, 1, 3, false,
       "麻痹状态下无法使用/0"},
      {"stunned: the attack told", 3, 0, 2, 0, 0, 9, false, "昏迷状态下无法使用/0"},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    Own().CellY = 50;  // outside every safe row
    Own().HoldsTally = c.tally;
    fight->AutoQiGathering = c.autoQi;
    Own().Statuses = {};
    if (c.status != 0) Own().Statuses[c.status] = 1;
    EXPECT_EQ(Check(c.command), c.allowed) << c.what;
    EXPECT_EQ(Told(), c.told) << c.what;
  }
}

// In the walking band of kind 26 only the move goes; poison and healing need essence and
// spirit, each on its own.
TEST_F(CommandChecksTest, TheWalkingBandAndTheEssenceOfPoisonAndHealing) {
  fight->BattleKind = 26;
  // Kind, map, grid size and cell together place the fighter in the band, where the attack is
  // refused without a notice.
  fight->MapId = 1733400;
  fight->GridSize = 100;
  Own().CellY = 79;
  Own().CellX = 40;
  EXPECT_TRUE(Check(1));
  EXPECT_FALSE(Check(2));
  EXPECT_EQ(Told(), "");
  // Back in kind 3 the band's rule no longer applies, though the map and the cell stay as they
  // were. The rows below then depend on essence and spirit.
  fight->BattleKind = 3;
  Offer(5, {{1400, 10}});
  Offer(6, {{1500, 10}});
  struct Case {
    uint8_t command;
    uint16_t jing, shen;
    bool allowed;
  };
  // Each value is lowered alone, which shows that a full one does not make up for the other.
  // Poison is refused at 19, while healing still passes at 16 and stops at 15, so the two commands
  // have different limits.
  const Case cases[] = {{5, 100, 100, true}, {5, 19, 100, false}, {5, 100, 19, false},
                        {6, 100, 15, false}, {6, 15, 100, false}, {6, 16, 16, true}};
  for (const Case& c : cases) {
    role->jing = c.jing;
    role->shen = c.shen;
    EXPECT_EQ(Check(c.command), c.allowed) << int(c.command) << " " << c.jing << "/" << c.shen;
    EXPECT_EQ(Told(), c.allowed ? "" : "精或神不足,无法使用/0") << int(c.command);
  }
}

TEST_F(CommandChecksTest, TheZoneBattlesSafeRowsAndDecidedOutcome) {
  fight->BattleKind = 15;
  // The list of command 2 is empty and the last row still passes: the plain attack needs no ticked
  // skill.
  Offer(2, {});
  struct Case {
    uint8_t row, command, subCommand, outcome;
    bool allowed;
    const char* told;
  };
  // Rows 50 and 95 lie outside and inside the safe zone. The first and last rows differ only in
  // the decided outcome. Command 17 appears with sub-command 5, which counts as an attack, while
  // the plain move stays free in the safe zone.
  const Case cases[] = {
      {50, 2, 0, 1, false, "总坛攻防结束,胜败已定,无法使用此功能/0"},
      {95, 3, 0, 0, false, "安全区域中无法攻击/0"},
      {95, 16, 0, 0, false, "安全区域内无法布阵/0"},
      {95, 17, 5, 0, false, "安全区域中无法攻击/0"},
      {95, 1, 0, 0, true, ""},
      {50, 2, 0, 0, true, ""},
  };
  for (const Case& c : cases) {
    Own().CellY = c.row;
    fight->OutcomeDecided = c.outcome;
    fight->PendingSubCommand = c.subCommand;
    EXPECT_EQ(Check(c.command), c.allowed) << int(c.row) << " " << int(c.command);
    EXPECT_EQ(Told(), c.told) << int(c.row) << " " << int(c.command);
  }
  EXPECT_EQ(fight->PendingSubCommand, 0);  // the refused attacking effect is forgotten
}

TEST_F(CommandChecksTest, AFormationOnlyOncePerCamp) {
  Offer(16, {{1019, 10}});
  Own().Camp = 1;
  // The fighter's own formation is enough for a refusal, before any other player is looked at. It
  // is set back to 0 below so that the camp rule can be seen by itself.
  Own().FormationSkill = 101901;
  EXPECT_FALSE(Check(16));
  EXPECT_EQ(Told(), "布阵己经完成/0");
  Own().FormationSkill = 0;
  // The count of 3 takes in slot 2, where the fellow of the same camp stands.
  fight->PlayerCount = 3;
  fight->Players[2].Camp = 1;
  fight->Players[2].FormationSkill = 230601;
  EXPECT_TRUE(Check(16));  // no formation marked yet
  fight->FormationMarked = 1;
  EXPECT_FALSE(Check(16));
  EXPECT_EQ(Told(), "此阵营己经有人布阵/0");
  // FormationMarked is still 1 here. The other player's change of camp alone lifts the refusal, so
  // the mark and a formation in the own camp must come together.
  fight->Players[2].Camp = 2;
  EXPECT_TRUE(Check(16));
}

TEST_F(CommandChecksTest, TheSkillItemSkipsEveryLaterCheck) {
  // The item has to outweigh three hindrances at once: paralysis, kind 11, which otherwise refuses
  // command 27, and no skill ticked for command 5.
  Own().UseItemId = 30004;
  Own().Statuses[3] = 1;  // paralysed
  fight->BattleKind = 11;
  EXPECT_TRUE(Check(27));
  EXPECT_TRUE(Check(5));  // nothing ticked
  EXPECT_EQ(notices->lines, std::vector<std::string>{});
}

TEST_F(CommandChecksTest, AFirearmNeedsNoTickedSkillAndUnknownUniqueSkillsAreNoRefusal) {
  Offer(3, {});
  Offer(27, {});
  EXPECT_FALSE(Check(3));
  EXPECT_EQ(Told(), "尚未勾选武功或手上武器不符/0");
  // The id range is tried at its edge: 14911 passes with an empty list, 14912 is refused again,
  // and 14905 lies within.
  Own().WeaponItem = 14911;  // the last firearm
  EXPECT_TRUE(Check(3));
  Own().WeaponItem = 14912;
  EXPECT_FALSE(Check(3));
  Own().WeaponItem = 14905;
  EXPECT_TRUE(Check(3));
  EXPECT_TRUE(Check(27));  // no unique skill known: its message is dropped
  // The list for command 27 is still empty. Knowing a unique skill without having it ticked is
  // what turns the pass into a refusal.
  Know(5501, 10);
  EXPECT_FALSE(Check(27));
}

TEST_F(CommandChecksTest, InnerPowerEffectsByMask) {
  // Effect n is tested by bit n-1 of the mask: effect 8 needs 128, which is 1 shifted by 7, and
  // 128 does not allow effect 7. Effects outside 1 to 8 are refused even with their bit set, as 9
  // is with 511.
  EXPECT_FALSE(InnerPowerAllows(0, 255));
  EXPECT_TRUE(InnerPowerAllows(8, 128));
  EXPECT_FALSE(InnerPowerAllows(7, 128));
  EXPECT_FALSE(InnerPowerAllows(9, 511));
}

// A fixed-ammunition skill needs its own item: another hidden weapon in the bag does not do.
TEST_F(CommandChecksTest, AThrowWithoutItsWeaponIsToldOnlyForOrdinarySkills) {
  ItemTable.Create();
  struct Case {
    int32_t skill;
    uint16_t bagItem;  // 0: an empty bag
    bool prepared;
    // Skill 2509 accepts 16016 but not 16050. Skill 3941 refuses 16016 and says nothing, with the
    // bag empty or not; the next test shows it taking 16050.
    const char* notice;
  } cases[] = {
      {2509, 0, false, "暗器数量不足/0"},
      {2509, 16050, false, "暗器数量不足/0"},
      {2509, 16016, true, ""},
      {3941, 0, false, ""},
      {3941, 16016, false, ""},
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    role->bags[1][0] = {c.bagItem, 7, 3, 1, 0, 0};
    // The length decides whether the bag is empty. In the rows without an item the record is still
    // written, with id 0, but it lies past the end.
    role->bagLen[1] = c.bagItem == 0 ? 0 : 1;
    EXPECT_EQ(fight->PrepareHiddenWeapon(c.skill), c.prepared) << c.skill << " " << c.bagItem;
    EXPECT_EQ(notices->lines,
              *c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.skill << " " << c.bagItem;
    // The chosen item is compared only after a success; for a refusal the test makes no claim
    // about the field.
    if (c.prepared) EXPECT_EQ(Own().UseItemId, c.bagItem);
  }
}

TEST_F(CommandChecksTest, AThrowTakesItsWeaponFromTheBag) {
  ItemTable.Create();
  // The first four values of the bag record are expected back, in this order, as the item's id,
  // value, kind and count.
  role->bags[1][0] = {16050, 7, 3, 1, 0, 0};
  role->bagLen[1] = 1;
  EXPECT_TRUE(fight->PrepareHiddenWeapon(3941));
  EXPECT_EQ(Own().UseItemId, 16050);
  EXPECT_EQ(Own().UseItemValue, 7);
  EXPECT_EQ(Own().UseItemKind, 3);
  EXPECT_EQ(Own().UseItemCount, 1);
  role->basicSkills[13].level = 25;  // the hidden-weapon attribute
  Know(1400, 6);
  // The fitting weapon lies second, behind 16050, so the search has to go past a weapon that this
  // throw does not take.
  role->bags[1][1] = {16003, 9, 0, 1, 0, 0};
  role->bagLen[1] = 2;
  EXPECT_TRUE(fight->PrepareHiddenWeapon(1400));
  EXPECT_EQ(Own().UseItemId, 16003);
  // With attribute 25 and skill level 6 this is 31 / 10 + 1 = 4. The record's fourth value is 1,
  // so the count comes from the levels and not from the bag.
  EXPECT_EQ(Own().UseItemCount, (25 + 6) / 10 + 1);
}

// Adds nothing to the fixture; it gives the execution tests a suite name of their own.
class CommandExecutionTest : public CommandChecksTest {};

TEST_F(CommandExecutionTest, TwoSkillsOpenTheSubMenuOneActs) {
  Offer(5, {{1400, 10}, {1401, 20}});
  fight->RequestedCommand = 5;
  fight->CommandStage = 1;
  fight->CommandArmed = 1;
  fight->ExecuteCommand(true);
  // With two skills to choose from the command moves to stage 2 and stays armed. With one skill
  // there is nothing to choose, so the next run disarms it and leaves command 5 pending for its
  // target.
  EXPECT_EQ(fight->CommandStage, 2);
  EXPECT_EQ(fight->CommandArmed, 1);
  Offer(5, {{1400, 10}});
  // RequestedCommand is not set again here: the second run counts on it still being 5 after the
  // first.
  fight->ExecuteCommand(true);
  EXPECT_EQ(fight->CommandArmed, 0);
  EXPECT_EQ(fight->PendingCommand, 5);
  // An attack code is the skill id times 100 plus a two-digit variant, so dividing by 100 gives
  // the skill back.
  EXPECT_EQ(Own().AttackSkill / 100, 1400);
  EXPECT_EQ(Own().AttackSkillLevel, 10);
}

TEST_F(CommandExecutionTest, TheNeverOfferedSchoolCommandsDoNothing) {
  for (uint8_t c = 22; c <= 25; ++c) {
    fight->RequestedCommand = c;
    fight->CommandArmed = 1;
    fight->ExecuteCommand(true);
    // An untouched gauge shows that no turn was spent, and the empty list that the player was told
    // nothing.
    EXPECT_EQ(Own().Gauge, 43) << int(c);
    EXPECT_EQ(notices->lines, std::vector<std::string>{}) << int(c);
  }
}

TEST_F(CommandExecutionTest, RestNeedsAFifthOfEssenceAndSpirit) {
  struct Case {
    uint16_t jing, jingMax;
    bool rests;
  } cases[] = {{19, 100, false}, {20, 100, true}, {100, 0, false}};
  for (const Case& c : cases) {
    notices->lines.clear();
    // A row that rests leaves gauge 0 and action code 9. Without this reset the refused row after
    // it would look as if it had rested.
    Own().Gauge = 43;
    Own().ActionCode = 0;
    role->jing = c.jing;
    role->jingMax = c.jingMax;
    fight->RequestedCommand = 9;
    fight->ExecuteCommand(true);
    EXPECT_EQ(Own().Gauge == 0, c.rests) << c.jing << "/" << c.jingMax;
    EXPECT_EQ(Own().ActionCode == 9, c.rests) << c.jing << "/" << c.jingMax;
    EXPECT_EQ(notices->lines.empty(), c.rests) << c.jing << "/" << c.jingMax;
    if (!c.rests) EXPECT_EQ(Told(), "精或神不足无法休息/0");
    EXPECT_EQ(fight->PendingCommand, 0);
  }
  // The life-and-death ring (kind 12, joined as 3, map 100) has no rest; other kind-12 fights do.
  role->jing = role->jingMax = 100;
  fight->BattleKind = 12;
  struct Ring {
    uint8_t joinMode;
    int32_t map;
    bool rests;
  } rings[] = {{3, 100, false}, {0, 100, true}, {3, 101, true}};
  // The second and third rows each change one of the two values and rest again, so the refusal
  // needs join mode 3 and map 100 together.
  for (const Ring& r : rings) {
    Own().Gauge = 43;
    fight->JoinMode = r.joinMode;
    fight->MapId = r.map;
    fight->RequestedCommand = 9;
    fight->ExecuteCommand(true);
    EXPECT_EQ(Own().Gauge == 0, r.rests) << int(r.joinMode) << " " << r.map;
    EXPECT_EQ(fight->PendingCommand, 0) << "the menu may come back";
  }
}

TEST_F(CommandExecutionTest, JumpRangeByTierAndLevelHalvedByTheHeavyCharm) {
  std::vector<KFAtrRec>& table = KFAtr.Create();
  KFAtrRec tier5;
  tier5.id = 1800;
  tier5.growthA = 4.6f;
  table.push_back(tier5);
  // The id 1800 has to agree in three places: the record in the table, the light-body slot and the
  // known skill that supplies the level.
  role->martialSlots[Twb_Role::kLightBodySlot] = 1800;
  Know(1800, 100);
  fight->ComputeJumpRange();
  EXPECT_EQ(Own().JumpRange, 8);
  // The charm is put on after the first result, so the range has to be computed again: 8 becomes
  // 4.
  role->equip[3] = {27173, 0, 0, 0};
  fight->ComputeJumpRange();
  EXPECT_EQ(Own().JumpRange, 4);
}

TEST_F(CommandExecutionTest, AUniqueSkillTakesAVariantByLevel) {
  struct Case {
    int32_t skill;
    uint16_t level;
    int32_t first, last;  // the action code's last two digits
  };
  // Level 180 and level 200 each switch to another block of variants. Skill 5501 has blocks of
  // five: 1 to 5 below 180, 11 to 15 up to 199, and 6 to 10 at 200. Skill 5508 has blocks of
  // three. At level 185 the code of 5501 thus lies between 550111 and 550115.
  const Case cases[] = {
      {5501, 185, 11, 15}, {5501, 179, 1, 5},  {5501, 180, 11, 15}, {5501, 199, 11, 15},
      {5501, 200, 6, 10},  {5508, 179, 1, 3},  {5508, 180, 7, 9},   {5508, 200, 4, 6},
      {5506, 185, -1, -1},  // no variants: the code of its show grade
  };
  for (const Case& c : cases) {
    // Starts the skill list over, so that the level of an earlier row is not found first.
    role->skillCount = 0;
    Know(uint16_t(c.skill), c.level);
    Offer(27, {{c.skill, c.level}});
    // Any variant of the block is a right answer, so the command is run twelve times and each
    // result is held against the block's limits.
    for (int run = 0; run < 12; ++run) {
      fight->RequestedCommand = 27;
      fight->ExecuteCommand(true);
      if (c.first < 0) {
        EXPECT_EQ(Own().AttackSkill, OwnSkillCode(c.skill));
        continue;
      }
      EXPECT_EQ(Own().AttackSkill / 100, c.skill);
      EXPECT_GE(Own().AttackSkill % 100, c.first) << c.skill << " at " << c.level;
      EXPECT_LE(Own().AttackSkill % 100, c.last) << c.skill << " at " << c.level;
    }
  }
}

// The skill items swing their own strike whatever skill is ticked; the war kind's stand-in
// strike takes its fixed level.
TEST_F(CommandExecutionTest, SkillItemsAndTheWarStrikeSetTheirOwnReach) {
  Offer(3, {{1600, 10}});
  struct Case {
    uint16_t item;
    int32_t shape;
    uint8_t reach, reach2;
  };
  // All three items give the same attack code but not the same shape and reach, so the reach must
  // follow the item and cannot be derived from the code.
  const Case cases[] = {{28267, 8, 2, 1}, {28331, 8, 2, 1}, {30004, 5, 8, 4}};
  for (const Case& c : cases) {
    Own().UseItemId = c.item;
    fight->RequestedCommand = 3;
    fight->ExecuteCommand(true);
    EXPECT_EQ(Own().AttackSkill, 801001) << c.item;
    EXPECT_EQ(Own().ReachShape, c.shape) << c.item;
    EXPECT_EQ(Own().Reach, c.reach) << c.item;
    EXPECT_EQ(Own().Reach2, c.reach2) << c.item;
  }
}

// The class battles throw without weapons from the bag.
// The war kind swings the strike it was given at level 200; its bolt strikes one cell deep.
TEST_F(CommandExecutionTest, TheWarKindsStrikeKeepsItsCodeAtLevel200) {
  fight->BattleKind = 19;
  Offer(3, {{1600, 10}});
  // The code is set before the command runs and must survive it, although 1600 at level 10 is
  // ticked. Level 200 likewise does not come from the list.
  Own().AttackSkill = 801201;
  fight->RequestedCommand = 3;
  fight->ExecuteCommand(true);
  EXPECT_EQ(Own().AttackSkill, 801201);
  EXPECT_EQ(Own().AttackSkillLevel, 200);
  EXPECT_EQ(Own().ReachShape, 8);
  EXPECT_EQ(Own().Reach2, 1);
}

// A refused command forgets the pending one and the repeat of the last.
TEST_F(CommandExecutionTest, ARefusalDropsThePendingCommandAndTheRepeat) {
  fight->JoinMode = 6;
  fight->RepeatPending = 1;
  fight->RequestedCommand = 2;
  fight->ExecuteCommand(true);
  EXPECT_EQ(Told(), "观战中无法使用/0");
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->RepeatPending, 0);
  // A musket cannot seal acupoints: nothing is left waiting for a click.
  fight->JoinMode = 0;
  Own().ManId = role->roleId = 7;
  Own().WeaponItem = 14903;
  // A skill is ticked so that an empty list cannot be the reason; the firearm in hand is.
  Offer(19, {{1600, 10}});
  fight->RequestedCommand = 19;
  fight->ExecuteCommand(true);
  EXPECT_EQ(fight->PendingCommand, 0);
}

TEST_F(CommandExecutionTest, TheClassBattlesThrowWithoutTheBagsWeapons) {
  Offer(4, {{1400, 10}});
  // Kind 11 refuses skills at inner power 0, so the fighter needs some for the throw to get that
  // far.
  Own().InnerPower = 50;
  for (const uint8_t kind : {11, 13, 15}) {
    fight->BattleKind = kind;
    Own().CellY = 50;  // outside the safe rows
    notices->lines.clear();
    fight->RequestedCommand = 4;
    fight->ExecuteCommand(true);
    // None of the three kinds complains about the empty bag, but they end differently: 11 and 13
    // leave the throw pending, kind 15 leaves nothing pending.
    EXPECT_EQ(fight->PendingCommand, kind == 15 ? 0 : 4) << int(kind);
    EXPECT_EQ(notices->lines, std::vector<std::string>{}) << int(kind);
  }
  // The same throw with the same empty bag in kind 3 brings the notice, which shows that the kind
  // made the difference.
  fight->BattleKind = 3;
  fight->RequestedCommand = 4;
  fight->ExecuteCommand(true);
  EXPECT_EQ(Told(), "暗器数量不足/0");
}

TEST_F(CommandExecutionTest, AFirearmCannotMakeThePlainAttack) {
  Own().ManId = role->roleId = 7;
  Own().WeaponItem = 14903;
  fight->RequestedCommand = 2;
  fight->ExecuteCommand(true);
  EXPECT_EQ(Told(), "火枪,无法用于(一般攻击)/0");
  EXPECT_EQ(fight->PendingCommand, 0);
}

// A set-up that stops short (no weapon to throw, a firearm still loading) leaves the view where
// the player had it; a prepared one centres it on the own fighter.
TEST_F(CommandExecutionTest, ARefusedSetUpLeavesTheView) {
  Own().ManId = role->roleId = 7;
  // The position is away from the origin so that centring on the fighter would visibly change the
  // offsets, which are set to 0 before each row.
  Own().PosX = 900;
  Own().PosY = 700;
  Offer(3, {{1600, 10}});
  Offer(4, {{2509, 10}});
  struct Case {
    uint8_t command;
    uint16_t weapon;
    const char* told;
  };
  const Case cases[] = {{4, 0, "暗器数量不足/0"}, {3, 14910, "火枪准备中/0"}};
  for (const Case& c : cases) {
    Own().WeaponItem = c.weapon;
    Own().EffectObjectA = std::make_shared<KTime>();
    // The timer starts now and runs for 60 seconds, so the firearm is still loading when the
    // command is carried out.
    Own().EffectObjectA->RunStart = LocalTimeMs();
    Own().EffectObjectA->RunSeconds = 60;
    fight->CentreDX = fight->CentreDY = 0;
    notices->lines.clear();
    fight->RequestedCommand = c.command;
    fight->ExecuteCommand(true);
    EXPECT_EQ(Told(), c.told);
    EXPECT_EQ(fight->CentreDX, 0) << int(c.command);
    EXPECT_EQ(fight->CentreDY, 0) << int(c.command);
  }
  // The timer of the last row is still running. With no firearm in hand it does not hold the skill
  // back, and the set-up gets as far as moving the view.
  Own().WeaponItem = 0;
  fight->RequestedCommand = 3;
  fight->ExecuteCommand(true);
  EXPECT_NE(fight->CentreDX, 0) << "prepared: the view follows the own fighter";
}

// A prepared aimed command shows the cells it reaches: the attack, a poison, a throw with its
// weapon in the bag (the headquarters' own throwing stars by their second flood) and the jump.
TEST_F(CommandExecutionTest, AnAimedCommandMarksWhereItReaches) {
  OpenField(*fight, 40);
  TItemTable& items = ItemTable.Create();
  // Both throwing weapons are in the table as kind 6 and in the bag: 16003 serves the generic
  // throw of 1400, 16050 the stars of 3941.
  items.Add(ItemDef().SetId(16003).SetKind(6));
  items.Add(ItemDef().SetId(16050).SetKind(6));
  role->bags[1][0] = {16003, 1, 0, 1, 0, 0};
  role->bags[1][1] = {16050, 1, 0, 1, 0, 0};
  role->bagLen[1] = 2;
  Own().Reach = 3;
  Own().MoveRange = 3;
  role->martialSlots[Twb_Role::kLightBodySlot] = 1800;
  Know(1800, 50);
  struct Case {
    const char* what;
    uint8_t kind, command;
    int32_t skill;
    // A pointer to the member lets each row name the mark it is counted by, since the jump marks
    // its cells in MoveMark and the aimed attacks in RangeMark.
    uint8_t CellRecord::*mark;
  };
  const Case cases[] = {
      {"attack", 3, 2, 0, &CellRecord::RangeMark},
      {"skill", 3, 3, 1600, &CellRecord::RangeMark},
      {"poison", 3, 5, 1400, &CellRecord::RangeMark},
      {"a generic throw", 3, 4, 1400, &CellRecord::RangeMark},
      {"the headquarters' stars", 5, 4, 3941, &CellRecord::RangeMark},
      {"jump", 3, 18, 1800, &CellRecord::MoveMark},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    Offer(c.command, {{c.skill, 10}});
    // Drops the previous row's command. The gauge is filled again as well, so that each row starts
    // ready.
    fight->CancelCommand();
    Own().Gauge = 43;
    fight->RequestedCommand = c.command;
    fight->ExecuteCommand(true);
    EXPECT_EQ(fight->PendingCommand, c.command) << c.what;
    int32_t marked = 0;
    // The loops include row and column 40. The test asks for at least one marked cell and leaves
    // the exact shape open.
    for (int32_t row = 0; row <= 40; ++row)
      for (int32_t column = 0; column <= 40; ++column)
        marked += fight->CellRecordAt(row, column).*c.mark != 0;
    EXPECT_GT(marked, 0) << c.what;
  }
}

// The equipment window's press keeps the last command from repeating until another is chosen.
TEST_F(CommandExecutionTest, TheEquipmentWindowBlocksTheRepeatUntilTheNextCommand) {
  fight->RequestedCommand = 12;
  fight->ExecuteCommand(true);
  // The block must outlast the command that set it; the plain attack below is the next command,
  // and it lifts the block.
  EXPECT_EQ(fight->RepeatBlocked, 1);
  fight->RequestedCommand = 2;
  fight->ExecuteCommand(true);
  EXPECT_EQ(fight->RepeatBlocked, 0);
}

TEST_F(CommandExecutionTest, AMedicineFromTheBagIsAimedAndTheCancelDropsIt) {
  ItemTable.Create().Add(ItemDef().SetId(20001).SetKind(18));
  fight->UseItemInBattle(20001, 4, 2);
  EXPECT_EQ(fight->PendingCommand, 6);
  EXPECT_EQ(Own().UseItemId, 20001);
  EXPECT_EQ(Own().AttackSkill, 801001);
  EXPECT_GE(Own().Reach, 2);  // a medicine reaches at least two cells
  EXPECT_EQ(fight->ItemAimMode, 1);
  EXPECT_EQ(fight->CommandInProgress, 1);
  fight->CancelCommand();
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->CommandInProgress, 0);
  EXPECT_EQ(fight->ReadyPrompt, 1);
  // Below the ready gauge the same call must not start an aim, so the pending command stays at 0
  // after the cancel.
  Own().Gauge = 10;
  fight->UseItemInBattle(20001, 4, 2);  // not ready: nothing
  EXPECT_EQ(fight->PendingCommand, 0);
}

// An item used in battle aims as the command of its class, at the role's attribute for it; the
// throwing items aim as a poison and are named for the status display.
TEST_F(CommandExecutionTest, AnItemAimsAsTheCommandOfItsClass) {
  // The attribute ids start at 8001, so 8014 is index 13. The three levels differ, so an aim that
  // read the wrong attribute would show in its level.
  role->basicSkills[8014 - 8001].level = 31;  // hidden weapons
  role->basicSkills[8009 - 8001].level = 32;  // poison
  role->basicSkills[8010 - 8001].level = 33;  // medicine
  struct Case {
    uint16_t item;
    uint8_t itemClass, command;
    int32_t code;
    uint16_t level;
    int32_t aimed;
  };
  // The code is the attribute id times 100 plus 1: 8014 gives 801401, 8010 gives 801001 and 8009
  // gives 800901. Items 16003 and 58179 share class 6 and yet only the second is kept in
  // AimedItem, so the class alone does not decide that.
  const Case cases[] = {
      {16003, 6, 4, 801401, 31, 0},     {20001, 18, 6, 801001, 33, 0},
      {20002, 20, 6, 801001, 33, 0},    {20003, 32, 5, 800901, 32, 0},
      {58027, 30, 5, 800901, 32, 58027}, {58179, 6, 4, 801401, 31, 58179},
  };
  TItemTable& items = ItemTable.Create();
  for (const Case& c : cases) items.Add(ItemDef().SetId(c.item).SetKind(c.itemClass));
  for (const Case& c : cases) {
    fight->CancelCommand();
    fight->UseItemInBattle(c.item, 4, 2);
    EXPECT_EQ(fight->PendingCommand, c.command) << c.item;
    EXPECT_EQ(Own().AttackSkill, c.code) << c.item;
    EXPECT_EQ(Own().AttackSkillLevel, c.level) << c.item;
    EXPECT_EQ(fight->AimedItem, c.aimed) << c.item;
    EXPECT_EQ(Own().UseItemClass, c.itemClass) << c.item;
  }
  // The earlier aim's marks go, to the grid's last column; a skill item swings as command 3.
  items.Add(ItemDef().SetId(30004).SetKind(0));
  fight->CancelCommand();
  // The mark is set by hand in the last column, so a clearing loop that stopped one cell short
  // would leave it behind.
  fight->CellRecordAt(0, fight->LastCell()).RangeMark = 1;
  fight->UseItemInBattle(30004, 0, 0);
  EXPECT_EQ(fight->CellRecordAt(0, fight->LastCell()).RangeMark, 0);
  EXPECT_EQ(fight->PendingCommand, 3);
  EXPECT_EQ(Own().AttackSkill, 801001);
  EXPECT_EQ(Own().ReachShape, 5);
}

TEST_F(CommandExecutionTest, ADroppedMedicineGoesBackToTheBagAHiddenWeaponIsForgotten) {
  TItemTable& items = ItemTable.Create();
  items.Add(ItemDef().SetId(20001).SetKind(18));
  items.Add(ItemDef().SetId(16003).SetKind(6));
  // The test puts nothing into the bag itself, so the count is compared with this starting value:
  // returning the medicine adds one item.
  const int32_t before = role->CountBagItems();
  fight->UseItemInBattle(20001, 4, 2);
  fight->InputLockB = 1;  // a hot key holds the stage's input: the item stays chosen
  fight->ReturnChosenItem();
  EXPECT_EQ(role->CountBagItems(), before);
  EXPECT_EQ(Own().UseItemId, 20001);
  fight->InputLockB = 0;
  fight->ReturnChosenItem();
  EXPECT_EQ(role->CountBagItems(), before + 1);
  EXPECT_EQ(Own().UseItemId, 0);
  EXPECT_EQ(fight->PendingCommand, 0);
  // Choosing and dropping the hidden weapon must leave the count at one above the start, since
  // nothing is put back for it; just the choice is cleared.
  fight->UseItemInBattle(16003, 4, 2);
  EXPECT_EQ(fight->PendingCommand, 4);
  EXPECT_EQ(Own().AttackSkill, 801401);
  EXPECT_GE(Own().Reach, 3);
  fight->ReturnChosenItem();
  EXPECT_EQ(role->CountBagItems(), before + 1);
  EXPECT_EQ(Own().UseItemId, 0);
}

TEST_F(CommandExecutionTest, TheInnerPowerSubMenuByTheSkillsMaskAndTheStatuses) {
  std::vector<KFAtrRec>& table = KFAtr.Create();
  KFAtrRec art;
  art.id = 1200;
  // Bits 0, 2 and 3 are set, so effect 2 is the one of the first four that the art lacks. Asking
  // for it is refused without a notice.
  art.battleValue = 0b1101;  // effects 1, 3 and 4
  table.push_back(art);
  // The list has seven entries, and a request for the seventh serves as the cancel further down.
  Offer(17, {{1200, 30}, {1200, 30}, {1200, 30}, {1200, 30}, {1200, 30}, {1200, 30}, {1200, 30}});
  struct Case {
    uint8_t effect;
    int32_t innerMax;
    int16_t sealed;
    bool aimed;
    const char* told;
  };
  // For effect 4 the limit includes 250 itself: 249 is refused and 250 passes. The sealed status
  // refuses effects 1 and 3 even though the mask allows both.
  const Case cases[] = {
      {1, 300, 0, true, ""},
      {2, 300, 0, false, ""},
      {4, 249, 0, false, "最大内力须大于250/0"},
      {4, 250, 0, true, ""},
      {1, 300, 1, false, "封穴状态下无法使用/0"},
      {3, 300, 1, false, "封穴状态下无法使用/0"},
      {3, 300, 0, true, ""},
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    role->innerForceMax = c.innerMax;
    Own().Statuses[6] = c.sealed;
    // A row that gets through disarms the command, so both fields are set again. Disarmed
    // afterwards means that the effect went on to its aim.
    fight->PendingCommand = 17;
    fight->CommandArmed = 1;
    fight->RequestedItem = c.effect;
    fight->ExecuteInnerPowerCommand();
    EXPECT_EQ(fight->CommandArmed == 0, c.aimed) << int(c.effect) << " " << c.innerMax;
    EXPECT_EQ(Told(), c.told) << int(c.effect) << " " << c.innerMax;
  }
  fight->PendingCommand = 17;
  fight->RequestedItem = 7;  // past the effects: the menu's cancel
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->ReadyPrompt, 1);
  fight->JoinMode = 6;  // refused: nothing stays pending, no menu asked for a watcher
  fight->ReadyPrompt = 0;
  fight->PendingCommand = 17;
  fight->RequestedItem = 1;
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->ReadyPrompt, 0);
}

TEST_F(CommandExecutionTest, TheMercenaryTakesThePlayersControl) {
  role->mercenaries[1].id = 55;
  Own().ManId = 4000;
  fight->NpcCount = 3;
  fight->Npcs[2].InUse = 1;
  // The link to the fighter's ManId makes this NPC the own mercenary; its slot number is found
  // through it. NpcCount has to be 3 for slot 2 to be counted.
  fight->Npcs[2].LinkId = 4000;
  fight->Commands[21].SkillCount = 10;
  fight->PendingCommand = 21;
  // The menu counts stances from 1 and the behaviour is stored from 0: request 3 gives 2, request
  // 4 gives 3 and request 1 gives 0.
  fight->RequestedItem = 3;  // the third stance
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(fight->Npcs[2].AiBehaviour, 2);
  EXPECT_EQ(role->mercenaries[1].attribute, 0) << "no mercenary record selected";
  role->selectedMercenary = 1;
  fight->PendingCommand = 21;
  fight->RequestedItem = 4;
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(role->mercenaries[1].attribute, 3) << "the selected record keeps the order";
  EXPECT_EQ(fight->Npcs[2].AiBehaviour, 3);
  fight->Npcs[2].LinkId = 0;  // the mercenary in the first NPC slot takes the first stance
  fight->Npcs[0].InUse = 1;
  fight->Npcs[0].LinkId = 4000;
  // Starts from 5 so that the expected 0 must have been written by the command.
  fight->Npcs[0].AiBehaviour = 5;
  fight->PendingCommand = 21;
  fight->RequestedItem = 1;
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(fight->Npcs[0].AiBehaviour, 0);
  EXPECT_EQ(fight->NpcCtrl->Controlling, 0);
  Own().Gauge = 43;
  fight->PendingCommand = 21;
  // Entry 9 hands the mercenary to the player instead of setting a stance, and it costs the turn:
  // the gauge falls to 0.
  fight->RequestedItem = 9;
  fight->ExecuteInnerPowerCommand();
  EXPECT_EQ(fight->NpcCtrl->Controlling, 1);
  // Slot 0 is a real NPC, so the index cannot tell whether control is on; Controlling has to be
  // read for that.
  EXPECT_EQ(fight->NpcCtrl->ControlledNpc, 0);
  EXPECT_EQ(fight->Npcs[0].PlayerControlled, 1);
  EXPECT_EQ(Own().Gauge, 0);
  EXPECT_EQ(fight->PendingCommand, 0);
}

TEST_F(CommandExecutionTest, SummonItemsAndTheEscapeCountdown) {
  // The first use is noted in silence. The flag it leaves makes the second use of the same item
  // answer with a notice.
  fight->NoteSummonItem(48005);
  EXPECT_EQ(fight->GuardSummoned, 1);
  EXPECT_EQ(notices->lines, std::vector<std::string>{});
  fight->NoteSummonItem(48005);
  EXPECT_EQ(Told(), "贴身护卫己经被召唤/0");
  fight->NoteSummonItem(48007);
  EXPECT_EQ(fight->EscapeCountdown, 1);
  fight->CheckForcedResult();
  EXPECT_EQ(fight->ResultCode(), 0);
  // The countdown is set forward by hand. At 1 the check left the result at 0; at 8 it reports the
  // forced end and resets the countdown, so the end is not counted again.
  fight->EscapeCountdown = 8;
  fight->CheckForcedResult();
  EXPECT_EQ(fight->ResultCode(), 1006) << "the forced end is reported at once";
  EXPECT_EQ(fight->EscapeCountdown, 0);
}

}  // namespace
