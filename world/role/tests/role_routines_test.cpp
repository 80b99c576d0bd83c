// The rule routines: trial-map arts, listed value items, shuffled numbers, attribute texts and
// the art question, the third rebirth's arts, practice values, unique points, bag sorting and
// the quick-use item dropped on a man.
#include "world/role/role_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

// One object answers both ports: it knows the name of a single art and notes each choice list as
// its kind, a space and its text.
struct ArtNames final : public SkillsPort, public ChatPort {
  std::string ArtName(uint16_t id) const override { return id == 3805 ? "Palm" : ""; }
  void ShowChoiceList(int32_t kind, const std::string& text) override {
    lists.push_back(std::to_string(kind) + " " + text);
  }
  std::vector<std::string> lists;
};

struct CountingLink final : public ShellPort {
  int32_t Random(int32_t n) override { return n - 1; }  // always the last text left
};

class RoutinesTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    StageTables.Create();
    // The layer takes over the object; names only borrows it to read the lists.
    names = &LayerAnswer<SkillsPort, ChatPort>(std::make_unique<ArtNames>());
  }
  ArtNames* names = nullptr;
};

TEST_F(RoutinesTest, TrialArtsAndListedValueItems) {
  EXPECT_TRUE(IsMap10718(10718));
  EXPECT_FALSE(IsMap10718(10719));
  // Each art here has a refused neighbour in the next line, such as 1006 and 1005 or 1025 and
  // 1026, so a limit shifted by one would show.
  for (uint16_t art : {1006, 1025, 1129, 3704}) EXPECT_TRUE(IsTrialMapArt(art)) << art;
  for (uint16_t art : {1005, 1026, 1130, 3705}) EXPECT_FALSE(IsTrialMapArt(art)) << art;
  EXPECT_TRUE(IsListedValueItem(11180));
  EXPECT_TRUE(IsListedValueItem(64000));
  EXPECT_FALSE(IsListedValueItem(11185));
  // The switch exchanges entries of the list: 11180 counts without it, 11179 with it.
  Commute->useSecondary = true;
  EXPECT_FALSE(IsListedValueItem(11180));
  EXPECT_TRUE(IsListedValueItem(11179));
}

TEST_F(RoutinesTest, ShuffledNumbersTakeEachOnceInTheirWidth) {
  LayerAnswer<ShellPort>(std::make_unique<CountingLink>());
  EXPECT_EQ(ShuffleNumberText(0, 0), "");
  // With the last remaining number drawn each time the order is descending. Mode 1 pads each
  // number to two places, mode 0 joins them bare, and mode 2 gives an empty text.
  EXPECT_EQ(ShuffleNumberText(3, 1), " 3 2 1");
  EXPECT_EQ(ShuffleNumberText(11, 0), "1110987654321");
  EXPECT_EQ(ShuffleNumberText(3, 2), "");
}

TEST_F(RoutinesTest, AttributeTextsNameTheKindAndTheArt) {
  StageTables->weaponAttributes[2] = {.itemId = 18120,
                                      .value = 7,
                                      .kind1 = 15,
                                      .amount1 = 12,
                                      .kind2 = 11,
                                      .amount2 = 3,
                                      .art = 3805};
  StageTables->weaponAttributes[3] = {.kind1 = 5, .amount1 = 9};
  // The equipment row has no item id and still gives its text.
  StageTables->equipAttributes[4] = {.kind1 = 17, .amount1 = 2};
  EXPECT_EQ(WeaponAttrText(2, 1), "属性:攻 +12");
  // Kind 11 is the one that carries the art's name, looked up through the skills port.
  EXPECT_EQ(WeaponAttrText(2, 2), "属性:爆 (Palm) +3");
  EXPECT_EQ(WeaponAttrText(3, 1), "尚未设定武器属性");
  // A row without a record and a third attribute get the same text as an unset one instead of an
  // error.
  EXPECT_EQ(WeaponAttrText(41, 1), "尚未设定武器属性");
  EXPECT_EQ(WeaponAttrText(2, 3), "尚未设定武器属性");
  EXPECT_EQ(EquipAttrText(4, 1), "属性:反 +2");
  EXPECT_EQ(EquipAttrText(5, 1), "尚未设定武器属性");
}

