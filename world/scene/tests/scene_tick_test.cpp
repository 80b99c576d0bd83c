// The scene tick's steps around the timed actions and on maps with men: the event hold that
// lapses, the violet oil's short practice, the regeneration of cursor kind 60, the practice
// window pressed again, the hand over an event object's ground, the ground's events under the
// own man, the work cursor over the work areas and the work areas' ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/char_fire.h"
#include "gfx/mouse_over.h"
#include "gfx/particle_system.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/scene_fixture.h"

namespace {

// The practice window and the event objects as the tick sees them.
struct TickSeams final : public ChatPort, public SkillsPort, public EventsPort, public SocietyPort {
  Twb_GrBasic* Window(GameWindow which) const override {
    return which == GameWindow::kPracticeWindow && practiceOpen ? fakeWindow : nullptr;
  }
  bool PracticeRunning() const override { return practiceRunning; }
  void PressPracticeWindow() override { ++presses; }
  void TickChildren() override { ticks.push_back("children"); }
  void TickAdvancedSkill() override { ticks.push_back("advanced skill"); }
  void TickGoldStove() override { ticks.push_back("stove"); }

  bool practiceOpen = false, practiceRunning = false;
  Twb_GrBasic* fakeWindow = reinterpret_cast<Twb_GrBasic*>(this);
  int presses = 0;
  std::vector<std::string> ticks;
};

class SceneTickTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    seams =
        &LayerAnswer<ChatPort, SkillsPort, EventsPort, SocietyPort>(std::make_unique<TickSeams>());
    Cursor.Create();
    wb_Role1.Create().SetRoleId(7);
    GetOwnMan()->PlaceAt(500, 600, 4);
  }
  // A timed action of a cursor kind, begun now.
  void StartAction(int32_t kind) {
    Cursor->Kind = kind;
    SceneCtrl->actionRunning = true;
    SceneCtrl->actionStart = wb_NowTime;
  }

  TickSeams* seams = nullptr;
};

TEST_F(SceneTickTest, TheEventHoldOnTheGroundLapsesAfterThreeSeconds) {
  Rusk_Event.Create();
  Rusk_Event->Busy = true;
  Rusk_Event->BusySince = kStart;
  TickAt(2999);
  EXPECT_TRUE(Rusk_Event->Busy);
  TickAt(3000);
  EXPECT_FALSE(Rusk_Event->Busy);
}

// The long practice of cursor kind 65 lasts 1200 s, 120 s with the violet oil accepted, and 600 s
// on a server that shortens the work, oil or not.
TEST_F(SceneTickTest, TheVioletOilShortensTheLongPractice) {
  OKCancelForm.Create();
  const struct {
    bool oil, shortened;
    uint32_t duration;
  } cases[] = {{false, false, 1200000}, {true, false, 120000}, {true, true, 600000}};
  for (const auto& c : cases) {
    OKCancelForm->BookOilAccepted = c.oil;
    shell->shortened = c.shortened;
    wb_NowTime = kStart;
    StartAction(65);
    TickAt(c.duration);
    EXPECT_TRUE(SceneCtrl->actionRunning) << c.duration;
    TickAt(c.duration + 1);
    EXPECT_FALSE(SceneCtrl->actionRunning) << c.duration;
  }
}

// While a cursor-kind-60 action runs, the four values rise by their maxima's share of the time
// so far, added again every tick; other kinds raise nothing.
TEST_F(SceneTickTest, CursorKind60RegeneratesOverItsTime) {
  Twb_Role& role = *wb_Role1;
  role.jingMax = 1000;
  role.qiMax = 3000;
  role.shenMax = 200;
  role.innerForceMax = 15000;
  StartAction(5);
  TickAt(2500);
  EXPECT_EQ(role.jing, 0);
  wb_NowTime = kStart;
  StartAction(60);  // 15 s
  TickAt(1500);
  EXPECT_EQ(role.jing, 100);
  EXPECT_EQ(role.qi, 300);
  EXPECT_EQ(role.shen, 20);
  EXPECT_EQ(role.innerForce, 1500);
  TickAt(7500);
  EXPECT_EQ(role.jing, 600);
  TickAt(14999);
  EXPECT_EQ(role.jing, 1000) << "capped";
  EXPECT_EQ(role.innerForce, 15000);
}

TEST_F(SceneTickTest, ThePracticeWindowIsPressedAgainWhileThePracticeIsTheTool) {
  const struct {
    uint8_t tool;
    bool open, running;
    int presses;
  } cases[] = {{1, true, true, 1}, {1, true, false, 0}, {1, false, true, 0}, {2, true, true, 0}};
  for (const auto& c : cases) {
    seams->presses = 0;
    Cursor->CommandKind = c.tool;
    seams->practiceOpen = c.open;
    seams->practiceRunning = c.running;
    TickAt(20);
    EXPECT_EQ(seams->presses, c.presses) << int(c.tool) << c.open << c.running;
  }
}

