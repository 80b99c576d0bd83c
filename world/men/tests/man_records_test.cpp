/*
 * Builds binary records byte by byte, hands them to a man's three readers and compares the fields
 * that result, then checks the display name and percentage taken from his player. ManRecord and
 * JoinRecord write their own heads and let SharedFields append the same tail, so a layout change
 * there moves both. ReadManRecord and ReadJoinRecord take their bytes off the front of the string
 * passed in, while ReadAppearance is given a temporary. The fixture creates the faction manager
 * before a record is read, because the title is looked up by sect id.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/tests/man_fixture.h"

namespace {

// The fields from the first effect item on, as both records carry them.
Bytes& SharedFields(Bytes& b, uint16_t goodEvil, uint8_t markState, uint8_t speed) {
  // goodEvil travels unsigned with 2000 as its zero: 2350 reads as 350 and 1500 as -500. The first
  // and third item ids end up in equipEffects[0] and [2].
  b.U16(41001).U16(41003).U16(41006).U16(goodEvil).U8(3).U8(0x42).U8(0x81).U8(1).U8(55);
  b.U16(0).U8(markState).U16(0).ShortText("", 11).U16(0).ShortText("", 11).U8(speed);
  return b;
}

// The record is 90 bytes: 47 up to the look byte, with both names padded to a fixed 17, then 43
// from SharedFields.
std::string ManRecord(const std::string& name, uint16_t goodEvil, uint8_t markState = 0) {
  Bytes b;
  b.U16(640).U16(480).U8(3).ShortText(name, 17).ShortText("nick", 17);
  b.U16(12).U16(34).U16(56).U8(7).U8(0x85);
  return SharedFields(b, goodEvil, markState, 40).str();
}

// The record is 48 bytes, a head of 5 and the shared 43. It carries no names, faction ids or look,
// so the reader has to leave those as they were.
std::string JoinRecord(uint16_t goodEvil, uint8_t markState = 0) {
  Bytes b;
  b.U16(700).U16(500).U8(6);
  return SharedFields(b, goodEvil, markState, 2).str();
}

// The block is 50 bytes. Map, x and y each take a U16 followed by a zero U16.
std::string Appearance(uint16_t map) {
  return Bytes()
      .I32(ManTest::kOwnId)
      .ShortText("ME", 17)
      .ShortText("second", 17)
      .U16(map)
      .U16(0)
      .U16(1200)
      .U16(0)
      .U16(900)
      .U16(0)
      .str();
}

class ManRecordsTest : public ManTest {
 protected:
  void SetUp() override {
    ManTest::SetUp();
    FactionManager.Create();  // the built-in sects with their names
  }
};

TEST_F(ManRecordsTest, TheManRecordFillsTheManAndHisPlayerAndIsRemovedFromTheData) {
  std::string data = ManRecord("Bob", 2350, 3) + "rest";
  ASSERT_EQ(data.size(), 94u);
  Twb_Man& man = Add(1);
  // He starts out walking so that the standing state checked at the end must come from the read.
  man.actionState = kManWalking;
  man.ReadManRecord(data);
  EXPECT_EQ(data, "rest");
  EXPECT_EQ(man.GetX(), 640);
  EXPECT_EQ(man.GetY(), 480);
  EXPECT_EQ(man.facing, 3);
  EXPECT_EQ(man.GetPlayerName(), "Bob");
  EXPECT_EQ(man.GetNickname(), "nick");
  EXPECT_EQ(man.player->sectId, 12);
  EXPECT_EQ(man.player->orgId, 34);
  EXPECT_EQ(man.player->partyId, 56);
  EXPECT_EQ(man.player->title, "峨嵋派") << "the name of sect 12";
  EXPECT_EQ(man.player->orgName, "") << "an organisation the manager does not know";
  EXPECT_EQ(man.GetRoleKind(), 7);
  EXPECT_EQ(man.GetLook(), 0x85);
  EXPECT_EQ(man.equipEffects[0].item, 41001);
  EXPECT_EQ(man.equipEffects[2].item, 41006);
  EXPECT_EQ(man.goodEvil, 350);
  EXPECT_EQ(man.killer, 3);
  EXPECT_EQ(man.status, 0x42);
  EXPECT_EQ(man.StatusKind(), 2);
  EXPECT_EQ(man.statusFlags, 0x81);
  EXPECT_EQ(man.factionRank, 1);
  EXPECT_EQ(man.rankNumber, 55);
  EXPECT_EQ(man.recordValue, 100u);
  // The mark state is not the kind itself: 3 in the record becomes kind 4, and 5 in the join test
  // becomes kind 2.
  EXPECT_EQ(man.timedMarkKind, 4);
  EXPECT_EQ(man.GetStep(), 540);
  EXPECT_EQ(man.actionState, kManStanding);
}

TEST_F(ManRecordsTest, AGoodEvilFieldBelow2000GivesANegativeValue) {
  std::string data = ManRecord("Bob", 1500);
  Twb_Man& man = Add(1);
  man.ReadManRecord(data);
  EXPECT_EQ(man.goodEvil, -500);
}

// The same state 3 gives another man kind 4, so the difference lies in whose record it is.
TEST_F(ManRecordsTest, TheOwnMansRecordSetsNoTimedMark) {
  std::string data = ManRecord("ME", 2000, 3);
  Own().ReadManRecord(data);
  EXPECT_EQ(Own().timedMarkKind, 0);
}

TEST_F(ManRecordsTest, AJoinRecordKeepsNamesFactionAndLook) {
  // The man record has to come first: it supplies the names, ids and look that the join record
  // must not disturb.
  std::string man90 = ManRecord("Bob", 2000);
  Twb_Man& man = Add(1);
  man.ReadManRecord(man90);
  man.teleport.active = 1;
  std::string data = JoinRecord(2100, 5);
  man.ReadJoinRecord(data);
  EXPECT_EQ(man.teleport.active, 0);
  EXPECT_TRUE(data.empty());
  EXPECT_EQ(man.GetX(), 700);
  EXPECT_EQ(man.GetY(), 500);
  EXPECT_EQ(man.facing, 6);
  EXPECT_EQ(man.goodEvil, 100);
  EXPECT_EQ(man.timedMarkKind, 2);
  EXPECT_EQ(man.GetStep(), 20);
  EXPECT_EQ(man.GetPlayerName(), "Bob");
  EXPECT_EQ(man.GetNickname(), "nick");
  EXPECT_EQ(man.player->sectId, 12);
  EXPECT_EQ(man.player->orgId, 34);
  EXPECT_EQ(man.GetLook(), 0x85);
}

TEST_F(ManRecordsTest, TheOwnMansBlockGivesNamesMapAndPlace) {
  Own().actionState = kManWalking;
  Own().ReadAppearance(Appearance(1000));
  EXPECT_EQ(Own().GetPlayerName(), "ME");
  EXPECT_EQ(Own().GetNickname(), "second");
  EXPECT_EQ(Own().map, 1000);
  EXPECT_EQ(Own().GetX(), 1200);
  EXPECT_EQ(Own().GetY(), 900);
  EXPECT_EQ(Own().facing, 4);
  EXPECT_EQ(Own().actionState, kManStanding);
  EXPECT_EQ(Own().fixedLook, 0);
  // Only the map differs from the first block, so the fixed look and its figure follow from map
  // 3345.
  Own().ReadAppearance(Appearance(3345));
  EXPECT_EQ(Own().fixedLook, 1);
  EXPECT_EQ(Own().fixedFigure, 10102);
}

// Each input is one byte short: 89 of 90, 47 of 48 and 49 of 50. A reader must find this out
// before it stores or removes anything, since the strings keep their size and the man keeps his
// initial place and empty name.
TEST_F(ManRecordsTest, ARecordCutShortIsARangeErrorAndNothingIsRead) {
  Twb_Man& man = Add(1);
  std::string man89 = ManRecord("Bob", 2350).substr(0, 89);
  EXPECT_THROW(man.ReadManRecord(man89), RangeError);
  EXPECT_EQ(man89.size(), 89u);
  std::string join47 = JoinRecord(2350).substr(0, 47);
  EXPECT_THROW(man.ReadJoinRecord(join47), RangeError);
  EXPECT_EQ(join47.size(), 47u);
  EXPECT_THROW(man.ReadAppearance(Appearance(1).substr(0, 49)), RangeError);
  EXPECT_EQ(man.GetX(), 0);
  EXPECT_EQ(man.GetPlayerName(), "");
}

TEST_F(ManRecordsTest, ReceivedNamesPassTheNameFilter) {
  // The escape \x41 ends before the x, which is no hex digit, so the name has three bytes, and the
  // first two come out as "}&".
  std::string data = ManRecord("\xFA\x41x", 2000);
  Twb_Man& man = Add(1);
  man.ReadManRecord(data);
  EXPECT_EQ(man.GetPlayerName(), "}&x");
}

// Edges are whole characters, not bytes: a space standing alone at an end becomes a line feed, but
// after 0x80 it is the second half of a character and stays.
TEST_F(ManRecordsTest, TheDisplayNameMarksBannedCharactersAtEitherEnd) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"\xA1\x40\x41\x42", "\xA1\xB7\x41\x42"},
      {"\x41\xA1\x40\x42", "\x41\xA1\x40\x42"},  // in the middle it stays
      {"\x41\x42\xFF\xFA", "\x41\x42\xA1\xB7"},
      {"\xA1\x40", "\xA1\xB7"},
      {"\xC8\x58\x41", "\xC8\x58\x41"},  // banned in names, but not an edge character
      {" ab ", "\nab\n"},
      {"a b", "a b"},
      {"\x80 ", "\x80 "},  // 0x80 starts a character
      {"ab\xB0", ""},      // ends inside a character
  };
  Twb_Man& man = Add(1);
  for (const auto& c : cases) {
    // Setting the name directly goes round the filter of received names, so the changes seen are
    // GetDisplayName's own.
    man.player->name = c.name;
    EXPECT_EQ(man.GetDisplayName(), c.shown) << c.name;
  }
  man.player = nullptr;
  EXPECT_EQ(man.GetDisplayName(), "");
  EXPECT_EQ(man.GetRoleKind(), 0);
}

TEST_F(ManRecordsTest, HomeServersComeBeforeNamesOnlyWhileTheConnectionShowsThem) {
  Twb_Man& man = Add(1);
  man.player->name = " Bob";
  man.serverName = "Eastwind";
  Commute.Create();
  EXPECT_EQ(man.GetDisplayName(), "\nBob");
  Commute->showServerNames = true;
  // The edge rule is applied to the name before the server is put in front: the leading space is
  // already a line feed, though it no longer stands at the start.
  EXPECT_EQ(man.GetDisplayName(), "Eastw \nBob");  // the tests' edition cuts to five characters
  Commute.Free();
}

TEST_F(ManRecordsTest, ThePercentageIsThePlayerRecords) {
  Twb_Man& man = Add(1);
  EXPECT_EQ(man.GetPercentValue(), 100);
  man.player->percentValue = 37;
  EXPECT_EQ(man.GetPercentValue(), 37);
  man.player = nullptr;
  EXPECT_EQ(man.GetPercentValue(), 0);
}

}  // namespace
