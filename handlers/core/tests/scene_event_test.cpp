// The scene-event messages: entering a battle (209), the battle messages, the server's walk
// point (28), the event answer (129), the map marks (149) and the fireworks (177).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/core/scene_event_handlers.h"
#include "handlers/tests/martial_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_port.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_handlers.h"
#include "world/scene/events/event_display.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/moving_pics.h"
#include "world/scene/service_records.h"
#include "world/scene/weather.h"

namespace {

using Calls = std::vector<std::string>;

// Apart from side and kind, which share 1, the defaults differ from field to field, so a test that
// reads a value back can tell which field it came from.
struct BattleHeadFields {
  uint16_t value = 7;
  int32_t id = 1234567;
  uint8_t side = 1, camp = 2, roster = 0, kind = 1, rule = 4, join = 5;
  int32_t code = 1000, random = 99;
  uint16_t groups = 0, nameEntry = 3;
};

// Appends the fields in wire order: 2 + 4 + 6 single bytes + 4 + 4 + 2 + 2 = 24 bytes. The order
// has to match what the enter-battle handler reads, because nothing in the payload names a field.
std::string EnterHead(const BattleHeadFields& f) {
  return Bytes()
      .U16(f.value)
      .I32(f.id)
      .U8(f.side)
      .U8(f.camp)
      .U8(f.roster)
      .U8(f.kind)
      .U8(f.rule)
      .U8(f.join)
      .I32(f.code)
      .I32(f.random)
      .U16(f.groups)
      .U16(f.nameEntry)
      .str();
}

// A whole 24-byte head in which just the kind and the code vary. The tests use it where those two
// values decide which steps the handler takes.
std::string BattleOfKind(uint8_t kind, int32_t code = 1000) {
  BattleHeadFields f;
  f.kind = kind;
  f.code = code;
  return EnterHead(f);
}

class SceneEventTest : public MartialHandlerTest {
 protected:
  // The calls of one message, and no more.
  Calls Take() { return std::exchange(events->calls, {}); }
};

// Checks the exact order of the calls for kind 8: five steps first, then the entry itself as the
// sixth and last call.
TEST_F(SceneEventTest, AShipBattleSendsItsReturnBeforeTheBattleIsEntered) {
  Own().PlaceAt(300, 400, 2);
  HandleEnterBattle(BattleOfKind(8));
  const Calls calls = Take();
  const Calls expected = {"StopWork", "PkNotice", "ManCommand", "Vehicle", "Sailing"};
  // The size is asserted first because the lines below index the sixth call and compare five
  // elements. With fewer calls they would read past the end of the list.
  ASSERT_EQ(calls.size(), expected.size() + 1);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), calls.begin())) << calls[0];
  const std::string& entered = calls[expected.size()];
  EXPECT_EQ(entered.rfind("EnterBattle", 0), 0u);
  // The bytes are looked for in the text of the EnterBattle call itself, which ties them to the
  // moment of entering and not just to the end of the message.
  EXPECT_NE(entered.find("[9C 28 02]"), std::string::npos) << entered;
  EXPECT_EQ(calls.back(), entered);
  EXPECT_EQ(windows->calls, Calls{"CloseCreation"});
  EXPECT_EQ(Cursor->Kind, Twb_Cursor::kWaitingKind);
  EXPECT_EQ(scene->sceneMode, kBattleSceneMode);
  // The battle id is the head's first field, 7 by default.
  EXPECT_EQ(BattleScreen->BattleId, 7);
  EXPECT_EQ(BattleScreen->BattleKind, 8);
  EXPECT_EQ(BattleScreen->Running, 1);
  EXPECT_EQ(BattleScreen->EnterDone, 1);
  EXPECT_EQ(BattleScreen->FogActive, 0);
}

