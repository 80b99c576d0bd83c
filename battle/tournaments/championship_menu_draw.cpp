// The championship menu's frame: the background, the kind's title and texts, the menu lines
// and the task countdown.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "base/now_time.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/championship_menu_choices.h"
#include "battle/tournaments/championship_menu_lines.h"
#include "gfx/item_pic_db.h"
#include "ui/kit_draw.h"

namespace {

// These are 16-bit colours with five red, six green and five blue bits: 0xF800 sets just the red
// bits, 0x07E0 the green and 0x001F the blue.
constexpr uint16_t kPop5Blue = 0x001F, kPop5Green = 0x07E0, kPop5Ink = 0x0841;
constexpr uint16_t kPop5Red = 0xF800, kPop5White = 0xFFFF, kPop5DarkRed = 0xA800;
constexpr int32_t kPop5SmallFont = 0, kPop5LargeFont = 2;
constexpr int32_t kPop5SmallHeight = 16, kPop5LargeHeight = 24, kPop5TextWidth = 256;
constexpr uint16_t kPop5SiegeCart = 48038, kPop5CrossbowCart = 48039;
constexpr int32_t kPop5CartX = 424, kPop5CartY = 250;
constexpr int32_t kPop5UrgentSeconds = 60;

// x and y count from the window's corner, since Pop5Text adds Left and Top.
struct Pop5Title {
  uint8_t kind;
  int32_t x, y;
  const char* text;
};

// A kind without a row gets no title here; 252 to 254 draw their own large headings in
// DrawKindTexts.
constexpr Pop5Title kPop5Titles[] = {
    {0, 60, 20, "查询历届英雄"},     {1, 60, 20, "查询本届赛程"},
    {2, 60, 20, "兑换武林盟主奖项"}, {251, 20, 20, "兑换Tarvel币还会送对对碰代币"},
    {255, 60, 20, "查询名次战绩"},
};

// One sentence broken by hand into four rows. The loop that draws it counts to 4, so another row
// needs that bound changed too.
constexpr const char* kPop5TaskWarning[] = {"请于时间内决定是否 继续", "接受『任务』,若选择『结",
                                            "束任务』或时间终止,视同", "任务失败！"};

// A text at a point of the window in one colour on no background.
void Pop5Text(const Ttal_Pop_5& menu, int32_t font, int32_t x, int32_t y, std::string_view text,
              uint16_t colour) {
  const int32_t height = font == kPop5LargeFont ? kPop5LargeHeight : kPop5SmallHeight;
  DrawKitText(font, menu.Left + x, menu.Top + y, 1, text, height, kPop5TextWidth, 0, colour, 0);
}

// A text on a background colour, as the line under the mouse is drawn.
void Pop5MarkedText(int32_t x, int32_t y, std::string_view text, int32_t width, uint16_t colour,
                    uint16_t back) {
  // Unlike Pop5Text, this takes x and y as they are, so callers add Left and Top themselves.
  DrawKitText(kPop5SmallFont, x, y, 0, text, kPop5SmallHeight, width, back, colour, 0);
}

// The cart item a headquarters line stands for; 0 for the walk-in line.
uint16_t Pop5CartItem(uint8_t kind, int32_t line) {
  if (line == 2) return kind == 13 ? kPop5CrossbowCart : kPop5SiegeCart;
  if (line == 3 && kind == 11) return kPop5CrossbowCart;
  return 0;
}

}  // namespace

void Ttal_Pop_5::Paint() {
  if (NewsPage()) {
    DrawKitPicture(Picture, Left, Top, true);
    return;
  }
  // The small menus show 180 rows: the top of the background and its last 80 rows.
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, Height - 140}, true);
  // This strip fills rows 100 to 179 and has to come second: the upper piece is Height - 140 rows
  // tall, so with a Height above 240 it reaches below row 100.
  DrawKitPictureRect(Picture, Left, Top + 100, Rect{0, Height - 80, Width, Height}, true);
}

void Ttal_Pop_5::Draw(Twb_MenuHandler& handler) {
  if (!Visible || ShownFlag == 0) return;
  // The countdown is enforced while drawing: the first visible frame with no seconds left sends
  // the ending answer and closes the menu. The return keeps the rest of the frame from using the
  // menu after that.
  if (ChampionshipTaskOf(Kind) && SecondsLeft(wb_NowTime) == 0) {
    AnswerChampionshipTask(Kind, false);
    CloseChampionshipMenu();
    return;
  }
  Paint();
  DrawKindTexts(handler);
  DrawMenuLines(handler);
  // This repeats the page's own line count and kind in every frame drawn this far, so ShowPage has
  // to bear being called again with unchanged values.
  ShowPage(LineCount, Kind);
  DrawChildren(handler);
}

