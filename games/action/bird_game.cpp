/*
 * Tick turns the pointer into play-area coordinates and Run moves, grabs and cages the birds. The
 * mouse handlers only record a press or release, which the next playing Run consumes. Draw does
 * more than paint: it counts the seconds, steps the animations and latches the win or loss by
 * clearing endPending. Run ends the game three seconds after that latch, so both Tick and Draw
 * have to keep running.
 */
#include "games/action/bird_game.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/activity_result.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/ms_since.h"
#include "games/host/play_area.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"

namespace {

struct BirdLevel {
  int32_t birds, flightSpeed;
  uint16_t callInterval;
};
// Indexed by level - 1. Every bird count divides by three, which the growth of the visible flock
// relies on to reach its full size.
constexpr BirdLevel kBirdLevels[] = {{9, 8, 7}, {18, 9, 6}, {27, 10, 5}, {36, 11, 4}, {15, 10, 4}};

// Catch boxes in play-area coordinates and the cage pictures' screen places, cages 1-4.
constexpr struct {
  Rect box;
  int32_t x, y;
} kBirdCages[] = {{{35, 35, 145, 151}, 109, 39},
                  {{490, 35, 600, 151}, 574, 39},
                  {{35, 345, 145, 461}, 109, 349},
                  {{490, 345, 600, 461}, 574, 349}};

// The bird's body by wing frame pair (frames 1-2, 3-4, 5-6, 7-8), relative to its top-left.
constexpr Rect kBirdBodies[] = {
    {14, 2, 43, 54}, {14, 17, 44, 62}, {14, 23, 42, 61}, {15, 19, 43, 50}};

constexpr int32_t kBirdWidth = 60, kBirdHeight = 58, kCageWidth = 110, kCageHeight = 116;
constexpr uint32_t kBirdEndDelay = 3000;
constexpr int32_t kAllCagedForActivity = 15;
constexpr GameTextStyle kBirdReadyLook{true, 0, 0x07FF, 0, 300, 20};
constexpr GameTextStyle kBirdTextLook{true, 0, 0xFFE0, 0, 300, 20};
constexpr GameTextStyle kBirdWinLook{true, 0, 0xFFE0, 0xF800, 300, 20};

int32_t BirdSign(int32_t v) {
  return (v > 0) - (v < 0);
}

void ShowBirdCursor(int32_t slot) {
  if (Cursor) Cursor->ApplyCursor(slot);
}

}  // namespace

int32_t BirdLevelForSkill(uint16_t skillLevel) {
  // A skill of 0 or above 300 falls through to level 2.
  if (skillLevel >= 1 && skillLevel <= 20) return 1;
  if (skillLevel >= 21 && skillLevel <= 45) return 2;
  if (skillLevel >= 46 && skillLevel <= 70) return 3;
  if (skillLevel >= 71 && skillLevel <= 300) return 4;
  return 2;
}

TBird::TBird(int32_t level, int32_t gameNumber) : game(gameNumber) {
  // The level must be 1 to 5, as it is used as an index unchecked.
  const BirdLevel& row = kBirdLevels[level - 1];
  birdCount = row.birds;
  flightSpeed = row.flightSpeed;
  callInterval = row.callInterval;
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB.mrg");
    background_ = LoadGameJpeg(backs.get(), "GrabBird");
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
    birdSheet_ = LoadGameSprite(sprites.get(), "Bird01");
    cageSheet_ = LoadGameSprite(sprites.get(), "Bird02");
  }
  board_.x = 364;
  board_.y = 24;
  birdsLeft = birdCount;
  // Birds from index visible on are neither moved nor drawn until Run raises this number.
  visible = birdCount / 3;
  openCage = uint16_t(1 + SharedRandom(4));
  endTime = wingTime = secondTick = blinkTime = wb_NowTime;
  // A third of the flock waits above the play area, a third right of it, a third left of it.
  const int32_t third = birdCount / 3;
  birds.resize(size_t(birdCount));
  for (int32_t i = 0; i < birdCount; ++i) {
    BirdRecord& bird = birds[size_t(i)];
    // With 9 birds, indexes 0 to 3 start above, 4 to 6 on the right and 7 and 8 on the left. The
    // first visible third therefore comes from above.
    if (i <= third) {
      bird.x = SharedRandom(640);
      bird.y = SharedRandom(50) - 150;
    } else if (i <= 2 * third) {
      bird.x = 641 + SharedRandom(159);
      bird.y = SharedRandom(480);
    } else {
      bird.x = SharedRandom(100) - 200;
      bird.y = SharedRandom(480);
    }
    // Needs the position set first, since the leg starts from it.
    NewLeg(bird);
  }
  // The result starts as a full win; only a loss overwrites it, with 0.
  SetMiniGameResult(birdCount);
}

TBird::~TBird() = default;