TEST_F(SceneEventTest, AShortHeadDoesNothingAndIsLogged) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  // A whole head sets the war loot to 0, so a 5 that survives shows that the handler gave up
  // before it began its resets.
  role->warLoot = 5;
  // One byte short of the 24-byte head. The first byte in the expected log line is 7, the low byte
  // of the head's first field.
  DispatchLogged(209, BattleOfKind(8).substr(0, 23));
  // The name is fetched while the log is still open. The file is read back after closing.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role->warLoot, 5);
  EXPECT_EQ(scene->sceneMode, 0);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("message 209, first byte 7 (23 bytes) dropped: enter-battle head of 23"),
            std::string::npos)
      << log;
}

// The battle state's set-up as the scene writes it.
class SetUpRecorder : public BattlePort {
 public:
  // Stores a copy, so the tests can look at a set-up after the handler has returned and compare
  // the set-ups of several messages.
  void TLUMEK_Fight_SetUp(const BattleStateSetup& setup) override { setups.push_back(setup); }
  std::vector<BattleStateSetup> setups;
};

TEST_F(SceneEventTest, TheHeadChoosesTheSetUpAndFillsItsValues) {
  // Ownership of the recorder passes to the port layer. The test keeps a reference to read the
  // recorded set-ups.
  SetUpRecorder& services = LayerAnswer<BattlePort>(std::make_unique<SetUpRecorder>());
  BattleHeadFields f;
  f.roster = 2;
  f.join = 3;
  f.kind = 1;
  f.code = 1000;
  HandleEnterBattle(EnterHead(f));
  ASSERT_EQ(services.setups.size(), 1u);
  const BattleStateSetup& event = services.setups[0];
  EXPECT_EQ(event.OpponentNumber, 1234567);
  EXPECT_EQ(event.RosterMode, 2);
  EXPECT_EQ(event.JoinMode, 3);
  // The names differ between the two sides: rule 4 arrives as WinnerCamp, camp 2 as OwnCamp, code
  // 1000 as MapId, random 99 as RandomBase and nameEntry 3 as EventObject.
  EXPECT_EQ(event.WinnerCamp, 4);
  EXPECT_EQ(event.BattleKind, 1);
  EXPECT_EQ(event.MapId, 1000);
  EXPECT_EQ(event.EventBattle, 0);
  EXPECT_EQ(event.OwnCamp, 2);
  EXPECT_EQ(event.RandomBase, 99);
  EXPECT_EQ(event.EventObject, 3);
  EXPECT_FALSE(event.SingleSide);
  // Roster 2 and join 3 stay as they were, so the groups value alone turns the same head into a
  // race. It also comes through as EventBattle.
  f.groups = 5;
  HandleEnterBattle(EnterHead(f));
  ASSERT_EQ(services.setups.size(), 2u);
  const BattleStateSetup& race = services.setups[1];
  EXPECT_TRUE(race.SingleSide) << "a race";
  EXPECT_EQ(race.EventBattle, 5);
  EXPECT_EQ(race.KindValue, 1);
  EXPECT_EQ(race.OpponentNumber, 1234567);
}

// A race's NPC opponent is on the roster at the NPC fighter base plus his opponent number: an
// opponent number past the ids above the base drops the whole battle with a log line.
TEST_F(SceneEventTest, OpponentNumbersPastTheNpcFighterIdsDropTheBattle) {
  SetUpRecorder& services = LayerAnswer<BattlePort>(std::make_unique<SetUpRecorder>());
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  // The second entry is the smallest number that fails: INT32_MAX - base + 1, with the base added,
  // is one past INT32_MAX. The third has no groups, so the limit holds outside a race as well.
  const struct {
    int32_t id;
    uint16_t groups;
  } hostile[] = {{INT32_MAX, 5}, {INT32_MAX - kNpcFighterIdBase + 1, 5}, {INT32_MAX, 0}};
  for (const auto& c : hostile) {
    BattleHeadFields f;
    f.roster = 2;
    f.join = 3;
    f.id = c.id;
    f.groups = c.groups;
    // Set again for each case, so that every dropped message is checked for leaving the role's
    // values untouched.
    role->warLoot = 5;
    DispatchLogged(209, EnterHead(f));
    EXPECT_TRUE(services.setups.empty()) << c.id;
    EXPECT_TRUE(Take().empty()) << c.id;
    EXPECT_EQ(role->warLoot, 5) << c.id;
    EXPECT_EQ(scene->sceneMode, 0) << c.id;
  }
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("enter-battle opponent 2147483647 past the NPC fighter ids"),
            std::string::npos)
      << log;
  BattleHeadFields last;
  last.roster = 2;
  last.join = 3;
  last.groups = 5;
  // The largest number that still fits: with the base added it gives exactly INT32_MAX, which must
  // come out as the fighter id.
  last.id = INT32_MAX - kNpcFighterIdBase;
  HandleEnterBattle(EnterHead(last));
  ASSERT_EQ(services.setups.size(), 1u);
  ASSERT_EQ(services.setups[0].Roster.size(), 1u);
  EXPECT_EQ(services.setups[0].Roster[0].FighterId, INT32_MAX) << "the last opponent number";
}

