// The clinic: the jar and the needle on patients, angels taking and being driven off, the win
// with one patient alive at 60 s and the loss that stays a loss past the 60-second mark.
#include "games/action/clinic.h"

#include <algorithm>

#include "games/action/tests/action_game_fixture.h"
#include "platform/cursor_table.h"

namespace {

class ClinicTest : public ActionGameTest {
 protected:
  TRusk_Hos* Clinic() { return Start<TRusk_Hos>(16); }
  // A left press in the middle of the patient's click box.
  static void PressPatient(TRusk_Hos& game, size_t i) {
    game.MouseDown(0, 0, game.patients[i].x + 72, game.patients[i].y + 50);
  }
  // No angel can start before the end: every one belongs to a dead patient 0.
  static void AngelsOnDeadPatient(TRusk_Hos& game) {
    game.patients[0].life = 0;
    for (HosAngel& a : game.angels) a.patient = 0;
  }
};

TEST_F(ClinicTest, TheJarHealsBelow180AndTheNeedleKills) {
  TRusk_Hos* game = Clinic();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->tool, TRusk_Hos::kJar);
  const struct {
    int32_t tool, life, after;
  } cases[] = {{TRusk_Hos::kJar, 170, 200}, {TRusk_Hos::kJar, 179, 200},
               {TRusk_Hos::kJar, 180, 180}, {TRusk_Hos::kJar, 100, 130},
               {TRusk_Hos::kJar, 0, 0},     {TRusk_Hos::kNeedle, 200, 0},
               {TRusk_Hos::kNeedle, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.life);
    game->tool = c.tool;
    game->patients[1].life = c.life;
    game->patients[2].life = 150;
    PressPatient(*game, 1);
    EXPECT_EQ(game->patients[1].life, c.after);
    EXPECT_EQ(game->patients[2].life, 150);  // the neighbour is untouched
  }
}

TEST_F(ClinicTest, ThePatientsClickBoxRunsFromX69AndYMinus1) {
  TRusk_Hos* game = Clinic();
  game->tool = TRusk_Hos::kNeedle;
  const HosPatient& p = game->patients[2];
  const int32_t w = 0;  // no picture in the test: the box is 10 pixels wide
  const struct {
    int32_t dx, dy;
    bool hit;
  } cases[] = {{69, 50, true},      {68, 50, false}, {78 + w, 50, true}, {79 + w, 50, false},
               {70, -1, true},      {70, -2, false}, {70, 98, true},     {70, 99, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx * 1000 + c.dy);
    game->patients[2].life = 150;
    game->MouseDown(0, 0, p.x + c.dx, p.y + c.dy);
    EXPECT_EQ(game->patients[2].life, c.hit ? 0 : 150);
  }
}

TEST_F(ClinicTest, TheRightButtonSwitchesTheToolAndTheNeedleDrivesAnAngelAway) {
  TRusk_Hos* game = Clinic();
  game->MouseDown(1, 0, 0, 0);
  EXPECT_EQ(game->tool, TRusk_Hos::kNeedle);
  HosAngel& angel = game->angels[3];
  angel.state = HosAngel::kDescending;
  angel.y = 50;
  game->descending = 1;
  game->MouseDown(0, 0, angel.x + 100, angel.y + 50);
  EXPECT_EQ(angel.state, HosAngel::kWaiting);
  EXPECT_EQ(game->descending, 0);
  game->MouseDown(1, 0, 0, 0);
  EXPECT_EQ(game->tool, TRusk_Hos::kJar);
}

TEST_F(ClinicTest, LifeDrainsATenthPerSecondAndAnAngelTakesEvenAFullPatient) {
  TRusk_Hos* game = Clinic();
  AngelsOnDeadPatient(*game);
  game->patients[1].life = 150;
  game->Run(wb_NowTime);
  game->Run(wb_NowTime + 1000);
  EXPECT_EQ(game->patients[1].life, 140);
  HosAngel& angel = game->angels[0];
  angel.patient = 2;
  angel.state = HosAngel::kDescending;
  angel.y = 210;
  game->descending = 1;
  game->patients[2].life = 200;
  game->Run(wb_NowTime + 1100);  // 100 ms: the angel comes down 10
  EXPECT_EQ(game->patients[2].life, 0);
  EXPECT_EQ(angel.state, HosAngel::kWaiting);
  EXPECT_EQ(game->descending, 0);
}

