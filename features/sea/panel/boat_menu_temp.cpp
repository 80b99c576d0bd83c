/*
 * Shows the ferry's bar in place of the control bar, with gauges that are fixed texts and buttons
 * that only name themselves. CreateBoatMenuTemp hides ControlForm and opens the bar;
 * CloseBoatMenuTemp reverses both. Draw does the work of each frame: it paints the strips, times
 * the mouse over the position mark to open the zone pop-up, claims the mouse, then draws the
 * children and lastly the tips. The chat line and the channel controls do respond to input.
 */
#include "features/sea/panel/boat_menu_temp.h"

#include <cstring>

#include "features/sea/frame_time.h"
#include "features/sea/panel/ctrl_boat_layout.h"
#include "features/sea/panel/worker_pop.h"
#include "features/sea/sea_geometry.h"
#include "gfx/simplified_chinese.h"
#include "platform/keys.h"
#include "ui/add_button.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/control_form.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kFerryChatMax = 84;
// The bar takes the mouse only below its top 30 pixels.
constexpr int32_t kFerryDeadTop = 30;
constexpr uint16_t kFerryGaugeColour = 0xFFE0;
constexpr uint16_t kFerryTipColour = 0x0841, kFerryTipBack = 0xFFE0;

// A picture strip (source rectangle) and where it goes, relative to the bar.
struct FerryStrip {
  Rect source;
  int32_t x, y;
};
constexpr FerryStrip kFerryLabelStrips[] = {{{0, 0, 101, 14}, 680, 45},
                                            {{0, 16, 101, 30}, 687, 68},
                                            {{0, 32, 101, 46}, 695, 91},
                                            {{0, 48, 101, 62}, 699, 112}};
constexpr FerryStrip kFerryGaugeStrips[] = {
    {{0, 92, 75, 169}, 358, 33}, {{74, 132, 143, 139}, 712, 142}, {{74, 126, 143, 133}, 592, 142}};
// One left edge for each of the four icons, which are stacked in a single picture.
constexpr int32_t kFerryIconLefts[] = {245, 267, 291, 480};
constexpr int32_t kFerryIconCell = 18;

// The fixed gauge values and where they stand, relative to the bar.
struct FerryGauge {
  const char* text;
  int32_t x, y;
};
constexpr FerryGauge kFerryGauges[] = {
    {"100000", 723, 45}, {"1000", 727, 68}, {"5000", 736, 91}, {"0", 740, 113}};

// A tooltip over a fixed screen area, its text at a fixed screen point.
struct FerryTip {
  Rect area;
  const char* text;
  int32_t x, y;
};
// These are screen coordinates, so they do not follow the bar if its place changes.
constexpr FerryTip kFerryTips[] = {{{583, 581, 668, 594}, "动力值 3000/3000", 572, 561},
                                   {{703, 581, 787, 594}, "耐久度 25000/25000", 647, 561}};

// The ferry bar's chat line walks the control bar's history with Up and Down.
class TVorn_FerryChatLine final : public TVorn_ShipChatLine {
 public:
  using TVorn_ShipChatLine::TVorn_ShipChatLine;

  // Page Up and Page Down go straight to Twb_Editor, past the ship chat line's own handling; other
  // keys apart from Up and Down take the usual way.
  void KeyDown(uint16_t& key, TShiftState shift) override {
    if (key == platform::kVkUp || key == platform::kVkDown) {
      return StepHistory(key == platform::kVkUp);
    }
    if (key == platform::kVkPrior || key == platform::kVkNext) {
      return Twb_Editor::KeyDown(key, shift);
    }
    TVorn_ShipChatLine::KeyDown(key, shift);
  }
};

// The ferry bar names buttons 2 and 3 after weighing anchor and setting sail, in place of the
// shared sea command names (moor, furl) the panel's table may hold.
const char* FerryButtonHint(size_t i) {
  // The index counts from 0, so 1 is button 2.
  if (i == 1) return "起锚";
  if (i == 2) return "扬帆";
  return kPanelCommands[i].hint;
}

// Yellow box, dark text, 8 pixels a byte.
void DrawFerryTip(const std::string& text, int32_t x, int32_t y) {
  // The width counts bytes, not characters: a hint of four bytes gets a box 32 pixels wide.
  DrawKitText(0, x, y, 0, text, 16, 8 * int32_t(text.size()), kFerryTipBack, kFerryTipColour, 0);
}

}  // namespace

TVorn_BoatMenuTemp::TVorn_BoatMenuTemp() {
  SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  background_ = FindKitPicture("seaf37");
  // The label picture depends on the language; the strip rectangles are shared, so both pictures
  // need the same layout.
  labels_ = FindKitPicture(IsSimplifiedChinese(0) ? "seaf65" : "seaf44");
  gauges_ = FindKitPicture("seaf45");
  icons_ = FindKitPicture("seaf63");
  mark_ = FindKitPicture("seaf69");
  // The buttons only show their names: they have no click action.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    // The shared table must hold at least as many entries as there are buttons.
    const PanelCommandPlace& place = kPanelCommands[i];
    auto* button = new Twb_AddButton(this);
    button->SetBounds(place.left, place.top, place.size, place.size);
    button->Picture = FindKitPicture(place.picture);
    button->Visible = button->Enabled = true;
    Buttons[i] = button;
  }
  // Made before the channel drop-down, which takes it as an argument.
  ChatLine = new TVorn_FerryChatLine(this);
  ChatLine->SetBounds(232, 137, 336, 20);
  ChatLine->SetMaxLength(kFerryChatMax);
  ChannelDropDown = new TVorn_TempDlgButton(this, ChatLine);
  ChannelDropDown->SetBounds(158, 137, 76, 20);
  // Carries over the channel picked on the control bar, if that bar exists.
  if (ControlForm && ControlForm->ChannelButton) {
    ChannelDropDown->ShowChannel(ControlForm->ChannelButton->Channel);
  }
  ChannelButton = MakePictureButton(this, FindKitPicture("btn001"), 138, 136, 20, 20, [this] {
    if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
  });
  ChannelPop = std::make_unique<TVorn_ChannelPop>(ChannelPopOwner::kFerryBar);
  WorkerPop = std::make_unique<TVorn_WorkerPop>();
  WorkerPop->Mode = kWorkerPopAnchoring;
  if (MenuHandler) {
    // Both pop-ups are listed with the window manager on their own, so the destructor has to take
    // both out again.
    MenuHandler->AddForm(ChannelPop.get());
    MenuHandler->AddForm(WorkerPop.get());
  }
  Visible = Enabled = true;
}

