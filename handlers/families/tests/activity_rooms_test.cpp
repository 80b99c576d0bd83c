// The cross-server rooms' activity messages: the room table, the own room and its camp chooser,
// the room list, the other servers' players, history, chat and names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_history_form.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "handlers/families/activity_messages.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/services/high_level_skill.h"
#include "net/commute.h"
#include "world/scene/stage_tables.h"
#include "world/skills/kf_manager.h"

namespace {

// Stands in for the shell: it refuses one chosen id and records the recent talkers it is told of
// as "id name". With refused at 0 none of the ids used here is turned away.
struct TalkerWatch : ShellPort {
  bool RefusesTalker(int32_t id) const override { return id == refused; }
  void AddRecentTalker(int32_t id, const std::string& name) override {
    talkers.push_back(std::to_string(id) + " " + name);
  }
  int32_t refused = 0;
  Strings talkers;
};

// A 153-byte room record with its seats (man, camp, confirmed, closed).
struct Seat {
  int32_t man = 0;
  uint8_t camp = 0, confirmed = 0, closed = 0;
};
// The head takes 1 + 1 + 4 + 16 + 17 + 1 + 1 = 41 bytes and sixteen seats of seven bytes take 112,
// which makes 153. Seats not given are filled as empty and open, so the record always has its full
// length.
std::string RoomBytes(int32_t id, const std::vector<Seat>& seats = {}) {
  Bytes b;
  b.U8(9).U8(3).I32(id).ShortText("East", 16).ShortText("Hall", 17).U8(1).U8(16);
  for (size_t k = 0; k < 16; ++k) {
    const Seat s = k < seats.size() ? seats[k] : Seat{};
    b.I32(s.man).U8(s.camp).U8(s.confirmed).U8(s.closed);
  }
  return b.str();
}

class RoomsTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    StageTables.Create();
    // LayerAnswer takes ownership of the watch; the fixture keeps only a pointer for setting the
    // refused id and reading the talkers.
    talkers = &LayerAnswer<ShellPort>(std::make_unique<TalkerWatch>());
  }
  void TearDown() override {
    // The switch is a global that one test turns on, so it is cleared here to keep game master
    // mode out of the next test.
    GmSwitch = 0;
    SocialTest::TearDown();
  }
  static WcgBattle& Room(int32_t n) { return StageTables->wcgBattles[size_t(n)]; }
  static Twb_Man& Own() { return *ManManager->ownMan; }
  // The own man sits in room 7, created by `creator`, with seat 2 taken by 601.
  void SitInRoom(int32_t creator) {
    // The table has to hold the room first, because message 47 finds it by id and does nothing if
    // no room matches. The notices are then thrown away so that a test starts with none.
    Room(7) = WcgBattle::FromBytes(RoomBytes(creator, {{creator, 1}, {601, 2, 1}}));
    HandleActivityMessage(Bytes{47}.str() + RoomBytes(creator, {{creator, 1}, {601, 2, 1}}));
    TakeNotices();
  }
  // Creates the list and hides it at once, so a test can tell whether a message brings it back.
  static void OpenList() {
    OpenWcgList();
    ShowWindow(WcgForm.get(), false);
  }

  TalkerWatch* talkers = nullptr;
};

TEST_F(RoomsTest, TheOwnRoomRecordOpensTheChooser) {
  HandleActivityMessage(Bytes{47}.str() + RoomBytes(601));
  EXPECT_EQ(Own().wcgBattle, 0) << "no room holds the id";
  EXPECT_FALSE(WcgSelParty);

  // With the id now in the table, the same kind of message that was ignored above finds room 9 and
  // opens the chooser.
  Room(9).id = 601;
  OpenWcgList();
  HandleActivityMessage(Bytes{47}.str() + RoomBytes(601, {{601, 1}, {kOwnId, 2, 0, 0}, {0, 0, 0, 1}}));
  EXPECT_EQ(Own().wcgBattle, 9);
  EXPECT_EQ(Room(9).options, 3);
  // Seats count from 0 in the room's places but from 1 in the chooser's Members, so the closed
  // third seat is read as Members[3] below.
  EXPECT_EQ(Room(9).places[1].manId, kOwnId);
  ASSERT_TRUE(WcgSelParty);
  EXPECT_EQ(WcgSelParty->BattleIndex, 9);
  EXPECT_EQ(WcgSelParty->Members[3].closed, 1);
  EXPECT_FALSE(WcgForm->Visible) << "the list hides";
}

