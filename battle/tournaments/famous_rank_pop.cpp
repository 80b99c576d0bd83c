/*
 * Draws the ten battlefield rows over the chooser and turns a click into the chooser's selection.
 * The pop-up keeps no battlefield data: painting and clicking both read the entries and the
 * selection from FamousFightChooser, and do nothing with rows when it is gone. RowAt serves both,
 * so the highlighted number is the one a click picks.
 */
#include "battle/tournaments/famous_rank_pop.h"

#include <cstdio>
#include <string>

#include "battle/tournaments/famous_fight_chooser.h"
#include "battle/tournaments/famous_fight_support.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint16_t kRankPopHoverText = 0x07E0, kRankPopBox = 0xF800, kRankPopText = 0x0841,
                   kRankPopLine = 0xFFE0;

// The line beside a battlefield whose opener is known.
std::string RankPopLine(const FamousBattlefield& entry) {
  if (entry.started == 1) return "《该场次已开战》";
  char count[16];
  std::snprintf(count, sizeof count, "%d", int(entry.members));
  return std::string("《人数：") + count + "》" + entry.openerName.Text();
}

}  // namespace

Ttal_RankPop::Ttal_RankPop() {
  SetBounds(310, 266, 40, 220);
  Enabled = true;
  Picture = FindKitPicture("new011");
}

// Each row is 20 pixels apart but only 15 high: row 1 covers Top + 4 to Top + 18, and the five
// pixels below it belong to no row.
int32_t Ttal_RankPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t n = 1; n <= Ttal_SelFamousFight_Num::kBattlefields; ++n) {
    const int32_t top = Top + 4 + 20 * (n - 1);
    if (x >= Left + 12 && x < Left + 28 && y >= top && y < top + 15) return n;
  }
  return 0;
}

void Ttal_RankPop::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  if (!FamousFightChooser) return;
  int32_t hovered = MenuHandler ? RowAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  // With the mouse off the rows, the highlight falls back to the battlefield already selected.
  if (hovered == 0) hovered = FamousFightChooser->Selected;
  for (int32_t n = 1; n <= Ttal_SelFamousFight_Num::kBattlefields; ++n) {
    const int32_t y = Top + 4 + 20 * (n - 1);
    char number[8];
    std::snprintf(number, sizeof number, "%2d", int(n));
    if (n == hovered) {
      DrawKitText(0, Left + 12, y, 0, number, 16, 20, kRankPopBox, kRankPopHoverText, 0);
    } else {
      DrawKitText(0, Left + 12, y, 1, number, 16, 20, 0, kRankPopText, 0);
    }
    const FamousBattlefield& entry = FamousFightChooser->Entry(n);
    if (entry.openerName.Empty()) continue;
    const std::string line = RankPopLine(entry);
    // The width allows 8 pixels for each byte, not each character, so a 20-byte line gets 160.
    DrawKitText(0, Left + 43, y, 0, line, 16, int32_t(line.size()) * 8, kRankPopBox, kRankPopLine,
                0);
  }
}

void Ttal_RankPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t n = RowAt(x, y);
  if (n == 0 || !FamousFightChooser) return;
  // A started battlefield leaves both the selection and the list as they were.
  if (FamousFightChooser->Entry(n).started == 1) return FamousNotice("该场次已开战");
  FamousFightChooser->Selected = n;
  DropForm(FamousRankPop);
}
