// The own role entering maps (messages 8 and 113), the arrival step (49, or the scene's fallback)
// and the work the automatic re-login captures and takes up again at the arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/man_handlers.h"
#include "handlers/core/map_entry_handlers.h"
#include "handlers/core/pending_action.h"
#include "handlers/core/role_activities.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/handler_fixture.h"
#include "net/commute.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/role_record_bytes.h"
#include "tests/support/temp_dir.h"
#include "ui/kit_clock.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man_manager.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Plays the own role's way from one map to the next and checks both the state left behind and the
// order of the work. An entry handler rebuilds the scene and raises awaitingArrival;
// RunPendingAction then finishes the arrival, lowers the flag and queues the answers, and a second
// run queues nothing more. Window calls are collected by one object behind many ports, while
// requests are read from the Commute queues, so each can be compared as an ordered list. The
// resume tests put a capture step before this path: work is stored, the live state is wiped, and
// the next arrival has to bring it back from the stored copy.
constexpr int32_t kEntryOwnId = 10001;
using Requests = std::vector<std::string>;

// One object stands behind thirteen ports so that calls into different subsystems fall into a
// single list. Separate recorders would show what was called but not, for example, that the
// windows close before the old map is left.
class EntryWindows : public ChatPort,
                     public ShellPort,
                     public MenPort,
                     public ScenePort,
                     public SocietyPort,
                     public SeaPort,
                     public SkillsPort,
                     public TradePort,
                     public ItemsPort,
                     public RolePort,
                     public HousingPort,
                     public BattleStagePort,
                     public WarPort {
 public:
  void ShowWarLayout(bool war) override { calls.push_back(war ? "war layout" : "normal layout"); }
  void ClearWarKind19Data() override { calls.push_back("war data cleared"); }
  void ShowWarHud() override { calls.push_back("war hud"); }
  void FreeWarHud() override { calls.push_back("war hud freed"); }
  void LeaveBattle() override { calls.push_back("battle left"); }
  void QueueImportantNotice(bool shown) override {
    calls.push_back(shown ? "notices shown" : "notices hidden");
  }
  void HideRoleWindows() override { calls.push_back("hide role windows"); }
  // Stopping the timer is left out of the list, so the word "timer" in it means a start.
  void SetControlBarTimer(bool running) override {
    if (running) calls.push_back("timer");
  }
  void LeaveOldMap(uint16_t from, uint16_t to) override {
    calls.push_back("leave " + std::to_string(from) + ">" + std::to_string(to));
  }
  void FollowOwnMan(uint16_t map, int32_t x, int32_t, uint8_t) override {
    calls.push_back("follow " + std::to_string(map) + " " + std::to_string(x));
  }
  // The suffix is added when the scene already carries the new number at the time of the call. It
  // thus proves that mapNumber is set before the ships enter, an order the final state alone could
  // not show.
  void EnterShips(uint16_t map) override {
    calls.push_back("ships " + std::to_string(map) +
                    (SceneCtrl->mapNumber == map ? " entered" : ""));
  }
  void PlaceAwayForScene() override {
    calls.push_back("kids placed on " + std::to_string(SceneCtrl->mapNumber));
  }
  void CloseKingBox() override { calls.push_back("king box closed"); }
  void CloseStoveWindow() override { calls.push_back("stove closed"); }
  void CloseStallWindows() override { calls.push_back("stalls closed"); }
  void ClosePracticeWindow() override { calls.push_back("practice closed"); }
  void CloseDialogueWindows() override { calls.push_back("dialogues closed"); }
  void HideWindowsForBattle() override { calls.push_back("society hidden"); }
  void HideServiceWindowsForEntry() override { calls.push_back("services hidden"); }
  PracticeState Practice() const override { return practice; }
  void MarkPracticeResumed() override { calls.push_back("practice marked"); }
  int32_t TrainedSkill() override { return trainedSkill; }
  void SetTrainedSkill(int32_t skill) override { trainedSkill = skill; }
  void ShowGoldStove(int32_t index) override { calls.push_back("stove " + std::to_string(index)); }
  // A made-up recipe that depends on the index: stove product 12 gives 1012, which the stove test
  // then looks for in the request.
  uint16_t StoveRecipe(int32_t index) const override { return uint16_t(index + 1000); }
  void SetWorkResumeFlag() override { calls.push_back("work resumed"); }
  std::vector<std::string> calls;
  PracticeState practice;
  int32_t trainedSkill = 0;
};

class EntryNotices : public ShellPort {
 public:
  // Not an override; notices come here because the fixture passes this object to RelayNotices.
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  void ClearPendingWalk() override { ++walksCleared; }
  std::vector<std::string> notices;
  int walksCleared = 0;
};

// The advanced-skill object as its subsystem will keep it.
class SkillObjectState : public SkillsPort {
 public:
  // Hands out a pointer into this object, so what a test writes to the state is what the code
  // under test reads, and the other way round.
  AdvancedSkillState* State() override { return &state; }
  AdvancedSkillState state;
};

// The scene's tick runs the arrival through the shell, as the program does.
class ArrivalShell : public ShellPort {
 public:
  // The leading colons are needed: inside the class the bare name finds this member, which takes
  // no argument, and not the free function.
  void RunPendingAction() override { ::RunPendingAction({}); }
};

// Seven bytes: three words for map, x and y, then the facing.
std::string Entry(uint16_t map, uint16_t x, uint16_t y, uint8_t facing) {
  return Bytes().U16(map).U16(x).U16(y).U8(facing).str();
}

class MapEntryTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    wb_NowTime = 100000;
    // The windows object goes in first and narrower ports are layered over it later. Calls that an
    // upper layer does not override still reach it, which is why the stove window shows up here
    // even with SkillObjectState on top.
    windows =
        &LayerAnswer<ChatPort, ShellPort, MenPort, ScenePort, SocietyPort, SeaPort, SkillsPort,
                     TradePort, ItemsPort, RolePort, HousingPort, BattleStagePort, WarPort>(
            std::make_unique<EntryWindows>());
    notices = &LayerAnswer<ShellPort>(std::make_unique<EntryNotices>());
    RelayNotices(*notices);
    // Role, man manager and entry messages share this id; the handlers use it to tell the own man
    // from the others.
    wb_Role1.Create().SetRoleId(kEntryOwnId);
    SceneCtrl.Create();
    PlayerManager.Create();
    PartyManager.Create();
    GroupManager.Create();
    BodyManager.Create();
    Cursor.Create();
    ManManager.Create(kEntryOwnId).AddOwnMan();
  }
  void TearDown() override {
    // The clock is a global outside the fixture, so it is put back before the base class tears
    // down and does not carry over to later tests.
    wb_NowTime = 0;
    HandlerTest::TearDown();
  }

  // Reads and empties both queues, so the next call returns just what was queued in between. Tests
  // also call it without using the result, to drop requests they are not about.
  Requests TakeQueued() {
    Requests queued = Queued();
    Commute->priorityQueue.clear();
    Commute->normalQueue.clear();
    return queued;
  }

  EntryWindows* windows = nullptr;
  EntryNotices* notices = nullptr;
};

const std::string kArrived = Bytes({36, 5, 1}).str();
const std::string kSceneReady = Bytes{114}.str();

TEST_F(MapEntryTest, AnEntryKeepsOnlyTheOwnManPlacedAndTheArrivalAnswersOnce) {
  ManManager->AddMan(601);
  ManManager->AddMan(602);
  // A recognisable value for the menu's clock, which is separate from wb_NowTime. The entry stores
  // it as LastSceneEntryTime, and the test sets it back to 0 because it too is global.
  MainLoopClock = 777;
  wb_Role1->npcEventDone = 1;
  HandleEnterScene(Entry(9001, 300, 400, 2));
  EXPECT_EQ(wb_Role1->npcEventDone, 1);
  EXPECT_EQ(MenuHandler->LastSceneEntryTime, 777u);  // the ground takes no click at once
  MainLoopClock = 0;
  EXPECT_EQ(ManManager->ManCount(), 1);
  EXPECT_EQ(ManManager->GetIndexById(601), -1);
  // The own man is fetched after the entry, since the entry rebuilds him and a pointer taken
  // earlier would no longer be his.
  const Twb_Man* own = GetOwnMan();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Id(), kEntryOwnId);
  EXPECT_EQ(own->GetX(), 300);
  EXPECT_EQ(own->GetY(), 400);
  EXPECT_EQ(own->facing, 2);
  EXPECT_EQ(own->map, 9001);
  EXPECT_EQ(SceneCtrl->mapNumber, 9001);
  EXPECT_TRUE(SceneCtrl->awaitingArrival);
  EXPECT_TRUE(SceneCtrl->groupsPending);
  // The whole list is compared, so order counts. War leftovers go and the layout is chosen first,
  // then the old map is left, and after that the ships and kids are placed, both already seeing
  // 9001. The 0 in "leave 0>9001" is the number of a scene that has had no map yet.
  EXPECT_EQ(windows->calls, (std::vector<std::string>{
                                "war data cleared", "normal layout", "war hud freed",
                                "notices shown", "leave 0>9001", "follow 9001 300",
                                "ships 9001 entered", "kids placed on 9001", "king box closed"}));
  EXPECT_EQ(TakeQueued(), Requests{});  // an ordinary entry ends no stall

  // The first run answers the server with both requests and lowers both flags; those lowered flags
  // keep the next run from answering twice.
  RunPendingAction({});
  EXPECT_EQ(TakeQueued(), (Requests{kArrived, kSceneReady}));
  EXPECT_FALSE(SceneCtrl->awaitingArrival);
  EXPECT_FALSE(SceneCtrl->groupsPending);
  RunPendingAction({});  // the handover step alone
  EXPECT_EQ(TakeQueued(), Requests{});
}

TEST_F(MapEntryTest, WithoutTheArrivalMessageTheSceneTickRunsItOnceAfterTwentySeconds) {
  LayerAnswer<ShellPort>(std::make_unique<ArrivalShell>());
  HandleEnterScene(Entry(9001, 300, 400, 2));
  TakeQueued();
  // The clock stands exactly on the limit, which is not yet enough. One millisecond more starts
  // the arrival, so the comparison is strictly greater.
  wb_NowTime += Twb_SceneCtrl::kRetryMs;
  SceneCtrl->Tick();
  EXPECT_EQ(TakeQueued(), Requests{});
  wb_NowTime += 1;
  SceneCtrl->Tick();
  EXPECT_EQ(TakeQueued(), (Requests{kArrived, kSceneReady}));
  // Twice the limit passes again without a request, because the arrival that ran has already
  // cleared the waiting flag.
  wb_NowTime += Twb_SceneCtrl::kRetryMs * 2;
  SceneCtrl->Tick();
  EXPECT_EQ(TakeQueued(), Requests{});
}

