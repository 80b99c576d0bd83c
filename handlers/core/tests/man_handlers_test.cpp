// The men of the map and their players: records, walks, placements, leaving, marks and the
// player list.
#include "handlers/core/man_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// Feeds hand-built message payloads straight to the man, player and party handlers and then reads
// the result from the global managers. The fixture creates those managers with the own man already
// standing as man 500, so a handler has somewhere to store what it reads. Small builders produce
// the byte layouts; joined together they make a message of several records, and cut short they
// show where a handler gives up. Calls that leave the managers, such as notices, ship moves and
// log lines, are caught by port objects layered over the defaults. The scene controller is created
// just by the tests whose outcome depends on the map or on a pending arrival.
constexpr int32_t kOwnManId = 500;

class ManNotices : public ShellPort {
 public:
  // Not an override: SetUp hands this object to RelayNotices, and the notice texts arrive here by
  // that way rather than through the port's virtual table.
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  void ClearPendingWalk() override { ++walksCleared; }
  std::vector<std::string> notices;
  int walksCleared = 0;
};

// [manId:4][mapId:2] and a 90-byte man record of a man at (x, y) in party 7.
std::string Appear(int32_t id, uint16_t map, uint16_t x, uint16_t y) {
  // The hand-written part of the record is 47 bytes: 5 for x, y and facing, two 17-byte text
  // fields, three words and two single bytes. The zeros fill it to 90, so one whole payload is 96
  // bytes, the stride the cut tests count with. The party is the third word.
  Bytes b;
  b.I32(id).U16(map).U16(x).U16(y).U8(3).ShortText("Bob", 17).ShortText("", 17);
  b.U16(0).U16(0).U16(7).U8(1).U8(0).Zeros(90 - 47);
  return b.str();
}

// [manId:4][mapId:2] and a 48-byte join record.
std::string Join(int32_t id, uint16_t map) {
  // Place and facing take 5 bytes and 43 zeros complete the 48, giving 54 bytes with the ids.
  // Every man built here joins at (700, 500), which is what the tests look for afterwards.
  return Bytes().I32(id).U16(map).U16(700).U16(500).U8(6).Zeros(48 - 5).str();
}

// The length byte before the name makes the record's size vary: 14 bytes plus the name, so "Lead"
// gives 18. Records can therefore follow one another in a list without a separator, and the party
// number is the last word.
std::string PlayerRecord(int32_t id, const std::string& name, uint16_t party) {
  return Bytes()
      .I32(id)
      .U8(uint8_t(name.size()))
      .Raw(name)
      .U8(0)
      .U8(1)
      .U8(0)
      .U16(0)
      .U16(0)
      .U16(party);
}

// Holds the managers the handlers reach through globals. A test that needs more, such as SceneCtrl
// or StageTables, creates it itself, and TearDown frees those along with the rest.
class ManHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is a plain global that several tests move, so it starts from 0 here; the escort
    // test relies on this when it compares appearTime with a known value.
    wb_NowTime = 0;
    // The port layer takes ownership of the object; link is a borrowed pointer for reading what
    // was recorded.
    link = &LayerAnswer<ShellPort>(std::make_unique<ManNotices>());
    RelayNotices(*link);
    // The role and the man manager must be given the same id, since the handlers tell the own man
    // from others by it.
    wb_Role1.Create().SetRoleId(kOwnManId);
    PlayerManager.Create();
    PartyManager.Create();
    GroupManager.Create();
    MsgSender.Create();
    ManManager.Create(kOwnManId).AddOwnMan();
  }
  void TearDown() override { FreeAllGlobals(); }

  // Looks the man up afresh on each call, so a null result means he is not on the map. The pointer
  // should not be kept across a leave message, which frees the man.
  Twb_Man* Man(int32_t id) const { return ManManager->GetManById(id); }

  ManNotices* link = nullptr;
};

