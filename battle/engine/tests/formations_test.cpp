// Formations standing and falling: the members counted on the formation's cells, the reports of
// the own formation, its release and the formation command with the sect arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/item_table.h"
#include "battle/engine/formation_table.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"
#include "battle/engine/weapon_kinds.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// Weapons of the kinds 11..15 (item kinds 1..5).
constexpr uint16_t kSword = 20001, kKind12 = 20002, kKind13 = 20003, kKind14 = 20004,
                   kKind15 = 20005;
// A formation id divided by 100 gives its skill, 101901 / 100 = 1019, and divided by 10000 its
// family, 10. A slot skill such as 1002 belongs to the family when 1002 / 100 gives the same
// number.
constexpr int32_t kTrio = 101901;   // layout 1: three members, weapon kind 15, family 10
constexpr int32_t kSeven = 230601;  // layout 3: seven members, kind 12 or bare hand, family 23
// These codes are the first byte of a sent message: 232 reports that the own formation stands or
// falls, 236 names the formation or sect array laid or given up, and 231 carries the facing.
constexpr uint8_t kStandsReport = 232, kFormationReport = 236, kFacingReport = 231;

// The helpers build a formation in steps: OwnKnows and Member give the men their skills, weapons
// and cells, Lay marks the cells, and CheckFormation then compares the men with the marks. Sent
// returns the messages since its last call, so a bare Sent() discards those of the preparation.
class FormationsTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight);
    TItemTable& items = ItemTable.Create();
    for (const uint16_t id : {kSword, kKind12, kKind13, kKind14, kKind15})
      items.Add(ItemDef().SetName("w").SetId(id).SetKind(id - 20000));
    ManManager.Create(kOwnId).AddOwnMan();
    Human& own = fight->Players[0];
    // Lay marks cells around this position and turned to this facing, so both must be set before
    // it runs. Facing 6 puts the trio's other two cells on row 9.
    own.CellY = own.CellX = 10;
    own.Direction = 6;
    // The gauge starts at a value other than 0 so that the command test can tell an emptied gauge
    // from an untouched one.
    own.Gauge = 43;
  }

  // The slot a weapon's skill is kept in: kinds 12, 15, 13 in slots 2, 3, 4, the bare hand in
  // 11; kinds 11 and 14 in none (slot 0).
  static size_t SlotOf(uint16_t weapon) {
    switch (weapon) {
      case kKind12:
        return 2;
      case kKind15:
        return 3;
      case kKind13:
        return 4;
      case 0:
        return 11;
      default:
        // For kSword and kKind14, Member therefore writes the skill to slot 0.
        return 0;
    }
  }
  // Player slot with a man holding the weapon, of camp 1 and the formation's values.
  Human& Member(int32_t slot, int32_t row, int32_t column, uint16_t weapon, int32_t formation,
                uint16_t skill) {
    Human& h = fight->Players[size_t(slot)];
    h.InUse = 1;
    // The id follows from the slot, so the men in slots 1 and 2 are 20001 and 20002, the ids
    // expected in the report of a standing formation.
    h.ManId = 20000 + slot;
    h.Camp = 1;
    h.CellY = row;
    h.CellX = column;
    h.FormationId = formation;
    h.FormationSlotSkills[SlotOf(weapon)] = skill;
    // The weapon in hand is kept on the man in ManManager, not on the fighter. A fighter whose
    // ManId finds no man there does not count as a member.
    ManManager->GetMan(ManManager->AddMan(h.ManId))->equipEffects[2].item = weapon;
    // The count grows to cover the slot and never shrinks, so members can be added in any order:
    // slot 2 makes it at least 3.
    fight->PlayerCount = uint8_t(std::max<int32_t>(fight->PlayerCount, slot + 1));
    return h;
  }
  // The own role knows the formation, holds the weapon and has the skill for it.
  void OwnKnows(int32_t formation, uint16_t weapon, uint16_t skill) {
    // Slot 10 of the role holds the formation as a skill without the last two digits: 101901 is
    // kept as 1019.
    role->martialSlots[10] = uint16_t(formation / 100);
    role->martialSlots[SlotOf(weapon)] = skill;
    // The weapon goes on the role and on the own man. The case that changes the role's weapon
    // alone loses a member, so for the own fighter the role's weapon is the one that counts.
    role->equip[size_t(Twb_Role::kWeaponSlot)].id = weapon;
    ManManager->ownMan->equipEffects[2].item = weapon;
  }
  // The own fighter lays the formation: its cells marked as the server's answer marks them.
  void Lay(int32_t formation) {
    // The skill must be set before the marking, which reads it from the leader. With a skill of 0
    // the same pass would clear his camp's cells instead of taking new ones.
    fight->Players[0].FormationSkill = formation;
    fight->MarkRange(kFormationMarkPass, 0);
  }
  // The cells come back row by row, which gives the tests that fill them with members a fixed
  // order. Rows and columns 0 to 30 are enough for leaders standing at 10 to 12.
  std::vector<std::pair<int32_t, int32_t>> MarkedCells() const {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t row = 0; row <= 30; ++row)
      for (int32_t column = 0; column <= 30; ++column)
        if (fight->CellRecordAt(row, column).FormationMark) cells.emplace_back(row, column);
    return cells;
  }
  // The trio: the own leader at (10, 10) facing 6, members 1 and 2 on (9, 9) and (9, 11).
  void Trio() {
    // The three skills 1001, 1002 and 1003 differ but share family 10, which is what the cells ask
    // for.
    OwnKnows(kTrio, kKind15, 1001);
    Member(1, 9, 9, kKind15, kTrio, 1002);
    Member(2, 9, 11, kKind15, kTrio, 1003);
    Lay(kTrio);
    Sent();
  }
  std::vector<int> Codes(const std::vector<std::string>& sent) {
    std::vector<int> codes;
    // Without the cast, 232 would come out as -24 wherever char is signed.
    for (const std::string& m : sent) codes.push_back(uint8_t(m[0]));
    return codes;
  }
  std::string Stands(uint8_t up, std::vector<int32_t> ids = {}) {
    Bytes b;
    // The ids of the other members follow the check byte. The own id is not among them, and a fall
    // is sent without ids.
    b.U8(kStandsReport).U8(up).U8(Check(kStandsReport));
    for (const int32_t id : ids) b.I32(id);
    return b.str();
  }
  std::string Formation(int32_t skill) {
    return Bytes().U8(kFormationReport).I32(skill).U8(Check(kFormationReport)).str();
  }
  std::string SectArray(int32_t value) {
    // A sect array uses the same code as a formation, and the extra 1 after the check byte tells
    // them apart. In both, a value of 0 means given up.
    return Bytes().U8(kFormationReport).I32(value).U8(Check(kFormationReport)).U8(1).str();
  }
};

