// The battle set-up: the command table and its skills, the fighter counts, the placement on the
// start areas and fixed cells, and what the messages and the frame ask of the placed fighters.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Cells = std::set<std::pair<int32_t, int32_t>>;

// Stands in for the control bar: it keeps the text of each notice and knows a mount for owner 55
// alone, with 9000 life. Other owners get an empty answer, which lets a test see what happens to a
// mount without a table entry.
struct SetupNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t) override { lines.push_back(text); }
  std::optional<int32_t> MountMaxLife(int32_t ownerId) const override {
    return ownerId == 55 ? std::optional<int32_t>(9000) : std::nullopt;
  }
  std::vector<std::string> lines;
};

// Gives each test a fresh state on a small open field, without start cells or fighters. Tests mark
// start cells, fill slots, count the fighters and then place them, or run the whole SetupBattle.
class BattleSetupTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 4242;
  void SetUp() override {
    fight = &BattleState.Create();
    Commute.Create();
    MsgSender.Create();
    BattleScreen.Create().SetDataFolder(dir_.Path());  // the set-up writes the button layout
    fight->FieldWidth = 1000;
    fight->FieldHeight = 30 * 16;
    // Both ends are included, so the field has 31 by 31 usable cells. Tests that need cells
    // further out enlarge the field themselves.
    for (int32_t row = 0; row <= 30; ++row)
      for (int32_t column = 0; column <= 30; ++column)
        fight->CellFlagsAt(row, column) = {1, 0, 0, 1};
    // Works from the field's size, so it comes after FieldWidth and FieldHeight; a test that
    // changes the height calls it again.
    fight->SetCellPixels();
  }
  void TearDown() override { FreeAllGlobals(); }
  // A fresh state for the next case of a table.
  void Fresh() {
    // Frees and recreates the state, so references to fighters or cells taken before this call are
    // void and must be fetched again through fight.
    TearDown();
    SetUp();
  }

  // Marks count neighbouring cells of one row: StartCells(1, 5, 5, 3) gives side 1 the cells (5,
  // 5), (5, 6) and (5, 7).
  void StartCells(int32_t side, int32_t row, int32_t firstColumn, int32_t count) {
    for (int32_t c = firstColumn; c < firstColumn + count; ++c)
      fight->CellFlagsAt(row, c).StartSide = uint8_t(side);
  }
  // Leaves the slot's other fields as they are. A test that reuses a slot therefore assigns an
  // empty fighter first, or a former placement would carry over.
  Human& Player(int32_t k, uint8_t camp, uint8_t draw) {
    Human& p = fight->Players[size_t(k)];
    p.InUse = 1;
    p.Camp = camp;
    p.StartDraw = draw;
    return p;
  }
  // Cells are written as row, then column, throughout these tests, so CellY comes first.
  std::pair<int32_t, int32_t> OwnCell() const {
    return {fight->Players[0].CellY, fight->Players[0].CellX};
  }
  // The codes of the battle messages queued since the last call.
  static std::vector<uint8_t> SentCodes() {
    // The queue is emptied by reading it, so a second call shows just what was sent in between.
    // The code is the first byte of a message; empty messages are skipped.
    std::vector<uint8_t> codes;
    for (const std::string& m : TakeRawQueuedRequests())
      if (!m.empty()) codes.push_back(uint8_t(m[0]));
    return codes;
  }
  // The fighter's anchor (field pixels) is that of the cell it stands on.
  std::pair<int32_t, int32_t> AnchorOff(const Human& h) const {
    const CellRecord& cell = fight->CellRecordAt(h.CellY, h.CellX);
    // A cell's pixels contain the view, hence the subtraction; 81 and 91 lead from the cell to the
    // anchor. (0, 0) means the fighter stands exactly on its cell. PosX is compared for the column
    // and DestY for the row, so one pair touches both the position and the destination.
    return {h.PosX - (cell.PixelX - 81 - fight->ViewX), h.DestY - (cell.PixelY - 91 - fight->ViewY)};
  }

  TLUMEK_Fight* fight = nullptr;

 private:
  // Belongs to the fixture, not to the battle, so Fresh goes on using the same folder.
  TempDir dir_;
};

// ---- Counts ----

TEST_F(BattleSetupTest, AnEmptyBattleHasFiftyOrTwoHundredFiftySlots) {
  // With no fighter in any slot, the two fighter counts take the value of SlotCount. Kind 12
  // depends on the map: 9601 and 9603 get 250 slots, 9604 gets 50.
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t slots;
  } cases[] = {{1, 0, 50},   {5, 0, 250},     {11, 0, 250},    {13, 0, 250},   {15, 0, 250},
               {28, 0, 250}, {12, 9601, 250}, {12, 9603, 250}, {12, 9604, 50}, {14, 0, 50}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->CountFighters();
    EXPECT_EQ(fight->SlotCount, c.slots) << int(c.kind) << " " << c.map;
    EXPECT_EQ(fight->PlayerCount, c.slots);
    EXPECT_EQ(fight->NpcCount, c.slots);
  }
}

TEST_F(BattleSetupTest, CountsRunToTheHighestUsedSlotAndTheSlotsStopAt250) {
  for (int32_t k = 0; k < 180; ++k) fight->Players[size_t(k)].InUse = 1;
  // One NPC in slot 99 gives a count of 100: a count is the highest used index plus one, with the
  // empty slots below it included. Loops up to the count must therefore still check InUse.
  fight->Npcs[99].InUse = 1;
  fight->CountFighters();
  EXPECT_EQ(fight->PlayerCount, 180);
  EXPECT_EQ(fight->NpcCount, 100);
  EXPECT_EQ(fight->SlotCount, 250);
}

