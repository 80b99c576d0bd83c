/*
 * Pins down which fields CopyTested takes over for a condition type. The test copies a table
 * condition filled with 2 over a previous one filled with 1, so each compared field shows by its
 * value where it came from. A table groups the type numbers by the fields they take, and its last
 * group lists types that take none beyond the type itself.
 */
#include "world/scene/events/rusk_condition.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A condition whose every field differs from the same field of Filled(2).
TRusk_Condition Filled(int32_t n) {
  TRusk_Condition c;
  c.Mode = uint8_t(n);
  c.Lower.fill(uint8_t(n));
  // Upper gets n + 10 so that it also differs from Lower within one condition: Filled(2) holds 2
  // and 12, so a copy that mixed up the two arrays would fail.
  c.Upper.fill(uint8_t(n + 10));
  c.Equip.fill(int16_t(n));
  c.Op = c.Kind = c.Op1 = c.Value = c.Op2 = c.Value2 = n;
  c.ItemList = {{uint16_t(n), n}};
  c.AttrList = {{uint16_t(n), n}};
  c.SkillList = {{uint16_t(n), n, n}};
  return c;
}

// Which fields a copy takes from the table condition; the others keep the previous condition's.
struct Taken {
  // `lists` stands for ItemList and SkillList only. AttrList has its own flag because types 23 to
  // 26 take it alone, `calendar` covers Lower and Upper together, and `ints` covers the six fields
  // of SameInts.
  bool lists, attributes, equip, calendar, ints;
};

bool SameInts(const TRusk_Condition& a, const TRusk_Condition& b) {
  return a.Op == b.Op && a.Kind == b.Kind && a.Op1 == b.Op1 && a.Value == b.Value &&
         a.Op2 == b.Op2 && a.Value2 == b.Value2;
}

TEST(RuskConditionCopy, EachTypeTakesTheFieldsItIsTestedBy) {
  constexpr Taken kLists{true, true, false, false, false},
      kAttributes{false, true, false, false, false}, kEquip{false, false, true, false, false},
      kCalendar{false, false, false, true, false}, kInts{false, false, false, false, true},
      kNothing{};
  struct Case {
    std::initializer_list<uint8_t> types;
    Taken taken;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 11, 12, 13, 14}, kLists},
      {{23, 24, 25, 26}, kAttributes},
      {{5}, kEquip},
      {{6}, kCalendar},
      {{7, 15, 16, 17, 18, 19, 20, 21, 22, 27, 28, 31, 32}, kInts},
      {{0, 8, 9, 10, 29, 30, 33, 255}, kNothing},
  };
  const TRusk_Condition before = Filled(1);
  for (const Case& c : cases) {
    for (uint8_t type : c.types) {
      // Both conditions are built afresh for each type, so nothing one copy changed can reach the
      // next check.
      TRusk_Condition table = Filled(2);
      table.Type = type;
      TRusk_Condition work = before;
      work.CopyTested(table);
      const TRusk_Condition& lists = c.taken.lists ? table : before;
      const TRusk_Condition& attributes = c.taken.attributes ? table : before;
      EXPECT_EQ(work.Type, type);
      EXPECT_EQ(work.Mode, before.Mode) << int(type) << ": the client never tests the mode";
      EXPECT_EQ(work.ItemList, lists.ItemList) << int(type);
      EXPECT_EQ(work.SkillList, lists.SkillList) << int(type);
      EXPECT_EQ(work.AttrList, attributes.AttrList) << int(type);
      EXPECT_EQ(work.Equip, (c.taken.equip ? table : before).Equip) << int(type);
      EXPECT_EQ(work.Lower, (c.taken.calendar ? table : before).Lower) << int(type);
      EXPECT_EQ(work.Upper, (c.taken.calendar ? table : before).Upper) << int(type);
      EXPECT_TRUE(SameInts(work, c.taken.ints ? table : before)) << int(type);
    }
  }
}

}  // namespace