TEST_F(MapEntryTest, ThePrisonDressesTheOwnManAndABesiegedCityClosesTheRolesWindows) {
  HandleEnterScene(Entry(3345, 100, 100, 0));
  EXPECT_EQ(GetOwnMan()->fixedLook, 1);
  EXPECT_EQ(GetOwnMan()->fixedFigure, 10102);
  RunPendingAction({});
  TakeQueued();

  windows->calls.clear();
  // Set so that the entry has something to clear: the besieged city ends the running work and
  // takes back the NPC event mark, which an ordinary map leaves at 1.
  wb_Role1->workState = 3;
  wb_Role1->npcEventDone = 1;
  HandleEnterScene(Entry(17011, 100, 100, 0));
  // Fifteen calls: the seven that close or hide the role's windows stand between the war setup and
  // the leaving of the old map, so they still run while the scene is 3345. The old stall is ended
  // with a request as well.
  EXPECT_EQ(windows->calls,
            (std::vector<std::string>{
                "war layout", "war hud", "notices hidden", "hide role windows", "practice closed",
                "stove closed", "stalls closed", "dialogues closed", "society hidden",
                "services hidden", "leave 3345>17011", "follow 17011 100", "ships 17011 entered",
                "kids placed on 17011", "king box closed"}));
  EXPECT_EQ(wb_Role1->workState, 0);
  EXPECT_EQ(wb_Role1->npcEventDone, 0);
  EXPECT_EQ(TakeQueued(), Requests{Bytes({160, 25}).str()});
  // The event map lets its NPC event run again.
  wb_Role1->npcEventDone = 1;
  HandleEnterScene(Entry(17347, 100, 100, 0));
  EXPECT_EQ(wb_Role1->npcEventDone, 0);
  TakeQueued();
  // Another war map keeps the role's windows.
  windows->calls.clear();
  HandleEnterScene(Entry(17128, 100, 100, 0));
  EXPECT_EQ(windows->calls.front(), "war layout");
  // Eight calls against the fifteen of the besieged city: the war layout and the map change
  // remain, and the seven window calls are gone, as is the request that ends the stall.
  EXPECT_EQ(windows->calls.size(), 8u);
  EXPECT_EQ(TakeQueued(), Requests{});
  // The market square ends the old stall without the rest.
  windows->calls.clear();
  HandleEnterScene(Entry(66, 100, 100, 0));
  EXPECT_EQ(TakeQueued(), Requests{Bytes({160, 25}).str()});
  // Here the stove and the stalls close at the very end, after the map has changed, whereas the
  // besieged city closes them before the old map is left.
  EXPECT_EQ(windows->calls.back(), "stalls closed");
  EXPECT_EQ(windows->calls[windows->calls.size() - 2], "stove closed");
}

// The pregnancy mark is the role's: the own man rebuilt on the new map carries it again.
TEST_F(MapEntryTest, ThePregnantRolesManKeepsHisMarkAcrossMaps) {
  // Zero means no pregnancy and any other time sets the mark. The mark's own time is the clock at
  // the entry, not the stored start.
  for (const double since : {0.0, 45000.5}) {
    wb_Role1->pregnantSince = since;
    HandleEnterScene(Entry(9001, 300, 400, 2));
    EXPECT_EQ(GetOwnMan()->pregnancyMark, since != 0 ? 1 : 0) << since;
    TakeQueued();
  }
  EXPECT_EQ(GetOwnMan()->pregnancyMarkTime, wb_NowTime);
}

TEST_F(MapEntryTest, TheControlBarTimerRunsOnItsMapAlone) {
  SceneCtrl->mapNumber = 8119;
  HandleEnterScene(Entry(2496, 10, 10, 0));
  // The start comes before everything else in the list. On the way back to 8119 the second call is
  // already the layout, so no start came ahead of it.
  EXPECT_EQ(windows->calls[0], "timer");
  windows->calls.clear();
  HandleEnterScene(Entry(8119, 10, 10, 0));
  EXPECT_EQ(windows->calls[1], "normal layout");
}

TEST_F(MapEntryTest, TheArrivalCapsTheValueAndAFollowerTellsHisPlace) {
  struct Case {
    uint8_t capMode;
    float before, after;
  };
  // In mode 0 the arrival cuts the value to 750 and leaves smaller ones alone: 800 becomes 750,
  // 700 stays. Mode 1 sets it to 0, and mode 2 does not touch it.
  const Case cases[] = {{0, 800, 750}, {0, 700, 700}, {1, 700, 0}, {2, 800, 800}};
  for (const Case& c : cases) {
    HandleEnterScene(Entry(9001, 300, 400, 2));
    wb_Role1->capMode = c.capMode;
    wb_Role1->cappedValue = c.before;
    RunPendingAction({});
    EXPECT_EQ(wb_Role1->cappedValue, c.after) << int(c.capMode) << " " << c.before;
    // Changing the value is local: the arrival still queues just its two usual requests.
    EXPECT_EQ(TakeQueued().size(), 2u);
  }
  // Following another man's group, the own man tells the server his move and place.
  HandleEnterScene(Entry(9001, 300, 400, 2));
  SceneCtrl->groupsPending = false;
  ManManager->AddMan(601);
  GroupManager->AddGroup(601, "p");
  // Adding the own man as a member of someone else's group is what sets ownGroup, and that makes
  // the arrival send two requests more, the first of them [18, 3].
  GroupManager->AddMemberToGroup(601, GetOwnMan());
  ASSERT_NE(GroupManager->ownGroup, nullptr);
  TakeQueued();
  RunPendingAction({});
  const Requests sent = TakeQueued();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], Bytes({18, 3}).str());
}

TEST_F(MapEntryTest, TheArrivalAppliesTheScenesGearRules) {
  wb_Role1->SetSchool(15);
  HandleEnterScene(Entry(1713, 100, 100, 0));
  TakeQueued();
  RunPendingAction({});
  // The extra request carries the school number 15 and goes out between the two usual ones, so it
  // reaches the queue before the server is told that the scene is ready.
  EXPECT_EQ(TakeQueued(), (Requests{kArrived, Bytes({155, 9, 15, 0}).str(), kSceneReady}));
}

TEST_F(MapEntryTest, EnteringLetsTheLastMapsVehiclesAndGiftsGo) {
  CartManager.Create().AddCart(101);
  CartManager->AddCart(205);
  // The first byte announces one gift, matching the Count checked below. The next entry empties
  // the list of gifts but keeps the show object.
  StartCashGiftShow(Bytes().U8(1).U16(9).U16(100).U16(700).str());
  ASSERT_TRUE(CashGiftShow);
  ASSERT_EQ(CashGiftShow->Count, 1);
  HandleEnterScene(Entry(9001, 300, 400, 2));
  EXPECT_EQ(CartManager->CartCount, 0);
  EXPECT_EQ(CartManager->TopCount, 0);
  EXPECT_EQ(CartManager->GetIndexById(101), -1);
  EXPECT_TRUE(CashGiftShow->Gifts.empty());
}

TEST_F(MapEntryTest, EnteringEndsTheAdvancedSkillsTraining) {
  // The returned reference points into the layered port, so the checks after the entry see the
  // same object the handler changed.
  auto& skill = LayerAnswer<SkillsPort>(std::make_unique<SkillObjectState>()).state;
  skill.trainingStart = 5;
  skill.trainingMode = 1;
  HandleEnterScene(Entry(9001, 300, 400, 2));
  EXPECT_EQ(skill.trainingStart, 0u);
  EXPECT_EQ(skill.trainingMode, 0);
}