TEST_F(RoomsTest, SeatsTakenAndLeftFillTheChooserRows) {
  SitInRoom(kOwnId);
  AddMan(602, "Bob").serverName = "Westland";
  Own().wcgBattle = 7;
  ManManager->GetManById(602)->wcgWins = 5;
  // Seat 3 of the message is places[2] in the room and row 3 in the chooser. The man's name, wins
  // and server are filled in from the scene.
  HandleActivityMessage(Bytes{48}.I32(602).U8(3).str());
  EXPECT_EQ(TakeNotices(), Strings{"Bob加入了此桌"});
  EXPECT_EQ(Room(7).places[2].manId, 602);
  EXPECT_EQ(Room(7).places[2].camp, 1);
  EXPECT_EQ(WcgSelParty->Members[3].name, "Bob");
  EXPECT_EQ(WcgSelParty->Members[3].wins, 5);
  // The chooser shows only the first five letters of a server name.
  EXPECT_EQ(WcgSelParty->Members[3].server, "Westl");

  HandleActivityMessage(Bytes{60}.I32(602).U8(3).str());
  EXPECT_EQ(Room(7).places[2].confirmed, 1);
  HandleActivityMessage(Bytes{50}.I32(602).U8(3).U8(2).str());
  EXPECT_EQ(Room(7).places[2].camp, 2);
  // Leaving empties the seat and also puts back its starting state, camp 1 and not confirmed, so
  // the next man does not inherit what Bob had chosen.
  HandleActivityMessage(Bytes{49}.I32(602).U8(3).str());
  EXPECT_EQ(TakeNotices(), Strings{"Bob已离开此桌"});
  EXPECT_EQ(Room(7).places[2].manId, 0);
  EXPECT_EQ(Room(7).places[2].camp, 1);
  EXPECT_EQ(Room(7).places[2].confirmed, 0);
  EXPECT_TRUE(WcgSelParty->Members[3].name.empty());
  // Another man leaving does not take the own man out of the room.
  EXPECT_EQ(Own().wcgBattle, 7);
}

TEST_F(RoomsTest, TheOwnManLeavingWithTheListClosedOnlyEmptiesHisSeat) {
  SitInRoom(601);
  // Seat 1 holds 601 here, not the own man, and is emptied all the same: the seat is found by its
  // number and not by who sits in it.
  HandleActivityMessage(Bytes{49}.I32(kOwnId).U8(1).str());
  EXPECT_EQ(Own().wcgBattle, 0);
  EXPECT_FALSE(WcgSelParty);
  EXPECT_FALSE(WcgForm);
  EXPECT_EQ(Room(7).places[0].manId, 0);
}

TEST_F(RoomsTest, TheOwnManRemovedSeesTheListAgain) {
  SitInRoom(601);
  OpenList();
  // Removal differs from the test above in that the list exists but is hidden. It becomes visible
  // again once the chooser is gone.
  HandleActivityMessage(Bytes{52}.I32(kOwnId).U8(1).str());
  EXPECT_EQ(Own().wcgBattle, 0);
  EXPECT_FALSE(WcgSelParty);
  EXPECT_TRUE(WcgForm->Visible);
  EXPECT_TRUE(TakeRequests().empty()) << "not the creator";
}

TEST_F(RoomsTest, TheCreatorClosesTheSeatOfARemovedPlayer) {
  SitInRoom(kOwnId);
  AddMan(601, "Ann");
  // Ann enters the scene only after the chooser was filled, so her name is put into its row by
  // hand.
  WcgSelParty->Members[2].name = "Ann";
  HandleActivityMessage(Bytes{52}.I32(601).U8(2).str());
  EXPECT_EQ(TakeNotices(), Strings{"Ann已被逐出此桌"});
  // Only the creator's client asks for the seat to be closed; the previous test sees no request
  // when someone else made the room.
  EXPECT_EQ(TakeRequests(), Strings{"31 24 02 02"});
  EXPECT_EQ(Room(7).places[1].manId, 0);

  // State 2 closes a seat and 1 opens it, in the room and in the chooser alike. Any other state,
  // such as the 3 below, changes nothing.
  HandleActivityMessage(Bytes{51, 4, 2}.str());
  EXPECT_EQ(Room(7).places[3].closed, 1);
  EXPECT_EQ(WcgSelParty->Members[4].closed, 1);
  // Seat 4 was closed just above, so there is nothing left to ask for and no second request goes
  // out.
  HandleActivityMessage(Bytes{52}.I32(603).U8(4).str());
  EXPECT_TRUE(TakeRequests().empty()) << "a closed seat";
  HandleActivityMessage(Bytes{51, 4, 1}.str());
  EXPECT_EQ(Room(7).places[3].closed, 0);
  HandleActivityMessage(Bytes{51, 4, 3}.str());
  EXPECT_EQ(Room(7).places[3].closed, 0);
}