// The hand shows over a trigger area's ground the own man may walk to while the cursor is free;
// the objects under the own man run their events in slot order until one runs.
TEST_F(SceneTickTest, EventObjectsShowTheHandAndRunWhenTheOwnManStepsOnThem) {
  if (!Rusk_Objects) Rusk_Objects.Create();
  SceneCtrl->sceneMode = 1;
  SceneHandle.Create();
  SceneHandle->rows = SceneHandle->columns = 300;
  // Slot 20 lies under the mouse; 3, 8 and 12 under the own man at (500, 600); 3 has no events.
  const auto place = [](int32_t slot, int32_t x, int32_t y, std::vector<int32_t> events) {
    TRusk_Object& object = Rusk_Objects->Items[size_t(slot)];
    object.Id = object.Number = slot;
    object.Kind = TRusk_Object::kTrigger;
    object.X = x;
    object.Y = y;
    object.Width = object.Height = 100;
    object.Events = std::move(events);
  };
  place(20, 0, 0, {0});
  for (int32_t slot : {3, 8, 12})
    place(slot, 10, 12, slot == 3 ? std::vector<int32_t>{} : std::vector<int32_t>{0});
  Rusk_Event->EventTable.Items[0].EffectIds = {0};
  Rusk_Event->EffectTable.Items[0].Type = 4;
  const auto sources = [] {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < SceneCtrl->EffectCount(); ++i)
      numbers.push_back(SceneCtrl->Source(i).number);
    return numbers;
  };

  MouseX = 30;
  MouseY = 40;
  Cursor->Carrying = true;  // the ground's events wait; the hand still shows
  TickAt(20);
  EXPECT_EQ(Cursor->Kind, 4);
  Cursor->Kind = 22;  // a command cursor stays
  TickAt(40);
  EXPECT_EQ(Cursor->Kind, 22);
  Cursor->Kind = 4;
  MouseX = 300;
  TickAt(60);
  EXPECT_EQ(Cursor->Kind, 0);
  MouseX = 30;
  SceneHandle->rows = 1;  // the mouse's cell is off the walk grid: no hand
  TickAt(70);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(sources().empty());

  Cursor->Carrying = false;
  SceneHandle->rows = 300;
  TickAt(80);
  EXPECT_EQ(sources(), (std::vector<int32_t>{8}));
  SceneCtrl->ClearEffects();
  SceneCtrl->effectBusy = true;  // an effect runs: the ground waits
  TickAt(100);
  EXPECT_TRUE(sources().empty());
  EXPECT_EQ(seams->ticks.front(), "children");
}

// On a village map a door to an unbuilt house shows no hand; a built house's door shows it and
// marks the house hovered until a tick finds the mouse elsewhere or does not look.
TEST_F(SceneTickTest, VillageDoorsHoverTheirHouseForOneTick) {
  if (!Rusk_Objects) Rusk_Objects.Create();
  SceneCtrl->sceneMode = 1;
  SceneCtrl->homeMap = true;
  SceneHandle.Create();
  SceneHandle->rows = SceneHandle->columns = 300;
  Tmev_homeHandle& home = HomeHandle.Create();
  TRusk_Object& door = Rusk_Objects->Items[20];
  door.Id = door.Number = 20;
  door.Kind = TRusk_Object::kTrigger;
  door.Width = door.Height = 100;
  door.Events = {0};
  Rusk_Event->EventTable.Items[0].EffectIds = {0};
  Rusk_Event->EffectTable.Items[0].Type = 3;
  Rusk_Event->EffectTable.Items[0].Map = 23003;
  MouseX = 30;
  MouseY = 40;
  TickAt(20);
  EXPECT_EQ(Cursor->Kind, 0) << "plot 2 has no house";
  EXPECT_TRUE(home.HouseHovered);
  EXPECT_EQ(home.HoveredMap, 23003);
  Rmev_EmptySpace built;
  built.kind = 5;
  built.interiorMap1 = 23003;
  home.Houses = {built};
  TickAt(40);
  EXPECT_EQ(Cursor->Kind, 4);
  EXPECT_TRUE(home.HouseHovered);
  MouseX = 300;
  TickAt(60);
  EXPECT_FALSE(home.HouseHovered);
  MouseX = 30;
  TickAt(80);
  ASSERT_TRUE(home.HouseHovered);
  SceneCtrl->awaitingArrival = true;  // the ground waits: no label stays over the door
  TickAt(100);
  EXPECT_FALSE(home.HouseHovered);
}

// The advanced-skill controller and the stove tick in every frame of the map and of a
// mini-game; the battle screen runs its own step.
TEST_F(SceneTickTest, TheAdvancedSkillTicksOnTheMapAndInAMiniGame) {
  const struct {
    uint8_t mode;
    bool ticks;
  } cases[] = {{0, true}, {1, true}, {3, true}, {6, true}, {8, true}, {2, false}};
  for (const auto& c : cases) {
    seams->ticks.clear();
    SceneCtrl->sceneMode = c.mode;
    TickAt(20);
    const auto& t = seams->ticks;
    EXPECT_EQ(std::count(t.begin(), t.end(), "advanced skill"), c.ticks ? 1 : 0) << int(c.mode);
    EXPECT_EQ(std::count(t.begin(), t.end(), "stove"), c.ticks ? 1 : 0) << int(c.mode);
  }
}

