#include "features/sea/ship_channel_controls.h"

#include "base/port.h"
#include "features/sea/yard/build_stock.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"

namespace {

constexpr int32_t kShipChannelLast = 6, kShipChannelLastExtra = 7;
constexpr int32_t kShipPopRows = 8, kShipPopRestrictedRows = 3;
constexpr int32_t kShipPopRowHeight = 18;

struct ShipPopPlace {
  int32_t left, top;
};
// By owner kind 1..3.
constexpr ShipPopPlace kShipPopPlaces[] = {{152, 322}, {140, 406}, {140, 406}};

bool ShipPopRestricted() {
  const uint16_t map = Reach<MenPort>().OwnMan().map;
  return MatchServerChatMode() && !(map >= 17334 && map <= 17336);
}

}  // namespace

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

void TVorn_DlgButton::MouseDown(TShiftState, int32_t, int32_t) {
  StepShipChannel(*this, ChatLine);
}

TVorn_ChannelPop::TVorn_ChannelPop(ChannelPopOwner owner) : Owner(owner) {
  const ShipPopPlace& place = kShipPopPlaces[uint8_t(owner) - 1];
  Left = place.left;
  Top = place.top;
}

void TVorn_ChannelPop::MouseDown(TShiftState, int32_t, int32_t) {
  if (!MenuHandler) return;
  const bool restricted = ShipPopRestricted();
  const int32_t rows = restricted ? kShipPopRestrictedRows : kShipPopRows;
  const int32_t first = Top + (restricted ? 114 : 14);
  const int32_t x = MenuHandler->MouseX, y = MenuHandler->MouseY;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t top = first + kShipPopRowHeight * row;
    if (!Rect{Left + 12, top, Left + 76, top + kShipPopRowHeight}.Contains(x, y)) continue;
    switch (Owner) {
      case ChannelPopOwner::kHold:
        if (BuildStock) BuildStock->SelectChannel(row);
        break;
      case ChannelPopOwner::kSailingPanel:
        NotBuilt("TVorn_BoatMenu.SelectChannel");
        break;
      case ChannelPopOwner::kFerryBar:
        NotBuilt("TVorn_BoatMenuTemp.SelectChannel");
        break;
    }
    KeepHoldLowerArrowsHidden();
    return;
  }
}
