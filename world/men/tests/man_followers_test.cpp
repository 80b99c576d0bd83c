// What follows a man: the records' carriage and pet fields, the followers sent after each leg
// and stopped with him, their step in his update, their places in the draw list, the escort's
// appear hold, and what the own man takes across a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/man_fixture.h"

namespace {

// A 90-byte man record with the carriage kind, the named carriage, and the pet.
std::string FollowedManRecord(uint16_t carriage, uint16_t named, const std::string& namedName,
                              uint16_t pet, const std::string& petName, uint8_t petNameLength) {
  // The fields up to the pet's name length fill bytes 0 to 78, which leaves bytes 79 to 88, ten
  // bytes, for the name.
  Bytes b;
  b.U16(640).U16(480).U8(3).ShortText("Bob", 17).ShortText("", 17);
  b.U16(0).U16(0).U16(0).U8(1).U8(1);
  b.U16(0).U16(0).U16(0).U16(2000).U8(0).U8(0).U8(0).U8(0).U8(0);
  b.U16(carriage).U8(0).U16(named).ShortText(namedName, 11).U16(pet);
  std::string record = b.str();
  // The length is passed apart from the name, so a test can claim more bytes than the field has.
  record += char(petNameLength);
  record += petName;
  // Pads or cuts to 89 bytes, so the closing byte is at offset 89 whatever the name's length.
  record.resize(89, '\0');
  record += char(20);
  return record;
}

class ManFollowersTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    SceneCtrl.Create();
  }
};

// The plain carriage kind goes to slot 1 and the named one to slot 2. Each follower starts at the
// record's own place, 640, 480, and takes its figure from its kind: 43001 gives 10136.
TEST_F(ManFollowersTest, TheRecordsCarriageAndPetFieldsAttachFollowers) {
  Twb_Man& man = Add(7);
  std::string data = FollowedManRecord(43001, 47040, "阿镖", 52003, "小白", 4);
  man.ReadManRecord(data);
  ASSERT_NE(man.Carriage(Twb_Man::kFirstCarriage), nullptr);
  EXPECT_EQ(man.Carriage(1)->figure, 10136);
  EXPECT_EQ(man.Carriage(2)->kind, 47040);
  EXPECT_EQ(man.Carriage(2)->GetName(), "阿镖") << "the record's name in place of the kind's";
  EXPECT_EQ(std::make_pair(man.Carriage(1)->walk.x, man.Carriage(1)->walk.y),
            std::make_pair(640, 480));
  ASSERT_NE(man.pet, nullptr);
  EXPECT_EQ(man.pet->kind, 52003);
  EXPECT_EQ(man.pet->figure, 20500);
  EXPECT_EQ(man.pet->name, "小白");
  EXPECT_EQ(std::make_pair(man.pet->walk.x, man.pet->walk.y), std::make_pair(640, 480));
  EXPECT_EQ(man.horse, nullptr);

  // The join record carries the same fields; an empty field keeps what he has.
  std::string join = Bytes().U16(700).U16(500).U8(6).Zeros(13).U16(51501).Zeros(48 - 20).str();
  // The carriage kind is at offset 18 of the 48 bytes (2 + 2 + 1 + 13) and the rest after it is
  // zero. So 51501 replaces the kind in slot 1, while slot 2 and the pet, whose fields are 0,
  // stay.
  man.ReadJoinRecord(join);
  EXPECT_EQ(man.Carriage(1)->kind, 51501);
  EXPECT_EQ(man.Carriage(2)->kind, 47040);
  EXPECT_EQ(man.pet->kind, 52003);
}

