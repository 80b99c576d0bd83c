/*
 * Checks how the scene turns elapsed milliseconds into game time, and how light, lightning, cursor
 * actions and NPC visibility follow from time. The tests move time by writing the global
 * wb_NowTime and then call the updates themselves, so no time passes between two checks unless a
 * test says so. The order counts: the clock is set while wb_NowTime holds the starting moment,
 * then the time is moved, then UpdateGameClock works out the calendar fields, and UpdateLight
 * comes last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/scene_fixture.h"

namespace {

// The length of one eighth of a period. The expected values below rest on 75000 ms, which is 15
// game minutes of 5000 ms each.
constexpr uint32_t kUnit = Twb_SceneCtrl::kClockUnitMs;

// Reports a running battle of kind 5, the state in which the light test expects the plain
// background.
struct KindFiveBattle final : public BattlePort {
  bool BattleRunning() const override { return true; }
  int32_t BattleKind() const override { return 5; }
};

class SceneClockTest : public SceneTest {
 protected:
  // The clock at `value`, read `after` ms later, and the light of that moment.
  void LightAt(uint32_t value, uint32_t after) {
    // The clock takes the present moment as its base, so it has to be set before the time moves
    // on; otherwise `after` would not count as elapsed.
    wb_NowTime = kStart;
    SceneCtrl->SetGameClockExact(value);
    wb_NowTime = kStart + after;
    SceneCtrl->UpdateGameClock();
    SceneCtrl->UpdateLight();
  }
};

TEST_F(SceneClockTest, TheClockMovesOnByItselfAtMostThreeUnits) {
  // The value 97 is held as 96 with a base one unit in the past, which is the same moment: day 1,
  // hour 0, eighth 1.
  SceneCtrl->SetGameClock(97);
  EXPECT_EQ(SceneCtrl->clockValue, 96u);
  EXPECT_EQ(SceneCtrl->clockBase, kStart - kUnit);
  EXPECT_EQ(SceneCtrl->gameDay, 1);
  EXPECT_EQ(SceneCtrl->gameHour, 0);
  EXPECT_EQ(SceneCtrl->gameEighth, 1);
  const struct {
    uint32_t after;
    uint8_t eighth;
  } steps[] = {{kUnit - 1, 1}, {kUnit, 2}, {2 * kUnit - 1, 2}, {2 * kUnit, 3}, {60 * kUnit, 3}};
  // The limit of three units counts from the base, one unit before kStart. At 2 * kUnit three
  // units have passed and the eighth is 3; at 60 * kUnit it is still 3.
  for (const auto& step : steps) {
    wb_NowTime = kStart + step.after;
    SceneCtrl->UpdateGameClock();
    EXPECT_EQ(SceneCtrl->gameEighth, step.eighth) << step.after;
  }
  // The minutes are not held back by the three units: 61 units of 75000 ms since the base make 915
  // minutes.
  EXPECT_EQ(SceneCtrl->GetGameMinute(), int32_t((61 * kUnit) / 5000));
  wb_NowTime = kStart;
  SceneCtrl->SetGameClockExact(100);
  wb_NowTime += 12000;
  // 100 is four eighths into its day, so 4 * 15 minutes, and 12000 ms add two whole minutes of
  // 5000 ms.
  EXPECT_EQ(SceneCtrl->GetGameMinute(), 4 * 15 + 2);

  // The next step is known in the first and the last eighth of a period.
  const struct {
    uint32_t value;
    uint32_t nextStep;
  } borders[] = {{8, kStart + 12000}, {15, kStart + 12000 + kUnit}, {11, kStart + 12000 + kUnit}};
  // Value 8 is the first eighth of period 1 and gives the moment the clock was set; 15 is the last
  // eighth and gives one unit later. Value 11 lies in the middle and is expected to show the same
  // moment that 15 left behind, so the rows depend on their order.
  for (const auto& b : borders) {
    wb_NowTime = kStart + 12000;
    SceneCtrl->SetGameClockExact(b.value);
    SceneCtrl->UpdateGameClock();
    EXPECT_EQ(SceneCtrl->nextClockStep, b.nextStep) << b.value;
  }
  // A year, a month and a day on: 1 year 2 months 3 days 4 periods and 5 eighths.
  SceneCtrl->SetGameClockExact(34560 + 2 * 2880 + 3 * 96 + 4 * 8 + 5);
  // A period has 8 eighths, a day 12 periods (96), a month 30 days (2880) and a year 12 months
  // (34560).
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(SceneCtrl->gameYear, 1);
  EXPECT_EQ(SceneCtrl->gameMonth, 2);
  EXPECT_EQ(SceneCtrl->gameDay, 3);
  EXPECT_EQ(SceneCtrl->gameHour, 4);
  EXPECT_EQ(SceneCtrl->gameEighth, 5);
}

TEST_F(SceneClockTest, TheLightFollowsThePeriodAndBlendsAtItsEnds) {
  const struct {
    uint32_t value, after;
    uint32_t background, tint;
  } cases[] = {
      {5 * 8 + 3, 0, 0x0044, 0x0001},
      {6 * 8 + 3, 0, 0x0048, 0},
      {8 * 8 + 1, 0, 0x0040, 0x1000},
      {11 * 8 + 4, 0, 0x001A, 0x0045},
      // The first eighth starts halfway between the period before and this one.
      {0, 0, 0x0018, 0x0045},
      {0, kUnit / 2, (0x16 * 112500 + 0x1A * 37500) / 150000, 0x0045},
      {0, kUnit, 0x0016, 0x0065},
      // The last eighth ends halfway into the next period.
      {8 * 8 + 7, 0, 0x0040, 0x1000},
      {8 * 8 + 7, kUnit / 2, (0x40 * 112500 + 0x3A * 37500) / 150000, 0x0800},
      {7 * 8 + 7, kUnit - 1, (0x44 * 75001 + 0x40 * 74999) / 150000, 0},
  };
  // Blending runs over two units, 150000 ms, half on each side of a border. Half a unit into value
  // 0 the old period still weighs 37500, so the background is (22 * 112500 + 26 * 37500) / 150000
  // = 23. The 26 is the background of period 11, so period 0 blends with the end of the day
  // before.
  for (const auto& c : cases) {
    LightAt(c.value, c.after);
    EXPECT_EQ(SceneCtrl->backgroundColour, c.background) << c.value << " +" << c.after;
    EXPECT_EQ(SceneCtrl->tintColour, c.tint) << c.value << " +" << c.after;
  }
}

TEST_F(SceneClockTest, MapsWithoutDayAndNightHaveThePlainBackground) {
  const struct {
    uint8_t mode;
    uint16_t map;
    bool dayAndNight;
  } cases[] = {
      {0, 1001, true},  {1, 1001, false}, {1, 1200, true},  {6, 21500, true}, {1, 22999, true},
      {0, 9601, false}, {6, 9613, false}, {4, 1200, false}, {7, 1200, false}, {0, 9614, true},
  };
  // Mode and map decide together: 1001 has day and night in mode 0 but not in mode 1. Period 5 is
  // used because its light, 68 with tint 1, differs from the plain 64 with tint 0 in both values.
  for (const auto& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    SceneCtrl->mapNumber = c.map;
    LightAt(5 * 8 + 3, 0);
    EXPECT_EQ(SceneCtrl->backgroundColour, c.dayAndNight ? 0x0044u : 64u) << c.map;
    EXPECT_EQ(SceneCtrl->tintColour, c.dayAndNight ? 0x0001u : 0u) << c.map;
  }
  RelayBattle(LayerAnswer<BattlePort>(std::make_unique<KindFiveBattle>()));
  // The map is still 9614 from the last row, which had day and night in mode 0, so only the battle
  // can make the difference.
  SceneCtrl->sceneMode = 0;
  LightAt(5 * 8 + 3, 0);
  EXPECT_EQ(SceneCtrl->backgroundColour, 64u) << "a battle of kind 5";
}

TEST_F(SceneClockTest, LightningFlashesInBurstsOfThirtyStepsAndRestsBetween) {
  SeedSharedRandom(3);
  SceneCtrl->lightningOn = true;
  SceneCtrl->lightningTime = kStart;
  LightAt(6 * 8 + 3, 400);  // more than any draw of 1 .. 300
  // The flash adds 6 to the 72 of period 6, and the moment of the flash becomes the new start for
  // the next draw.
  EXPECT_EQ(SceneCtrl->backgroundColour, 78u);
  EXPECT_EQ(SceneCtrl->lightningTime, kStart + 400);
  EXPECT_EQ(SceneCtrl->tintColour, 0u);
  // Each of these calls counts one step although the time stands still, up to the 30 that end the
  // burst.
  for (int step = 1; step <= 30; ++step) {
    SceneCtrl->UpdateLight();  // no time passed: a dark step
    EXPECT_EQ(SceneCtrl->lightningCount, step);
    EXPECT_EQ(SceneCtrl->backgroundColour, 0x0048u);
  }
  // Only UpdateLight is called from here on, so the calendar fields stay at period 6 and its
  // background remains comparable.
  wb_NowTime = kStart + 400 + 38000;
  SceneCtrl->UpdateLight();
  EXPECT_EQ(SceneCtrl->lightningCount, 30) << "the pause lasts more than 38 s";
  wb_NowTime += 1;
  SceneCtrl->UpdateLight();
  EXPECT_EQ(SceneCtrl->lightningCount, 0);
  EXPECT_EQ(SceneCtrl->lightningTime, wb_NowTime);
  SceneCtrl->lightningTime = 0;  // no lightning without its start
  wb_NowTime += 5000;
  SceneCtrl->UpdateLight();
  EXPECT_EQ(SceneCtrl->backgroundColour, 0x0048u);
}

TEST_F(SceneClockTest, ATimedCursorActionEndsAfterItsKindsDuration) {
  Cursor.Create();
  SceneCtrl->SetGameClockExact(0);
  const struct {
    int32_t kind;
    bool shortened;
    uint32_t duration;
  } cases[] = {{48, false, 2500}, {49, false, 1500}, {102, true, 10000}, {5, false, 5000}};
  // The action still runs at exactly its duration and ends one millisecond later. Each case sets
  // the start again, because TickAt moves the time back for the next one.
  for (const auto& c : cases) {
    shell->shortened = c.shortened;
    Cursor->Kind = c.kind;
    SceneCtrl->actionRunning = true;
    SceneCtrl->actionStart = kStart;
    TickAt(c.duration);
    EXPECT_TRUE(SceneCtrl->actionRunning) << c.kind;
    TickAt(c.duration + 1);
    EXPECT_FALSE(SceneCtrl->actionRunning) << c.kind;
  }
}

}  // namespace

namespace {

TEST_F(SceneClockTest, NpcsHearOfANewHourAndOnTimedMapsOfANewStep) {
  if (!NpcManager) NpcManager.Create();
  SceneCtrl->mapNumber = 9113;
  GetOwnMan()->map = 9113;
  wb_NowTime = kStart;
  SceneCtrl->SetGameClockExact(8 * 9 + 7);  // hour 9, last eighth
  // Settles hour 9 before the NPCs exist, so the change to hour 10 is the first one they can hear
  // of.
  SceneCtrl->UpdateGameClock();
  Twb_NPC& windowed = *NpcManager->Items[size_t(NpcManager->AddNpc(1, 13009))];
  // The window starts at 10 and ends at 2, so its start is the later number. Visible is set
  // against the expected result for both NPCs, so that a missed notice shows.
  windowed.ShowFrom[3] = 10;
  windowed.ShowUntil[3] = 2;
  windowed.Visible = 0;
  Twb_NPC& stepped = *NpcManager->Items[size_t(NpcManager->AddNpc(2, 22085))];
  stepped.Visible = 1;
  wb_NowTime += kUnit;
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(windowed.Visible, 1) << "hour 10 opens the window";
  EXPECT_EQ(stepped.Visible, 0) << "step 0 of hour 10 is not its moment";
  // Hidden by hand while its window is open: a second update at the same moment would show it
  // again if it told the NPCs without a change.
  windowed.Visible = 0;
  SceneCtrl->UpdateGameClock();
  EXPECT_EQ(windowed.Visible, 0) << "told once, at the change";
}

}  // namespace