TEST_F(RoomsTest, SeatsOutsideTheRoomAreIgnored) {
  SitInRoom(kOwnId);
  // A copy taken before the loop, as the messages work on the room itself.
  const WcgBattle before = Room(7);
  // Seats run from 1 to 16, so 0, 17 and 255 are outside. Such messages are complete and raise no
  // error; they are just ignored, even when they name the own man.
  for (const std::string& payload :
       {Bytes{48}.I32(602).U8(0).str(), Bytes{48}.I32(602).U8(17).str(),
        Bytes{49}.I32(kOwnId).U8(17).str(), Bytes{50}.I32(602).U8(17).U8(2).str(),
        Bytes{51, 0, 2}.str(), Bytes{52}.I32(kOwnId).U8(255).str(), Bytes{60}.I32(1).U8(17).str()}) {
    HandleActivityMessage(payload);
  }
  EXPECT_EQ(Own().wcgBattle, 7);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
  for (size_t k = 0; k < 16; ++k) EXPECT_EQ(Room(7).places[k].manId, before.places[k].manId);
}

TEST_F(RoomsTest, RoomStateReachesTheRoomAndTheChooser) {
  // Sent before the own man has a room, this must be accepted although there is no room or chooser
  // to update.
  HandleActivityMessage(Bytes{53, 12}.str());
  SitInRoom(kOwnId);
  HandleActivityMessage(Bytes{53, 11}.str());
  EXPECT_EQ(Room(7).options, 11);
  EXPECT_EQ(WcgSelParty->Options, 11);
}

TEST_F(RoomsTest, ACreatedRoomTakesTheFirstFreeRecord) {
  Room(1).id = 9;
  // Record 2 is the first free one because record 1 is taken. A creator missing from the scene
  // leaves it unused.
  HandleActivityMessage(Bytes{54}.I32(601).U8(1).Raw("Nobody here").str());
  EXPECT_EQ(Room(2).id, 0) << "the creator is not in the scene";
  AddMan(601, "Ann").serverName = "A-very-long-server-name";
  // A value left over in the free record, which creating the room has to clear.
  Room(2).head = 9;
  HandleActivityMessage(Bytes{54}.I32(601).U8(1).Raw("A title longer than sixteen").str());
  EXPECT_EQ(Room(2).id, 601);
  // Text past the record's fields is cut: the title keeps 16 characters and the server name 15,
  // one less than the 17 and 16 bytes the fields take in RoomBytes.
  EXPECT_EQ(Room(2).name.Text(), "A title longer t");
  EXPECT_EQ(Room(2).creator.Text(), "A-very-long-ser");
  EXPECT_EQ(Room(2).count, 1);
  EXPECT_EQ(Room(2).maximum, 16);
  EXPECT_EQ(Room(2).places[0].manId, 601);
  EXPECT_EQ(Room(2).places[0].camp, 1);
  EXPECT_EQ(Room(2).head, 0);
  // Result 2 reports a failure and needs no title behind it.
  HandleActivityMessage(Bytes{54}.I32(601).U8(2).str());
  EXPECT_EQ(TakeNotices(), Strings{"创立游戏失败..."});
}

TEST_F(RoomsTest, AClosedRoomIsCleared) {
  Room(1) = WcgBattle::FromBytes(RoomBytes(601));
  HandleActivityMessage(Bytes{55}.I32(601).str());
  EXPECT_EQ(Room(1).id, 0);
  EXPECT_EQ(Room(1).name.Text(), "");
  EXPECT_TRUE(TakeNotices().empty()) << "not the own room: silently";
  // Free records hold id 0, so this id matches no room in use and the message passes without an
  // error.
  HandleActivityMessage(Bytes{55}.I32(0).str());

  SitInRoom(601);
  AddMan(601, "Ann");
  // With the creator in the scene the notice names his server and him, "East" coming from the room
  // record. For 602, who is not in the scene, the shorter notice is told.
  HandleActivityMessage(Bytes{55}.I32(601).str());
  EXPECT_EQ(TakeNotices(), Strings{"East-Ann关闭了此桌或战役已开始"});
  EXPECT_EQ(Own().wcgBattle, 0);
  EXPECT_FALSE(WcgSelParty);
  EXPECT_EQ(Room(7).id, 0);
  SitInRoom(602);
  HandleActivityMessage(Bytes{55}.I32(602).str());
  EXPECT_EQ(TakeNotices(), Strings{"此战役已关闭"});
}

