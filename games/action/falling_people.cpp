/*
 * Runs the catching game from Draw: each call releases a figure when the release watch allows,
 * draws and steps the figures still in play, moves the catcher and then checks for the end. Mouse
 * and keys only set targetX, which MoveCatcher walks towards on later frames. StepFigure takes a
 * figure from falling to caught or landed and then gone, and counts catches and misses. SetOver
 * fixes the end time once, and from then on Close shows the outcome for three seconds before it
 * hands over the result.
 */
#include "games/action/falling_people.h"

#include <algorithm>
#include <cstdio>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "net/requests_table_games.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/weather.h"

namespace {

constexpr uint32_t kManReleaseMs = 2000, kManFrameMs = 100, kManMoveMs = 10, kManPoseMs = 100;
constexpr uint32_t kManGroundMs = 2000, kManClosingMs = 3000;
constexpr int32_t kManLeft = 80, kManRight = 720, kManAimTop = 350, kManAimBottom = 480;
constexpr int32_t kManGround = 450, kManStep = 16, kManKeyStep = 50;
constexpr int32_t kManLeftKey = 37, kManRightKey = 39;
constexpr GameTextStyle kManTextLook{true, 1, 0xFFE0, 0, 200, 30};

// The index of a row is the variant number, which the code below also tests directly, so inserting
// or reordering rows would change which game gets the weather, the weight test and the score
// report.
struct CatchManVariant {
  int32_t game;
  uint8_t missLimit;
  const char* archive;
  const char* frames[6];  // falling 0-3, caught, landed
};
// Rows with a single falling picture repeat it four times, because StepFigure cycles through
// frames 0 to 3 for every variant.
constexpr CatchManVariant kCatchManVariants[] = {
    {14, 3, "pic\\CatchMp.mrg", {"00", "01", "02", "03", "Safe", "Dead"}},
    {47, 1, "pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
    {48, 3, "pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}},
    {52, 3, "pic\\KongFu9.mrg", {"951", "951", "951", "951", "952", "953"}},
    {60, 3, "pic\\ItemNpc2.mrg", {"sdown2", "sdown2", "sdown2", "sdown2", "sbubble", "kbroken1"}},
};

// These are games 47 and 60. Close shows their number caught in place of success or failure,
// though their result still comes from Won.
bool ReportsCatches(uint8_t variant) {
  return variant == 1 || variant == 4;
}

}  // namespace

NQV_CatchManHandle::NQV_CatchManHandle(uint8_t v)
    : variant(v), missLimit(kCatchManVariants[v].missLimit) {
  const CatchManVariant& row = kCatchManVariants[v];
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\CatchMan.mrg");
    background_ = LoadGameJpeg(backs.get(), "CatchMan");
    const std::unique_ptr<Twb_MrgFile> catchers = OpenOptionalArchive("pic\\CatchMp.mrg");
    for (size_t i = 0; i < catcher_.size(); ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "%03zu", i + 1);
      catcher_[i] = LoadGameSprite(catchers.get(), name);
    }
    const std::unique_ptr<Twb_MrgFile> figureArchive = OpenOptionalArchive(row.archive);
    for (size_t i = 0; i < figurePics_.size(); ++i)
      figurePics_[i] = LoadGameSprite(figureArchive.get(), row.frames[i]);
  }
  // The first picture of each set gives the size used in the hit test and the walking limits,
  // whichever frame is being drawn.
  catcherWidth = catcher_[0]->Width;
  catcherHeight = catcher_[0]->Height;
  figureWidth = figurePics_[0]->Width;
  figureHeight = figurePics_[0]->Height;
  // The catcher starts at x 300, so the first target is his right edge and he opens with a short
  // walk: at a width of 80 he goes from 300 to 332 in two steps.
  targetX = 300 + catcherWidth;
  if (variant == 1) {
    if (!SceneWeather) SceneWeather.Create();
    SceneWeather->SetWeather(1, 2);
  }
}

NQV_CatchManHandle::~NQV_CatchManHandle() = default;

// The aim keeps the catcher within the screen's strip; an aim at exactly its right edge is
// ignored.
void NQV_CatchManHandle::Aim(int32_t x) {
  // The aim is for the catcher's centre, so half his width is kept free at both ends: a width of
  // 80 limits it to 120 to 680.
  const int32_t aimed = std::clamp(x, kManLeft + catcherWidth / 2, kManRight - catcherWidth / 2);
  if (aimed != catcherX + catcherWidth) targetX = aimed;
}