// The cancel puts a teleporting own man back at the height he rose from, without the final
// request, and ends the cursor's practice at the game table before the old stall ends.
TEST_F(MapEntryTest, TheCancelEndsTheOwnTeleportAndTheCursorsPractice) {
  // The reference may be kept through this test because the cancel changes the man in place,
  // unlike an entry, which rebuilds him.
  Twb_Man& own = *GetOwnMan();
  own.SetY(60);
  own.actionState = kManTeleporting;
  own.teleport.active = 1;
  // He rose from 120 to 60. The cancel writes 120 back, so he does not stay at a height that
  // belongs to the unfinished effect.
  own.teleport.startY = 120;
  wb_Role1->teleportSent = 1;
  Cursor->SetCursorKind(47);
  Cursor->PracticeFlag = 1;
  Cursor->Counter = 12;
  CancelRoleActivities();
  EXPECT_EQ(own.GetY(), 120);
  EXPECT_EQ(own.actionState, kManStanding);
  EXPECT_EQ(own.teleport.active, 0);
  EXPECT_EQ(wb_Role1->teleportSent, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Cursor->PracticeFlag, 0);
  EXPECT_EQ(Cursor->Counter, 0);
  // The order matters: practice at the table is ended with [152, 6] before the stall is ended with
  // [160, 25].
  EXPECT_EQ(TakeQueued(), (Requests{Bytes({152, 6}).str(), Bytes({160, 25}).str()}));
  // A man standing still, or one whose effect is over, keeps his place; no practice, no [152].
  own.SetY(60);
  // The effect's active flag decides, not the action state: with it down the man keeps y 60 and
  // even his teleporting state.
  own.teleport.active = 0;
  own.actionState = kManTeleporting;
  CancelRoleActivities();
  EXPECT_EQ(own.GetY(), 60);
  EXPECT_EQ(own.actionState, kManTeleporting);
  EXPECT_EQ(TakeQueued(), Requests{Bytes({160, 25}).str()});
  // The auction house of the old place closes, marked so its final result frees its handle.
  EXPECT_FALSE(FamilyStates().auctionInterrupted);
  NQV_SellsHandle::Open();
  // Drops what opening the auction house queued, so the list taken later holds the cancel's
  // requests.
  TakeQueued();
  CancelRoleActivities();
  EXPECT_TRUE(FamilyStates().auctionInterrupted);
  EXPECT_FALSE(SellsHandle);
  EXPECT_FALSE(SellsMainWindow);
  const Requests sent = TakeQueued();
  // Searched for rather than compared as a list, since the cancel queues other requests besides
  // this one.
  EXPECT_NE(std::find(sent.begin(), sent.end(), Bytes({36, 2}).str()), sent.end())
      << "the house is left";
}

TEST_F(MapEntryTest, APlacedManMovesAndThePlacedOwnManEntersTheMap) {
  ManManager->AddMan(601);
  HandleManPlace(Bytes().I32(601).U16(1002).U16(50).U16(60).U8(5).str());
  // This pointer is good up to the own role's placing below, which enters a map and removes the
  // other men.
  const Twb_Man* other = ManManager->GetManById(601);
  EXPECT_EQ(other->GetX(), 50);
  EXPECT_EQ(other->map, 1002);
  EXPECT_FALSE(SceneCtrl->awaitingArrival);
  // For the own man the same message is a full map entry: the scene changes its number and waits
  // for an arrival. For man 601 it merely changed place and map.
  HandleManPlace(Bytes().I32(kEntryOwnId).U16(9001).U16(70).U16(80).U8(1).str());
  EXPECT_EQ(GetOwnMan()->GetY(), 80);
  EXPECT_EQ(SceneCtrl->mapNumber, 9001);
  EXPECT_TRUE(SceneCtrl->awaitingArrival);
  HandleManPlace(Bytes().I32(999).U16(9001).U16(70).U16(80).U8(1).str());  // unknown: nothing
  // In a battle the own role's placing leaves the battle view first; another man's does not.
  SceneCtrl->sceneMode = 2;
  windows->calls.clear();
  HandleManPlace(Bytes().I32(601).U16(1002).U16(50).U16(60).U8(5).str());
  EXPECT_TRUE(windows->calls.empty());
  HandleManPlace(Bytes().I32(kEntryOwnId).U16(9001).U16(70).U16(80).U8(1).str());
  ASSERT_FALSE(windows->calls.empty());
  EXPECT_EQ(windows->calls.front(), "battle left");
}

TEST_F(MapEntryTest, AFallenManLeavesHisBodyAndACutDeathRecordDropsTheRestOfTheMessage) {
  ManManager->AddMan(601);
  // One item entry, then the 50 bytes the role record does not hold.
  const std::string death = Bytes().U16(1).Zeros(5).Zeros(50).str();
  HandleManDied(Bytes().I32(601).U16(37147).U16(3).U16(40).U16(50).str() + death);
  EXPECT_EQ(ManManager->GetIndexById(601), -1);
  ASSERT_EQ(BodyManager->Count, 1);
  EXPECT_EQ(BodyManager->Items[0]->ItemId, 37147);
  EXPECT_EQ(BodyManager->Items[0]->X, 40);
  EXPECT_EQ(BodyManager->Items[0]->Y, 50);

  ManManager->AddMan(602);
  const std::string head = Bytes().I32(602).U16(37147).U16(3).U16(40).U16(50).str();
  // One byte is missing from the skipped block. The body is laid before the record is read and the
  // man is removed after it, so a failure in between leaves both.
  EXPECT_THROW(HandleManDied(head + death.substr(0, death.size() - 1)), std::exception);
  EXPECT_GE(ManManager->GetIndexById(602), 0);  // the man stays, but his body already lies
  ASSERT_EQ(BodyManager->Count, 2);
  EXPECT_EQ(BodyManager->Items[1]->Owner, 602);
}

