/*
 * Draws the cake field on every frame and runs the game's phases from there: an intro, a timed
 * search and a closing delay. MouseDown does the searching, but only after DrawIntro has set
 * pressesAccepted, and it records the result at once. It leaves flags that make the next Draw show
 * the miss or the token. When state is kOver, Draw goes on drawing until EndAfterDelay ends the
 * game.
 */
#include "games/action/find_cake.h"

#include <string>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/clock.h"

namespace {

// kCakeLimitMs is the same limit as timeLimit, which counts in seconds for the texts, so the two
// must change together.
constexpr uint32_t kCakeLimitMs = 105000, kCakeIntroMs = 5000, kCakeTokenMs = 3000;
constexpr uint32_t kCakeEndDelay = 3000, kCakeMissFlash = 400;
constexpr uint16_t kCakeGreen = 0x07E0, kCakeYellow = 0xFFE0, kCakeRed = 0xF800,
                   kCakeBlue = 0x001F;

void CakeText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawGameText(x, y, text, GameTextStyle{true, 1, colour, 0, 640, 24});
}

}  // namespace

TTAL_WantCake::TTAL_WantCake() {
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\VornGB3.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "cakebg");
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  opened_ = LoadGameSprite(sheets.get(), "cakeopen");
  missed_ = LoadGameSprite(sheets.get(), "未命中");
  start_ = LoadGameSprite(sheets.get(), "start");
  token_ = LoadGameSprite(sheets.get(), IsSimplifiedChinese(0) ? "tokenGB" : "token");
  for (size_t n = 0; n < cakes_.size(); ++n)
    cakes_[n] = LoadGameSprite(sheets.get(), "cake" + std::to_string(n + 1));
  // Taken after the pictures are loaded, so loading doesn't use up playing time.
  startTime = platform::GetTickCount();
}

TTAL_WantCake::~TTAL_WantCake() = default;

Rect TTAL_WantCake::Cell(int32_t k) {
  // Cell 6 gives column 1 and row 1, so the box from (235, 185) to (300, 230). The boxes are 65 by
  // 45 at a spacing of 100, and a press in the gaps costs no try.
  const int32_t i = (k - 1) / 4, j = (k - 1) % 4;
  return Rect{135 + 100 * i, 85 + 100 * j, 200 + 100 * i, 130 + 100 * j};
}

bool TTAL_WantCake::TokenIn(int32_t k) {
  // The token has no stored place: each press draws afresh, so the same cell can miss once and win
  // later. Cell 12, for example, wins when the third draw gives 3 (3 * 4) or the fourth gives 2 (4
  // * 3).
  for (int32_t times = 1; times <= 4; ++times) {
    if (k == times * (SharedRandom(5) + 1)) return true;
  }
  return false;
}

void TTAL_WantCake::MouseDown(int32_t button, int32_t /*shift*/, int32_t x, int32_t y) {
  if (button != 0 || !pressesAccepted || state == kOver) return;
  for (int32_t k = 1; k <= kCells; ++k) {
    if (!Cell(k).Contains(x, y)) continue;
    missShown = flashOn = true;
    if (triesLeft > 0) --triesLeft;
    // The loss is recorded before the token is tested, so a find on the last try overwrites it
    // with a win.
    if (triesLeft == 0) {
      SetMiniGameResult(0);
      state = kOver;
    }
    if (TokenIn(k)) {
      tokenFound = true;
      SetMiniGameResult(1);
      state = kOver;
    }
  }
}

bool TTAL_WantCake::EndAfterDelay() {
  endDelay.Mark();
  if (!endDelay.IsPassed(kCakeEndDelay)) return false;
  EndHostedGame();
  return true;
}

// The cakes flicker through the pictures below the counter, which runs 1 to 6.
void TTAL_WantCake::DrawCakes() {
  DrawWholePicture(*background_, 100, 0, false);
  cakeCounter = cakeCounter >= 6 ? 1 : cakeCounter + 1;
  for (int32_t i = 0; i < 6; ++i) {
    for (int32_t j = 0; j < 4; ++j) {
      // The draw lies below the counter, and both 0 and 1 select the first picture: a counter of 6
      // with a draw of 5 shows cakes_[4], while a counter of 1 shows cakes_[0] everywhere.
      const int32_t n = SharedRandom(cakeCounter);
      DrawWholePicture(*cakes_[size_t(n == 0 ? 0 : n - 1)], 10 + 100 * i, 100 * j - 50);
    }
  }
}

void TTAL_WantCake::DrawIntro(uint32_t elapsed) {
  intro.Mark();
  DrawWholePicture(*opened_, 300, 160);
  CakeText(361, 20, "找烧饼:", kCakeRed);
  CakeText(271, 50, "玩家需于 20 秒内找到", kCakeBlue);
  // Never marked: the token shows for the first three seconds after the game's creation.
  if (!token.IsPassed(kCakeTokenMs)) {
    DrawWholePicture(*token_, 380, 100);
  } else {
    tokenShown = false;
    DrawWholePicture(*start_, 280, 220);
  }
  // The clock already runs during the intro. Taking off the 100 seconds that follow leaves the
  // intro's own countdown: 105 - 2 - 100 shows 3 after two seconds.
  CakeText(591, 25, "倒数开始:" + std::to_string(int32_t(timeLimit - elapsed) - 100), kCakeYellow);
  if (intro.IsPassed(kCakeIntroMs)) {
    introRunning = false;
    pressesAccepted = true;
  }
}

void TTAL_WantCake::DrawMiss() {
  missFlash.Mark();
  if (flashOn) {
    DrawWholePicture(*opened_, 300, 160);
    DrawWholePicture(*missed_, 300, 200);
  }
  if (missFlash.IsPassed(kCakeMissFlash)) flashOn = missShown = false;
}

void TTAL_WantCake::DrawFound() {
  DrawWholePicture(*opened_, 300, 160);
  DrawWholePicture(*token_, 380, 100);
  CakeText(351, 55, "找到了玄铁令", kCakeYellow);
}

void TTAL_WantCake::Draw() {
  if (state == kOver) {
    closingShown = true;
    if (EndAfterDelay()) return;
  }
  DrawCakes();
  if (closingShown) CakeText(351, 25, "游戏即将结束", kCakeGreen);
  // The unsigned difference stays right even when the millisecond timer wraps to zero during the
  // game.
  const uint32_t since = platform::GetTickCount() - startTime;
  const uint32_t elapsed = since / 1000;
  if (introRunning) {
    DrawIntro(elapsed);
  } else {
    if (since >= kCakeLimitMs) {
      state = kOver;
      CakeText(351, 25, "游戏即将结束", kCakeGreen);
      if (EndAfterDelay()) return;
    }
    // The time-out above has already changed the state, so the time shown here doesn't fall below
    // 1.
    if (state == kPlaying) {
      CakeText(591, 25, "剩余时间:" + std::to_string(int32_t(timeLimit - elapsed)), kCakeYellow);
      CakeText(351, 25, "剩余次数:" + std::to_string(triesLeft), kCakeGreen);
    }
  }
  // A press sets missShown even when it finds the token, so DrawFound comes second and paints over
  // the miss.
  if (missShown) DrawMiss();
  if (tokenFound) DrawFound();
}

void RegisterFindCake(HostedGameTable& table) {
  table.makers[22] = [](int32_t) { return std::make_unique<TTAL_WantCake>(); };
}
