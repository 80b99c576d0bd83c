// Catch the falling people: steering by press and keys, the catch, the win with two misses,
// each variant's miss limit and report, and the catcher's bounds.
#include "games/action/falling_people.h"

#include <algorithm>
#include <string>
#include <vector>

#include "games/action/tests/action_game_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/role/own_role.h"
#include "world/scene/weather.h"

namespace {

std::string PlainSprite(int32_t w, int32_t h) {
  return EightBitEntry(w, h, {0, 0xFFFF}, std::vector<uint8_t>(size_t(w * h), 1));
}

// The [152][163] reports among the queued requests.
std::vector<std::string> CatchReports() {
  std::vector<std::string> reports;
  for (const std::string& r : TakeQueuedRequests())
    if (r.rfind("98 A3", 0) == 0) reports.push_back(r);
  return reports;
}

class FallingPeopleTest : public ActionGameTest {
 protected:
  void SetUp() override {
    ActionGameTest::SetUp();
    // A 60 x 90 catcher and 40 x 50 people.
    DataRoot = data_.Path();
    data_.Write("pic/CatchMp.mrg",
                MrgWriter().Add("001", PlainSprite(60, 90)).Add("00", PlainSprite(40, 50)).Build());
  }
  NQV_CatchManHandle* People(int32_t n = 14) { return Start<NQV_CatchManHandle>(n); }
  // Frames of 20 ms.
  void Frames(int count) {
    for (int i = 0; i < count && Running(); ++i) {
      clock_.Advance(20);
      scene->DrawMiniGame();
    }
  }
  TempDir data_;
  FakeClock clock_;
};

TEST_F(FallingPeopleTest, PressesBelow350AndArrowKeysAimWithinTheStrip) {
  NQV_CatchManHandle* game = People();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->catcherWidth, 60);
  EXPECT_EQ(game->targetX, 360);
  const struct {
    int32_t x, y, target;
  } presses[] = {{500, 349, 360}, {500, 350, 500}, {79, 400, 500}, {85, 400, 110},
                 {715, 479, 690}, {400, 480, 690}, {400, 400, 400}};
  for (const auto& p : presses) {
    game->MouseDown(0, 0, p.x, p.y);
    EXPECT_EQ(game->targetX, p.target) << p.x << "," << p.y;
  }
  int32_t key = 39;
  game->KeyDown(key, 0);
  EXPECT_EQ(game->targetX, 450);
  key = 37;
  game->KeyDown(key, 0);
  game->KeyDown(key, 0);
  EXPECT_EQ(game->targetX, 350);
  // An aim at exactly the catcher's right edge is ignored.
  game->MouseDown(0, 0, game->catcherX + 60, 400);
  EXPECT_EQ(game->targetX, 350);
}

TEST_F(FallingPeopleTest, TheCatcherNeverLeaves80To720) {
  NQV_CatchManHandle* game = People();
  int32_t key = 39;
  for (int i = 0; i < 20; ++i) game->KeyDown(key, 0);
  Frames(3);
  EXPECT_EQ(game->catcherState, NQV_CatchManHandle::kWalkingRight);
  EXPECT_EQ(game->catcherY, 330);  // walking, a step lower
  Frames(100);
  EXPECT_EQ(game->catcherState, NQV_CatchManHandle::kStanding);
  EXPECT_EQ(game->catcherY, 320);
  // It stands once its centre is within 9 px of the aim 690 (the strip's right end less half).
  EXPECT_GE(game->catcherX, 651);
  EXPECT_LE(game->catcherX + game->catcherWidth, 720);
  key = 37;
  for (int i = 0; i < 20; ++i) game->KeyDown(key, 0);
  Frames(100);
  EXPECT_GE(game->catcherX, 80);
}

