/*
 * Runs the fly-stabbing game on timers measured against wb_NowTime. Tick picks new headings for
 * the flies, while Draw both moves and paints them, so their speed follows the frame rate. A key
 * press goes through KeyDown into Stab, which marks flies dead and lowers remaining; DrawTimeLine
 * then reads remaining and the clock to set the result and end the game. pose, poseTime and
 * rearmed tie together the stab, the pause after it and the picture shown.
 */
#include "games/action/fly_stab.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/ms_since.h"
#include "games/host/play_area.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

// kFlyPoseShow is shorter than kFlyStabPause, so the figure is back at rest for about 300 ms
// before it can stab again.
constexpr uint32_t kFlyTurnTime = 1200, kFlyStabPause = 500, kFlyPoseShow = 200;
constexpr uint32_t kFlyHitFirstCell = 100;
constexpr int32_t kFlySeconds = 50, kFlyFailSeconds = 5, kFlyWinSeconds = 5;
constexpr int32_t kFlyFallEnd = 700;
// The fly cells: the first two serve directions 5-8, the last two directions 1-4.
constexpr Rect kFlyCells[2][2] = {{{0, 0, 44, 45}, {45, 0, 90, 45}},
                                  {{91, 0, 134, 45}, {135, 0, 180, 45}}};
constexpr Rect kFlyHitCells[2] = {{0, 0, 37, 36}, {38, 0, 76, 36}};
// Draw passes these places on as they stand, without the kPlayAreaLeft and kPlayAreaTop that
// DrawFly adds.
constexpr struct { int32_t x, y; } kFlyHitPlaces[3] = {{164, 59}, {339, 19}, {564, 64}};
constexpr GameTextStyle kFlyCountLook{true, 1, 0xFFE0, 0, 640, 16};
constexpr GameTextStyle kFlyHelpLook{false, 1, 0xFFE0, 0, 220, 16};

// Three steps on: 1 becomes 4, 6 becomes 1.
int32_t FlyTurnedBack(int32_t d) {
  return (d + 2) % 8 + 1;
}

}  // namespace

Txka_FlapFly::Txka_FlapFly() {
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("Pic\\VornGB3.mrg");
    background_ = LoadGameJpeg(backs.get(), "FlyBG");
  }
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("Pic\\VornGame4.mrg");
  man_ = LoadGameSprite(sheets.get(), "FlyMan");
  manLeft_ = LoadGameSprite(sheets.get(), "FlyManL");
  manUp_ = LoadGameSprite(sheets.get(), "FlyManU");
  manRight_ = LoadGameSprite(sheets.get(), "FlyManR");
  hit_ = LoadGameSprite(sheets.get(), "FlyHit");
  panel_ = LoadGameSprite(sheets.get(), "FlyShow");
  flySheet_ = LoadGameSprite(sheets.get(), "FlyLR");
  Reset();
}

// Defined here because the header only forward-declares the picture types, and unique_ptr needs
// them complete to delete them.
Txka_FlapFly::~Txka_FlapFly() = default;

void Txka_FlapFly::Reset() {
  startTime = poseTime = wb_NowTime;
  pose = 0;
  rearmed = true;
  for (Txka_Fly& fly : flies) {
    fly.dead = false;
    fly.hovering = false;
    // A start below 10 lies beyond the edges StepFly keeps; its pushes of 8 bring the fly in, as
    // in -11, -3, 5, 13 without other movement.
    fly.x = SharedRandom(600) - 11;
    fly.y = SharedRandom(150) - 11;
    fly.direction = 1 + SharedRandom(8);
    fly.turnTime = wb_NowTime;
  }
  remaining = kFlyCount;
}

void Txka_FlapFly::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  for (Txka_Fly& fly : flies) {
    if (MsSince(fly.turnTime) <= kFlyTurnTime) continue;
    switch (SharedRandom(4)) {
      case 0:
        fly.hovering = false;
        break;
      case 1:
        fly.hovering = false;
        fly.direction = fly.direction % 8 + 1;
        break;
      case 2:
        fly.hovering = false;
        // One step back round the eight directions without ever giving 0: 1 becomes 8, 5 becomes
        // 4.
        fly.direction = (fly.direction + 6) % 8 + 1;
        break;
      default:
        fly.hovering = true;
        break;
    }
    fly.turnTime = wb_NowTime;
  }
}

void Txka_FlapFly::KeyDown(int32_t& key, int32_t /*shift*/) {
  // Keys stop counting at the second when DrawTimeLine turns to the failure text, so the last fly
  // cannot die after the loss.
  if (remaining == 0 || int32_t(MsSince(startTime) / 1000) >= kFlySeconds) return;
  // Escape is tested after this line, so it waits for the pause and the key release just as a stab
  // does.
  if (MsSince(poseTime) <= kFlyStabPause || !rearmed) return;
  if (key == 27) {
    // The result stays what the host set when the game started.
    EndHostedGame();
    return;
  }
  if (key >= 37 && key <= 39) Stab(key - 36);
}

void Txka_FlapFly::Stab(int32_t zone) {
  pose = zone;
  rearmed = false;
  poseTime = wb_NowTime;
  const Rect& box = kZones[zone - 1];
  for (Txka_Fly& fly : flies) {
    // Skipping dead flies keeps remaining exact: it drops once per fly, though one stab may kill
    // several.
    if (fly.dead || !box.Contains(fly.x, fly.y)) continue;
    hitMark = zone;
    fly.dead = true;
    if (--remaining == 0) clearedTime = wb_NowTime;
  }
}

