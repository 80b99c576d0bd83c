/*
 * Builds the hold strip, moves the stock row and the two small-slot rows from its arrows, and
 * handles the finish request, the chat channel and closing. The arrows change positions and
 * selected places that live in the shipyard screen, then have it refresh; of these the strip
 * copies only the shown place number. An arrow that can't move further hides itself, and a
 * successful step shows its opposite. Steps do nothing without a screen or during a drag.
 */
#include "features/sea/yard/build_stock.h"

#include "base/byte_order.h"
#include "features/sea/ship_channel_controls.h"
#include "features/sea/time_bar.h"
#include "features/sea/yard/build_ship.h"
#include "net/requests_recreation.h"
#include "platform/keys.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kStockChatMax = 84;
constexpr int32_t kStockWhisperChannel = 1;
constexpr int32_t kStockChannels = 9;
constexpr uint8_t kFinishShipRequest = 7;
// The stock row shows seven of the twelve pages, so its first page runs from 1 to 6.
constexpr int32_t kStockFirstPageLast = 12 - 7 + 1;

// An arrow of the strip: picture, place relative to the strip, size and action.
struct StockArrow {
  Twb_Button* TVorn_BuildStock::*field;
  const char* picture;
  int32_t left, top, width, height;
  void (TVorn_BuildStock::*action)();
};
// Negative tops put the small-slot arrows above the strip: -88 from its top at 480 is screen row
// 392.
constexpr StockArrow kStockArrows[] = {
    {&TVorn_BuildStock::PageLeft, "seaf29", 23, 74, 28, 28, &TVorn_BuildStock::PrevPage},
    {&TVorn_BuildStock::PageRight, "seaf30", 658, 74, 28, 28, &TVorn_BuildStock::NextPage},
    {&TVorn_BuildStock::UpperLeft, "seaf27", 136, -88, 16, 16, &TVorn_BuildStock::UpperBack},
    {&TVorn_BuildStock::UpperRight, "seaf28", 552, -88, 16, 16, &TVorn_BuildStock::UpperOn},
    {&TVorn_BuildStock::LowerLeft, "seaf27", 166, -32, 16, 16, &TVorn_BuildStock::LowerBack},
    {&TVorn_BuildStock::LowerRight, "seaf28", 509, -32, 16, 16, &TVorn_BuildStock::LowerOn},
    {&TVorn_BuildStock::PlaceUp, "seaf25", 62, 72, 10, 11, &TVorn_BuildStock::PrevPlace},
    {&TVorn_BuildStock::PlaceDown, "seaf26", 62, 89, 10, 11, &TVorn_BuildStock::NextPlace},
};

constexpr std::array<Rect, TVorn_BuildStock::kBuilderSlots> kStockBarPlaces = {
    Rect{732, 136, 794, 148}, Rect{732, 241, 794, 253}, Rect{732, 346, 794, 358},
    Rect{732, 446, 794, 458}};

}  // namespace

// The small-slot rows: upper row 13..23 as its first slot, five shown; lower row 28..39, four.
const TVorn_BuildStock::StockRow TVorn_BuildStock::kStockUpperRow = {
    &TVorn_BuildShip::firstUpper,
    kYardUpperFirst,
    23,
    kYardUpperShown,
    &TVorn_BuildStock::UpperLeft,
    &TVorn_BuildStock::UpperRight,
    &TVorn_BuildShip::RefreshUpperRow};
const TVorn_BuildStock::StockRow TVorn_BuildStock::kStockLowerRow = {
    &TVorn_BuildShip::firstLower,
    kYardLowerFirst,
    39,
    kYardLowerShown,
    &TVorn_BuildStock::LowerLeft,
    &TVorn_BuildStock::LowerRight,
    &TVorn_BuildShip::RefreshLowerRow};

namespace {

// Shows or hides a child only when its visibility differs.
void ShowStockControl(Twb_GrBasic* control, bool shown) {
  if (control && control->Visible != shown) control->SetVisible(shown);
}

// The screen while no drag is in progress; the arrows do nothing during one.
TVorn_BuildShip* IdleShipyard() {
  return Shipyard && Shipyard->pressed == 0 ? Shipyard.get() : nullptr;
}

}  // namespace