TEST_F(ClinicTest, APatientAliveAt60SecondsWinsAndTheGameEnds3000MsLater) {
  TRusk_Hos* game = Clinic();
  AngelsOnDeadPatient(*game);
  for (HosPatient& p : game->patients) p.life = 0;
  game->patients[3].life = 200;
  const uint32_t start = game->startTime;
  game->Run(start + 59000);
  EXPECT_TRUE(platform::PointerHidden()) << "the tool stands for the pointer";
  game->patients[3].life = 200;  // kept healthy
  game->Run(start + 60001);
  EXPECT_TRUE(game->ended);
  EXPECT_FALSE(platform::PointerHidden()) << "the end shows the pointer, the tool is gone";
  EXPECT_FALSE(game->lost);
  EXPECT_EQ(scene->miniGameResult, 1);
  game->Run(start + 63001);
  EXPECT_TRUE(Running());
  game->Run(start + 63002);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 1);
}

// A game freed before its end, as a stop frees it, gives the pointer back.
TEST_F(ClinicTest, AGameFreedWhilePlayingShowsThePointer) {
  {
    TRusk_Hos game;
    EXPECT_TRUE(platform::PointerHidden());
  }
  EXPECT_FALSE(platform::PointerHidden());
}

TEST_F(ClinicTest, AllDeadLosesAndTheLossHoldsPastThe60SecondMark) {
  TRusk_Hos* game = Clinic();
  for (HosPatient& p : game->patients) p.life = 0;
  const uint32_t start = game->startTime;
  game->Run(start + 58000);
  EXPECT_TRUE(game->ended);
  EXPECT_TRUE(game->lost);
  EXPECT_EQ(scene->miniGameResult, 0);
  game->Run(start + 60500);
  EXPECT_TRUE(game->lost);
  EXPECT_EQ(scene->miniGameResult, 0);
  game->Run(start + 61001);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 0);
}

TEST_F(ClinicTest, AsManyAngelsDescendAsTheLevelWithinOneTick) {
  const struct {
    uint32_t at;
    int32_t level;
  } cases[] = {{0, 1}, {30000, 4}, {59000, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    TRusk_Hos* game = Clinic();
    game->Run(game->startTime + c.at);
    EXPECT_EQ(game->level, c.level);
    EXPECT_EQ(game->descending, c.level);
    // Each start is a different angel: the count matches the angels coming down.
    EXPECT_EQ(std::count_if(game->angels.begin(), game->angels.end(),
                            [](const HosAngel& a) { return a.state == HosAngel::kDescending; }),
              c.level);
  }
}

TEST_F(ClinicTest, OnlyTheLivingPatientsAngelStartsAmongTheDeadOnes) {
  TRusk_Hos* game = Clinic();
  AngelsOnDeadPatient(*game);
  game->angels[19].patient = 1;
  game->Run(game->startTime);
  EXPECT_EQ(game->descending, 1);
  for (size_t i = 0; i < game->angels.size(); ++i)
    EXPECT_EQ(game->angels[i].state, i == 19 ? HosAngel::kDescending : HosAngel::kWaiting) << i;
}

TEST_F(ClinicTest, ADeadPatientsAngelsStayUpUntilTheEnd) {
  TRusk_Hos* game = Clinic();
  AngelsOnDeadPatient(*game);
  game->patients[2].life = game->patients[3].life = 0;
  game->patients[1].life = 200;
  // Late in the game the level is high; still no angel of the dead patient starts.
  for (uint32_t t = 0; t < 200; ++t) {
    game->patients[1].life = 200;
    game->Run(game->startTime + 50000 + 20 * t);
  }
  EXPECT_EQ(game->descending, 0);
  // After the end they may start whatever their patients' state.
  game->patients[1].life = 0;
  for (uint32_t t = 0; t < 100; ++t) game->Run(game->startTime + 54000 + 20 * t);
  EXPECT_TRUE(game->ended);
  EXPECT_GT(game->descending, 0);
}

TEST_F(ClinicTest, AFullGameOnTheClockEndsOnce) {
  Clinic();
  int ticks = 0;
  while (Running() && ticks < 5000) {
    wb_NowTime += 20;
    scene->RunMiniGame();
    scene->DrawMiniGame();
    ++ticks;
  }
  EXPECT_FALSE(Running());
  EXPECT_LT(ticks, 5000);
}

}  // namespace