void NQV_CatchManHandle::MouseDown(int32_t, int32_t, int32_t x, int32_t y) {
  if (Rect{kManLeft, kManAimTop, kManRight, kManAimBottom}.Contains(x, y)) Aim(x);
}

void NQV_CatchManHandle::KeyDown(int32_t& key, int32_t) {
  // The step is added to the current target, not to the catcher's position, so quick presses add
  // up while he is still walking.
  if (key == kManRightKey) Aim(targetX + kManKeyStep);
  if (key == kManLeftKey) Aim(targetX - kManKeyStep);
}

void NQV_CatchManHandle::SetOver() {
  // Draw calls this on every frame once the miss limit is reached. Without this test endInstant
  // would keep moving and the closing wait would never run out.
  if (over) return;
  over = true;
  endInstant = LocalTimeMs();
}

void NQV_CatchManHandle::Spawn() {
  // Slots are filled in order and not reused, so the figures below released are exactly those that
  // have been started.
  if (released < kFigures && missed < 3) {
    FallingFigure& f = figures[size_t(released++)];
    f.lane = uint8_t(1 + SharedRandom(5));
    f.speed = uint8_t(1 + SharedRandom(3));
    f.x = GmSwitch != 0 ? 500 : f.lane * 100;
    f.y = 30;
    f.frame = 0;
    f.state = FallingFigure::kFalling;
    f.animation = NqvTime();
    f.ground = NqvTime();
    return;
  }
  if (!over) endInstant = LocalTimeMs();
  // No figure is left to release, so the last one released decides: the game is over once it has
  // landed or gone. At least one figure is out here, which keeps the index valid.
  const uint8_t last = figures[size_t(released - 1)].state;
  if (last == FallingFigure::kLanded || last == FallingFigure::kGone) SetOver();
}

// Draws the figure where the previous frame left it, then moves it and settles its state. The
// ground is tested before the catcher's hands, so a figure below the ground line can't be caught
// any more.
void NQV_CatchManHandle::StepFigure(FallingFigure& f) {
  DrawWholePicture(*figurePics_[size_t(f.frame)], f.x, f.y);
  if (f.state == FallingFigure::kFalling) f.y += 2 * f.speed;
  f.animation.Start();
  if (f.animation.Passed(kManFrameMs)) {
    if (f.state == FallingFigure::kFalling) f.frame = f.frame + 1 > 3 ? 0 : f.frame + 1;
    if (f.state == FallingFigure::kCaught) f.frame = 4;
    if (f.state == FallingFigure::kLanded) f.frame = 5;
  }
  if (f.state == FallingFigure::kLanded) {
    f.ground.Start();
    if (f.ground.Passed(kManGroundMs)) f.state = FallingFigure::kGone;
    return;
  }
  if (f.y > kManGround) {
    // Only a falling figure counts as a miss; a caught one that sinks this far lands without being
    // counted. The count stops at 4, even if more figures come down during the closing wait.
    if (f.state == FallingFigure::kFalling && missed <= 3) ++missed;
    f.y = kManGround + 1;
    f.state = FallingFigure::kLanded;
    f.frame = 5;
    f.ground = NqvTime();
    f.ground.Start();
    return;
  }
  if (f.state == FallingFigure::kFalling) {
    // Shifting the box left by half a figure makes the test on f.x a test of the figure's middle:
    // with the catcher at 300 and widths of 80 and 40, x may run from 280 to 360, a middle of 300
    // to 380. The figure's lower edge must be in the upper two thirds of the catcher.
    const Rect hands{catcherX - figureWidth / 2, catcherY,
                     catcherX + catcherWidth - figureWidth / 2,
                     catcherY + catcherHeight * 2 / 3};
    if (!hands.Contains(f.x, f.y + figureHeight)) return;
    f.state = FallingFigure::kCaught;
    f.frame = 4;
    catcherState = kCatching;
    catcherFrame = 0;
    poseWatch = NqvTime();
    // Counted before the weight test, so the new catch already weighs one unit: with a capacity of
    // 100 and 90 carried, the tenth catch ends the game.
    ++caught;
    // The catch is carried: a role that can carry no more ends the game.
    if (variant == 1 && wb_Role1 &&
        CarryCapacityOf(*wb_Role1) <= wb_Role1->GetItemsWeight() + caught)
      SetOver();
    return;
  }
  // Caught: it flies off sideways.
  f.x += f.x > 300 ? 3 : -3;
  f.y += 1;
  // The side can't change on the way: a figure at 300 or less keeps moving left and one beyond 300
  // keeps moving right.
  if (f.x > 800 || f.x < 0) f.state = FallingFigure::kGone;
}