// Kind 3 sets the flag for codes 5609 to 5708, both ends included, and the neighbours 5608 and
// 5709 give 0. Kinds 5, 15 and 19 set it here with code 1, while kind 1 gets 0 even with code
// 5609.
TEST_F(SceneEventTest, TheMatchFlagFollowsKindAndCodeUnlessLocked) {
  const struct {
    uint8_t kind;
    int32_t code;
    uint8_t flag;
  } cases[] = {{3, 5609, 1}, {3, 5708, 1}, {3, 5608, 0}, {3, 5709, 0}, {5, 1, 1},
               {15, 1, 1},   {19, 1, 1},   {1, 5609, 0}, {14, 1, 0}};
  for (const auto& c : cases) {
    // 7 is neither result, so the handler has to write the flag in the 0 cases too; leaving it
    // alone would fail.
    role->matchBattleFlag = 7;
    HandleEnterBattle(BattleOfKind(c.kind, c.code));
    EXPECT_EQ(role->matchBattleFlag, c.flag) << int(c.kind) << " " << c.code;
  }
  // With the lock on, kind 1 leaves the flag at 1, where the table above expects it to write 0.
  role->matchBattleLock = 1;
  role->matchBattleFlag = 1;
  HandleEnterBattle(BattleOfKind(1));
  EXPECT_EQ(role->matchBattleFlag, 1);
}

TEST_F(SceneEventTest, TheRolesBattleRecordsAndThePanelsItemAreCleared) {
  role->battleBlock.fill(1);
  role->battleGrid.fill(2);
  role->warLoot = 9;
  // The bag item agrees with the panel's item in id, value and variant (1001, 3, 4). State 17 is
  // what the handler has to take back to 0.
  role->bags[1][0] = {.id = 1001, .value = 3, .variant = 4, .state = 17};
  role->bagLen[1] = 1;
  DefineTestItem({.id = 1001, .kind = 1});
  events->panelItem = {1001, 3, 4};
  Cursor->Kind = 47;
  HandleEnterBattle(BattleOfKind(1));
  // Both arrays were filled with non-zero values, so these counts are the exact number of elements
  // the handler cleared.
  EXPECT_EQ(std::count(role->battleBlock.begin(), role->battleBlock.end(), 0), 296);
  EXPECT_EQ(std::count(role->battleGrid.begin(), role->battleGrid.end(), 0), 45602);
  EXPECT_EQ(role->warLoot, 0);
  EXPECT_EQ(role->bags[1][0].state, 0);
}

TEST_F(SceneEventTest, ALoneManOrALeaderStopsAFollowerWalksOn) {
  // Gives the man a path in progress at step 5 and reports whether entering the battle reset it to
  // -1. The map is a parameter because some maps let even a lone man walk on.
  const auto stops = [this](uint16_t map) {
    Own().map = map;
    ManManager->pathStep = 5;
    HandleEnterBattle(BattleOfKind(1));
    return ManManager->pathStep == -1;
  };
  EXPECT_TRUE(stops(1400));
  // The same lone man who stops on map 1400 keeps his path on maps 64, 1744 and 1755.
  EXPECT_FALSE(stops(64));
  EXPECT_FALSE(stops(1744));
  EXPECT_FALSE(stops(1755));
  GroupManager.Create();
  Twb_Group led("own", kOwnId);
  EXPECT_TRUE(stops(1400));
  // The own man still carries his first group and its leader mark. Both are cleared before he
  // joins the other group, or he would not count as a plain follower.
  Own().group = nullptr;
  Own().groupLeader = 0;
  Twb_Group followed("other", 5000);
  followed.AddMember(&Own());
  EXPECT_FALSE(stops(1400));
}