TEST_F(ManHandlersTest, AppearingMenTakeTheirRecordsAndThePrisonDressesThem) {
  // Two records in one message differ in their map: 1001 leaves the man's own look, while 3345
  // sets fixedLook and figure 10102. Joining dresses a man by the same map rule, but plain man
  // data does not.
  HandleManAppear(Appear(601, 1001, 640, 480) + Appear(602, 3345, 100, 200));
  ASSERT_NE(Man(601), nullptr);
  EXPECT_EQ(Man(601)->GetX(), 640);
  EXPECT_EQ(Man(601)->map, 1001);
  EXPECT_EQ(Man(601)->GetPlayerName(), "Bob");
  EXPECT_EQ(Man(601)->fixedLook, 0);
  EXPECT_EQ(Man(602)->fixedLook, 1);
  EXPECT_EQ(Man(602)->fixedFigure, 10102);

  HandleManData(Appear(603, 3345, 1, 2));
  EXPECT_EQ(Man(603)->fixedLook, 0) << "message 48 dresses no one";
  HandleManJoinScene(Join(604, 3345));
  EXPECT_EQ(Man(604)->fixedLook, 1);
  EXPECT_EQ(Man(604)->GetX(), 700);
}

TEST_F(ManHandlersTest, ACutRecordMakesNoManAndKeepsThoseBefore) {
  const std::string two = Appear(601, 1001, 1, 2) + Appear(602, 1001, 1, 2);
  // With 96 bytes to a record, the cuts fall inside the second man's id (99), right after his id
  // and map with no record behind them (102), and one byte before the end (191). Each must throw
  // before man 602 is added, while 601, read earlier in the same message, stays.
  for (size_t cut : {size_t(96 + 3), size_t(96 + 6), two.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_THROW(HandleManAppear(two.substr(0, cut)), RangeError);
    EXPECT_NE(Man(601), nullptr);
    EXPECT_EQ(Man(602), nullptr);
  }
}

TEST_F(ManHandlersTest, WalksSkipTheOwnManAndUnknownMen) {
  HandleManAppear(Appear(601, 1001, 100, 100));
  ManManager->ownMan->PlaceAt(50, 50, 4);
  // Three 12-byte entries of id, start and target. The own man's entry is skipped, so his target
  // stays 50 and not 900; the entry of unknown man 999 must still be consumed whole, or the one
  // for 601 would be read from the wrong offset.
  HandleManWalk(Bytes()
                    .I32(kOwnManId)
                    .U16(60)
                    .U16(60)
                    .U16(900)
                    .U16(900)
                    .I32(999)
                    .U16(60)
                    .U16(60)
                    .U16(900)
                    .U16(900)
                    .I32(601)
                    .U16(100)
                    .U16(100)
                    .U16(300)
                    .U16(100));
  EXPECT_EQ(ManManager->ownMan->targetX, 50);
  EXPECT_EQ(Man(601)->targetX, 300);
  // A negative man id is refused with an exception, unlike an unknown positive one, which is
  // passed over.
  EXPECT_THROW(HandleManWalk(Bytes().I32(-1).U16(1).U16(1).U16(1).U16(1)), RangeError);
}

TEST_F(ManHandlersTest, AJoiningManWalksWithHisPartyUnlessAMapChangeRuns) {
  std::string players = PlayerRecord(601, "Lead", 7) + PlayerRecord(602, "Mem", 7);
  HandlePlayerList(players);
  const int32_t party = PartyManager->AddParty(7);
  // The leader is a player of the list, not a man of the map: 601 never joins the scene in this
  // test, yet the walking group is still keyed by his id.
  PartyManager->GetParty(party)->leader =
      PlayerManager->GetPlayer(PlayerManager->GetIndexById(601));
  PartyManager->GetParty(party)->name = "七队";

  // While an arrival is awaited the joining man is added without a group. The same join repeated
  // with the flag down then forms group 601 under the party's name.
  SceneCtrl.Create().awaitingArrival = true;
  HandleManJoinScene(Join(602, 1001));
  EXPECT_EQ(GroupManager->IndexOfGroup(601), -1);

  SceneCtrl->awaitingArrival = false;
  HandleManJoinScene(Join(602, 1001));
  const Twb_Group* group = GroupManager->FindGroup(601);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name, "七队");
  // The count covers members and leaves out the leader, so one joined man gives 1.
  EXPECT_EQ(group->count, 1);

  HandleManLeave(Bytes().I32(602));
  EXPECT_NE(GroupManager->FindGroup(601), nullptr) << "a member leaving keeps the group";
  // The leader's leave message dissolves his group even though no man 601 stands on the map.
  HandleManLeave(Bytes().I32(601));
  EXPECT_EQ(GroupManager->FindGroup(601), nullptr);
  EXPECT_EQ(Man(601), nullptr);
}