TEST_F(BattleSetupTest, LivingFightersAreCountedByCampUnlessTheKindHasNoCampResult) {
  fight->BattleKind = 1;
  // The own fighter has camp 3, which no one else shares: OwnCamp becomes 1, and he does not
  // appear among the Others, where the camp 4 player is counted.
  Player(0, 3, 0);
  Player(1, 1, 0);
  Player(2, 2, 0).Dead = 1;
  Player(3, 4, 0);
  Player(4, 1, 0).Hidden = 1;
  // Three players have camp 1: slots 1, 4 and 5. The tally of 2 below shows that one of the two
  // Hidden values leaves a fighter out and the other does not.
  Player(5, 1, 0).Hidden = 2;
  // Copies a player in use, so the NPC is in use as well; with camp 2 it becomes the one living
  // fighter of that camp.
  fight->Npcs[0] = fight->Players[1];
  fight->Npcs[0].Camp = 2;
  fight->CountFighters();
  fight->RebuildFighterList();
  const auto tally = fight->CountLivingByCamp();
  ASSERT_TRUE(tally);
  EXPECT_EQ(tally->Camp1, 2);
  EXPECT_EQ(tally->Camp2, 1);  // the dead one is left out
  EXPECT_EQ(tally->OwnCamp, 1);
  EXPECT_EQ(tally->Others, 1);
  fight->CountCamps();  // the players in use, dead or hidden too
  // Players alone are counted here: slots 1, 4 and 5 for camp 1, the dead slot 2 for camp 2, and
  // slots 0 and 3 with camps 3 and 4 for the rest. The NPC of camp 2 does not add to the second
  // number.
  EXPECT_EQ(std::make_tuple(fight->CampCount1, fight->CampCount2, fight->CampCountOther),
            std::make_tuple(uint8_t(3), uint8_t(1), uint8_t(2)));
  fight->CampRules[0].RuleMode = 1;  // now life must be above 1: nobody has any
  EXPECT_EQ(fight->CountLivingByCamp()->Camp1, 0);
  for (const uint8_t kind : {5, 7, 11, 13, 15}) {
    // These kinds give an empty result instead of zeros, so a caller must test the tally before
    // reading it.
    fight->BattleKind = kind;
    EXPECT_FALSE(fight->CountLivingByCamp()) << int(kind);
  }
}

// ---- The command table ----

TEST_F(BattleSetupTest, TheCommandsOfEachBattleKind) {
  // The command table also depends on the current scene, so the scene controller has to exist
  // before the table is built.
  SceneCtrl.Create();
  struct Case {
    uint8_t kind;
    int32_t map;
    // Commands to be found enabled and disabled; a number in neither set is left unchecked. In
    // kind 13 the map decides as well: command 4 is on at 9601 and off at 9700.
    std::set<int32_t> on, off;
  } cases[] = {
      {15, 0, {2, 3, 4, 10}, {5, 6, 7, 8, 9, 11, 21, 22, 26, 34}},
      {13, 9601, {1, 2, 3, 4, 6}, {5, 7, 10, 12, 21, 27}},
      {13, 9700, {1, 2, 3, 9, 10}, {4, 5, 6, 22, 23, 24, 25, 26, 28}},
      {1, 0, {1, 2, 3, 4, 5, 6, 7, 9, 10}, {8, 11, 21, 22, 23, 24, 25, 26, 28, 34}},
      {26, 0, {34}, {8, 11}},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->InitCommandTable();
    for (const int32_t n : c.on)
      EXPECT_EQ(fight->Commands[size_t(n)].Enabled, 1) << int(c.kind) << " " << n;
    for (const int32_t n : c.off)
      EXPECT_EQ(fight->Commands[size_t(n)].Enabled, 0) << int(c.kind) << " " << n;
  }
  // The same table is built for kind 15 and then for kind 1, to show that the labels are rewritten
  // each time: command 2 reads as ramming the city wall in the first and as the ordinary attack in
  // the second.
  fight->BattleKind = 15;
  fight->InitCommandTable();
  EXPECT_EQ(fight->Commands[2].Name, "撞击城墙(A)");
  EXPECT_EQ(fight->Commands[3].Name, "放置炸弹(S)");
  EXPECT_EQ(fight->Commands[4].Name, "引爆(T)");
  fight->BattleKind = 1;
  fight->InitCommandTable();
  EXPECT_EQ(fight->Commands[2].Name, "一般攻击(A)");
  EXPECT_EQ(fight->Commands[28].Name, "『 人斩数 』");
}

TEST_F(BattleSetupTest, SceneRulesSwitchCommandsOff) {
  SceneCtrl.Create();
  struct Case {
    uint8_t kind;
    uint16_t scene;
    int32_t command;
    // Most cases come in pairs that differ in the scene alone: command 4 is off in scene 1706 and
    // on in 1716, command 18 off in 64 and on in 65, command 28 off in 1749 and on in 1750.
    bool on;
  } cases[] = {{10, 1706, 4, false}, {10, 1716, 4, true},  {6, 64, 18, false},
               {6, 65, 18, true},    {12, 2807, 9, false}, {32, 2807, 19, false},
               {1, 1750, 28, true},  {1, 1749, 28, false}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    SceneCtrl->mapNumber = c.scene;
    // The whole table is built anew for each case, so a command switched off by the case before
    // does not stay off.
    fight->InitCommandTable();
    EXPECT_EQ(fight->Commands[size_t(c.command)].Enabled, c.on) << int(c.kind) << " " << c.scene;
  }
}

// Adds the own man and his role to the battle, so that a test can equip skills and a weapon and
// then read which command offers what.
class CommandSkillsTest : public BattleSetupTest {
 protected:
  void SetUp() override {
    BattleSetupTest::SetUp();
    ManManager.Create(kOwnId).AddOwnMan();
    role = &wb_Role1.Create();
  }
  // Puts the skill into its slot and also into the list of known skills, where the level is kept.
  // Each call adds a list entry; a test that loops must set skillCount back to 0.
  void Know(size_t slot, uint16_t id, uint16_t level) {
    role->martialSlots[slot] = id;
    role->skills[role->skillCount++] = {0, level, 0, id};
  }
  void Wield(uint16_t item) { role->equip[size_t(Twb_Role::kWeaponSlot)] = {item, 0, 0, 0}; }
  // Stops at the array's size even if SkillCount is larger, so that a wrong count fails the
  // comparison instead of reading past the array.
  std::vector<int32_t> SkillsOf(int32_t command) const {
    const TableStructure& c = fight->Commands[size_t(command)];
    std::vector<int32_t> ids;
    for (size_t i = 0; i < c.SkillCount && i < c.Skills.size(); ++i)
      ids.push_back(c.Skills[i].SkillId);
    return ids;
  }
  Twb_Role* role = nullptr;
};