TEST_F(SceneEventTest, KindsWithStepsOfTheirOwn) {
  // Only the kill and score event of kind 14 ends the value its reset leaves alone.
  BarEvents().spareLong = 7;
  // Takes the two conditions apart: code 211200 with kind 3 and kind 14 with code 17133 both leave
  // the value at 7. Kind 14 and code 211200 together set it to 0.
  HandleEnterBattle(BattleOfKind(3, 211200));
  EXPECT_EQ(BarEvents().spareLong, 7);
  HandleEnterBattle(BattleOfKind(14, 17133));
  EXPECT_EQ(BarEvents().spareLong, 7);
  HandleEnterBattle(BattleOfKind(14, 211200));
  EXPECT_EQ(BarEvents().spareLong, 0);
  // Drops the calls of the three battles above, so that index 1 below belongs to the one battle
  // just entered.
  Take();
  HandleEnterBattle(BattleOfKind(3, 17133));
  EXPECT_EQ(Take()[1], "PkNotice");
  HandleEnterBattle(BattleOfKind(19));
  // Kind 19 records WarHud in the second place, where kind 3 has PkNotice.
  EXPECT_EQ(Take()[1], "WarHud");
  // The earlier battles closed the creation window and left their calls here. Without clearing
  // them the empty check for kind 9 could not pass.
  windows->calls.clear();
  HandleEnterBattle(BattleOfKind(9));
  EXPECT_TRUE(windows->calls.empty()) << "a creation battle keeps the creation window";
  // Every battle entered changes the scene mode, so mode 11 is put back by hand. It is what adds
  // CloseLight after CloseCreation.
  scene->sceneMode = 11;
  HandleEnterBattle(BattleOfKind(1));
  EXPECT_EQ(windows->calls, (Calls{"CloseCreation", "CloseLight"}));
}

// With the auction call set to fail, the entry must still be the last call recorded and the scene
// must still change to battle mode.
TEST_F(SceneEventTest, AWindowThatFailsToCloseKeepsNoBattleOut) {
  events->auctionFails = true;
  HandleEnterBattle(BattleOfKind(1));
  EXPECT_EQ(Take().back().rfind("EnterBattle", 0), 0u);
  EXPECT_EQ(scene->sceneMode, kBattleSceneMode);
}

TEST_F(SceneEventTest, TheFogComesOnceForItsBattle) {
  // The fog depends on the exact code: 645601 leaves no picture, 645600 creates one.
  HandleEnterBattle(BattleOfKind(14, 645601));
  EXPECT_FALSE(MovingFog);
  HandleEnterBattle(BattleOfKind(14, 645600));
  ASSERT_TRUE(MovingFog);
  EXPECT_EQ(BattleScreen->FogActive, 1);
  // The pointer is kept to show that a second entry reuses the same picture and does not replace
  // it. That entry leaves FogActive at 0.
  Tmev_MovingPic* fog = MovingFog.get();
  HandleEnterBattle(BattleOfKind(14, 645600));
  EXPECT_EQ(MovingFog.get(), fog);
  EXPECT_EQ(BattleScreen->FogActive, 0) << "the fog picture exists already";
}

TEST_F(SceneEventTest, ASnowBattleHoldsTheWeatherUntilItEnds) {
  scene->weatherOn = 0;
  HandleEnterBattle(BattleOfKind(3, 5630));
  // The state also remembers the weather switch: 2 here, where the weather was off at entry, and 1
  // further down, where it was on. Leaving the battle sets the state to 0 and the switch is off as
  // before.
  EXPECT_EQ(scene->battleWeatherState, 2);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->kind, TB_WeatherManager::kSceneSnow);
  LeaveBattleWeather();
  EXPECT_EQ(scene->battleWeatherState, 0);
  EXPECT_EQ(scene->weatherOn, 0);
  scene->weatherOn = 1;
  HandleEnterBattle(BattleOfKind(3, 5625));
  EXPECT_EQ(scene->battleWeatherState, 1);
  // Freed so that the next two battles start without weather. Code 5641 with kind 3 and code 5630
  // with kind 2 must both leave it missing.
  SceneWeather.Free();
  HandleEnterBattle(BattleOfKind(3, 5641));
  HandleEnterBattle(BattleOfKind(2, 5630));
  EXPECT_FALSE(SceneWeather);
}

