/*
 * Plays the maze game from Draw, which moves the man and the bats, tests fire, goal and bats, and
 * then checks the time. The input handlers only set direction, pose and play, and DrawMan turns
 * these into movement on the next frame. The maze is a grid of cells laid over the background,
 * against which a single point at the man's feet is tested. When play becomes kOver, Draw shows
 * the outcome, waits out the closing timer, sets the result and ends the game.
 */
#include "games/action/fire_toad.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/port.h"
#include "base/shared_random.h"
#include "games/action/fire_toad_maze.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"

namespace {



constexpr int32_t kToadX = 650, kToadY = 370, kToadManSize = 45, kToadStep = 2;
// At 10 pixels a cell, the 64 by 48 maze covers exactly the 640 by 480 background drawn from the
// same corner.
constexpr int32_t kToadMazeLeft = 80, kToadMazeTop = 10, kToadCell = 10;
constexpr Rect kToadGoal{650, 370, 670, 390};
constexpr int32_t kToadBatWidth = 60, kToadBatHeight = 35, kToadBatStep = 4;
constexpr int32_t kToadLimitSeconds = 120, kToadFireLimit = 3;
constexpr uint32_t kToadClosingMs = 3000, kToadFallBlinkMs = 2000;
// The bat's step by direction 0..7.
constexpr int32_t kToadBatDx[] = {-1, 1, 0, -1, 0, 1, -1, 1};
// Read together with kToadBatDx, the indexes mean up-left, right, down, left, up, down-right,
// down-left and up-right.
constexpr int32_t kToadBatDy[] = {-1, 0, 1, 0, -1, 1, 1, -1};
constexpr GameTextStyle kToadTextLook{true, 2, 0xFFE0, 0, 350, 30};

// Rectangles that only share an edge don't overlap: for spans 0 to 10 and 10 to 20 the larger left
// equals the smaller right, and the test fails.
bool ToadRectsOverlap(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Steps a periodic frame counter through first..last when its period has passed.
void ToadStepFrame(NqvTime& timer, uint32_t period, uint8_t& frame, uint8_t first, uint8_t last) {
  timer.Start();
  if (timer.Passed(period)) frame = frame >= last ? first : uint8_t(frame + 1);
}

}  // namespace

NQV_FireToadHandle::NQV_FireToadHandle() {
  BuildMaze();
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\ToadBG.mrg");
    const char* names[] = {"BG01", "BG02", "BG03"};
    for (size_t i = 0; i < backgrounds_.size(); ++i)
      backgrounds_[i] = LoadGameJpeg(backs.get(), names[i]);
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\ToadPic.mrg");
    for (size_t i = 0; i < toad_.size(); ++i)
      toad_[i] = LoadGameSprite(sprites.get(), "Toad0" + std::to_string(i));
    walk_ = LoadGameSprite(sprites.get(), "ManWalk");
    squat_ = LoadGameSprite(sprites.get(), "ManSquat");
    fall_ = LoadGameSprite(sprites.get(), "Fall");
    bat_ = LoadGameSprite(sprites.get(), "bat");
  }
  bats[0].direction = 1;
  bats[1].direction = 2;
  for (Bat& bat : bats) {
    // A start may lie outside the bats' area. MoveBat clamps it before the first drawing, so an x
    // of 900 becomes 720.
    bat.x = 300 + SharedRandom(720);
    bat.y = 100 + SharedRandom(480);
  }
  // Taken last, so the time spent loading pictures doesn't count against the 120 seconds.
  startTick_ = platform::GetTickCount();
}

NQV_FireToadHandle::~NQV_FireToadHandle() {
  if (Cursor) Cursor->ApplyCursor(0);
}

void NQV_FireToadHandle::BuildMaze() {
  // The indexes here start at 0, while Fire takes cells counted from 1.
  for (int32_t k = 0; k < kRows; ++k)
    for (int32_t j = 0; j < kColumns; ++j) fire_[size_t(k)][size_t(j)] = kFireToadMaze[k][j] == 'X';
}

