/*
 * Checks the scene controller: which managers it creates and frees, what entering a map sets, how
 * a scene change is asked for and repeated, how effects queue up and which music a map gets. A
 * scene change starts with GoToPlaceConfirmed, stays pending while the tick repeats the request,
 * and ends with EnterMap, which in turn makes the tick wait for the arrival. The tests set
 * wb_NowTime directly or through TickAt, and then look at the controller's fields, the queued
 * messages and what the shell and net helpers noted. Messages pile up in the queue, so it is
 * emptied before a step whose own messages are to be checked.
 */
#include "world/scene/scene_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/sound_form.h"
#include "net/commute.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/scene_fixture.h"

namespace {

TEST(SceneModeTest, TheMapDecidesTheModeAndTwoRideScenesChangeAfterABattle) {
  struct Case {
    uint16_t map;
    uint8_t entering, afterBattle;
  };
  // Maps 6457 and 109 are the two that differ: they are entered in mode 0 and come out of a battle
  // in mode 1. Neighbours such as 1000 and 1001 have different modes, so the number must match
  // exactly.
  const Case cases[] = {
      {9602, 6, 6}, {9799, 6, 6},  {23015, 8, 8}, {24999, 8, 8}, {9902, 0, 0}, {9903, 0, 0},
      {9361, 1, 1}, {9500, 0, 0},  {61, 0, 0},    {7, 0, 0},     {1001, 1, 1}, {1000, 0, 0},
      {8201, 0, 0}, {15046, 0, 0}, {6457, 0, 1},  {109, 0, 1},   {9364, 0, 0}, {22000, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SceneModeOfMap(c.map), c.entering) << c.map;
    EXPECT_EQ(SceneModeAfterBattle(c.map), c.afterBattle) << c.map;
  }
}

TEST_F(SceneTest, ManagersAreMadeUnderTheOwnRoleIdAndFreedAgain) {
  // The second round shows that freeing leaves nothing behind that would stop the managers from
  // being created again under the same id.
  for (int round = 0; round < 2; ++round) {
    SceneCtrl->CreateManagers(4242);
    ASSERT_TRUE(GetOwnMan() && PlayerManager && wb_Role1 && NpcManager && MapCtrl &&
                GdItemManager && FlashPicManager);
    // The own man is always entry 0 of the man manager, and he and the own role carry the same id.
    EXPECT_EQ(GetOwnMan(), ManManager->GetMan(0));
    EXPECT_EQ(GetOwnMan()->Id(), 4242);
    EXPECT_EQ(wb_Role1->roleId, 4242);
    SceneCtrl->FreeManagers();
    EXPECT_FALSE(ManManager || PlayerManager || wb_Role1 || NpcManager || MapCtrl ||
                 GdItemManager || FlashPicManager);
  }
}

// The managers of the subsystems beyond the scene come and go with the scene's own: the work
// area with the controller, the layouts and the children's managers with the world managers,
// and the ships with them.
TEST_F(SceneTest, TheOtherSubsystemsManagersComeAndGoWithTheScenes) {
  // Notes each creation by name and each release with a leading minus, across three ports, so one
  // list holds the whole order.
  struct Managers final : public HousingPort, public SocietyPort, public SeaPort {
    void CreateWorkArea() override { made.push_back("work area"); }
    void FreeWorkArea() override { made.push_back("-work area"); }
    void CreateLayouts() override { made.push_back("layouts"); }
    void FreeLayouts() override { made.push_back("-layouts"); }
    void CreateChildManagers() override { made.push_back("children"); }
    void FreeChildManagers() override { made.push_back("-children"); }
    void FreeShips() override { made.push_back("-ships"); }
    std::vector<std::string> made;
  };
  // The fixture already holds a controller. It has to go first, so that the work area of the new
  // one is requested from the ports layered below.
  SceneCtrl.Free();
  Managers& managers = LayerAnswer<HousingPort, SocietyPort, SeaPort>(std::make_unique<Managers>());
  SceneCtrl.Create();
  SceneCtrl->CreateManagers(4242);
  SceneCtrl->FreeManagers();
  SceneCtrl.Free();
  // Releases run layouts, ships, children, so they are not simply the reverse of the creations.
  // The work area frames them all because it belongs to the controller and not to CreateManagers.
  EXPECT_EQ(managers.made, (std::vector<std::string>{"work area", "layouts", "children", "-layouts",
                                                     "-ships", "-children", "-work area"}));
}

TEST_F(SceneTest, EnteringAMapWaitsForTheArrivalAndNamesTheMap) {
  Cursor.Create();
  // Set by hand to show that entering a map ends a pending change, whichever map was asked for.
  SceneCtrl->sceneChangePending = true;
  wb_NowTime = kStart + 5;
  SceneCtrl->EnterMap(23015);
  EXPECT_EQ(SceneCtrl->mapNumber, 23015);
  EXPECT_EQ(SceneCtrl->sceneMode, 8);
  EXPECT_TRUE(SceneCtrl->awaitingArrival);
  EXPECT_FALSE(SceneCtrl->sceneChangePending);
  EXPECT_EQ(SceneCtrl->mapEntryTime, kStart + 5);
  EXPECT_EQ(Cursor->Kind, 11);
  EXPECT_EQ(shell->mapName, "民宅1加");
  EXPECT_EQ(net->walksCleared, 1);
  EXPECT_EQ(SceneCtrl->lastNormalMap, 0) << "a home is no normal map";
  // 5000 counts as a normal map and is remembered; 4657 below has an anchor but leaves the
  // remembered 5000 in place.
  SceneCtrl->EnterMap(5000);
  EXPECT_EQ(SceneCtrl->lastNormalMap, 5000);
  EXPECT_EQ(SceneCtrl->mapAnchorX, 25600);
  SceneCtrl->EnterMap(4657);
  EXPECT_EQ(SceneCtrl->lastNormalMap, 5000);
  EXPECT_EQ(SceneCtrl->mapAnchorX, 5760);
  EXPECT_EQ(SceneCtrl->mapAnchorY, 720);
  // The anchor of 4657 must not survive into a map that has none, so it goes back to 0.
  SceneCtrl->EnterMap(4663);
  EXPECT_EQ(SceneCtrl->mapAnchorX, 0) << "an unlisted map has no anchor";
}

TEST_F(SceneTest, AVillageOrTownClosesTheHouseCardAndMarksTheHomeMap) {
  struct Card final : public HousingPort {
    void CloseHouseCard() override { ++closed; }
    int closed = 0;
  };
  Card& card = LayerAnswer<HousingPort>(std::make_unique<Card>());
  // The thousands decide: 21003 / 1000 is 21 and 22006 / 1000 is 22. 23015 comes after them on
  // purpose, since the mark of the map before has to be cleared.
  for (uint16_t map : {21003, 22006, 23015, 1001}) {
    card.closed = 0;
    SceneCtrl->EnterMap(map);
    const bool home = map / 1000 == 21 || map / 1000 == 22;
    EXPECT_EQ(SceneCtrl->homeMap, home) << map;
    EXPECT_EQ(card.closed, home ? 1 : 0) << map;
  }
}

TEST_F(SceneTest, TheTickWaitsForTheArrivalOrRunsItTwentySecondsAfterEntry) {
  SceneCtrl->SetGameClockExact(51);  // hour 6, eighth 3
  SceneCtrl->EnterMap(9001);
  // Exactly 20000 ms after entry is still waiting; one millisecond more runs the arrival.
  TickAt(20000);
  EXPECT_EQ(shell->arrivals, 0);
  EXPECT_EQ(SceneCtrl->gameHour, 0) << "the tick stops before the clock";
  TickAt(20001);
  EXPECT_EQ(shell->arrivals, 1);
  // The shell only counts the call, so the test clears the flag itself. While it is set, the tick
  // does not get as far as clock and light.
  SceneCtrl->awaitingArrival = false;  // what the arrival step does
  TickAt(20021);
  EXPECT_EQ(shell->arrivals, 1);
  EXPECT_EQ(SceneCtrl->gameHour, 6);
  // Only about 20 s have passed, less than one eighth, so the clock is still in the middle of
  // period 6 and shows its unblended background.
  EXPECT_EQ(SceneCtrl->backgroundColour, 0x0048u);
}

TEST_F(SceneTest, AnUnansweredSceneChangeIsAskedAgainEveryTwentySeconds) {
  const std::string retryFlag = Bytes{36, 5, 2}.str();
  TempDir logs;
  // The log has to be open before the first retry, because both kinds of retry are looked up in it
  // at the end.
  OpenClientLogs(logs.Path());
  GetOwnMan()->map = 9607;
  SceneCtrl->GoToPlaceConfirmed(true, "9702-100-200");  // the same area
  // The first request is not of interest here; what remains in the queue afterwards comes from the
  // retries.
  ClearQueued();
  TickAt(20000);
  EXPECT_TRUE(Queued().empty());
  TickAt(20001);
  std::vector<std::string> sent = Queued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], retryFlag);
  EXPECT_EQ(uint8_t(sent[1][0]), 93) << "the server's scene change";
  // The map number follows the code byte as two bytes.
  EXPECT_EQ(sent[1].substr(1, 2), Bytes().U16(9702).str());
  ClearQueued();
  // The next wait counts from the last retry and not from the request: 20001 + 20000 is still too
  // early, 40002 is due.
  TickAt(40001);
  EXPECT_TRUE(Queued().empty());
  TickAt(40002);
  EXPECT_EQ(Queued().size(), 2u);
  EXPECT_TRUE(shell->sceneChanges.empty());

  // Across areas the stage controller asks.
  GetOwnMan()->map = 9606;
  ClearQueued();
  // 40002 + 20001. The flag still goes to the server, but the change itself goes through the shell
  // with map, x, y and facing 4.
  TickAt(60003);
  EXPECT_EQ(Queued(), std::vector<std::string>{retryFlag});
  EXPECT_EQ(shell->sceneChanges, std::vector<std::string>{"9702 100 200 4"});
  SceneCtrl->EnterMap(9702);
  TickAt(90000);
  EXPECT_EQ(shell->sceneChanges.size(), 1u) << "entering the map ends the retries";
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(ClientLogFile->FileName(), log));
  EXPECT_NE(log.find("Twb_SceneCtrl.RechangeScene(ChangeScene)! map=9702, account=player"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Twb_SceneCtrl.RechangeScene(Sd_ChangeScene)! map=9702, account=player"),
            std::string::npos);
}