void NQV_CatchManHandle::MoveCatcher() {
  moveWatch.Start();
  if (catcherState == kCatching || !moveWatch.Passed(kManMoveMs)) return;
  const int32_t centre = catcherX + catcherWidth / 2;
  // The tolerance of 9 on either side is wider than half a step of 16, so the catcher can't jump
  // back and forth over his target: from 10 away, one step leaves him 6 past it and he stops.
  if (std::abs(targetX - centre) <= 9) {
    catcherState = kStanding;
    catcherY = 320;
  } else if (targetX > centre) {
    catcherState = kWalkingRight;
    catcherX += kManStep;
    catcherY = 330;
  } else {
    catcherState = kWalkingLeft;
    catcherX -= kManStep;
    catcherY = 330;
  }
  catcherX = std::clamp(catcherX, kManLeft, kManRight - catcherWidth);
}

bool NQV_CatchManHandle::Close() {
  char text[48];
  std::snprintf(text, sizeof text, variant == 0 ? "已死 %d 个" : "漏接 %d 个", missed);
  DrawGameText(644, 130, text, kManTextLook);
  if (!over) return false;
  if (ReportsCatches(variant))
    std::snprintf(text, sizeof text, "共接到%d个", caught);
  else
    std::snprintf(text, sizeof text, "%s", Won() ? "闯关成功" : "闯关失败");
  DrawGameText(300, 200, text, kManTextLook);
  // The result and the score go out once, just before the game ends, as Draw leaves as soon as
  // Close returns true.
  if (LocalTimeMs() - endInstant <= kManClosingMs) return false;
  SetMiniGameResult(Won() ? 1 : 0);
  if (ReportsCatches(variant) && TableGameSender())
    TableGameSender()->SendCatchGameScore(uint16_t(caught));
  EndHostedGame();
  return true;
}

void NQV_CatchManHandle::Draw() {
  releaseWatch.Start();
  if (missed < missLimit && releaseWatch.Passed(kManReleaseMs)) Spawn();
  if (missed >= missLimit) SetOver();
  DrawPicture(*background_, Rect{0, 0, 640, 480}, 80, 10, false);
  // Pictures 0 and 1 are standing, 2 to 5 walking right, 6 to 9 walking left and 10 the catch,
  // which replaces the index chosen here.
  size_t picture = catcherState == kStanding       ? size_t(catcherFrame)
                   : catcherState == kWalkingRight ? size_t(2 + catcherFrame)
                                                   : size_t(6 + catcherFrame);
  if (catcherState == kCatching) {
    picture = 10;
    catcherFrame = 0;
    poseWatch.Start();
    if (poseWatch.Passed(kManPoseMs)) catcherState = kStanding;
  }
  DrawWholePicture(*catcher_[picture], catcherX, catcherY);
  for (int32_t i = 0; i < released; ++i)
    if (figures[size_t(i)].state != FallingFigure::kGone) StepFigure(figures[size_t(i)]);
  // The catcher moves after the figures were tested, so a catch is judged against the position
  // just drawn.
  MoveCatcher();
  catcherWatch.Start();
  if (catcherWatch.Passed(kManFrameMs))
    catcherFrame = (catcherFrame + 1) % (catcherState == kStanding ? 2 : 4);
  if (Close()) return;
  if (SceneWeather) SceneWeather->Run();
}

void RegisterFallingPeopleGame(HostedGameTable& table) {
  // The lambda copies v, since the maker runs after this loop variable is gone.
  for (uint8_t v = 0; v < std::size(kCatchManVariants); ++v)
    table.makers[kCatchManVariants[v].game] = [v](int32_t) {
      return std::make_unique<NQV_CatchManHandle>(v);
    };
}