// Over a work area the idle work cursor turns ready for a tool that fits it; off every area the
// ready cursor turns idle again.
TEST_F(SceneTickTest, TheWorkCursorFollowsTheWorkAreaUnderIt) {
  GroundDrawer.Create();
  const struct {
    int32_t area, tool, before, after;
  } cases[] = {
      {1, 45010, 20, 21},  {1, 45001, 20, 20}, {2, 45425, 20, 21}, {3, 45401, 20, 21},
      {4, 45428, 20, 21},  {4, 16121, 20, 21}, {4, 59630, 20, 21}, {4, 45010, 20, 20},
      {-1, 45010, 21, 20}, {0, 45010, 21, 21}, {1, 45010, 0, 0},
  };
  for (const auto& c : cases) {
    GroundDrawer->pickedKind = c.area;
    wb_Role1->heldItemId = c.tool;
    Cursor->Kind = c.before;
    TickAt(20);
    EXPECT_EQ(Cursor->Kind, c.after) << c.area << " " << c.tool;
  }
}

// The work areas' part of the tick: the own role's work at a spot with the tool in hand, on the
// map and in a mini-game while tool work is the cursor's command, where the automatic farming
// grows its own plot directly; the other plots on the farm maps 95xx.
TEST_F(SceneTickTest, TheWorkAreasTickTheOwnWorkAndTheFarmPlots) {
  struct WorkTicks final : public HousingPort {
    void TickWork(uint16_t t, uint16_t v, uint8_t s) override { Add("work", t, v, s); }
    void TickOwnPlot(uint16_t t, uint16_t v, uint8_t s) override { Add("own plot", t, v, s); }
    void TickOtherPlots() override { calls.push_back("plots"); }
    void Add(const std::string& what, uint16_t t, uint16_t v, uint8_t s) {
      calls.push_back(what + " " + std::to_string(t) + " " + std::to_string(v) + " " +
                      std::to_string(s));
    }
    std::vector<std::string> calls;
  };
  auto& work = static_cast<WorkTicks&>(LayerAnswer<HousingPort>(std::make_unique<WorkTicks>()));
  using Calls = std::vector<std::string>;
  const struct {
    uint8_t mode, working, autoWork, command;
    uint16_t map;
    Calls calls;
  } cases[] = {
      {0, 5, 1, 0, 1000, {"work 45014 7 3"}},
      {0, 0, 1, 0, 1000, {}},
      {0, 5, 0, 0, 9512, {"work 45014 7 3", "plots"}},
      {3, 5, 1, 2, 1000, {"own plot 45014 7 3"}},
      {3, 5, 2, 2, 1000, {"work 45014 7 3"}},
      {3, 5, 1, 0, 1000, {}},
      {3, 0, 1, 2, 9599, {"plots"}},
  };
  Twb_Role& role = *wb_Role1;
  role.heldItemId = 45014;
  role.heldItemValue = 7;
  role.heldItemVariant = 3;
  for (const auto& c : cases) {
    work.calls.clear();
    SceneCtrl->sceneMode = c.mode;
    SceneCtrl->mapNumber = c.map;
    role.workKind = c.working;
    role.workState = c.autoWork;
    Cursor->CommandKind = c.command;
    TickAt(20);
    EXPECT_EQ(work.calls, c.calls) << int(c.mode) << " " << int(c.working) << " " << c.map;
  }
}

// The housing's firework writes its text from the given point: the rockets, then the text in
// the first free of the ten slots; with every slot taken nothing starts.
TEST_F(SceneTickTest, AFireworkTextTakesTheFirstFreeSlot) {
  SceneCtrl->ShowFireworkText(400, 300, "武林");
  ASSERT_TRUE(CharFireSlots);
  ASSERT_TRUE(CharFireSlots->Shows[0]);
  EXPECT_EQ(CharFireSlots->TextLength[0], 4);
  EXPECT_EQ(CharFireSlots->Shows[0]->Slot, 1);
  EXPECT_GE(CharFireSlots->Shows[0]->Colour, 1);
  EXPECT_LE(CharFireSlots->Shows[0]->Colour, 6);
  EXPECT_TRUE(CharFireSlots->Running);
  ASSERT_TRUE(ParticleSystem);
  const uint32_t rockets = ParticleSystem->Count();
  EXPECT_GT(rockets, 0u);
  for (int i = 1; i < TCharFireSlots::kSlots; ++i) SceneCtrl->ShowFireworkText(0, 0, "甲");
  EXPECT_TRUE(CharFireSlots->Shows[9]);
  const uint32_t full = ParticleSystem->Count();
  SceneCtrl->ShowFireworkText(0, 0, "乙");
  EXPECT_EQ(ParticleSystem->Count(), full) << "no rockets without a slot";
}

}  // namespace
