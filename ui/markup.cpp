/*
 * Draws text whose colours change at markup runs, and strips such runs where plain text is wanted.
 * DrawMarkupText walks the text from run to run: it draws the piece before a run, advances the
 * pen, then applies the run's pairs to the colours used from there on. Names are resolved through
 * small tables in which the index found is the result.
 */
#include "ui/markup.h"

#include <array>

#include "gfx/wb_tpu_chin.h"
#include "platform/collate.h"
#include "ui/kit_draw.h"

namespace {

// The order has to follow kColorTypeValues: the index of a name here picks the colour there.
constexpr std::array<std::string_view, kColorTypeValues.size()> kColorTypeNames{
    "Black",    "NearBlack",  "White",      "Red",     "DarkRed",   "Green",  "DarkGreen",  "Blue",
    "DarkBlue", "Purple",     "DarkPurple", "Pink",    "DarkPink",  "Yellow", "DarkYellow", "Gold",
    "Orange",   "DarkOrange", "Sky",        "DarkSky", "LightGray", "Gray",   "DarkGray"};

// In the order of TCommandType, because FindCommand casts the index to it.
constexpr std::array<std::string_view, 2> kCommandNames{"FontColor", "BackColor"};

constexpr std::string_view kOpen = "[[[";
constexpr std::string_view kClose = "]]]";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return platform::CompareTextIgnoreCase(a, b) == 0;
}

std::optional<TCommandType> FindCommand(std::string_view name) {
  for (size_t i = 0; i < kCommandNames.size(); ++i) {
    if (SameIgnoringCase(name, kCommandNames[i])) return TCommandType(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint16_t> FindMarkupColor(std::string_view name) {
  for (size_t i = 0; i < kColorTypeNames.size(); ++i) {
    if (SameIgnoringCase(name, kColorTypeNames[i])) return kColorTypeValues[i];
  }
  return std::nullopt;
}

void GetFontCellSize(int32_t fontKind, int32_t& width, int32_t& height) {
  static constexpr int32_t kWidths[] = {8, 10, 12};
  static constexpr int32_t kHeights[] = {15, 19, 24};
  if (fontKind < 0 || fontKind > 2) return;
  width = kWidths[fontKind];
  height = kHeights[fontKind];
}

void DrawMarkupText(int32_t X, int32_t Y, int32_t width, uint16_t fontColor, uint16_t backColor,
                    int32_t fontKind, std::string_view text) {
  if (text.empty()) return;
  int32_t cellWidth = 0, cellHeight = 0;
  GetFontCellSize(fontKind, cellWidth, cellHeight);
  // A width still 0 means an unknown font kind; leaving here also keeps the division below from
  // dividing by zero.
  if (cellWidth == 0) return;
  const int32_t perLine = width / cellWidth;
  int32_t x = X, y = Y;
  // The colours are captured by reference, so a run's change reaches the pieces drawn after it.
  // "A[[[FontColor=Red]]]B" draws A in the caller's colour, then B one cell further right in red.
  const auto draw = [&](std::string_view piece) {
    DrawKitText(0, x, y, 1, piece, cellHeight, width, backColor, fontColor, 0);
  };
  // A piece that spills past its line: all but its last line's worth is drawn (the renderer
  // wraps it), and the rest starts again at the left edge one line lower.
  const auto drawPlain = [&](std::string_view piece) {
    while (!piece.empty()) {
      const int32_t length = int32_t(piece.size());
      // The - 1 lets a piece that exactly fills a line stay on it: 10 bytes at 10 per line give 9
      // / 10 = 0. With a width below one cell perLine is 0 and the piece is drawn whole.
      const int32_t lines = perLine > 0 ? (length - 1) / perLine : 0;
      if (lines == 0) {
        draw(piece);
        x += length * cellWidth;
        return;
      }
      draw(piece.substr(0, size_t(length - perLine)));
      x = X;
      y += cellHeight;
      piece.remove_prefix(size_t(length - perLine));
    }
  };

  while (!text.empty()) {
    const size_t open = text.find(kOpen);
    const size_t close = text.find(kClose);
    // A "]]]" ahead of the first "[[[" counts as no run too, and the remaining text is drawn with
    // its markers.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      draw(text);
      return;
    }
    drawPlain(text.substr(0, open));
    std::string_view run = text.substr(open + kOpen.size(), close - open - kOpen.size());
    text.remove_prefix(close + kClose.size());
    while (!run.empty()) {
      const size_t space = run.find(' ');
      const std::string_view pair = run.substr(0, space);
      run.remove_prefix(space == std::string_view::npos ? run.size() : space + 1);
      const size_t equals = pair.find('=');
      const std::optional<TCommandType> command = FindCommand(pair.substr(0, equals));
      // An unknown command is skipped and the next pair still counts, unlike an unknown colour,
      // which ends the drawing.
      if (!command) continue;
      const std::optional<uint16_t> colour =
          FindMarkupColor(equals == std::string_view::npos ? "" : pair.substr(equals + 1));
      if (!colour) return;
      (*command == TCommandType::FontColor ? fontColor : backColor) = *colour;
    }
  }
}

std::string StripMarkup(std::string_view text) {
  std::string result(text);
  for (;;) {
    const size_t open = result.find(kOpen);
    if (open == std::string::npos) return result;
    const size_t close = result.find(kClose, open + kOpen.size());
    // An opening marker without a closing one stays in the text. Each pass otherwise removes at
    // least the six marker bytes, so the loop ends.
    if (close == std::string::npos) return result;
    result.erase(open, close + kClose.size() - open);
  }
}
