/*
 * Paints the contest windows and makes the prize items with their icons. The window pictures go
 * into the menu archive, while the icons go into an items archive the caller passes separately.
 * Items and icons both walk ContestPrizeTable by place and column and take the id from it, which
 * keeps each item's picture number and icon name in step.
 */
#include "tools/make_content/contest_content.h"

#include <cstdio>
#include <string>

#include "base/contest_prizes.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The cell is the spacing between slots; wells are 38 wide, leaving 2 pixels between neighbours
// and room for a 36-pixel icon.
constexpr int kContestCell = 40, kContestIcon = 36;

// The prize window: the candidates' well of six columns by three rows with its scroll track
// beside it, and the three place slots under it with their numbers.
Canvas PrizeBackground(FontFace& face, bool simplified) {
  Canvas c(511, 413);
  PaintPanel(c, 0, 0, 511, 413, kInkLight, kInk);
  c.Text(face, 24, 255, 52, Caption("冠军奖品", simplified), kGold, Align::kCentre, true);
  // The border is drawn before the wells that lie on it. It spans 246 by 126 from (122, 85), and
  // the last well ends at column 365 and row 208, inside its edges at 368 and 211.
  c.Bevel(122, 85, 6 * kContestCell + 6, 3 * kContestCell + 6, kGoldDark, kBrown);
  for (int column = 0; column < 6; ++column)
    for (int row = 0; row < 3; ++row)
      PaintWell(c, 127 + kContestCell * column, 90 + kContestCell * row, 38, 38);
  c.FillRect(371, 91, 20, 119, kInkLight);
  c.FrameRect(371, 91, 20, 119, 1, kGoldDark);
  PaintLabel(c, face, 16, 118, 266, Caption("前三顺位奖品", simplified));
  const char* places[] = {"一", "二", "三"};
  for (int slot = 0; slot < 3; ++slot) {
    PaintWell(c, 117 + kContestCell * slot, 274, 38, 38);
    c.Text(face, 12, 135 + kContestCell * slot, 326, places[slot], kGold, Align::kCentre);
  }
  return c;
}

// The hero choice: a body with the list's column on the left and the figure's stage right.
Canvas HeroChoiceBackground() {
  Canvas c(599, 422);
  PaintPanel(c, 0, 0, 599, 422, kInkLight, kInk);
  c.Bevel(70, 95, 260, 240, kGoldDark, kBrown);
  c.FillRect(73, 98, 254, 234, kInk);
  c.Bevel(380, 95, 170, 240, kGoldDark, kBrown);
  c.VerticalGradient(383, 98, 164, 234, Rgb{40, 48, 70}, Rgb{20, 22, 34});
  return c;
}

// A prize icon: a jewel box whose colour steps with the prize's column, ribboned in gold.
Canvas PrizeIcon(int column, int place) {
  Canvas c(kContestIcon, kContestIcon);
  // The casts need values within a byte. The last icon, column 14 and place 2, gives 228, 54 and
  // 170; from column 17 on, red would pass 255 and wrap.
  const Rgb body{uint8_t(60 + 12 * column), uint8_t(180 - 9 * column), uint8_t(90 + 40 * place)};
  c.Bevel(4, 8, 28, 24, body, Rgb{uint8_t(body.r / 2), uint8_t(body.g / 2), uint8_t(body.b / 2)});
  c.FillRect(16, 8, 4, 24, kGold);
  c.FillRect(4, 17, 28, 4, kGold);
  c.Ellipse(18, 7, 5, 3, kGold);
  return c;
}

}  // namespace

void AddContestPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("gif001s", CountedEntry(PrizeBackground(face, true)));
  // Both text settings use the same layout; only the captions differ.
  menu.Add("gif001", CountedEntry(PrizeBackground(face, false)));
  menu.Add("gif002", CountedEntry(ButtonStrip(face, 97, 30, "确定")));
  menu.Add("gif003", CountedEntry(ButtonStrip(face, 97, 30, "取消")));
  menu.Add("gif004", CountedEntry(ChevronStrip(16, 18, true)));
  menu.Add("gif005", CountedEntry(ChevronStrip(16, 18, false)));
  menu.Add("merc02", CountedEntry(HeroChoiceBackground()));
}

std::vector<ItemDef> ContestPrizeItems() {
  static const char* const kPlaceNames[] = {"一等奖品", "二等奖品", "三等奖品"};
  std::vector<ItemDef> prizes;
  for (int place = 0; place < 3; ++place)
    for (int column = 0; column < 15; ++column) {
      const uint16_t id = ContestPrizeTable[size_t(place)][size_t(column)];
      ItemDef d;
      // The name's number starts at 1, so the fifteen prizes of each place are numbered 1 to 15.
      d.SetId(id).SetName(kPlaceNames[place] + std::to_string(column + 1)).SetKind(20);
      d.SetMaxCount(1).SetWeight(1).SetPicture(id);
      prizes.push_back(d.SetDescription("比武大会前三名的奖品。"));
    }
  return prizes;
}

void AddContestPrizeIcons(MrgWriter& items) {
  for (int place = 0; place < 3; ++place)
    for (int column = 0; column < 15; ++column) {
      const uint16_t id = ContestPrizeTable[size_t(place)][size_t(column)];
      char name[16];
      // The id is padded to five digits, so 123 becomes "bm00123". A 16-bit id never needs more
      // than five, so the name fits the buffer.
      std::snprintf(name, sizeof name, "bm%.5d", int(id));
      items.Add(name, PlainEntry(PrizeIcon(column, place)));
    }
}