// A scene map puts the own man on the nearest free cell, and the server learns where he stands.
TEST_F(SceneTest, EnteringASceneMapOffABlockedCellTellsTheServerHisPlace) {
  SceneEntryWriter scene(60, 40);
  // Cells are 20 wide and high, so the man at 210, 100 stands in column 10, row 5, on the blocked
  // stretch.
  for (int32_t row = 0; row < 15; ++row) scene.Block(10, row);
  MrgWriter archive;
  archive.Add("1001", scene.Build());
  data.Write("dat/WSG.dat", archive.Build());
  SceneHandle.Free();
  SceneHandle.Create();  // opens the archive written above
  Twb_Man& own = *GetOwnMan();
  own.PlaceAt(210, 100, 4);
  ClearQueued();
  SceneCtrl->EnterMap(1001);
  // Map 1001 has to give mode 1 here, or the rest would not be testing a scene map.
  ASSERT_EQ(SceneCtrl->sceneMode, 1);
  EXPECT_NE(own.GetX() / 20, 10) << "off the blocked column";
  const std::vector<std::string> sent = Queued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes({18, 3}).str());
  // Seven bytes are compared: two fixed ones, x and y with two bytes each, and the facing 4 he was
  // placed with. The position is read back from the man, so the test does not fix which free cell
  // is chosen.
  EXPECT_EQ(sent[1].substr(0, 7),
            (Bytes{7, 1}.U16(uint16_t(own.GetX())).U16(uint16_t(own.GetY())).U8(4).str()));
  ClearQueued();
  // He now stands on a free cell, so entering again neither moves him nor sends a message.
  SceneCtrl->EnterMap(1001);
  EXPECT_TRUE(Queued().empty()) << "a free cell stays and tells nothing";
}

