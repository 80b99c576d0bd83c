/*
 * Runs event conditions against a prepared role, pets, own man, scene and factions. Many tests
 * build one TRusk_Condition, which Passes puts at index 0 of the pack's table and tests as an
 * event's sole condition. Its Type picks the check, and for types 31 and 32 its Kind picks a
 * further one. The state compared lives in global objects that SetUp creates, so a test changes it
 * and asks again. Later tests give an event several conditions, where their order and what stays
 * in WorkCondition matter.
 */
#include "world/scene/events/rusk_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/event_fixture.h"

namespace {

// The control bar's option bytes, all set unless one is named.
struct CheckControlBar final : ChatPort {
  uint8_t ControlBarOption(int32_t n) const override { return n == clearOption ? 0 : 1; }
  int32_t clearOption = 0;
};

class RuskCheckTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    pack = &Rusk_Event.Create();
    role = &wb_Role1.Create();
    scene = &SceneCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(5000).AddOwnMan();
    FactionManager.Create();
  }

  // Condition 0 of the table as an event's only condition.
  bool Passes(const TRusk_Condition& condition) {
    pack->ConditionTable.Items[0] = condition;
    TRusk_Event event;
    event.ConditionIds = {0};
    return pack->TestConditions(event);
  }

  TRusk_EventPack* pack = nullptr;
  Twb_Role* role = nullptr;
  Twb_SceneCtrl* scene = nullptr;
};

TRusk_Condition Condition(uint8_t type) {
  TRusk_Condition c;
  c.Type = type;
  return c;
}

TRusk_Condition Ints(uint8_t type, int32_t kind, int32_t op1, int32_t value, int32_t op2,
                     int32_t value2, int32_t op = -1) {
  TRusk_Condition c = Condition(type);
  c.Kind = kind;
  c.Op1 = op1;
  c.Value = value;
  c.Op2 = op2;
  c.Value2 = value2;
  c.Op = op;
  return c;
}

// Types 1 to 4 need every entry to hold, which is so for an empty list; types 11 to 14 need one
// entry that holds, and an empty list has none.
TEST_F(RuskCheckTest, EmptyListsPassForAllAndFailForAny) {
  for (uint8_t type : {1, 2, 3, 4}) EXPECT_TRUE(Passes(Condition(type))) << int(type);
  for (uint8_t type : {11, 12, 13, 14}) EXPECT_FALSE(Passes(Condition(type))) << int(type);
}

TEST_F(RuskCheckTest, ListTypesCompareAttributesArtsAndItemsByTheirOperator) {
  // Static, because compareAttribute is a plain function pointer and takes only a lambda without
  // captures. It outlives the test, so it is cleared before use.
  static std::vector<std::string> asked;
  asked.clear();
  pack->compareAttribute = [](int32_t code, int32_t op, int32_t value) {
    asked.push_back(std::to_string(code) + " " + std::to_string(op) + " " + std::to_string(value));
    // The answer depends on the code alone, so the operator a type sends shows only in the
    // recorded strings: 0 for types 1 and 11, 1 for 12, 3 for 4.
    return code == 60;
  };
  role->SetSkill(1001, 120, 0);
  role->equip[1].id = 20001;
  struct Case {
    uint8_t type;
    std::vector<CodeValue> attributes;
    std::vector<CodeValue2> arts;
    std::vector<CodeValue> items;
    bool passes;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {1, {{60, 5}}, {{1001, 120, 9}}, {{20001, 1}}, true, {"60 0 5"}},
      {1, {{61, 5}, {60, 1}}, {}, {}, false, {"61 0 5"}},              // stops at the first failure
      {1, {}, {{1001, 121, 0}}, {}, false, {}},                        // level 120 is not >= 121
      {2, {}, {{1001, 121, 0}}, {{20001, 2}}, true, {}},               // < for arts and items
      {3, {}, {{1001, 120, 0}}, {{20001, 1}}, true, {}},               // =
      {4, {{60, 7}}, {{1002, 1, 0}}, {{20002, 1}}, true, {"60 3 7"}},  // <>, an unknown art
      {11, {{61, 1}}, {{1001, 200, 0}}, {{20001, 1}}, true, {"61 0 1"}},  // the item holds
      {11, {{61, 1}}, {{1001, 200, 0}}, {{20002, 1}}, false, {"61 0 1"}},
      {12, {{60, 1}}, {}, {}, true, {"60 1 1"}},
      {14, {}, {{1001, 119, 0}}, {}, true, {}},
      {14, {}, {{1001, 120, 0}}, {}, false, {}},
  };
  for (const Case& c : cases) {
    asked.clear();
    TRusk_Condition condition = Condition(c.type);
    condition.AttrList = c.attributes;
    condition.SkillList = c.arts;
    condition.ItemList = c.items;
    EXPECT_EQ(Passes(condition), c.passes) << int(c.type);
    EXPECT_EQ(asked, c.asked) << int(c.type);
  }
}

