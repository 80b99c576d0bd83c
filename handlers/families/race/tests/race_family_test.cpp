// The competitions-and-events family (message 169 past its first two sub-codes): the frame and
// flag sets, contests, invitations, fighters, the battle field, races and holy beasts, event
// NPCs and the control bar's fields, the champion king, the storage list, rewards, the
// top-organisation board, buildings and the war god, and bad input of every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "battle/tournaments/king_tables.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/race/race_dispatch.h"
#include "handlers/families/race/race_family_state.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/gush_item.h"
#include "world/scene/events/event_display.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// 601 is 0x0259, so a request that names this inviter carries it low byte first as "59 02 00 00";
// the expected requests below spell it that way.
constexpr int32_t kRaceInviter = 601;

std::string N(int64_t n) {
  return std::to_string(n);
}

// Every window call as "Name args".
class RaceWindowsRecorder : public WarPort,
                            public SocietyPort,
                            public ItemsPort,
                            public BattlePort,
                            public HousingPort {
 public:
  // The record is held by reference and must outlive the recorder. Window calls join the record's
  // one call list, so TakeCalls shows them in the order they were made.
  explicit RaceWindowsRecorder(SocialRecord& r) : r_(r) {}
  void ShowWugonHistory(uint16_t held, uint16_t asked, const std::string&) override {
    Call("ShowWugonHistory " + N(held) + " " + N(asked));
  }
  void SetNpcRaceLines(const std::vector<std::string>& lines) override {
    std::string all;
    for (const std::string& line : lines) all += "[" + line + "]";
    Call("SetNpcRaceLines " + all);
  }
  bool HeroRoleWindowExists() const override { return heroWindow; }
  void OpenHeroRoleWindow(uint8_t flag) override { Call("OpenHeroRoleWindow " + N(flag)); }
  void RefreshKingForm(bool create) override { Call("RefreshKingForm " + N(create)); }
  void FillKingBox(int32_t count) override { Call("FillKingBox " + N(count)); }
  // The lines are kept in rows and the logged call is the bare name, so a test checks single rows
  // by index instead of one long string.
  void ShowOrgRanking(const std::vector<std::string>& lines) override {
    rows = lines;
    Call("ShowOrgRanking");
  }
  // Each entry is logged as id, "x" and count, in the order received: item 100 with count 2
  // becomes " 100x2". The order is thus part of what a test compares.
  void ShowBoxStoreList(uint8_t kind, const std::vector<BoxStoredItem>& entries) override {
    std::string ids;
    for (const BoxStoredItem& item : entries) ids += " " + N(item.id) + "x" + N(item.count);
    Call("ShowBoxStoreList " + N(kind) + ids);
  }
  void CheckDeath(int32_t side, int32_t index) override {
    Call("CheckDeath " + N(side) + " " + N(index));
  }
  // Writing 33 into the shared profile lets a test tell whether the fighter's own copy was taken
  // after this call. It dereferences BattleState, so a battle must exist.
  void SetupAiProfile(int32_t index) override {
    Call("SetupAiProfile " + N(index));
    BattleState->AiProfiles[size_t(index)][0] = 33;  // the rebuilt profile
  }
  void LoadZoneSlot(int32_t slot) override { Call("LoadZoneSlot " + N(slot)); }
  std::vector<ZoneObject> ZoneObjects() const override { return objects; }
  // An easily recognised answer: kind 40000 gives 1000, which the buildings test expects to find
  // in NpcRow.
  int32_t KindValue(uint16_t kind) const override { return kind - 39000; }
  void ClearDrawBuildingFlag() override { Call("ClearDrawBuildingFlag"); }
  void SetObjectState(int32_t building, uint8_t state, int32_t) override {
    Call("SetObjectState " + N(building) + " " + N(state));
  }

  // Switches a test sets before sending: they are the answers given to "does the hero window
  // exist" and "is the NPC talk window open".
  bool heroWindow = false, talkOpen = false;
  std::vector<std::string> rows;
  std::vector<ZoneObject> objects;

 private:
  void Call(const std::string& call) { r_.calls.push_back(call); }
  SocialRecord& r_;
};

// The NPC talk window the summons checks read, open while the recorder says so.
class RaceTalkWindow final : public EventsPort {
 public:
  // Reads talkOpen through the reference at each question, so a test can open or close the talk
  // window between two messages.
  explicit RaceTalkWindow(const RaceWindowsRecorder& windows) : windows_(windows) {}
  bool NpcTalkOpen() const override { return windows_.talkOpen; }

 private:
  const RaceWindowsRecorder& windows_;
};

class RaceTest : public SocialTest {
 protected:
  // The base set-up comes first because the recorder writes into the fixture's record. The talk
  // window is installed after the recorder since it refers to it; windows is a plain pointer that
  // owns nothing.
  void SetUp() override {
    SocialTest::SetUp();
    windows = &LayerAnswer<WarPort, SocietyPort, ItemsPort, BattlePort, HousingPort>(
        std::make_unique<RaceWindowsRecorder>(record));
    LayerAnswer<EventsPort>(std::make_unique<RaceTalkWindow>(*windows));
    Cursor.Create();
  }
  // Puts the sub-code in front of the body as one raw byte. The message number 169 is not part of
  // what DispatchRace receives; with no body the payload is that single byte.
  void Send(uint8_t sub, const Bytes& body = {}) {
    DispatchRace(std::string(1, char(sub)) + body.str());
  }
  // Creates the battle on first use and returns the same one afterwards. Its mere existence
  // changes how some messages are answered, so a test about the field outside a battle must not
  // call it too early.
  TLUMEK_Fight& Battle() {
    TLUMEK_Fight& fight = BattleState ? *BattleState : BattleState.Create();
    if (!BattleScreen) BattleScreen.Create();
    return fight;
  }
  // Sets life and maximum alike; the default 0 makes a dead fighter. PlayerCount only grows, to
  // slot + 1: filling slot 1 first gives a count of 2 with slot 0 still not in use.
  Human& PlayerFighter(int32_t slot, int32_t id, int32_t life = 0) {
    TLUMEK_Fight& fight = Battle();
    Human& h = fight.Players[size_t(slot)];
    h.InUse = 1;
    h.ManId = id;
    h.Life = h.MaxLife = life;
    if (fight.PlayerCount <= slot) fight.PlayerCount = uint8_t(slot + 1);
    return h;
  }
  Twb_Man& Own() { return *ManManager->ownMan; }

  RaceWindowsRecorder* windows = nullptr;
};

// ---- Frame and flag sets ----

