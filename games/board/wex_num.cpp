/*
 * Counts seconds down and draws what is left. Start arms it, Tick must be called repeatedly to
 * lower Value, and Draw shows the digits only while Running.
 */
#include "games/board/wex_num.h"

#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

constexpr int32_t kWexDigitSize = 55;
constexpr int32_t kWexHalfDigit = 27;
constexpr uint32_t kWexSecondMs = 1000;

}  // namespace

TWex_Num::TWex_Num(Twb_MrgFile* archive, uint8_t mode)
    : Mode(mode), DigitPicture(LoadGameSprite(archive, "Str_Num")) {}

TWex_Num::~TWex_Num() = default;

void TWex_Num::SetBounds(uint16_t x, uint16_t y, int16_t width, int16_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
}

void TWex_Num::Start(int32_t seconds) {
  LastStep = MainLoopClock;
  Value = seconds;
  Running = true;
}

void TWex_Num::Tick() {
  if (!Running) return;
  const uint32_t now = MainLoopClock;
  if (Value != 0 && now - LastStep > kWexSecondMs) {
    // After 3500 ms, mode 0 takes off 3 and mode 1 takes off 1.
    Value -= Mode == 0 ? int32_t((now - LastStep) / kWexSecondMs) : 1;
    // Mode 0 can step past zero after a long gap, and the end test below looks for exactly 0.
    if (Value < 0) Value = 0;
    LastStep = now;
  }
  if (Value != 0) return;
  // Cleared before the callback, so OnTimeUp may call Start again without being undone.
  Running = false;
  // The call may end the game and free this countdown: nothing after it.
  if (OnTimeUp) OnTimeUp();
}

std::vector<WexDigitPlace> TWex_Num::Digits() const {
  if (Value <= 0 || Value > 99) return {};
  const int32_t tens = Value / 10, ones = Value % 10;
  // A lone digit sits mid-way across the two-digit span from X - 55 to X + 55. Values above 99
  // keep counting but show nothing.
  if (tens == 0) return {{ones, X - kWexHalfDigit, Y}};
  return {{tens, X - kWexDigitSize, Y}, {ones, X, Y}};
}

void TWex_Num::Paint() {
  for (const WexDigitPlace& place : Digits()) {
    const int32_t left = place.digit * kWexDigitSize;
    DrawWexPicture(DigitPicture.get(), Rect{left, 0, left + kWexDigitSize, kWexDigitSize}, place.x,
                   place.y);
  }
}

void TWex_Num::Draw() {
  if (Running) Paint();
}
