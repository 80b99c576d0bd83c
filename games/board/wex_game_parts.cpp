/*
 * Gives the table widgets common drawing, hint placement and portrait lookup. Drawing goes into
 * the shared FramePic and quietly does nothing while that has no pixels, so widgets can call it
 * unconditionally. DrawWexHint runs its position through PlaceWexHint, so callers may pass a raw
 * or an already placed point. The portrait functions all search one group table, which ties
 * portrait numbers, entry names and figure codes together.
 */
#include "games/board/wex_game_parts.h"

#include <algorithm>
#include <cstdio>

#include "games/board/sheet_animation.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"

namespace {

constexpr int32_t kWexScreenWidth = 800;
constexpr int32_t kWexHintHeight = 19;
constexpr int32_t kWexHintLowest = 600 - kWexHintHeight;
constexpr uint16_t kWexHintText = 0x0841;
constexpr uint16_t kWexHintBack = 0xFFE0;

// Fills the part of the rectangle that lies on the frame picture.
void FillWexFrameRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, FramePic->Width);
  bottom = std::min(bottom, FramePic->Height);
  for (int32_t y = top; y < bottom; ++y) {
    // Pitch counts bytes while pixels are 16 bits wide, hence the halving.
    uint16_t* row = FramePic->Pixels + size_t(y) * size_t(FramePic->Pitch / 2);
    // Taking the larger of right and left makes the range empty, not reversed, when the rectangle
    // lies wholly outside the picture.
    std::fill(row + std::max(left, 0), row + std::max(right, left), colour);
  }
}

}  // namespace

std::unique_ptr<Twb_MrgFile> OpenWexGameArchive() {
  return OpenOptionalArchive(kWexGameArchive);
}

std::unique_ptr<TWex_Ani> MakeWexAni(Twb_MrgFile* archive, std::string_view entryName,
                                     int32_t columns, int32_t rows) {
  // Both branches return an object, so callers can set EndMode without a null test.
  if (archive) return std::make_unique<TWex_Ani>(*archive, entryName, columns, rows);
  return std::make_unique<TWex_Ani>(-1, 0, 0, columns, rows);
}

void DrawWexPicture(const Twb_Mem8bit* picture, const Rect& source, int32_t x, int32_t y) {
  if (!picture || !picture->Pixels || !FramePic || !FramePic->Pixels) return;
  FramePic->DrawRectTo(x, y, *picture, source, 1);
}

void DrawWexPicture(const Twb_Mem8bit* picture, int32_t x, int32_t y) {
  // Width and Height are read here, so null must be caught before the other overload's own test.
  if (picture) DrawWexPicture(picture, Rect{0, 0, picture->Width, picture->Height}, x, y);
}

WexHintBox PlaceWexHint(int32_t x, int32_t y, size_t textLength) {
  WexHintBox box{x, y, int32_t(textLength) * 8 + 4};
  // With 8 bytes of text at x 780 the width is 68, and 848 passes the edge, so x becomes 732.
  if (box.x + box.width > kWexScreenWidth) {
    box.x = kWexScreenWidth - box.width;
  } else if (box.x < 0) {
    box.x = 0;
  }
  if (box.y + kWexHintHeight > 600) {
    box.y = kWexHintLowest;
  } else if (box.y < 0) {
    box.y = 0;
  }
  return box;
}

void DrawWexHint(int32_t x, int32_t y, std::string_view text) {
  if (!FramePic || !FramePic->Pixels || !TextRenderer || text.empty()) return;
  const WexHintBox box = PlaceWexHint(x, y, text.size());
  FillWexFrameRect(box.x, box.y, box.x + box.width, box.y + kWexHintHeight, kWexHintBack);
  // The 2-pixel inset on either side accounts for the 4 added to the box width.
  TextRenderer->DrawTextToPic(box.x + 2, box.y + 2, 0, kWexHintText, kWexHintBack, box.width,
                              kWexHintHeight, text, *FramePic, 0);
}

const char* TableCurrencyName(int32_t kind) {
  if (kind == 0 || kind == 1) return "Tarvel币";
  return kind == 2 ? "娱乐币" : "";
}

namespace {

// The portrait groups in number order and the figure codes that show them.
struct WexPortraitGroup {
  const char* stem;
  int32_t firstPortrait, count, firstFigure;
};
// Portrait ranges run on without gaps up to kWexPortraitCount, and figure ranges do not overlap,
// so the first match is the only one. Keep both true when adding a group.
constexpr WexPortraitGroup kWexPortraitGroups[] = {
    {"man", 1, 4, 1}, {"woman", 5, 5, 128}, {"bman", 10, 4, 11}, {"bwoman", 14, 5, 138}};

}  // namespace

std::string WexPortraitEntry(int32_t portrait) {
  for (const WexPortraitGroup& g : kWexPortraitGroups) {
    if (portrait < g.firstPortrait || portrait >= g.firstPortrait + g.count) continue;
    char name[16];
    // Portrait 12 lies in the group starting at 10, so it becomes number 3 there: "bman03".
    std::snprintf(name, sizeof name, "%s%.2d", g.stem, portrait - g.firstPortrait + 1);
    return name;
  }
  return {};
}

int32_t FigurePortrait(int32_t figure) {
  for (const WexPortraitGroup& g : kWexPortraitGroups) {
    if (figure >= g.firstFigure && figure < g.firstFigure + g.count)
      return g.firstPortrait + figure - g.firstFigure;
  }
  return 0;
}

int32_t SeatPortrait(int32_t figure) {
  // Group codes win over plain numbers: figure 12 gives portrait 11, while figure 6, in no group,
  // gives 6.
  if (const int32_t portrait = FigurePortrait(figure)) return portrait;
  return figure >= 1 && figure <= kWexPortraitCount ? figure : 0;
}
