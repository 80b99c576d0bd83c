/*
 * Lets a visitor mark goods on a sales stall and buy them in one request. Marks, picks and the
 * running total live in the shared HomeStalls: a press marks a good, adds its price to the total
 * and rebuilds the picks, and Buy packs the picks into bytes and sends them. ChandleryPurchaseDone
 * then closes the window, while ReturnUnboughtGoods takes back marks and prices. The window must
 * be opened before the goods are filled in, because its constructor empties the list, and
 * ShowStall comes after them, because it copies the count.
 */
#include "features/housing/sales_stall_visitor_form.h"

#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "features/housing/furniture_item_image.h"
#include "features/housing/home_stalls.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint16_t kVisitorYellow = 0xFFE0, kVisitorWhite = 0xFFFF, kVisitorRed = 0xF800;
constexpr uint16_t kVisitorTitle = 31, kVisitorLabel = 21;
constexpr int32_t kVisitorLineTop = 79, kVisitorLineStep = 27, kVisitorLineHeight = 16;
constexpr int32_t kVisitorNameLeft = 135, kVisitorNameRight = 224, kVisitorPriceLeft = 243;

void VisitorNotice(const char* text) { Reach<ChatPort>().AddNotice(text, 0); }

HomeStallLists& VisitorLists() {
  if (!HomeStalls) HomeStalls.Create();
  return *HomeStalls;
}

std::string VisitorNumber(int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, plus the terminating null, so 24
  // is enough.
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

uint32_t OwnMoney() { return wb_Role1 ? wb_Role1->money : 0; }

int32_t MarkedGoods(const HomeStallLists& stalls) {
  int32_t marked = 0;
  for (const SalesStallEntry& good : stalls.visitor) marked += good.marked ? 1 : 0;
  return marked;
}

// The marked goods, in goods order, become the picks.
void RebuildVisitorPicks(HomeStallLists& stalls) {
  stalls.visitorPicks = {};
  uint8_t count = 0;
  for (const SalesStallEntry& good : stalls.visitor) {
    // The bound on count protects the fixed array of picks from being written past its end.
    if (!good.marked || count >= stalls.visitorPicks.size()) continue;
    stalls.visitorPicks[count++] = {good.name,      good.item,  good.value, good.kind,
                                    good.listPrice, good.price, good.slot};
  }
  stalls.visitorPickCount = count;
}

void EmptyVisitorPicks(HomeStallLists& stalls) {
  stalls.visitorPicks = {};
  stalls.visitorPickCount = 0;
}

}  // namespace