// The retry stops the own man's walk where he stands and asks the group he leads along again.
TEST_F(SceneTest, ARetriedSceneChangeStopsTheOwnManAndTakesHisGroupAlong) {
  Twb_Man& own = *GetOwnMan();
  own.map = 9607;
  // The own man's id makes him the leader of this group; the member added next gives him someone
  // to take along.
  GroupManager.Create().AddGroup(own.Id(), "team");
  GroupManager->AddMemberToGroup(own.Id(), ManManager->GetMan(ManManager->AddMan(20002)));
  // Stands for a walk in progress; the retry has to put it back to -1.
  ManManager->pathStep = 2;
  SceneCtrl->GoToPlaceConfirmed(true, "9702-100-200");
  ClearQueued();
  TickAt(20001);
  EXPECT_EQ(ManManager->pathStep, -1) << "his click path ends";
  std::vector<uint8_t> codes;
  for (const std::string& m : Queued()) codes.push_back(uint8_t(m[0]));
  EXPECT_NE(std::find(codes.begin(), codes.end(), 93), codes.end()) << "the scene change";
  // The group's request must be the last message, after the own man's code 93.
  EXPECT_EQ(codes.back(), 47) << "the group's scene change follows it";
}

TEST_F(SceneTest, GoToPlaceSendsThreeNumbersAndNothingForABadText) {
  SceneCtrl->GoToPlaceConfirmed(true, "1001-300-400");
  // The numbers go out as two bytes each, low byte first: E9 03 is 1001, 2C 01 is 300 and 90 01 is
  // 400.
  const Bytes request{0x9B, 0x39, 0xE9, 0x03, 0x2C, 0x01, 0x90, 0x01};
  EXPECT_EQ(Queued(), std::vector<std::string>{request.str()});
  EXPECT_TRUE(SceneCtrl->sceneChangePending);
  EXPECT_EQ(SceneCtrl->targetFacing, 4);
  SceneCtrl->GoToPlaceConfirmed(true, "1002-1-1");
  EXPECT_EQ(Queued().size(), 1u) << "one change at a time";
  // Without this the bad texts would be dropped as second changes and their parsing would not be
  // tested.
  SceneCtrl->sceneChangePending = false;
  ClearQueued();
  // Refused are too few or too many numbers, 70000 as too large for two bytes, empty parts such as
  // the middle of "1001--400", and letters before or after a digit. A refused text must not leave
  // a change pending either, or it would block the next valid one.
  for (const char* text :
       {"1001-300", "70000-1-1", "1001-300-400-5", "1001--400", "-1-2-3", "a-1-2", "1-2-3x", ""}) {
    SceneCtrl->GoToPlaceConfirmed(true, text);
    EXPECT_TRUE(Queued().empty()) << text;
    EXPECT_FALSE(SceneCtrl->sceneChangePending) << text;
  }
  // The same text as the accepted one, so only the answer false can stop it.
  SceneCtrl->GoToPlaceConfirmed(false, "1001-300-400");
  EXPECT_TRUE(Queued().empty());
}