TEST_F(RoomsTest, TheRoomListFillsFreeRecordsUntilNoneIsLeft) {
  // Fills all but records 499 and 500. The list then brings three rooms: 701 and 702 take the last
  // two and 703 is dropped without an error.
  for (int32_t n = 1; n <= 498; ++n) Room(n).id = 10000 + n;
  Bytes list{57};
  list.U16(3);
  for (int32_t id : {701, 702, 703}) list.I32(id).ShortText("S", 16).ShortText("T", 17).U8(2).U8(8);
  HandleActivityMessage(list.str());
  EXPECT_EQ(Room(499).id, 701);
  EXPECT_EQ(Room(499).count, 2);
  EXPECT_EQ(Room(499).maximum, 8);
  EXPECT_EQ(Room(499).creator.Text(), "S");
  EXPECT_EQ(Room(500).id, 702);

  // Finds the room by its id and replaces its two player numbers, leaving the rest.
  HandleActivityMessage(Bytes{65}.I32(702).U8(5).U8(6).str());
  EXPECT_EQ(Room(500).count, 5);
  EXPECT_EQ(Room(500).maximum, 6);
}

TEST_F(RoomsTest, PlayerRecordsAndScoresReachTheMenInTheScene) {
  Twb_Man& ann = AddMan(601, "Ann");
  ann.serverNumber = 7;
  // The first record names server 201, which is ignored while its other fields are taken. Man 999
  // is not in the scene, so his record is read and skipped.
  HandleActivityMessage(Bytes{56}.U16(2)
                            .I32(601).I32(1).I32(2).I32(3).U16(201).ShortText("North", 16)
                            .I32(999).I32(1).I32(2).I32(3).U16(5).ShortText("X", 16)
                            .str());
  EXPECT_EQ(ann.wcgWins, 1);
  EXPECT_EQ(ann.wcgRank, 3);
  EXPECT_EQ(ann.serverNumber, 7) << "server 201 does not exist";
  EXPECT_EQ(ann.serverName, "North");
  // 200 is the highest server number accepted, one below the value refused above.
  HandleActivityMessage(Bytes{56}.U16(1).I32(601).I32(1).I32(2).I32(3).U16(200).ShortText("N", 16).str());
  EXPECT_EQ(ann.serverNumber, 200);
  HandleActivityMessage(Bytes{56}.U16(0).str());
  // Replaces wins, losses and rank. The rank is sent in 16 bits and 65535 must come out as a
  // positive number.
  HandleActivityMessage(Bytes{58}.I32(601).I32(10).I32(20).U16(65535).str());
  EXPECT_EQ(ann.wcgWins, 10);
  EXPECT_EQ(ann.wcgLosses, 20);
  EXPECT_EQ(ann.wcgRank, 65535);
}

TEST_F(RoomsTest, TheHistoryShowsByItsCount) {
  // Builds entries of 59 bytes whose first byte is the low byte of their number, so entry k can be
  // recognised in rankings[k]; that table counts from 1.
  const auto history = [](uint16_t count) {
    Bytes b{59};
    b.U16(count);
    for (uint16_t k = 1; k <= count; ++k) b.I32(k).Zeros(55);
    return b.str();
  };
  // A count of 250 opens the search page with every entry, while 199 below opens the ranking page
  // with a hundred.
  HandleActivityMessage(history(250));
  ASSERT_TRUE(WcgHistoryForm);
  EXPECT_EQ(WcgHistoryForm->CurrentPage, TTal_WCGHistoryForm::kSearchPage);
  EXPECT_EQ(StageTables->rankings[250][0], char(250));
  EXPECT_EQ(WcgHistoryForm->Texts.size(), 250u) << "every stored entry";
  HandleActivityMessage(history(199));
  EXPECT_EQ(WcgHistoryForm->CurrentPage, TTal_WCGHistoryForm::kRankingPage);
  EXPECT_EQ(WcgHistoryForm->Texts.size(), 100u) << "the first hundred";
  // The second history is shorter, so the entries beyond it must be emptied and not left from the
  // first.
  EXPECT_EQ(StageTables->rankings[250][0], 0) << "the history is replaced";
  EXPECT_EQ(StageTables->rankings[199][0], char(199));
}