TEST_F(SceneEventTest, BattleMessagesGoOnUnchanged) {
  for (const uint8_t code : {198, 210, 251, 253}) Dispatch(code, std::string(3, '\0'));
  // Message 252 must add nothing to the recorded battle calls, while the four codes above each
  // arrive with their code and their length of 3.
  Dispatch(252, "x");
  EXPECT_EQ(Take(), (Calls{"Battle 198 3", "Battle 210 3", "Battle 251 3", "Battle 253 3"}));
}

TEST_F(SceneEventTest, AFollowerWalksToTheServersEvenPoint) {
  FindPathA.Create();
  FindPathC.Create();
  // The x is odd on purpose: 101 is moved up to 102, while the even y of 200 stays.
  const std::string point = Bytes().U16(101).U16(200).str();
  HandleScenePoint(point);
  EXPECT_NE(Own().targetX, 102) << "a lone man stays";
  GroupManager.Create();
  Twb_Group led("own", kOwnId);
  HandleScenePoint(point);
  EXPECT_NE(Own().targetX, 102) << "the leader stays";
  Own().group = nullptr;
  Own().groupLeader = 0;
  Twb_Group followed("other", 5000);
  followed.AddMember(&Own());
  HandleScenePoint(point);
  EXPECT_EQ(Own().targetX, 102);
  EXPECT_EQ(Own().targetY, 200);
  scene->sceneMode = 1;
  HandleScenePoint(Bytes().U16(100).U16(300).str());
  EXPECT_EQ(Own().targetX, 100);
  EXPECT_EQ(Own().targetY, 300);
  // Zones and homes walk on their layouts, which housing draws: without one he stays.
  for (const uint8_t mode : {6, 8, 2}) {
    scene->sceneMode = mode;
    HandleScenePoint(Bytes().U16(7).U16(8).str());
    EXPECT_EQ(Own().targetX, 100) << +mode;
  }
  // Three of the four bytes. The scene is still in mode 2, where a whole point moves nobody, so
  // the length check does not depend on the man being able to walk.
  EXPECT_THROW(HandleScenePoint(point.substr(0, 3)), RangeError);
}

TEST_F(SceneEventTest, TheEventAnswerAndTheMarks) {
  // Bytes 1 to 3 end an awaited battle result; without one they only end the server wait.
  Rusk_Event.Create();
  for (const char answer : {1, 2, 3, 0, 4}) {
    Rusk_Event->WaitResult = Rusk_Event->WaitServer = true;
    HandleEventAnswer(std::string(1, answer));
    EXPECT_EQ(Rusk_Event->WaitResult, answer == 0 || answer == 4) << int(answer);
    // Cleared by hand because answers 0 and 4 leave it set. The second call then runs without an
    // awaited result for all five answers.
    Rusk_Event->WaitResult = false;
    HandleEventAnswer(std::string(1, answer));
    EXPECT_EQ(Rusk_Event->WaitServer, answer == 0 || answer == 4) << int(answer);
  }
  EXPECT_THROW(HandleEventAnswer(""), RangeError);
  // 13 times 6 is 78 bytes, and the recorded call shows that the whole length was passed on.
  HandleMapMarks(std::string(13 * 6, '\1'));
  EXPECT_EQ(Take(), Calls{"Marks 78"});
}