// A man walks in one group at a time: joining a second group takes him out of the first (a
// group he leads goes with him), so the first keeps no link to him once he has left the map.
TEST_F(ManHandlersTest, AManJoiningAnotherGroupLeavesTheFirst) {
  HandleManAppear(Appear(601, 1001, 10, 10) + Appear(602, 1001, 20, 20) +
                  Appear(603, 1001, 30, 30) + Appear(604, 1001, 40, 40));
  GroupManager->AddGroup(601, "A");
  GroupManager->AddMemberToGroup(601, Man(602));
  GroupManager->AddGroup(603, "B");
  // Man 602 is already in group A, so this call has to take him out there first: A's count falls
  // to 0 while the group itself stays, and his group pointer moves to B.
  GroupManager->AddMemberToGroup(603, Man(602));
  ASSERT_NE(GroupManager->FindGroup(601), nullptr);
  EXPECT_EQ(GroupManager->FindGroup(601)->count, 0);
  EXPECT_EQ(GroupManager->FindGroup(603)->count, 1);
  EXPECT_EQ(Man(602)->group, GroupManager->FindGroup(603));

  // The leader of B joins A: B goes, and its member walks alone.
  GroupManager->AddMemberToGroup(601, Man(603));
  EXPECT_EQ(GroupManager->FindGroup(603), nullptr);
  EXPECT_EQ(Man(602)->group, nullptr);
  EXPECT_EQ(Man(603)->group, GroupManager->FindGroup(601));

  // Leaving in this order once touched the freed man.
  HandleManLeave(Bytes().I32(602));
  HandleManLeave(Bytes().I32(603));
  EXPECT_EQ(GroupManager->FindGroup(601)->count, 0);
  HandleManLeave(Bytes().I32(601));
  EXPECT_EQ(GroupManager->FindGroup(601), nullptr);
}

// Each record makes its party anew; a leader the player list lacks leaves it leaderless, and the
// walking groups follow the parties of the men on the map.
TEST_F(ManHandlersTest, PartyRecordsMakeThePartiesAndTheirGroups) {
  // The player list must come first, because a party record names its leader by id and finds him
  // there. Leader 999 is not listed, which leaves party 8 with a null leader.
  HandlePlayerList(PlayerRecord(601, "Lead", 7) + PlayerRecord(602, "Mem", 7));
  HandleManAppear(Appear(601, 1001, 1, 2) + Appear(602, 1001, 3, 4));
  // Four characters more than a party name keeps: 24 are sent and the first 20 are stored.
  const std::string longName(24, 'n');
  HandlePartyMembers(Bytes().U16(7).I32(601).U8(6).Raw("Sevens").str() +
                     Bytes().U16(8).I32(999).U8(24).Raw(longName).str());
  const Twb_Party* seven = PartyManager->GetParty(PartyManager->GetIndexById(7));
  ASSERT_NE(seven, nullptr);
  ASSERT_NE(seven->leader, nullptr);
  EXPECT_EQ(seven->leader->id, 601);
  EXPECT_EQ(seven->name, "Sevens");
  const Twb_Party* eight = PartyManager->GetParty(PartyManager->GetIndexById(8));
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->leader, nullptr);
  EXPECT_EQ(eight->name, std::string(20, 'n'));
  EXPECT_NE(GroupManager->FindGroup(601), nullptr);
  // A negative leader id drops the message.
  EXPECT_THROW(HandlePartyMembers(Bytes().U16(9).I32(-5).U8(0).str()), RangeError);
  // A negative index is the answer for an unknown party, so the refused message has added nothing.
  EXPECT_LT(PartyManager->GetIndexById(9), 0);
}

