// The street-child registry's entries: storing, removing, the records it hands back, expiry.
#include "features/society/children/child_kids.h"

#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/society/children/tests/kid_records.h"

namespace {

// Drives the registry on its own, with no scene or map, feeding it the two kinds of record that
// tell of a child: one for a child away, with its route, and one for a follower, with its place
// and work. Both kinds share one set of entries, found again by child id, and Top stays one past
// the highest entry in use. Arrival times are read from wb_NowTime, so each test starts the clock
// at 50,000 ms and puts it back to 0 afterwards.
class KidRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { wb_NowTime = 50'000; }
  void TearDown() override { wb_NowTime = 0; }

  TVorn_KidManager kids;
};

// The same id keeps its entry; a new one takes the first hole, else goes on top.
TEST_F(KidRegistryTest, EntriesAreReusedByIdThenHolesThenTop) {
  EXPECT_EQ(kids.StoreAway(AwayRecord(11, 5, 121)), 0);
  EXPECT_EQ(kids.StoreFollower(FollowerRecord(12, 0, 300, 400)), 1);
  EXPECT_EQ(kids.StoreAway(AwayRecord(13, 6, 642)), 2);
  // Child 11 was stored as away; its follower record lands in the same entry 0, because the id
  // alone decides, not the kind of record.
  EXPECT_EQ(kids.StoreFollower(FollowerRecord(11, 0, 5, 6)), 0);
  kids.RemoveKid(12);
  EXPECT_EQ(kids.Top, 3) << "a hole below the top leaves the top";
  EXPECT_EQ(kids.IndexOfKid(12), -1);
  EXPECT_EQ(kids.StoreAway(AwayRecord(14, 5, 121)), 1);
  EXPECT_EQ(kids.StoreAway(AwayRecord(15, 5, 121)), 3);
  EXPECT_EQ(kids.Top, 4);
  EXPECT_EQ(kids.IndexOfKid(0), -1) << "empty entries are no child";
}

TEST_F(KidRegistryTest, RemovingTheTopEntryLowersTopPastHoles) {
  for (int32_t id = 1; id <= 4; ++id) kids.StoreAway(AwayRecord(id, 5, 121));
  kids.RemoveKid(2);
  kids.RemoveKid(3);
  EXPECT_EQ(kids.Top, 4);
  // Entries 1 and 2 are already holes, so emptying entry 3 takes Top from 4 straight down to 1,
  // just past child 1.
  kids.RemoveKid(4);
  EXPECT_EQ(kids.Top, 1);
  kids.RemoveKid(99);
  EXPECT_EQ(kids.Top, 1);
  kids.RemoveKid(1);
  EXPECT_EQ(kids.Top, 0);
}

TEST_F(KidRegistryTest, AwayRecordsKeepRouteProgressCostumeAndArrival) {
  const int32_t index = kids.StoreAway(AwayRecord(30'000'007, 6, 9851, 42, 777));
  // The reference stays good for the whole test: the follower record below has the same id and so
  // rewrites this very entry.
  const KidEntry& kid = kids.Entries[size_t(index)];
  EXPECT_EQ(kid.id, 30'000'007);
  EXPECT_EQ(kid.look, 3);
  EXPECT_EQ(kid.sexAge, 0x85);
  EXPECT_EQ(kid.worn, (std::array<uint16_t, 3>{101, 103, 106}));
  EXPECT_EQ(kid.name, "Kid");
  EXPECT_EQ(kid.state, 6);
  EXPECT_EQ(kid.route, 9851);
  EXPECT_EQ(kid.progress, 42);
  EXPECT_EQ(kid.costume, 777);
  EXPECT_EQ(kid.arrivalTime, 50'000u);
  // The follower record of the same child refreshes its place and work, not its trip.
  wb_NowTime = 60'000;
  kids.StoreFollower(FollowerRecord(30'000'007, 0, 320, 480, 45014, 9));
  EXPECT_EQ(kid.state, 0);
  EXPECT_EQ(kid.x, 320);
  EXPECT_EQ(kid.y, 480);
  EXPECT_EQ(kid.workItem, 45014);
  EXPECT_EQ(kid.workSpot, 9);
  EXPECT_EQ(kid.route, 9851);
  EXPECT_EQ(kid.arrivalTime, 50'000u);
}

TEST_F(KidRegistryTest, ALongNameKeepsSixteenBytes) {
  const std::string name(16, 'n');
  kids.StoreAway(KidHead(5, 5, name, 40).U16(121).U8(0).U16(0).str());
  EXPECT_EQ(kids.Entries[0].name, name);
  // The shorter name must replace all sixteen bytes, leaving no tail of the old one behind it.
  kids.StoreAway(KidHead(5, 5, "Bo").U16(121).U8(0).U16(0).str());
  EXPECT_EQ(kids.Entries[0].name, "Bo");
}

// The record a follower is put on the map with: its place at 33 and 35, its work item at 30,
// no costume.
TEST_F(KidRegistryTest, TheHandedBackRecordIsAChildRecord) {
  kids.StoreFollower(FollowerRecord(30'000'009, 0, 0x1234, 0x0567, 45002, 3));
  // The away record sets state 5 and costume 900 but leaves the place and work item of the
  // follower record, so the record handed back mixes both: state 5 with the old x, y and item. Its
  // work spot is 0, although 3 was stored.
  kids.StoreAway(AwayRecord(30'000'009, 5, 121, 0, 900));
  std::string record = "old";
  EXPECT_EQ(kids.GetKidRecord(30'000'009, record), 0);
  ASSERT_EQ(record.size(), TVorn_KidManager::kChildRecordBytes);
  std::string expected = FollowerRecord(30'000'009, 5, 0x1234, 0x0567, 45002, 0);
  EXPECT_EQ(record, expected);
  // For an unknown child the caller's string is emptied too, so an earlier record can't be taken
  // for this child's.
  EXPECT_EQ(kids.GetKidRecord(44, record), -1);
  EXPECT_TRUE(record.empty());
}

TEST_F(KidRegistryTest, StatesChangeOnlyForKnownChildren) {
  kids.StoreFollower(FollowerRecord(8, 0, 1, 1));
  kids.SetKidState(8, 7);
  kids.SetKidState(9, 5);
  EXPECT_EQ(kids.Entries[0].state, 7);
  EXPECT_EQ(kids.IndexOfKid(9), -1);
}

// Children away vanish 155 s after their last news; followers and stopped workers stay.
TEST_F(KidRegistryTest, OnlyChildrenAwayExpire) {
  kids.StoreAway(AwayRecord(1, 5, 121));
  kids.StoreAway(AwayRecord(2, 6, 121));
  kids.StoreFollower(FollowerRecord(3, 0, 1, 1));
  kids.StoreFollower(FollowerRecord(4, 7, 1, 1));
  wb_NowTime = 100'000;
  kids.StoreAway(AwayRecord(5, 5, 121));
  // The clock stands at 205,000: children 1 and 2 are exactly 155,000 ms old and child 5 is
  // 105,000 ms old. The limit must be passed, not just reached.
  wb_NowTime = 50'000 + TVorn_KidManager::kAwayLifetime;
  kids.ExpireAway();
  EXPECT_EQ(kids.Top, 5) << "155,000 ms is not yet more than 155,000";
  wb_NowTime += 1;
  kids.ExpireAway();
  EXPECT_EQ(kids.IndexOfKid(1), -1);
  EXPECT_EQ(kids.IndexOfKid(2), -1);
  EXPECT_EQ(kids.IndexOfKid(3), 2);
  EXPECT_EQ(kids.IndexOfKid(4), 3);
  EXPECT_EQ(kids.IndexOfKid(5), 4);
  // Now 255,001, so child 5, stored at 100,000, is 155,001 ms old.
  wb_NowTime += 50'000;
  kids.ExpireAway();
  EXPECT_EQ(kids.IndexOfKid(5), -1);
  EXPECT_EQ(kids.Top, 4) << "the last one gone, the top falls";
  wb_NowTime += 10'000'000;
  kids.ExpireAway();
  EXPECT_EQ(kids.Top, 4);
}

TEST_F(KidRegistryTest, AFullRegistryRefusesNewChildrenAndKeepsTheOld) {
  for (int32_t id = 1; id <= TVorn_KidManager::kEntries; ++id)
    ASSERT_EQ(kids.StoreAway(AwayRecord(id, 5, 121)), id - 1);
  EXPECT_EQ(kids.StoreFollower(FollowerRecord(5000, 0, 1, 1)), -1);
  EXPECT_EQ(kids.StoreAway(AwayRecord(5000, 5, 1)), -1);
  EXPECT_EQ(kids.Top, TVorn_KidManager::kEntries);
  // A full registry still takes news of a child it holds: id 2800 sits at index 2799 and gets its
  // new route.
  EXPECT_EQ(kids.StoreAway(AwayRecord(2800, 6, 642)), 2799);
  EXPECT_EQ(kids.Entries[2799].route, 642);
}

TEST_F(KidRegistryTest, ShortRecordsAreNotStored) {
  // A record that is too short is refused before an entry is taken, so Top stays 0.
  EXPECT_EQ(kids.StoreAway(AwayRecord(1, 5, 121).substr(0, 34)), -1);
  EXPECT_EQ(kids.StoreFollower(FollowerRecord(1, 0, 1, 1).substr(0, 38)), -1);
  EXPECT_EQ(kids.Top, 0);
}

}  // namespace