// An unknown kind still makes a follower, with figure 0, so the walking and drawing code has to
// cope with such followers. The pet's name claims 200 bytes where its field has ten.
TEST_F(ManFollowersTest, UnknownKindsAndOverlongNamesAreHarmless) {
  Twb_Man& man = Add(8);
  std::string data = FollowedManRecord(65535, 65535, "", 60000, std::string(10, 'x'), 200);
  man.ReadManRecord(data);
  EXPECT_EQ(man.Carriage(1)->figure, 0) << "an unknown kind draws nothing";
  EXPECT_EQ(man.pet->kind, 60000);
  EXPECT_EQ(man.pet->figure, 0);
  EXPECT_EQ(man.pet->name, std::string(10, 'x')) << "the name stops at its field";
  man.StartLeg(900, 900);
  // Nothing is compared from here on: the updates and the draw list only have to get through
  // followers without a figure.
  for (int i = 0; i < 5; ++i) {
    wb_NowTime += 100;
    man.Update();
  }
  MapCtrl.Create();
  ManManager->AddMenToDrawList(0, 0);
}

// The leg goes straight up from y 400 to y 100, so a follower that has moved has a y below 400.
// Slot 2 stays empty.
TEST_F(ManFollowersTest, FollowersGoAfterEachLegAndStopWithHim) {
  Twb_Man& man = Add(9);
  man.PlaceAt(400, 400, 4);
  man.AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  man.AttachCarriage(Twb_Man::kThirdCarriage, 51019);
  man.AttachCarriage(Twb_Man::kFourthCarriage, 43001);
  SetPetFromRecord(man, 52003, "小白");
  // Mounting alone gives him a horse that walks after him; it is ridden only after StartRiding.
  man.MountHorse(1);
  man.WalkTo(400, 400, 400, 100);
  // The followers are sent off by the start of the leg itself, before the clock moves or any
  // update runs.
  for (int32_t slot : {1, 3, 4}) EXPECT_EQ(man.Carriage(slot)->moving, 1) << slot;
  EXPECT_EQ(man.pet->moving, 1);
  EXPECT_EQ(man.horse->state, Twb_Horse::kFollowing);
  // Three in the formation (carriages 1 and 4 and the horse): the horse takes the last place.
  EXPECT_EQ(man.horse->walk.targetX, 400 + 28);
  wb_NowTime += 500;
  man.Update();
  EXPECT_LT(man.Carriage(1)->walk.y, 400);
  EXPECT_LT(man.pet->walk.y, 400);
  EXPECT_LT(man.horse->walk.y, 400);
  man.StopAtCurrentPosition();
  EXPECT_EQ(man.Carriage(1)->moving, 0);
  EXPECT_EQ(man.Carriage(4)->moving, 1) << "only carriages 1 and 2 stop";
  EXPECT_EQ(man.pet->moving, 0);
  EXPECT_EQ(man.horse->state, Twb_Horse::kStanding);

  // A click walk leaves the own pet that is away at work where it is; a walk report does not.
  Twb_Man& own = Own();
  SetPetFromRecord(own, 52001, "");
  // Both flags are set, and below only workingAway is cleared: outWandering alone does not keep
  // the pet from following.
  own.pet->outWandering = own.pet->workingAway = 1;
  own.StartLeg(600, 600);
  EXPECT_EQ(own.pet->moving, 0);
  own.pet->workingAway = 0;
  own.StartLeg(600, 600);
  EXPECT_EQ(own.pet->moving, 1);
}

// Followers get draw items of their own, found by the follower's address. Each carriage adds one
// item of kind kCar, so slots 1 and 3 make two.
TEST_F(ManFollowersTest, FollowersJoinTheDrawListBehindTheirMan) {
  MapCtrl.Create();
  Own().SetMap(1001);
  Twb_Man& man = Add(10);
  man.SetMap(1001);
  man.PlaceAt(300, 300, 4);
  man.AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  man.AttachCarriage(Twb_Man::kThirdCarriage, 51019);
  SetPetFromRecord(man, 52003, "");
  man.MountHorse(0);
  man.StartRiding();
  ManManager->AddMenToDrawList(0, 0);
  std::vector<MapObjectKind> kinds;
  for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i) kinds.push_back(MapCtrl->DrawItem(i).Kind);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), MapObjectKind::kCar), 2);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), MapObjectKind::kPet), 1);
  const TDrawItem* horse = MapCtrl->FindDrawItem(man.horse.get());
  ASSERT_NE(horse, nullptr);
  EXPECT_EQ(std::make_pair(horse->FootX, horse->FootY), std::make_pair(299, 300))
      << "a ridden horse one pixel left of its rider";
  // The difference from item 0 is the place in the list. A lower place is drawn earlier and so
  // lies underneath.
  EXPECT_LT(horse - &MapCtrl->DrawItem(0), MapCtrl->FindDrawItem(&man) - &MapCtrl->DrawItem(0))
      << "drawn under him";
}