TEST_F(FallingPeopleTest, AFigureFallingIntoTheHandsIsCaught) {
  NQV_CatchManHandle* game = People();
  game->Spawn();
  FallingFigure& f = game->figures[0];
  f.x = game->catcherX + 10;
  f.y = game->catcherY - 50 + 4;  // its feet in the hands after the next fall
  f.speed = 1;
  game->targetX = game->catcherX + 30;  // the catcher stands
  clock_.Advance(20);
  game->Draw();
  EXPECT_EQ(game->caught, 1);
  EXPECT_EQ(f.state, FallingFigure::kCaught);
  EXPECT_EQ(f.frame, 4);
  EXPECT_EQ(game->catcherState, NQV_CatchManHandle::kCatching);
  // A figure beside the hands falls on.
  game->Spawn();
  FallingFigure& g = game->figures[1];
  g.x = game->catcherX + 60;
  g.y = game->catcherY - 50 + 4;
  game->Draw();
  EXPECT_EQ(g.state, FallingFigure::kFalling);
  // A caught figure flies off sideways and is gone once past the screen's right edge.
  const struct {
    int32_t x;
    uint8_t state;
  } edges[] = {{797, FallingFigure::kCaught}, {798, FallingFigure::kGone}};
  for (const auto& e : edges) {
    f.state = FallingFigure::kCaught;
    f.x = e.x;
    f.y = 100;
    game->Draw();
    EXPECT_EQ(f.state, e.state) << e.x;
  }
}

// Variant 1 shows the scene's weather, which the end frees, and ends once the catches fill what
// the own role can still carry.
TEST_F(FallingPeopleTest, VariantOnesWeatherAndTheCatchThatFillsTheLoad) {
  const int32_t room = CarryCapacityOf(*wb_Role1) - wb_Role1->GetItemsWeight();
  const struct {
    int32_t caughtBefore;
    bool over;
  } cases[] = {{room - 2, false}, {room - 1, true}};
  data_.Write("pic/ItemNpc1.mrg", MrgWriter().Add("sdown", PlainSprite(40, 50)).Build());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caughtBefore);
    NQV_CatchManHandle* game = People(47);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(SceneWeather);
    EXPECT_EQ(SceneWeather->kind, 1);
    game->caught = c.caughtBefore;
    game->Spawn();
    FallingFigure& f = game->figures[0];
    f.x = game->catcherX + 10;
    f.y = game->catcherY - 50 + 4;
    f.speed = 1;
    game->targetX = game->catcherX + 30;
    clock_.Advance(20);
    game->Draw();
    EXPECT_EQ(game->caught, c.caughtBefore + 1);
    EXPECT_EQ(game->over, c.over);
    if (!c.over) continue;
    Frames(200);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(SceneWeather) << "the end frees the weather";
  }
}

TEST_F(FallingPeopleTest, TwentyEightCaughtAndTwoMissedWin) {
  NQV_CatchManHandle* game = People(14);
  game->released = 30;
  game->caught = 28;
  game->missed = 2;
  for (FallingFigure& f : game->figures) f.state = FallingFigure::kGone;
  game->Draw();
  EXPECT_FALSE(game->over);
  clock_.Advance(2000);
  game->Draw();
  EXPECT_TRUE(game->over);
  EXPECT_TRUE(game->Won());
  Frames(149);
  EXPECT_TRUE(Running());
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 1);
  EXPECT_TRUE(CatchReports().empty());
}

TEST_F(FallingPeopleTest, TheMissLimitEndsAtOnceAndVariantsOneAndFourReportOnce) {
  const struct {
    int32_t game, missLimit;
    bool reports;
  } cases[] = {{14, 3, false}, {47, 1, true}, {48, 3, false}, {52, 3, false}, {60, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    NQV_CatchManHandle* game = People(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->missLimit, c.missLimit);
    game->caught = 5;
    game->missed = c.missLimit - 1;
    game->Draw();
    EXPECT_FALSE(game->over);
    // A figure lands.
    game->Spawn();
    game->figures[size_t(game->released - 1)].y = 449;
    game->figures[size_t(game->released - 1)].speed = 1;
    game->Draw();
    game->Draw();
    EXPECT_EQ(game->missed, c.missLimit);
    EXPECT_TRUE(game->over);
    TakeQueuedRequests();
    Frames(200);
    EXPECT_FALSE(Running());
    EXPECT_EQ(scene->miniGameResult, 0);
    const std::vector<std::string> reports = CatchReports();
    ASSERT_EQ(reports.size(), c.reports ? 1u : 0u);
    // The check byte and the masked 2-byte count.
    if (c.reports) {
      EXPECT_EQ(reports[0].size(), std::string("98 A3 00 00 00").size());
    }
  }
}

}  // namespace