// The own role's fall: his items go, the death record (past the 50 bytes it does not hold) is
// read, and he stops where he stands; no body when the item is 0.
TEST_F(MapEntryTest, TheOwnFallReadsTheDeathRecordAndStopsTheOwnMan) {
  RoleRecordBytes record;
  record.Attribute(43, 5000);
  // The first two bytes are cut off so the 50 unheld bytes can be put in after them, where the
  // message carries them. The filler is 0x7f and not zero, so a reader that failed to skip it
  // would give visibly wrong values.
  const std::string items = record.DeathRecord().substr(0, 2);
  const std::string rest = items + std::string(50, '\x7f') + record.DeathRecord().substr(2);
  wb_Role1->itemTotal = 3;
  const int walksBefore = notices->walksCleared;
  HandleManDied(Bytes().I32(kEntryOwnId).U16(0).U16(0).U16(0).U16(0).str() + rest);
  EXPECT_EQ(wb_Role1->combatExp, 5000u);
  // The role held three items before the fall; the total drops to 0 together with them.
  EXPECT_EQ(wb_Role1->itemTotal, 0);
  EXPECT_GT(notices->walksCleared, walksBefore);
  // The own man stays in the manager after his fall, while another man is removed by the same
  // message.
  EXPECT_NE(GetOwnMan(), nullptr);
  EXPECT_EQ(BodyManager->Count, 0);
}

TEST_F(MapEntryTest, TheOwnWorkStateAsksForWhatTheAutomaticWorkLacks) {
  auto& skill = LayerAnswer<SkillsPort>(std::make_unique<SkillObjectState>()).state;
  // State 3 moves the cursor's work from step 1 to step 2, whether or not automatic work is
  // running.
  Cursor->SkillWorkMode = 1;
  HandleManState(Bytes().I32(kEntryOwnId).U8(3).U8(7).str());
  EXPECT_EQ(GetOwnMan()->status, 3);
  EXPECT_EQ(GetOwnMan()->statusFlags, 7);
  EXPECT_EQ(Cursor->SkillWorkMode, 2);
  EXPECT_EQ(TakeQueued(), Requests{});  // no automatic work
  skill.autoWorkKind = 1;
  HandleManState(Bytes().I32(kEntryOwnId).U8(5).U8(0).str());
  // Neither food nor the state's tool in hand.
  EXPECT_EQ(TakeQueued(), (Requests{Bytes({158, 39, 4}).str(), Bytes({158, 39, 1}).str()}));
  // Two pieces of each are enough (the food goes into the quick-use slots); food shown in a
  // quick-use slot is enough too.
  DefineTestItem({.id = 28007, .kind = 1});
  DefineTestItem({.id = 45007, .kind = 1});
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(wb_Role1->AddItem(28007, 0, 0, 0));
    ASSERT_TRUE(wb_Role1->AddItem(45007, 0, 0, 0));
  }
  HandleManState(Bytes().I32(kEntryOwnId).U8(5).U8(0).str());
  EXPECT_EQ(TakeQueued(), Requests{});
  // Both pieces of food go and a single one returns in the shown state. One piece in a quick-use
  // slot does where two in the bag were needed, so nothing is asked for.
  wb_Role1->RemoveItemsById(28007, 0, 2);
  ASSERT_TRUE(wb_Role1->AddItem(28007, 0, 0, kShownState));  // shown in a quick-use slot
  HandleManState(Bytes().I32(kEntryOwnId).U8(5).U8(0).str());
  EXPECT_EQ(TakeQueued(), Requests{});
  // State 6 moves the cursor's step too.
  Cursor->SkillWorkMode = 1;
  HandleManState(Bytes().I32(kEntryOwnId).U8(6).U8(0).str());
  EXPECT_EQ(Cursor->SkillWorkMode, 2);
  ManManager->AddMan(601);
  // The status of another man is stored as well, but the checks for food and tool belong to the
  // own man.
  HandleManState(Bytes().I32(601).U8(4).U8(1).str());
  EXPECT_EQ(ManManager->GetManById(601)->status, 4);
  EXPECT_EQ(TakeQueued(), Requests{});
}

// The own man idle again after a round of automatic work whose tool is gone: the work ends,
// the cursor is reset and the role's work kind cleared. After a round on the boat (state 6),
// or without automatic work, the idle state changes nothing of it.
TEST_F(MapEntryTest, TheOwnIdleStateEndsAutomaticWorkWhoseToolIsGone) {
  // Ending takes two conditions: the previous state is one of the tool states (3 and 5 here) and
  // workState is not 0. The third row fails the first condition and the last row fails the second.
  const struct {
    uint8_t oldState;
    uint8_t workState;
    bool ends;
  } cases[] = {{3, 2, true}, {5, 3, true}, {6, 2, false}, {3, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.oldState) * 10 + c.workState);
    // The handler compares the new idle state with this earlier one, so it is written directly to
    // the man before each message.
    GetOwnMan()->status = c.oldState;
    wb_Role1->workState = c.workState;
    wb_Role1->workKind = 4;
    Cursor->SetCursorKind(23);
    HandleManState(Bytes().I32(kEntryOwnId).U8(0).U8(0).str());
    EXPECT_EQ(GetOwnMan()->status, 0);
    EXPECT_EQ(wb_Role1->workKind, c.ends ? 0 : 4);
    EXPECT_EQ(Cursor->Kind, c.ends ? 0 : 23);
    EXPECT_EQ(wb_Role1->workState, c.ends ? 0 : c.workState);
  }
}

TEST_F(MapEntryTest, EachHandlerDropsItsMessageCutAtAnyLength) {
  ManManager->AddMan(601);
  const struct {
    void (*handle)(const std::string&);
    std::string payload;
  } cases[] = {
      {HandleEnterScene, Entry(9001, 1, 2, 3)},
      {HandleManPlace, Bytes().I32(601).U16(1).U16(2).U16(3).U8(4).str()},
      {HandleManState, Bytes().I32(601).U8(3).U8(0).str()},
      {HandleManDied, Bytes().I32(601).U16(0).U16(0).U16(0).U16(0).U16(0).Zeros(50).str()},
  };
  for (const auto& c : cases) {
    // Starts at 0, so an empty message is refused too.
    for (size_t n = 0; n < c.payload.size(); ++n) {
      EXPECT_THROW(c.handle(c.payload.substr(0, n)), std::exception) << n;
    }
  }
  // Still present after every cut: neither a cut entry, which would clear the map of other men,
  // nor a cut death has removed him.
  EXPECT_GE(ManManager->GetIndexById(601), 0);
}

