// The own role's item use: the use request with the marks each operation puts on the piece,
// studying from books, and the rule checks item use asks before it sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/bytes.h"
#include "world/role/rules/item_use_checks.h"
#include "world/scene/editions.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

class RoleItemUseTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // The tests set the event mode, online time and skill capacity in these tables, so they must
    // exist before a test body runs.
    StageTables.Create();
  }
  // The use request's head (code, id, value, count, mode) and its 4-byte target.
  static std::string UseHead(const std::string& hex) { return hex.substr(0, 3 * 7 - 1); }
  // Four bytes in hex with blanks between them take 4 * 3 - 1 = 11 characters.
  static std::string UseTarget(const std::string& hex) { return hex.substr(hex.size() - 11); }
  // The entry is written directly and skillCount stays as it is. Art 0 at level 0 empties the
  // entry again.
  void Learn(size_t entry, uint16_t art, uint16_t level) {
    role->skills[entry] = {0, level, 0, art};
  }
};

TEST_F(RoleItemUseTest, EachOperationMarksItsBagPieceAndSendsTheUseRequest) {
  struct Case {
    int32_t operation, bag;
    uint8_t before, after;
    int32_t number;
    const char* target;
  };
  // The operation decides which bag is used: 1 and 5 bag 1, 3 and 7 bag 3, 4 and 8 bag 4.
  // Operations 1 and 4 add 0x11 to the state, so 4 becomes 0x15 and 0x80 becomes 0x91; 5 and 8 set
  // 0xFF; 3 and 7 leave it alone.
  const Case cases[] = {
      {1, 1, 4, 0x15, 0, "00 00 00 00"},    {5, 1, 4, 0xFF, 0, "00 00 00 00"},
      {3, 3, 4, 4, 0, "00 00 00 00"},       {7, 3, 0, 0, 0x1234, "34 12 00 00"},
      {4, 4, 0x80, 0x91, 0, "00 00 00 00"}, {8, 4, 0, 0xFF, 0, "00 00 00 00"},
  };
  for (const Case& c : cases) {
    role->ClearItems();
    // 40000 is 0x9C40, so the id goes out as 0x40 plus the bag number, then 9C.
    Give(uint16_t(40000 + c.bag), c.bag, 0, 0x0102, 3);
    role->bags[size_t(c.bag)][0].state = c.before;
    role->UseBagItem(c.operation, 0, c.number);
    EXPECT_EQ(role->bags[size_t(c.bag)][0].state, c.after) << c.operation;
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.operation;
    EXPECT_EQ(UseHead(sent[0]),
              "0B " + Hex(std::string{char(0x40 + c.bag), char(0x9C)}) + " 02 01 03 01")
        << c.operation;
    EXPECT_EQ(UseTarget(sent[0]), c.target) << c.operation;
  }
  for (int32_t operation : {0, 2, 6, 9}) role->UseBagItem(operation, 0, 0);
  // A slot of -1 or one past the last is ignored without an exception, just like an unknown
  // operation.
  role->UseBagItem(3, -1, 0);
  role->UseBagItem(3, Twb_Role::kBagSlots, 0);
  EXPECT_TRUE(Sent().empty());
}

// Only operation 7 carries the caller's number; a negative one is refused by the request
// builder, so nothing goes out in its stead.
TEST_F(RoleItemUseTest, OnlyOperationSevenCarriesTheNumberAndANegativeOneSendsNothing) {
  const struct {
    int32_t operation, number;
    const char* target;  // nullptr: nothing sent
  } cases[] = {{7, 1, "01 00 00 00"},
               {7, -1, nullptr},
               {7, INT32_MIN, nullptr},
               {3, 9, "00 00 00 00"},
               {3, -9, "00 00 00 00"}};
  for (const auto& c : cases) {
    role->ClearItems();
    Give(40003, 3);
    // The builder's refusal must not leave UseBagItem as an exception; the caller can tell it only
    // by the absence of a packet.
    EXPECT_NO_THROW(role->UseBagItem(c.operation, 0, c.number)) << c.operation << " " << c.number;
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), c.target ? 1u : 0u) << c.operation << " " << c.number;
    if (c.target) EXPECT_EQ(UseTarget(sent[0]), c.target) << c.operation << " " << c.number;
  }
}