TEST_F(FormationsTest, TheTrioStandsWhenEveryMemberFitsItsCell) {
  struct Case {
    const char* change;
    void (*apply)(TLUMEK_Fight&);
    uint8_t members;  // counted for camp 1
  };
  // Each case changes one thing in a trio that otherwise fits, after its cells are marked. Two men
  // on one cell cost two members, so 3 - 2 leaves the leader alone.
  const Case cases[] = {
      {"all fit", [](TLUMEK_Fight&) {}, 3},
      {"a sword in hand",
       [](TLUMEK_Fight&) { ManManager->GetManById(20002)->equipEffects[2].item = kSword; }, 2},
      {"two on one cell: neither counts",
       [](TLUMEK_Fight& f) { f.Players[2].CellY = 9, f.Players[2].CellX = 9; }, 1},
      {"another formation", [](TLUMEK_Fight& f) { f.Players[2].FormationId = kSeven; }, 2},
      {"a skill of another family",
       [](TLUMEK_Fight& f) { f.Players[2].FormationSlotSkills[3] = 1102; }, 2},
      {"no slot skill", [](TLUMEK_Fight& f) { f.Players[2].FormationSlotSkills[3] = 0; }, 2},
      {"dead", [](TLUMEK_Fight& f) { f.Players[2].Dead = 1; }, 2},
      {"of another camp", [](TLUMEK_Fight& f) { f.Players[2].Camp = 2; }, 2},
      {"without a man", [](TLUMEK_Fight& f) { f.Players[2].ManId = 77; }, 2},
      {"the own role holds another weapon",
       [](TLUMEK_Fight&) { wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id = kKind12; }, 2},
  };
  for (const Case& c : cases) {
    // Running the fixture again for each case keeps one case's changed men, cells and role out of
    // the next.
    TearDown();
    SetUp();
    Trio();
    c.apply(*fight);
    fight->CheckFormation();
    const bool stands = c.members == 3;
    for (int32_t i = 0; i < 3; ++i) {
      const bool campOne = fight->Players[size_t(i)].Camp == 1;
      // The camp's total is written to each of its players, even to the one who does not fit or is
      // dead; the man moved to camp 2 gets 0.
      EXPECT_EQ(fight->Players[size_t(i)].FormationMembers, campOne ? c.members : 0)
          << c.change << " " << i;
      EXPECT_EQ(fight->Players[size_t(i)].InFormation, stands ? 1 : 0) << c.change << " " << i;
    }
    // The formation stands with its full number or not at all: two of three set no InFormation and
    // send no report.
    EXPECT_EQ(Sent(), stands ? std::vector<std::string>{Stands(1, {20001, 20002})}
                             : std::vector<std::string>{})
        << c.change;
  }
}