// The slot decides the command: slot 8 feeds command 5, slot 14 command 4, slot 6 command 19 and
// slot 2 command 3. Unique skills are the exception: 5501 sits in slot 3 but is listed under
// command 27.
TEST_F(CommandSkillsTest, EquippedSlotsFeedTheirCommandsByTheWeaponInHand) {
  Know(5, 1200, 30);   // inner power
  Know(6, 1300, 40);   // seal acupoints: bare hands
  Know(8, 1400, 50);   // poison
  Know(14, 1500, 60);  // hidden weapon
  Know(2, 1600, 70);   // the slot of weapon 15904
  Know(3, 5501, 80);   // a unique skill that needs weapon kind 12 or 15904
  Wield(15904);
  fight->BuildCommandSkills();
  EXPECT_EQ(SkillsOf(5), (std::vector<int32_t>{1400}));
  EXPECT_EQ(SkillsOf(4), (std::vector<int32_t>{1500}));
  EXPECT_EQ(SkillsOf(19), (std::vector<int32_t>{1300}));  // no weapon class without the table
  EXPECT_EQ(SkillsOf(3), (std::vector<int32_t>{1600}));
  EXPECT_EQ(SkillsOf(27), (std::vector<int32_t>{5501}));
  EXPECT_EQ(fight->Commands[27].Skills[0].Level, 80);
  EXPECT_EQ(fight->Commands[17].SkillCount, 7);  // the inner-power menu's items
  EXPECT_EQ(fight->Commands[21].SkillCount, 10);

  // With the other weapon, slot 2 and the unique skill no longer fit, so commands 3 and 27 become
  // empty. Skill 1300 does not depend on these two weapons and stays.
  Wield(15901);
  fight->HotKeyBytes = {0, 1};  // the unique-skill hot key re-selects command 27
  // Set beforehand, so that the 0 below shows that the refused command was cleared.
  // RequestedCommand keeps 27 as the trace that the rebuild did run the hot key.
  fight->PendingCommand = 1;
  fight->BuildCommandSkills();
  // The command runs and is refused: no unique skill fits the new weapon.
  EXPECT_EQ(fight->RequestedCommand, 27);
  EXPECT_EQ(fight->PendingCommand, 0);
  EXPECT_EQ(fight->HotKeyBytes, (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(SkillsOf(19), (std::vector<int32_t>{1300}));
  EXPECT_EQ(SkillsOf(3), (std::vector<int32_t>{}));  // slot 2 needs 15904
  EXPECT_EQ(SkillsOf(27), (std::vector<int32_t>{}));
}

TEST_F(CommandSkillsTest, TheOwnFighterTakesTheOwnRolesValuesAndTheKindsFixedOnes) {
  // The own man holds a pointer to this local record, so it has to stay alive for all the calls
  // below.
  Twb_Player record;
  record.name = "Hero";
  GetOwnMan()->player = &record;
  GetOwnMan()->serverName = "East";
  role->qi = 300;
  role->qiMax = 400;
  role->innerForce = 50;
  role->conditions[3] = 5;
  struct Case {
    uint8_t kind, classId;
    bool crossServer;
    int32_t life, maxLife, inner;
    // Kind 15 sets all three values to 1000. Kinds 11 and 13 go by class: class 5 in kind 11 gets
    // 40000 life, while class 0 keeps the role's 300 of 400 and takes just the fixed inner power
    // of 1000. Class 24 in kind 13 keeps all the role's values.
    std::string name;
  } cases[] = {
      {1, 0, false, 300, 400, 50, "Hero"},         {1, 0, true, 300, 400, 50, "East Hero"},
      {15, 0, false, 1000, 1000, 1000, "Hero"},    {11, 5, false, 40000, 40000, 1000, "Hero"},
      {11, 28, false, 12000, 12000, 1000, "Hero"}, {11, 0, false, 300, 400, 1000, "Hero"},
      {13, 22, false, 90000, 90000, 1500, "Hero"}, {13, 10, false, 15000, 15000, 2000, "Hero"},
      {13, 24, false, 300, 400, 50, "Hero"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, or a fixed life such as 40000 would still be there for a class that
    // should show the role's 300.
    fight->Players[0] = {};
    fight->Players[0].ClassId = c.classId;
    fight->BattleKind = c.kind;
    Commute->showServerNames = c.crossServer;
    fight->PrepareOwnFighter();
    const Human& own = fight->Players[0];
    EXPECT_EQ(std::make_tuple(own.Life, own.MaxLife, own.InnerPower, own.Name),
              std::make_tuple(c.life, c.maxLife, c.inner, c.name))
        << int(c.kind) << " class " << int(c.classId);
    EXPECT_EQ(own.ManId, kOwnId);
    EXPECT_EQ(own.Statuses[3], 5);
    EXPECT_EQ(own.Hidden, 0);
  }
  // The war mode keeps the fighter the war set up, its statuses cleared.
  fight->BattleKind = 19;
  // In kind 19 the id already in the slot is kept as NpcKind. The role still has 5 in condition 3,
  // so the cleared status shows that the role's conditions are not copied in this mode.
  fight->Players[0].ManId = 777;
  fight->PrepareOwnFighter();
  EXPECT_EQ(fight->Players[0].NpcKind, 777);
  EXPECT_EQ(fight->Players[0].Statuses[3], 0);
  fight->BattleKind = 1;
  // A client that joined in mode 6 just watches, so its own fighter is hidden.
  fight->JoinMode = 6;
  fight->PrepareOwnFighter();
  EXPECT_EQ(fight->Players[0].Hidden, 1);
}

// Tries each unique skill against a weapon in slot 0. Item 0 means bare hands, and 5502 and 5530
// are offered even then, while 5501 needs 15904 and 5507 takes 15902 but not 15903.
TEST_F(CommandSkillsTest, AUniqueSkillIsOfferedOnlyWithTheWeaponItNeeds) {
  // Without the item table every weapon has no weapon class: only the special weapons count.
  struct Case {
    uint16_t skill, item;
    bool offered;
  } cases[] = {{5501, 15904, true}, {5501, 15901, false}, {5506, 15901, false}, {5502, 15901, true},
               {5502, 0, true},     {5509, 0, false},     {5522, 15903, true},  {5510, 15906, true},
               {5507, 15902, true}, {5507, 15903, false}, {5530, 0, true}};
  for (const Case& c : cases) {
    // Know appends to the list, so without this reset the skills of earlier cases would remain
    // known. The slot itself is overwritten by the next Know.
    role->skillCount = 0;
    Know(0, c.skill, 5);
    Wield(c.item);
    fight->BuildCommandSkills();
    EXPECT_EQ(SkillsOf(27), (c.offered ? std::vector<int32_t>{c.skill} : std::vector<int32_t>{}))
        << c.skill << " " << c.item;
    EXPECT_EQ(SkillsOf(3), (std::vector<int32_t>{})) << c.skill;  // never as a special attack
  }
}

TEST_F(CommandSkillsTest, SchoolNineteenInASchoolBattleKeepsItsOwnSkillsOnly) {
  Player(0, 1, 0);
  Twb_Player record;
  record.sectId = 19;
  GetOwnMan()->player = &record;
  // Slots 8, 9 and 14 feed commands 5, 6 and 4. Of the three skills just 1200 is foreign to school
  // 19, so command 6 alone differs between the two kinds.
  Know(8, 1905, 10);
  Know(9, 1200, 10);
  Know(14, 1999, 10);
  for (const uint8_t kind : {10, 1}) {
    fight->BattleKind = kind;
    fight->BuildCommandSkills();
    EXPECT_EQ(SkillsOf(5), (std::vector<int32_t>{1905})) << int(kind);
    EXPECT_EQ(SkillsOf(6), (kind == 10 ? std::vector<int32_t>{} : std::vector<int32_t>{1200}));
    EXPECT_EQ(SkillsOf(4), (std::vector<int32_t>{1999}));
  }
  // For the schools that are bound, the hundreds of the skill id must be the school: 1999 / 100 =
  // 19 passes for school 19, and 2000 / 100 = 20 does not. Skill 1000 passes for school 7 although
  // 10 is not 7, so not every school is bound.
  struct Case {
    int32_t skill, school;
    bool blocked;
  } cases[] = {{1999, 19, false}, {2000, 19, true},  {1500, 12, true}, {1200, 12, false},
               {1200, 15, true},  {2600, 26, false}, {2600, 32, true}, {1000, 7, false}};
  fight->BattleKind = 10;
  for (const Case& c : cases)
    EXPECT_EQ(fight->SkillBlockedForSchool(c.skill, c.school), c.blocked)
        << c.skill << " " << c.school;
}

// ---- Placement ----

TEST_F(BattleSetupTest, ThreeAndFiveStartCellsGiveBothSidesModulusThree) {
  // The draw picks the start cell by its remainder, and the modulus is 3 for both sides although
  // side 2 has five cells. For camp 2, draw 4 gives 4 % 3 = 1, the second cell (20, 6); for camp
  // 1, draw 5 gives 5 % 3 = 2, the third cell (5, 7).
  fight->BattleKind = 1;
  StartCells(1, 5, 5, 3);
  StartCells(2, 20, 5, 5);
  struct Case {
    uint8_t camp, draw;
    std::pair<int32_t, int32_t> cell;
  } cases[] = {{1, 0, {5, 5}},  {1, 1, {5, 6}},  {1, 2, {5, 7}}, {1, 5, {5, 7}},
               {2, 1, {20, 6}}, {2, 4, {20, 6}}, {2, 3, {20, 5}}};
  for (const Case& c : cases) {
    // Clears Placed and the old cell, without which the next case would start from a fighter that
    // already stands on the field.
    fight->Players[0] = {};
    Player(0, c.camp, c.draw);
    fight->CountFighters();
    fight->PlaceFighters();
    EXPECT_EQ(OwnCell(), c.cell) << int(c.camp) << " draw " << int(c.draw);
    EXPECT_EQ(fight->Players[0].Placed, 1);
  }
}

TEST_F(BattleSetupTest, TheThirdStartCellTakesAnyPlayerAndACellWithoutAnAcceptedPlayerStaysEmpty) {
  fight->BattleKind = 1;
  StartCells(1, 5, 5, 3);
  StartCells(2, 20, 5, 3);
  // All three draws have remainder 0. Player 0 takes the first cell, the second waits for
  // remainder 1 and stays empty, and the third accepts player 1. Three cells thus hold two
  // players, and the third player must remain unplaced.
  Player(0, 1, 0);
  Player(1, 1, 3);  // draw 0 again: not for the second cell, but for the third
  Player(2, 1, 6);  // draw 0 too: no cell left for it
  fight->CountFighters();
  fight->PlaceFighters();
  EXPECT_EQ(OwnCell(), std::make_pair(5, 5));
  EXPECT_EQ(fight->Players[1].Placed, 1);
  EXPECT_EQ(fight->Players[2].Placed, 0);
}

TEST_F(BattleSetupTest, ASideWithoutStartCellsMakesBothModuliOne) {
  fight->BattleKind = 1;
  // Side 1 has three cells, but side 2 has none, which sets the modulus to 1 for both. Draw 2 then
  // gives 2 % 1 = 0, the first cell; with modulus 3 it would have been column 7.
  StartCells(1, 5, 5, 3);
  Player(0, 1, 2);
  fight->CountFighters();
  fight->PlaceFighters();
  EXPECT_EQ(OwnCell(), std::make_pair(5, 5));
  // Turned from the side-1 anchor toward the absent side 2's (-100, -100), far to its left.
  EXPECT_EQ(fight->Players[0].Direction, 2);
}

// A cell's pixels follow the view; a fighter's anchor does not, so the drawing (anchor + view
// + 130, + 100) puts it on its cell wherever the view stood when it was placed.
TEST_F(BattleSetupTest, APlacedFighterIsAnchoredInFieldPixelsWhateverTheView) {
  fight->BattleKind = 1;
  StartCells(1, 5, 5, 1);
  // The second view is shifted left and up, so that an anchor which still contained the view would
  // be off by 300 and 40.
  for (const auto& [viewX, viewY] : {std::pair{0, 0}, std::pair{-300, -40}}) {
    fight->Players[0] = {};
    Player(0, 1, 0);
    // Sets the base pixels again before the loop adds this case's view to them, so that the shifts
    // of two cases do not add up.
    fight->SetCellPixels();
    fight->ViewX = viewX;
    fight->ViewY = viewY;
    for (int32_t row = 0; row <= fight->GridSize; ++row) {
      for (int32_t column = 0; column <= fight->GridSize; ++column) {
        CellRecord& r = fight->CellRecordAt(row, column);
        r.PixelX = r.BaseX + viewX;
        r.PixelY = r.BaseY + viewY;
      }
    }
    fight->CountFighters();
    fight->PlaceFighters();
    const CellRecord& cell = fight->CellRecordAt(5, 5);
    const Human& own = fight->Players[0];
    // The anchor is the cell's pixel - 81 - view. Adding the view and the drawing's 130 leaves 130
    // - 81 = 49 past the cell; for the row it is 100 - 91 = 9.
    EXPECT_EQ(own.PosX + fight->ViewX + 130, cell.PixelX + 49) << viewX;
    EXPECT_EQ(own.PosY + fight->ViewY + 100, cell.PixelY + 9) << viewY;
    EXPECT_EQ(own.DestX, own.PosX);
  }
}

TEST_F(BattleSetupTest, AWatchingClientHidesItsFighterOnCellZero) {
  fight->BattleKind = 1;
  // Mode 6 is the watching mode. The fighter is first placed like any other, on row 5 as PrevCellY
  // shows, and then moved to cell (0, 0).
  fight->JoinMode = 6;
  StartCells(1, 5, 5, 3);
  StartCells(2, 20, 5, 3);
  fight->Players[0].Camp = 1;
  fight->SetupBattle();
  EXPECT_EQ(fight->Players[0].Hidden, 1);
  EXPECT_EQ(OwnCell(), std::make_pair(0, 0));
  EXPECT_EQ(fight->Players[0].PrevCellY, 5);
  EXPECT_EQ(fight->CellRecordAt(6, 5).CampOccupancy[1], 0);  // a watcher takes no room
  EXPECT_EQ(fight->SetupDone, 1);
}

TEST_F(BattleSetupTest, TheOwnPlacementIsReportedAndTakesItsCell) {
  fight->BattleKind = 1;
  StartCells(1, 5, 5, 3);
  StartCells(2, 20, 5, 3);
  // SetupBattle does the counting and placing itself, so here the test gives the camp and nothing
  // else. With draw 0 the fighter gets side 2's first cell.
  fight->Players[0].Camp = 2;
  fight->SetupBattle();
  EXPECT_EQ(OwnCell(), std::make_pair(20, 5));
  EXPECT_EQ(fight->CellRecordAt(21, 5).CampOccupancy[2], 1);  // a start cell itself is not weighed
  // Message 227 reports the own placement, and it is sent once.
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{227}));
  const CellRecord& cell = fight->CellRecordAt(20, 5);
  // The view is at 0 here, so the anchor is the cell's pixel less 81 and 91 with nothing more to
  // take off.
  EXPECT_EQ(fight->Players[0].PosX, cell.PixelX - 81);
  EXPECT_EQ(fight->Players[0].PosY, cell.PixelY - 91);
  // Side 2 turns from its anchor (20, 7) toward side 1's (5, 7): up the screen, to the right.
  EXPECT_EQ(fight->Players[0].Direction, 7);
}

TEST_F(BattleSetupTest, AScriptedBattlePlacesItsNpcsOnTheirMarkedCellsInSlotOrder) {
  struct Case {
    int32_t map;
    uint8_t ownCamp;
    std::pair<int32_t, int32_t> ownCell;
  } cases[] = {{19001, 1, {10, 10}}, {19001, 2, {12, 3}}, {5602, 2, {10, 10}}};
  // The first two cases differ in the own camp, which moves the own fighter to the start cell of
  // side 1 or side 2. On map 5602 he stands on side 1's cell even with camp 2.
  for (const Case& c : cases) {
    Fresh();
    fight->BattleKind = 3;
    fight->MapId = c.map;
    // Goes through fight at each call, so it writes to the state that Fresh has just made.
    auto mark = [this](int32_t row, int32_t column, uint16_t kind, uint8_t camp) {
      fight->CellRecordAt(row, column).PlacedKind = kind;
      fight->CellRecordAt(row, column).PlacedCamp = camp;
    };
    mark(3, 4, 100, 2);
    // The field is scanned row by row, so the marks on rows 3, 5 and 7 become slots 0, 1 and 2.
    // Slot 1 still counts towards OpponentTotal, so later slots and their ids do not move up.
    mark(5, 5, 300, 2);  // a marked cell that does not exist keeps its slot, unplaced
    fight->CellFlagsAt(5, 5).Exists = 0;
    mark(7, 8, 200, 1);
    fight->CellFlagsAt(10, 10).StartSide = 1;
    fight->CellFlagsAt(12, 3).StartSide = 2;
    fight->Players[0].Camp = c.ownCamp;
    fight->SetupBattle();
    EXPECT_EQ(fight->OpponentTotal, 3);
    const Human* npcs = fight->Npcs.data();
    EXPECT_EQ(npcs[0].ManId, 100000000 + 100);
    // Slot 2 and kind 200 give 100200200. The slot is part of the id, which is why the unplaced
    // NPC before it has to keep its number.
    EXPECT_EQ(npcs[2].ManId, 100000000 + 2 * 100000 + 200);
    EXPECT_EQ(std::make_tuple(npcs[0].CellY, npcs[0].CellX, npcs[0].Camp),
              std::make_tuple(uint8_t(3), uint8_t(4), uint8_t(2)));
    EXPECT_EQ(std::make_pair(npcs[2].CellY, npcs[2].CellX), std::make_pair(uint8_t(7), uint8_t(8)));
    // An NPC faces the other side: of the own camp from side 1's start cell toward side 2's,
    // else the other way.
    const CellRecord *own = &fight->CellRecordAt(10, 10), *other = &fight->CellRecordAt(12, 3);
    // NPC 0 has camp 2. When the own camp is 1 it is an enemy and faces from (12, 3) to (10, 10);
    // when the own camp is 2 it is a friend and faces the other way.
    if (npcs[0].Camp != c.ownCamp) std::swap(own, other);
    EXPECT_EQ(npcs[0].Direction,
              DirectionTo(own->PixelX, own->PixelY, other->PixelX, other->PixelY, 0))
        << c.map << " camp " << int(c.ownCamp);
    EXPECT_EQ(AnchorOff(npcs[0]), std::make_pair(0, 0));
    EXPECT_EQ(AnchorOff(npcs[2]), std::make_pair(0, 0));
    EXPECT_EQ(npcs[1].Placed, 0);
    // A placed NPC sets the occupancy of its camp to 99 on its cell, where the own fighter's
    // placement adds 1 beside his start cell.
    EXPECT_EQ(fight->CellRecordAt(3, 4).CampOccupancy[2], 99);
    EXPECT_EQ(OwnCell(), c.ownCell) << c.map << " camp " << int(c.ownCamp);
    // One message for the own fighter and none for the NPCs, however many were placed.
    EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{227}));
  }
}

