/*
 * Builds the sailing panel's widgets and pop-ups and takes the pop-ups down again. The constructor
 * wires each button to a panel method, fills the tables and pictures that the other methods read,
 * and takes its starting values from the control bar and the own ship where these exist. The panel
 * owns both pop-ups, while the window manager is only handed their plain pointers, so registering
 * and unregistering must stay paired.
 */
#include "features/sea/panel/ctrl_boat.h"

#include "features/sea/boat.h"
#include "features/sea/frame_time.h"
#include "features/sea/panel/ctrl_boat_layout.h"
#include "features/sea/panel/panel_ship.h"
#include "features/sea/panel/worker_pop.h"
#include "features/sea/ship_channel_controls.h"
#include "features/sea/time_bar.h"
#include "gfx/simplified_chinese.h"
#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/text_input_form.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kPanelChatMax = 84;
constexpr int32_t kPanelAngleMax = 2;
constexpr uint16_t kPanelAngleColour = 0xFFE0;

// A picture button of the panel: its picture, place and size.
Twb_Button* PanelButton(TVorn_CtrlBoat& panel, const char* picture, int32_t left, int32_t top,
                        int32_t width, int32_t height, void (TVorn_CtrlBoat::*action)()) {
  // The handler keeps a reference to the panel and its own copy of the method pointer, so the
  // panel must outlive the button's clicks.
  return MakePictureButton(&panel, FindKitPicture(picture), left, top, width, height,
                           [&panel, action] { (panel.*action)(); });
}

}  // namespace

TVorn_CtrlBoat::TVorn_CtrlBoat() {
  SetBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  Visible = false;
  for (size_t i = 0; i < Commands.size(); ++i) {
    // The place table runs in step with Commands: entry 0 becomes the button with tag 1, entry 7
    // the one with tag 8. CommandButton and SetCommandHint go by these tags, so reordering the
    // table changes what a button does.
    const PanelCommandPlace& place = kPanelCommands[i];
    auto* button = new Twb_AddButton(this);
    button->SetBounds(place.left, place.top, place.size, place.size);
    button->Picture = FindKitPicture(place.picture);
    button->Tag = uint32_t(i + 1);
    button->SetHint(place.hint);
    button->OnTagClick = [this](uint32_t tag, int32_t) { CommandButton(int32_t(tag)); };
    Commands[i] = button;
  }
  // The ship starts anchored with its sails furled.
  SetCommandHint(2, "起锚");
  SetCommandHint(3, "扬帆");
  // Made before the channel drop-down, which is given this pointer in its constructor.
  ChatLine = new TVorn_ShipChatLine(this);
  ChatLine->SetBounds(232, 137, 336, 20);
  ChatLine->SetMaxLength(kPanelChatMax);
  ChannelButton = PanelButton(*this, "btn001", 138, 136, 20, 20, &TVorn_CtrlBoat::OpenChannelList);
  ChannelDropDown = new TVorn_DlgButton(this, ChatLine);
  ChannelDropDown->SetBounds(158, 137, 76, 20);
  // Carries over the channel chosen on the control bar; without that bar the drop-down keeps its
  // own starting channel.
  if (ControlForm && ControlForm->ChannelButton) {
    ChannelDropDown->ShowChannel(ControlForm->ChannelButton->Channel);
  }
  ConfirmButton = PanelButton(*this, "seaf52", 284, 109, 19, 19, &TVorn_CtrlBoat::ConfirmHeading);
  CancelButton = PanelButton(*this, "seaf54", 489, 112, 19, 19, &TVorn_CtrlBoat::CancelHeading);
  TurnLeftButton = PanelButton(*this, "seaf50", 309, 88, 19, 19, &TVorn_CtrlBoat::TurnLeft);
  TurnRightButton = PanelButton(*this, "seaf51", 463, 89, 19, 19, &TVorn_CtrlBoat::TurnRight);
  FireButton = PanelButton(*this, IsSimplifiedChinese(0) ? "seaf47s" : "seaf47", 68, 69, 35, 17,
                           &TVorn_CtrlBoat::Aim);
  LoadButton = PanelButton(*this, "seaf76", 6, 69, 35, 17, &TVorn_CtrlBoat::LoadCannon);
  PreviousButton =
      PanelButton(*this, "seaf48", 8, 110, 20, 17, &TVorn_CtrlBoat::PreviousAmmunition);
  NextButton = PanelButton(*this, "seaf49", 69, 110, 20, 17, &TVorn_CtrlBoat::NextAmmunition);
  AngleEditor = new TVorn_Editor(this);
  AngleEditor->SetBounds(81, 39, 40, 18);
  AngleEditor->SetFontColor(kPanelAngleColour);
  // Two characters are also the most that AngleOfText accepts.
  AngleEditor->SetMaxLength(kPanelAngleMax);
  // The same number as FiringAngle's starting value, so display and state agree from the start.
  AngleEditor->SetText("45");
  // No cannon post is held when the panel is made, so the cannon controls start out hidden.
  for (Twb_Button* cannon : {FireButton, LoadButton, PreviousButton, NextButton}) {
    cannon->SetVisible(false);
  }
  LoadPictures();
  PartTable = LoadShipItems();
  SectorStart = kSectorStart;
  // Without an own ship the compass keeps frame 1.
  if (const TVorn_Boat* ship = PanelOwnShip()) CompassFrame = CompassFrameOfFacing(ship->direction);
  // AmmunitionCell starts out empty; this sets it to the cell of the starting kind, 1.
  SetAmmunitionPicture();
  ChannelPop = std::make_unique<TVorn_ChannelPop>(ChannelPopOwner::kSailingPanel);
  if (MenuHandler) MenuHandler->AddForm(ChannelPop.get());
  WorkerPop = std::make_unique<TVorn_WorkerPop>();
  if (MenuHandler) MenuHandler->AddForm(WorkerPop.get());
  // Counts animation time from the making of the panel instead of from 0.
  LastStep = FrameTimeMs();
}

TVorn_CtrlBoat::~TVorn_CtrlBoat() {
  // The pop-ups are members and are freed only after this body ends, so they leave the window
  // manager while still alive. Without a manager there is nothing to unregister, and they are
  // freed all the same.
  if (!MenuHandler) return;
  MenuHandler->RemoveForm(ChannelPop.get());
  MenuHandler->RemoveForm(WorkerPop.get());
}


void TVorn_CtrlBoat::Focus() {
  if (MenuHandler) MenuHandler->SetFocus(this);
}