// Adds the stored action to the map entry fixture. A typical test sets up running work, captures
// it, wipes the live state and then calls Arrive, so that whatever is found afterwards came from
// the capture.
class ResumeTest : public MapEntryTest {
 protected:
  void SetUp() override {
    MapEntryTest::SetUp();
    skill = &LayerAnswer<SkillsPort>(std::make_unique<SkillObjectState>()).state;
    // The link takes ownership; pending is a borrowed pointer to the same object, cast back to its
    // own type so tests can read and set the stored fields.
    pending = &static_cast<Twb_PendingAction&>(
        ResumeCaptureLink.Adopt(std::make_unique<Twb_PendingAction>()));
    LoginState->resumeOption = true;
    // A removal message is matched against the id kept in the login state, so it has to be the own
    // role's.
    LoginState->ownRoleId = kEntryOwnId;
  }
  // The map entered after the re-login, and arrived at.
  Requests Arrive() {
    HandleEnterScene(Entry(9001, 300, 400, 2));
    // Throws away the requests of the entry itself, so the returned list begins with the arrival's
    // two answers.
    TakeQueued();
    RunPendingAction({});
    return TakeQueued();
  }

  AdvancedSkillState* skill = nullptr;
  Twb_PendingAction* pending = nullptr;
};

TEST_F(ResumeTest, BookTrainingResumesAsTheBooksStudyAndEndsTheArrival) {
  skill->trainingStart = 7;
  skill->trainingMode = 2;
  skill->bookId = 63200;
  skill->trainingLevel = 4;
  // A start time other than 0 marks the automatic work as running; without it the kind alone would
  // add no flag.
  skill->autoWorkStart = 9;
  skill->autoWorkKind = 1;
  wb_Role1->owlOut = 1;
  skill->owlByte = 2;
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->pendingKind, Twb_PendingAction::kBookTraining);
  EXPECT_EQ(pending->pendingFlags, Twb_PendingAction::kAutoWork1 | Twb_PendingAction::kOwl);
  *skill = {};
  // Book 63200 is 0xF6E0 and goes out low byte first as E0 F6 00 00. The study closes the arrival,
  // so the captured owl and automatic work send nothing in this run.
  EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady, Bytes({158, 89, 0xE0, 0xF6, 0, 0}).str()}));
  EXPECT_EQ(skill->bookId, 63200);
  EXPECT_EQ(skill->trainingLevel, 4);
  EXPECT_EQ(skill->trainingMode, 2);
  // Training counts from the arrival; the old start of 7 is not brought back.
  EXPECT_EQ(skill->trainingStart, wb_NowTime);
  EXPECT_EQ(skill->autoWorkKind, 0);  // the flags wait
  EXPECT_EQ(Cursor->Kind, 88);
}

TEST_F(ResumeTest, TrainingWithABookBoyResumesHiresHimAndRestartsTheAutomaticWork) {
  skill->trainingStart = 7;
  skill->trainingMode = 1;
  skill->autoWorkStart = 9;
  skill->autoWorkKind = 2;
  skill->autoWorkItems[1] = {45010, 3, 0};
  wb_Role1->bookBoyHired = 1;
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->pendingKind, Twb_PendingAction::kTraining);
  EXPECT_EQ(pending->pendingFlags, Twb_PendingAction::kAutoWork2 | Twb_PendingAction::kBookBoy);
  *skill = {};
  wb_Role1->bookBoyHired = 0;
  // Exactly enough: with 1000 the book boy is hired again, and with 999 further down he is not.
  wb_Role1->money = 1000;
  const Requests sent = Arrive();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3], Bytes({158, 37}).str());
  EXPECT_EQ(wb_Role1->bookBoyHired, 1);
  EXPECT_EQ(skill->trainingMode, 1);
  EXPECT_EQ(skill->autoWorkKind, 2);
  EXPECT_EQ(skill->autoWorkItems[1].itemId, 45010);
  EXPECT_EQ(skill->autoWorkStart, wb_NowTime);

  // Poorer at the next arrival: the notice instead of the book boy.
  wb_Role1->money = 999;
  wb_Role1->bookBoyHired = 0;
  // No new capture is needed: the stored action outlives an arrival and is taken up again at the
  // next one.
  Arrive();
  EXPECT_EQ(wb_Role1->bookBoyHired, 0);
  EXPECT_EQ(notices->notices.back(), "金钱不足 无法雇用书僮");
}