TEST_F(BattleSetupTest, AScriptedNpcMarkedOnTheLastColumnIsPlacedThere) {
  fight->BattleKind = 3;
  // LastCell is itself a valid index, so scans over the field must include it; a loop that stopped
  // one short would leave this NPC unplaced.
  const int32_t last = fight->LastCell();
  fight->CellRecordAt(2, last).PlacedKind = 100;
  fight->CellRecordAt(2, last).PlacedCamp = 2;
  fight->CellFlagsAt(10, 10).StartSide = 1;
  fight->Players[0].Camp = 1;
  fight->SetupBattle();
  const Human& npc = fight->Npcs[0];
  EXPECT_EQ(npc.Placed, 1);
  EXPECT_EQ(std::make_pair(int32_t(npc.CellY), int32_t(npc.CellX)), std::make_pair(2, last));
}

TEST_F(BattleSetupTest, UnplacedNpcsAreDroppedInTheKindsThatDropThem) {
  struct Case {
    uint8_t kind;
    // NPCs still in use out of twelve, with a single start cell for their side. Kinds 4, 9 and 10
    // keep all twelve, placed or not. Kinds 6, 7, 12, 17, 18 and 32 keep one, and in kinds 20, 26
    // and 31 even the start cell does not save one.
    int32_t inUse;
  } cases[] = {{1, 9},  {6, 1},  {7, 1},  {12, 1}, {17, 1}, {18, 1}, {20, 0},
               {26, 0}, {31, 0}, {32, 1}, {4, 12}, {9, 12}, {10, 12}};
  for (const Case& c : cases) {
    Fresh();
    fight->BattleKind = c.kind;
    fight->CellFlagsAt(20, 20).StartSide = 2;
    for (int32_t k = 0; k < 12; ++k) {
      fight->Npcs[size_t(k)].InUse = 1;
      fight->Npcs[size_t(k)].Camp = 2;
      fight->Npcs[size_t(k)].Life = 10;
    }
    fight->OpponentTotal = 12;
    fight->CountFighters();
    fight->PlaceFighters();
    int32_t used = 0;
    for (const Human& n : fight->Npcs) used += n.InUse;
    EXPECT_EQ(used, c.inUse) << int(c.kind);
    // The opponents' total has to fall with the dropped NPCs, or the battle would go on counting
    // fighters that are no longer there.
    EXPECT_EQ(fight->OpponentTotal, std::min(12, c.inUse)) << int(c.kind);
  }
}

