/*
 * The constructor loads the three sheets once and lets the archive go at its end; Draw then only
 * cuts cells out of them. Without the archive the sheets have no pixels, so Draw leaves the frame
 * as it was.
 */
#include "games/host/vorn_number.h"

#include <string>

#include "games/host/game_pictures.h"

namespace {

constexpr int32_t kBoardSide = 60, kLargeDigit = 48, kSmallDigitWidth = 24, kDigitHeight = 48;

void DrawCell(const Twb_Mem8bit& sheet, int32_t cellLeft, int32_t cellWidth, int32_t cellHeight,
              int32_t x, int32_t y) {
  DrawPicture(sheet, Rect{cellLeft, 0, cellLeft + cellWidth, cellHeight}, x, y);
}

}  // namespace

TVorn_Number::TVorn_Number() {
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\VornGame.mrg");
  board_ = LoadGameSprite(archive.get(), "NumBoard");
  largeDigits_ = LoadGameSprite(archive.get(), "Number01");
  smallDigits_ = LoadGameSprite(archive.get(), "Number");
}

TVorn_Number::~TVorn_Number() = default;

void TVorn_Number::Draw(int32_t n) {
  // The board goes first because the digits land on top of it.
  DrawCell(*board_, 0, kBoardSide, kBoardSide, x, y);
  if (n <= 0) {
    // The large strip has no 0: a small 0 in the board's middle.
    DrawCell(*smallDigits_, 0, kSmallDigitWidth, kDigitHeight, x + 18, y + 6);
  } else if (n <= 9) {
    // The strip begins with 1, so 9 is cell 8, columns 384 to 432.
    DrawCell(*largeDigits_, (n - 1) * kLargeDigit, kLargeDigit, kDigitHeight, x + 6, y + 6);
  } else {
    // Digits after the second are dropped: 123 shows as 12, cut from columns 24 to 48 and 48 to
    // 72.
    const std::string digits = std::to_string(n);
    DrawCell(*smallDigits_, (digits[0] - '0') * kSmallDigitWidth, kSmallDigitWidth, kDigitHeight,
             x + 6, y + 6);
    DrawCell(*smallDigits_, (digits[1] - '0') * kSmallDigitWidth, kSmallDigitWidth, kDigitHeight,
             x + 29, y + 6);
  }
}