void NQV_FireToadHandle::KeyDown(int32_t& key, int32_t) {
  if (play == kOver) return;
  // Crouching leaves play and direction alone. DrawMan moves only a standing man, so he stops
  // while crouched and walks on in the same direction when he gets up.
  if (key == 32) {
    pose = kCrouching;
    return;
  }
  constexpr int32_t kDirections[] = {2, 1, 4, 3};  // Left, Up, Right, Down
  if (key < 37 || key > 40) return;
  // Directions are 1 up, 2 left, 3 down and 4 right, the order of the rows in the man's pictures.
  // Releasing an arrow key doesn't stop him; he walks on until another arrow, a crouch or the end.
  direction = uint8_t(kDirections[key - 37]);
  play = kWalking;
}

void NQV_FireToadHandle::KeyUp(int32_t& key, int32_t) {
  // After the end the pose is left as it is, so letting go of the space bar doesn't raise a fallen
  // man.
  if (play != kOver && key == 32) pose = kStanding;
}

void NQV_FireToadHandle::MouseDown(int32_t button, int32_t, int32_t, int32_t) {
  if (button == 0) pose = kCrouching;
}

void NQV_FireToadHandle::MouseUp(int32_t button, int32_t, int32_t, int32_t) {
  if (button == 0) pose = kStanding;
}

void NQV_FireToadHandle::Draw() {
  ToadStepFrame(backTimer_, 300, backFrame_, 1, 3);
  DrawPicture(*backgrounds_[backFrame_ - 1], Rect{0, 0, 640, 480}, kToadMazeLeft, kToadMazeTop,
              false);
  ToadStepFrame(toadTimer_, 200, toadFrame_, 1, 4);
  // Has to come before the feet and body are worked out, because it moves the man; the tests below
  // then use the position just drawn.
  DrawMan();
  const Twb_Mem8bit& toad = *toad_[toadFrame_ - 1];
  DrawWholePicture(toad, kToadX, kToadY);
  // The feet are one point near the bottom of the 45-pixel picture, and the body is a box smaller
  // than the picture, so a bat touching only its border doesn't strike.
  const int32_t feetX = manX + 19, feetY = manY + 35;
  const Rect body{manX + 8, manY + 3, manX + 30, manY + 27};
  FireTest(feetX, feetY);
  for (Bat& bat : bats) {
    MoveBat(bat);
    ToadStepFrame(bat.frameTimer, 80, bat.frame, 0, 3);
    DrawPicture(*bat_, Rect{kToadBatWidth * bat.frame, 0, kToadBatWidth * (bat.frame + 1),
                            kToadBatHeight},
                bat.x, bat.y);
  }
  // Only a play still running reaches the toad: a man fallen at the goal stays fallen.
  if (play != kOver && kToadGoal.Contains(feetX, feetY)) {
    play = kOver;
    success = true;
  }
  for (const Bat& bat : bats) {
    if (pose != kCrouching && ToadRectsOverlap(body, bat.hit)) Fall();
  }
  if (fireContacts >= kToadFireLimit) Fall();
  DrawTexts();
  // Only a play still running can run out of time: a decided play keeps its outcome through
  // the closing wait.
  const int32_t elapsed = int32_t((platform::GetTickCount() - startTick_) / 1000);
  if (play != kOver) {
    if (elapsed >= kToadLimitSeconds) {
      // No need to clear success: only the goal sets it, and reaching the goal already ended the
      // play.
      play = kOver;
    } else {
      secondsLeft = kToadLimitSeconds - elapsed;
    }
  }
  if (play != kOver) return;
  DrawGameText(300, 250, success ? "闯 关 成 功" : "闯 关 失 败", kToadTextLook);
  // The flag starts the closing timer once, on the first frame after the decision, and not again
  // on the frames that follow.
  if (!endNoted_) {
    endNoted_ = true;
    endTimer_.Start();
  }
  if (!endTimer_.Passed(kToadClosingMs + 1)) return;
  SetMiniGameResult(success ? 1 : 0);
  if (!success) Reach<ChatPort>().AddNotice("被火烧伤...路人救至破庙...", 0);
  EndHostedGame();
}