Tmev_Chandlery_BuyerForm::Tmev_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  background_ = FindKitPicture("home12");
  purchase_ = FindKitPicture("home19");
  prices_ = FindKitPicture("home20");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(515, 36, 16, 16);
  close->Visible = close->Enabled = true;
  close->OnClick = [this] { CloseStall(); };
  struct Button {
    const char* picture;
    int32_t left, top, width, height;
    void (Tmev_Chandlery_BuyerForm::*click)();
  };
  static constexpr Button kButtons[] = {
      {"pad015", 339, 359, 76, 30, &Tmev_Chandlery_BuyerForm::Buy},
      {"pad016", 451, 359, 76, 30, &Tmev_Chandlery_BuyerForm::CloseStall},  // leave
      {"pad002", 318, 71, 16, 20, &Tmev_Chandlery_BuyerForm::ScrollUp},
      {"pad003", 318, 317, 16, 20, &Tmev_Chandlery_BuyerForm::ScrollDown},
  };
  for (const Button& b : kButtons) {
    // The table entry is captured by value, so each button holds its own copy of the method
    // pointer to call on a click.
    Twb_Button* button = MakePictureButton(this, FindKitPicture(b.picture), b.left, b.top,
                                           b.width, b.height, [this, b] { (this->*b.click)(); });
    button->Visible = button->Enabled = true;
  }
  // Two editors a visitor may type into; nothing reads them.
  for (const int32_t left : {95, 332}) {
    auto* editor = new Twb_Editor(this);
    editor->SetBounds(left, left == 95 ? 352 : 69, 140, 32);
    editor->SetMaxLength(16);
    editor->SetFontColor(kVisitorTitle);
    editor->SetBackColor(0);
    editor->Visible = editor->Enabled = true;
  }
  Thumb = new Twb_ScrollButton(this);
  Thumb->Picture = FindKitPicture("scr003");
  Thumb->SetBounds(312, 93, 10, 10);
  Thumb->Orientation = 1;
  Thumb->SetMin(kThumbMin);
  Thumb->SetMax(kThumbMax);
  Thumb->Visible = Thumb->Enabled = true;
  Thumb->OnMove = [this] { ThumbMoved(); };
  // Dragging rarely stops exactly on a line's position. On release the thumb snaps to the place
  // that belongs to TopLine.
  Thumb->OnRelease = [this] { PlaceThumb(); };
  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t column = 0; column < 2; ++column) {
      // Cells are stored row by row, two to a row: row 3, column 1 is index 7 and stands at 488,
      // 228.
      Cells[size_t(row * 2 + column)] =
          new Tmev_FurnitureItemImage(this, column, row, 448 + 40 * column, 108 + 40 * row);
    }
  }
  if (HomeHandle) {
    // The cell class serves other modes too, and this field on the shared handler selects the
    // mode; CloseStall switches it back to the house card.
    HomeHandle->CellMode = Tmev_FurnitureItemImage::kStallVisitorCells;
    HomeHandle->CellsReady = true;
  }
  HomeStallLists& stalls = VisitorLists();
  // Marks, picks and total are reset together, since the total has to equal the sum of the marked
  // prices.
  stalls.visitor = {};
  EmptyVisitorPicks(stalls);
  stalls.visitorTotal = 0;
  Visible = Enabled = true;
}

void Tmev_Chandlery_BuyerForm::ShowStall() {
  // The copy is what scrolling and drawing work with, so goods counted afterwards appear only
  // after another ShowStall.
  GoodsCount = HomeHandle ? HomeHandle->GoodsCount : 0;
  ShownLines = TopLine + kLines <= GoodsCount ? kLines : GoodsCount;
  ShowModalForm(this);
}

void Tmev_Chandlery_BuyerForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The owner of the house gets a notice for a press anywhere on the window's own area, and
  // nothing is marked.
  if (HomeHandle && HomeHandle->HouseOwnerId == OwnRoleId()) {
    return VisitorNotice("你是贩卖摊主人 无法点选此栏位");
  }
  HomeStallLists& stalls = VisitorLists();
  int32_t marked = -1;  // the good this press marked
  for (int32_t i = 0; i < ShownLines; ++i) {
    const int32_t top = Top + kVisitorLineTop + kVisitorLineStep * i;
    const int32_t line = TopLine + i;
    // The edges are half open, so the right and bottom ones miss. The line is also checked against
    // the list, because ShownLines comes from the handler's count and not from the array's size.
    if (x < Left + kVisitorNameLeft || x >= Left + kVisitorNameRight || y < top ||
        y >= top + kVisitorLineHeight || line < 0 || line >= int32_t(stalls.visitor.size())) {
      continue;
    }
    ChosenLine = line;
    SalesStallEntry& good = stalls.visitor[size_t(line)];
    // A second press does not remove a mark; it only makes this the chosen line, and the price is
    // not added twice.
    if (good.marked) continue;
    // Added in 64 bits so that a large price cannot wrap before the comparison. With 500 money and
    // a total of 300, a good at 250 makes 550 and is refused, leaving mark and total as they were.
    const int64_t total = int64_t(stalls.visitorTotal) + good.price;
    if (total < 0 || total > int64_t(OwnMoney()) || total > kMostTotal) {
      VisitorNotice("你的金钱不足或购买金额超过6百万  此物品将不被列入");
      break;
    }
    stalls.visitorTotal = int32_t(total);
    good.marked = 1;
    marked = line;
  }
  if (MarkedGoods(stalls) > int32_t(HomeStallLists::kBuyEntries)) {
    // A 13th mark is undone, so that the total stays the sum of the picks.
    if (marked >= 0) {
      SalesStallEntry& good = stalls.visitor[size_t(marked)];
      good.marked = 0;
      stalls.visitorTotal -= good.price;
    }
    return VisitorNotice("你已经超过收购数量");
  }
  // Built anew from the marks instead of appended to, which keeps the picks in goods order
  // whatever the order of presses.
  RebuildVisitorPicks(stalls);
}