// Start cells reach to the field's last column; an NPC never starts on the first row or column.
TEST_F(BattleSetupTest, StartCellsAtTheFieldsEdges) {
  fight->BattleKind = 6;
  const int32_t last = fight->LastCell();
  // Side 1 has this one start cell, so the own fighter can stand nowhere else if the last column
  // is scanned.
  fight->CellFlagsAt(5, last).StartSide = 1;
  StartCells(2, 25, 26, 3);
  // Camp 3 gets one start cell on row 0 and one in column 0, and no other. Both are passed over
  // for NPCs, so the NPC finds no place and kind 6 drops it.
  fight->CellFlagsAt(0, 10).StartSide = 3;
  fight->CellFlagsAt(10, 0).StartSide = 3;
  Player(0, 1, 0);
  Human& npc = fight->Npcs[0];
  npc.InUse = 1;
  npc.Camp = 3;
  npc.Life = 10;
  fight->CountFighters();
  fight->PlaceFighters();
  EXPECT_EQ(OwnCell(), std::make_pair(5, last));
  // Side 1's anchor is that last-column cell: the own fighter faces from it toward side 2's.
  const CellRecord &from = fight->CellRecordAt(5, last), &to = fight->CellRecordAt(25, 28);
  EXPECT_EQ(fight->Players[0].Direction,
            DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, 0));
  EXPECT_EQ(npc.Placed, 0) << "its camp's start cells lie on the edge rows";
  EXPECT_EQ(npc.InUse, 0) << "dropped unplaced in kind 6";
}