TVorn_BuildStock::TVorn_BuildStock() {
  SetBounds(0, 480, 800, 120);
  FinishButton =
      MakePictureButton(this, FindKitPicture("seaf21"), 3, 8, 55, 26, [this] { Finish(); });
  ChatLine = new TVorn_ShipChatLine(this);
  ChatLine->SetBounds(246, 12, 336, 20);
  ChatLine->SetMaxLength(kStockChatMax);
  ChatFramePicture = FindKitPicture("seaf33");
  DiscardPicture = FindKitPicture("seaf31");
  HoverPicture = FindKitPicture("seaf22");
  SelectionPicture = FindKitPicture("seaf23");
  ChannelButton = MakePictureButton(this, FindKitPicture("btn001"), 153, 12, 20, 20, [this] {
    if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
  });
  // The drop-down is given the chat line, so the chat line has to be created before it.
  ChannelDropDown = new TVorn_DlgButton(this, ChatLine);
  ChannelDropDown->SetBounds(173, 13, 76, 20);
  if (ControlForm && ControlForm->ChannelButton) {
    ChannelDropDown->ShowChannel(ControlForm->ChannelButton->Channel);
  }
  ChannelPop = std::make_unique<TVorn_ChannelPop>(ChannelPopOwner::kHold);
  // The menu handler gets a plain pointer while ChannelPop keeps ownership, so Close has to
  // unregister the pop-up before giving it up.
  if (MenuHandler) MenuHandler->AddForm(ChannelPop.get());
  // Each table row makes one button and stores it in the member it names. The lambda copies the
  // action pointer, so it doesn't depend on the loop variable.
  for (const StockArrow& arrow : kStockArrows) {
    this->*arrow.field =
        MakePictureButton(this, FindKitPicture(arrow.picture), arrow.left, arrow.top, arrow.width,
                          arrow.height, [this, action = arrow.action] { (this->*action)(); });
  }
  TimeBarPlaces = kStockBarPlaces;
}

TVorn_BuildStock::~TVorn_BuildStock() = default;

void TVorn_BuildStock::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Shipyard) Shipyard->PressAt(x, y);
}

void TVorn_BuildStock::FocusChat() {
  if (MenuHandler) MenuHandler->SetFocus(ChatLine);
}

void TVorn_BuildStock::PrevPage() {
  TVorn_BuildShip* yard = IdleShipyard();
  if (!yard) return;
  // Going from page 2 to page 1 leaves this arrow visible; the next press finds page 1 and hides
  // it.
  if (yard->firstPage < 2) {
    ShowStockControl(PageLeft, false);
  } else {
    ShowStockControl(PageRight, true);
    yard->RefreshStockRow(--yard->firstPage);
  }
  // The selected column stays put while the pages move under it, so its place number is read
  // again. With first page 3 and column 2 selected, it comes from page 3 + 2 - 1 = 4.
  if (yard->selectedColumn != 0) {
    ShownPlace = uint8_t(yard->selection[size_t(yard->firstPage + yard->selectedColumn - 1)]);
  }
}

void TVorn_BuildStock::NextPage() {
  TVorn_BuildShip* yard = IdleShipyard();
  if (!yard) return;
  // Seven columns starting at page 6 end at page 12, the last one.
  if (yard->firstPage >= kStockFirstPageLast) {
    ShowStockControl(PageRight, false);
  } else {
    ShowStockControl(PageLeft, true);
    yard->RefreshStockRow(++yard->firstPage);
  }
  if (yard->selectedColumn != 0) {
    ShownPlace = uint8_t(yard->selection[size_t(yard->firstPage + yard->selectedColumn - 1)]);
  }
}

void TVorn_BuildStock::PrevPlace() {
  TVorn_BuildShip* yard = IdleShipyard();
  if (!yard || yard->selectedColumn == 0) return;
  const int32_t column = yard->selectedColumn;
  // A reference into the screen's selection, so the step below changes the stored choice of that
  // hold page.
  int32_t& place = yard->selection[size_t(yard->firstPage + column - 1)];
  if (place < 2) {
    ShowStockControl(PlaceUp, false);
  } else {
    ShowStockControl(PlaceDown, true);
    --place;
    yard->LoadPicture(yard->stockPictures[size_t(column - 1)],
                      yard->hold[size_t(yard->firstPage + column - 1)][size_t(place)].picture);
  }
  ShownPlace = uint8_t(place);
}

void TVorn_BuildStock::NextPlace() {
  TVorn_BuildShip* yard = IdleShipyard();
  if (!yard || yard->selectedColumn == 0) return;
  const int32_t column = yard->selectedColumn;
  const size_t page = size_t(yard->firstPage + column - 1);
  int32_t& place = yard->selection[page];
  // The bounds come first so that place + 1 is at most kYardPlaces when it indexes the page. A
  // next place with part id 0 ends the stepping even before that limit.
  if (place >= 0 && place < kYardPlaces && yard->hold[page][size_t(place + 1)].partId != 0) {
    ShowStockControl(PlaceUp, true);
    ++place;
    // Just the selected column shows another part, so its picture alone is loaded again.
    yard->LoadPicture(yard->stockPictures[size_t(column - 1)],
                      yard->hold[page][size_t(place)].picture);
  } else {
    ShowStockControl(PlaceDown, false);
  }
  ShownPlace = uint8_t(place);
}