TEST_F(SceneTest, EffectsRunOneAtATimeInPushOrder) {
  // Talks wait for their window.
  for (uint8_t type : {1, 28, 9}) SceneCtrl->PushEffect(nullptr).Type = type;
  SceneCtrl->FinishEffect();  // nothing runs yet: only the head goes
  ASSERT_EQ(SceneCtrl->EffectCount(), 2);
  EXPECT_EQ(SceneCtrl->Effect(0).Type, 28);
  TRusk_Object area;
  area.Number = 12;
  // The queue now holds 28, 9 and this entry, so its source is found at index 2.
  SceneCtrl->PushEffect(EventSource::OfObject(area)).Type = 1;
  EXPECT_EQ(SceneCtrl->Source(2), EventSource::OfObject(area));
  // The tick starts the head and sets the busy flag, but leaves the entry in the queue until
  // FinishEffect removes it.
  TickAt(20);
  EXPECT_TRUE(SceneCtrl->effectBusy);
  TickAt(40);
  EXPECT_EQ(SceneCtrl->EffectCount(), 3) << "the head waits for its finish";
  // Each finish removes the head and frees the flag, and only the next tick starts the following
  // effect: 28 goes and 9 runs, then 9 goes and 1 runs.
  for (int32_t expected : {9, 1}) {
    SceneCtrl->FinishEffect();
    EXPECT_FALSE(SceneCtrl->effectBusy);
    EXPECT_EQ(SceneCtrl->Effect(0).Type, expected);
    TickAt(60);
    EXPECT_TRUE(SceneCtrl->effectBusy);
  }
  SceneCtrl->FinishEffect();
  EXPECT_EQ(SceneCtrl->EffectCount(), 0);
  SceneCtrl->effectBusy = true;
  SceneCtrl->FinishEffect();  // on an empty queue it only clears the flag
  EXPECT_FALSE(SceneCtrl->effectBusy);
}