// A joining man is told to the kid registry with his slot; on the sea scene a placed man takes
// his ship along, even when the man himself is not on the map.
TEST_F(ManHandlersTest, JoiningMenReachTheKidsAndPlacedMenTheirShips) {
  // One object answers both ports, so ship and kid calls land in a single list and their order can
  // be compared.
  struct SeaAndKids : public SeaPort, public SocietyPort {
    void PlaceBoat(int32_t ship, int32_t x, int32_t y) override {
      calls.push_back("ship " + std::to_string(ship) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
    void PlaceFollower(int32_t man, int32_t slot) override {
      calls.push_back("kid " + std::to_string(man) + " " + std::to_string(slot));
    }
    std::vector<std::string> calls;
  };
  const SeaAndKids& sea = LayerAnswer<SeaPort, SocietyPort>(std::make_unique<SeaAndKids>());
  SceneCtrl.Create().mapNumber = 1001;
  HandleManJoinScene(Join(604, 1001));
  // On map 1001 this placement makes no ship call; the same message on 9857 does. The expected
  // list therefore has three entries for four messages.
  HandleManPosition(Bytes().I32(604).U16(10).U16(20).U8(2));
  SceneCtrl->mapNumber = 9857;
  HandleManPosition(Bytes().I32(604).U16(30).U16(40).U8(2));
  HandleManPosition(Bytes().I32(777).U16(50).U16(60).U8(2));
  EXPECT_EQ(sea.calls, (std::vector<std::string>{"kid 604 1", "ship 604 30,40", "ship 777 50,60"}));
}

TEST_F(ManHandlersTest, PlacingTheOwnManForgetsHisWalk) {
  HandleManAppear(Appear(601, 1001, 100, 100));
  HandleManPosition(Bytes().I32(601).U16(10).U16(20).U8(2));
  EXPECT_EQ(Man(601)->GetX(), 10);
  EXPECT_EQ(Man(601)->facing, 2);
  EXPECT_EQ(link->walksCleared, 0);
  HandleManPosition(Bytes().I32(kOwnManId).U16(30).U16(40).U8(5));
  EXPECT_EQ(ManManager->ownMan->GetY(), 40);
  EXPECT_EQ(link->walksCleared, 1);
}

TEST_F(ManHandlersTest, NicknamesFlagsMarksAndSects) {
  HandlePlayerOnline(PlayerRecord(kOwnManId, "Me", 0));
  // The nickname has no length byte and runs to the end of the message. A notice follows for the
  // own role, while id 999 yields none.
  HandleNicknameChanged(Bytes().I32(kOwnManId).Raw("大侠"));
  HandleNicknameChanged(Bytes().I32(999).Raw("无名"));
  EXPECT_EQ(link->notices, std::vector<std::string>{"外号更改为 大侠"});

  HandleManAppear(Appear(601, 1001, 100, 100));
  // The byte after the id chooses the field: 1 writes factionRank and 2 writes rankNumber. Kind 3
  // leaves both of those as they were.
  HandleManFlags(Bytes().I32(601).U8(1).U8(9));
  HandleManFlags(Bytes().I32(601).U8(2).U8(8));
  HandleManFlags(Bytes().I32(601).U8(3).U8(7));
  EXPECT_EQ(Man(601)->factionRank, 9);
  EXPECT_EQ(Man(601)->rankNumber, 8);

  HandleManMarker(Bytes().I32(601).U8(3));
  EXPECT_NE(Man(601)->timedMarkKind, 0);
  HandleManMarker(Bytes().I32(601).U8(0));
  EXPECT_EQ(Man(601)->timedMarkKind, 0);

  HandlePlayerValue(Bytes().I32(kOwnManId).U16(12));
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwnManId))->sectId, 12);
}