void Tmev_Chandlery_BuyerForm::Buy() {
  HomeStallLists& stalls = VisitorLists();
  if (stalls.visitorPickCount == 0) return;
  std::string records;
  for (size_t i = 0; i < stalls.visitorPickCount; ++i) {
    const SalesStallPick& pick = stalls.visitorPicks[i];
    // Each pick becomes 6 bytes: one for the slot, two each for item and value, one for the kind.
    // Three picks make 18 bytes; prices are not sent.
    records += char(pick.slot);
    AppendLe16(records, pick.item);
    AppendLe16(records, pick.value);
    records += char(pick.kind);
  }
  if (HomeRequests* sender = HomeSender()) sender->SendChandleryBuy(records);
  // Pressing Buy again straight away finds no picks and sends nothing. The marks and the total
  // stay, because ReturnUnboughtGoods needs them to work out what to take back.
  EmptyVisitorPicks(stalls);
}

void Tmev_Chandlery_BuyerForm::CloseStall() {
  if (HomeHandle) HomeHandle->CellMode = Tmev_FurnitureItemImage::kHouseCardCells;
  DropForm(ChandleryBuyerForm);
  // Uses no member of the window, which has already been dropped at this point.
  if (HomeRequests* sender = HomeSender()) sender->SendChandleryOpen();  // leaves the stall
}

void Tmev_Chandlery_BuyerForm::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  PlaceThumb();
}

void Tmev_Chandlery_BuyerForm::ScrollDown() {
  // For a list no longer than kLines the difference is zero or negative, so the top line cannot
  // leave 0.
  if (TopLine >= GoodsCount - kLines) return;
  ++TopLine;
  PlaceThumb();
}

void Tmev_Chandlery_BuyerForm::ThumbMoved() {
  if (GoodsCount <= kLines) return;
  // Maps the thumb's travel onto the lines that do not fit, rounding down. With five such lines, a
  // thumb two thirds of the way down gives 5 * 2 / 3 = 3.
  TopLine = (GoodsCount - kLines) * (Thumb->Top - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmev_Chandlery_BuyerForm::PlaceThumb() {
  // The reverse of ThumbMoved. The first case also keeps the division away from zero when
  // GoodsCount equals kLines.
  Thumb->Top = GoodsCount <= kLines
                   ? kThumbMin
                   : kThumbMin + (kThumbMax - kThumbMin) * TopLine / (GoodsCount - kLines);
}

void Tmev_Chandlery_BuyerForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitPicture(purchase_, Left + 330, Top + 59, true);
  DrawKitPicture(prices_, Left + 248, Top + 66, true);
}

void Tmev_Chandlery_BuyerForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(2, Left + 256, Top + 20, 1, "贩卖摊", 20, 224, 0, kVisitorTitle, 0);
  DrawKitText(0, Left + 90, Top + 50, 1, "项目", 30, 90, 0, kVisitorYellow, 0);
  DrawKitText(0, Left + 158, Top + 50, 1, "品    名", 30, 90, 0, kVisitorYellow, 0);
  DrawKitText(0, Left + 248, Top + 50, 1, "金额", 30, 90, 0, kVisitorYellow, 0);
  DrawKitText(0, Left + 98, Top + 362, 1, "身上金额", 30, 90, 0, kVisitorLabel, 0);
  DrawKitText(0, Left + 178, Top + 362, 1, VisitorNumber(OwnMoney()), 30, 90, 0, kVisitorLabel,
              0);
  DrawKitText(0, Left + 354, Top + 79, 1, "购买金额", 30, 90, 0, kVisitorLabel, 0);
  const int32_t total = HomeStalls ? HomeStalls->visitorTotal : 0;
  DrawKitText(0, Left + 434, Top + 79, 1, VisitorNumber(total), 30, 90, 0, kVisitorLabel, 0);
  DrawLines(handler);
  DrawChildren(handler);
}