TEST_F(RuskCheckTest, EquipmentValuesNameSlotsInFileOrder) {
  // An entry of 0 asks nothing, 1 asks for an empty slot and other values ask for that item id.
  // Entries do not follow slot numbers: entry 1 is slot 6, entry 5 slot 9 and entry 6 slot 2.
  TRusk_Condition c = Condition(5);
  EXPECT_TRUE(Passes(c)) << "all 0";
  c.Equip[1] = 1;  // slot 6 empty
  EXPECT_TRUE(Passes(c));
  role->equip[6].id = 30001;
  EXPECT_FALSE(Passes(c)) << "slot 6 worn";
  c.Equip[1] = 30001;
  EXPECT_TRUE(Passes(c));
  // 51019 does not fit 16 signed bits and is stored as -14517; the check must read it back as
  // unsigned to match the worn id.
  c.Equip[5] = int16_t(51019 - 65536);  // slot 9, an id past 32767
  EXPECT_FALSE(Passes(c));
  role->equip[9].id = 51019;
  EXPECT_TRUE(Passes(c));
  c.Equip[6] = 1;  // slot 2
  role->equip[2].id = 1;
  EXPECT_FALSE(Passes(c)) << "1 asks for an empty slot, not item 1";
}

TEST_F(RuskCheckTest, CalendarBoundsCountYearMonthDayFromOne) {
  struct Case {
    // Index into Lower and Upper: year, month, day, hour, eighth. The first three are stored from
    // 0 but bounded from 1, so a stored year of 2 counts as 3 and fits bounds 3 to 3. Hour and
    // eighth are compared as stored, and a bound of 255 is no bound.
    size_t field;
    uint8_t lower, upper;
    int32_t value;
    bool passes;
  };
  const Case cases[] = {
      {0, 3, 3, 2, true},   {0, 3, 3, 1, false},    {0, 3, 3, 3, false},  {0, 255, 3, 0, true},
      {0, 3, 255, 9, true}, {1, 1, 1, 0, true},     {1, 2, 12, 0, false}, {2, 5, 5, 4, true},
      {3, 0, 2, 0, true},   {3, 0, 2, 2, true},     {3, 0, 2, 3, false},  {4, 3, 4, 2, false},
      {4, 3, 4, 4, true},   {4, 255, 255, 7, true},
  };
  for (const Case& c : cases) {
    scene->gameYear = 0;
    scene->gameMonth = scene->gameDay = scene->gameHour = scene->gameEighth = 0;
    uint8_t* fields[] = {nullptr, &scene->gameMonth, &scene->gameDay, &scene->gameHour,
                         &scene->gameEighth};
    if (c.field == 0)
      scene->gameYear = uint16_t(c.value);
    else
      *fields[c.field] = uint8_t(c.value);
    TRusk_Condition condition = Condition(6);
    condition.Lower[c.field] = c.lower;
    condition.Upper[c.field] = c.upper;
    EXPECT_EQ(Passes(condition), c.passes) << c.field << " " << c.value;
  }
}

TEST_F(RuskCheckTest, ServerTypesPassWhateverTheirPayload) {
  for (uint8_t type : {0, 7, 8, 9, 10, 15, 16, 17, 18, 19, 27, 28, 33, 200, 255}) {
    TRusk_Condition c = Ints(type, 77, 9, -5, 9, -5, 9);
    c.AttrList = {{1, 1}};
    EXPECT_TRUE(Passes(c)) << int(type);
  }
}

TEST_F(RuskCheckTest, StatusWordsOneToTwenty) {
  // Value picks the word and must be 1 to 20; 0 and 21 fail even when a zero word is asked for.
  // Value2 0 asks for a zero word, and 1 is met by the stored 3, so it means nonzero, not equal.
  role->conditions[5] = 3;
  struct Case {
    int32_t value, value2;
    bool passes;
  };
  for (const Case& c :
       {Case{5, 1, true}, Case{5, 0, false}, Case{6, 0, true}, Case{6, 2, false}, Case{0, 0, false},
        Case{21, 0, false}, Case{0, 1, false}, Case{20, 0, true}}) {
    EXPECT_EQ(Passes(Ints(21, 0, 0, c.value, 0, c.value2)), c.passes) << c.value << " " << c.value2;
  }
}