// [manId:4][mapId:2] and a 48-byte join record whose man tows a carriage of the kind.
std::string JoinWithCarriage(int32_t id, uint16_t kind) {
  // The kind sits at bytes 18 and 19 of the record: 5 bytes of place and facing, then 13 zeros.
  // The remaining 28 zeros keep the length at 48.
  return Bytes().I32(id).U16(1001).U16(700).U16(500).U8(6).Zeros(13).U16(kind).Zeros(48 - 20).str();
}

TEST_F(ManHandlersTest, AManJoiningWithAnEscortIsHeldBackOnlyWhenHeIsNew) {
  // A non-zero clock lets the test tell a stamped appearTime from the untouched 0 of a man who is
  // not held.
  wb_NowTime = 5000;
  // The kinds stand on both sides of an edge: 47160 holds the man back and 47161 does not. Kind 0
  // means no carriage and no hold.
  const struct {
    int32_t id;
    uint16_t kind;
    uint8_t held;
  } cases[] = {{701, 43001, 1}, {702, 47037, 1}, {703, 47160, 1}, {704, 51320, 1},
               {705, 47161, 0}, {706, 51501, 0}, {707, 0, 0}};
  for (const auto& c : cases) {
    HandleManJoinScene(JoinWithCarriage(c.id, c.kind));
    ASSERT_NE(Man(c.id), nullptr);
    EXPECT_EQ(Man(c.id)->appearHold, c.held) << c.kind;
    EXPECT_EQ(Man(c.id)->appearTime, c.held ? 5000u : 0u);
  }
  HandleManAppear(Appear(708, 1001, 1, 2));
  HandleManJoinScene(JoinWithCarriage(708, 43001));
  EXPECT_EQ(Man(708)->appearHold, 0) << "a man already known joins at once";
}

TEST_F(ManHandlersTest, TheCartMessageAttachesAndRemovesTheFirstCarriage) {
  HandleManAppear(Appear(601, 1001, 640, 480));
  HandleManCart(Bytes().I32(601).U16(47040));
  ASSERT_NE(Man(601)->Carriage(Twb_Man::kFirstCarriage), nullptr);
  EXPECT_EQ(Man(601)->Carriage(1)->GetName(), "到西夏的镖车");
  // The new carriage starts at the man's own x, 640, rather than at the map's origin.
  EXPECT_EQ(Man(601)->Carriage(1)->walk.x, 640);
  HandleManCart(Bytes().I32(601).U16(0));
  EXPECT_EQ(Man(601)->Carriage(1), nullptr);
  HandleManCart(Bytes().I32(999).U16(47040));
  EXPECT_EQ(Man(999), nullptr);
}

