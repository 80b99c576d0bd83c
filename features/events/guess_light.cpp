/*
 * Draws a riddle lantern and, separately, its texts. Draw remembers the view so that DrawName,
 * which gets no position, can place the texts later.
 */
#include "features/events/guess_light.h"

#include "world/scene/map/map_text.h"

namespace {

constexpr int32_t kRiddleBytesPerLine = 16;
constexpr int32_t kGuessTextWidth = 128, kGuessWideWidth = 240, kGuessLineHeight = 18;
constexpr int32_t kGuessTextTop = 40, kGuessLineStep = 20;
constexpr uint16_t kGuessWhite = 0xFFFF, kGuessBlue = 0x001F, kGuessRed = 0xF800,
                   kGuessGreen = 0x0540;

void DrawGuessText(int32_t x, int32_t y, int32_t width, uint16_t box, const std::string& text) {
  // Empty text draws nothing at all, not even its coloured box.
  if (!TextRenderer || !BackSurface || text.empty()) return;
  TextRenderer->DrawText(x, y, 0, kGuessWhite, box, width, kGuessLineHeight, text, *BackSurface,
                         0);
}

}  // namespace

void TVorn_GuessLight::Draw(int32_t viewX, int32_t viewY) {
  lastViewX_ = viewX;
  lastViewY_ = viewY;
  DrawPicture(viewX, viewY);
  const int32_t left = x - viewX, top = y - viewY;
  if (active) DrawMarker(1, left + 45, top + 90);
  // Comes after DrawPicture, so the pixel test uses the frame just drawn.
  PickUnderMouse(viewX, viewY);
}

int32_t TVorn_GuessLight::AnswerOffset() const {
  const int32_t bytes = int32_t(riddle.size());
  // Counts bytes, not characters, and rounds up: 40 bytes make 3 lines and an offset of 100, while
  // 32 bytes make 2 and give 80.
  const int32_t lines = bytes / kRiddleBytesPerLine + (bytes % kRiddleBytesPerLine ? 1 : 0);
  return kGuessTextTop + kGuessLineStep * lines;
}

void TVorn_GuessLight::DrawTexts(int32_t viewX, int32_t viewY) {
  const int32_t left = x - viewX, top = y - viewY;
  DrawGuessText(left, top + kGuessTextTop, kGuessTextWidth, kGuessBlue, riddle);
  const int32_t answerTop = top + AnswerOffset();
  DrawGuessText(left, answerTop, kGuessTextWidth, kGuessRed, answer);
  // Needed because the two lines below carry fixed labels, which would appear even with solver and
  // prize empty.
  if (answer.empty()) return;
  DrawGuessText(left, answerTop + kGuessLineStep, kGuessWideWidth, kGuessBlue, "答对者：" + solver);
  DrawGuessText(left, answerTop + 2 * kGuessLineStep, kGuessWideWidth, kGuessGreen,
                "奖品：" + prize);
}