// Fireworks: the map show and its bursts, character fireworks.
class FireEffectTest : public SceneEventTest {
 protected:
  void SetUp() override {
    SceneEventTest::SetUp();
    map = &MapCtrl.Create();
    // The view starts at (1000, 2000), so the map point (1100, 2100) used below lies 100 pixels
    // into it on both axes.
    map->ViewX = 1000;
    map->ViewY = 2000;
    ParticleSystem.Create();
  }
  // The fixed part is 1 + 4 + 4 + 1 + 1 = 11 bytes, and the text runs from there to the end of the
  // message.
  static std::string FireAt(uint8_t kind, int32_t x, int32_t y, uint8_t colour, uint8_t effect,
                            const std::string& text = "") {
    return Bytes().U8(kind).I32(x).I32(y).U8(colour).U8(effect).Raw(text).str();
  }
  // Borrowed from the MapCtrl holder, which owns the object. It is valid once SetUp has run.
  Twb_MapCtrl* map = nullptr;
};

TEST_F(FireEffectTest, KindOneBurstsAtTheMapPointAndHoldsTheShow) {
  map->ShowKind = 3;
  HandleFireEffect(FireAt(1, 1100, 2100, 2, 4));
  EXPECT_EQ(map->ShowKind, 0);
  EXPECT_EQ(map->ShowStep, 1000);
  EXPECT_EQ(map->ShowOn, 1);
  EXPECT_EQ(map->FireSlots[0].Kind, 4);
  EXPECT_EQ(map->FireSlots[0].Spread, 20) << "the colour is the variant";
  ASSERT_FALSE(map->FireSlots[0].Sparks.empty());
  // Slot 0 is taken by the first burst, so slot 1 is where a second one would show.
  HandleFireEffect(FireAt(1, 1100, 2100, 2, 6));
  EXPECT_EQ(map->FireSlots[1].Kind, 0) << "an unknown burst kind starts nothing";
}

TEST_F(FireEffectTest, KindsFourToSixStartTheShow) {
  // Kinds 4 and 6 are sent as a single byte. Kind 5 takes its show from the effect byte, here 2.
  HandleFireEffect("\x04");
  EXPECT_EQ(map->ShowStep, 0);
  EXPECT_EQ(map->ShowKind, 0);
  EXPECT_EQ(map->ShowOn, 1);
  HandleFireEffect(FireAt(5, 0, 0, 0, 2));
  EXPECT_EQ(map->ShowKind, 2);
  // Kind 6 may pick any show from 1 to 3, so it is repeated and just the range is checked.
  for (int i = 0; i < 20; ++i) {
    HandleFireEffect("\x06");
    EXPECT_GE(map->ShowKind, 1);
    EXPECT_LE(map->ShowKind, 3);
  }
  // The show is switched off first, so that kind 7 would be caught starting it. ShowKind was 1 to
  // 3 after the loop, so the 0 has to be written by kind 7.
  map->ShowOn = 0;
  HandleFireEffect("\x07");
  EXPECT_EQ(map->ShowOn, 0);
  EXPECT_EQ(map->ShowKind, 0);
}

TEST_F(FireEffectTest, CharacterFireworksTakeTheFirstFreeSlot) {
  HandleFireEffect(FireAt(2, 500, 600, 4, 0, "HAPPY"));
  ASSERT_TRUE(CharFireSlots);
  const TVorn_LetCharFire& show = *CharFireSlots->Shows[0];
  EXPECT_EQ(show.Type, 1);
  EXPECT_EQ(show.Colour, 4);
  EXPECT_EQ(CharFireSlots->TextLength[0], 5);
  EXPECT_EQ(ParticleSystem->Count(), 8u);
  // Eight rockets for each started step of 32 characters, 8 * (1 + length / 32): 31 gives 8, 32
  // gives 16, 70 gives 8 * 3 = 24.
  const std::pair<size_t, uint32_t> rockets[] = {{31, 8}, {32, 16}, {64, 24}, {70, 24}, {96, 32}};
  for (const auto& [length, count] : rockets) {
    ParticleSystem->Clear();
    CharFireSlots.Free();
    // Kind 3 has no point and no colour: its text starts right after the kind byte, and the show
    // gets type 2 and colour 5.
    HandleFireEffect("\x03" + std::string(length, 'A'));
    EXPECT_EQ(ParticleSystem->Count(), count) << length;
    EXPECT_EQ(CharFireSlots->Shows[0]->Type, 2);
    EXPECT_EQ(CharFireSlots->Shows[0]->Colour, 5);
  }
  // Slot 0 still holds the last show of the loop above, so nine more fill all ten. The particles
  // are then cleared, so any rocket from the next message would be counted.
  for (int i = 1; i < 10; ++i) HandleFireEffect("\x03x");
  ParticleSystem->Clear();
  HandleFireEffect("\x03x");
  EXPECT_EQ(ParticleSystem->Count(), 0u) << "all ten slots taken";
}