TEST_F(FormationsTest, PatternCellsOutsideTheTablesAreNone) {
  EXPECT_TRUE(FormationPatternCell(1, 2, 2)) << "the leader's cell";
  // One argument at a time leaves its range while the other two stay valid: layout 10 or -1, then
  // 5 or -1 for each index of the five by five pattern.
  for (const auto& [layout, i, j] :
       {std::tuple{10, 2, 2}, {-1, 2, 2}, {1, 5, 2}, {1, -1, 2}, {1, 2, 5}, {1, 2, -1}}) {
    EXPECT_FALSE(FormationPatternCell(layout, i, j)) << layout << " " << i << " " << j;
  }
}

TEST_F(FormationsTest, TheOwnFormationIsTakenFromTheRole) {
  Trio();
  role->martialSlots[11] = 3800;
  // The test never writes FormationId or the slot skills of the own fighter; this call fills them.
  // Slot 3 is copied as it is, but 3800 in slot 11 becomes 2307, and 2307 / 100 = 23 is the family
  // of kSeven.
  fight->CheckFormation();
  const Human& own = fight->Players[0];
  EXPECT_EQ(own.FormationId, kTrio);
  EXPECT_EQ(own.FormationSlotSkills[3], 1001);
  EXPECT_EQ(own.FormationSlotSkills[11], 2307) << "the bare hand's 3800";
  EXPECT_EQ(own.InFormation, 1);
}

// Each layout takes the weapon kinds of its two slots: layout 3 kind 12 or none, layout 4 kind
// 13 or none; kinds 11 and 14 have no slot at all.
TEST_F(FormationsTest, EachLayoutTakesOnlyItsWeaponKinds) {
  constexpr int32_t kSquare = 261501;  // layout 4: seven members, kind 13 or bare hand, family 26
  struct Case {
    int32_t formation;
    uint16_t usual, weapon;  // the others' weapon, the last member's
    bool counts;
  };
  const Case cases[] = {{kSeven, kKind12, kKind12, true},   {kSeven, kKind12, 0, true},
                        {kSeven, kKind12, kSword, false},   {kSeven, kKind12, kKind14, false},
                        {kSeven, kKind12, kKind13, false},  {kSeven, kKind12, kKind15, false},
                        {kSquare, kKind13, kKind13, true},  {kSquare, kKind13, 0, true},
                        {kSquare, kKind13, kKind12, false}, {kSquare, kKind13, kKind15, false}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // For 230601 the family is 23, so the own skill is 2301 and the others have 2302; for 261501
    // it is 26, with 2601 and 2602.
    const uint16_t family = uint16_t(c.formation / 10000);
    OwnKnows(c.formation, c.usual, uint16_t(family * 100 + 1));
    // The cells must be marked before the members exist, because the loop below places the members
    // on the marked cells.
    Lay(c.formation);
    int32_t slot = 1;
    for (const auto& [row, column] : MarkedCells()) {
      if (row == 10 && column == 10) continue;
      // Six members take slots 1 to 6 and the last of them carries the weapon under test. If it is
      // refused, exactly one man drops out and the count is 6 instead of 7.
      const uint16_t weapon = slot == 6 ? c.weapon : c.usual;
      Member(slot++, row, column, weapon, c.formation, uint16_t(family * 100 + 2));
    }
    // Starting at 1, six placed members bring the slot to 7. Any other number of cells would leave
    // the tested weapon unused or give it to a man who is not the last.
    ASSERT_EQ(slot, 7);
    fight->CheckFormation();
    EXPECT_EQ(fight->Players[0].FormationMembers, c.counts ? 7 : 6)
        << c.formation << " " << c.weapon;
    EXPECT_EQ(fight->Players[0].InFormation, c.counts ? 1 : 0) << c.formation << " " << c.weapon;
  }
}

// Camp 255 has no member counter: its players count for nothing and nothing is written
// beyond the counters.
TEST_F(FormationsTest, CampTwoHundredFiftyFiveCountsNoMembers) {
  Trio();
  for (int32_t i = 0; i < 3; ++i) fight->Players[size_t(i)].Camp = 255;
  // The cells get camp 255 as well, so the men still match their cells and the zero count comes
  // from the camp itself.
  for (const auto& [row, column] : MarkedCells())
    fight->CellRecordAt(row, column).FormationCamp = 255;
  fight->CheckFormation();
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fight->Players[size_t(i)].FormationMembers, 0) << i;
    EXPECT_EQ(fight->Players[size_t(i)].InFormation, 0) << i;
  }
}