// The body runs before the members are destroyed, so the manager drops its pointers while both
// pop-ups still exist.
TVorn_BoatMenuTemp::~TVorn_BoatMenuTemp() {
  if (!MenuHandler) return;
  MenuHandler->RemoveForm(ChannelPop.get());
  MenuHandler->RemoveForm(WorkerPop.get());
}

void TVorn_BoatMenuTemp::Focus() {
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TVorn_BoatMenuTemp::Close() {
  DropForm(BoatMenuTemp);
}

void TVorn_BoatMenuTemp::SelectChannel(int32_t channel) {
  PickShipChannel(*ChannelDropDown, ChatLine, channel);
}

// Runs each frame from Draw. The first frame over the mark stores the start time; the zone pop-up
// opens once more than kHoverMs have passed and is left alone while it is open.
void TVorn_BoatMenuTemp::HoverPositionMark(int32_t mouseX, int32_t mouseY, uint32_t now) {
  if (!kPositionMark.Contains(mouseX, mouseY)) return;
  if (!Hovered) {
    Hovered = true;
    HoverStart = now;
  }
  if (now - HoverStart <= kHoverMs || WorkerPop->IsOpen()) return;
  ZoneText = ZoneName();
  // Set before Open, so that the pop-up has its text when it appears.
  WorkerPop->FerryText = ZoneText;
  WorkerPop->Open();
}

void TVorn_BoatMenuTemp::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  for (const FerryStrip& strip : kFerryLabelStrips) {
    DrawKitPictureRect(labels_, Left + strip.x, Top + strip.y, strip.source, true);
  }
  for (const FerryStrip& strip : kFerryGaugeStrips) {
    DrawKitPictureRect(gauges_, Left + strip.x, Top + strip.y, strip.source, true);
  }
  for (int32_t i = 0; i < int32_t(std::size(kFerryIconLefts)); ++i) {
    // Each cell is 18 pixels high: icon 2 is cut from rows 36 to 54.
    const Rect cell{0, kFerryIconCell * i, kFerryIconCell, kFerryIconCell * (i + 1)};
    DrawKitPictureRect(icons_, Left + kFerryIconLefts[i], Top + 35, cell, true);
  }
  DrawKitPicture(mark_, Left + 504, Top + 35, true);
  for (const FerryGauge& gauge : kFerryGauges) {
    DrawKitText(0, Left + gauge.x, Top + gauge.y, 1, gauge.text, 16,
                8 * int32_t(std::strlen(gauge.text)), 0, kFerryGaugeColour, 0);
  }
}

void TVorn_BoatMenuTemp::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HoverPositionMark(handler.MouseX, handler.MouseY, FrameTimeMs());
  const Rect live{Left, Top + kFerryDeadTop, Left + Width, Top + Height};
  // In the top strip the bar makes no claim on the mouse.
  if (live.Contains(handler.MouseX, handler.MouseY)) handler.ClaimMouseOver(this);
  // Runs backwards, so the first child is drawn last and lies on top where children overlap.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  // Drawn after the children, so that no button covers a tip.
  DrawTips(handler.MouseX, handler.MouseY);
}

void TVorn_BoatMenuTemp::DrawTips(int32_t mouseX, int32_t mouseY) const {
  for (const FerryTip& tip : kFerryTips) {
    if (tip.area.Contains(mouseX, mouseY)) DrawFerryTip(tip.text, tip.x, tip.y);
  }
  for (size_t i = 0; i < Buttons.size(); ++i) {
    const Twb_AddButton* button = Buttons[i];
    // Button places are relative to the bar, while the mouse is in screen coordinates.
    const Rect area{Left + button->Left, Top + button->Top, Left + button->Left + button->Width,
                    Top + button->Top + button->Height};
    if (!area.Contains(mouseX, mouseY)) continue;
    // Buttons 1..6 name themselves below their row, 7 and 8 above theirs.
    const bool small = i >= 6;
    // Buttons 7 and 8 have index 6 and 7, which puts their tips at 182 and 212 from the bar's left
    // edge.
    const int32_t x = small ? Left + 182 + 30 * int32_t(i - 6) : area.left + 1;
    DrawFerryTip(FerryButtonHint(i), x, Top + (small ? 62 : 80));
  }
}

// Hides the control bar even when the ferry bar is already open; a second call changes nothing
// else.
void CreateBoatMenuTemp() {
  ShowWindow(ControlForm.get(), false);
  if (BoatMenuTemp) return;
  // Created, then registered, then focused: Focus hands the window to the manager, which should
  // know it by then.
  BoatMenuTemp.Create();
  if (MenuHandler) MenuHandler->AddForm(BoatMenuTemp.get());
  BoatMenuTemp->Focus();
}

// Shows the control bar again whether or not a ferry bar was open.
void CloseBoatMenuTemp() {
  if (BoatMenuTemp) BoatMenuTemp->Close();
  ShowWindow(ControlForm.get(), true);
}