TEST_F(RoleItemUseTest, ARoleInAComaUsesNothing) {
  Give(40003, 3);
  // The limit lies between the two values tried here: 31 in condition 9 stops the use, 30 lets it
  // through.
  role->conditions[9] = 31;
  role->UseBagItem(3, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(net->notices, std::vector<std::string>{"昏迷中......"});
  role->conditions[9] = 30;
  role->UseBagItem(3, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoleItemUseTest, BooksAreStudiedAfterTheirOwnTests) {
  // Book 35041 needs a shen of at least 15 and a literacy of at most 50. 14 gives the first
  // notice, 51 the second, and the third call sends the request with slot 7 and count 2.
  role->shen = 14;
  role->StudyBook(35041, 7, 2);
  role->shen = 15;
  role->literacy = 51;
  role->StudyBook(35041, 7, 2);
  role->literacy = 50;
  role->StudyBook(35041, 7, 2);
  // Shen is raised first, so the refusal of 35048 comes from the baleful value of 0.
  role->shen = 20;
  role->baleful = 0;
  role->StudyBook(35048, 1, 1);
  role->skillCount = 50;
  role->StudyBook(30001, 9, 9);
  role->skillCount = 0;
  role->insight = 10;
  role->StudyBook(30001, 9, 9);  // other books send slot 0 and count 0
  EXPECT_EQ(net->notices, (std::vector<std::string>{"神不足", "此书已阅读完毕", "煞气已除",
                                                    "可以学习的特殊武功已经满了"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"60 E1 88 07 00 02", "60 31 75 00 00 00"}));
  // A count of 256 does not fit its single byte and is refused, even though this book would send 0
  // in its place.
  EXPECT_THROW(role->StudyBook(30001, 0, 256), RangeError);
}

TEST_F(RoleItemUseTest, BattleSituationsRefuseByKindWithTheirTexts) {
  struct Case {
    bool battle;
    uint8_t battleKind;
    int32_t kind;
    bool refused;
    const char* text;
  };
  // Kind 0 needs a battle. Kind 1 refuses battle kinds 6, 10 and 32 but not 18. Kind 2 passes
  // outside battle and in battle kind 5, but not in 4. Kind 3 refuses outside battle without a
  // notice, so callers must go by the result and not by the text. The unknown kind 9 refuses
  // nothing.
  const Case cases[] = {
      {false, 0, 0, true, "非战斗中,无法使用"},
      {true, 3, 0, false, nullptr},
      {true, 6, 1, true, "武林大会,无法使用"},
      {true, 10, 1, true, "门派比武,无法使用"},
      {true, 32, 1, true, "模拟比武,无法使用"},
      {true, 18, 1, false, nullptr},
      {false, 0, 1, false, nullptr},
      {true, 4, 2, true, "非总坛战,无法使用"},
      {true, 5, 2, false, nullptr},
      {false, 0, 2, false, nullptr},
      {false, 0, 3, true, nullptr},
      {true, 6, 4, true, "武林大会,无法使用"},
      {true, 18, 4, false, nullptr},
      {true, 6, 9, false, nullptr},
  };
  for (const Case& c : cases) {
    battle->running = c.battle;
    battle->kind = c.battleKind;
    net->notices.clear();
    EXPECT_EQ(CheckItemUseScene(c.kind), c.refused) << c.kind << " " << int(c.battleKind);
    EXPECT_EQ(net->notices, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{})
        << c.kind;
  }
}

TEST_F(RoleItemUseTest, BattleItemsNeedInnerForceBalefulAndTheWeapon) {
  // An empty text means that the item may be used. Outside a battle that is the answer even before
  // any force is set.
  EXPECT_EQ(CheckBattleItemUse(58604), "");  // no battle
  battle->running = true;
  battle->innerForce = 299;
  role->baleful = 15000;
  EXPECT_EQ(CheckBattleItemUse(58604), "内力不足");
  // The event mode lowers the inner force needed: 299 was too little for 58604 before, and now 30
  // is enough.
  StageTables->eventModeB = 1;
  battle->innerForce = 30;
  EXPECT_EQ(CheckBattleItemUse(58604), "");
  role->baleful = 14999;
  EXPECT_EQ(CheckBattleItemUse(58604), "煞气不足");
  role->baleful = 20000;
  EXPECT_EQ(CheckBattleItemUse(58635), "内力不足");  // grade 2 needs 35 in the event mode
  battle->innerForce = 35;
  EXPECT_EQ(CheckBattleItemUse(58635), "");
  battle->innerForce = 400;
  battle->fitsWeapon = false;
  EXPECT_EQ(CheckBattleItemUse(58603), "手上武器不符");
  // The weapon still does not fit, yet the contest text comes back, so the battle kind is asked
  // before the weapon.
  battle->kind = 10;
  EXPECT_EQ(CheckBattleItemUse(58603), "门派比武,无法使用");
}

TEST_F(RoleItemUseTest, SafeAreasUniformsAndBarredGear) {
  Own().map = 9606;
  // Column 149 counts as safe on map 9606, but only once a battle runs; 148 lies just outside.
  battle->column = 149;
  EXPECT_FALSE(IsInBattleSafeArea());
  battle->running = true;
  EXPECT_TRUE(IsInBattleSafeArea());
  battle->column = 148;
  EXPECT_FALSE(IsInBattleSafeArea());
  Own().map = 9614;
  battle->column = 200;
  EXPECT_FALSE(IsInBattleSafeArea());

  EXPECT_FALSE(IsUniformGear(0));
  // Id 0 asks about the gear being worn, so the piece in slot 9 makes it true. Any other id is
  // judged by itself: 11178 is refused while 27174 is still worn.
  role->equip[9].id = 27174;
  EXPECT_TRUE(IsUniformGear(0));
  EXPECT_TRUE(IsUniformGear(11177));
  EXPECT_FALSE(IsUniformGear(11178));
  EXPECT_FALSE(IsSceneBarredGear(0));
  EXPECT_TRUE(IsSceneBarredGear(11070));
  EXPECT_TRUE(IsSceneBarredGear(27125));
  EXPECT_FALSE(IsSceneBarredGear(27126));
}

class SpecialBookTest : public RoleItemUseTest {
 protected:
  void SetUp() override {
    RoleItemUseTest::SetUp();
    // Everything book 58652 asks.
    role->combatExp = 50000000;
    role->worldExp = 48000;
    Learn(0, 3805, 100);
    Learn(1, 3931, 60);
    Learn(2, 3504, 60);
    // This level is a lower limit, as 129 is refused below. The insight after it is an upper one:
    // 20 passes and 21 does not.
    role->basicSkills[5].level = 130;
    role->insight = 20;
    role->fortune = 45;
    role->constitution = 50;
  }
};

TEST_F(SpecialBookTest, EachStageRefusesWithTheBookText) {
  const std::string refused = "『条件不合，无法使用』！";
  EXPECT_EQ(CheckSpecialBookUse(58652), "");
  role->castrated = 1;
  EXPECT_EQ(CheckSpecialBookUse(58652), refused);
  role->castrated = 0;
  // Holding art 4023 is enough to refuse the book, even at level 1. The entry is emptied again
  // before the next stage is tried.
  Learn(3, 4023, 1);
  EXPECT_EQ(CheckSpecialBookUse(58652), refused);
  Learn(3, 0, 0);
  role->insight = 21;  // the attribute stage alone fails: the pass item waives it
  EXPECT_EQ(CheckSpecialBookUse(58652), refused);
  Give(28206, 3);
  EXPECT_EQ(CheckSpecialBookUse(58652), "");
  role->basicSkills[5].level = 129;  // but not the inner-force level
  EXPECT_EQ(CheckSpecialBookUse(58652), refused);
  EXPECT_EQ(CheckSpecialBookUse(30000), refused);
  // The inner-force level is still too low, yet the battle text comes back, so the battle is asked
  // first.
  battle->running = true;
  EXPECT_EQ(CheckSpecialBookUse(58652), "战斗中不能使用此物品");
}

TEST_F(SpecialBookTest, OnlineRulesAreWaivedByTheEditions) {
  role->combatExp = 38000000;
  role->worldExp = 33000;
  role->castrated = 1;  // 58658 makes no castration test
  role->courage = 30;
  role->fortune = 40;
  role->agility = 40;
  EXPECT_EQ(CheckSpecialBookUse(58658), "");
  // With both editions at 0 the online time counts: 287999 is one short and 288000 passes. The
  // call before needed no online time.
  EditionSC = EditionHK = 0;
  StageTables->onlineTime = 287999;
  EXPECT_NE(CheckSpecialBookUse(58658), "");
  StageTables->onlineTime = 288000;
  EXPECT_EQ(CheckSpecialBookUse(58658), "");
  EditionSC = EditionHK = 1;
  role->combatExp = 100000000;
  EXPECT_EQ(CheckSpecialBookUse(58998), "");
  // Art 3801 at level 1 closes book 58998, which passed a moment ago with everything else the
  // same.
  Learn(5, 3801, 1);
  EXPECT_NE(CheckSpecialBookUse(58998), "");
}

TEST_F(RoleItemUseTest, ManualsNeedRoomAndTheirConditions) {
  Learn(0, 4019, 10);
  EXPECT_EQ(CheckManualLearn("4019"), "身上已有此套武学");
  // One art is held, so a capacity of 1 leaves no room. 4019 is still that art, but the answer
  // names the lack of room, so room is tested before possession.
  StageTables->skillCapacity = 1;
  EXPECT_EQ(CheckManualLearn("4019"), "身上武功已满,不能习得");
  StageTables->skillCapacity = 16;
  role->combatExp = 40000000;
  role->worldExp = 30000;
  StageTables->onlineTime = 192000;
  role->basicSkills[5].level = role->basicSkills[13].level = 130;
  EXPECT_EQ(CheckManualLearn("4010"), "条件不足");  // 搏击格斗 below 130
  role->basicSkills[11].level = 130;
  EXPECT_EQ(CheckManualLearn("4010"), "");
  // Castration does not close manual 4010, which still passes here, while 4021 is refused in the
  // same state.
  role->castrated = 1;
  EXPECT_EQ(CheckManualLearn("4010"), "");
  EXPECT_EQ(CheckManualLearn("4021"), "条件不足");
  StageTables->onlineTime = 191999;  // no edition waives it here
  role->castrated = 0;
  EXPECT_EQ(CheckManualLearn("4010"), "条件不足");
  StageTables->onlineTime = 192000;
  role->fortune = 30;
  role->basicSkills[2].level = 100;
  EXPECT_EQ(CheckManualLearn("3809"), "");
  EXPECT_EQ(CheckManualLearn("3879"), "条件不足");
  // Manual 3879 builds on art 3809: it was refused with the same values until that art was held at
  // level 100.
  Learn(1, 3809, 100);
  EXPECT_EQ(CheckManualLearn("3879"), "");
}

}  // namespace