TEST_F(BattleSetupTest, ANpcOfTheLastCampHasNoOccupancyToBlockItsStart) {
  // Camp 255 has no occupancy counter; the cell's total must not stand in for one.
  fight->BattleKind = 6;
  fight->CellFlagsAt(5, 5).StartSide = 255;
  fight->FloodCellAt(5, 5).OccupancyTotal = 99;
  Human& npc = fight->Npcs[0];
  npc.InUse = 1;
  npc.Camp = 255;
  fight->CountFighters();
  fight->PlaceFighters();
  EXPECT_EQ(npc.Placed, 1);
  EXPECT_EQ(std::make_pair(int32_t(npc.CellY), int32_t(npc.CellX)), std::make_pair(5, 5));
  // A cell of equal row and column lies on the field's middle line: x 404 - 81 here.
  EXPECT_EQ(npc.PosX, 323);
  EXPECT_EQ(AnchorOff(npc), std::make_pair(0, 0));
}

TEST_F(BattleSetupTest, FieldBattlesShiftEnemyNpcsUnlessTheShiftLeavesTheField) {
  // Layout 0 starts on columns 17 and 31 and shifts rows by h = (7 - total) / 2 and columns by
  // the draw (0 here) + 3; layout 1 the other way round.
  struct Case {
    uint8_t layout, total;
    std::pair<int32_t, int32_t> start, cell;
  } cases[] = {{0, 1, {5, 17}, {8, 20}}, {1, 1, {17, 5}, {20, 8}}, {0, 60, {5, 17}, {5, 17}}};
  // With one opponent h = (7 - 1) / 2 = 3, so row 5 becomes 8 and column 17 becomes 17 + 0 + 3 =
  // 20. With 60 opponents h = (7 - 60) / 2 = -26, rounded toward zero, which would give row -21;
  // the NPC then keeps its start cell.
  for (const Case& c : cases) {
    Fresh();
    fight->BattleKind = 4;
    fight->FieldLayout = c.layout;
    fight->OpponentTotal = c.total;
    // The start cell has the camp of the NPC, while the own fighter is not given a camp; the NPC
    // is thus an enemy and is shifted.
    fight->CellFlagsAt(c.start.first, c.start.second).StartSide = 2;
    Human& npc = fight->Npcs[0];
    npc.InUse = 1;
    npc.Camp = 2;
    fight->CountFighters();
    fight->PlaceFighters();
    EXPECT_EQ(std::make_pair(int32_t(npc.CellY), int32_t(npc.CellX)), c.cell)
        << int(c.layout) << " " << int(c.total);
    EXPECT_EQ(AnchorOff(npc), std::make_pair(0, 0)) << "anchored on the shifted cell";
    EXPECT_EQ(npc.Placed, 1);
  }
}

TEST_F(BattleSetupTest, CampBattlesPutTheOwnFighterOnItsFixedCell) {
  struct Case {
    uint8_t kind, camp;
    int32_t map;
    // The cells are fixed by kind, camp and map; no start cell is marked in this test. In kind 5
    // the map makes a difference: 9607, 9611 and 9605 each give camp 1 another cell. Kind 22
    // leaves the fighter on (0, 0) and still counts him as placed.
    std::pair<int32_t, int32_t> cell;
  } cases[] = {{11, 1, 0, {20, 60}},    {11, 2, 0, {93, 60}},     {13, 1, 9601, {20, 60}},
               {13, 1, 9700, {26, 20}}, {13, 2, 9700, {27, 32}},  {5, 1, 9607, {75, 104}},
               {5, 1, 9611, {74, 102}}, {5, 2, 9611, {162, 105}}, {7, 1, 0, {45, 47}},
               {7, 2, 0, {62, 48}},     {22, 1, 0, {0, 0}},       {5, 1, 9605, {20, 60}},
               {12, 1, 9602, {20, 60}}};
  for (const Case& c : cases) {
    Fresh();
    // The fixed cells go up to row 162 and column 105, far past the fixture's 30 rows, so the
    // field is enlarged and its pixels are computed again.
    fight->FieldHeight = 200 * 16;
    fight->SetCellPixels();
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    Player(0, c.camp, 0);
    fight->CountFighters();
    fight->PlaceFighters();
    EXPECT_EQ(OwnCell(), c.cell) << int(c.kind) << " " << c.map << " camp " << int(c.camp);
    EXPECT_EQ(fight->Players[0].Placed, 1);
  }
}

