/*
 * Sends activity messages to the client and checks what they leave in the weapon slots of
 * StageTables and in the notices. A Table value supplies sub-codes, record size and slot limits,
 * so one test body runs against both raisedWeapons and upgradableWeapons. Tests prepare slots by
 * hand or with a battle list, send the message under test, then read the slots back through
 * Slot(), which returns the live record. Attribute values find their record through the weapon
 * worn in wb_Role1, so that field must be set first. The last test uses no slots and checks the
 * notices of sub-code 78.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "handlers/tests/activity_fixture.h"
#include "tests/support/bytes.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr int32_t kWeaponOwner = SocialTest::kOwnId;

// The two tables: the small one's sub-codes (gain, battle, values, removal), record size, own and
// others' slots; the large one's.
struct Table {
  uint8_t gained, battle, values, removed;
  size_t size, ownLast, othersLast;
  size_t attributeAt, secondAt, firstAt;
};
// Own slots here are 1 to 2 and others' 3 to 4; in the large table they are 1 to 20 and 21 to 40.
// The tests start at index 1.
constexpr Table kSmall{74, 75, 77, 83, 24, 2, 4, 13, 14, 18};
constexpr Table kLarge{105, 106, 107, 108, 25, 20, 40, 14, 15, 19};

class ActivityWeaponsTest : public ActivityCaseTest, public ::testing::WithParamInterface<Table> {
 protected:
  const Table& T() const { return GetParam(); }
  // The record size is what tells the tables apart, so the two sizes must stay different.
  bool Small() const { return T().size == 24; }
  WeaponRecord& Slot(size_t n) const {
    return Small() ? StageTables->raisedWeapons[n] : StageTables->upgradableWeapons[n];
  }
  // A record of the table's size: the weapon value, the owner and a marker byte at its end.
  std::string Record(uint16_t value, int32_t owner, uint8_t marker = 0) const {
    Bytes b;
    // The fixed fields take 2 + 4 + 2 = 8 bytes and the marker one, hence size - 9 zeros: 15 for
    // the 24-byte record. The word 0x0203 is sent low byte first, so byte 6 is 3 and byte 7 is 2.
    b.U16(value).I32(owner).U16(0x0203).Zeros(T().size - 9).U8(marker);
    return b.str();
  }
  std::string Battle(std::initializer_list<std::string> records) const {
    std::string payload = Bytes{T().battle}.U16(uint16_t(records.size())).str();
    for (const std::string& r : records) payload += r;
    return payload;
  }
  void FillOwnSlots() {
    // Numbers from 901 up leave no slot free and cannot be mistaken for a weapon number the tests
    // send.
    for (size_t n = 1; n <= T().ownLast; ++n) Slot(n).weaponNumber = uint16_t(900 + n);
  }
};

TEST_P(ActivityWeaponsTest, AGainedWeaponTakesTheFirstFreeOwnSlotAndIsToldEvenWhenDropped) {
  Slot(1).weaponNumber = 5;
  Activity(Bytes{T().gained}.str() + Record(77, kWeaponOwner, 0xAB));
  EXPECT_EQ(Slot(2).weaponNumber, 77);
  EXPECT_EQ(Slot(2).owner, kWeaponOwner);
  EXPECT_EQ(Slot(2).bytes[T().size - 1], 0xAB) << "kept whole";
  // Byte 6 is the raised weapon's type, the upgradable weapon's item id.
  EXPECT_EQ(Slot(2).weaponType, Small() ? 3 : 0);
  EXPECT_EQ(Slot(2).itemId, Small() ? 0 : 0x0203);
  EXPECT_EQ(TakeActivityNotices(), Strings{"获得属性武器"});

  FillOwnSlots();
  Activity(Bytes{T().gained}.str() + Record(78, kWeaponOwner));
  // The search covers the others' slots too: a gained weapon must not spill into them when the own
  // ones are full.
  for (size_t n = 1; n <= T().othersLast; ++n) EXPECT_NE(Slot(n).weaponNumber, 78) << n;
  EXPECT_EQ(TakeActivityNotices(), Strings{"获得属性武器"});
}

TEST_P(ActivityWeaponsTest, BattleRecordsGoToTheirOwnersSlotsByWeapon) {
  Activity(Battle({Record(10, kWeaponOwner), Record(11, kWeaponOwner)}));
  EXPECT_EQ(Slot(1).weaponNumber, 10);
  EXPECT_EQ(Slot(2).weaponNumber, 11);
  if (Small()) {
    // A third own weapon finds no slot; one already held is replaced in its slot.
    Activity(Battle({Record(12, kWeaponOwner), Record(11, kWeaponOwner, 7)}));
    EXPECT_EQ(Slot(1).weaponNumber, 10);
    EXPECT_EQ(Slot(2).bytes[23], 7);
    EXPECT_NE(Slot(3).weaponNumber, 12);
  }
  // Others fill the others' slots and never the own ones, even when theirs are full.
  for (size_t n = T().ownLast + 1; n <= T().othersLast; ++n) {
    // In the large table own slots 3 to 20 are still free at this point, so weapon 40 has
    // somewhere wrong to go if the owner is ignored.
    Slot(n).weaponNumber = uint16_t(500 + n);
  }
  Activity(Battle({Record(40, 999)}));
  for (size_t n = 1; n <= T().othersLast; ++n) EXPECT_NE(Slot(n).weaponNumber, 40) << n;
  Slot(T().othersLast).weaponNumber = 0;
  Activity(Battle({Record(40, 999)}));
  EXPECT_EQ(Slot(T().othersLast).weaponNumber, 40);
  EXPECT_EQ(Slot(T().othersLast).owner, 999);
}

TEST_P(ActivityWeaponsTest, TheEquippedWeaponTakesItsAttributeValues) {
  // The worn value is matched against weaponNumber, so 31 selects slot 2, the second record of the
  // list.
  wb_Role1->equip[Twb_Role::kWeaponSlot].value = 31;
  Activity(Battle({Record(30, kWeaponOwner), Record(31, kWeaponOwner)}));
  Activity(Bytes{T().values}.U16(0x1234).U16(0x0456).U8(9));
  const WeaponRecord& r = Slot(2);
  EXPECT_EQ(r.firstAttributeWord, 0x1234);
  EXPECT_EQ(r.durability, 0x0456) << "the second attribute word";
  EXPECT_EQ(r.attributeByte, 9);
  // Both words are stored low byte first: 0x1234 puts 0x34 at firstAt, and 0x0456 puts 0x04 one
  // past secondAt.
  EXPECT_EQ(r.bytes[T().firstAt], 0x34);
  EXPECT_EQ(r.bytes[T().secondAt + 1], 0x04);
  EXPECT_EQ(r.bytes[T().attributeAt], 9);
  EXPECT_EQ(Slot(1).attributeByte, 0);

  wb_Role1->equip[Twb_Role::kWeaponSlot].value = 99;  // held nowhere: nothing changes
  Activity(Bytes{T().values}.U16(1).U16(1).U8(1));
  EXPECT_EQ(Slot(2).attributeByte, 9);
  wb_Role1->equip[Twb_Role::kWeaponSlot].value = 0;  // nothing worn: a free slot is no match
  Activity(Bytes{T().values}.U16(1).U16(1).U8(1));
  // Slot 3 is free and its number is 0, equal to the worn value; a plain comparison would write
  // the attributes there.
  EXPECT_EQ(Slot(3).attributeByte, 0);
}

TEST_P(ActivityWeaponsTest, ARemovalClearsOnlyTheFirstSlotOfTheWeapon) {
  Slot(1).weaponNumber = Slot(2).weaponNumber = 44;
  Slot(1).itemId = 3;
  Activity(Bytes{T().removed}.U16(44));
  EXPECT_EQ(Slot(1).weaponNumber, 0);
  EXPECT_EQ(Slot(1).itemId, 0);
  EXPECT_EQ(Slot(2).weaponNumber, 44);
}

TEST_P(ActivityWeaponsTest, CutRecordsDropTheMessageKeepingWhatCameBefore) {
  // The count says 1, but five bytes of a second record follow. The message is reported as
  // dropped, yet the first record stays in its slot.
  EXPECT_TRUE(Dropped(Battle({Record(10, kWeaponOwner)}) + Record(11, kWeaponOwner).substr(0, 5)));
  EXPECT_EQ(Slot(1).weaponNumber, 10);
  EXPECT_EQ(Slot(2).weaponNumber, 0);
  // One byte is missing from the record, and no notice appears: a gain is told only once its
  // record is whole.
  EXPECT_TRUE(Dropped(Bytes{T().gained}.str() + Record(12, kWeaponOwner).substr(1)));
  EXPECT_TRUE(TakeActivityNotices().empty());
  EXPECT_TRUE(Dropped(Bytes{T().values, 1, 0, 2}));
  EXPECT_TRUE(Dropped(Bytes{T().removed, 1}));
  EXPECT_EQ(Slot(1).weaponNumber, 10);
  EXPECT_FALSE(Dropped(Bytes{T().battle, 0, 0})) << "a bare count is no record";
}

INSTANTIATE_TEST_SUITE_P(Tables, ActivityWeaponsTest, ::testing::Values(kSmall, kLarge));

TEST_F(ActivityCaseTest, TheAttributeSettingResultNamesItsTextAndOtherResultsNothing) {
  // Result n names entry n - 1, so 1 to 6 cover the array; 0 and 7 are the values just outside it.
  const char* texts[] = {"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥",
                         "合成失败"};
  for (uint8_t result = 1; result <= 6; ++result) {
    Activity(Bytes{78, result});
    EXPECT_EQ(TakeActivityNotices(), Strings{texts[result - 1]});
  }
  for (const uint8_t result : {0, 7, 255}) Activity(Bytes{78, uint8_t(result)});
  EXPECT_TRUE(TakeActivityNotices().empty());
}

}  // namespace