TEST_F(ManHandlersTest, PayloadsCutAtEveryLengthFailCleanly) {
  const std::vector<std::pair<std::function<void(const std::string&)>, std::string>> cases = {
      {HandleManAppear, Appear(601, 1001, 1, 2)},
      {HandleManData, Appear(602, 1001, 1, 2)},
      {HandleManJoinScene, Join(603, 1001)},
      {HandleManWalk, Bytes().I32(601).U16(1).U16(1).U16(1).U16(1)},
      {HandleManPosition, Bytes().I32(601).U16(1).U16(1).U8(1)},
      {HandleManLeave, Bytes().I32(601)},
      {HandleNicknameChanged, Bytes().I32(601).Raw("x")},
      {HandleManFightMark, Bytes().I32(601)},
      {HandleManMarker, Bytes().I32(601).U8(1)},
      {HandleManCart, Bytes().I32(601).U16(43001)},
      {HandlePlayerValue, Bytes().I32(601).U16(1)},
      {HandleManFlags, Bytes().I32(601).U8(1).U8(1)},
      {HandlePlayerList, PlayerRecord(601, "A", 0)},
      {HandlePlayerOnline, PlayerRecord(601, "A", 0)},
      {HandlePartyMembers, Bytes().U16(7).I32(601).U8(2).Raw("ab")},
      {HandleManFace, Bytes().I32(601).I32(500).U8(1)},
      {HandleHunterData, Bytes().I32(5).I32(6)},
  };
  // Man 601 is on the map beforehand, so handlers that look him up get past that step and reach
  // the later reads of a cut payload.
  HandleManAppear(Appear(601, 1001, 1, 2));
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [handler, payload] = cases[i];
    for (size_t cut = 1; cut < payload.size(); ++cut) {
      SCOPED_TRACE(std::to_string(i) + " cut at " + std::to_string(cut));
      // Either outcome is accepted, a RangeError or a normal return, since some cuts end on a
      // readable boundary. Another exception type would escape and fail the test, with the trace
      // naming the row and the cut.
      try {
        handler(payload.substr(0, cut));
      } catch (const RangeError&) {
      }
    }
  }
  // Ids 602 and 603 occur just in payloads that were cut, so finding either man would mean a
  // partial record had been kept.
  EXPECT_EQ(Man(602), nullptr);
  EXPECT_EQ(Man(603), nullptr);
}

// The per-role emotion option as the settings give it.
class FaceHooks : public ShellPort {
 public:
  bool EmotionPicturesOn() const override { return emotions; }
  bool emotions = true;
};

class LoggingManNotices : public ChatPort {
 public:
  void AddLogLine(const std::string& text, int32_t, int32_t, int32_t) override {
    lines.push_back(text);
  }
  std::vector<std::string> lines;
};

TEST_F(ManHandlersTest, AKnownManShowsHisEmotionWhileTheOptionIsOn) {
  auto& hooks = static_cast<FaceHooks&>(LayerAnswer<ShellPort>(std::make_unique<FaceHooks>()));
  auto& log =
      static_cast<LoggingManNotices&>(LayerAnswer<ChatPort>(std::make_unique<LoggingManNotices>()));
  HandleManAppear(Appear(601, 1001, 1, 2));
  wb_NowTime = 4321;
  // The payload is the sender, the man addressed and the face number. The sender's man gets the
  // mark and the current time, and one line goes to the log.
  HandleManFace(Bytes().I32(601).I32(kOwnManId).U8(3).str());
  EXPECT_EQ(Man(601)->emotionShown, 1);
  EXPECT_EQ(Man(601)->emotionTime, 4321u);
  EXPECT_EQ(log.lines.size(), 1u);
  HandleManFace(Bytes().I32(777).I32(kOwnManId).U8(3).str());  // no such man
  hooks.emotions = false;
  // Taken down by hand, so the check below can tell that the handler did not raise it again with
  // the option off.
  Man(601)->emotionShown = 0;
  HandleManFace(Bytes().I32(601).I32(kOwnManId).U8(3).str());
  EXPECT_EQ(Man(601)->emotionShown, 0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ManHandlersTest, HunterDataSetsTheGameClockAndTheOnlineTime) {
  SceneCtrl.Create();
  StageTables.Create();
  wb_NowTime = 9000;
  // The time splits as 34560 to a year, 2880 to a month and 96 to a day. 43589 leaves 9029 after
  // one year, 389 after three months and 5 after four days, and the quotients are stored without
  // adding one.
  HandleHunterData(Bytes().I32(34560 + 2880 * 3 + 96 * 4 + 5).I32(480).str());
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(SceneCtrl->gameYear, 1);
  EXPECT_EQ(SceneCtrl->gameMonth, 3);
  EXPECT_EQ(SceneCtrl->gameDay, 4);
  EXPECT_EQ(StageTables->onlineTime, 480);
  EXPECT_THROW(HandleHunterData(Bytes().I32(-1).I32(480).str()), RangeError);
}

}  // namespace