// The hold lasts while less than 2000 ms have passed since appearTime: at 1999 ms it still stands,
// at exactly 2000 it is over. DrawBody called within that time must leave the field set.
TEST_F(ManFollowersTest, AManHeldBackByHisEscortIsNotDrawnForTwoSeconds) {
  Twb_Man& man = Add(11);
  man.appearHold = 1;
  man.appearTime = wb_NowTime;
  EXPECT_TRUE(man.HeldBack());
  wb_NowTime += 1999;
  man.DrawBody(0, 0);
  EXPECT_EQ(man.appearHold, 1);
  wb_NowTime += 1;
  EXPECT_FALSE(man.HeldBack());
  man.DrawBody(0, 0);
  EXPECT_EQ(man.appearHold, 0) << "the hold is over";
  Own().appearHold = 1;
  Own().appearTime = wb_NowTime;
  EXPECT_FALSE(Own().HeldBack()) << "never the own man";
}

// The order matters: KeepHorseForChange comes before SaveOwnManAndClear, which removes all men,
// and RebuildOwnMan then makes a new own man from what was saved. Carriages and the horse come
// from the old man, the pet's values from the role's record.
TEST_F(ManFollowersTest, TheOwnMansFollowersComeAlongAcrossASceneChange) {
  Twb_Role& role = wb_Role1.Create();
  role.SetRoleId(kOwnId);
  role.selectedPet = 2;
  role.pets[2].name = "小白";
  role.pets[2].itemId = 52003;
  role.pets[2].satiety = 70;
  role.selectedMercenary = 1;
  role.mercenaries[1].name = "阿大";
  role.mercenaries[1].id = 43004;
  Own().AttachCarriage(Twb_Man::kFirstCarriage, 47040);
  Own().AttachCarriage(Twb_Man::kNamedCarriage, 43004, "阿大");
  // The pet is given by its item id, which matches the record in place 2, the selected one.
  role.GivePetToOwnMan(52003);
  Own().MountHorse(2);
  // Values unlike a new horse's, to show that the horse's own state is carried along and not only
  // its kind.
  Own().horse->food = 333;
  Own().horse->value = 4242;
  Own().StartRiding();
  ManManager->KeepHorseForChange();
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(100, 200);
  // Fetched again after the rebuild, as a reference taken before the change would point to a man
  // who is gone.
  Twb_Man& own = Own();
  ASSERT_NE(own.Carriage(1), nullptr);
  EXPECT_EQ(own.Carriage(1)->kind, 47040);
  EXPECT_EQ(own.Carriage(2)->kind, 43004);
  EXPECT_EQ(own.Carriage(2)->GetName(), "阿大");
  ASSERT_NE(own.pet, nullptr);
  EXPECT_EQ(own.pet->name, "小白");
  EXPECT_EQ(own.pet->satiety, 70) << "the new pet shows the record";
  ASSERT_NE(own.horse, nullptr);
  EXPECT_EQ(own.horse->kind, 2);
  EXPECT_EQ(own.horse->food, 333);
  EXPECT_EQ(own.horse->value, 4242u);
  EXPECT_EQ(own.riding, 1);
  EXPECT_EQ(own.horse->state, Twb_Horse::kRidden);
  // Without keeping it the horse stays behind.
  ManManager->SaveOwnManAndClear();
  // KeepHorseForChange holds for one change only. The second change was made without it, so the
  // horse is lost while the carriages still come along.
  ManManager->RebuildOwnMan(100, 200);
  EXPECT_EQ(Own().horse, nullptr);
  EXPECT_NE(Own().Carriage(1), nullptr);
}

}  // namespace