// The kind's texts are indexed without a check, so ShownLines must not exceed the number of texts
// ChampionshipLines gives for that kind.
void Ttal_Pop_5::DrawMenuLines(const Twb_MenuHandler& handler) const {
  const std::span<const char* const> lines = ChampionshipLines(Kind);
  const int32_t hovered = HoveredLine(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < ShownLines(); ++i) {
    const std::string_view text = lines[size_t(i)];
    // Rows are 25 pixels apart, so i = 1 lies at Top + 70. The width allows 12 pixels a byte, not
    // a character: 10 bytes give 120.
    const int32_t x = Left + 18, y = Top + 45 + 25 * i, width = 12 * int32_t(text.size());
    // HoveredLine counts from 1 while i counts from 0.
    if (i + 1 == hovered) {
      Pop5MarkedText(x, y, text, width, kPop5Blue, kPop5Green);
    } else {
      DrawKitText(kPop5SmallFont, x, y, 1, text, kPop5SmallHeight, width, 0, kPop5Ink, 0);
    }
  }
  // Only the headquarters kinds show a cart, and only while its line is hovered. The position is
  // passed without Left and Top, so it does not follow the window.
  if (Kind >= 11 && Kind <= 13 && DXSurItemDB) {
    if (const uint16_t cart = Pop5CartItem(Kind, hovered); cart != 0)
      DXSurItemDB->DrawLargeItemPicture(kPop5CartX, kPop5CartY, cart);
  }
}

// The news kinds 252 to 254 return from the switch; what follows it is for task kinds alone.
void Ttal_Pop_5::DrawKindTexts(const Twb_MenuHandler& handler) {
  for (const Pop5Title& title : kPop5Titles)
    if (title.kind == Kind)
      Pop5Text(*this, kPop5SmallFont, title.x, title.y, title.text, kPop5Blue);
  char text[64];
  switch (Kind) {
    case 252:
      Pop5Text(*this, kPop5LargeFont, 30, 40, "下一场比赛对手与时间", kPop5Red);
      Pop5Text(*this, kPop5SmallFont, 40, 150, DateText, kPop5Blue);
      // With an empty list the label is drawn without a name.
      Pop5Text(*this, kPop5SmallFont, 40, 120,
               "下次比赛对手: " + (TextList.empty() ? std::string() : TextList.front()), kPop5Blue);
      return;
    case 253:
      Pop5Text(*this, kPop5LargeFont, 50, 40, "武林大会前 八 强", kPop5Red);
      // Ranks are the list's order: the third entry becomes "3. " at row 160.
      for (size_t n = 0; n < TextList.size(); ++n) {
        std::snprintf(text, sizeof text, "%d. ", int(n + 1));
        Pop5Text(*this, kPop5SmallFont, 40, 120 + 20 * int32_t(n), text + TextList[n], kPop5Blue);
      }
      return;
    case 254: {
      Pop5Text(*this, kPop5LargeFont, 40, 40, "请点选查询项目", kPop5Red);
      const std::string_view past = kChampionshipPastEditions;
      if (OnPastEditions(handler.MouseX, handler.MouseY)) {
        // The marked text needs its width in pixels, taken as 8 a byte and 2 more.
        Pop5MarkedText(Left + 60, Top + 80, past, 8 * int32_t(past.size()) + 2, kPop5Blue,
                       kPop5Green);
      } else {
        Pop5Text(*this, kPop5SmallFont, 60, 80, past, kPop5Ink);
      }
      int32_t y = 150;
      for (const std::string& line : TextList) {
        DrawKitText(kPop5SmallFont, Left + 60, Top + y, 1, line, 18, kPop5TextWidth, 0, kPop5Blue,
                    0);
        // The step rounds up to whole rows of 26 bytes: 26 bytes move y by 18, 27 by 36. An empty
        // entry moves it by 0, so the next one starts on the same row.
        y += 18 * ((int32_t(line.size()) + 25) / 26);
      }
      return;
    }
    default:
      break;
  }
  if (!ChampionshipTaskOf(Kind)) return;
  RemainingSeconds = SecondsLeft(wb_NowTime);
  std::snprintf(text, sizeof text, "剩余思考时间:%d秒", RemainingSeconds);
  // At 60 seconds the countdown is still blue on green; from 59 down it is white on red.
  const bool urgent = RemainingSeconds < kPop5UrgentSeconds;
  Pop5MarkedText(Left + 60, Top + 20, text, 8 * int32_t(std::strlen(text)),
                 urgent ? kPop5White : kPop5Blue, urgent ? kPop5Red : kPop5Green);
  for (int32_t i = 0; i < 4; ++i)
    Pop5Text(*this, kPop5SmallFont, 40, 93 + 20 * i, kPop5TaskWarning[i], kPop5DarkRed);
}
