// The talk page: the chat channel of the next typed line, and the lists of online friends.
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/server_lists.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kHotKeyChannels = 8;

bool BarShown() {
  return ControlForm && ControlForm->Visible;
}

// The sailing panel or the ship hold takes the channel, else the control bar while it shows.
void SelectOnTarget(int32_t channel) {
  if (Reach<SeaPort>().SelectShipChannel(channel, false)) return;
  if (BarShown()) ControlForm->SelectChannel(channel);
}

// The next channel whose hot key is on, after the current one and wrapping from 7 to 0.
void CycleChannel() {
  if (MatchServerChatMode()) {
    if (!ControlForm) return;
    const int32_t current = ControlForm->Channel();
    ControlForm->SetChannel(current == 0 || current == 1 ? current + 1 : 0);
    return;
  }
  const int32_t shipChannel = Reach<SeaPort>().ShipChannel();
  if (shipChannel < 0 && !BarShown()) return;
  const int32_t current = shipChannel >= 0 ? shipChannel : ControlForm->Channel();
  const std::array<uint8_t, 8> flags = Reach<ShellPort>().HotKeyFlags();
  for (int32_t step = 1; step <= kHotKeyChannels; ++step) {
    const int32_t channel =
        ((current < 0 || current >= kHotKeyChannels ? -1 : current) + step) % kHotKeyChannels;
    if (channel == current) return;
    if (flags[size_t(channel)] == 0) continue;
    if (shipChannel >= 0) {
      Reach<SeaPort>().SelectShipChannel(channel, true);
    } else {
      ControlForm->SetChannel(channel);
    }
    return;
  }
}

}  // namespace

void RunTalkCommand(int32_t command) {
  switch (command) {
    case 1001:
    case 1002:
      if (!MatchServerChatMode()) SelectOnTarget(command - 1000);
      return;
    case 1005:
      if (MatchServerChatMode()) {
        if (ControlForm) ControlForm->SelectChannel(2);
        return;
      }
      SelectOnTarget(5);
      return;
    case 1000:
    case 1003:
    case 1004:
    case 1006:
      SelectOnTarget(command - 1000);
      return;
    case 1009:
      ShowServerList(255, 101, {});
      return;
    case 1010:
      CycleChannel();
      return;
    case 1012:
      if (OwnRoleId() >= 1100) return;
      if (Reach<SeaPort>().ShipChannel() >= 0 && Reach<SeaPort>().SelectShipChannel(8, false))
        return;
      if (BarShown()) ControlForm->SelectChannel(8);
      return;
    default:
      return;
  }
}