// A slot past the players and a player listed off the field (bad server data) touch nothing.
TEST_F(FormationsTest, SlotsAndCellsOutsideTheFieldAreLeftAlone) {
  Trio();
  // The trio stands before the bad calls, so a release that touched a wrong slot would show in the
  // checks at the end.
  fight->CheckFormation();
  // Apart from its cell this man has all a trio member needs: weapon, formation and a skill of
  // family 10.
  Human& stray = Member(3, 251, 251, kKind15, kTrio, 1004);
  fight->ReleaseFormation(-1);
  fight->ReleaseFormation(TLUMEK_Fight::kPlayerSlots);
  fight->CheckFormation();
  EXPECT_EQ(stray.InFormation, 0);
  EXPECT_EQ(fight->Players[0].InFormation, 1) << "the trio still stands";
  EXPECT_EQ(fight->Players[0].FormationSkill, kTrio);
}

TEST_F(FormationsTest, AWalkingLeaderSends236ThenOne232WithZero) {
  Trio();
  fight->CheckFormation();
  ASSERT_EQ(fight->Players[0].InFormation, 1);
  Sent();
  fight->PendingCommand = 3;
  // Breaking up sends the 236 and clears the cells at once, but FormationOn stays 1. The fall
  // itself is noticed by the next LogicStep, which checks the members again and sends the 232.
  fight->BreakOwnFormation();
  EXPECT_EQ(Sent(), std::vector<std::string>{Formation(0)});
  EXPECT_TRUE(MarkedCells().empty()) << "the formation's cells go with it";
  EXPECT_EQ(fight->PlayersMoved, 1);
  EXPECT_EQ(fight->FormationOn, 1);
  fight->LogicStep();
  EXPECT_EQ(Sent(), std::vector<std::string>{Stands(0)});
  EXPECT_EQ(fight->Players[1].InFormation, 0);
  EXPECT_EQ(fight->PendingCommand, 0) << "the armed skill is dropped with the formation";
  // BreakOwnFormation raised this same flag before the step that reported the fall. Raised again,
  // it must bring no second report, since the formation is already known to be down.
  fight->PlayersMoved = 1;
  fight->LogicStep();
  EXPECT_EQ(Codes(Sent()), std::vector<int>{}) << "232 with 0 goes once";
}

// The leader's end (here his death) clears the formation's cells and the formation values of
// his whole camp; the own fighter of that camp reports the fall.
TEST_F(FormationsTest, TheLeadersDeathReleasesTheFormationOfHisCamp) {
  // Here the own fighter is an ordinary member and player 1 leads. Facing 6 from (12, 12), the
  // trio takes (11, 11), where the own fighter stands, and (11, 13) for player 2.
  OwnKnows(kTrio, kKind15, 1001);
  Human& leader = Member(1, 12, 12, kKind15, kTrio, 1002);
  leader.Direction = 6;
  leader.FormationSkill = kTrio;
  leader.Life = 10;
  fight->MarkRange(kFormationMarkPass, 1);
  Human& own = fight->Players[0];
  own.CellY = 11, own.CellX = 11;
  Member(2, 11, 13, kKind15, kTrio, 1003);
  // This man is of camp 2 and has a formation of his own, so a release that ignored the camp would
  // show in his values.
  Human& enemy = Member(3, 20, 20, kKind15, kSeven, 2301);
  enemy.Camp = 2;
  fight->CheckFormation();
  ASSERT_EQ(own.InFormation, 1);
  Sent();
  fight->PendingCommand = 27;
  leader.Life = 0;
  // Everything happens inside this call, with no LogicStep needed: the cells go, the camp's values
  // are cleared and the 232 is sent. No 236 goes out, as the formation was not laid by the own
  // fighter.
  fight->CheckDeath(1, 1);
  EXPECT_TRUE(MarkedCells().empty());
  // The slot skills don't all go: players 0 and 2 keep 1001 and 1003 in slot 3, while the leader's
  // 1002 becomes 0.
  for (int32_t i = 0; i < 3; ++i) {
    const Human& h = fight->Players[size_t(i)];
    EXPECT_EQ(h.FormationId, 0) << i;
    EXPECT_EQ(h.FormationMembers, 0) << i;
    EXPECT_EQ(h.InFormation, 0) << i;
    // The leader's slots named by his cell go; the others' cells are cleared by then (slot 10).
    EXPECT_EQ(h.FormationSlotSkills[3], i == 1 ? 0 : 1001 + i) << i;
  }
  EXPECT_EQ(leader.FormationSkill, 0);
  EXPECT_EQ(enemy.FormationId, kSeven) << "another camp keeps its values";
  EXPECT_EQ(Sent(), std::vector<std::string>{Stands(0)});
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->FormationMarked, 0);
}