TEST_F(SceneTest, LeavingTheCursorModeOnAMapChangeEmptiesTheQueue) {
  SceneCtrl->PushEffect(nullptr);
  SceneCtrl->PushEffect(nullptr);
  SceneCtrl->effectBusy = true;
  // The busy flag has to go together with the queue: no entry is left whose finish could clear it.
  SceneCtrl->CancelCursorMode();
  EXPECT_EQ(SceneCtrl->EffectCount(), 0);
  EXPECT_FALSE(SceneCtrl->effectBusy);
}

// Reads the chosen track from the global CurrentMusicName. That name outlives a test, so it is
// cleared before and after each one.
class SceneMusicTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::array<std::string, 7> none;
    SoundForm.Create(none, nullptr).ToggleMusic();
    CurrentMusicName.clear();
  }
  void TearDown() override {
    CurrentMusicName.clear();
    SceneTest::TearDown();
  }
  // Enters the map standing on it at the given clock.
  std::string Enter(uint16_t map, uint32_t clock) {
    // The time is set first because the tests expect the track to depend on it, and the man is
    // moved first because the kind is worked out from his map.
    wb_NowTime = clock;
    GetOwnMan()->map = map;
    SceneCtrl->EnterMap(map);
    return CurrentMusicName;
  }
};

TEST_F(SceneMusicTest, TheMapChoosesTheMusicAndTheSameKindIsNotStartedAgain) {
  EXPECT_EQ(Enter(2855, 10), "SCENE1");
  EXPECT_EQ(SceneCtrl->musicKind, 2);
  EXPECT_EQ(Enter(9850, 10), "sea");
  const struct {
    uint16_t map;
    int32_t kind;
  } borders[] = {{19, 4}, {20, 2},   {24, 2},   {25, 4},   {55, 4},   {56, 2},   {60, 2},
                 {61, 4}, {9800, 4}, {9801, 3}, {9899, 3}, {9900, 4}, {8100, 2}, {3399, 2}};
  // Only the own man's map is changed here and not the controller's, so GetMusicKind must read it
  // from him. The rows sit on both sides of each border: 20 to 24 and 56 to 60 give 2, 9801 to
  // 9899 give 3.
  for (const auto& b : borders) {
    GetOwnMan()->map = b.map;
    EXPECT_EQ(SceneCtrl->GetMusicKind(), b.kind) << b.map;
  }
  EXPECT_EQ(Enter(1200, 11), "BAK001");
  EXPECT_EQ(Enter(1200, 12), "SCENE2");
  // With the name empty, a track that is not started shows as an empty answer instead of the old
  // name.
  CurrentMusicName.clear();
  EXPECT_EQ(Enter(1400, 14), "") << "kind 4 again: nothing is started";
  EXPECT_EQ(Enter(22, 14), "SCENE1");
  shell->ownMusic = "fight3";
  EXPECT_EQ(Enter(9850, 14), "fight3") << "the per-role settings' music wins";
  // The role's own music replaces only the track; the kind still follows the map.
  EXPECT_EQ(SceneCtrl->musicKind, 3);
}

TEST_F(SceneTest, FallingIntoTheCaveOnlyFromItsEntrance) {
  // Coming to 9135 from elsewhere gives no notice, nor does going from 9135 to 9000. Only the step
  // from 9000 to 9135 does, and the single entry at the end proves it came once.
  SceneCtrl->EnterMap(9135);
  SceneCtrl->EnterMap(9000);
  EXPECT_TRUE(net->notices.empty());
  SceneCtrl->EnterMap(9135);
  EXPECT_EQ(net->notices, std::vector<std::string>{"咻~你哇的一声跌入洞内"});
}

}  // namespace