TEST_F(RoomsTest, GameMasterChatNamesTheMasterForAGameMasterRole) {
  // The role id and the switch are both set up here. In the next test, with neither, a game
  // master's line has another form and no talker is recorded.
  GmSwitch = 1;
  wb_Role1->SetRoleId(1050);
  HandleActivityMessage(Bytes{62}.I32(200).U8(4).Raw("hello").str());
  EXPECT_EQ(record.lines, Strings{"<密>GM:200 GM200: hello@3"});
  EXPECT_EQ(talkers->talkers, Strings{"200 GM200"});
}

TEST_F(RoomsTest, PlayersChatWithTheirServerBeforeTheirName) {
  AddPlayer(601, "Ann");
  AddMan(601, "Ann").serverName = "Westland";
  // Bob is a known player but not a man in the scene, so his lines have no server before his name.
  AddPlayer(602, "Bob");
  talkers->refused = 603;
  AddPlayer(603, "Cid");
  HandleActivityMessage(Bytes{62}.I32(601).U8(2).Raw("hi").str());
  HandleActivityMessage(Bytes{62}.I32(602).U8(1).Raw("yo").str());
  HandleActivityMessage(Bytes{62}.I32(602).U8(3).Raw("up").str());
  HandleActivityMessage(Bytes{62}.I32(603).U8(1).Raw("no").str());
  // Nobody has id 604, so nothing is shown. The own man's line and that of the refused 603 are
  // missing from the expected lines too.
  HandleActivityMessage(Bytes{62}.I32(604).U8(1).Raw("who").str());
  HandleActivityMessage(Bytes{62}.I32(kOwnId).U8(1).Raw("me").str());
  HandleActivityMessage(Bytes{62}.I32(300).U8(2).Raw("gm").str());
  // An unknown channel is not dropped: it leaves an empty line, the last one expected below.
  HandleActivityMessage(Bytes{62}.I32(602).U8(9).Raw("odd").str());
  EXPECT_EQ(record.lines, (Strings{"<桌>Westl Ann: hi@7", "<全> Bob: yo@1", "<队> Bob: up@5",
                                   "<桌>GM:GM300: gm@7", "@1"}));
  EXPECT_TRUE(talkers->talkers.empty());
}

TEST_F(RoomsTest, SchoolAndArtNamesOfAServer) {
  HandleActivityMessage(Bytes{63}.U16(7).U16(0).ShortText("Sword", 9).ShortText("Fist", 9).str());
  // The server's list gets its full 140 places at once, although only two names were sent.
  ASSERT_EQ(StageTables->serverSchools[7].size(), 140u);
  EXPECT_EQ(StageTables->serverSchools[7][0], "Sword");
  EXPECT_EQ(StageTables->serverSchools[7][1], "Fist");
  // There is no server 201, so its names are ignored without an error.
  HandleActivityMessage(Bytes{63}.U16(201).U16(0).ShortText("X", 9).str());
  Bytes many{63};
  many.U16(8).U16(0);
  // Ten names more than the list holds; the surplus is left out and the list does not grow.
  for (int k = 0; k < 150; ++k) many.ShortText("N", 9);
  HandleActivityMessage(many.str());
  EXPECT_EQ(StageTables->serverSchools[8].size(), 140u);

  const auto art = [](uint16_t id, const char* name) {
    return Bytes{}.U16(id).Zeros(7).ShortText(name, 15).str();
  };
  // Of the three ids only 10001 lies in the stored range. The refused 9000 ahead of it takes no
  // place, so Palm is the first record.
  HandleActivityMessage(Bytes{64}.U16(7).U16(0).str() + art(9000, "Low") + art(10001, "Palm") +
                        art(12401, "High"));
  EXPECT_EQ(SkillData().OwnerArts.Records(7)[0].name, "Palm");
  // Server 0 stores nothing, and the name must not end up in the list of server 7 used just
  // before.
  HandleActivityMessage(Bytes{64}.U16(0).U16(0).str() + art(10002, "Lost"));
  EXPECT_EQ(SkillData().OwnerArts.Records(7)[1].id, 0);
}