TEST_F(RuskCheckTest, PetsSelectedCountedAndCompared) {
  role->pets[2] = {};
  role->pets[2].inUse = 1;
  role->pets[2].itemId = 52003;
  role->pets[2].taming = 40;
  role->pets[4].inUse = 1;
  role->pets[4].itemId = 52005;
  EXPECT_FALSE(Passes(Ints(20, 1, 0, 0, 0, 0))) << "none selected";
  role->selectedPet = 2;
  EXPECT_TRUE(Passes(Ints(20, 1, 0, 0, 0, 0)));
  EXPECT_TRUE(Passes(Ints(20, 52003, 0, 0, 0, 0)));
  EXPECT_FALSE(Passes(Ints(20, 52005, 0, 0, 0, 0)));
  // Kind 1 counts both pets, another kind those with that item id. Op here runs from 1: 1 is >=, 2
  // is <, 3 is =, 4 is <>, and 0 or 5 fails. No pet is 52007, so its count of 0 passes <> 1 but
  // not <> 0.
  struct Count {
    int32_t kind, op, value;
    bool passes;
  };
  for (const Count& c : {Count{1, 3, 2, true}, Count{1, 1, 2, true}, Count{1, 1, 3, false},
                         Count{1, 2, 3, true}, Count{52005, 3, 1, true}, Count{52007, 4, 0, false},
                         Count{52007, 4, 1, true}, Count{1, 0, 0, false}, Count{1, 5, 0, false}}) {
    EXPECT_EQ(Passes(Ints(22, c.kind, 0, c.value, 0, 0, c.op)), c.passes)
        << c.kind << " " << c.op << " " << c.value;
  }
  // Types 23 to 26 compare the selected pet's taming of 40 by >=, <, = and <> in that order.
  struct Attribute {
    uint8_t type;
    int32_t value;
    bool passes;
  };
  for (const Attribute& c :
       {Attribute{23, 40, true}, Attribute{23, 41, false}, Attribute{24, 41, true},
        Attribute{25, 40, true}, Attribute{26, 40, false}, Attribute{26, 39, true}}) {
    TRusk_Condition condition = Condition(c.type);
    condition.AttrList = {{1, c.value}};
    EXPECT_EQ(Passes(condition), c.passes) << int(c.type) << " " << c.value;
  }
  EXPECT_TRUE(Passes(Condition(23))) << "no entries";
}

TEST_F(RuskCheckTest, ShipFlagOfTheOwnMan) {
  EXPECT_FALSE(Passes(Condition(29)));
  EXPECT_TRUE(Passes(Condition(30)));
  GetOwnMan()->shipFlag = 1;
  EXPECT_TRUE(Passes(Condition(29)));
  EXPECT_FALSE(Passes(Condition(30)));
}

TEST_F(RuskCheckTest, RoleFactsByKind) {
  auto& bar = LayerAnswer<ChatPort>(std::make_unique<CheckControlBar>());
  const auto kind = [](int32_t k) { return Ints(31, k, 0, 0, 0, 0); };
  EXPECT_TRUE(Passes(kind(7))) << "a kind without a test";
  // 48 arts here, 5506 as the 49th and 5532 as the 50th: kind 2 passes only once the list is full.
  // Setting 5532 again later raises its level and takes no new place.
  for (int32_t i = 0; i < 48; ++i) role->SetSkill(uint16_t(3000 + i), 1, 1);
  role->SetSkill(5506, 300, 1);
  EXPECT_FALSE(Passes(kind(2)));
  EXPECT_FALSE(Passes(kind(13))) << "5506 is not among the arts";
  role->SetSkill(5532, 299, 1);
  EXPECT_TRUE(Passes(kind(2))) << "all 50 places used";
  EXPECT_FALSE(Passes(kind(13)));
  role->SetSkill(5532, 300, 1);
  EXPECT_TRUE(Passes(kind(13)));
  for (int32_t id : {5499, 5500, 5505, 5506, 5507, 5510, 5511, 5520, 5521, 5532, 5533}) {
    // Emptied so that the id under test is the only art that can satisfy kind 13, which also wants
    // level 300: 299 failed above.
    role->skillCount = 0;
    role->SetSkill(uint16_t(id), 300, 1);
    const bool listed = id != 5499 && id != 5506 && id != 5511 && id != 5520 && id != 5533;
    EXPECT_EQ(Passes(kind(13)), listed) << id;
  }
  role->SetSchool(12);
  EXPECT_FALSE(Passes(kind(14)));
  FactionManager->AddNamedFaction(5000, 12, "门派");
  EXPECT_TRUE(Passes(kind(14)));
  EXPECT_TRUE(Passes(kind(15)));
  bar.clearOption = 18;
  EXPECT_FALSE(Passes(kind(15)));
  bar.clearOption = 19;
  EXPECT_TRUE(Passes(kind(15))) << "only bytes 1-18";
  EXPECT_FALSE(Passes(kind(16)));
  for (uint8_t look : {11, 18, 138, 145}) {
    GetOwnMan()->SetLook(look);
    EXPECT_TRUE(Passes(kind(16))) << int(look);
  }
  GetOwnMan()->SetLook(19);
  EXPECT_FALSE(Passes(kind(16)));
}