void TBird::NewLeg(BirdRecord& bird) const {
  // Targets range over x -200 to 799 and y -150 to 549, so many legs lead out of the picture.
  bird.targetX = SharedRandom(1000) - 200;
  bird.targetY = SharedRandom(700) - 150;
  bird.stepX = bird.targetX - bird.x;
  bird.stepY = bird.targetY - bird.y;
  bird.legStartX = bird.x;
  bird.legStartY = bird.y;
  bird.legStartTime = wb_NowTime;
  bird.heading = bird.stepX > 0 ? 1 : bird.stepX < 0 ? 2 : 3;
}

bool TBird::TryGrab(int32_t birdX, int32_t birdY) const {
  // Wing frames run from 1 to 8 and two share a box: frame 5 gives index 2. The box follows the
  // bird's present place, while the press point is the one stored by MouseDown.
  const Rect& body = kBirdBodies[(wingFrame - 1) / 2];
  return Rect{birdX + body.left, birdY + body.top, birdX + body.right, birdY + body.bottom}
      .Contains(pressX, pressY);
}

bool TBird::TryCage() {
  if (!kBirdCages[openCage - 1].box.Contains(releaseX, releaseY)) return false;
  --birdsLeft;
  // Another cage opens, never the same one again.
  openCage = uint16_t((openCage + SharedRandom(3)) % 4 + 1);
  PlaySound("sg02", false);
  return true;
}

void TBird::Tick(int32_t mouseX, int32_t mouseY) {
  Run(mouseX - kPlayAreaLeft, mouseY - kPlayAreaTop);
}

void TBird::Run(int32_t pointerX, int32_t pointerY) {
  // endPending turns false only in Draw, which also sets endTime, so the closing text stays up for
  // the delay.
  if ((birdsLeft == 0 || timeLeft <= 0) && !endPending && MsSince(endTime) > kBirdEndDelay) {
    if (game == 64) SendActivityResult(MiniGameResult() == kAllCagedForActivity);
    EndHostedGame();
    return;
  }
  // The flock stands still during the countdown above 60. At exactly 0 it still moves for the last
  // second.
  if (birdsLeft == 0 || timeLeft < 0 || timeLeft > 60) return;
  // Each catch that empties the visible part of the flock brings in more birds.
  const int32_t caught = birdCount - birdsLeft;
  // With 9 birds, 3 are visible at first, 6 after the second catch and 9 after the fifth. The
  // flock thus grows while one visible bird is still loose. The second test cannot fire right
  // after the doubling, because visible is then well above caught + 1.
  if (caught + 1 == visible && visible < (birdCount / 3) * 2) visible *= 2;
  if (caught + 1 == visible && visible != birdCount) visible = birdCount;
  for (int32_t i = 0; i < visible; ++i) {
    BirdRecord& bird = birds[size_t(i)];
    // grabbedThisPress limits a press to one bird where several overlap; the lowest index wins.
    if (pressPending && !bird.caught && !bird.held && !grabbedThisPress && TryGrab(bird.x, bird.y)) {
      bird.held = true;
      grabbedThisPress = true;
      ShowBirdCursor(18);
      PlaySound("sg07", true);
    }
    // Comes after the grab, so a press and release within one tick still count as a grab and a
    // drop.
    if (releasePending && bird.held && !bird.caught) {
      bird.held = false;
      bird.caught = TryCage();
    }
    if (!bird.caught) MoveBird(bird, pointerX, pointerY);
  }
  // Cleared only after the loop, because every visible bird has to be tested against the same
  // press and release.
  pressPending = releasePending = false;
  grabbedThisPress = false;
}

void TBird::MoveBird(BirdRecord& bird, int32_t pointerX, int32_t pointerY) {
  if (bird.held) {
    // Moving the leg start and its time along with the pointer makes a bird dropped outside the
    // cage fly on from there. With the old start it would jump back.
    bird.x = bird.legStartX = pointerX - 23;
    bird.y = bird.legStartY = pointerY - 23;
    bird.legStartTime = wb_NowTime;
    return;
  }
  // Both axes advance at the same pace: the bird flies on a diagonal.
  const int32_t d = int32_t(double(MsSince(bird.legStartTime)) * flightSpeed * 0.02);
  bird.x = bird.legStartX + BirdSign(bird.stepX) * d;
  bird.y = bird.legStartY + BirdSign(bird.stepY) * d;
  // The first axis to arrive ends the leg, so the other one may still be far from its target.
  const bool reached =
      (bird.stepX > 0 && bird.x >= bird.targetX) || (bird.stepX < 0 && bird.x <= bird.targetX) ||
      (bird.stepY > 0 && bird.y >= bird.targetY) || (bird.stepY < 0 && bird.y <= bird.targetY);
  if (!reached) return;
  // A bird that ended its leg outside comes in again from above the play area.
  if (bird.x > 640 || bird.x < -60 || bird.y < -60 || bird.y > 530) {
    bird.x = SharedRandom(640);
    bird.y = SharedRandom(50) - 150;
  }
  NewLeg(bird);
}