void NQV_FireToadHandle::DrawMan() {
  if (pose == kStanding) {
    ToadStepFrame(walkTimer_, 200, walkFrame, 0, 3);
    // A man who hasn't started walking is shown with the first row, whatever his direction.
    // Walking down (3) in frame 2 uses the box from (90, 90) to (135, 135).
    int32_t row = 0;
    if (play == kWalking) {
      constexpr int32_t kDx[] = {0, -1, 0, 1}, kDy[] = {-1, 0, 1, 0};
      manX += kToadStep * kDx[direction - 1];
      manY += kToadStep * kDy[direction - 1];
      row = direction - 1;
    }
    const int32_t f = walkFrame;
    DrawPicture(*walk_,
                Rect{kToadManSize * f, kToadManSize * row, kToadManSize * (f + 1),
                     kToadManSize * (row + 1)},
                manX, manY);
  } else if (pose == kCrouching) {
    // The crouching sheet has one column, with a row for each direction, so he keeps facing the
    // way he was going.
    DrawPicture(*squat_, Rect{0, kToadManSize * (direction - 1), kToadManSize,
                              kToadManSize * direction},
                manX, manY);
  } else {
    fallTimer_.Start();
    if (!fallTimer_.Passed(kToadFallBlinkMs)) DrawWholePicture(*fall_, manX + 5, manY + 5);
  }
}

void NQV_FireToadHandle::FireTest(int32_t feetX, int32_t feetY) {
  // At the start the feet are at (164, 475), which gives column 84 / 10 + 1 = 9 and row 465 / 10 +
  // 1 = 47.
  const int32_t j = (feetX - kToadMazeLeft) / kToadCell + 1;
  const int32_t k = (feetY - kToadMazeTop) / kToadCell + 1;
  // The tests on feetX and feetY are needed besides those on j and k, since division rounds
  // towards zero: an x of 75 would still give column 1. Fire doesn't check its indexes, so points
  // outside must leave here.
  if (feetX < kToadMazeLeft || feetY < kToadMazeTop || j > kColumns || k > kRows) return;
  if (!Fire(j, k)) return;
  // Strictly inside the cell shrunk by a pixel on each side.
  const int32_t left = kToadMazeLeft + kToadCell * (j - 1), top = kToadMazeTop + kToadCell * (k - 1);
  // Each frame inside counts, also while he stands still or crouches, and the count isn't reset.
  // At 2 pixels a frame, walking straight across a burning cell gives four contacts sideways or
  // three up or down, enough to reach the limit.
  if (feetX > left + 1 && feetX < left + kToadCell - 1 && feetY > top + 1 &&
      feetY < top + kToadCell - 1)
    ++fireContacts;
}

void NQV_FireToadHandle::Fall() {
  pose = kFallen;
  play = kOver;
  success = false;
  fallTimer_ = NqvTime();
}

void NQV_FireToadHandle::MoveBat(Bat& bat) {
  bat.turnTimer.Start();
  // A bat keeps its direction between turns. At a border the clamp holds it, so one flying right
  // at x 720 stays there until a turn takes it away.
  if (bat.turnTimer.Passed(500)) bat.direction = uint8_t(SharedRandom(8));
  bat.x = std::clamp(bat.x + kToadBatStep * kToadBatDx[bat.direction], 80, 720);
  bat.y = std::clamp(bat.y + kToadBatStep * kToadBatDy[bat.direction], 30, 450);
  // The striking box is 37 by 13 inside a picture of 60 by 35, and it is set after the move so
  // that it matches the bat as drawn.
  bat.hit = Rect{bat.x + 8, bat.y + 4, bat.x + 45, bat.y + 17};
}

void NQV_FireToadHandle::DrawTexts() {
  GameTextStyle look = kToadTextLook;
  DrawGameText(130, 8, "以方向键控制主角寻找火蟾蜍", look);
  look.width = 300;
  DrawGameText(130, 37, "按空白键躲避蝙蝠的攻击", look);
  DrawGameText(550, 8, "剩余时间:", look);
  // Sixteen characters hold any 32-bit number with its sign and the closing zero.
  char seconds[16];
  std::snprintf(seconds, sizeof seconds, "%d", secondsLeft);
  DrawGameText(680, 8, seconds, look);
}

void RegisterFireToadGame(HostedGameTable& table) {
  table.makers[15] = [](int32_t) { return std::make_unique<NQV_FireToadHandle>(); };
}