TEST_F(RuskCheckTest, SchoolAndHeadship) {
  struct Case {
    uint16_t school;
    bool head;
    // Op1 compares the school with Value and Op2 then asks about headship. Value2 must lie in 1 to
    // 7 even when Op2 asks nothing: the last two rows fail on 0 and 8 though 10 >= 10 and 10 < 11
    // hold.
    int32_t op1, value, op2, value2;
    bool passes;
  };
  const Case cases[] = {
      {0, false, 3, 0, 4, 1, false},    // no school, even when school 0 is asked for
      {10, false, 3, 10, 4, 1, true},   // not the head
      {10, false, 3, 10, 1, 1, false},  // 1-3 ask for the head
      {10, true, 3, 10, 2, 7, true},
      {10, true, 3, 10, 4, 1, false},
      {10, true, 3, 10, 9, 1, true},    // another Op2 passes
      {10, false, 4, 10, 9, 1, false},  // school <> 10 fails
      {10, false, 1, 10, 9, 1, true},   // school >= 10
      {10, false, 1, 11, 9, 1, false},
      {10, false, 9, 99, 9, 1, true},   // another Op1 counts as passed
      {10, false, 1, 10, 9, 0, false},  // rank outside 1-7
      {10, false, 2, 11, 9, 8, false},
  };
  for (const Case& c : cases) {
    role->SetSchool(c.school);
    role->roleId = 5000;
    // The role is head when its id stands in this place. It is written for each case, so a head
    // from the case before does not linger.
    FactionManager->titleHolders[7][0] = c.head ? 5000 : 0;  // row 7 is school 10's
    EXPECT_EQ(Passes(Ints(32, 1, c.op1, c.value, c.op2, c.value2)), c.passes)
        << c.school << " " << c.head << " " << c.op1 << " " << c.op2 << " " << c.value2;
  }
}

TEST_F(RuskCheckTest, PracticeValueNamesGroupAndSkill) {
  role->practiceRecords[0] = {1, 11, 300, 0};
  role->practiceRecords[1] = {2, 11, 500, 0};
  struct Case {
    int32_t value, op2, value2;
    bool passes;
  };
  // 22010 names group 2 and, counting from 0, place 10, which is skill 11 and so the 500 of the
  // second record. 21010 gives the 300 of group 1, and 25010 reads 300 too. 23010 has no record
  // and counts as 0, while 22011 and 19999 fail even against 0. Op2 0 and 5 fail as well.
  const Case cases[] = {
      {22010, 3, 500, true},  {22010, 1, 501, false}, {21010, 3, 300, true}, {23010, 3, 0, true},
      {25010, 3, 300, true},  {22011, 3, 0, false},   {19999, 3, 0, false},  {22010, 5, 500, false},
      {22010, 0, 500, false}, {22000, 3, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Passes(Ints(32, 4, 0, c.value, c.op2, c.value2)), c.passes)
        << c.value << " " << c.op2 << " " << c.value2;
  }
  EXPECT_TRUE(Passes(Ints(32, 2, 0, 0, 0, 0))) << "another kind";
}