void TBird::MouseDown(int32_t button, int32_t /*shift*/, int32_t x, int32_t y) {
  if (button != 0) return;
  pressX = x - kPlayAreaLeft;
  pressY = y - kPlayAreaTop;
  pressPending = true;
  ShowBirdCursor(17);
}

void TBird::MouseUp(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  releaseX = x - kPlayAreaLeft;
  releaseY = y - kPlayAreaTop;
  releasePending = true;
  ShowBirdCursor(16);
}

void TBird::DrawCages() {
  if (MsSince(blinkTime) > 350) {
    blinkPhase = blinkPhase == 1 ? 2 : 1;
    blinkTime = wb_NowTime;
  }
  for (int32_t cage = 1; cage <= 4; ++cage) {
    // The second column holds the open cage's blink picture; the other cages stay in the first.
    const int32_t column = cage == openCage && blinkPhase == 2 ? 1 : 0;
    const Rect source{column * kCageWidth, (cage - 1) * kCageHeight, (column + 1) * kCageWidth,
                      cage * kCageHeight};
    DrawInPlayArea(*cageSheet_, source, kBirdCages[cage - 1].x, kBirdCages[cage - 1].y);
  }
}

void TBird::DrawFlock() {
  if (MsSince(wingTime) > 50) {
    wingFrame = uint8_t(wingFrame % 8 + 1);
    wingTime = wb_NowTime;
  }
  for (int32_t i = 0; i < visible; ++i) {
    const BirdRecord& bird = birds[size_t(i)];
    // A held bird is not drawn; the grab has switched the pointer to slot 18 instead.
    if (bird.caught || bird.held) continue;
    const int32_t row = 3 - bird.heading;  // heading 3 is the top row, 1 the bottom
    // Frame 3 with heading 2 cuts x 120 to 180 and y 58 to 116.
    const Rect source{(wingFrame - 1) * kBirdWidth, row * kBirdHeight, wingFrame * kBirdWidth,
                      (row + 1) * kBirdHeight};
    DrawInPlayArea(*birdSheet_, source, bird.x + kPlayAreaLeft, bird.y + kPlayAreaTop);
  }
}

void TBird::Draw() {
  DrawInPlayArea(*background_, {0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop);
  if (timeLeft <= 60) board_.Draw(timeLeft);
  DrawCages();
  char text[64];
  // The three countdown seconds from 63 show the cages and the target number but no birds, and
  // return before any end test.
  if (timeLeft > 60) {
    std::snprintf(text, sizeof text, "目标 %d 只，预备...", birdCount);
    DrawGameText(299, 204, text, kBirdReadyLook);
    if (MsSince(secondTick) > 1000) {
      --timeLeft;
      secondTick = wb_NowTime;
    }
    return;
  }
  if (timeLeft < 0 && birdsLeft > 0) DrawGameText(365, 378, "Loser!", kBirdTextLook);
  std::snprintf(text, sizeof text, "逞 %d 唉", birdsLeft);
  DrawGameText(350, 418, text, kBirdTextLook);
  if (timeLeft > 0 && birdsLeft == 0) DrawGameText(358, 378, "Winner!", kBirdWinLook);
  // The loss is latched as soon as the count reaches 0, although the flock is drawn until it falls
  // to -1. Clearing endPending makes the sound and the result happen once.
  if (endPending && timeLeft <= 0 && birdsLeft > 0) {
    endPending = false;
    endTime = wb_NowTime;
    PlaySound("sg01", false);
    SetMiniGameResult(0);
  } else if (endPending && timeLeft >= 0 && birdsLeft == 0) {
    // The bird count stays in the result cell: all caught.
    endPending = false;
    endTime = wb_NowTime;
    PlaySound("sg17", false);
  }
  if (birdsLeft == 0 || timeLeft < 0) return;
  DrawFlock();
  if (MsSince(secondTick) > 1000) {
    --timeLeft;
    secondTick = wb_NowTime;
    // With a call interval of 7 the calls come at 56, 49 and so on down to 7.
    if (timeLeft % callInterval == 0 && timeLeft > 2) PlaySound("sg12", false);
  }
  if (timeLeft == 60) PlaySound("sg12", true);
  // Drawn after the flock, whose birds can reach over the edge of the play area.
  DrawPlayAreaBorder(*background_);
}

void RegisterBirdGame(HostedGameTable& table) {
  table.makers[5] = [](int32_t n) {
    // Without an own role the skill counts as 0, which gives level 2.
    const uint16_t skill = wb_Role1 ? wb_Role1->GetSkillLevel(2503) : 0;
    return std::make_unique<TBird>(BirdLevelForSkill(skill), n);
  };
  // Level 5 has 15 birds, the number Run compares with when game 64 reports its outcome.
  for (const int32_t n : {25, 64})
    table.makers[n] = [](int32_t number) { return std::make_unique<TBird>(5, number); };
}
