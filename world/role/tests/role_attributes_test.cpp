/*
 * Checks how a role stores and compares values named by numeric codes, and what storing some of
 * them sets off. The tests drive the fixture's role through its setters and read the plain fields
 * back. Side effects show in shared test objects: battle counts the notices it gets, link holds
 * the banking and child settings, and Sent() gives the requests made. Sent() hands over what has
 * gathered since its last call, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "world/tests/role_fixture.h"

namespace {

using RoleAttributesTest = RoleTest;

TEST_F(RoleAttributesTest, ValuesMustFitTheFieldOfTheirCode) {
  // Each value is one step past the edge of an 8-, 16- or 32-bit field. For code 24, a signed
  // 32-bit field, 1 << 31 is 2147483648, one above INT32_MAX; code 60 is unsigned and fails one
  // step later, at 1 << 32.
  const std::pair<int32_t, int64_t> refused[] = {
      {30, 256},    {30, -1},
      {22, -1},     {24, int64_t(1) << 31},
      {60, -1},     {60, int64_t(1) << 32},
      {69, -32769}, {65, 65536},
      {180, 256},
  };
  for (const auto& [code, value] : refused) {
    EXPECT_THROW(role->SetAttribute(code, value), RangeError) << code << " " << value;
  }
  // A refused value must leave its field as it was. Codes 30, 24 and 60 write these three, which
  // still hold their starting 0.
  EXPECT_EQ(role->strength, 0);
  EXPECT_EQ(role->qi, 0);
  EXPECT_EQ(role->money, 0u);

  role->SetAttribute(30, 255);
  role->SetAttribute(22, 65535);
  role->SetAttribute(24, INT32_MIN);
  role->SetAttribute(60, UINT32_MAX);
  role->SetAttribute(69, -2000);  // stored as given: the 2000 offset belongs to the record
  role->SetAttribute(246, -5);
  role->SetAttribute(180, 7);
  EXPECT_EQ(role->strength, 255);
  EXPECT_EQ(role->jing, 65535);
  EXPECT_EQ(role->qi, INT32_MIN);
  EXPECT_EQ(role->money, UINT32_MAX);
  EXPECT_EQ(role->morality, -2000);
  EXPECT_EQ(role->apprenticeCount, -5);
  EXPECT_EQ(role->skillCount, 7);
}

TEST_F(RoleAttributesTest, EveryCallTellsARunningBattleButARefusedOneDoesNot) {
  role->SetAttribute(29, 5);  // no field
  role->SetAttribute(53, 5);  // the carry capacity is worked out, never set
  EXPECT_EQ(battle->valuesChanged, 0);
  EXPECT_EQ(role->carryBonus, 0);

  battle->running = true;
  role->SetAttribute(29, 5);
  role->SetAttribute(53, 5);
  // Neither call stored anything, yet both were told, so the counter follows calls and not changes
  // of value.
  EXPECT_EQ(battle->valuesChanged, 2);
  EXPECT_EQ(role->carryBonus, 0);
  role->SetIndexedAttribute(99, 0, 1);
  role->SetSkillAttribute(181, 0, 1, 9);
  EXPECT_EQ(battle->valuesChanged, 4);

  // The range check has to come before the battle is told, or these three throws would push the
  // counter past 4.
  EXPECT_THROW(role->SetAttribute(30, 256), RangeError);
  EXPECT_THROW(role->SetIndexedAttribute(62, 28, 1), RangeError);
  EXPECT_THROW(role->SetSkillAttribute(181, 50, 1, 2), RangeError);
  EXPECT_EQ(battle->valuesChanged, 4);
}

TEST_F(RoleAttributesTest, IndexedAndSkillCodesReachTheirEntries) {
  role->SetIndexedAttribute(62, 27, -3);
  role->SetIndexedAttribute(85, 14, 1201);
  EXPECT_EQ(role->conditions[27], -3);
  EXPECT_EQ(role->martialSlots[14], 1201);
  // Entries 0 to 14 exist, so 15 is one too far. A martial slot also refuses a negative number,
  // while a condition takes -3 above.
  EXPECT_THROW(role->SetIndexedAttribute(85, 15, 1), RangeError);
  EXPECT_THROW(role->SetIndexedAttribute(85, 0, -1), RangeError);

  role->SetSkillAttribute(100, 14, 300, 1);
  role->SetSkillAttribute(100, 14, -7, 2);
  // For code 181 the last argument picks the part of the entry: 1 slotByte, 2 level, 3 exp, 4 id.
  // Codes 100 and 190 use 1 for the level and 2 for the experience.
  role->SetSkillAttribute(181, 49, 3, 1);
  role->SetSkillAttribute(181, 49, 120, 2);
  role->SetSkillAttribute(181, 49, 4000, 3);
  role->SetSkillAttribute(181, 49, 1201, 4);
  role->SetSkillAttribute(190, 10, 99, 1);
  role->SetSkillAttribute(190, 10, 123456, 2);
  EXPECT_EQ(role->basicSkills[14].level, 300);
  EXPECT_EQ(role->basicSkills[14].exp, -7);
  EXPECT_EQ(role->skills[49].slotByte, 3);
  EXPECT_EQ(role->skills[49].level, 120);
  EXPECT_EQ(role->skills[49].exp, 4000);
  EXPECT_EQ(role->skills[49].id, 1201);
  EXPECT_EQ(role->lifeSkills[10].level, 99);
  EXPECT_EQ(role->lifeSkills[10].exp, 123456);
  EXPECT_THROW(role->SetSkillAttribute(190, 11, 1, 1), RangeError);
  EXPECT_THROW(role->SetSkillAttribute(190, 0, 256, 1), RangeError);
  EXPECT_THROW(role->SetSkillAttribute(100, 15, 1, 2), RangeError);
  // A sub-code that names no field looks at no entry.
  EXPECT_NO_THROW(role->SetSkillAttribute(100, 200, 1, 3));
}

TEST_F(RoleAttributesTest, TheExtendedCodesFoldOntoSlotsAndSkills) {
  // Here code 53 writes carryBonus, unlike in SetAttribute, which leaves that field alone.
  role->SetCodedValue(53, 40);
  role->SetCodedValue(85, 3002);
  role->SetCodedValue(99, 3001);
  role->SetCodedValue(120, 17);   // basic skill 5's level
  role->SetCodedValue(131, 900);  // basic skill 8's experience
  role->SetCodedValue(162, -4);   // basic skill 14's experience
  // The life skill codes used here fit 190 + 2n for a level and 191 + 2n for experience: 196 gives
  // n = 3 and 211 gives n = 10.
  role->SetCodedValue(196, 60);   // life skill 3's level
  role->SetCodedValue(211, 5000);
  role->SetCodedValue(56, 9);  // plain codes store without the own man
  EXPECT_EQ(role->carryBonus, 40);
  EXPECT_EQ(role->martialSlots[0], 3002);
  EXPECT_EQ(role->martialSlots[14], 3001);
  EXPECT_EQ(role->basicSkills[5].level, 17);
  EXPECT_EQ(role->basicSkills[8].exp, 900);
  EXPECT_EQ(role->basicSkills[14].exp, -4);
  EXPECT_EQ(role->lifeSkills[3].level, 60);
  EXPECT_EQ(role->lifeSkills[10].exp, 5000);
  EXPECT_EQ(role->pkValue, 9);
  EXPECT_THROW(role->SetCodedValue(196, 256), RangeError);
  EXPECT_THROW(role->SetCodedValue(53, 70000), RangeError);

  role->basicSkills[8] = {42, 7000};
  EXPECT_TRUE(role->CompareAttribute(130, 2, 42));
  EXPECT_TRUE(role->CompareAttribute(131, 2, 7000));
  EXPECT_TRUE(role->CompareAttribute(99, 2, 3001));
  EXPECT_TRUE(role->CompareAttribute(211, 0, 5000));
  EXPECT_FALSE(role->CompareAttribute(211, 1, 5000));
  role->strength = 20;
  // The capacity is derived at the time of comparing: 100 with strength 20, plus the bonus of 40
  // stored above.
  EXPECT_TRUE(role->CompareAttribute(53, 2, 100 + 40));  // the carry capacity
  EXPECT_FALSE(role->CompareAttribute(29, 3, 0));        // a code without a value
}

TEST_F(RoleAttributesTest, ComparisonsTakeFourOperatorsAndGuardTheUnsignedValues) {
  // The operators are 0 for at least, 1 for below, 2 for equal and 3 for unequal. Other numbers
  // answer false here instead of throwing.
  EXPECT_TRUE(Twb_Role::CompareSigned(5, 0, 5));
  EXPECT_FALSE(Twb_Role::CompareSigned(5, 1, 5));
  EXPECT_TRUE(Twb_Role::CompareSigned(4, 1, 5));
  EXPECT_TRUE(Twb_Role::CompareSigned(5, 2, 5));
  EXPECT_TRUE(Twb_Role::CompareSigned(5, 3, 6));
  EXPECT_FALSE(Twb_Role::CompareSigned(5, 4, 5));
  EXPECT_FALSE(Twb_Role::CompareSigned(5, -1, 5));
  EXPECT_TRUE(Twb_Role::CompareUnsigned(UINT32_MAX, 0, INT64_C(4294967295)));
  EXPECT_TRUE(Twb_Role::CompareSigned(-1, 1, 0));

  role->combatExp = 3000000000u;
  EXPECT_TRUE(role->CompareAttribute(43, 0, INT64_C(2999999999)));
  // The operator is what fails here, since the same experience passed with operator 0. Unlike
  // CompareSigned, this path throws on -1.
  EXPECT_THROW(role->CompareAttribute(43, -1, 0), RangeError);
  role->money = 2147483647u;
  EXPECT_TRUE(role->CompareAttribute(60, 2, 2147483647));
  // Money can be stored up to UINT32_MAX, but comparing it throws once it is above INT32_MAX.
  role->money = 2147483648u;
  EXPECT_THROW(role->CompareAttribute(60, 0, 0), RangeError);
}

TEST_F(RoleAttributesTest, ClampedSumsStopAtZeroAndRefuseToOverflow) {
  int32_t number = 5;
  // 5 - 9 would be -4, which is held at 0. Only the lower side is clamped: a sum above the field's
  // maximum throws and leaves the number unchanged.
  Twb_Role::AddClampedInt(number, -9);
  EXPECT_EQ(number, 0);
  Twb_Role::AddClampedInt(number, INT32_MAX);
  EXPECT_EQ(number, INT32_MAX);
  EXPECT_THROW(Twb_Role::AddClampedInt(number, 1), RangeError);
  // A negative field whose sum leaves 32 bits below is refused too, not clamped to zero.
  number = INT32_MIN;
  EXPECT_THROW(Twb_Role::AddClampedInt(number, -1), RangeError);
  EXPECT_EQ(number, INT32_MIN);
  uint16_t word = 65530;
  Twb_Role::AddClampedWord(word, 5);
  EXPECT_EQ(word, 65535);
  EXPECT_THROW(Twb_Role::AddClampedWord(word, 1), RangeError);
  EXPECT_EQ(word, 65535);
  Twb_Role::AddClampedWord(word, -70000);
  EXPECT_EQ(word, 0);
}

TEST_F(RoleAttributesTest, StudyPointsBankIntoTheFirstBookHeldAtMostEverySevenSeconds) {
  Give(58264, 3, 0, 7, 2);
  Give(63523, 3, 0, 8, 3);
  link->autoBanking = true;
  battle->running = true;
  wb_NowTime = 100000;
  // One point short of the 10000 that a banking takes.
  role->SetAttribute(40, 9999);
  EXPECT_TRUE(Sent().empty());
  role->SetAttribute(40, 30000);  // both books would do; the first row wins
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(role->studyPoints, 20000);
  EXPECT_EQ(role->lastBankTime, 100000u);

  wb_NowTime = 105000;
  role->SetAttribute(40, 10000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role->studyPoints, 10000);
  // The wait must be exceeded, not just reached: 107000 - 100000 is exactly 7000 and sends
  // nothing, while 108000 gives 8000 and does.
  wb_NowTime = 107000;  // exactly 7 s: not yet
  role->SetAttribute(40, 10000);
  EXPECT_TRUE(Sent().empty());
  wb_NowTime = 108000;
  role->SetAttribute(40, 10000);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The words go out low byte first: 58264 is 0xE398, sent as 98 E3.
  EXPECT_EQ(sent[0].substr(0, 20), "0B 98 E3 07 00 02 01");  // item 58264, value 7, variant 2
  EXPECT_EQ(role->studyPoints, 0);

  // The wait is long over by now, so first the stopped battle and then the switched-off banking is
  // the one thing holding the request back.
  wb_NowTime = 200000;
  battle->running = false;
  role->SetAttribute(40, 10000);
  link->autoBanking = false;
  battle->running = true;
  role->SetAttribute(40, 10000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role->studyPoints, 10000);
}

TEST_F(RoleAttributesTest, ALowJingWhileTrainingStartsTheRefillUnlessAnswersAreCounted) {
  // Three jing items on the first page, 20 jing each.
  if (!ItemTable) ItemTable.Create();
  ItemDef jingItem;
  ItemTable->Add(jingItem.SetId(28001).SetName("jing").SetAttribute(1, 22, 20));
  for (int32_t e = 0; e < 3; ++e) Page(1)[size_t(e)] = {.id = 28001, .filled = 1, .page = 1};
  role->LoadShortcutPage();
  role->jingMax = 600;
  role->SetAttribute(22, 10);  // not training
  EXPECT_TRUE(Sent().empty());
  role->trainMode = 1;
  // All three pieces fit, since 79 + 3 x 20 = 139 is far below 600. The skip count is then 3, one
  // for each piece, because every answer comes back through this same setter and would otherwise
  // start another refill.
  role->SetAttribute(22, 79);
  EXPECT_EQ(Sent().size(), 1u) << "one request for the three pieces";
  EXPECT_EQ(role->jingSkipCount, 3);
  // With an item back on the page, an empty Sent() below must come from the skip count and not
  // from a lack of items.
  Page(1)[0] = {.id = 28001, .filled = 1, .page = 1};
  role->trainMode = 2;
  for (int answer = 0; answer < 3; ++answer) role->SetAttribute(22, 10);
  EXPECT_TRUE(Sent().empty()) << "the refill's own answers only count down";
  EXPECT_EQ(role->jingSkipCount, 0);
  role->SetAttribute(22, 10);
  EXPECT_EQ(Sent().size(), 1u);
  Page(1)[0] = {.id = 28001, .filled = 1, .page = 1};
  // Clearing the count leaves trainMode 3 as the reason for the silence.
  role->jingSkipCount = 0;
  role->trainMode = 3;
  role->SetAttribute(22, 10);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleAttributesTest, TheChildrenUseItemsForALowInnerForceInMostBattles) {
  link->child = {true, 500};
  role->SetAttribute(27, 100);  // no battle
  battle->running = true;
  battle->kind = 10;  // a school contest
  role->SetAttribute(27, 100);
  battle->kind = 1;
  role->SetAttribute(27, 501);
  role->SetAttribute(27, 500);
  link->child.on = false;
  role->SetAttribute(27, 10);
  // Of the five calls just one gets through: the first has no battle, the second is in kind 10,
  // 501 is above the limit of 500, and the last comes with the child switched off. A value equal
  // to the limit counts as low.
  ASSERT_EQ(link->childUses.size(), 1u);
  EXPECT_EQ(link->childUses[0], (std::array<int32_t, 3>{27, 500, 500}));
}

TEST_F(RoleAttributesTest, AnArtNotLearntIsBelowAndUnequalToAnyLevel) {
  EXPECT_TRUE(role->CompareSkillLevel(1201, 1, 1));
  // Treating a missing art as level 0 would turn this answer and the one for operator 2 around.
  // GetSkillLevel does return 0 for it, so that result alone cannot tell a missing art from one at
  // level 0.
  EXPECT_TRUE(role->CompareSkillLevel(1201, 3, 0));
  EXPECT_FALSE(role->CompareSkillLevel(1201, 0, 0));
  EXPECT_FALSE(role->CompareSkillLevel(1201, 2, 0));
  EXPECT_EQ(role->GetSkillLevel(1201), 0);

  role->skills[0] = {0, 30, 0, 1201};
  role->skills[1] = {0, 50, 0, 1201};
  role->skillCount = 2;
  EXPECT_EQ(role->GetSkillLevel(1201), 30);  // the first entry decides
  EXPECT_TRUE(role->CompareSkillLevel(1201, 2, 30));
  EXPECT_TRUE(role->CompareSkillLevel(1201, 1, 31));
  EXPECT_FALSE(role->CompareSkillLevel(1201, 4, 30));
  role->skillCount = 0;  // entries beyond the count are not in use
  EXPECT_EQ(role->GetSkillLevel(1201), 0);
}

}  // namespace
