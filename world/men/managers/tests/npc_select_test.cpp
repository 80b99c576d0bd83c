/*
 * Clicks NPCs through DoSelect and checks what each click causes: a request in the normal queue, a
 * window call, a notice or an event. The fixture layers recording ports over the real ones and
 * gives every NPC's object one event with one effect, so a started event shows up as a queued
 * effect with that object as its source. A click must come at least 800 ms after the last handled
 * one on the same NPC, so tests move wb_NowTime on or use a fresh NPC.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct ClickLink final : public EventsPort, public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  int32_t Random(int32_t n) override { return n - 1; }  // shuffles reverse
  std::vector<std::string> notices;
};

// What the click asked of the windows and the control bar, one line per call.
struct ClickWindows final : public BattleStagePort,
                            public TradePort,
                            public WarPort,
                            public ItemsPort,
                            public EventsPort {
  void OpenBattleTalkPanel(uint16_t npcNo) override { Add("talk " + std::to_string(npcNo)); }
  void FillPrizeLists() override { Add("prizes"); }
  void ShowChampionship(int32_t lineCount, int32_t kind) override {
    Add("championship " + std::to_string(lineCount) + " " + std::to_string(kind));
  }
  void ShowCompositionChooser(uint16_t npcNo) override { Add("chooser " + std::to_string(npcNo)); }
  void ShowItemSet(int32_t set) override { Add("statue " + std::to_string(set)); }
  void Add(std::string call) { calls.push_back(std::move(call)); }
  std::vector<std::string> calls;
};

// The selection list opens through the role's link; it is kept with the windows' calls.
struct ClickLists final : public ChatPort {
  explicit ClickLists(ClickWindows& windows) : windows_(windows) {}
  void ShowChoiceList(int32_t kind, const std::string&) override {
    windows_.Add("list " + std::to_string(kind));
  }
  ClickWindows& windows_;
};

// The own man on a map with one visible NPC; the sender's messages are kept.
class NpcSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An NPC not yet clicked has select time 0, so the clock starts far beyond 800 ms; otherwise
    // its first click would fall within the gap.
    wb_NowTime = 100000;
    link_ = &LayerAnswer<EventsPort, ShellPort>(std::make_unique<ClickLink>());
    RelayNotices(*link_);
    SceneCtrl.Create().sceneMode = 0;
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    wb_Role1.Create();
    Commute.Create();
    MsgSender.Create();
    NpcManager.Create();
    // Every NPC's object runs one open event of one notice effect.
    Rusk_Objects.Create();
    // Event 0 runs effect 0, and Npc gives each object the event list {0}. Starting an object's
    // events thus queues exactly one effect, which Events counts.
    Rusk_Event->EventTable.Items[0].EffectIds = {0};
    Rusk_Event->EffectTable.Items[0].Type = 14;
    Rusk_Event->EventTable.Count = Rusk_Event->EffectTable.Count = 1;
    windows_ = &LayerAnswer<BattleStagePort, TradePort, WarPort, ItemsPort, EventsPort>(
        std::make_unique<ClickWindows>());
    // The lists keep a reference to the windows and write into the same call log, so windows_ has
    // to be set first.
    LayerAnswer<ChatPort>(std::make_unique<ClickLists>(*windows_));
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // Also moves the own man to the NPC's map, so after several calls the last one decides which map
  // the next click sees.
  Twb_NPC& Npc(uint16_t npcNo, int32_t map, uint16_t objectId = 7) {
    GetOwnMan()->map = uint16_t(map);
    TRusk_Object& object = Rusk_Objects->Items[objectId];
    object.Id = object.Number = objectId;
    object.Kind = TRusk_Object::kNpc;
    object.Events = {0};
    Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(objectId, npcNo))];
    npc.Visible = 1;
    return npc;
  }
  std::vector<std::string> Sent() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }

  // A fresh click on the NPC, 800 ms after the last.
  void Click(Twb_NPC& npc) {
    wb_NowTime += Twb_NPC::kSelectGapMs;
    npc.DoSelect();
  }

  // The objects whose events the clicks started: the sources of the queued effects.
  static std::vector<uint16_t> Events() {
    std::vector<uint16_t> objects;
    for (int32_t i = 0; i < SceneCtrl->EffectCount(); ++i)
      objects.push_back(uint16_t(SceneCtrl->Source(i).number));
    return objects;
  }

  // Neither is owned here: the layers hold both objects, and these pointers only read what was
  // recorded.
  ClickLink* link_ = nullptr;
  ClickWindows* windows_ = nullptr;
};

TEST_F(NpcSelectTest, ASecondClickWithin800MsIsIgnoredAndAtLeast800MsLaterHandled) {
  Twb_NPC& npc = Npc(40001, 9001);
  npc.DoSelect();
  // The refused click at 799 ms does not restart the gap: one more millisecond makes 800 since the
  // first click, and the third is handled.
  wb_NowTime += 799;
  npc.DoSelect();
  EXPECT_EQ(Events(), (std::vector<uint16_t>{7}));
  wb_NowTime += 1;
  npc.DoSelect();
  EXPECT_EQ(Events(), (std::vector<uint16_t>{7, 7}));
}

TEST_F(NpcSelectTest, RidingACartChangesNothingSoTheClickAfterItIsHandled) {
  Twb_NPC& npc = Npc(40001, 9001);
  wb_Role1->FGetOnCartID = 3;
  npc.DoSelect();
  EXPECT_TRUE(Events().empty());
  // The cart is checked before the select time is stored, so the next click works at the same
  // clock time, with no 800 ms to wait.
  EXPECT_EQ(npc.FSelectTime, 0u);
  wb_Role1->FGetOnCartID = 0;
  npc.DoSelect();
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(NpcSelectTest, AGroupMemberWhoDoesNotLeadStartsNoEvents) {
  Twb_NPC& npc = Npc(40001, 9001);
  Twb_Group group("g", 2);
  GetOwnMan()->group = &group;
  GetOwnMan()->groupLeader = 0;
  npc.DoSelect();
  EXPECT_TRUE(Events().empty());
  GetOwnMan()->groupLeader = 1;
  // Time moves on so that the gap cannot refuse this click; leading the group is the one other
  // thing that has changed.
  wb_NowTime += 800;
  npc.DoSelect();
  EXPECT_EQ(Events().size(), 1u);
  // The group lives on this test's stack, so the link is cut before the group goes out of scope
  // and before TearDown frees the own man.
  GetOwnMan()->group = nullptr;
}

TEST_F(NpcSelectTest, TheWarMapsSendTheirRequestsForVisibleAndFreeNpcs) {
  struct Case {
    uint16_t npcNo;
    int32_t map;
    std::string bytes;
  };
  // The third byte follows the map and the fourth the NPC: 60265 sends 1, 4 and 3 on maps 17004,
  // 17347 and 17320, each time ending in 0. The explicit length keeps that zero byte, which would
  // otherwise end the string.
  const Case cases[] = {
      {60251, 17004, std::string("\xD1\x02\x01\x05", 4)},
      {60257, 17004, std::string("\xD1\x02\x01\x01", 4)},
      {60265, 17004, std::string("\xD1\x02\x01\x00", 4)},
      {60265, 17347, std::string("\xD1\x02\x04\x00", 4)},
      {60265, 17320, std::string("\xD1\x02\x03\x00", 4)},
      {60799, 17174, std::string("\xD1\x02\x03\x12", 4)},
      {60820, 17347, std::string("\xD1\x02\x04\x32", 4)},
  };
  for (const Case& c : cases) {
    Commute->normalQueue.clear();
    Twb_NPC& npc = Npc(c.npcNo, c.map);
    npc.DoSelect();
    EXPECT_EQ(Sent(), (std::vector<std::string>{c.bytes})) << c.npcNo << " on " << c.map;
    // Hidden, or with the role held by an event, nothing goes.
    Commute->normalQueue.clear();
    npc.Visible = 0;
    wb_NowTime += 800;
    npc.DoSelect();
    // The NPC is visible again for this click, so the lock alone must stop the request; the check
    // below covers both clicks.
    wb_Role1->eventLock = 1;
    npc.Visible = 1;
    wb_NowTime += 800;
    npc.DoSelect();
    wb_Role1->eventLock = 0;
    EXPECT_TRUE(Sent().empty()) << c.npcNo;
    NpcManager->Clear();
  }
}

TEST_F(NpcSelectTest, ACompositionNpcOutOfReachShowsTheNoticeAndStartsNothing) {
  Twb_NPC& npc = Npc(41262, 9001);
  GetOwnMan()->PlaceAt(100, 100, 4);
  // The reach is measured from the own man to the mouse, not to the NPC: 600 across and 400 down
  // is about 721 pixels, far beyond 160.
  MouseX = 700;
  MouseY = 500;
  npc.DoSelect();
  EXPECT_EQ(link_->notices, (std::vector<std::string>{"距离太远，无法合成物品"}));
  EXPECT_TRUE(Events().empty());
  MouseX = MouseY = 0;
}

TEST_F(NpcSelectTest, Map8000sTradersOpenTheirWindowsInsteadOfTheirEvents) {
  Twb_NPC& slots = Npc(39003, 8000, 200);
  slots.DoSelect();
  EXPECT_EQ(link_->notices, (std::vector<std::string>{"需有Tarvel对对碰代币才能玩!"}));
  // Without this item the click ends in the notice; once the role holds one, the same NPC fills
  // the prize lists instead.
  DefineTestItem({.id = 63057, .kind = 20});
  ASSERT_TRUE(wb_Role1->AddItem(63057, 0, 0, 0));
  Click(slots);
  Twb_NPC& champions = Npc(39007, 8000, 199);
  champions.DoSelect();
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"prizes", "championship 2 251"}));
  EXPECT_TRUE(Events().empty());
  // Another object of the same NPC, or another map, starts its events.
  Twb_NPC& other = Npc(39003, 8000, 5);
  other.DoSelect();
  EXPECT_EQ(Events(), (std::vector<uint16_t>{5}));
}

TEST_F(NpcSelectTest, TheHuntCatchesReportsAndFightsItsNpcs) {
  NpcRuleState& rules = NpcRules.Create();
  rules.huntRunning = true;
  rules.huntKind = 1;
  DefineTestItem({.id = 51955, .kind = 20});
  DefineTestItem({.id = 64548, .kind = 20});
  Twb_NPC& monster = Npc(60040, 3301);
  // Home and place differ, and the home's bytes differ from one another, so the checks below can
  // tell which pair goes into which request and in what byte order.
  monster.X = 100, monster.Y = 120, monster.HomeX = 0x0102, monster.HomeY = 0x0304;
  monster.DoSelect();
  EXPECT_TRUE(Sent().empty()) << "without the token nothing is reported";
  ASSERT_TRUE(wb_Role1->AddItem(51955, 0, 0, 0));
  Click(monster);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "the report and the fight";
  // After two head bytes come little-endian words: map 3301 as E5 0C, the home place, and kind
  // 60040 as 88 EA.
  EXPECT_EQ(sent[0], std::string("\x31\x33\xE5\x0C\x02\x01\x04\x03\x88\xEA", 10));
  // The fight request splits the kind. 60040 is 0xEA88, so 88 stands at offset 7 and EA at 9 with
  // a 3 between them, and the mode follows at offset 10.
  EXPECT_EQ(sent[1].substr(7, 4), std::string("\x88\x03\xEA\x00", 4)) << "kind 60040, mode 0";
  EXPECT_EQ(sent[1].substr(19, 4), std::string("\x64\x00\x78\x00", 4)) << "at (100, 120)";
  Commute->normalQueue.clear();
  monster.InBattle = 1;
  Click(monster);
  EXPECT_EQ(Sent().size(), 1u) << "a monster in battle is reported, not fought again";
  Commute->normalQueue.clear();
  Twb_NPC& thief = Npc(60030, 3301);
  thief.InBattle = 1;
  thief.DoSelect();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(10, 1), "\x05") << "a thief in battle is fought in mode 5";
  // Three clicks on the monster and one on the thief: even the click without the token started the
  // events.
  EXPECT_EQ(Events().size(), 4u) << "the events start as ever";

  Commute->normalQueue.clear();
  rules.huntKind = 3;
  ASSERT_TRUE(wb_Role1->AddItem(64548, 0, 0, 0));
  Twb_NPC& pig = Npc(60028, 2801);
  pig.HomeX = 5, pig.HomeY = 6;
  pig.DoSelect();
  // This report carries no map: after the head come kind 60028 as 7C EA and the home place (5, 6).
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x7B\x7C\xEA\x05\x00\x06\x00", 8)}));
  for (const int32_t map : {1306, 3307, 8106}) {
    Commute->normalQueue.clear();
    Npc(60028, map).DoSelect();
    EXPECT_EQ(Sent().size(), 1u) << map;
  }
  Commute->normalQueue.clear();
  Npc(60028, 9001).DoSelect();
  EXPECT_TRUE(Sent().empty()) << "only on the hunt's maps";
}

TEST_F(NpcSelectTest, TheGhostHuntKeepsItsCatchForTheControlBar) {
  NpcRules.Create().ghostMode = true;
  Twb_NPC& keeper = Npc(55003, 3302);
  keeper.HomeX = 0x10, keeper.HomeY = 0x2030;
  keeper.DoSelect();
  // The message has the same build, with 55003 as DB D6 and the home place after it, but it waits
  // in the rules' state and is not queued.
  EXPECT_EQ(NpcRules->pendingGhostMessage, std::string("\x31\xBA\xDB\xD6\x10\x00\x30\x20", 8));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcSelectTest, EventSignsSwapTheEventNpcsOnTheirMapsOnly) {
  struct Case {
    uint16_t npcNo;
    int32_t map;
    bool swaps;
  };
  const Case cases[] = {{41073, 15195, true}, {41074, 15195, true}, {41073, 15196, false},
                        {41231, 15462, true}, {41231, 15468, true}, {41231, 15195, false}};
  for (const Case& c : cases) {
    Twb_NPC& first = Npc(c.npcNo, c.map);
    Twb_NPC& second = Npc(c.npcNo, c.map);
    // Random answers n - 1, so a shuffle of two NPCs always swaps them. The swap writes the home
    // as well: second.HomeX goes from 0 to 10.
    first.X = 10, second.X = 20;
    first.DoSelect();
    EXPECT_EQ(first.X, c.swaps ? 20 : 10) << c.npcNo << " on " << c.map;
    EXPECT_EQ(second.HomeX, c.swaps ? 10 : 0) << c.npcNo << " on " << c.map;
    NpcManager->Clear();
  }
}

TEST_F(NpcSelectTest, StationsOpenTheirChoosers) {
  struct Case {
    uint16_t npcNo;
    int32_t map;
    std::vector<std::string> calls;
    size_t events;
  };
  const Case cases[] = {
      {41262, 9001, {"chooser 41262"}, 0},
      {41267, 9001, {"chooser 41267"}, 0},
      {41268, 9001, {"list 22"}, 0},
  };
  for (const Case& c : cases) {
    windows_->calls.clear();
    // The effects outlive NpcManager's Clear, so without this an event from an earlier case would
    // count in this one.
    SceneCtrl->ClearEffects();
    Twb_NPC& npc = Npc(c.npcNo, c.map);
    GetOwnMan()->PlaceAt(200, 150, 4);
    MouseX = 200 + 100, MouseY = 150 + 120;  // 156 pixels away: within 160
    npc.DoSelect();
    EXPECT_EQ(windows_->calls, c.calls) << c.npcNo << " on " << c.map;
    EXPECT_EQ(Events().size(), c.events) << c.npcNo;
    NpcManager->Clear();
  }
  MouseX = MouseY = 0;
}

TEST_F(NpcSelectTest, TheCompositionCursorOpensTheChooserInReachAndLogsOutOfIt) {
  // With this cursor an NPC that is no station itself opens the chooser too. The mouse is first 60
  // pixels from the own man and then 200, on either side of the limit of 160.
  Cursor.Create().Kind = 25;
  Twb_NPC& npc = Npc(42001, 9001);
  GetOwnMan()->PlaceAt(200, 150, 4);
  MouseX = 260, MouseY = 150;
  npc.DoSelect();
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"chooser 42001"}));
  MouseX = 400;
  Click(npc);
  EXPECT_EQ(windows_->calls.size(), 1u);
  EXPECT_EQ(link_->notices, (std::vector<std::string>{"距离太远，无法合成物品"}));
  EXPECT_TRUE(Events().empty());
  MouseX = MouseY = 0;
}

TEST_F(NpcSelectTest, AChampionsStatueOnMap2800OpensItsPageAfterItsEvents) {
  struct Case {
    uint16_t objectId;
    int32_t map;
    uint16_t picture;
    std::vector<std::string> calls;
  };
  // The expected pages fit 1 + (picture - 41379) % 3 for pictures 41379 to 41390: 41384 gives 1 +
  // 5 % 3 = 3 and 41388 gives 1 + 9 % 3 = 1. Pictures 41378 and 41391 lie just outside, and object
  // 37 or another map opens no page even with a picture in range.
  const Case cases[] = {{38, 2800, 41379, {"statue 1"}}, {38, 2800, 41384, {"statue 3"}},
                        {39, 2800, 41390, {"statue 3"}}, {13, 2800, 41388, {"statue 1"}},
                        {37, 2800, 41390, {}},           {38, 2801, 41388, {}},
                        {38, 2800, 41378, {}},           {38, 2800, 41391, {}}};
  for (const Case& c : cases) {
    windows_->calls.clear();
    Twb_NPC& statue = Npc(41288, c.map, c.objectId);
    statue.Picture = c.picture;
    statue.DoSelect();
    EXPECT_EQ(windows_->calls, c.calls) << c.objectId << " " << c.picture;
    // The events start in every case, page or not; the effects of earlier cases remain, so only
    // the last one is read.
    EXPECT_EQ(Events().back(), c.objectId);
    NpcManager->Clear();
  }
}

// With a fight cursor the statue opens its page whether its school is fought or not; only a
// fighter number below 10000 ends the click first.
TEST_F(NpcSelectTest, AStatueClickedWithAFightCursorOpensItsPageAfterTheFightStep) {
  struct Case {
    int32_t cursorKind;
    uint8_t school;
    size_t fights;
  };
  // Schools 10 and 40 are fought and their neighbours 9 and 41 are not, which marks both ends of
  // the range. Picture 41380 opens page 2 each time.
  const Case cases[] = {{1, 9, 0}, {2, 41, 0}, {1, 10, 1}, {2, 40, 1}};
  Cursor.Create();
  for (const Case& c : cases) {
    windows_->calls.clear();
    Commute->normalQueue.clear();
    Cursor->Kind = c.cursorKind;
    Twb_NPC& statue = Npc(41288, 2800, 38);
    statue.Picture = 41380;
    statue.School = c.school;
    statue.DoSelect();
    EXPECT_EQ(windows_->calls, (std::vector<std::string>{"statue 2"}))
        << "cursor " << c.cursorKind << ", school " << int(c.school);
    EXPECT_EQ(Sent().size(), c.fights) << "school " << int(c.school);
    NpcManager->Clear();
  }
}

TEST_F(NpcSelectTest, Npc46004OfMap2000OpensTheBattleTalkPanelAndGoesOn) {
  SceneCtrl->mapNumber = 2000;
  Npc(46004, 2000).DoSelect();
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"talk 46004"}));
  EXPECT_EQ(Events().size(), 1u);
  // The own man stays on map 2000 while the scene's number changes, so it is mapNumber that
  // decides whether the panel opens.
  SceneCtrl->mapNumber = 2001;
  Npc(46004, 2000).DoSelect();
  EXPECT_EQ(windows_->calls.size(), 1u);
}

}  // namespace
