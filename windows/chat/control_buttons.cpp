/*
 * Provides a button that carries a command and can be dragged with the right mouse button, and a
 * button that steps through the chat channels. The command button takes its picture from the
 * command number and reports clicks, drag starts and drops through events, leaving their effect to
 * the receiver. The channel button looks up its captions once when built, then moves to the next
 * channel on each click and passes the focus to the chat input.
 */
#include "windows/chat/control_buttons.h"

#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"

namespace {

// The ninth caption repeats the first; ChannelCaption replaces it with the privileged one for
// roles that have that right.
constexpr const char* kNormalCaptions[Twb_DlgButton::kChannels] = {
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈",
    "队伍交谈", "好友交谈", "客服中心", "千里传音"};
constexpr const char* kMatchCaptions[4] = {"千里传音", "桌频交谈", "队伍交谈", "点人密频"};
constexpr const char* kPrivilegedCaption = "天外飞仙";
constexpr int32_t kDragOffset = 18;

}  // namespace

// The match server is tested before the privilege, so channel 8 has no caption there, nor has any
// other channel from 4 up.
const char* ChannelCaption(int32_t channel, bool matchServer, bool privileged) {
  if (channel < 0 || channel >= Twb_DlgButton::kChannels) return "";
  if (matchServer) return channel < 4 ? kMatchCaptions[channel] : "";
  if (channel == 8 && privileged) return kPrivilegedCaption;
  return kNormalCaptions[channel];
}

// ---- Twb_TagButton ----

void Twb_TagButton::SetCommand(int32_t number) {
  Command = number;
  Empty = true;
  Picture = -1;
  if (number == -1) return;
  // The thousands are the group and the rest is the index: 8012 gives group 8 and index 12, and so
  // the icon of group 6, index 12.
  const int32_t group = number / 1000;
  // Group 8 shows the pictures of group 6.
  Picture = Reach<ChatPort>().CommandIcon(group == 8 ? 6 : group, number - group * 1000);
  Empty = Picture == -1;
}

// Picture is left as it is, so the caller has to set one that fits the command.
void Twb_TagButton::SetCommandRaw(int32_t number) {
  Command = number;
  Empty = false;
}

void Twb_TagButton::Paint() {
  if (Empty) return;
  ReleaseIfDue();
  const Point at = Dragging && MenuHandler
                       ? Point{MenuHandler->MouseX - kDragOffset, MenuHandler->MouseY - kDragOffset}
                       : ScreenPos();
  // The button's states lie side by side in the picture, each one Width wide.
  const int32_t left = State * Width;
  DrawKitPictureRect(Picture, at.x, at.y, Rect{left, 0, left + Width, Height}, true);
  DrawCaption();
}

void Twb_TagButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // A dragged button does not claim the mouse, so that RightMouseUp finds the widget beneath it
  // and not the button itself.
  if (!Empty && !Dragging && MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Twb_TagButton::ShowHint() {
  if (Empty || Dragging) return;
  const std::string name = Reach<ChatPort>().CommandName(Command);
  if (name.empty()) return;
  const Point at = ScreenPos();
  // The box allows 8 pixels per byte of the name plus 4: a name of 8 bytes gets 68.
  FillKitRect(Rect{at.x, at.y, at.x + int32_t(name.size()) * 8 + 4, at.y + 19}, 0xFFE0);
  DrawKitText(0, at.x + 2, at.y + 2, 1, name, 15, 400, 0, 0x0841, 0);
}

void Twb_TagButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  if (Empty) return;
  Twb_Button::MouseDown(shift, x, y);
  FireEvent(OnCommand, Command);
}

void Twb_TagButton::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Empty) return;
  Dragging = true;
  if (MenuHandler) MenuHandler->RightDragSource = this;
  Reach<KitPort>().SetCursorCarrying(true, false);
  FireEvent(OnDragStart);
}

// The drag state is cleared before OnDrop fires. The target passed on is null when the mouse is
// over no widget, and handlers must allow for that.
void Twb_TagButton::RightMouseUp(TShiftState, int32_t, int32_t) {
  if (!Dragging) return;
  Dragging = false;
  Twb_GrBasic* target = nullptr;
  if (MenuHandler) {
    MenuHandler->RightDragSource = nullptr;
    target = MenuHandler->MouseOverWidget();
  }
  Reach<KitPort>().SetCursorCarrying(false, false);
  FireEvent(OnDrop, this, target);
}

// ---- Twb_DlgButton ----

Twb_DlgButton::Twb_DlgButton(Twb_GrBasic* parent) : Twb_Button(parent) {
  SetBounds(182, -20, 76, 20);
  FontColor = 0xFFE0;
  // Both conditions are read once here, so a later change of privilege does not alter the captions
  // of an existing button.
  const bool match = MatchServerChatMode();
  const bool privileged = Reach<ShellPort>().OwnRoleState().privileged;
  for (int32_t channel = 0; channel < kChannels; ++channel) {
    Captions[size_t(channel)] = ChannelCaption(channel, match, privileged);
  }
  ShowChannel(0);
}

void Twb_DlgButton::ShowChannel(int32_t channel) {
  Channel = channel;
  SetCaption(channel >= 0 && channel < kChannels ? Captions[size_t(channel)] : std::string());
}

void Twb_DlgButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void Twb_DlgButton::MouseDown(TShiftState, int32_t, int32_t) {
  int32_t channel = Channel + 1;
  if (channel >= (Reach<ShellPort>().OwnRoleState().privileged ? 9 : 8)) channel = 0;
  // On a match server clicks run through 0, 1, 2 and back to 0.
  if (MatchServerChatMode() && channel >= 3) channel = 0;
  // The main window sets two of the three bytes that hold channels 7 and 8 back from the
  // button, so it always wraps there: those two are reached through the pop-up and the panel.
  if (channel >= 7) channel = 0;
  ShowChannel(channel);
  if (!ControlForm) return;
  // The channel has already changed at this point; just the focus is held back while the form is
  // hidden and the war bar takes it.
  if (!ControlForm->Visible && Reach<WarPort>().WarBarTakesFocus()) return;
  if (MenuHandler) MenuHandler->SetFocus(ControlForm->Input);
}
