/*
 * Runs one bee round on the Tick clock. Tick flips the lit spot's picture, moves the bees, and
 * once a second adds a bee and counts down; at zero it stores the score and ends the game. The
 * mouse handlers act only through the cursor value: a press leaves the open state for holding or
 * missed, and a release brings it back. Draw only reads this state.
 */
#include "games/action/bee_swat.h"

#include <cstdio>
#include <cstdlib>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/clock.h"
#include "platform/rect.h"
#include "ui/wb_cursor.h"

namespace {

constexpr uint32_t kBeeSpotStep = 180, kBeeMoveStep = 100, kBeeSecond = 1000;
// Each reach is exclusive. The swat reach of 13 accepts offsets of -12 to 12, which is just the
// 25-pixel bee picture drawn around its centre.
constexpr int32_t kBeeSwatReach = 13, kBeeDropReach = 30, kBeeTargetReach = 15;
constexpr int32_t kBeeStepX = 8, kBeeStepY = 5;
constexpr Rect kBeeSpotCell{0, 0, 80, 100};
constexpr Rect kBeeLitCells[2] = {{0, 100, 80, 200}, {80, 100, 160, 200}};
constexpr Rect kBeeLeftCell{280, 0, 305, 25}, kBeeRightCell{280, 25, 305, 50};
constexpr Rect kBeeScoreIcon{280, 120, 320, 160};
constexpr const char* kBeeCursorFiles[3] = {"cursor\\Cur82_01.ani", "cursor\\Cur82_02.ani",
                                            "cursor\\Cur82_03.ani"};

// Whether a is less than `reach` away from b in x and in y.
bool BeeNear(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t reach) {
  return std::abs(ax - bx) < reach && std::abs(ay - by) < reach;
}

// A due step stores the time in its mark.
bool BeeDue(uint32_t& mark, uint32_t interval, uint32_t now) {
  // The unsigned subtraction stays right when the tick counter wraps. The mark restarts from now,
  // so a late tick yields one step and no catching up.
  if (now - mark <= interval) return false;
  mark = now;
  return true;
}

}  // namespace

CBee::CBee() {
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\qje_jpg.mrg");
    background_ = LoadGameJpeg(backs.get(), "bee");
  }
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\qje_bmp.mrg");
  sheet_ = LoadGameSprite(sheets.get(), "bee");
  if (Cursor) {
    for (int32_t i = 0; i < 3; ++i) Cursor->LoadScreenSlot(kOpenCursor + i, kBeeCursorFiles[i]);
  }
  ShowCursor(kOpenCursor);
  litSpot = SharedRandom(3);
  // Created once and kept, so a later game goes on with the old marks.
  if (!BeeMarks) BeeMarks.Create();
}

CBee::~CBee() {
  if (Cursor) Cursor->ApplyCursor(0);
}

void CBee::ShowCursor(int32_t slot) {
  cursor = slot;
  if (Cursor) Cursor->ApplyCursor(slot);
}

CBee::Point CBee::BeeRandomPoint() {
  const int32_t x = 80 + SharedRandom(600);
  return Point{x, 200 + SharedRandom(260)};
}

void CBee::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  const uint32_t now = platform::GetTickCount();
  // Bees move on this mark and on the 100 ms one, so a tick with both due moves them twice.
  if (BeeDue(BeeMarks->spotMark, kBeeSpotStep, now)) {
    litFrame = 1 - litFrame;
    MoveBees();
  }
  if (BeeDue(BeeMarks->stepMark, kBeeMoveStep, now)) MoveBees();
  if (!BeeDue(BeeMarks->secondMark, kBeeSecond, now)) return;
  SpawnBee();
  // Counts due seconds, not elapsed time. The score is stored first because the object must not be
  // relied on after EndHostedGame.
  if (--secondsLeft == 0) {
    SetMiniGameResult(score);
    EndHostedGame();
  }
}