TEST_F(RoomsTest, ArtNamesBelowTheSelfCreatedRangeStoreNothing) {
  HandleActivityMessage(Bytes{64}.U16(9).U16(0).U16(9000).Zeros(7).ShortText("Low", 15).str());
  // When no art of a message is kept, the server gets no records at all rather than a block of
  // empty ones.
  EXPECT_TRUE(SkillData().OwnerArts.Records(9).empty());
}

TEST_F(RoomsTest, CrossServerModeEmptiesTheAdvancedSkillBlock) {
  // Filled with a nonzero value first, so that the zeros found afterwards must come from the
  // message.
  HighLevelSkillController.Create().crossServerBlock.fill(7);
  HandleActivityMessage(Bytes{66}.str());
  EXPECT_TRUE(Commute->useSecondary);
  for (uint8_t b : HighLevelSkillController->crossServerBlock) EXPECT_EQ(b, 0);
}

TEST_F(RoomsTest, NegativeIdsDropTheMessage) {
  SitInRoom(kOwnId);
  // Each payload has its full length, so the error comes from the negative id and not from a short
  // body. For the list entry of sub-code 57, the 35 zeros stand for 16 + 17 + 1 + 1 bytes.
  for (const std::string& payload :
       {Bytes{48}.I32(-2).U8(3).str(), Bytes{54}.I32(-2).U8(1).Raw("T").str(),
        Bytes{55}.I32(-2).str(), Bytes{56}.U16(1).I32(-2).Zeros(30).str(),
        Bytes{57}.U16(1).I32(-2).Zeros(35).str(), Bytes{58}.I32(-2).Zeros(10).str(),
        Bytes{60}.I32(-2).U8(3).str(), Bytes{62}.I32(-2).U8(1).Raw("x").str(),
        Bytes{65}.I32(-2).U8(1).U8(1).str()}) {
    EXPECT_THROW(HandleActivityMessage(payload), RangeError) << int(payload[0]);
  }
  EXPECT_EQ(Room(7).places[2].manId, 0);
  EXPECT_TRUE(record.lines.empty());
}

// Every case cut short before its last field drops the message; the lists read until the body
// ends are whole at their record boundaries.
TEST_F(RoomsTest, CutMessagesAreDropped) {
  struct Case {
    std::string payload;
    // Sub-code 58 is accepted with no body, and 63 and 64 with just their two 16-bit fields, which
    // is 1 + 2 + 2 = 5 bytes and no names.
    size_t wholeAt = 0;  // a shorter length that is a whole message too, 0 none
  };
  const Case cases[] = {
      {Bytes{47}.str() + RoomBytes(1)},
      {Bytes{48}.I32(1).U8(1).str()},
      {Bytes{50}.I32(1).U8(1).U8(1).str()},
      {Bytes{51, 1, 1}.str()},
      {Bytes{53, 1}.str()},
      {Bytes{54}.I32(1).U8(2).str()},
      {Bytes{55}.I32(1).str()},
      {Bytes{56}.U16(1).I32(1).I32(1).I32(1).I32(1).U16(1).ShortText("S", 16).str()},
      {Bytes{57}.U16(1).I32(1).ShortText("S", 16).ShortText("T", 17).U8(1).U8(1).str()},
      {Bytes{58}.I32(1).I32(1).I32(1).U16(1).str(), 1},
      {Bytes{59}.U16(1).Zeros(59).str()},
      {Bytes{61}.I32(1).U8(1).str()},
      {Bytes{62}.I32(1).U8(1).str()},
      {Bytes{63}.U16(1).U16(0).ShortText("S", 9).str(), 5},
      {Bytes{64}.U16(1).U16(0).U16(10001).Zeros(7).ShortText("S", 15).str(), 5},
      {Bytes{65}.I32(1).U8(1).U8(1).str()},
      {Bytes{68}.U16(0).str()},
  };
  for (const Case& c : cases) {
    for (size_t cut = 1; cut < c.payload.size(); ++cut) {
      if (cut == c.wholeAt) {
        EXPECT_NO_THROW(HandleActivityMessage(c.payload.substr(0, cut))) << int(c.payload[0]);
        continue;
      }
      EXPECT_THROW(HandleActivityMessage(c.payload.substr(0, cut)), RangeError)
          << int(c.payload[0]) << " cut at " << cut;
    }
    // The uncut payload has to pass, otherwise the cuts above could be failing for some reason
    // other than their length.
    EXPECT_NO_THROW(HandleActivityMessage(c.payload)) << int(c.payload[0]);
  }
}

}  // namespace
