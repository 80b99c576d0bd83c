/*
 * Runs a survival game from Draw, without a Tick of its own. Until the first press Draw shows the
 * instructions and keeps resetting gameStart; after it, frames draw the fighters, drain circles
 * through Drain and check the time. MouseDown lowers a fighter's stage while Drain raises it, and
 * the hit rectangles MouseDown tests are those DrawFighters last stored. A stage above 15 or the
 * end of the 60 s sets the result, and Draw leaves the table after a delay.
 */
#include "games/action/inner_force.h"

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/banner_text.h"
#include "games/host/game_pictures.h"
#include "games/host/table_game_end.h"

namespace {

constexpr int32_t kInnerForceFirstX = 250, kInnerForceGap = 70, kInnerForceY = 255;
constexpr int32_t kInnerForceCircle = 35;
constexpr uint32_t kInnerForceLimit = 60000, kInnerForceEndDelay = 6000;
constexpr uint32_t kInnerForceDrainStep = 60;

// A long frame drains many stages at once; the stage stops one past the last so it cannot
// wrap round to full.
void DrainFighter(Tmev_InterForce::Fighter& fighter) {
  if (fighter.stage <= Tmev_InterForce::kLastStage) ++fighter.stage;
}

}  // namespace

Tmev_InterForce::Tmev_InterForce() {
  const std::unique_ptr<Twb_MrgFile> scenes = OpenOptionalArchive("pic\\VornGB3.mrg");
  background_ = LoadGameJpeg(scenes.get(), "IFBG");
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  for (size_t i = 0; i < standing_.size(); ++i) {
    standing_[i] = LoadGameSprite(sheets.get(), "IFMana" + std::to_string(i + 1));
    knocked_[i] = LoadGameSprite(sheets.get(), "IFManb" + std::to_string(i + 1));
  }
  circles_ = LoadGameSprite(sheets.get(), "IFLife");
  trainer_ = LoadGameSprite(sheets.get(), "IFMan");
  round_ = LoadGameSprite(sheets.get(), "IFRound");
  for (int32_t i = 0; i < kFighters; ++i) {
    fighters[size_t(i)].x = kInnerForceFirstX + kInnerForceGap * i;
    fighters[size_t(i)].y = kInnerForceY;
  }
  gameStart = wb_NowTime;
}

Tmev_InterForce::~Tmev_InterForce() = default;

void Tmev_InterForce::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (!started) {
    // Draining counts from the first press, so the time spent on the instructions costs nothing.
    lastDrain = wb_NowTime;
    started = true;
  }
  if (won) return;
  for (Fighter& fighter : fighters) {
    // The rectangles are 64 wide at a spacing of 70, so a press refills one fighter at most; the
    // test for 0 keeps the unsigned stage from wrapping to 255.
    if (fighter.hit.Contains(x, y) && fighter.stage > 0) --fighter.stage;
  }
}

void Tmev_InterForce::Drain() {
  const uint32_t d = wb_NowTime - lastDrain;
  const size_t first = size_t(SharedRandom(kFighters));
  if (d <= kInnerForceDrainStep) return;
  // From 61 to 179 ms one fighter drains once. From 180 ms on it is the whole steps plus one, each
  // on a random fighter: 200 ms gives 3 + 1 = 4.
  if (d / kInnerForceDrainStep < 3) {
    DrainFighter(fighters[first]);
  } else {
    for (uint32_t i = 0; i < d / kInnerForceDrainStep + 1; ++i)
      DrainFighter(fighters[size_t(SharedRandom(kFighters))]);
  }
  lastDrain = wb_NowTime;
}

void Tmev_InterForce::DrawKnockedAway() {
  for (size_t i = 0; i < fighters.size(); ++i) {
    DrawWholePicture(*knocked_[i], fighters[i].x + offsetX, fighters[i].y + offsetY);
    // The offsets run on from fighter to fighter and from frame to frame, so the six fly off up
    // and to the right, by 6 and 48 pixels in all each frame.
    offsetX += 1;
    offsetY -= 8;
  }
  DrawBannerText(325, 250, "闯关失败");
}

// The pictures and the hit rectangles shift by 3 pixels with the clock's parity.
void Tmev_InterForce::DrawFighters(uint32_t now) {
  const bool odd = now % 2 != 0;
  DrawPicture(*round_, odd ? Rect{63, 0, 128, 63} : Rect{0, 0, 63, 63}, 192, 259);
  const int32_t shift = odd ? 0 : 3;
  for (size_t i = 0; i < fighters.size(); ++i) {
    Fighter& fighter = fighters[i];
    DrawWholePicture(*standing_[i], fighter.x + shift, fighter.y);
    fighter.hit = Rect{fighter.x + 22 + shift, fighter.y, fighter.x + 86, fighter.y + 150};
    const int32_t cell = kInnerForceCircle * fighter.stage;
    DrawPicture(*circles_, Rect{cell, 0, cell + kInnerForceCircle, kInnerForceCircle},
                fighter.x + 42 + shift, fighter.y - 45);
    // Checked after drawing this fighter; those after him are left out of this frame, and the next
    // Draw shows the knocked pictures.
    if (fighter.stage > kLastStage) {
      lossTime = now;
      lost = true;
      SetMiniGameResult(0);
      return;
    }
  }
}

void Tmev_InterForce::Draw() {
  const uint32_t now = wb_NowTime;
  DrawWholePicture(*background_, 80, 0, false);
  if (!started) {
    DrawClickToStart(
        "在每个人头上都会有一个内力圆圈，内力圆圈会随着时间渐渐减少，用滑鼠左键点击可以"
        "补充内力，在时间内没被打倒者算赢。");
    gameStart = now;
    return;
  }
  DrawWholePicture(*trainer_, 90, 255);
  if (lost) {
    DrawKnockedAway();
    if (now - lossTime > kInnerForceEndDelay) {
      LeaveHostedTable();
      return;
    }
  }
  if (!won) DrawSecondsLeft(gameStart, now, int32_t(kInnerForceLimit / 1000));
  if (lost) return;
  DrawFighters(now);
  if (!won) Drain();
  if (now - gameStart > kInnerForceLimit) {
    won = true;
    SetMiniGameResult(1);
    DrawBannerText(325, 250, "闯关成功");
    wonWatch_.Start();
    if (wonWatch_.Passed(kInnerForceEndDelay)) LeaveHostedTable();
  }
}

void RegisterInnerForceGame(HostedGameTable& table) {
  table.makers[29] = [](int32_t) { return std::make_unique<Tmev_InterForce>(); };
}