void TVorn_BuildStock::UpperBack() {
  StepRow(kStockUpperRow, false);
}
void TVorn_BuildStock::UpperOn() {
  StepRow(kStockUpperRow, true);
}
void TVorn_BuildStock::LowerBack() {
  StepRow(kStockLowerRow, false);
}
void TVorn_BuildStock::LowerOn() {
  StepRow(kStockLowerRow, true);
}

void TVorn_BuildStock::StepRow(const StockRow& row, bool on) {
  TVorn_BuildShip* yard = IdleShipyard();
  if (!yard) return;
  int32_t& first = yard->*row.first;
  if (!on && first <= row.firstSlot) return ShowStockControl(this->*row.back, false);
  // The slot just past the shown ones decides: with first 13 and five shown, 13 to 17 are visible
  // and slot 18 must be present. The range test comes first and bounds the index, to 22 + 5 = 27
  // in the upper row.
  if (on && (first >= row.lastFirst || !yard->slots[size_t(first + row.shown)].present)) {
    return ShowStockControl(this->*row.on, false);
  }
  ShowStockControl(this->*(on ? row.back : row.on), true);
  // first refers to the screen's own field, so the new position is stored before the refresh is
  // called with it.
  first += on ? 1 : -1;
  (yard->*row.refresh)(first);
}

void TVorn_BuildStock::Finish() {
  // Sends only for the captain's own role and not while the screen is busy. Nothing is changed
  // locally here.
  if (!Shipyard || Shipyard->busy || OwnRoleId() != Shipyard->captainId) return;
  if (RecreationRequests* sender = RecreationSender()) {
    // The payload is a single byte, the yard value narrowed to a char.
    sender->SendShipCommand(kFinishShipRequest, std::string(1, char(Shipyard->yard)));
  }
}

void TVorn_BuildStock::SetChannel(int32_t channel) {
  if (channel < 0 || channel >= kStockChannels) return;
  ShowShipChannel(*ChannelDropDown, ChatLine, channel);
}

void TVorn_BuildStock::SelectChannel(int32_t channel) {
  PickShipChannel(*ChannelDropDown, ChatLine, channel);
}

void TVorn_BuildStock::SetWhisperTarget(const std::string& name) {
  // The channel is switched only when the name lookup succeeds.
  if (TalkToShipPlayerNamed(name)) SetChannel(kStockWhisperChannel);
}

// Hiding and showing both take their controls from here, which keeps the two in step.
std::array<Twb_GrBasic*, 4> TVorn_BuildStock::PartMakingControls() const {
  return {ChannelDropDown, ChatLine, UpperRight, LowerRight};
}

void TVorn_BuildStock::HideForPartMaking() {
  for (Twb_GrBasic* control : PartMakingControls()) ShowStockControl(control, false);
}

void TVorn_BuildStock::ShowAfterPartMaking() {
  for (Twb_GrBasic* control : PartMakingControls()) ShowStockControl(control, true);
  // Has to follow the loop, which has just shown LowerRight again even on a type-1 ship.
  KeepHoldLowerArrowsHidden();
}

void TVorn_BuildStock::Close() {
  // Ends the call for any strip other than the one in the global, since the last step drops that
  // global.
  if (BuildStock.get() != this) return;
  for (auto& bar : TimeBars) bar.reset();
  if (MenuHandler) {
    // The pop-up leaves the menu handler first, then release hands its ownership to FreeLater and
    // leaves ChannelPop empty.
    MenuHandler->RemoveForm(ChannelPop.get());
    MenuHandler->FreeLater(ChannelPop.release());
  }
  DropForm(BuildStock);
}

TVorn_BuildStock& OpenBuildStock() {
  TVorn_BuildStock& stock = RegisteredForm(BuildStock);
  stock.FocusChat();
  return stock;
}

void KeepHoldLowerArrowsHidden() {
  if (!BuildStock || !Shipyard || Shipyard->shipType != 1) return;
  ShowStockControl(BuildStock->LowerLeft, false);
  ShowStockControl(BuildStock->LowerRight, false);
}

bool ForwardToShipHold(const KitInput& input) {
  if (!BuildStock || input.kind != InputKind::kKeyDown) return false;
  // The table follows the key codes, which run Left, Up, Right, Down from kVkLeft. The offset
  // picks the step: Right is offset 2 and calls NextPage.
  static constexpr void (TVorn_BuildStock::*kArrowKeys[])() = {
      &TVorn_BuildStock::PrevPage, &TVorn_BuildStock::PrevPlace, &TVorn_BuildStock::NextPage,
      &TVorn_BuildStock::NextPlace};
  if (input.key < platform::kVkLeft || input.key > platform::kVkLeft + 3) return false;
  (BuildStock.get()->*kArrowKeys[input.key - platform::kVkLeft])();
  // The key counts as handled even when the step did nothing, for example during a drag.
  return true;
}
