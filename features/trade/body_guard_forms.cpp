/*
 * Builds the escort agency's windows: a bag grid to consign from, a list of consigned items to
 * collect and a list of jobs. The windows keep scroll positions and selections, while choices go
 * to the agency handler; the collection window alone sends its own request. Callbacks look the
 * handler up when they run, because a window is freed later than the handler that owned the visit.
 * All the close buttons end the visit through EndAgencyVisit.
 */
#include "features/trade/body_guard_forms.h"

#include <algorithm>
#include <string>

#include "features/trade/body_guard_handle.h"
#include "features/trade/escort_list_box.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kBeltPouchItem = 40943;
constexpr uint32_t kConsignTipDelayMs = 400;
constexpr int32_t kConsignPageLines = NQV_BodyGaurdListBox::kPageLines;

// When IsSimplifiedChinese(0) holds, frm004 becomes frm004s, and that is the picture looked up.
std::string SimplifiedName(const char* name) {
  return std::string(name) + (IsSimplifiedChinese(0) ? "s" : "");
}

// The button is returned so that a caller can still change it, as the page-up button's font colour
// shows.
Twb_Button* MakeVisitButton(Twb_GrBasic* parent, const char* picture, int32_t x, int32_t y,
                            int32_t width, int32_t height, TNotifyEvent click) {
  Twb_Button* button = new Twb_Button(parent);
  button->SetBounds(x, y, width, height);
  button->Picture = FindKitPicture(picture);
  button->Visible = true;
  button->Enabled = true;
  button->OnClick = std::move(click);
  return button;
}

// Ending the visit can free the handler and take away the very window whose button was clicked, so
// callers do nothing after it.
void EndAgencyVisit() {
  if (BodyGaurdHandle) BodyGaurdHandle->EndVisit();
}

}  // namespace

// ---- Bag cells ----

NQV_BodyGaurdItemImage::NQV_BodyGaurdItemImage(NQV_BodyGaurdItemForm& owner, int32_t column,
                                               int32_t row)
    : Twb_BagGridCell(&owner, column, row), owner_(owner) {}

void NQV_BodyGaurdItemImage::Paint() {
  PaintBagSlot(owner_.Bag, owner_.SlotOf(Column, Row), kConsignTipDelayMs);
}

void NQV_BodyGaurdItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Locked) owner_.CellClicked(*this, 1);
}

void NQV_BodyGaurdItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Locked) owner_.CellClicked(*this, 2);
}

// ---- The consignment window ----

NQV_BodyGaurdItemForm::NQV_BodyGaurdItemForm() {
  SetBounds(150, 30, 523, 458);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture(SimplifiedName("frm004"));
  Tabs = MakeBagTabs(this, 26, 139, [this](int32_t bag) { TabClick(bag); });
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) new NQV_BodyGaurdItemImage(*this, c, r);
  }
  ScrollBar = MakeBagGridScrollBar(this, 280, 159, [this] { ScrollChanged(); });
  CloseButton = MakePetCloseButton(this, 432, 70, 16, 16, EndAgencyVisit);
}

void NQV_BodyGaurdItemForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(0, Left + 78, Top + 335, 1, "按右键可输入数量", 16, 180, 0, 0xFFE0, 0);
}

void NQV_BodyGaurdItemForm::Draw(Twb_MenuHandler& handler) {
  DrawBagGridWindow(*this, handler, Tabs, Bag);
}

void NQV_BodyGaurdItemForm::TabClick(int32_t bag) {
  // Bag is set first because the range and position that follow belong to the new bag.
  Bag = PressBagTab(Tabs, bag);
  ScrollBar->SetRange(0, ScrollMax[size_t(Bag)], ScrollPos[size_t(Bag)]);
}

void NQV_BodyGaurdItemForm::ScrollChanged() {
  // The clamp keeps the stored row inside the bag's range, and SlotOf builds on that row.
  ScrollPos[size_t(Bag)] = std::clamp(ScrollBar->Position, 0, ScrollMax[size_t(Bag)]);
}

void NQV_BodyGaurdItemForm::RefreshScrollRanges() {
  for (int32_t b = 1; b <= kBags; ++b) {
    const int32_t items = wb_Role1 ? wb_Role1->bagLen[size_t(b)] : 0;
    ScrollMax[size_t(b)] = std::max(0, (items + 4) / 5 - 1);
    // A bag that shrank pulls its position back: at row 4 with 8 items left, the maximum is (8 +
    // 4) / 5 - 1 = 1, so the position becomes 1.
    ScrollPos[size_t(b)] = std::min(ScrollPos[size_t(b)], ScrollMax[size_t(b)]);
  }
  ScrollBar->SetRange(0, ScrollMax[size_t(Bag)], ScrollPos[size_t(Bag)]);
}

