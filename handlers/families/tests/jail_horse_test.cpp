// Message 175 (the jail and rescues) and message 172 past its first sub-code (horses, the stable,
// the pet shark and the mall's recommended goods).
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "base/errors.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/pet_fixture.h"
#include "windows/items/pets/horse_forms.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_shark.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"
#include "windows/chat/lists/panel_values.h"

namespace {

// A jail entry: [player id:4][jail time:4].
std::string Prisoner(int32_t id, int32_t time) {
  // An entry is two 32-bit numbers, eight bytes in all. The list tests rely on that size when they
  // use seven loose bytes as an entry cut one byte short.
  return Bytes().I32(id).I32(time).str();
}

class JailTest : public PetFamilyTest {};

// The first body holds two leading bytes, one whole entry and seven bytes more, and only the whole
// entry reaches the list. The player is added first because the line shows his name beside the id
// and time.
TEST_F(JailTest, TheListHoldsWholeEntriesOnly) {
  AddPlayer(kOtherId, "Him");
  Jail(1, Bytes().U16(0).Raw(Prisoner(kOtherId, 50)).Raw("1234567").str());
  EXPECT_EQ(TakeCalls(), (Strings{"SetEntries 601:Him:50", "ShowList 0"}));
  // Seven bytes are less than one entry, so this counts as an empty jail: the notice appears and
  // the list is hidden instead of shown.
  Jail(1, Bytes().U16(0).Raw("1234567").str());
  EXPECT_EQ(TakeCalls(), Strings{"HideLater"});
  EXPECT_EQ(TakeNotices(), Strings{"目前无任何人在监狱里...@0"});
  // A negative player id is refused with RangeError even though the entry has its full length.
  EXPECT_THROW(Jail(1, Bytes().U16(0).I32(-1).I32(5).str()), RangeError);
}

// The limit lies between 96 and 97: a time of 97 gives the refusal, a time of 96 starts the
// battle. The time is taken from the entry with the own id, so the other player's 10 in the first
// list does not open the way.
TEST_F(JailTest, TheEscapeWaitsForTheOwnJailTime) {
  jailMode = 3;
  escapeTarget = 20000;
  Jail(1, Bytes().U16(0).Raw(Prisoner(kOtherId, 10)).Raw(Prisoner(kOwnId, 97)).str());
  EXPECT_EQ(TakeNotices(), Strings{"玩家监禁时间大于三天不能逃狱@0"});
  EXPECT_TRUE(TakeRequests().empty());
  // Without an entry for the own player there is no time to judge, and the answer is the same
  // refusal.
  Jail(1, Bytes().U16(0).Raw(Prisoner(kOtherId, 10)).str());
  EXPECT_EQ(TakeNotices(), Strings{"玩家监禁时间大于三天不能逃狱@0"});
  Jail(1, Bytes().U16(0).Raw(Prisoner(kOwnId, 96)).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(SceneCtrl->battleSetup.battleKind, 1);
  EXPECT_EQ(SceneCtrl->battleSetup.setupByte3, 1) << "the escape's battle type";
  EXPECT_EQ(TakeRequests().size(), 1u);
}

// The name in the first notice comes from jailRescuedName, as no player with this id has been
// added yet. Result 3 with the list present gives the notice and one request; result 2 with the
// list gone gives its notice alone.
TEST_F(JailTest, RescueResultsNameThePlayerAndAnswer) {
  jailListExists = true;
  jailRescuedName = "Chosen";
  Jail(2, Bytes().U16(0).I32(kOtherId).U8(3).str());
  EXPECT_EQ(TakeNotices(), Strings{"Chosen不在线上，救人失败！@0"});
  EXPECT_EQ(TakeRequests(), Strings{"8B 01 02 01"});
  jailListExists = false;
  Jail(2, Bytes().U16(0).I32(kOtherId).U8(2).str());
  EXPECT_EQ(TakeNotices(), Strings{"银两不足，救人失败！@0"});
  EXPECT_TRUE(TakeRequests().empty());
  // Sub-code 4 carries only the rescuer's id, and the box takes his name from the held players, so
  // he must be added before the message.
  AddPlayer(kOtherId, "Him");
  Jail(4, Bytes().I32(kOtherId).str());
  EXPECT_EQ(CloseBox(), "你被Him搭救出来了，好好谢谢他吧。");
}

// The server's word on the seized man: a reachable man is fought as a PK of battle type 7.
TEST_F(JailTest, AConfirmedPublicEnemyIsAttackedWhenReachable) {
  Twb_Man& him = AddMan(kOtherId, "Him");  // beside the own man
  // The panel keeps an index into the man manager and not an id, so it can be read only after the
  // man has been added.
  Panel().seizedManIndex = ManManager->GetIndexById(kOtherId);
  Jail(3, Bytes().I32(kOtherId).U8(1).str());
  EXPECT_EQ(SceneCtrl->battleSetup.battleKind, 1);
  EXPECT_EQ(SceneCtrl->battleSetup.setupByte3, 7) << "the seizure's battle type";
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // [48][target:4][1][1][1]..[0][7]
  EXPECT_EQ(sent[0].substr(0, 20), "30 59 02 00 00 01 01");
  // The request is compared as hex text in which a byte takes three characters with its space.
  // Twenty characters are bytes 0 to 6, and offset 27 is byte 9, so this checks bytes 9 and 10.
  EXPECT_EQ(sent[0].substr(27, 5), "00 07");
  // On another map, or with nobody at the index, nothing happens.
  him.SetMap(kMap + 1);
  Jail(3, Bytes().I32(kOtherId).U8(1).str());
  Panel().seizedManIndex = -1;
  Jail(3, Bytes().I32(kOtherId).U8(1).str());
  EXPECT_TRUE(TakeRequests().empty());
}

// The test puts the role in no school, so result 0 must end without a box and without a request.
TEST_F(JailTest, AnAttackRefusedOnlyTellsMembersOfASchool) {
  Jail(3, Bytes().I32(0).U8(0).str());
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(TakeRequests().empty());
}

// The body is the id, the look and then the role kind. A man found on the map takes both values
// himself; otherwise they go to the own role if the id is its own.
TEST_F(JailTest, JailLooksReachTheOwnRoleOffTheMap) {
  Twb_Man& other = AddMan(kOtherId, "Him");
  Jail(5, Bytes().I32(kOtherId).U8(9).U8(4).str());
  EXPECT_EQ(other.GetLook(), 9);
  EXPECT_EQ(other.GetRoleKind(), 4);
  // The own role whose man is not on the map.
  wb_Role1->SetRoleId(700);
  Jail(5, Bytes().I32(700).U8(7).U8(3).str());
  EXPECT_EQ(wb_Role1->look, 7);
  EXPECT_EQ(wb_Role1->roleKind, 3);
}

class HorseTest : public PetFamilyTest {
 protected:
  // The pointer is followed without a check, so the fixture must have placed the own man before a
  // test calls this.
  Twb_Man& Own() { return *ManManager->ownMan; }
};

// With a maximum of 100, food 9 brings the warning and food 10 does not. Food 0 takes the horse
// away altogether, with a notice of its own.
TEST_F(HorseTest, TheOwnHorsesFood) {
  Own().MountHorse(0);
  Own().horse->foodMax = 100;
  Horse(4, Bytes().U16(9).str());
  EXPECT_EQ(TakeNotices(), Strings{"马儿快饿死了@0"});
  Horse(4, Bytes().U16(10).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Own().horse->food, 10);
  wb_Role1->horseShape = 5;
  Horse(4, Bytes().U16(0).str());
  EXPECT_EQ(Own().horse, nullptr);
  EXPECT_EQ(TakeNotices(), Strings{"马儿回马厩@0"});
  // Without a horse only the role's value changes.
  Horse(4, Bytes().U16(0).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(wb_Role1->horseWord1, 0);
}

// A record is the man's id, a byte that is 1 when he has a horse, the horse's shape and its name.
// The kind kept on the man is one less than the shape sent: 3 becomes 2. The second record names a
// man this test never adds, and the first must take effect all the same.
TEST_F(HorseTest, HorsesOfMenMountThenRide) {
  Twb_Man& other = AddMan(kOtherId, "Him");
  Horse(7, Bytes()
               .I32(kOtherId)
               .U8(1)
               .U8(3)
               .ShortText("老马", 11)
               .I32(999)
               .U8(1)
               .U8(2)
               .ShortText("x", 11)
               .str());
  ASSERT_NE(other.horse, nullptr);
  EXPECT_EQ(other.horse->kind, 2);
  EXPECT_EQ(other.horse->name, "老马");
  EXPECT_EQ(other.riding, 1);
  // The same man with zeros and an empty name loses his horse.
  Horse(7, Bytes().I32(kOtherId).U8(0).U8(0).ShortText("", 11).str());
  EXPECT_EQ(other.horse, nullptr);
  EXPECT_THROW(Horse(5, Bytes().I32(-3).str()), RangeError);
}

// The body is the id, a position and a target. In the first message the target 300,200 is where
// the man already stands, so the position 10,20 is ignored. In the second the target 30,40 is
// elsewhere, and he is put at 10,20.
TEST_F(HorseTest, AManAtHisTargetStaysWhereHeIs) {
  Twb_Man& other = AddMan(kOtherId, "Him", kMap, 300, 200);
  Horse(11, Bytes().I32(kOtherId).U16(10).U16(20).U16(300).U16(200).str());
  EXPECT_EQ(other.GetX(), 300);
  EXPECT_EQ(other.GetY(), 200);
  Horse(11, Bytes().I32(kOtherId).U16(10).U16(20).U16(30).U16(40).str());
  EXPECT_EQ(other.GetX(), 10);
  EXPECT_EQ(other.GetY(), 20);
}

TEST_F(HorseTest, TheStableAndTheOwnHorse) {
  // An empty body is a stable without horses and is answered with a notice, while 110 bytes, five
  // times 22, are refused below.
  Horse(8);
  EXPECT_EQ(TakeNotices(), Strings{"没有马匹可领@0"});
  EXPECT_THROW(Horse(8, std::string(5 * 22, '\x01')), RangeError);
  // The role keeps the shape as sent, 3, and the man's horse gets kind 2, one less. Of the two
  // 16-bit numbers the second, 80, becomes the horse's food maximum.
  Horse(9, Bytes{1, 3}.ShortText("黑风", 11).I32(1234).U16(40).U16(80).U8(6).str());
  EXPECT_EQ(wb_Role1->horseShape, 3);
  EXPECT_EQ(wb_Role1->horseName, "黑风");
  EXPECT_EQ(wb_Role1->horseStableByte, 6);
  ASSERT_NE(Own().horse, nullptr);
  EXPECT_EQ(Own().horse->kind, 2);
  EXPECT_EQ(Own().horse->foodMax, 80);
  // The whole body is the horse's name, with no length in front, and goes straight into the
  // notice.
  Horse(10, "老马");
  EXPECT_EQ(TakeNotices(), Strings{"马厩中的马儿 老马 老死@0"});
}

// The body is the training, the trainings of today and the points. Both messages bring training
// 30, so the rise is told only once, yet the window is shown the values each time.
TEST_F(HorseTest, TheSharksTraining) {
  sharkMenuOpen = true;
  Horse(15, Bytes().U16(30).U8(1).U8(2).str());
  Horse(15, Bytes().U16(30).U8(5).U8(6).str());
  EXPECT_EQ(TakeNotices(), Strings{"训练度上升30@0"});
  // This is a reference to the live record, so the checks after the later messages see their
  // changes without fetching it again.
  const PetSharkRecord& shark = OwnPetShark();
  EXPECT_EQ(shark.trainingsToday, 5);
  EXPECT_EQ(shark.points, 6);
  EXPECT_EQ(TakeCalls(), (Strings{"ShowTraining 30 2", "ShowTraining 30 6"}));
  // Lower training stops after storing it.
  Horse(19, Bytes().U16(10).U8(9).U8(9).str());
  EXPECT_EQ(shark.training, 10);
  EXPECT_EQ(shark.gamesToday, 0);
  Horse(20, "大白鲨");
  EXPECT_EQ(shark.name, "大白鲨");
  // Sub-code 17 clears the record's name, just set by sub-code 20.
  Horse(17);
  EXPECT_EQ(shark.name, "");
}

// The whole record (172.14) lands in its named fields; a name's length byte beyond 16 is cut to
// the field, and a record shorter than 74 bytes changes nothing.
TEST_F(HorseTest, TheSharkRecordIsReadIntoItsFields) {
  // The doubles are copied bit for bit into integers because the builder appends them as 64-bit
  // numbers. 1.5, 2.5 and 3.5 are exact in binary, so they can be compared for equality
  // afterwards.
  double a = 1.5, b = 2.5, c = 3.5;
  uint64_t bits[3];
  std::memcpy(&bits[0], &a, 8), std::memcpy(&bits[1], &b, 8), std::memcpy(&bits[2], &c, 8);
  const std::string record = Bytes()
                                 .U8(20)
                                 .Raw("ABCDEFGHIJKLMNOP")
                                 .I32(-3)
                                 .U8(40).U8(41).U8(42).U8(43)
                                 .U8(11).U8(4).U16(300).U8(5)
                                 .U8(1).U8(9).U8(7).U8(8)
                                 .Zeros(4)
                                 .U64(bits[0]).U64(bits[1]).U64(bits[2])
                                 .Zeros(12)
                                 .str();
  // The parts add up as 17 for the name with its length byte, 4 for the id, 4 attributes, 5 up to
  // the points, 4 counters, 4 zeros, 24 for the doubles and 12 zeros.
  ASSERT_EQ(record.size(), 74u);
  Horse(14, record);
  const PetSharkRecord& shark = OwnPetShark();
  EXPECT_EQ(shark.name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(shark.id, -3);
  EXPECT_EQ(shark.attributes, (std::array<uint8_t, 4>{40, 41, 42, 43}));
  EXPECT_EQ(shark.fullness, 11);
  EXPECT_EQ(shark.colour, 4);
  EXPECT_EQ(shark.training, 300);
  EXPECT_EQ(shark.points, 5);
  EXPECT_EQ(shark.resetPillsTaken, 1);
  EXPECT_EQ(shark.qiankunPillsTaken, 9);
  EXPECT_EQ(shark.trainingsToday, 7);
  EXPECT_EQ(shark.gamesToday, 8);
  EXPECT_EQ(shark.valueA, 1.5);
  EXPECT_EQ(shark.valueB, 2.5);
  EXPECT_EQ(shark.valueC, 3.5);
  EXPECT_THROW(Horse(14, record.substr(0, 73)), RangeError);
  EXPECT_EQ(OwnPetShark().id, -3) << "a cut record is dropped";
  // The attributes arrive together or not at all.
  EXPECT_THROW(Horse(22, Bytes().U8(1).U8(2).U8(3).U8(4).str()), RangeError);
  // Four attribute bytes without the points byte behind them are refused, and the first attribute
  // is still the 40 of the whole record.
  EXPECT_EQ(OwnPetShark().attributes[0], 40);
  Horse(22, Bytes().U8(1).U8(2).U8(3).U8(4).U8(6).str());
  EXPECT_EQ(OwnPetShark().attributes, (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(OwnPetShark().points, 6);
}

// The first message closes the race menu and then hands the race its sub-code and body. Once the
// race runs, sub-code 28 is handed on without closing the menu again, and sub-code 25 is not
// handed on at all.
TEST_F(HorseTest, TheSharkRaceStartsItsGame) {
  Horse(28, "ab");
  EXPECT_EQ(SceneCtrl->miniGameNumber, 59u);
  EXPECT_EQ(TakeCalls(), (Strings{"CloseRaceMenu", "HandRace 28 ab"}));
  raceRunning = true;
  Horse(28, "c");
  Horse(25, "d");
  EXPECT_EQ(TakeCalls(), Strings{"HandRace 28 c"});
}

TEST_F(HorseTest, TheMallsRecommendedItemsAreKeptWhole) {
  // The zero in the middle keeps its place instead of being skipped, and 63068 comes through only
  // if the numbers are read as unsigned 16-bit values.
  Horse(52, Bytes().U16(28019).U16(0).U16(63068).str());
  ASSERT_TRUE(StageTables);
  EXPECT_EQ(StageTables->mallRecommendedItems, (std::array<uint16_t, 3>{28019, 0, 63068}));
  // A cut body changes none of them.
  EXPECT_THROW(Horse(52, Bytes().U16(1).U16(2).str()), RangeError);
  EXPECT_EQ(StageTables->mallRecommendedItems, (std::array<uint16_t, 3>{28019, 0, 63068}));
}

// The horse, the open shark menu, the jail list and jail mode 3, in which a list is checked for
// the escape, are set beforehand so that the damaged bodies also meet the handlers in these
// states.
TEST_F(HorseTest, CutAndFuzzedBodiesAreDroppedSafely) {
  Own().MountHorse(0);
  sharkMenuOpen = true;
  SendCutAndFuzzed(&PetFamilyTest::Horse, 60);
  jailListExists = true;
  jailMode = 3;
  SendCutAndFuzzed(&PetFamilyTest::Jail, 8);
}

}  // namespace