TEST_F(ResumeTest, ToolWorkIsCapturedByTheOwnMansStateAndNothingElseIsResumable) {
  EXPECT_FALSE(pending->CaptureResumableAction());
  wb_Role1->workKind = 5;
  // The man's state is translated into the stored kind: 3 and 4 keep their number, 5 becomes 2 and
  // 6 becomes 5. State 7 has no kind, so the capture answers false.
  const struct {
    uint8_t state;
    uint8_t kind;
  } states[] = {{3, 3}, {4, 4}, {5, 2}, {6, 5}, {7, 0}};
  for (const auto& s : states) {
    GetOwnMan()->status = s.state;
    EXPECT_EQ(pending->CaptureResumableAction(), s.kind != 0) << int(s.state);
    EXPECT_EQ(pending->pendingKind, s.kind) << int(s.state);
  }
  // Automatic work that has not started adds no flag.
  skill->autoWorkKind = 2;
  // A ship id equal to the own role's id marks the role as the ship's owner, which later keeps the
  // work from restarting on board.
  wb_Role1->shipId = kEntryOwnId;
  GetOwnMan()->status = 4;
  pending->CaptureResumableAction();
  EXPECT_TRUE(pending->pendingShipOwner);
  EXPECT_EQ(pending->pendingFlags, 0);

  // Cursor work: the cursor's kind, value and step come along.
  wb_Role1->workKind = 0;
  Cursor->SkillWorkMode = 2;
  Cursor->SkillWorkKind = 6;
  Cursor->SkillWorkValue = 9;
  EXPECT_TRUE(pending->CaptureResumableAction());
  // The names differ between the two sides: SkillWorkKind goes to pendingCursorKind,
  // SkillWorkValue to pendingMode and SkillWorkMode to pendingStep.
  EXPECT_EQ(pending->pendingCursorKind, 6);
  EXPECT_EQ(pending->pendingMode, 9);
  EXPECT_EQ(pending->pendingStep, 2);
  // Gives the fields the capture left empty a value, so the clear below has something to reset in
  // each of them.
  pending->pendingValue = 5;
  pending->pendingFlags = 8;
  pending->owlByte = 3;
  pending->savedAutoItems[0].itemId = 1;
  pending->ClearPendingAction();
  EXPECT_EQ(pending->pendingKind, 0);
  EXPECT_EQ(pending->pendingFlags, 0);
  EXPECT_EQ(pending->pendingMode, 0);
  EXPECT_EQ(pending->pendingCursorKind, 0);
  EXPECT_EQ(pending->pendingValue, 0);
  EXPECT_EQ(pending->pendingStep, 0);
  EXPECT_FALSE(pending->pendingShipOwner);
  EXPECT_EQ(pending->owlByte, 0);
  EXPECT_EQ(pending->savedAutoItems[0].itemId, 0);
}

TEST_F(ResumeTest, TheOwnRemovalWithWorkRunningQuitsIntoTheReloginWithoutABox) {
  wb_Role1->workKind = 5;
  GetOwnMan()->status = 3;
  // With resumable work running, the removal asks for the re-login and quits at once; a message
  // box would wait for a player who may not be there.
  HandleGameEnd(Bytes().I32(kEntryOwnId).U8(99).str());
  EXPECT_TRUE(LoginState->resumeRequested);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(hooks->calls, std::vector<std::string>{"QuitGame"});
}

TEST_F(ResumeTest, TheOwlComesBackAtTheArrivalWithItsNotice) {
  wb_Role1->owlOut = 1;
  skill->owlByte = 3;
  EXPECT_TRUE(pending->CaptureResumableAction());
  // Wiped after the capture, so the 3 found at the arrival can come just from the stored byte.
  skill->owlByte = 0;
  EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady, Bytes({158, 51, 3}).str()}));
  EXPECT_EQ(skill->owlByte, 3);
  EXPECT_EQ(notices->notices.back(), "枭出去罗");
  // An owl at home (4) or none (0) is not sent out again.
  for (const uint8_t home : {uint8_t(0), uint8_t(4)}) {
    pending->owlByte = home;
    EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady})) << int(home);
  }
}

// A tool work spot that always takes the work.
class AcceptingWork : public HousingPort {
 public:
  // Answering true tells the caller that the work was taken, which lets the resume go on to set
  // the work kind and the cursor.
  bool StartWorkAt(int32_t x, int32_t y, uint16_t tool, uint16_t, uint8_t) override {
    starts.push_back({x, y, tool});
    return true;
  }
  std::vector<std::array<int32_t, 3>> starts;
};

TEST_F(ResumeTest, ToolWorkComesBackWithItsSavedStateAndWorksAgain) {
  auto& work =
      static_cast<AcceptingWork&>(LayerAnswer<HousingPort>(std::make_unique<AcceptingWork>()));
  DefineTestItem({.id = 45010, .kind = 20});
  wb_Role1->AddItem(45010, 3, 0, 0);
  wb_Role1->workKind = 5;
  GetOwnMan()->status = 5;
  // The saved tool holds the work state 4, the place (420, 310), the value 777, the mode 2 and the
  // item 45010; the arrival writes them back to the role and starts work at that place.
  pending->KeepSavedTool({4, 420, 310, 3, 777, 2, 45010});
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->pendingKind, 2);
  wb_Role1->workState = 0;
  wb_Role1->heldItemId = 0;
  wb_Role1->workKind = 0;
  Arrive();
  EXPECT_EQ(wb_Role1->workState, 4);
  EXPECT_EQ(wb_Role1->workX, 420);
  EXPECT_EQ(wb_Role1->workValue, 777u);
  EXPECT_EQ(wb_Role1->trainMode, 2);
  EXPECT_EQ(windows->calls.back(), "work resumed");
  ASSERT_EQ(work.starts.size(), 1u);
  EXPECT_EQ(work.starts[0], (std::array<int32_t, 3>{420, 310, 45010}));
  EXPECT_EQ(wb_Role1->workKind, 5);
  EXPECT_EQ(Cursor->Kind, 22);

  // On the role's own ship the tool comes back but no work restarts.
  pending->pendingKind = 4;
  pending->pendingShipOwner = true;
  wb_Role1->workState = 0;
  Arrive();
  EXPECT_EQ(wb_Role1->workState, 4);
  EXPECT_EQ(work.starts.size(), 1u);
}

TEST_F(ResumeTest, GoldStoveWorkReopensTheStoveAndAsksForItsRecipe) {
  skill->stoveRemaining = 3;
  skill->stoveProduct = 12;
  skill->servantHired = 1;
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->pendingKind, Twb_PendingAction::kGoldStove);
  *skill = {};
  // Two requests follow the usual ones. The last asks for recipe 1012, which is product 12 passed
  // through StoveRecipe of the recording port.
  EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady, Bytes({158, 52}).str(),
                                Bytes({160, 29}).U16(1012).str()}));
  EXPECT_EQ(windows->calls.back(), "stove 12");
  EXPECT_EQ(skill->stoveRemaining, 3);
  EXPECT_EQ(skill->stoveProduct, 12);
  EXPECT_EQ(Cursor->Kind, 89);

  // An index outside 1..65535 fails once the window is shown.
  // The stove takes the stored level and index before the index is refused.
  pending->pendingValue = 0;
  pending->pendingStep = 5;
  // The steps of Arrive are written out because RunPendingAction itself has to be checked for the
  // exception. By then the window has opened and the stove has already taken 5 and 0, so the
  // failure does not roll them back.
  HandleEnterScene(Entry(9001, 300, 400, 2));
  TakeQueued();
  EXPECT_THROW(RunPendingAction({}), RangeError);
  EXPECT_EQ(windows->calls.back(), "stove 0");
  EXPECT_EQ(skill->stoveRemaining, 5);
  EXPECT_EQ(skill->stoveProduct, 0);
}