TEST_F(RoutinesTest, AnUnsetArtOfTheWornWeaponIsAskedFor) {
  // The record of a weapon is found by id and value together, so both must match row 5 below.
  role->equip[6] = {18120, 7, 0, 0};
  AskWeaponArtIfUnset();  // no record of the weapon
  StageTables->weaponAttributes[5] = {.itemId = 18120, .value = 7, .kind2 = 11, .art = 0};
  AskWeaponArtIfUnset();
  StageTables->weaponAttributes[5].art = 3805;
  AskWeaponArtIfUnset();
  // Three calls, one question: only the record whose art is 0 asks. The text is the weapon's
  // value, 7.
  EXPECT_EQ(names->lists, std::vector<std::string>{"23 7"});
  StageTables->weaponAttributes[20].itemId = 1;
  StageTables->weaponAttributes[21].itemId = 1;
  // Rows 5, 20 and 21 all hold an item id now and the count is still 2, so not every row takes
  // part.
  EXPECT_EQ(CountWeaponAttrRecords(), 2);
}

TEST_F(RoutinesTest, TheThirdRebirthNeedsAnArtOfEachGroup) {
  const auto learn = [&](size_t entry, uint16_t id, uint16_t level) {
    // Writes the entry directly and leaves skillCount alone; the check therefore has to find arts
    // by the entries themselves.
    role->skills[entry].id = id;
    role->skills[entry].level = level;
  };
  learn(0, 4025, 138);
  learn(1, 4247, 270);
  learn(2, 5500, 341);
  EXPECT_FALSE(HasTripleArtMastery());  // group C1 must pass 341
  learn(2, 5503, 350);
  EXPECT_TRUE(HasTripleArtMastery());
  // One level below the 138 that sufficed, with the other two groups still met: a single group
  // short is enough to fail.
  learn(0, 4025, 137);
  EXPECT_FALSE(HasTripleArtMastery());
}

TEST_F(RoleTest, PracticeValuesByGroupAndSkill) {
  // A record is group, skill and value. Group 0 in a query matches any group.
  role->practiceRecords[1] = {4, 9, 0, 0};
  role->practiceRecords[2] = {5, 9, 30, 0};
  role->practiceRecords[3] = {6, 8, 40, 0};
  EXPECT_EQ(GetSkillValueByPair(*role, 4, 9), 0);
  EXPECT_EQ(GetSkillValueByPair(*role, 0, 9), 30);  // the valueless record is skipped
  EXPECT_EQ(GetSkillValueByPair(*role, 7, 9), 0);
  // The slot search, unlike the value search, does not skip the record without a value, so it
  // stops at 1.
  EXPECT_EQ(GetSkillSlotByPair(*role, 0, 9), 1);
  EXPECT_EQ(GetSkillSlotByPair(*role, 6, 8), 3);
  // 255 means that no record matches.
  EXPECT_EQ(GetSkillSlotByPair(*role, 6, 9), 255);
  role->uniquePoints = {9, 1, 2, 3, 4, 250};
  // The first number is left out: 1 + 2 + 3 + 4 + 250 = 260. The sum also passes 255, so it cannot
  // be kept in a byte.
  EXPECT_EQ(role->SumUniquePoints(), 260);
}

TEST_F(RoleTest, SortingMovesHolesAndBusyPiecesBack) {
  Give(30, 3);
  Give(31, 3);
  Give(10, 3);
  role->bags[3][1].id = 0;  // ids 30, 0, 10
  role->SortBags();
  EXPECT_EQ(role->bags[3][0].id, 10);
  EXPECT_EQ(role->bags[3][1].id, 30);
  EXPECT_EQ(role->bags[3][2].id, 0);
  // State 17 marks the piece as busy, which puts it behind 20 in spite of its smaller id.
  Give(5, 4, 17);
  Give(20, 4);
  role->SortBags();
  EXPECT_EQ(role->bags[4][0].id, 20);
  EXPECT_EQ(role->bags[4][1].id, 5);
  // Sorting is purely local and sends no request.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleTest, AQuickItemDroppedOnAManGoesOutWithHisId) {
  Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(0x01020304));
  SendQuickItemOnMan(man, 11, 7);
  // After the first two bytes come 11 as two bytes, 7 as one and the man's id as four, lowest byte
  // first.
  EXPECT_EQ(Sent(), std::vector<std::string>{"98 96 0B 00 07 04 03 02 01"});
}

}  // namespace