void CBee::SpawnBee() {
  // Takes the first free slot; with all five bees flying, no bee is added.
  for (Bee& bee : bees) {
    if (bee.active == 1) continue;
    bee.active = 1;
    const bool fromLeft = SharedRandom(2) == 0;
    bee.x = fromLeft ? 110 : 680;
    bee.direction = fromLeft ? 1 : -1;
    bee.y = BeeRandomPoint().y;
    const Point target = BeeRandomPoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
    return;
  }
}

void CBee::CheckBee(Bee& bee) const {
  // The reach of 15 is wider than a step of 8 by 5, so a bee cannot jump over its target.
  if (BeeNear(bee.x, bee.y, bee.targetX, bee.targetY, kBeeTargetReach)) {
    const Point target = BeeRandomPoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
  }
  // Leaving these bounds frees the slot for SpawnBee. The right-hand start at 680 is still inside.
  if (bee.x < 70 || bee.x > 680 || bee.y > 440) bee.active = -1;
  // Random targets have y of at least 200, so a new one leads the bee back down.
  if (bee.y < 200) {
    const Point target = BeeRandomPoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
  }
}

void CBee::MoveBees() {
  for (Bee& bee : bees) {
    if (bee.active != 1) continue;
    CheckBee(bee);
    bee.direction = bee.x < bee.targetX ? 1 : -1;
    bee.x += bee.x >= bee.targetX ? -kBeeStepX : kBeeStepX;
    bee.y += bee.y >= bee.targetY ? -kBeeStepY : kBeeStepY;
    CheckBee(bee);
  }
}

void CBee::MouseDown(int32_t button, int32_t /*shift*/, int32_t x, int32_t y) {
  if (button != 0 || cursor != kOpenCursor) return;
  for (Bee& bee : bees) {
    if (bee.active == 1 && BeeNear(bee.x, bee.y, x, y, kBeeSwatReach)) {
      // The slot is free from the swat on; the held bee lives on only as the cursor.
      bee.active = -1;
      ShowCursor(kHoldCursor);
      return;
    }
  }
  ShowCursor(kMissCursor);
}

void CBee::MouseUp(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (cursor == kHoldCursor) {
    const Point& spot = kDropSpots[litSpot];
    // For the spot at 210, 86 the release must fall within x 181 to 239 and y 57 to 115. Anywhere
    // else the bee is lost without a point.
    const bool delivered = BeeNear(x, y, spot.x, spot.y, kBeeDropReach);
    ShowCursor(kOpenCursor);
    if (delivered) {
      ++score;
      litSpot = SharedRandom(3);
    }
  } else if (cursor == kMissCursor) {
    ShowCursor(kOpenCursor);
  }
}

void CBee::Draw() {
  DrawPicture(*background_, Rect{0, 0, 640, 480}, 80, 0, false);
  for (int32_t i = 0; i < 3; ++i) {
    const Rect& cell = i == litSpot ? kBeeLitCells[litFrame] : kBeeSpotCell;
    DrawPicture(*sheet_, cell, kDropSpots[i].x - 40, kDropSpots[i].y - 50);
  }
  for (const Bee& bee : bees) {
    if (bee.active != 1) continue;
    DrawPicture(*sheet_, bee.direction == 1 ? kBeeRightCell : kBeeLeftCell, bee.x - 12, bee.y - 12);
  }
  DrawPicture(*sheet_, kBeeScoreIcon, 80, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%d", score);
  DrawGameText(120, 0, text, GameTextStyle{true, 1, 0xFFE0, 0, 640, 24});
  std::snprintf(text, sizeof text, "%d", secondsLeft);
  DrawGameText(400, 0, text, GameTextStyle{true, 1, 0xF800, 0, 640, 24});
}

void RegisterBeeGame(HostedGameTable& table) {
  table.makers[13] = [](int32_t) { return std::make_unique<CBee>(); };
}