TEST_F(ResumeTest, TrainingKeepsTheCommandPanelsSkillAndPracticeIsCapturedFirst) {
  skill->trainingStart = 7;
  skill->trainingMode = 1;
  windows->trainedSkill = 1322;
  EXPECT_TRUE(pending->CaptureResumableAction());
  // The panel's skill is cleared between capture and arrival, so 1322 has to come from the stored
  // action.
  windows->trainedSkill = 0;
  Arrive();
  EXPECT_EQ(windows->trainedSkill, 1322);

  pending->ClearPendingAction();
  // The arrival above has started the training again, so both activities are now running, and the
  // capture picks the practice.
  windows->practice = {true, true, false};
  // Practice with its resume mark is stored and starts the re-login on its own.
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->pendingKind, Twb_PendingAction::kPractice);
  EXPECT_EQ(pending->pendingMode, 1) << "the refill switch comes back on";
  EXPECT_EQ(pending->pendingFlags, 0);
  wb_Role1->bookBoyHired = 1;
  windows->practice = {true, false, false};
  // The capture succeeds with the second switch off too. This time practiceResumed is set, and the
  // hired book boy adds his flag, which was absent before.
  EXPECT_TRUE(pending->CaptureResumableAction());
  EXPECT_EQ(pending->practiceResumed, 1);
  EXPECT_EQ(pending->pendingFlags, Twb_PendingAction::kBookBoy);
  EXPECT_EQ(windows->calls.back(), "practice marked");
}

// The stored shortcut pages as the per-role settings keep them.
class StoredPages : public ShellPort {
 public:
  // Returns the address of the store in this object, so the rows a test fills are those the
  // restore reads.
  ShortcutStore* Shortcuts() override { return &store; }
  ShortcutStore store;
};

TEST_F(ResumeTest, StoredShortcutEntriesReturnToQuickSlotsFromTheirItemsBag) {
  auto& pages = static_cast<StoredPages&>(LayerAnswer<ShellPort>(std::make_unique<StoredPages>()));
  DefineTestItem({.id = 11001, .kind = 1});   // bag 1
  DefineTestItem({.id = 30001, .kind = 20});  // bag 3
  DefineTestItem({.id = 50001, .kind = 40});  // bag 5
  // This piece matches the stored entry in id, value and variant but is in state 4, so the search
  // passes it over. The equal piece added next lies in bag slot 1, which explains the {11001, 1}
  // expected below.
  wb_Role1->AddItem(11001, 2, 1, 4);          // busy: not taken
  wb_Role1->AddItem(11001, 2, 1, 0);
  wb_Role1->AddItem(30001, 5, 0, 0);
  wb_Role1->AddItem(50001, 0, 0, 0);
  pages.store.ExtendedRows[0][3] = {.id = 11001, .value = 2, .variant = 1};
  pages.store.ExtendedRows[49][7] = {.id = 30001, .value = 5};
  // The item comes from bag 5 and does not return to a quick slot even though the role owns it.
  pages.store.ExtendedRows[10][0] = {.id = 50001};
  pages.store.ExtendedRows[10][1] = {.id = 30001, .value = 6};  // no such piece
  RestoreShortcutPages();
  std::vector<std::pair<uint16_t, uint16_t>> shown;
  // Empty slots are skipped, so the comparison is about which pieces came back and in what order,
  // following the rows: first 0, then 49.
  for (const QuickSlot& slot : wb_Role1->quickSlots) {
    if (slot.id != 0) shown.emplace_back(slot.id, slot.bagSlot);
  }
  EXPECT_EQ(shown, (std::vector<std::pair<uint16_t, uint16_t>>{{11001, 1}, {30001, 0}}));

  // The arrival of a stored action puts them back too.
  wb_Role1->quickSlots = {};
  // The first restore changed the state of both pieces. Set back to 0 they count as free and can
  // be taken a second time.
  wb_Role1->bags[1][1].state = wb_Role1->bags[3][0].state = 0;
  pending->pendingKind = Twb_PendingAction::kTraining;
  Arrive();
  EXPECT_EQ(wb_Role1->quickSlots[0].id, 11001);
}

TEST_F(ResumeTest, ABookByteResumesAsTheTrainingRequest) {
  pending->pendingKind = Twb_PendingAction::kBookTraining;
  pending->pendingMode = 2;
  // The largest value that still counts as a byte: it goes out unchanged in the request and is
  // kept as bookByte, while bookId stays 0.
  pending->pendingValue = 255;
  pending->pendingStep = 7;
  EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady, Bytes({158, 49, 255, 7}).str()}));
  EXPECT_EQ(skill->bookByte, 255);
  EXPECT_EQ(skill->bookId, 0);
  // From 256 the value is a book id, kept only inside the books' range.
  pending->pendingValue = 256;
  skill->bookByte = 9;
  EXPECT_EQ(Arrive(), (Requests{kArrived, kSceneReady, Bytes({158, 49, 9, 7}).str()}));
}

// Until the skills subsystem answers, taking stove work up again shows no window and knows no
// recipe: both waits are logged rather than answered.
TEST(GoldStoveWaitTest, TheStoveWindowAndItsRecipeLogTheirWait) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // The bare port without a test layer, so the calls below run its default answers.
  SkillsPort port;
  port.ShowGoldStove(12);
  EXPECT_EQ(port.StoveRecipe(12), 0);
  // The name is read while the log is open, because the log object is needed for it. The logs are
  // closed before the file is read back, so what was written is in it.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("not built: ShowGoldStove"), std::string::npos) << log;
  EXPECT_NE(log.find("not built: StoveRecipe"), std::string::npos) << log;
}

}  // namespace
