/*
 * Turns a number, a sign or a miss into text calls on the canvas. DrawFigure first obeys the
 * options its caller passes, then looks up the colour and shifts x by mode, while y goes through
 * unchanged. Numbers are placed character by character by DrawCharacters; the sign and the miss
 * text are one call each.
 */
#include "battle/stage/hit_figure.h"

#include <array>
#include <string>

#include "base/port.h"
#include "battle/stage/battle_canvas.h"
#include "ui/ports/shell_port.h"

namespace {

// The per-role options "损血显示" (figures shown) and "损益效果 图" (as digit pictures).
constexpr int32_t kLifeLossOption = 29, kGainLossPictureOption = 31;

// Every character's own place: digits and the at sign, drawn one by one.
void DrawCharacters(BattleCanvas& canvas, int32_t x, int32_t y, std::string_view text,
                    uint16_t colour) {
  // Counting from 1 puts the first character 10 pixels right of x, which the callers' offsets
  // include.
  for (size_t k = 1; k <= text.size(); ++k) {
    const char c = text[k - 1];
    canvas.Text(x + 10 * int32_t(k), y, c == '@' ? std::string_view("-") : text.substr(k - 1, 1),
                colour);
  }
}

}  // namespace

FigureOptions CurrentFigureOptions() {
  const ShellPort& shell = Reach<ShellPort>();
  return {shell.RoleOption(kLifeLossOption) != 0, shell.RoleOption(kGainLossPictureOption) != 0};
}

uint16_t FigureColour(int32_t colourIndex) {
  static constexpr std::array<uint16_t, 15> kColours{0,      0,      0,      0x07E0, 0xF800,
                                                     0xFFE0, 0x001F, 0xF800, 0xFFE0, 0x07E0,
                                                     0x001F, 0xFFFF, 0xFFFF, 0xFFFF, 0xF800};
  // The range test comes before the cast, so a negative index gives 0 instead of wrapping to a
  // huge one.
  return colourIndex >= 0 && colourIndex < int32_t(kColours.size()) ? kColours[size_t(colourIndex)]
                                                                    : 0;
}

void DrawFigure(BattleCanvas& canvas, const FigureOptions& options, int32_t x, int32_t y,
                int32_t mode, std::string_view text, int32_t colourIndex) {
  if (!options.show) return;
  if (options.pictureDigits && mode != 2) {
    // The digit pictures are the men's manager's, which holds none yet.
    NotBuilt("DigitPictures");
    return;
  }
  const uint16_t colour = FigureColour(colourIndex);
  switch (mode) {
    case 0:
    case 100: {
      // The length is taken before the minus is dropped, so the minus still counts: "-57" in
      // colour 3 shifts by 17 - 8 + 4 = 13, and its digits land at x + 23 and x + 33.
      x += 17 - 4 * (int32_t(text.size()) - 1);
      x += colourIndex == 3 || colourIndex == 9 ? 4 : -4;
      if (mode == 0 && !text.empty() && text.front() == '-') text.remove_prefix(1);
      DrawCharacters(canvas, x, y, text, colour);
      break;
    }
    case 1:
      if (text.empty()) x += 26;
      canvas.Text(x, y, text.empty() ? "+" : "-", colour);
      break;
    case 2:
      // Counts bytes, not characters; with picture digits on, the miss text is still drawn, but at
      // the plain x.
      if (!options.pictureDigits) x += 20 - 4 * int32_t(kMissFigureText.size());
      canvas.Text(x, y, kMissFigureText, colour);
      break;
    default:
      break;
  }
}
