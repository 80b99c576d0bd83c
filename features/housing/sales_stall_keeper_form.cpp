/*
 * Runs the stall owner's window, with bag cells on the left and goods lines on the right. A press
 * on either side only prepares a question: it copies the piece or good into the shared HomeHandle,
 * sets the mode to 5 and opens the housing input or confirm window. Results come back through
 * AddGood and TakeBackDone, which change the records in HomeStalls->owner together with GoodsCount
 * and then call CountLines. Drawing and hit testing index the records through TopLine and
 * ShownLines, so those two must be recomputed whenever the count changes.
 */
#include "features/housing/sales_stall_keeper_form.h"

#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "features/housing/home_stalls.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/house_input_form.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint32_t kKeeperCellInfoDelayMs = 400;
constexpr uint8_t kKeeperStallMode = 5;  // InputMode and ConfirmMode of this stall
constexpr uint8_t kKeeperNoQuickSlot = 255;
constexpr int32_t kKeeperThumbTop = 109, kKeeperThumbBottom = 310;
// The goods lines: the first one's top, the pitch, and the name's hot rectangle.
constexpr int32_t kKeeperLineTop = 87, kKeeperLinePitch = 27;
constexpr int32_t kKeeperNameLeft = 395, kKeeperNameRight = 500, kKeeperNameHeight = 16;
constexpr uint16_t kKeeperWhite = 0xFFFF, kKeeperYellow = 0xFFE0, kKeeperRed = 0xF800;
constexpr uint16_t kKeeperTitleBlue = 31;

// Creates the shared lists on first use, so callers can index the result without checking
// HomeStalls themselves.
std::array<SalesStallEntry, HomeStallLists::kSalesEntries>& KeeperGoods() {
  if (!HomeStalls) HomeStalls.Create();
  return HomeStalls->owner;
}

// An empty record at an index: no good, numbered as the place it stands in.
SalesStallEntry KeeperEmptyGood(size_t index) {
  SalesStallEntry good;
  good.slot = uint8_t(index + 1);
  return good;
}

void KeeperLine(int32_t x, int32_t y, const std::string& text, int32_t lineHeight, bool lit) {
  DrawKitText(0, x, y, lit ? 0 : 1, text, lineHeight, 90, lit ? kKeeperRed : 0,
              lit ? kKeeperYellow : kKeeperWhite, 0);
}

}  // namespace

// ---- Bag cells ----

Tmev_ItemImage::Tmev_ItemImage(Tmev_ChandleryForm& owner, int32_t column, int32_t row)
    : Twb_BagGridCell(&owner, column, row), owner_(owner) {
  // Cells are 36 wide on a pitch of 40, leaving gaps of 4. Column 2, row 1 lands at 164, 151.
  SetBounds(84 + 40 * column, 111 + 40 * row, 36, 36);
}

void Tmev_ItemImage::Paint() {
  if (Dragging) return;
  PaintBagSlot(owner_.Bag, owner_.SlotOf(Column, Row), kKeeperCellInfoDelayMs);
}

void Tmev_ItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (!HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  // ShowStall sets this flag and CloseStall clears it; without it a press ends here and leaves the
  // goods fields of the handler untouched.
  if (home.SalesStallOpen == 0) {
    return Reach<ChatPort>().AddNotice("你不是贩卖摊主人 无法点选此栏位", 0);
  }
  Twb_Image::MouseDown(shift, x, y);  // starts the piece's drag unless the cell is locked
  Hovering = false;
  if (Cursor) Cursor->QuickSlot = kKeeperNoQuickSlot;
  // An empty cell asks too, with item 0: the price window refuses nothing by the piece.
  ItemSlot piece;
  // SlotOf gives -1 for a cell past the bag's end, which must not reach the array index below.
  const int32_t slot = owner_.SlotOf(Column, Row);
  if (wb_Role1 && slot >= 0) piece = wb_Role1->bags[size_t(owner_.Bag)][size_t(slot)];
  home.GoodsItemId = piece.id;
  home.GoodsValue = piece.value;
  home.GoodsKind = piece.variant;
  home.InputMode = kKeeperStallMode;
  OpenHousingInput();
}

// ---- The window ----

