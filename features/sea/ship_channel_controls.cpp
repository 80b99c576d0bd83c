/*
 * Keeps the chat controls of the ship screens in step with ControlForm. A button press or a pop-up
 * choice sets the screen's button, then the control bar's button, and after that the focus moves
 * to the chat line. That line has no sending or history of its own: it copies its text into
 * ControlForm's input and reads the outcome back. Where the control bar is missing, the mirroring
 * is skipped.
 */
#include "features/sea/ship_channel_controls.h"

#include "base/port.h"
#include "features/sea/panel/boat_menu_temp.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/yard/build_stock.h"
#include "platform/keys.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"

namespace {

constexpr int32_t kShipChannelLast = 6, kShipChannelLastExtra = 7;
constexpr int32_t kShipPopRows = 8, kShipPopRestrictedRows = 3;
constexpr int32_t kShipPopRowHeight = 18;
constexpr int32_t kShipTalkLog = 3;
constexpr int32_t kShipChannels = 9, kShipWhisperChannel = 1;

struct ShipPopPlace {
  int32_t left, top;
};
// By owner kind 1..3.
constexpr ShipPopPlace kShipPopPlaces[] = {{152, 322}, {140, 406}, {140, 406}};

// In the match server's chat mode the pop-up offers three rows, except on maps 17334 to 17336,
// which keep all eight.
bool ShipPopRestricted() {
  const uint16_t map = Reach<MenPort>().OwnMan().map;
  return MatchServerChatMode() && !(map >= 17334 && map <= 17336);
}

}  // namespace

// Channel 6 goes to 0, or to 7 with the extra channel; a channel past the last, such as 8, also
// comes back to 0.
int32_t NextShipChannel(int32_t channel, bool extraChannel) {
  const int32_t next = channel + 1;
  return next > (extraChannel ? kShipChannelLastExtra : kShipChannelLast) || next < 0 ? 0 : next;
}

void MirrorControlBarChannel(int32_t channel) {
  if (ControlForm && ControlForm->ChannelButton) ControlForm->ChannelButton->ShowChannel(channel);
}

void StepShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine) {
  const bool extra = Reach<ShellPort>().OwnRoleState().privileged;
  button.ShowChannel(NextShipChannel(button.Channel, extra));
  MirrorControlBarChannel(button.Channel);
  if (MenuHandler && chatLine) MenuHandler->SetFocus(chatLine);
  KeepHoldLowerArrowsHidden();
}

TVorn_DlgButton::TVorn_DlgButton(Twb_GrBasic* parent, Twb_Editor* chatLine)
    : Twb_DlgButton(parent), ChatLine(chatLine) {}

void ShowShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine, int32_t channel) {
  button.ShowChannel(channel);
  MirrorControlBarChannel(channel);
  if (MenuHandler && chatLine) MenuHandler->SetFocus(chatLine);
}

void PickShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine, int32_t channel) {
  if (channel < 0 || channel >= kShipChannels) return;
  ShowShipChannel(button, chatLine, channel);
  // Must follow ShowShipChannel, which puts the focus on the chat line; the other order would take
  // it away from the name field.
  if (channel == kShipWhisperChannel && SelectTalkerForm) SelectTalkerForm->FocusEditor();
}

void TalkToShipPlayer(const KitPlayer& player) {
  if (ControlForm) ControlForm->TalkPartner = player.id;
  if (NoteForm) NoteForm->AddLogLine("交谈对象设为 " + player.name, kShipTalkLog, true, -1);
}

bool TalkToShipPlayerNamed(const std::string& name) {
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerByName(name, player)) {
    Reach<ChatPort>().AddNotice(name + " 不在游戏中", 0);
    return false;
  }
  TalkToShipPlayer(player);
  return true;
}

void TVorn_ShipChatLine::KeyDown(uint16_t& key, TShiftState shift) {
  // Without the control bar's line, Enter and the page keys get the plain editor's treatment.
  if (!ControlForm || !ControlForm->Input) return Twb_Editor::KeyDown(key, shift);
  if (key == platform::kVkReturn) return Send();
  if (key == platform::kVkPrior || key == platform::kVkNext) {
    return StepHistory(key == platform::kVkPrior);
  }
  Twb_Editor::KeyDown(key, shift);
}

void TVorn_ShipChatLine::Send() {
  if (!ControlForm || !ControlForm->Input) return;
  ControlForm->Input->SetText(RawText);
  ControlForm->SendChatLine();
  // An unchanged text in the bar means it did not take the line, so the player's text stays for
  // another try.
  if (ControlForm->Input->RawText != RawText) Clear();
}

void TVorn_ShipChatLine::StepHistory(bool back) {
  if (!ControlForm || !ControlForm->Input) return;
  if (back) {
    ControlForm->HistoryPrevious();
  } else {
    ControlForm->HistoryNext();
  }
  SetText(ControlForm->Input->RawText);
}

void TVorn_DlgButton::MouseDown(TShiftState, int32_t, int32_t) {
  StepShipChannel(*this, ChatLine);
}

TVorn_ChannelPop::TVorn_ChannelPop(ChannelPopOwner owner) : Owner(owner) {
  // Owners count from 1, the table from 0.
  const ShipPopPlace& place = kShipPopPlaces[uint8_t(owner) - 1];
  Left = place.left;
  Top = place.top;
}

void TVorn_ChannelPop::MouseDown(TShiftState, int32_t, int32_t) {
  if (!MenuHandler) return;
  const bool restricted = ShipPopRestricted();
  const int32_t rows = restricted ? kShipPopRestrictedRows : kShipPopRows;
  // The three restricted rows start 100 lower than the full list.
  const int32_t first = Top + (restricted ? 114 : 14);
  const int32_t x = MenuHandler->MouseX, y = MenuHandler->MouseY;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t top = first + kShipPopRowHeight * row;
    // For the hold, Top is 322 and the full list starts at 336, so a pointer at y 360 falls in row
    // 1, which spans 354 to 372. The row number is itself the channel passed on; a press outside
    // the rows changes nothing.
    if (!Rect{Left + 12, top, Left + 76, top + kShipPopRowHeight}.Contains(x, y)) continue;
    switch (Owner) {
      case ChannelPopOwner::kHold:
        if (BuildStock) BuildStock->SelectChannel(row);
        break;
      case ChannelPopOwner::kSailingPanel:
        if (CtrlBoat) CtrlBoat->SelectChannel(row);
        break;
      case ChannelPopOwner::kFerryBar:
        if (BoatMenuTemp) BoatMenuTemp->SelectChannel(row);
        break;
    }
    KeepHoldLowerArrowsHidden();
    return;
  }
}