TEST_F(RuskCheckTest, AnEventStopsAtItsFirstFailingConditionAndKeepsTheFlag) {
  pack->ConditionTable.Items[3] = Condition(11);
  pack->ConditionTable.Items[4] = Condition(1);
  // Asks for at least 0 of an item the role was not given, so it passes while leaving a list to
  // look for in WorkCondition.
  pack->ConditionTable.Items[4].ItemList = {{20001, 0}};
  pack->ConditionTable.Items[5] = Condition(6);
  TRusk_Event event;
  event.ConditionIds = {4, 5};
  EXPECT_TRUE(pack->TestConditions(event));
  EXPECT_EQ(pack->ConditionIds, std::vector<int32_t>({4, 5}));
  EXPECT_TRUE(pack->HasConditions);
  EXPECT_EQ(pack->WorkCondition.ItemList, pack->ConditionTable.Items[4].ItemList)
      << "a type-6 condition keeps the lists before it";
  event.ConditionIds = {3, 4};
  EXPECT_FALSE(pack->TestConditions(event));
  EXPECT_EQ(pack->WorkCondition.Type, 11) << "condition 4 was not reached";
  event.ConditionIds.clear();
  EXPECT_TRUE(pack->TestConditions(event));
  EXPECT_TRUE(pack->ConditionIds.empty());
  EXPECT_TRUE(pack->HasConditions) << "the test never clears it";
  pack->HasConditions = false;
  EXPECT_TRUE(pack->TestConditions(event));
  EXPECT_FALSE(pack->HasConditions);
}

TEST_F(RuskCheckTest, EachEventWithConditionsStartsFromAResetWorkingCondition) {
  pack->ConditionTable.Items[4] = Condition(1);
  pack->ConditionTable.Items[4].ItemList = {{20001, 0}};
  pack->ConditionTable.Items[7] = Ints(32, 9, 2, 3, 4, 5, 6);
  pack->ConditionTable.Items[5] = Condition(6);
  TRusk_Event event;
  event.ConditionIds = {4, 7};
  ASSERT_TRUE(pack->TestConditions(event));
  // Within one event the lists survive a type-6 condition; between events they are reset.
  // Condition 5 brings no lists or kind of its own, so the empty list comes from the reset and the
  // 9 in Kind from condition 7.
  event.ConditionIds = {5};
  ASSERT_TRUE(pack->TestConditions(event));
  const TRusk_Condition& work = pack->WorkCondition;
  EXPECT_TRUE(work.ItemList.empty()) << "the last event's lists are gone";
  EXPECT_EQ(std::vector<int32_t>({work.Op, work.Op1, work.Op2}), std::vector<int32_t>(3, -1));
  EXPECT_EQ(work.Kind, 9) << "the reset keeps the kind";
}

TEST_F(RuskCheckTest, AConditionOutsideTheTableFails) {
  TRusk_Event event;
  // A bad id fails the event instead of being skipped; -1 lies below the table and 2048 above it.
  for (int32_t id : {-1, 2048}) {
    event.ConditionIds = {id};
    EXPECT_FALSE(pack->TestConditions(event)) << id;
  }
}

TEST_F(RuskCheckTest, TheInstalledAttributeHookIsTheOwnRolesComparison) {
  EXPECT_EQ(pack->compareAttribute, &CompareOwnAttribute);
  role->money = 500;
  EXPECT_TRUE(CompareOwnAttribute(60, 0, 500));
  EXPECT_FALSE(CompareOwnAttribute(60, 1, 500));
  EXPECT_TRUE(CompareOwnAttribute(60, 3, 7));
  // 3000000000 is past the int32_t limit of 2147483647. The comparison then fails and is logged,
  // though the amount is more than 1.
  role->money = 3000000000u;  // beyond what a condition compares
  EXPECT_FALSE(CompareOwnAttribute(60, 0, 1));
  std::string log;
  platform::ReadWholeFile(ClientLogFile->FileName(), log);
  EXPECT_NE(log.find("TRusk_Check.CompareAttribute(code=60, op=0, value=1)"), std::string::npos)
      << log;
  wb_Role1.Free();
  EXPECT_FALSE(CompareOwnAttribute(60, 3, 7));
  // Type 1 with empty lists passes while a role exists; without one it fails even so. Type 7 asks
  // nothing of the role and still passes.
  EXPECT_FALSE(Passes(Condition(1))) << "no role, no test of it";
  EXPECT_TRUE(Passes(Condition(7)));
}

TEST_F(RuskCheckTest, NoCalendarWithoutTheSceneController) {
  EXPECT_TRUE(Passes(Condition(6)));
  SceneCtrl.Free();
  // Fails although the condition sets no bounds: with no controller there is no date to compare.
  EXPECT_FALSE(Passes(Condition(6)));
}

}  // namespace