Tmev_ChandleryForm::Tmev_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  SetBorderWidth(0);
  Picture = FindKitPicture("home11");
  second_ = FindKitPicture("home20");
  Visible = Enabled = true;
  PageLines = kLines;
  Tabs = MakeBagTabs(this, 31, 85, [this](int32_t bag) { SelectTab(bag); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) new Tmev_ItemImage(*this, c, r);
  }
  BagBar = MakeBagGridScrollBar(this, 285, 101, [this] { BarChanged(); });
  CloseButton->SetBounds(573, 43, 16, 16);
  UpButton->SetBounds(569, 85, 16, 20);
  UpButton->Picture = FindKitPicture("pad002");
  DownButton->SetBounds(569, 333, 16, 20);
  DownButton->Picture = FindKitPicture("pad003");
  Thumb->SetBounds(564, kKeeperThumbTop, 10, 10);
  Thumb->Picture = FindKitPicture("scr003");
  // The thumb's top runs from 109, under the up button that ends at 85 + 20 = 105, to 310. There
  // its bottom is at 320, still above the down button at 333.
  Thumb->SetMin(kKeeperThumbTop);
  Thumb->SetMax(kKeeperThumbBottom);
  for (Twb_GrBasic* part :
       {static_cast<Twb_GrBasic*>(CloseButton), static_cast<Twb_GrBasic*>(UpButton),
        static_cast<Twb_GrBasic*>(DownButton), static_cast<Twb_GrBasic*>(Thumb)}) {
    part->Visible = part->Enabled = true;
  }
}

void Tmev_ChandleryForm::CountLines() {
  // The cap matters because the result bounds indexes into the fixed array of records, while
  // GoodsCount is kept elsewhere.
  LineCount =
      HomeHandle ? std::min<int32_t>(HomeHandle->GoodsCount, HomeStallLists::kSalesEntries) : 0;
  // A list shorter than the one scrolled keeps the view inside it.
  TopLine = std::clamp(TopLine, 0, std::max(LineCount - kLines, 0));
  // After the clamp the second case arises only with fewer than ten goods. 13 goods allow a top
  // line of at most 3 and show 10; 7 goods force it to 0 and show 7.
  ShownLines = TopLine + kLines <= LineCount ? kLines : LineCount;
  PlaceThumb();
}

void Tmev_ChandleryForm::ShowStall() {
  // Must come before the loop below, which starts emptying at LineCount.
  CountLines();
  // Records past the list are left from a longer one: emptied, the next good follows the list.
  auto& goods = KeeperGoods();
  for (size_t i = size_t(LineCount); i < goods.size(); ++i) goods[i] = KeeperEmptyGood(i);
  UpdateBagRows();
  ShowModalForm(this);
  if (HomeHandle) HomeHandle->SalesStallOpen = 1;
}

void Tmev_ChandleryForm::AddGood(const std::string& name, uint16_t item, uint16_t value,
                                 uint8_t kind, int32_t listPrice, int32_t price) {
  auto& goods = KeeperGoods();
  // Takes the first gap, so the records have to stay packed from the front for the position found
  // to agree with the number given below.
  auto free = std::find_if(goods.begin(), goods.end(),
                           [](const SalesStallEntry& good) { return good.used != 1; });
  if (free == goods.end() || !HomeHandle) {
    return WriteClientLog("sales stall: no free record for good " + std::to_string(item) +
                          ", dropped");
  }
  free->name = name;
  free->item = item;
  free->value = value;
  free->kind = kind;
  free->listPrice = listPrice;
  free->price = price;
  free->used = 1;
  // Raises the count and uses the new value as the number: with two goods present, the third sits
  // at index 2 and gets slot 3.
  free->slot = ++HomeHandle->GoodsCount;
  CountLines();
}