int32_t NQV_BodyGaurdItemForm::SlotOf(int32_t column, int32_t row) const {
  // Scrolled to row 2, the cell in row 3, column 4 shows slot (2 + 3) * 5 + 4 = 29.
  const int32_t slot = (ScrollPos[size_t(Bag)] + row) * kColumns + column;
  return slot >= 0 && slot < Twb_Role::kBagSlots ? slot : -1;
}

void NQV_BodyGaurdItemForm::CellClicked(const NQV_BodyGaurdItemImage& cell, uint8_t consignMode) {
  const int32_t slot = SlotOf(cell.Column, cell.Row);
  if (slot < 0 || !wb_Role1 || !BodyGaurdHandle) return;
  const ItemSlot& piece = wb_Role1->bags[size_t(Bag)][size_t(slot)];
  if (piece.id == 0) return;
  if (Bag == 3 && piece.id == kBeltPouchItem && wb_Role1->HasPocketItems()) {
    Reach<ChatPort>().AddNotice("请先卸下霹雳腰包上的东西", 0);
    return;
  }
  // ChooseItem reads the mode to decide between one piece and the number prompt, so it has to be
  // set before the call.
  BodyGaurdHandle->ConsignMode = consignMode;
  // The kind byte goes before the value here, unlike in the consign list. For a single piece this
  // call can already take the window away, so it stays last.
  BodyGaurdHandle->ChooseItem(Bag, piece.id, piece.variant, piece.value);
}

// ---- The collection window ----

NQV_BodyGaurdReciveObjForm::NQV_BodyGaurdReciveObjForm() {
  SetBounds(250, 100, 411, 368);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture("get001");
  // No click callback is given: lines are selected in the list and collected with the button.
  List = new NQV_BodyGaurdListBox(this, nullptr);
  List->SetBounds(40, 70, 318, 232);
  // The list gets the address of the window's own flag, so a later change of the flag reaches it
  // without another call.
  List->ListFlag = &ListFlag;
  List->OnHoverLine = [this](int32_t line) { LineHovered(line); };
  MakeVisitButton(this, "Scr001", 357, 67, 18, 20, [this] { PageUp(); })->FontColor = 0xFFE0;
  MakeVisitButton(this, "Scr002", 357, 284, 18, 20, [this] { PageDown(); });
  MakeVisitButton(this, "cls002", 378, 17, 16, 20, EndAgencyVisit);
  MakeVisitButton(this, "get002", 180, 315, 50, 20, [this] { ReceiveClick(); });
}

void NQV_BodyGaurdReciveObjForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void NQV_BodyGaurdReciveObjForm::PageUp() {
  // Only whole pages are taken off, so TopLine cannot fall below 0.
  if (List->TopLine >= kConsignPageLines) List->TopLine -= kConsignPageLines;
}

void NQV_BodyGaurdReciveObjForm::PageDown() {
  // The page moves only if a line lies beyond it; a list that exactly fills the page stays put.
  if (List->TopLine + kConsignPageLines < List->LineCount) List->TopLine += kConsignPageLines;
}

void NQV_BodyGaurdReciveObjForm::ReceiveClick() {
  std::string numbers;
  for (const int32_t line : List->SelectedLines()) numbers.push_back(char(line + 1));
  // With nothing selected the window stays open and the visit goes on.
  if (numbers.empty()) return;
  if (MsgSender) MsgSender->SendEscortReceive(numbers);
  ShowWindow(this, false);
  EndAgencyVisit();
}

void NQV_BodyGaurdReciveObjForm::LineHovered(int32_t line) {
  if (line < 0 || !BodyGaurdHandle || size_t(line) >= BodyGaurdHandle->Consigned.size()) {
    Reach<ItemsPort>().HideItemInfo();
    return;
  }
  const NQV_BodyGaurdSelfBoj& object = BodyGaurdHandle->Consigned[size_t(line)];
  // The pop-up appears at a fixed place, not at the mouse.
  Reach<ItemsPort>().ShowItemInfo(object.Item, object.Value, -1, 150, 150, object.Kind);
}

// ---- The job list window ----

NQV_BodyGaurdListCanSendForm::NQV_BodyGaurdListCanSendForm() {
  SetBounds(250, 100, 411, 368);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture("get003");
  // The handler is looked up at the click, not captured, so a click after the visit ended does
  // nothing.
  List = new NQV_BodyGaurdListBox(this, [](int32_t line) {
    if (BodyGaurdHandle) BodyGaurdHandle->JobChosen(line);
  });
  List->SetBounds(38, 44, 320, 280);
  MakeVisitButton(this, "cls002", 378, 17, 16, 20, EndAgencyVisit);
}

void NQV_BodyGaurdListCanSendForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}