TEST_F(RaceTest, SubCodesWithoutACaseChangeNothingAndAnEmptyPayloadIsRefused) {
  // Eight body bytes are supplied so that the silence comes from the sub-code and not from a body
  // too short to read.
  for (int sub : {0, 1, 2, 11, 50, 139, 199, 216, 230, 255})
    Send(uint8_t(sub), Bytes{1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TakeRequests().empty());
  // Without even a sub-code byte there is nothing to choose a case by, so the read itself throws.
  EXPECT_THROW(DispatchRace(""), RangeError);
}

// Sub-code 186: the two 24-byte guardian records, the deposit time a double at 12.
TEST_F(RaceTest, GuardianRecordsFillTheStageTables) {
  double enshrined = 45123.25;
  // The double travels as its bit pattern, hence the copy into an integer and the exact comparison
  // further down.
  uint64_t bits = 0;
  std::memcpy(&bits, &enshrined, sizeof bits);
  // The first record is twelve single bytes, eight of the double and four of possession, 24 in
  // all. The second is 5, 1 and 22 zeros, again 24. They land in guardians[1] and guardians[2],
  // not from index 0.
  Send(186, Bytes{3, 7, 1, 2, 3, 4, 5, 6, 50, 80, 9, 8}.U64(bits).I32(1).U8(5).U8(1).Zeros(22));
  ASSERT_TRUE(StageTables);
  const GuardianRecord& first = StageTables->guardians[1];
  EXPECT_EQ(first.kind, 3);
  EXPECT_EQ(first.level, 7);
  EXPECT_EQ(first.points[5], 6);
  EXPECT_EQ(first.experience, 50);
  EXPECT_EQ(first.piety, 80);
  EXPECT_EQ(first.freePoints, 9);
  EXPECT_EQ(first.flowers, 8);
  EXPECT_EQ(first.depositTime, enshrined);
  EXPECT_EQ(first.possession, 1);
  EXPECT_EQ(StageTables->guardians[2].kind, 5);
  EXPECT_EQ(StageTables->guardians[2].level, 1);
  EXPECT_EQ(StageTables->guardians[2].piety, 0);
}

// Flag n sits in byte (n - 1) / 8 at bit n % 8. Flags 1 and 8 therefore share byte 0 as bits 1 and
// 0, giving 0x03, and flag 9 is bit 1 of byte 1, giving 0x02. The eighth flag of a byte is its
// lowest bit, which a plain zero-based layout would get wrong.
TEST_F(RaceTest, FlagsLiveInTheirBitsAndFlagZeroIsARangeError) {
  SetEventFlag(8, true);
  SetEventFlag(1, true);
  EXPECT_EQ(RaceFamily().eventFlags.bytes[0], 0x03);
  SetEventFlag(9, true);
  EXPECT_EQ(RaceFamily().eventFlags.bytes[1], 0x02);
  EXPECT_TRUE(HasEventFlag(8));
  EXPECT_FALSE(HasEventFlag(2));
  EXPECT_THROW(SetEventFlag(0, true), RangeError);
  // A card is addressed by set and place, both from 1, with sixteen places to a set; place 0 of
  // set 1 would be card 0, which does not exist.
  EXPECT_THROW(HasCard(1, 0), RangeError);
  // Past each set's size nothing happens.
  SetEventFlag(41, true);
  SetCard(6401, true);
  SetCardSetClaimed(401, true);
  EXPECT_FALSE(HasEventFlag(41));
  EXPECT_FALSE(IsCardSetClaimed(401));
  // Card 21 is 16 + 5, the fifth of the second set.
  SetCard(21, true);
  EXPECT_TRUE(HasCard(2, 5));
  // The mask for clearing has every bit but the named one: bit 3 off leaves 0xF7.
  EXPECT_EQ(FlagMask(false, 3), 0xF7);
}

TEST_F(RaceTest, FlagSetMessagesKeepWhatTheyDoNotNameAndStillOpenTheirChoiceList) {
  // Five bytes of 0xFF set all forty event flags, so the next message can show which ones it
  // clears and which it leaves.
  Send(151, Bytes{46, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(TakeCalls(), Strings{"ShowChoiceList 46 "});
  // Sub-code 51 clears flags 1 to 32 only; 33 to 40 keep the value set just before.
  Send(151, Bytes{51});
  for (int flag = 1; flag <= 40; ++flag) EXPECT_EQ(HasEventFlag(flag), flag > 32) << flag;
  TakeCalls();
  // Flag 41 is past the set and ignored, yet its bytes are consumed and the text behind them still
  // reaches the choice list.
  Send(151, Bytes{47}.U16(41).U8(1).Raw("rest"));
  EXPECT_FALSE(HasEventFlag(41));
  EXPECT_EQ(TakeCalls(), Strings{"ShowChoiceList 47 rest"});
  EXPECT_THROW(Send(151, Bytes{47}.U16(0).U8(1)), RangeError);
  // A daily record number outside 1..5 ends the message before its list.
  Send(151, Bytes{49, 6, 1, 2, 3});
  EXPECT_TRUE(TakeCalls().empty());
  // A block shorter than its set is the reader's error.
  EXPECT_THROW(Send(151, Bytes{52, 1, 2}), RangeError);
  // Card 33 is 2 * 16 + 1, the first of the third set.
  Send(151, Bytes{53}.U16(33));
  EXPECT_TRUE(HasCard(3, 1));
  // An empty body does not throw here; the list is opened with kind 0 and no text.
  Send(151);
  EXPECT_EQ(TakeCalls(), (Strings{"ShowChoiceList 53 ", "ShowChoiceList 0 "}));
}

// ---- Contests ----

TEST_F(RaceTest, HistoriesOpenOnlyForContestsHeld) {
  // The body is the number held, then the number asked for. Asking for 4 of 3 gives the first
  // notice, 0 held gives the second, and 4 of 4 is still within range and opens the window.
  Send(6, Bytes().U16(3).U16(4));
  Send(6, Bytes().U16(0).U16(0));
  EXPECT_EQ(TakeNotices(), (Strings{"欲查询届数尚未举办", "目前未办比赛或报名结束"}));
  Send(6, Bytes().U16(4).U16(4));
  EXPECT_EQ(TakeCalls(), Strings{"ShowWugonHistory 4 4"});
}

TEST_F(RaceTest, TheTeamOverviewListsTheTopEightOnlyWhenNamesFollow) {
  // With nothing after the two numbers only the two heading lines are made; the name block adds
  // its own title and one line.
  Send(20, Bytes().U16(3).U16(5));
  Send(20, Bytes().U16(1).U16(2).U8(2).Raw("AB"));
  EXPECT_EQ(TakeCalls(),
            (Strings{"SetNpcRaceLines [已经办 3几届][  材5几届]",
                     "SetNpcRaceLines [已经办 1几届][  材2几届][前八强名单][队员: AB]"}));
}

TEST_F(RaceTest, HeroRolesFillTheTableAndOpenTheWindowOnce) {
  // Both messages carry byte 1, but the record with id 0 opens the window with flag 0, so the flag
  // depends on the id as well as on the byte.
  Send(21, Bytes().I32(77).U8(1));
  Send(21, Bytes().I32(0).U8(1));
  EXPECT_EQ(TakeCalls(), (Strings{"OpenHeroRoleWindow 1", "OpenHeroRoleWindow 0"}));
  // With the window already there the message only refills the table; opening it again would show
  // up as a call.
  windows->heroWindow = true;
  Send(21, Bytes().I32(5).U8(2).I32(6).U8(3));
  EXPECT_TRUE(TakeCalls().empty());
  // An unknown id is skipped; the next record still lands.
  Send(22, Bytes().I32(99).U8(9).I32(6).U8(7));
  // Id 6 was the second record of the list, so it is index 1, and its value goes from 3 to 7.
  EXPECT_EQ(SceneCtrl->contestRoster[1].hero, 7);
  // Eleven five-byte records are more than the roster takes, and the message is refused with an
  // error instead of being written past the end.
  Bytes eleven;
  for (int i = 0; i < 11; ++i) eleven.I32(i + 1).U8(0);
  EXPECT_THROW(Send(21, eleven), RangeError);
  EXPECT_THROW(Send(23, Bytes{37}), RangeError);
}

// ---- Invitations ----

TEST_F(RaceTest, ASparInvitationAsksAndAnswersBySparStateAndMap) {
  AddPlayer(kRaceInviter, "Li");
  SceneCtrl->mapNumber = 2807;
  Send(33, Bytes().I32(kRaceInviter));
  EXPECT_EQ(TimedOKCancelForm->Prompt, "Li邀请你单人切磋，需扣除一张生死帖");
  TimedOKCancelForm->Confirm();
  // 0x15 is sub-code 21, followed by the inviter's id and 01 for yes.
  EXPECT_EQ(TakeRequests(), Strings{"9B 15 59 02 00 00 01"});
  // After a team invitation the answer is sub-code 24; on a map without sparring a refusal.
  SceneCtrl->mapNumber = 4385;
  Send(35, Bytes().I32(kRaceInviter));
  EXPECT_EQ(TimedOKCancelForm->Prompt, "Li");
  // The player confirms here too, yet the request ends in 02: the map overrides the yes. 0x18 is
  // sub-code 24.
  TimedOKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Strings{"9B 18 59 02 00 00 02"});
}

TEST_F(RaceTest, MerchantLooksAreNotInvitedToSpar) {
  AddPlayer(kRaceInviter, "Li");
  // Looks 15 and 140 are turned away while 135 is asked, so the rule is not a simple upper limit.
  // The prompt is cleared in each round, or the text of an earlier round could pass for a new
  // question.
  for (const auto& [look, asked] : {std::pair{15, false}, {140, false}, {135, true}}) {
    Own().SetLook(uint8_t(look));
    TimedOKCancelForm->Prompt.clear();
    Send(33, Bytes().I32(kRaceInviter));
    EXPECT_EQ(!TimedOKCancelForm->Prompt.empty(), asked) << look;
  }
  // An inviter the client does not hold is dropped.
  TimedOKCancelForm->Prompt.clear();
  Send(33, Bytes().I32(999));
  EXPECT_TRUE(TimedOKCancelForm->Prompt.empty());
}

// With the talk window open the reply 03 goes out without any question; with it closed the same
// message asks first, and a yes sends 01. 0x36 is sub-code 54.
TEST_F(RaceTest, ABusyPlayerAnswersASummonsAtOnce) {
  AddPlayer(kRaceInviter, "Li");
  windows->talkOpen = true;
  Send(92, Bytes().I32(kRaceInviter));
  EXPECT_EQ(TakeRequests(), Strings{"9B 36 59 02 00 00 03"});
  windows->talkOpen = false;
  Send(92, Bytes().I32(kRaceInviter));
  EXPECT_TRUE(BoxAsks("是否愿意接受『Li』的召唤"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests(), Strings{"9B 36 59 02 00 00 01"});
}

TEST_F(RaceTest, TheRingAnswerCarriesOnlyTheTwoRings) {
  AddPlayer(kRaceInviter, "Li");
  Send(90, Bytes().I32(kRaceInviter).U16(23000));
  // Even a yes sends nothing for item 23000, so it is the item number that holds the request back,
  // not the answer.
  AnswerBox(true);
  EXPECT_TRUE(TakeRequests().empty());
  Send(90, Bytes().I32(kRaceInviter).U16(23046));
  EXPECT_TRUE(BoxAsks("『Li』询问你是否愿意接受他的对戒"));
  AnswerBox(false);
  // The refusal still carries the item: 23046 is 0x5A06, sent as "06 5A" after the 02.
  EXPECT_EQ(TakeRequests(), Strings{"9B 34 59 02 00 00 02 06 5A"});
}

// ---- Fighters ----

TEST_F(RaceTest, TheOwnCounterIsCappedOnlyBySubCode29) {
  // The same 1500 is sent through both sub-codes: 29 stores 1000, 41 stores it whole. The own
  // fighter is found by its id, so it must be placed in the battle first.
  Human& own = PlayerFighter(0, kOwnId);
  Send(29, Bytes().U16(1500));
  EXPECT_EQ(own.EventCounter, 1000);
  Send(41, Bytes().U16(1500));
  EXPECT_EQ(own.EventCounter, 1500);
}

TEST_F(RaceTest, ALifeUpdateNotesTheChangeOnlyOnALivingRecord) {
  Human& living = PlayerFighter(1, 700, 500);
  Human& dead = PlayerFighter(2, 701, 0);
  // One message holds two id and life pairs. For 700 the change is 500 - 0 = 500, with the hurt
  // effect and a death check on side 1, slot 1. For 701, which had no life, the new 300 is stored
  // without effect, change mark or death check.
  Send(42, Bytes().I32(700).I32(0).I32(701).I32(300));
  EXPECT_EQ(living.Life, 0);
  EXPECT_EQ(living.HurtEffect, 1);
  EXPECT_EQ(living.LastChange, 500);
  EXPECT_EQ(living.Changed, 1);
  EXPECT_EQ(dead.Life, 300);
  EXPECT_EQ(dead.HealEffect, 0);
  EXPECT_EQ(dead.Changed, 0);
  EXPECT_EQ(Battle().LifeChanged, 1);
  EXPECT_EQ(TakeCalls(), Strings{"CheckDeath 1 1"});
}

// An NPC id is 100000000 + slot * 100000 + number, so 100300042 means slot 3, number 42. While the
// NPC in slot 3 has number 41 the update is dropped; the id alone does not pick the fighter by
// slot.
TEST_F(RaceTest, AnNpcIdReachesItsSlotOnlyWithItsNumber) {
  TLUMEK_Fight& fight = Battle();
  Human& npc = fight.Npcs[3];
  npc.InUse = 1;
  npc.Life = 100;
  npc.NpcKind = 41;
  Send(42, Bytes().I32(100000000).I32(5).I32(100300042).I32(50));
  EXPECT_EQ(npc.Life, 100);
  npc.NpcKind = 42;
  Send(42, Bytes().I32(100300042).I32(50));
  EXPECT_EQ(npc.Life, 50);
  // The check is called although 50 life remains; it is asked on a living NPC's update, not just
  // at zero. Side 2 stands for the NPCs, 3 is the slot.
  EXPECT_EQ(TakeCalls(), Strings{"CheckDeath 2 3"});
  // A boss gets its maximum life and its AI profile.
  npc.NpcKind = 58058;
  Send(42, Bytes().I32(100358058).I32(40));
  EXPECT_EQ(npc.MaxLife, 600000);
  EXPECT_EQ(TakeCalls(), (Strings{"SetupAiProfile 3", "CheckDeath 2 3"}));
  // The recorder writes 33 during SetupAiProfile, so finding it here proves the copy is made after
  // the profile is rebuilt, not before.
  EXPECT_EQ(npc.AiProfileCopy[0], 33) << "the fighter fights by the rebuilt profile";
  // 25000001 / 100000 is slot 250, past the NPC table, and is refused before any fighter is
  // touched.
  EXPECT_THROW(Send(42, Bytes().I32(125000001).I32(1)), RangeError);
}

// ---- Battle field ----

TEST_F(RaceTest, BattleMarkersRaiseTheGridFlagFromTheSecondAndClearOnlyTheOldInnerCells) {
  TLUMEK_Fight& fight = Battle();
  // Two old markers on either side of the limit: the one at 150 is swept when new markers arrive,
  // the one at 151 stays.
  fight.Cell(150, 150).Object = 40941;
  fight.Cell(151, 10).Object = 40941;
  // One marker leaves GridChanged at 0 and two raise it, so a single marker must not be taken as
  // the case that sets the flag. The second number of the pair is also stored in Cx.
  Send(25, Bytes().U16(7).U16(9));
  EXPECT_EQ(fight.GridChanged, 0);
  EXPECT_EQ(fight.Cell(150, 150).Object, 0);
  EXPECT_EQ(fight.Cell(151, 10).Object, 40941);
  EXPECT_EQ(fight.Cell(7, 9).Object, 40941);
  EXPECT_EQ(fight.Cell(7, 9).Cx, 9);
  Send(25, Bytes().U16(7).U16(9).U16(8).U16(9));
  EXPECT_EQ(fight.GridChanged, 1);
  // Thirteen pairs exceed what one message may place.
  Bytes thirteen;
  for (int i = 0; i < 13; ++i) thirteen.U16(1).U16(1);
  EXPECT_THROW(Send(25, thirteen), RangeError);
}

TEST_F(RaceTest, OnlySubCode40WidensTheMoveRangeInKind13) {
  TLUMEK_Fight& fight = Battle();
  fight.BattleKind = 13;
  AddMan(kRaceInviter, "Li");
  // Sub-code 28 goes first with the same man and value, so the 8 seen afterwards can only come
  // from sub-code 40.
  Send(28, Bytes().I32(kRaceInviter).U8(3));
  EXPECT_EQ(fight.MoveRange, 4);
  Send(40, Bytes().I32(kRaceInviter).U8(3));
  EXPECT_EQ(fight.MoveRange, 8);
  EXPECT_EQ(fight.Timers[2].Name, "Li");
}

TEST_F(RaceTest, TorchMarkersChangeOnlyOnTheirMap) {
  TLUMEK_Fight& fight = Battle();
  // Away from the torch map the message still marks the grid as changed but stores no marker.
  Send(202, Bytes{0, 5, 6});
  EXPECT_EQ(fight.GridChanged, 1);
  EXPECT_EQ(fight.Markers[1].Count, 0);
  fight.MapId = 1736603;
  // First byte 0 adds a marker and 1 takes it away. After adding (5, 6) and (7, 8) and removing
  // (5, 6), the second moves down to entry 0 with column 8, and the entry it left is cleared to 0.
  // The list must stay without gaps.
  Send(202, Bytes{0, 5, 6});
  Send(202, Bytes{0, 7, 8});
  Send(202, Bytes{1, 5, 6});
  ASSERT_EQ(fight.Markers[1].Count, 1);
  EXPECT_EQ(fight.Markers[1].Entries[0].Column, 8);
  EXPECT_EQ(fight.Markers[1].Entries[0].Value, 37283);
  EXPECT_EQ(fight.Markers[1].Entries[1].Value, 0);
}

// ---- Races, holy beasts, events ----

TEST_F(RaceTest, RaceStandingsTakeStaminaOnlyFromAFullRace) {
  // Full stamina is 300: with 299 the standings leave it alone, with 300 they use it up to 0.
  for (const auto& [before, after] : {std::pair{299u, 299u}, {300u, 0u}}) {
    wb_Role1->race.stamina = before;
    Bytes standings;
    for (int n = 1; n <= 7; ++n) standings.I32(100000000 + n).U8(2).U8(uint8_t(n));
    Send(81, standings);
    EXPECT_EQ(wb_Role1->race.stamina, after);
  }
  // Ids are stored shifted by 175901: 100000001 becomes 99824100 and 100000002 becomes 99824101.
  // Places count from 1 in the message and from 0 in the table, so the seventh is stored as 6.
  EXPECT_EQ(wb_Role1->race.riders[1].id, 99824100);
  EXPECT_EQ(wb_Role1->race.riders[2].id, 99824101);
  EXPECT_EQ(wb_Role1->race.riders[7].place, 6);
  EXPECT_THROW(Send(81, Bytes().I32(1).U8(1).U8(0)), RangeError);
}

TEST_F(RaceTest, TheOwnSprintNamesTheChangeOfSpeed) {
  // The notice needs a rider with the player's own id in the table. Speed 3 is reported as the
  // normal pace, 5 as a sprint, and only then is sprint checked to be 1.
  wb_Role1->race.riders[4] = {kOwnId, 3, 0};
  Send(84, Bytes().I32(kOwnId).U8(3));
  EXPECT_EQ(TakeNotices(), Strings{"Me恢复一般速度"});
  Send(84, Bytes().I32(kOwnId).U8(5));
  EXPECT_EQ(TakeNotices(), Strings{"Me加速冲刺"});
  EXPECT_EQ(wb_Role1->race.sprint, 1);
}

TEST_F(RaceTest, HolyBeastPicturesFollowLevelAndStep) {
  // HolyBeastPicture counts beasts from 1 while the array counts from 0, so beast 3 is entry 2.
  // The picture is worked out from the values already in the entry, which must be filled before
  // the call.
  RaceFamily().holyBeasts[2] = {2, 4, 0, 0};
  HolyBeastPicture(3);
  EXPECT_EQ(RaceFamily().holyBeasts[2].picture, 44039);
  RaceFamily().holyBeasts[6] = {1, 3, 0, 0};
  HolyBeastPicture(7);
  EXPECT_EQ(RaceFamily().holyBeasts[6].picture, 41395);
  EXPECT_THROW(HolyBeastPicture(9), RangeError);
  // The current map decides which beast or value the feeding message belongs to, hence the map
  // change before each send.
  Own().SetMap(9606);
  Send(53, Bytes().I32(5).I32(77));
  EXPECT_EQ(RaceFamily().holyBeasts[0].feedingTotal, 77);
  Own().SetMap(9614);
  Send(54, Bytes().I32(6).I32(88));
  EXPECT_EQ(RaceFamily().feedingValue, 6);
  EXPECT_EQ(TakeNotices(), (Strings{"此次贡献喂养值:6", "圣兽累计喂养值:88"}));
}

TEST_F(RaceTest, OpeningTimesShowTheirDateOrNone) {
  // Days are counted from 30 December 1899, the fraction being the time of day: 46000 is 9
  // December 2025 and .5 is noon.
  double days = 46000.5;  // 2025/12/9 , 12:00:00
  std::string raw(8, '\0');
  std::memcpy(raw.data(), &days, 8);
  Send(80, Bytes().Raw(raw));
  EXPECT_EQ(TakeNotices(), (Strings{"启动与加入时间不对",
                                    "马匹正在休息中..下次开启时间为: 2025/12/9 , 12:00:00"}));
  // No calendar date can hold this many days, so the date line is left out and nothing is thrown.
  days = 1e300;
  std::memcpy(raw.data(), &days, 8);
  Send(39, Bytes().Raw(raw));
  EXPECT_EQ(TakeNotices(), Strings{"启动与加入时间不对"});
}

TEST_F(RaceTest, EventFieldsOfTheControlBar) {
  // The loop checks all eighteen indicators, so it also catches a neighbour switched on by the
  // out-of-range 25 or an indicator left unset by the repeated 3.
  Send(98, Bytes{3, 25, 3});
  for (int flag = 1; flag <= 18; ++flag)
    EXPECT_EQ(BarEvents().indicators[size_t(flag)], flag == 3) << flag;
  Send(180, Bytes().U16(0).U16(3).U16(2));
  EXPECT_EQ(SceneCtrl->miniGameNumber, 62u);
  // Sixteen pairs are sent; the fifteenth is found at index 14 of the first table.
  Bytes pairs;
  for (int i = 1; i <= 16; ++i) pairs.U8(uint8_t(i)).U8(1);
  Send(125, pairs);
  EXPECT_EQ(BarEvents().flagTables[0][14].x, 15);
  Send(174, Bytes{8});
  EXPECT_EQ(BarEvents().secondEventKind, 0);
}

// On the countdown maps while the remaining-count kind is 4, sub-code 101 puts race copies of an
// NPC at their places and takes them away; with another kind it moves the NPC itself.
TEST_F(RaceTest, EventNpcCopiesComeAndGoOnTheCountdownMaps) {
  NpcManager.Create();
  const int32_t source = NpcManager->AddNpc(5, 900);
  Twb_NPC& npc = *NpcManager->Items[size_t(source)];
  npc.Name = "赛马";
  Own().map = 3301;
  npc.Visible = 0;
  BarEvents().remainingKind = 3;
  // After the count each record is NPC number, x, y and a state byte, where 1 shows the NPC and 2
  // takes it away.
  Send(101, Bytes().U16(1).U16(900).U16(50).U16(60).U8(1));
  EXPECT_EQ(NpcManager->CopyCount, 0) << "kind 3 moves the NPC itself";
  EXPECT_EQ(npc.X, 50);
  EXPECT_EQ(npc.StartY, 60);
  EXPECT_EQ(npc.Visible, 1);
  // The source is moved off (50, 60) again; left there, the search by number and place below could
  // find it instead of the copy.
  npc.Visible = 0;
  npc.X = npc.Y = 0;
  BarEvents().remainingKind = 4;
  // The record for 901 has no NPC to copy from and is skipped without stopping the message, so one
  // copy is made from two records.
  Send(101, Bytes().U16(2).U16(900).U16(50).U16(60).U8(1).U16(901).U16(70).U16(80).U8(1));
  const int32_t copy = NpcManager->FindByKindAndPlace(900, 50, 60);
  ASSERT_GE(copy, 0);
  EXPECT_EQ(NpcManager->Items[size_t(copy)]->Name, "赛马");
  EXPECT_EQ(NpcManager->Items[size_t(copy)]->Visible, 1);
  EXPECT_EQ(NpcManager->CopyCount, 1) << "NPC 901 has no source";
  Send(101, Bytes().U16(1).U16(900).U16(50).U16(60).U8(2));
  EXPECT_EQ(NpcManager->FindByKindAndPlace(900, 50, 60), -1);
  EXPECT_EQ(NpcManager->CopyCount, 0);
}

// Sub-code 100 with state 1 and kind 4 on a countdown map gives the townsfolk and the roaming
// monsters a ghost look, except the ghost keepers and the looks 41xxx.
TEST_F(RaceTest, TheGhostCountdownReshapesNpcsAndRoamingMonsters) {
  NpcManager.Create();
  HunterManager.Create();
  Own().map = 3302;
  Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(5, 900))];
  npc.Picture = 1200;
  struct Case {
    uint16_t npcNo, picture;
    bool reshaped;
  };
  // Each row changes one thing against the first: the second has a keeper's number, the third a
  // look in the 41xxx range. Only the first may be reshaped.
  const Case cases[] = {{50001, 1200, true}, {55002, 1200, false}, {50001, 41003, false}};
  std::vector<Twb_Hunter*> monsters;
  for (const Case& c : cases) {
    Twb_Hunter* monster =
        HunterManager->GetHunter(HunterManager->AddHunter(uint16_t(monsters.size()), 0, c.npcNo));
    // The look is set after the monster is added, and the pointer is kept across later additions,
    // so the manager must not move its monsters in memory when it grows.
    monster->Picture = c.picture;
    monsters.push_back(monster);
  }
  Send(100, Bytes{1, 1, 4});
  // The new look is one of four, 10664 to 10667, so the test checks the range instead of one
  // value.
  EXPECT_GE(npc.Picture, 10664);
  EXPECT_LE(npc.Picture, 10667);
  for (size_t i = 0; i < monsters.size(); ++i) {
    const uint16_t look = monsters[i]->Picture;
    if (cases[i].reshaped) {
      EXPECT_TRUE(look >= 10664 && look <= 10667) << i << ": " << look;
    } else {
      EXPECT_EQ(look, cases[i].picture) << i;
    }
  }
}

// Sub-code 211 starts an item shower on the map (the manager made on first use).
TEST_F(RaceTest, AnItemShowerStartsOnTheMap) {
  // The manager is removed first so that the message itself has to create it.
  GushItemManager.Free();
  // After the leading byte come the origin (100, 200) and then nine-byte records: item, a second
  // number, a byte and the target (150, 250).
  Send(211, Bytes{0}.U16(100).U16(200).U16(300).U16(1).U8(0).U16(150).U16(250));
  ASSERT_TRUE(GushItemManager);
  ASSERT_EQ(GushItemManager->Count(), 1);
  EXPECT_EQ(GushItemManager->Item(0)->itemId, 300);
  EXPECT_EQ(GushItemManager->Item(0)->tx, 150);
  EXPECT_THROW(Send(211, Bytes{0}.U16(1)), RangeError);  // cut before its origin: nothing more
  EXPECT_EQ(GushItemManager->Count(), 1);
}

// A shower cut in its last record is logged as dropped; its whole records still fly.
TEST_F(RaceTest, ACutItemShowerIsLoggedAndItsWholeRecordsFly) {
  GushItemManager.Free();
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // DispatchLogged takes the payload with its sub-code, so 211 is written out here. One whole
  // record makes 15 bytes; the four added below give the 19 in the log line.
  const Bytes whole = Bytes{211, 0}.U16(100).U16(200).U16(300).U16(1).U8(0).U16(150).U16(250);
  DispatchLogged(169, Bytes(whole).U16(301).U16(1).str());
  DispatchLogged(169, Bytes{211, 0}.U16(100).str());
  // The file name is read while the log object is still open; the file is then closed before its
  // text is read back. The temporary folder must live until after that read.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  ASSERT_TRUE(GushItemManager);
  EXPECT_EQ(GushItemManager->Count(), 1);
  EXPECT_EQ(GushItemManager->FindItem(300, 1, 150, 250, 0), 0);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* line : {"message 169, first byte 211 (19 bytes) dropped: item shower's last "
                           "record cut short",
                           "message 169, first byte 211 (4 bytes) dropped: item shower cut before "
                           "its origin"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

// ---- Tables and lists ----

TEST_F(RaceTest, ChampionKingTablesAndPrizes) {
  // Teams count from 1 in the message, so team 3 fills teams[2].
  Send(171, Bytes{3}.ShortText("Team", 9).Zeros(170));
  EXPECT_EQ(KingData().teams[2].password, "Team");
  EXPECT_EQ(TakeCalls(), Strings{"RefreshKingForm 0"});
  // 700 prizes are sent and the list stops at 600 without an error; the window is told the stored
  // count, not the sent one.
  Bytes prizes;
  for (int i = 0; i < 700; ++i) prizes.U16(uint16_t(i + 1)).U16(1);
  Send(175, prizes);
  EXPECT_EQ(KingData().prizes.size(), 600u);
  EXPECT_EQ(TakeCalls(), Strings{"FillKingBox 600"});
  // An empty prize message does not open or refresh the box at all.
  Send(175);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_THROW(Send(172, Bytes{21}), RangeError);
}

TEST_F(RaceTest, TheStorageListKeepsItemOrderAndArrivalOrderForEqualIds) {
  // Each record is seven bytes: id, a 16-bit number, a byte and the count. The list is sorted by
  // id and the sort must be stable: the two entries of item 300 keep counts 1 and 3 in that order.
  Send(177, Bytes{1}
                .U16(300)
                .U16(0)
                .U8(0)
                .U16(1)
                .U16(100)
                .U16(0)
                .U8(0)
                .U16(2)
                .U16(300)
                .U16(0)
                .U8(0)
                .U16(3)
                .U16(200)
                .U16(0)
                .U8(0)
                .U16(4));
  EXPECT_EQ(TakeCalls(), Strings{"ShowBoxStoreList 1 100x2 200x4 300x1 300x3"});
  Send(177);
  EXPECT_EQ(TakeCalls(), Strings{"ShowBoxStoreList 0"});
  EXPECT_THROW(Send(177, Bytes{3}), RangeError);
  // A box kind past the three is refused after the list is taken, and no window shows it.
  EXPECT_THROW(Send(177, Bytes{3}.U16(100).U16(0).U8(0).U16(2)), RangeError);
  // The list was already replaced when the error was thrown, so a caller that catches it finds the
  // new contents, one entry with id 100.
  ASSERT_EQ(RaceFamily().boxStoreList.size(), 1u);
  EXPECT_EQ(RaceFamily().boxStoreList[0].id, 100);
  EXPECT_TRUE(TakeCalls().empty());
}

// ---- Rewards and the board ----

TEST_F(RaceTest, RewardsAndRemainingTime) {
  // A reward of zero is still announced.
  Send(44, Bytes().I32(0).I32(0));
  EXPECT_EQ(TakeNotices(), Strings{"获得奖励金: 0"});
  // The number sent is not the time shown: 100 comes out as 8 minutes 30 seconds, that is 510
  // seconds.
  Send(206, Bytes().U32(100));
  EXPECT_EQ(TakeNotices(), Strings{"剩余有效时间 8分30秒"});
  Send(56);
  EXPECT_EQ(TakeRequests(), Strings{"0D 00 00 00 00 00 00 00 00 00"});
}

TEST_F(RaceTest, TheFieldActionAnswerIsSentOnlyOutsideABattle) {
  Send(115);
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // 56 characters are the first 19 bytes as hex pairs with spaces; what follows them is left open
  // by this check.
  EXPECT_EQ(sent[0].substr(0, 56), "30 00 00 00 00 01 01 00 03 00 01 5F 44 00 00 00 00 00 00");
  Battle();
  Send(115);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RaceTest, TheOrganisationBoardShowsADashForNamelessRows) {
  // The body starts with a byte and the player's own total, then rank, points, name length and
  // name for each row. Length 0 gives the dash. Five lines result: a heading, three rows and the
  // own total last.
  Send(149,
       Bytes{1}.I32(9).U8(1).I32(50).U8(0).U8(2).I32(40).U8(1).Raw("A").U8(3).I32(30).U8(1).Raw(
           "B"));
  ASSERT_EQ(windows->rows.size(), 5u);
  EXPECT_EQ(windows->rows[1], "1         50      -");
  EXPECT_EQ(windows->rows[4], "所属组织  9       -");
  Send(215, Bytes{1}.I32(0).I32(7).I32(0).I32(6).I32(0).I32(5).I32(1));
  EXPECT_EQ(windows->rows[1], "1         7       -");
  TakeCalls();
  // Neither a body cut to one byte nor an empty one may open the board, and neither throws.
  Send(215, Bytes{5});
  Send(215);
  EXPECT_TRUE(TakeCalls().empty());
}

// ---- Buildings and the war god ----

TEST_F(RaceTest, BuildingsLoadTheirZoneAndTheGuardianBuildingDoesNotFall) {
  TLUMEK_Fight& fight = Battle();
  fight.MapId = 9605;
  fight.BattleObjects[2].InUse = 1;  // left from an earlier, longer list
  // The zone's objects give slot and number: the second one, number 8 in slot 1, gets the id
  // 200000000 + 1 * 100000 + 8. The leftover in slot 2 must be switched off, since the new list
  // has just two.
  windows->objects = {{46001, 7, 1}, {40000, 8, 1}};
  Send(72, Bytes{2});
  EXPECT_EQ(TakeCalls(), Strings{"LoadZoneSlot 10"});
  ASSERT_EQ(fight.ObjectCount, 2);
  const BattleObject& placed = fight.BattleObjects[1];
  EXPECT_EQ(placed.Id, 200100008);
  EXPECT_EQ(placed.Number, 8);
  EXPECT_EQ(placed.NpcRow, 40000 - 39000) << "the kind's value";
  EXPECT_EQ(placed.Camp, 2) << "the body's first byte";
  EXPECT_EQ(placed.Health, 35);
  EXPECT_EQ(fight.BattleObjects[2].InUse, 0);

  // Object 1 covers rows 0..1 and columns -1..0: the cells on the field become walkable.
  BattleObject& fallen = fight.BattleObjects[1];
  fallen.Rows = fallen.Cols = 2;
  fallen.Row = 1;
  fallen.Col = 0;
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column < 2; ++column) fight.CellFlagsAt(row, column).MoveCost = 30;
  // Both objects are reported with no life. The first only springs again, so the layout is told
  // about object 1 alone.
  Send(73, Bytes().I32(200000007).I32(0).I32(200100008).I32(0));
  const BattleObject& trap = fight.BattleObjects[0];
  EXPECT_EQ(trap.State, 1);
  EXPECT_EQ(trap.FireState, 2) << "the trap springs again instead";
  EXPECT_EQ(trap.AnimFrame, 0);
  EXPECT_EQ(fallen.State, 2);
  EXPECT_EQ(fight.CellFlagsAt(0, 0).MoveCost, 1) << "the fallen building's rows 0 and 1";
  EXPECT_EQ(fight.CellFlagsAt(1, 0).MoveCost, 1);
  EXPECT_EQ(fight.CellFlagsAt(2, 0).MoveCost, 30);
  EXPECT_EQ(fight.CellFlagsAt(0, 1).MoveCost, 30);
  EXPECT_EQ(TakeCalls(), (Strings{"ClearDrawBuildingFlag", "SetObjectState 1 2"}));
}

// The cells the field's set-up blocked under a building are the ones its fall opens.
TEST_F(RaceTest, AFallOpensTheCellsTheSetUpBlocked) {
  TLUMEK_Fight& fight = Battle();
  fight.BattleKind = 5;
  // Ending at row 12 and column 20 with 2 rows and 3 columns, the building covers rows 11 to 12
  // and columns 18 to 20.
  windows->objects = {{45001, 8, 0, 12, 20, 2, 3}};
  // Set-up blocks the cells before the message assigns ids; the fall can then be compared with
  // exactly these cells.
  fight.SetupBattleObjects();
  Send(72, Bytes{1});
  // Prints the cost of the building's cells and of a border one cell wide, so a fall that opens
  // too much or is shifted by one cell shows as a difference.
  auto costs = [&] {
    std::string rows;
    for (int32_t row = 10; row <= 13; ++row, rows += '|')
      for (int32_t column = 17; column <= 21; ++column)
        rows += std::to_string(fight.CellFlagsAt(row, column).MoveCost) + " ";
    return rows;
  };
  EXPECT_EQ(costs(), "0 0 0 0 0 |0 30 30 30 0 |0 30 30 30 0 |0 0 0 0 0 |");
  Send(73, Bytes().I32(200000008).I32(1));
  EXPECT_EQ(costs(), "0 0 0 0 0 |0 30 30 30 0 |0 30 30 30 0 |0 0 0 0 0 |") << "life 1 stands";
  Send(73, Bytes().I32(200000008).I32(0));
  EXPECT_EQ(costs(), "0 0 0 0 0 |0 1 1 1 0 |0 1 1 1 0 |0 0 0 0 0 |");
}

// A hall is linked to the first NPC of a hall kind, under the object index the server named;
// an NPC of another kind in slot 0 (here a mercenary) keeps its own link.
TEST_F(RaceTest, AHallLinksTheFirstHallNpcAndNoOther) {
  TLUMEK_Fight& fight = Battle();
  fight.NpcCount = 3;
  fight.Npcs[0].NpcKind = 38179;
  fight.Npcs[0].LinkIndex = 0;
  fight.Npcs[2].NpcKind = 44005;
  // The server's index picks object 1 as the hall; its id is 200000000 + 100000 + 5. Slot 0's link
  // is set to 0 beforehand, so a wrong link to 1 would be seen.
  fight.LinkedObjectIndex = 1;
  windows->objects = {{45001, 4, 0}, {41391, 5, 0}};
  Send(72, Bytes{1});
  const BattleObject& hall = fight.BattleObjects[1];
  EXPECT_EQ(hall.Id, 200100005);
  EXPECT_EQ(fight.Npcs[2].LinkId, hall.Id);
  EXPECT_EQ(fight.Npcs[2].LinkIndex, 1);
  EXPECT_EQ(fight.LinkedNpcKind, 44005);
  EXPECT_EQ(fight.Npcs[0].LinkIndex, 0);
  EXPECT_EQ(fight.Npcs[0].LinkId, 0);
}

// A tower falls once: a second report of no life neither counts it again nor tells the layout.
// Ids of objects not in use or not carrying them are skipped; a slot past the table is refused.
TEST_F(RaceTest, ATowerFallsOnceAndStrayIdsAreSkipped) {
  TLUMEK_Fight& fight = Battle();
  fight.TowerCount = 2;
  windows->objects = {{45023, 3, 0}, {45001, 4, 0}};
  // The zone message may carry id and life pairs right after its first byte, so the tower is
  // already down when the list arrives: TowerCount goes from 2 to 1.
  Send(72, Bytes{1}.I32(200000003).I32(0).I32(200100004).I32(9));
  EXPECT_EQ(fight.TowerCount, 1);
  EXPECT_EQ(fight.BattleObjects[1].Health, 9);
  EXPECT_EQ(TakeCalls(), Strings{"SetObjectState 0 2"});
  // The life of -5 is stored but the tower is not counted again. 200000004 names slot 0 with the
  // number that belongs to slot 1, and 200200001 names an empty slot 2; both are skipped.
  Send(73, Bytes().I32(200000003).I32(-5).I32(200000004).I32(0).I32(200200001).I32(0));
  EXPECT_EQ(fight.TowerCount, 1);
  EXPECT_EQ(fight.BattleObjects[0].Health, -5);
  EXPECT_EQ(fight.BattleObjects[1].State, 0);
  EXPECT_TRUE(TakeCalls().empty());
  // Slot 1500 is past the table, which is an error and not a skip.
  EXPECT_THROW(Send(73, Bytes().I32(200000000 + 1500 * 100000).I32(0)), RangeError);
}

TEST_F(RaceTest, TalliesLeadWithTheLastGreaterEntry) {
  TLUMEK_Fight& fight = Battle();
  // Number 60721 selects the second tally table. The totals are 5, 3 and 4, yet the expected
  // leader is 13 with 4, not 11 with the highest total; putting a plain maximum in its place would
  // break this check.
  for (const auto& [id, value] : {std::pair{11, 5}, {12, 3}, {13, 4}})
    Send(132, Bytes().I32(id).I32(60721).I32(value));
  EXPECT_EQ(fight.Tallies[1][0].Spare, 13);

  // A total pushed past either end of the 32-bit range is refused and the last one kept.
  Send(132, Bytes().I32(11).I32(60721).I32(INT32_MAX - 5));
  EXPECT_EQ(fight.Tallies[1][0].Total, INT32_MAX);
  for (const int32_t value : {1, INT32_MAX}) {
    EXPECT_THROW(Send(132, Bytes().I32(11).I32(60721).I32(value)), RangeError) << value;
    EXPECT_EQ(fight.Tallies[1][0].Total, INT32_MAX) << value;
  }
  // 3 + INT32_MIN + 3 is INT32_MIN + 6, still in range; the -7 that follows would end one below
  // the minimum.
  Send(132, Bytes().I32(12).I32(60721).I32(INT32_MIN + 3));  // 12 stood at 3
  EXPECT_EQ(fight.Tallies[1][1].Total, INT32_MIN + 6);
  EXPECT_THROW(Send(132, Bytes().I32(12).I32(60721).I32(-7)), RangeError);
  EXPECT_EQ(fight.Tallies[1][1].Total, INT32_MIN + 6);
}

TEST_F(RaceTest, WarGodEffectsAreNamedAndOnlySomeStamped) {
  TLUMEK_Fight& fight = Battle();
  fight.BattleKind = 28;
  // The effect is announced but leaves all the screen's stamps at 0. Battle() has created the
  // screen, which the loop needs.
  Send(207, Bytes{4, 9});
  EXPECT_EQ(TakeNotices(), Strings{"效果:恢复"});
  for (uint32_t stamp : BattleScreen->WarGodStamps) EXPECT_EQ(stamp, 0u);
  EXPECT_THROW(Send(207, Bytes{4, 20}), RangeError);
}

// Sub-code 105: the card market's offers, whole 37-byte records only.
class CardMarketRecorder final : public TradePort {
 public:
  void ShowCardMarket(const std::vector<std::string>& records) override {
    // Calls are appended and not overwritten, so a list size of 1 proves the window was told
    // exactly once.
    lists.push_back(records);
  }
  std::vector<std::vector<std::string>> lists;
};

TEST_F(RaceTest, TheCardMarketGetsEveryWholeOfferRecordAndNoPartOfOne) {
  auto& market = LayerAnswer<TradePort>(std::make_unique<CardMarketRecorder>());
  std::string body;
  // The 111 bytes all differ, so a record that starts one byte off cannot match by chance.
  for (int i = 0; i < 3 * 37; ++i) body += char(i);
  // Each cut from 0 to 111 bytes must give cut / 37 records: 36 bytes give none, 37 to 73 one, 74
  // two. The window is called even with an empty list.
  for (size_t cut = 0; cut <= body.size(); ++cut) {
    market.lists.clear();
    DispatchRace(std::string(1, char(105)) + body.substr(0, cut));
    ASSERT_EQ(market.lists.size(), 1u) << cut;
    const std::vector<std::string>& records = market.lists[0];
    ASSERT_EQ(records.size(), cut / 37) << cut;
    for (size_t n = 0; n < records.size(); ++n) EXPECT_EQ(records[n], body.substr(37 * n, 37));
  }
}

// ---- Bad input ----

TEST_F(RaceTest, EveryCaseCutAtEveryLengthDropsOnlyThatMessage) {
  // A battle, the own fighter and a known player are put in place first, so the cases that look
  // for them have something to work on.
  TLUMEK_Fight& fight = Battle();
  fight.BattleKind = 28;
  PlayerFighter(0, kOwnId, 10);
  AddPlayer(kRaceInviter, "Li");
  AddMan(kRaceInviter, "Li");
  const std::string full =
      Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}.str();
  // 213 sub-codes, each cut to 0 through 20 bytes. An exception is an accepted result; the test
  // fails if anything else escapes or the process stops.
  for (int sub = 3; sub <= 215; ++sub) {
    for (size_t cut = 0; cut <= full.size(); ++cut) {
      try {
        DispatchRace(std::string(1, char(sub)) + full.substr(0, cut));
      } catch (const std::exception&) {
        // Dropped: the next message is handled.
      }
    }
  }
  // Large values everywhere: slots, cells and counts past their tables.
  const std::string big(64, '\xFF');
  for (int sub = 3; sub <= 215; ++sub) {
    try {
      DispatchRace(std::string(1, char(sub)) + big);
    } catch (const std::exception&) {
    }
  }
  // After all dropped messages an ordinary one must still work. Notices have piled up by now, so
  // only the last is compared.
  Send(44, Bytes().I32(500).I32(0));
  EXPECT_EQ(TakeNotices().back(), "获得奖励金: 500");
}

}  // namespace
