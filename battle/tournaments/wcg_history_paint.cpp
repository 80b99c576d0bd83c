// The ranking window's frame: the background, the page's title, the search page's field, server
// rows and result, or the table pages' headings and rows.
#include <string>

#include "battle/tournaments/wcg_history_form.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint16_t kWcgRed = 0xF800, kWcgBlue = 0x001F, kWcgYellow = 0xFFE0, kWcgInk = 0x0841,
                   kWcgHeading = 0x0540;
constexpr int32_t kWcgSmall = 0, kWcgLarge = 2, kWcgSmallHeight = 16, kWcgLargeHeight = 18;
constexpr int32_t kWcgRowTop = 80, kWcgRowStep = 21, kWcgDigitWidth = 8;

void WcgText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour,
             uint8_t style = 0) {
  DrawKitText(font, x, y, 1, text, font == kWcgLarge ? kWcgLargeHeight : kWcgSmallHeight, 800, 0,
              colour, style);
}

// The number drawn to end at x, eight pixels a character.
void WcgNumberEndingAt(int32_t right, int32_t y, int32_t value) {
  // A value of 125 has three characters, so ending at 290 it starts at 266; the last digits of a
  // column line up.
  const std::string text = std::to_string(value);
  WcgText(kWcgSmall, right - kWcgDigitWidth * int32_t(text.size()), y, text, kWcgBlue);
}

}  // namespace

void TTal_WCGHistoryForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Columns 200 to 300 of the background are drawn again from 240 on, which carries the frame out
  // to 340, behind the scroll buttons at 300.
  DrawKitPictureRect(Picture, Left + 240, Top, {200, 0, 300, Height}, true);
  // The title moves ten pixels right per page number, to 82, 92 or 102; the search and records
  // pages share one wording.
  WcgText(kWcgLarge, Left + 82 + 10 * CurrentPage, Top + 20,
          CurrentPage == kRankingPage ? "【武林风云榜】" : "【个人战绩】", kWcgRed);
  if (CurrentPage == kSearchPage) {
    PaintSearchPage();
  } else {
    PaintTablePage();
  }
}

void TTal_WCGHistoryForm::PaintSearchPage() {
  DrawKitPictureRect(NameField, Left + 35, Top + 120, {0, 0, 175, 34}, true);
  WcgText(kWcgSmall, Left + 36, Top + 100, "请输入欲查询的玩家名称", kWcgInk);
  WcgText(kWcgSmall, Left + 220, Top + 56, "请选择伺服器", kWcgInk);
  if (SearchResult == kNotFound) WcgText(kWcgLarge, Left + 70, Top + 220, "查无此玩家", kWcgBlue);
  // CloseWindow empties the lists without resetting the result, and the upper bound keeps such an
  // index from being read.
  if (SearchResult >= 0 && size_t(SearchResult) < Texts.size()) {
    const size_t r = size_t(SearchResult);
    WcgText(kWcgLarge, Left + 30, Top + 255, Texts[r], kWcgBlue);
    WcgText(kWcgLarge, Left + 30, Top + 285, "胜利场数：" + std::to_string(Wins[r]), kWcgBlue);
    WcgText(kWcgLarge, Left + 30, Top + 315, "败战场数：" + std::to_string(Losses[r]), kWcgBlue);
    // A record can be found and still hold no rank, as ranks start at 1.
    if (Ranks[r] < 1) {
      WcgText(kWcgLarge, Left + 30, Top + 345, "并未排上名次", kWcgRed);
    } else {
      WcgText(kWcgLarge, Left + 30, Top + 345, "名次：" + std::to_string(Ranks[r]), kWcgBlue);
    }
  }
  // The same hit test as for clicks, so the highlighted row is the one a click selects; -1 matches
  // no row.
  const int32_t hovered = MenuHandler ? ServerRowAt(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  for (int32_t i = 0; i < RowsShown; ++i) {
    const size_t entry = size_t(i + ScrollOffset);
    if (entry >= ServerList.size()) break;
    const int32_t x = Left + 240, y = Top + kWcgRowTop + kWcgRowStep * i;
    const std::string& name = ServerList[entry];
    // The selection is an index into the whole list, the hover a row of the view, hence the two
    // different comparisons. The selected look wins when both apply.
    if (int32_t(entry) == SelectedServer) {
      DrawKitText(kWcgSmall, x, y, 1, name, kWcgSmallHeight, 100, 0, kWcgYellow, 1);
    } else if (i == hovered) {
      DrawKitText(kWcgSmall, x, y, 0, name, kWcgSmallHeight, 100, kWcgRed, kWcgYellow, 0);
    } else {
      DrawKitText(kWcgSmall, x, y, 1, name, kWcgSmallHeight, 100, 0, kWcgBlue, 0);
    }
  }
}

// Serves both the ranking and the personal records, since both fill the same lists. The first
// column is the row's number on the ranking page and the stored rank on the records page; losses
// appear only in the search result.
void TTal_WCGHistoryForm::PaintTablePage() {
  WcgText(kWcgSmall, Left + 16, Top + 56, "名次", kWcgHeading, 1);
  WcgText(kWcgSmall, Left + 60, Top + 56, "伺服器", kWcgHeading, 1);
  WcgText(kWcgSmall, Left + 140, Top + 56, "玩家名称", kWcgHeading, 1);
  WcgText(kWcgSmall, Left + 254, Top + 56, "胜利场数", kWcgHeading, 1);
  for (int32_t i = 0; i < RowsShown; ++i) {
    const size_t entry = size_t(i + ScrollOffset);
    if (entry >= Texts.size()) break;
    const int32_t y = Top + kWcgRowTop + kWcgRowStep * i;
    WcgNumberEndingAt(Left + 40, y, Ranks[entry]);
    WcgText(kWcgSmall, Left + 60, y, Texts[entry], kWcgBlue);
    WcgNumberEndingAt(Left + 290, y, Wins[entry]);
  }
}