// ---- Preparing the NPCs ----

// The roster anchors its fighters before the field's cells have their pixels; the set-up stands
// them on their cells, so that the first step's landing does not drag the view after a jump.
TEST_F(BattleSetupTest, FightersTheRosterPlacedStandOnTheirCellsOnceTheFieldIsSetUp) {
  fight->BattleKind = 1;
  Human& own = Player(0, 1, 0);
  // He already has a cell, and no start cell is marked, so SetupBattle must keep (5, 5) and
  // correct the anchor alone.
  own.CellY = own.CellX = 5;
  // This is the anchor of a cell whose pixel is still 0: 0 - 81 = -81.
  own.PosX = own.DestX = -81;
  fight->SetupBattle();
  EXPECT_EQ(OwnCell(), std::make_pair(5, 5));
  const CellRecord& cell = fight->CellRecordAt(5, 5);
  EXPECT_EQ(own.PosX, cell.PixelX - 81);
  EXPECT_EQ(own.DestY, cell.PixelY - 91);
}

TEST_F(BattleSetupTest, TheRosterFillsSlotsUpToTheStartCellCap) {
  struct Case {
    uint8_t kind, rosterMode;
    // Three start cells allow 3 * 3 = 9 opponents in kind 10 and 3 in kind 4. Roster mode 1 brings
    // the total to 0 in kind 10, as do kinds 5 and 18 in mode 0.
    int32_t opponents;
  } cases[] = {{10, 0, 9}, {10, 2, 9}, {10, 1, 0}, {4, 0, 3}, {5, 0, 0}, {18, 0, 0}};
  for (const Case& c : cases) {
    Fresh();
    fight->BattleKind = c.kind;
    fight->RosterMode = c.rosterMode;
    StartCells(2, 10, 10, 3);
    fight->OpponentTotal = 20;
    fight->RosterCount = 1;
    // The last member is how many NPCs the entry stands for, here 20, so it fills slots 0 to 19.
    fight->Roster[0] = {0, 44001, 0, "hero", 0, 20};
    fight->PrepareNpcs();
    EXPECT_EQ(fight->OpponentTotal, c.opponents) << int(c.kind) << " " << int(c.rosterMode);
    // Slot 19 is filled in every case, even where the total is 0: the cap lowers OpponentTotal and
    // does not stop the slots from being filled.
    EXPECT_EQ(fight->Npcs[19].ManId, 100000000 + 19 * 100000 + 44001);
    EXPECT_EQ(fight->Npcs[19].Name, "hero");
  }
}

TEST_F(BattleSetupTest, AMountNpcTakesItsMaximumLifeFromTheControlBarsMountTable) {
  // Has to be in place before PrepareNpcs runs, since the set-up asks this port for the mount's
  // life.
  LayerAnswer<ChatPort>(std::make_unique<SetupNotices>());
  fight->BattleKind = 2;
  fight->OpponentTotal = 3;
  const struct {
    int32_t kind, link, maxLife;
  } cases[] = {{60236, 55, 9000}, {60237, 56, 7}, {60238, 55, 7}};
  for (size_t k = 0; k < 3; ++k) {
    fight->Npcs[k].NpcKind = cases[k].kind;
    fight->Npcs[k].LinkId = cases[k].link;
    fight->Npcs[k].MaxLife = 7;
  }
  fight->PrepareNpcs();
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(fight->Npcs[k].MaxLife, cases[k].maxLife) << cases[k].kind;
    // The test never sets InUse itself; PrepareNpcs marks the slots below OpponentTotal as used.
    EXPECT_EQ(fight->Npcs[k].InUse, 1);
  }
}

TEST_F(BattleSetupTest, RosterNpcsPastSlot249AreDropped) {
  fight->BattleKind = 1;
  fight->RosterCount = 2;
  fight->Roster[0] = {0, 44001, 0, "", 0, 200};
  // Entry 0 takes slots 0 to 199. Entry 1 starts at slot 200 and finds room for 50 of its 100, up
  // to slot 249; the other 50 are dropped instead of being written past the array.
  fight->Roster[1] = {0, 44002, 0, "", 0, 100};
  fight->PrepareNpcs();
  EXPECT_EQ(fight->Npcs[199].NpcKind, 44001);
  EXPECT_EQ(fight->Npcs[249].NpcKind, 44002);
  EXPECT_EQ(fight->Npcs[249].ManId, 100000000 + 249 * 100000 + 44002);
}

TEST_F(BattleSetupTest, TheSizeKindGivesTheFootprint) {
  struct Case {
    int32_t kind;
    // Size kind, then the two footprint values, then the size kind left afterwards. Size kind 6
    // comes back as 0 with an empty footprint. Kind 50003 goes by its own number: it gets 21 by 21
    // and size kind 4 although it came with 0.
    uint8_t sizeKind, a, b, sizeAfter;
  } cases[] = {{1, 3, 2, 2, 3}, {1, 4, 1, 1, 4}, {1, 5, 1, 2, 5},      {1, 8, 7, 0, 8},
               {1, 9, 2, 0, 9}, {1, 6, 0, 0, 0}, {50003, 0, 21, 21, 4}};
  for (const Case& c : cases) {
    // The same slot is used for all cases, so both footprint values must be written each time,
    // also when they are 0; otherwise the former case would show through.
    Human& n = fight->Npcs[3];
    n.NpcKind = c.kind;
    n.SizeKind = c.sizeKind;
    fight->SetNpcFootprint(3);
    EXPECT_EQ(std::make_tuple(n.FootprintA, n.FootprintB, n.SizeKind),
              std::make_tuple(c.a, c.b, c.sizeAfter))
        << c.kind << " " << int(c.sizeKind);
  }
}

// ---- Turning, capture, the snap, the neighbourhood ----

