#include "features/sea/yard/build_stock.h"

#include "features/sea/ship_channel_controls.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kStockChatMax = 84;

// An arrow of the strip: picture, place relative to the strip, size and action.
struct StockArrow {
  Twb_Button* TVorn_BuildStock::*field;
  const char* picture;
  int32_t left, top, width, height;
  void (TVorn_BuildStock::*action)();
};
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

TVorn_BuildStock::TVorn_BuildStock() {
  SetBounds(0, 480, 800, 120);
  FinishButton = MakePictureButton(this, FindKitPicture("seaf21"), 3, 8, 55, 26, [this] { Finish(); });
  ChatLine = new Twb_Editor(this);
  ChatLine->SetBounds(246, 12, 336, 20);
  ChatLine->SetMaxLength(kStockChatMax);
  ChatFramePicture = FindKitPicture("seaf33");
  DiscardPicture = FindKitPicture("seaf31");
  HoverPicture = FindKitPicture("seaf22");
  SelectionPicture = FindKitPicture("seaf23");
  ChannelButton = MakePictureButton(this, FindKitPicture("btn001"), 153, 12, 20, 20, [this] {
    if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
  });
  ChannelDropDown = new TVorn_DlgButton(this, ChatLine);
  ChannelDropDown->SetBounds(173, 13, 76, 20);
  if (ControlForm && ControlForm->ChannelButton) {
    ChannelDropDown->ShowChannel(ControlForm->ChannelButton->Channel);
  }
  ChannelPop = std::make_unique<TVorn_ChannelPop>(ChannelPopOwner::kHold);
  if (MenuHandler) MenuHandler->AddForm(ChannelPop.get());
  for (const StockArrow& arrow : kStockArrows) {
    this->*arrow.field = MakePictureButton(this, FindKitPicture(arrow.picture), arrow.left,
                                           arrow.top, arrow.width, arrow.height,
                                           [this, action = arrow.action] { (this->*action)(); });
  }
  TimeBarPlaces = kStockBarPlaces;
}

TVorn_BuildStock::~TVorn_BuildStock() = default;

void TVorn_BuildStock::Paint() {}

void TVorn_BuildStock::Draw(Twb_MenuHandler& handler) { Twb_Form::Draw(handler); }

void TVorn_BuildStock::MouseDown(TShiftState, int32_t, int32_t) {}

void TVorn_BuildStock::FocusChat() {
  if (MenuHandler) MenuHandler->SetFocus(ChatLine);
}

void TVorn_BuildStock::PrevPage() {}
void TVorn_BuildStock::NextPage() {}
void TVorn_BuildStock::PrevPlace() {}
void TVorn_BuildStock::NextPlace() {}
void TVorn_BuildStock::UpperBack() {}
void TVorn_BuildStock::UpperOn() {}
void TVorn_BuildStock::LowerBack() {}
void TVorn_BuildStock::LowerOn() {}
void TVorn_BuildStock::Finish() {}
void TVorn_BuildStock::SetChannel(int32_t) {}
void TVorn_BuildStock::SelectChannel(int32_t) {}
void TVorn_BuildStock::SetWhisperTarget(const std::string&) {}
void TVorn_BuildStock::StartBuilderBar(int32_t) {}
void TVorn_BuildStock::FreeBuilderBar(int32_t) {}
void TVorn_BuildStock::HideForPartMaking() {}
void TVorn_BuildStock::ShowAfterPartMaking() {}

void TVorn_BuildStock::Close() {
  if (BuildStock.get() != this) return;
  if (MenuHandler) MenuHandler->RemoveForm(ChannelPop.get());
  DropForm(BuildStock);
}

TVorn_BuildStock& OpenBuildStock() {
  TVorn_BuildStock& stock = RegisteredForm(BuildStock);
  stock.FocusChat();
  return stock;
}

void KeepHoldLowerArrowsHidden() {}