void Tmev_ChandleryForm::TakeBackDone() {
  if (!HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  auto& goods = KeeperGoods();
  const size_t line = home.GoodsLine;
  // GoodsLine counts from 1. A zero would wrap around in line - 1, as the type is unsigned.
  if (line < 1 || line > goods.size()) {
    return WriteClientLog("sales stall: no good on line " + std::to_string(line) + " to take back");
  }
  std::move(goods.begin() + ptrdiff_t(line), goods.end(), goods.begin() + ptrdiff_t(line - 1));
  // Moved records bring their old numbers along and are renumbered from the gap on. The last
  // record is left to the next line, which replaces it whole.
  for (size_t i = line - 1; i + 1 < goods.size(); ++i) goods[i].slot = uint8_t(i + 1);
  goods.back() = KeeperEmptyGood(goods.size() - 1);
  if (home.GoodsCount > 0) --home.GoodsCount;
  if (TopLine > 0) --TopLine;
  CountLines();
}

void Tmev_ChandleryForm::CloseStall() {
  if (HomeHandle) HomeHandle->SalesStallOpen = 0;
  // Closing sends the same request as the visitor's window does on leaving. Without a sender the
  // window still closes.
  if (HomeRequests* sender = HomeSender()) sender->SendChandleryOpen();
  DropForm(ChandleryForm);
}

void Tmev_ChandleryForm::SelectTab(int32_t bag) {
  Bag = PressBagTab(Tabs, bag);
  UpdateBagRows();
}

void Tmev_ChandleryForm::UpdateBagRows() {
  for (int32_t b = 1; b <= kBags; ++b) {
    const int32_t used = wb_Role1 ? wb_Role1->bagLen[size_t(b)] : 0;
    // Rounds the used slots up to full rows and lets the last one scroll to the top: 12 pieces
    // fill three rows, so the greatest top row is 2. An empty bag would give -1, hence the floor
    // of 0.
    GreatestTopRow[size_t(b)] = std::max((used + 4) / 5 - 1, 0);
    // Only pulls the position back when the bag has shrunk; otherwise each bag keeps its own place
    // while other tabs are open.
    TopRow[size_t(b)] = std::min(TopRow[size_t(b)], GreatestTopRow[size_t(b)]);
  }
  // The single bar serves all four bags, which is why SelectTab must change Bag before calling
  // this method.
  BagBar->SetRange(0, GreatestTopRow[size_t(Bag)], TopRow[size_t(Bag)]);
}

void Tmev_ChandleryForm::BarChanged() {
  TopRow[size_t(Bag)] = BagBar->Position;
}

int32_t Tmev_ChandleryForm::SlotOf(int32_t column, int32_t row) const {
  // With top row 2, the cell in column 3, row 1 shows slot (2 + 1) * 5 + 3 = 18.
  const int32_t slot = (TopRow[size_t(Bag)] + row) * kColumns + column;
  return slot < Twb_Role::kBagSlots ? slot : -1;
}

// Turns the screen point into window coordinates and tests the name column only. Names are 16 high
// on a pitch of 27, so the 11 pixels between them hit nothing. A point 120 below the window's top
// falls in 114 to 129, the second shown line, and yields TopLine + 1.
int32_t Tmev_ChandleryForm::LineAt(int32_t x, int32_t y) const {
  const int32_t dx = x - Left, dy = y - Top;
  if (dx < kKeeperNameLeft || dx >= kKeeperNameRight) return -1;
  for (int32_t i = 0; i < ShownLines; ++i) {
    const int32_t top = kKeeperLineTop + kKeeperLinePitch * i;
    if (dy >= top && dy < top + kKeeperNameHeight) return TopLine + i;
  }
  return -1;
}

void Tmev_ChandleryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!HomeHandle) return;
  Tmev_homeHandle& home = *HomeHandle;
  home.ConfirmMode = kKeeperStallMode;
  const int32_t line = LineAt(x, y);
  if (line < 0) return;
  Current = line;
  const SalesStallEntry& good = KeeperGoods()[size_t(line)];
  home.GoodsName = good.name;
  home.GoodsItemId = good.item;
  // Stored counting from 1; TakeBackDone reads it later to find the record to remove.
  home.GoodsLine = uint8_t(line + 1);
  OpenHousingConfirm();
}

void Tmev_ChandleryForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(second_, Left + 500, Top + 82, true);
  DrawKitText(2, Left + 256, Top + 20, 1, "贩卖摊", 20, 224, 0, kKeeperTitleBlue, 0);
  DrawKitText(0, Left + 350, Top + 62, 1, "项目", 30, 90, 0, kKeeperYellow, 0);
  DrawKitText(0, Left + 410, Top + 62, 1, "品    名", 30, 90, 0, kKeeperYellow, 0);
  DrawKitText(0, Left + 498, Top + 62, 1, "金额", 30, 90, 0, kKeeperYellow, 0);
}

void Tmev_ChandleryForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawBagGridWindow(*this, handler, Tabs, Bag);
  // The lines show only while the stall's price input is the housing input's mode.
  if (!HomeHandle || HomeHandle->InputMode != kKeeperStallMode) return;
  const auto& goods = KeeperGoods();
  const int32_t hot = LineAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < ShownLines; ++i) {
    const SalesStallEntry& good = goods[size_t(TopLine + i)];
    const int32_t y = Top + kKeeperLineTop + kKeeperLinePitch * i;
    KeeperLine(Left + 350, y, std::to_string(TopLine + i + 1), 20, false);
    // LineAt returns a list index rather than a row on screen, so the comparison includes TopLine;
    // its -1 matches no line.
    const bool lit = hot == TopLine + i;
    KeeperLine(Left + kKeeperNameLeft, y, good.name, 20, lit);
    KeeperLine(Left + 498, y, std::to_string(good.price), 30, lit);
  }
}