// A burst or a character firework at a point off any map is dropped whole: the view and glyph
// offsets added to it later would overflow.
TEST_F(FireEffectTest, PointsOffAnyMapAreDroppedWhole) {
  // 65535 * 48 = 3145680 is the first coordinate refused on either axis. The last table entry,
  // 3145728, lies 48 past it.
  constexpr int32_t kLimit = 0xFFFF * 48;
  const std::pair<int32_t, int32_t> hostile[] = {
      {INT32_MIN, 100}, {100, INT32_MIN}, {INT32_MAX, 100}, {100, INT32_MAX},    {-1, 100},
      {100, -1},        {kLimit, 100},    {100, kLimit},    {0x8000 * 48 * 2, 0}};
  for (const uint8_t kind : {1, 2}) {
    for (const auto& [x, y] : hostile) {
      EXPECT_THROW(HandleFireEffect(FireAt(kind, x, y, 2, 4, "HI")), RangeError)
          << int(kind) << " " << x << "," << y;
      // Nothing may have changed when the error is thrown, so the point has to be checked before a
      // slot, the show or a particle is touched.
      EXPECT_EQ(map->FireSlots[0].Kind, 0);
      EXPECT_EQ(map->ShowOn, 0);
      EXPECT_TRUE(!ParticleSystem || ParticleSystem->Count() == 0u);
      EXPECT_TRUE(!CharFireSlots || !CharFireSlots->Shows[0]);
    }
  }
  HandleFireEffect(FireAt(2, kLimit - 1, 0, 4, 0, "HI"));
  EXPECT_EQ(ParticleSystem->Count(), 8u) << "the map's last pixel still takes a firework";
}

// Every handler of this file with its payload cut at each length: a RangeError or a clean
// return, never a read outside the payload; random payloads too.
TEST_F(FireEffectTest, CutAndRandomPayloads) {
  const std::pair<MessageHandler, std::string> full[] = {
      {HandleEnterBattle, BattleOfKind(8)},
      {HandleScenePoint, Bytes().U16(1).U16(2).str()},
      {HandleEventAnswer, "\x01"},
      {HandleFireEffect, FireAt(1, 1, 2, 1, 1)},
      {HandleFireEffect, FireAt(2, 1, 2, 1, 1)},
      {HandleFireEffect, FireAt(5, 1, 2, 1, 1)},
  };
  for (const auto& [handler, payload] : full) {
    // Covers each proper prefix, the empty one included. The catch takes RangeError alone, so any
    // other exception fails the test.
    for (size_t cut = 0; cut < payload.size(); ++cut) {
      try {
        handler(payload.substr(0, cut));
      } catch (const RangeError&) {
      }
    }
  }
  // The fixed seed gives the same payloads on every run, so a failure can be repeated.
  std::mt19937 rng(46);
  for (int round = 0; round < 300; ++round) {
    // Lengths of 0 to 29 fall on both sides of the 11-byte firework head and the 24-byte battle
    // head. Keeping the first byte below 8 makes the real firework kinds come up often.
    std::string payload(rng() % 30, '\0');
    for (char& c : payload) c = char(rng());
    if (!payload.empty()) payload[0] = char(rng() % 8);
    for (const uint8_t code : {28, 129, 149, 177, 209}) DispatchLogged(code, payload);
    // Character fireworks run out of slots after ten shows, so the slots are freed now and then to
    // let later rounds start new ones.
    if (round % 40 == 0) CharFireSlots.Free();
  }
}

}  // namespace