void Txka_FlapFly::KeyUp(int32_t& key, int32_t /*shift*/) {
  // Key repeat alone cannot stab again; the key that made the current pose has to come up first.
  if (key >= 37 && key <= 39 && pose == key - 36) rearmed = true;
}

void Txka_FlapFly::StepFly(Txka_Fly& fly) {
  if (!fly.hovering) {
    const int32_t d = fly.direction;
    if (d >= 2 && d <= 4) fly.x += SharedRandom(8);
    if (d >= 6 && d <= 8) fly.x -= SharedRandom(8);
    if (d == 1 || d == 2 || d == 8) fly.y += SharedRandom(8);
    if (d >= 4 && d <= 6) fly.y -= SharedRandom(8);
  }
  // Each edge pushes the fly back and turns it, in this order.
  const auto bounce = [&fly](bool atEdge, int32_t& coordinate, int32_t by) {
    if (!atEdge) return;
    coordinate += by;
    fly.direction = FlyTurnedBack(fly.direction);
  };
  // Each test sees what the one before it left. In the top left corner two fire, so direction 6
  // becomes 1 and then 4.
  bounce(fly.x <= 10, fly.x, 8);
  bounce(fly.y <= 10, fly.y, 8);
  bounce(fly.x >= 600, fly.x, -8);
  bounce(fly.y >= 150, fly.y, -8);
}

void Txka_FlapFly::DrawFly(Txka_Fly& fly) {
  const int32_t side = fly.direction <= 4 ? 1 : 0;
  if (fly.dead) {
    fly.y += 3;
    if (fly.y < kFlyFallEnd) {
      DrawInPlayArea(*flySheet_, kFlyCells[1 - side][0], fly.x + kPlayAreaLeft,
                     fly.y + kPlayAreaTop);
    }
    return;
  }
  StepFly(fly);
  int32_t cell = 0;
  if (!fly.hovering) {
    const uint32_t since = MsSince(fly.frameTime);
    // A moving fly shows cell 0 up to 50 ms and cell 1 up to 99 ms, then skips painting on the
    // frame that restarts the cycle.
    if (since >= 100) {
      fly.frameTime = wb_NowTime;
      return;
    }
    cell = since <= 50 ? 0 : 1;
  }
  DrawInPlayArea(*flySheet_, kFlyCells[side][cell], fly.x + kPlayAreaLeft, fly.y + kPlayAreaTop);
}

void Txka_FlapFly::DrawTimeLine() {
  char text[48];
  if (remaining > 0) {
    const int32_t t = kFlySeconds - int32_t(MsSince(startTime) / 1000);
    // t is 0 after 50 seconds and -5 after 55, so the failure text stands for five seconds before
    // the game ends.
    if (t > 0) {
      std::snprintf(text, sizeof text, "剩余时间 : %d", t);
      DrawGameText(79, 444, text, GameTextStyle{true, 1, 0xFFE0, 0, 640, 16});
    } else if (t > -kFlyFailSeconds) {
      DrawGameText(79, 444, "时间到，苍蝇功修练失败!", GameTextStyle{true, 1, 0xF800, 0, 640, 16});
      SetMiniGameResult(0);
    } else {
      EndHostedGame();
    }
    return;
  }
  DrawGameText(79, 444, "苍蝇功修练成功!!", GameTextStyle{true, 1, 0xFFFF, 0, 640, 16});
  SetMiniGameResult(1);
  // Whole seconds are compared with >, so the game ends once 6000 ms have passed since the last
  // kill.
  if (int32_t(MsSince(clearedTime) / 1000) > kFlyWinSeconds) EndHostedGame();
}

void Txka_FlapFly::Draw() {
  DrawWholeInPlayArea(*background_, kPlayAreaLeft, kPlayAreaTop, false);
  const Twb_Mem8bit* stabbing[4] = {man_.get(), manLeft_.get(), manUp_.get(), manRight_.get()};
  DrawWholeInPlayArea(MsSince(poseTime) <= kFlyPoseShow ? *stabbing[pose] : *man_, 179, 29);
  if (hitMark >= 1 && hitMark <= 3) {
    const uint32_t since = MsSince(poseTime);
    if (since < kFlyPoseShow) {
      const auto& place = kFlyHitPlaces[hitMark - 1];
      DrawInPlayArea(*hit_, kFlyHitCells[since <= kFlyHitFirstCell ? 0 : 1], place.x, place.y);
    } else {
      hitMark = 0;
    }
  }
  for (Txka_Fly& fly : flies) DrawFly(fly);
  // Painted after the flies, so the panel covers dead ones falling behind it.
  DrawWholeInPlayArea(*panel_, 74, 379);
  char count[16];
  std::snprintf(count, sizeof count, "* %d", kFlyCount - remaining);
  DrawGameText(149, 404, count, kFlyCountLook);
  DrawGameText(494, 434, "游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。", kFlyHelpLook);
  DrawTimeLine();
}

void RegisterFlyStabGame(HostedGameTable& table) {
  table.makers[27] = [](int32_t) { return std::make_unique<Txka_FlapFly>(); };
}