void Tmev_Chandlery_BuyerForm::DrawLines(const Twb_MenuHandler& handler) {
  if (!HomeStalls) return;
  for (int32_t i = 0; i < ShownLines; ++i) {
    const int32_t line = TopLine + i;
    // GoodsCount can name more lines than the array holds, so drawing stops at its end.
    if (line < 0 || line >= int32_t(HomeStalls->visitor.size())) break;
    const SalesStallEntry& good = HomeStalls->visitor[size_t(line)];
    const int32_t y = Top + kVisitorLineTop + kVisitorLineStep * i;
    const int32_t nameX = Left + kVisitorNameLeft;
    DrawKitText(0, Left + 92, y, 1, VisitorNumber(line + 1), 20, 90, 0, kVisitorWhite, 0);
    // The same rectangle as in MouseDown, so the lit name is the one a press would take. The price
    // lights up with it but does not react itself.
    const bool over = handler.MouseX >= nameX && handler.MouseX < Left + kVisitorNameRight &&
                      handler.MouseY >= y && handler.MouseY < y + kVisitorLineHeight;
    const uint16_t back = over ? kVisitorRed : 0, ink = over ? kVisitorYellow : kVisitorWhite;
    const uint8_t clear = over ? 0 : 1;
    DrawKitText(0, nameX, y, clear, good.name, 20, 90, back, ink, 0);
    DrawKitText(0, Left + kVisitorPriceLeft, y, clear, VisitorNumber(good.price), 30, 90, back,
                ink, 0);
    // Draws the name a second time over the first, in yellow and without a backing, so chosen and
    // marked goods stand out when the mouse is elsewhere.
    if (line == ChosenLine || good.marked) {
      DrawKitText(0, nameX, y, 1, good.name, 20, 90, 0, kVisitorYellow, 0);
    }
  }
}

// The call is made for its effect: a newly made window empties the visitor's list in its
// constructor.
void OpenChandleryBuyerForm() { RegisteredForm(ChandleryBuyerForm); }

void ShowChandleryBuyerForm() {
  if (ChandleryBuyerForm) ChandleryBuyerForm->ShowStall();
}

void ChandleryPurchaseDone() {
  // With no window open the answer is dropped, notice included.
  if (!ChandleryBuyerForm) return;
  ChandleryBuyerForm->CloseStall();
  VisitorNotice("你已成功买入点选物品");
}

void ReturnUnboughtGoods(const std::vector<uint8_t>& slots) {
  HomeStallLists& stalls = VisitorLists();
  for (const uint8_t slot : slots) {
    // Slots count from 1, so a 0 would otherwise index before the first record.
    if (slot < 1 || slot > stalls.visitor.size()) continue;  // names no good
    SalesStallEntry& good = stalls.visitor[slot - 1u];
    // Makes a repeated slot harmless: with a total of 900 and a good at 250 listed twice, the
    // price comes off once and 650 remains.
    if (!good.marked) continue;
    good.marked = 0;
    stalls.visitorTotal -= good.price;
  }
  // Goods that keep their marks become picks again at the next press that reaches
  // RebuildVisitorPicks.
  EmptyVisitorPicks(stalls);
}