TEST_F(FormationsTest, AnotherCampsReleaseReportsNothing) {
  Human& leader = Member(1, 12, 12, kKind15, kTrio, 1002);
  // Member has put him in camp 1. The change must come before MarkRange, which writes the leader's
  // camp into the cells.
  leader.Camp = 2;
  leader.FormationSkill = kTrio;
  fight->MarkRange(kFormationMarkPass, 1);
  ASSERT_FALSE(MarkedCells().empty());
  fight->ReleaseFormation(1);
  EXPECT_TRUE(MarkedCells().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(fight->Players[0].FormationSlotSkills, (std::array<uint16_t, 12>{}));
}

TEST_F(FormationsTest, AnAttackInFormationTakesTheFormationsSkill) {
  OwnKnows(kSeven, kKind12, 2301);
  // The level is looked up under the formation's skill, 230601 / 100 = 2306, which gives 150
  // whichever skill of the formation was chosen for the attack.
  role->SetSkill(2306, 150, 0);
  role->SetSkill(1001, 40, 0);
  Lay(kSeven);
  Human& own = fight->Players[0];
  struct Case {
    uint8_t inFormation;
    int32_t skill, attack;
    uint16_t level;
  };
  // In formation, the bare hand's 3800 and 2303 of family 23 both become the formation's 230601. A
  // skill of family 10 keeps its own way, 1001 * 100 + 1 = 100101 at level 40. Out of formation
  // nothing is written.
  const Case cases[] = {
      {1, 3800, 230601, 150}, {1, 2303, 230601, 150}, {1, 1001, 100101, 40}, {0, 3800, 380099, 7}};
  for (const Case& c : cases) {
    own.InFormation = c.inFormation;
    // No case computes 380099 and 7, so finding them again proves that the call left both fields
    // alone.
    own.AttackSkill = 380099;
    own.AttackSkillLevel = 7;
    fight->ApplyFormationSkill(c.skill);
    EXPECT_EQ(own.AttackSkill, c.attack) << c.skill;
    EXPECT_EQ(own.AttackSkillLevel, c.level) << c.skill;
  }
}

TEST_F(FormationsTest, TheFormationCommandLaysAFormationOrAsksForASectArray) {
  struct Case {
    const char* what;
    int32_t skill, standing, sectArray;
    std::vector<std::string> sent;
    int32_t formationAfter;
    uint8_t pendingAfter;
  };
  const std::string facing = Bytes().U8(kFacingReport).I32(kOwnId).U8(6).str();
  // The order of the messages is part of the expectation. A standing sect array is given up before
  // the facing is sent, an old formation after it, and the new one comes last. The skill gains 01
  // at the end: 1019 becomes 101901 and 4128 becomes 412801.
  const Case cases[] = {
      {"a formation", 1019, 0, 0, {facing, Formation(kTrio)}, kTrio, 0},
      {"another formation instead",
       1019,
       kSeven,
       0,
       {facing, Formation(0), Formation(kTrio)},
       kTrio,
       0},
      {"the same again: no release", 1019, kTrio, 0, {facing, Formation(kTrio)}, kTrio, 0},
      {"a formation ends the sect array",
       1019,
       0,
       412701,
       {SectArray(0), facing, Formation(kTrio)},
       kTrio,
       0},
      {"a sect array", 4128, 0, 0, {SectArray(412801)}, 0, 0},
      {"the standing sect array is given up", 4128, 0, 412801, {SectArray(0)}, 0, 16},
      {"another sect array", 4128, 0, 412701, {SectArray(0), SectArray(412801)}, 0, 0},
      {"a sect array ends the formation", 4130, kTrio, 0, {Formation(0), SectArray(413001)}, 0, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Human& own = fight->Players[0];
    own.Direction = 6;
    own.SectMarkSkill = c.sectArray;
    // An old formation gets its marked cells too, so the test can see them go when another
    // formation or a sect array takes over.
    if (c.standing) Lay(c.standing);
    TableStructure& entry = fight->Commands[16];
    entry.Skills[0].SkillId = c.skill;
    entry.SkillCount = 1;
    // The pending command is the index of the entry filled above, from which the skill is taken.
    fight->PendingCommand = 16;
    Sent();
    fight->ExecuteFormationCommand();
    EXPECT_EQ(Sent(), c.sent) << c.what;
    EXPECT_EQ(own.FormationSkill, c.formationAfter) << c.what;
    EXPECT_EQ(fight->PendingCommand, c.pendingAfter) << c.what;
    // Giving up the standing sect array does not use up the action: the command stays 16 and the
    // gauge 43. In each other case both go to 0.
    EXPECT_EQ(own.Gauge, c.pendingAfter == 0 ? 0 : 43)
        << c.what << ": an ended action empties the gauge";
    if (c.standing != 0 && c.standing != c.formationAfter) {
      EXPECT_TRUE(MarkedCells().empty()) << c.what << ": the old formation's cells go";
    }
  }
}

// The cells a formation takes around its leader (turned to his facing), the cells it cannot
// take, and the sect arrays' counted marks.
class FormationCellsTest : public ::testing::Test {
 protected:
  // The loops call this again for a fresh field. The assignment destroys the old one, so a
  // reference returned by Leader is valid only until the next SetUp.
  void SetUp() override { fight = MakeOpenField(); }

  // Unlike Member, this sets neither a man nor a weapon: the marking works from the leader's cell,
  // camp, formation and facing.
  Human& Leader(int32_t slot, int32_t row, int32_t column, uint8_t camp, int32_t formation,
                uint8_t direction) {
    Human& h = fight->Players[size_t(slot)];
    h.InUse = 1;
    h.CellY = row;
    h.CellX = column;
    h.Camp = camp;
    h.FormationSkill = formation;
    h.Direction = direction;
    return h;
  }
  CellSet Marked() const {
    CellSet cells;
    for (int32_t row = 0; row <= 30; ++row)
      for (int32_t column = 0; column <= 30; ++column)
        if (fight->CellRecordAt(row, column).FormationMark) cells.insert({row, column});
    return cells;
  }

  std::unique_ptr<TLUMEK_Fight> fight;
};

TEST_F(FormationCellsTest, TheTriosCellsTurnWithTheLeader) {
  struct Case {
    uint8_t direction;
    CellSet cells;
  };
  // The facings go in pairs, 0 with 1 up to 6 with 7, and each pair turns the two outer cells by a
  // quarter: column 9, row 11, column 11, row 9. A facing of 8 is out of range and takes no cell.
  const Case cases[] = {
      {0, {{10, 10}, {9, 9}, {11, 9}}},   {1, {{10, 10}, {9, 9}, {11, 9}}},
      {2, {{10, 10}, {11, 9}, {11, 11}}}, {3, {{10, 10}, {11, 9}, {11, 11}}},
      {4, {{10, 10}, {9, 11}, {11, 11}}}, {5, {{10, 10}, {9, 11}, {11, 11}}},
      {6, {{10, 10}, {9, 9}, {9, 11}}},   {7, {{10, 10}, {9, 9}, {9, 11}}},
      {8, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    Leader(0, 10, 10, 1, kTrio, c.direction);
    fight->MarkRange(kFormationMarkPass, 0);
    EXPECT_EQ(Marked(), c.cells) << int(c.direction);
    EXPECT_EQ(fight->FormationMarked, c.cells.empty() ? 0 : 1) << int(c.direction);
    for (const auto& [row, column] : c.cells) {
      const CellRecord& cell = fight->CellRecordAt(row, column);
      EXPECT_EQ(cell.FormationCamp, 1);
      EXPECT_EQ(cell.FormationSkill, kTrio);
      EXPECT_EQ(cell.FormationNeed, 3);
      EXPECT_EQ(cell.FormationFamily, 10);
      // Both slots are 3 because the trio takes a single weapon kind, 15, whose skill is kept in
      // slot 3.
      EXPECT_EQ(cell.FormationSlotA, 3);
      EXPECT_EQ(cell.FormationSlotB, 3);
    }
  }
}

// Every formation takes as many cells as it needs members; an unknown skill takes none.
TEST_F(FormationCellsTest, EachFormationTakesAsManyCellsAsItNeedsMembers) {
  // The last one, 101902, differs from the trio in its final digit alone and is unknown: it needs
  // 0 members and takes 0 cells, not even the leader's.
  for (const int32_t formation :
       {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301, 101902}) {
    SetUp();
    Leader(0, 10, 10, 1, formation, 0);
    fight->MarkRange(kFormationMarkPass, 0);
    EXPECT_EQ(int32_t(Marked().size()), FormationMembersNeeded(formation)) << formation;
    EXPECT_TRUE(formation == 101902 || Marked().count({10, 10})) << formation;
  }
}

TEST_F(FormationCellsTest, ACellTakenOrUnreachableLeavesTheFormationShort) {
  struct Case {
    const char* what;
    void (*apply)(TLUMEK_Fight&);  // on the cell (9, 9) of the trio facing 0
    bool shortOfRoom, marked;
  };
  // A cell is refused for its ground when two things meet: a flood cost of 99 and terrain 2, 7 or
  // 9. Terrain 8 at 99 is taken, and so is terrain 7 at 98. In the second case the mark that
  // remains is camp 2's own. A cell that does not exist is skipped without making the formation
  // short.
  const Case cases[] = {
      {"free", [](TLUMEK_Fight&) {}, false, true},
      {"another camp's formation there",
       [](TLUMEK_Fight& f) {
         f.CellRecordAt(9, 9).FormationMark = 1;
         f.CellRecordAt(9, 9).FormationCamp = 2;
       },
       true, true},
      {"unreachable water",
       [](TLUMEK_Fight& f) {
         f.FloodCellAt(9, 9).FloodCost = 99;
         f.CellRecordAt(9, 9).Terrain = 2;
       },
       true, false},
      {"unreachable, terrain 7",
       [](TLUMEK_Fight& f) {
         f.FloodCellAt(9, 9).FloodCost = 99;
         f.CellRecordAt(9, 9).Terrain = 7;
       },
       true, false},
      {"unreachable, terrain 9",
       [](TLUMEK_Fight& f) {
         f.FloodCellAt(9, 9).FloodCost = 99;
         f.CellRecordAt(9, 9).Terrain = 9;
       },
       true, false},
      {"unreachable open ground",
       [](TLUMEK_Fight& f) {
         f.FloodCellAt(9, 9).FloodCost = 99;
         f.CellRecordAt(9, 9).Terrain = 8;
       },
       false, true},
      {"reachable water",
       [](TLUMEK_Fight& f) {
         f.FloodCellAt(9, 9).FloodCost = 98;
         f.CellRecordAt(9, 9).Terrain = 7;
       },
       false, true},
      {"no cell", [](TLUMEK_Fight& f) { f.CellFlagsAt(9, 9).Exists = 0; }, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Leader(0, 10, 10, 1, kTrio, 0);
    // The change must come between placing the leader and marking, since the marking is what reads
    // the cell's cost, terrain and owner.
    c.apply(*fight);
    fight->MarkRange(kFormationMarkPass, 0);
    EXPECT_EQ(fight->FormationShort, c.shortOfRoom ? 1 : 0) << c.what;
    EXPECT_EQ(fight->CellRecordAt(9, 9).FormationMark, c.marked ? 1 : 0) << c.what;
    EXPECT_EQ(fight->CellRecordAt(11, 9).FormationMark, 1) << c.what << ": the others are taken";
  }
}

TEST_F(FormationCellsTest, ADeadOrAbsentLeaderMarksNothing) {
  // One flag changes per round: Dead becomes 1 in the first, InUse becomes 0 in the second, so
  // either alone is enough to stop the marking.
  for (const bool dead : {true, false}) {
    SetUp();
    Human& leader = Leader(0, 10, 10, 1, kTrio, 0);
    (dead ? leader.Dead : leader.InUse) = uint8_t(dead ? 1 : 0);
    fight->MarkRange(kFormationMarkPass, 0);
    EXPECT_TRUE(Marked().empty()) << dead;
  }
}

// A leader without a formation clears his camp's cells around him; another camp's cells, and
// those of the formation a leader still lays, stay.
TEST_F(FormationCellsTest, ClearingSparesOtherCampsAndTheSameFormation) {
  Leader(1, 10, 10, 1, kTrio, 0);
  fight->MarkRange(kFormationMarkPass, 1);
  // Facing 6 from (11, 11), this trio would take (10, 10) and (10, 12). The first already belongs
  // to camp 1 and stays so, which leaves camp 2 with (11, 11) and (10, 12).
  Leader(2, 11, 11, 2, kTrio, 6);
  fight->MarkRange(kFormationMarkPass, 2);
  const CellSet both = Marked();
  // From (10, 11) facing 4 his own pattern is (10, 11), (9, 12) and (11, 12), so (9, 9) is a cell
  // he would not take himself.
  Human& walker = Leader(0, 10, 11, 1, kTrio, 4);
  fight->SetFormationCell(9, 9, 0);  // outside his pattern, of his formation: kept
  EXPECT_EQ(Marked(), both);
  walker.FormationSkill = 230601;  // another formation: his camp's trio cell there goes
  fight->SetFormationCell(9, 9, 0);
  EXPECT_EQ(fight->CellRecordAt(9, 9).FormationMark, 0);
  walker.FormationSkill = 0;
  // With no formation left, the pass takes nothing and clears the rest of camp 1's trio, (10, 10)
  // and (11, 9), though player 1 had laid it: the camp decides, not the leader's slot.
  fight->MarkRange(kFormationMarkPass, 0);
  EXPECT_EQ(Marked(), (CellSet{{11, 11}, {10, 12}})) << "camp 2's cells stay";
  const CellRecord& cleared = fight->CellRecordAt(9, 9);
  EXPECT_EQ(cleared.FormationSkill, 0);
  EXPECT_EQ(cleared.FormationNeed, 0);
  EXPECT_EQ(cleared.FormationFamily, 0);
  // An empty cell names slot 10, not 0. Slot 10 is where the role keeps its formation, and SlotOf
  // gives it to no weapon.
  EXPECT_EQ(cleared.FormationSlotA, 10);
  EXPECT_EQ(cleared.FormationSlotB, 10);
}

TEST_F(FormationCellsTest, SectArrayMarksCountAndGoOneByOne) {
  Human& a = Leader(0, 10, 10, 1, 0, 0);
  // Both stand on the same cell, so their arrays cover the same five cells and each count reaches
  // 2.
  Human& b = Leader(1, 10, 10, 1, 0, 0);
  fight->PlaceSectMarks(0, 4);
  fight->PlaceSectMarks(1, 4);
  // The release works from the skill, which must therefore fit the kind placed: 413001 goes with
  // kind 4, and 412701 with kind 1 in the corner test.
  a.SectMarkSkill = b.SectMarkSkill = 413001;
  const CellSet cells = {{10, 10}, {11, 9}, {12, 9}, {9, 11}, {8, 11}};
  for (const auto& [row, column] : cells)
    EXPECT_EQ(fight->CellRecordAt(row, column).SectMarks[4], 2) << row << " " << column;
  // A stored mark keeps column and row apart: column 9 and row 11 are the cell written as {11, 9}
  // in the list above.
  EXPECT_EQ(a.SectMarkCells[2].Column, 9);
  EXPECT_EQ(a.SectMarkCells[2].Row, 11);
  // The three values are made nonzero first, so the zero sum after the release shows that it
  // cleared them.
  a.SectMarkCount = a.SectMarkReady = a.SectMarkValue = 3;
  fight->ReleaseSectMarks(0);
  for (const auto& [row, column] : cells)
    EXPECT_EQ(fight->CellRecordAt(row, column).SectMarks[4], 1) << row << " " << column;
  EXPECT_EQ(a.SectMarkSkill, 0);
  EXPECT_EQ(a.SectMarkCount + a.SectMarkReady + a.SectMarkValue, 0);
  EXPECT_EQ(a.SectMarkCells[2].Column + a.SectMarkCells[2].Row, 0);
  fight->ReleaseSectMarks(0);  // released already: nothing more goes
  fight->ReleaseSectMarks(1);
  for (const auto& [row, column] : cells)
    EXPECT_EQ(fight->CellRecordAt(row, column).SectMarks[4], 0) << row << " " << column;
}

// An array kind outside 1..4 (bad server data) marks nothing and stores no cell.
TEST_F(FormationCellsTest, AnUnknownSectArrayMarksNothing) {
  Human& p = Leader(0, 10, 10, 1, 0, 0);
  // The values 0 and 5 lie directly on either side of the valid kinds, and -1 would be a negative
  // index.
  for (const int32_t k : {0, 5, -1}) {
    fight->PlaceSectMarks(0, k);
    for (size_t i = 0; i < p.SectMarkCells.size(); ++i)
      EXPECT_EQ(p.SectMarkCells[i].Column + p.SectMarkCells[i].Row, 0) << k << " " << i;
    for (size_t kind = 0; kind < 5; ++kind)
      EXPECT_EQ(fight->CellRecordAt(10, 10).SectMarks[kind], 0) << k << " " << kind;
  }
}

// At the field's corner only the marks on the field count; the release touches no other cell.
TEST_F(FormationCellsTest, SectMarksOffTheFieldAreNeitherCountedNorReleased) {
  Human& p = Leader(0, 0, 0, 1, 0, 0);
  // With the leader at (0, 0), two of the five marks have a negative column or row and are
  // dropped, which leaves (0, 0), (1, 1) and (2, 2).
  fight->PlaceSectMarks(0, 1);  // (0,0) (-2,0) (-1,-1) (1,1) (2,2) as (column, row)
  p.SectMarkSkill = 412701;
  EXPECT_EQ(fight->CellRecordAt(0, 0).SectMarks[1], 1);
  EXPECT_EQ(fight->CellRecordAt(1, 1).SectMarks[1], 1);
  EXPECT_EQ(fight->CellRecordAt(2, 2).SectMarks[1], 1);
  // This is row 0, column 2, the mirror of the dropped mark at column -2. It would be counted if
  // the sign were lost.
  EXPECT_EQ(fight->CellRecordAt(0, 2).SectMarks[1], 0);
  fight->CellRecordAt(0, 0).SectMarks[1] = 0;  // a count already at 0 stays there
  fight->ReleaseSectMarks(0);
  EXPECT_EQ(fight->CellRecordAt(0, 0).SectMarks[1], 0);
  EXPECT_EQ(fight->CellRecordAt(1, 1).SectMarks[1], 0);
  EXPECT_EQ(fight->CellRecordAt(2, 2).SectMarks[1], 0);
  EXPECT_EQ(fight->CellRecordAt(-1, -1).SectMarks[1], 0);
}

}  // namespace