TEST_F(BattleSetupTest, ATurnMessageTurnsTheSlotTowardTheNamedFighterAndReportsTheOwnTurn) {
  // Slot 0 is the own fighter, so his turn is reported with message 231. The other fighter differs
  // just in PosX, which makes the direction a plain right.
  Player(0, 1, 0).PosX = 500;
  Player(1, 2, 0).ManId = 777;
  fight->Players[1].PosX = 600;  // on the own fighter's right: direction 6
  fight->CountFighters();
  std::string field(9, '\0');
  // The id starts at byte 5, low byte first: 777 is 0x0309, so byte 5 holds 0x09 and byte 6 holds
  // 0x03. The remaining bytes stay 0.
  field[5] = char(777 & 0xFF);
  field[6] = char(777 >> 8);
  fight->TurnToward(0, 11, field, 0);
  EXPECT_EQ(fight->Players[0].Direction, 6);
  EXPECT_EQ(SentCodes(), (std::vector<uint8_t>{231}));
  fight->TurnToward(0, 12, field, 0);    // another code does nothing
  fight->TurnToward(0, 11, "short", 0);  // a field without the id is skipped
  fight->TurnToward(0, 11, field, 250);  // so is a slot past the array
  // The three calls above must send nothing. The earlier 231 does not disturb this check, because
  // the first SentCodes emptied the queue.
  EXPECT_TRUE(SentCodes().empty());
}

TEST_F(BattleSetupTest, ACapturedHorseFleesToTheNearestExitCell) {
  auto& notices = LayerAnswer<ChatPort>(std::make_unique<SetupNotices>());
  Human& horse = fight->Npcs[2];
  horse.NpcKind = 40118;
  horse.CellY = 10;
  horse.CellX = 10;
  // An exit far from the horse but first in the scan, so that taking the first exit found instead
  // of the nearest would fail.
  fight->CellFlagsAt(2, 2).ExitCell = 1;
  fight->CellFlagsAt(13, 10).ExitCell = 1;  // as near as (10, 13), but later in the scan
  // From (10, 10) this exit and (13, 10) are both three cells away. Row 10 is scanned before row
  // 13, and a later exit of equal distance does not replace the first.
  fight->CellFlagsAt(10, 13).ExitCell = 1;
  // At 14 the capture is refused with a notice that no more horses can be held; at 13 it goes
  // through. The refusal must leave the horse where it is.
  fight->CaptureHorse(14, 2);
  EXPECT_EQ(horse.HorseFleeing, 0);
  EXPECT_EQ(notices.lines, (std::vector<std::string>{"拥有马的数量己达上限,无法再捕捉"}));
  fight->CaptureHorse(13, 2);
  EXPECT_EQ(horse.HorseFleeing, 1);
  EXPECT_EQ(std::make_pair(horse.FleeCellY, horse.FleeCellX), std::make_pair(10, 13));
  // Another kind with the count still allowed: the horse is not set fleeing, so the kind is tested
  // as well as the number.
  horse.NpcKind = 40123;
  horse.HorseFleeing = 0;
  fight->CaptureHorse(13, 2);
  EXPECT_EQ(horse.HorseFleeing, 0);
}

TEST_F(BattleSetupTest, AfterTheSurfaceReturnsTheFightersSnapToTheirCellsForFourFrames) {
  Human& own = Player(0, 1, 0);
  own.CellY = 4;
  own.CellX = 6;
  fight->ViewX = 10;
  fight->SnapCounter = 1;
  std::vector<int32_t> xs;
  for (int frame = 0; frame < 8; ++frame) {
    // Spoiled before every frame, so that a value other than -1 afterwards shows that this frame
    // did snap.
    own.PosX = -1;
    fight->SnapFighters();
    xs.push_back(own.PosX);
  }
  // The view is moved after the pixels were set, so the 10 is still to be taken off.
  const int32_t snapped = fight->CellRecordAt(4, 6).PixelX - 81 - 10;
  // Counting starts at 1, two frames pass untouched, the next four snap, and then the counter
  // falls back to 0 and the last two frames do nothing.
  EXPECT_EQ(xs, (std::vector<int32_t>{-1, -1, snapped, snapped, snapped, snapped, -1, -1}));
  EXPECT_EQ(fight->SnapCounter, 0);
}

TEST_F(BattleSetupTest, NeighbourhoodAndAimedBuilding) {
  Human& own = Player(0, 1, 0);
  own.CellY = 10;
  own.CellX = 10;
  EXPECT_TRUE(fight->IsNearOwnCell(9, 11));
  // The neighbourhood is one cell in each direction, diagonals included: (9, 11) is one row and
  // one column away, (8, 10) is two rows away.
  EXPECT_FALSE(fight->IsNearOwnCell(8, 10));
  BattleObject& hall = fight->BattleObjects[1];
  hall.InUse = 1;
  // Row and Col name the building's last cell; it reaches back from there over 20 - 3 + 1 = 18 to
  // 20 and 15 - 2 + 1 = 14 to 15. Hence (18, 14) hits, and row 17 or column 13 misses.
  hall.Row = 20;
  hall.Col = 15;
  hall.Rows = 3;
  hall.Cols = 2;
  // The building is at index 1, so the count must be 2 for it to be looked at.
  fight->ObjectCount = 2;
  EXPECT_TRUE(fight->AimObjectAt(18, 14));
  // The aim goes to the building's own cell (20, 15), not to the cell that was pointed at.
  EXPECT_EQ(std::make_pair(own.AimCellY, own.AimCellX), std::make_pair(uint8_t(20), uint8_t(15)));
  EXPECT_FALSE(fight->AimObjectAt(17, 14));
  EXPECT_FALSE(fight->AimObjectAt(18, 13));
}

TEST_F(BattleSetupTest, FixedBlockedCellsByBattle) {
  fight->FieldHeight = 100 * 16;
  fight->SetCellPixels();
  struct Case {
    uint8_t kind;
    int32_t map;
    int32_t blocked;
  } cases[] = {{13, 9601, 39}, {13, 9605, 39},    {13, 9606, 0},
               {20, 1, 36},    {14, 1713400, 23}, {14, 1713401, 0}};
  // A move cost of 99 marks a blocked cell. The whole array is counted, not just the grid, so a
  // cell blocked outside the grid would show up.
  auto blocked = [this] {
    int32_t n = 0;
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t column = 0; column <= 250; ++column)
        n += fight->CellFlagsAt(row, column).MoveCost == 99;
    return n;
  };
  for (const Case& c : cases) {
    // Every cost is set back to 1, since blocking just adds cells and the former case's would be
    // counted again.
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t column = 0; column <= 250; ++column)
        fight->CellFlagsAt(row, column).MoveCost = 1;
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->BlockFixedCells();
    EXPECT_EQ(blocked(), c.blocked) << int(c.kind) << " " << c.map;
  }
  // On the smaller grid, kind 20 blocks 10 cells instead of 36: fixed cells outside the grid are
  // left out rather than written.
  fight->GridSize = 60;  // only cells inside the grid
  for (int32_t row = 0; row <= 250; ++row)
    for (int32_t column = 0; column <= 250; ++column) fight->CellFlagsAt(row, column).MoveCost = 1;
  fight->BattleKind = 20;
  fight->BlockFixedCells();
  EXPECT_EQ(blocked(), 10);
}

}  // namespace
