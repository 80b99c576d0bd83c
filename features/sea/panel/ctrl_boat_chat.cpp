/*
 * Connects the sailing panel's chat controls to the ship channel functions, skipping a control
 * that is missing, and switches to the whisper channel once a talk target has been set.
 */
#include "base/port.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/ship_channel_controls.h"
#include "ui/ports/men_port.h"
#include "ui/wb_menu.h"

namespace {

constexpr int32_t kPanelChannels = 9;
constexpr int32_t kPanelWhisperChannel = 1;

}  // namespace

void TVorn_CtrlBoat::SendChatLine() {
  if (ChatLine) ChatLine->Send();
}

void TVorn_CtrlBoat::OpenChannelList() {
  if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
}

void TVorn_CtrlBoat::ShowChannel(int32_t entry) {
  // Entries run from 0 to 8, so 9 is ignored.
  if (entry < 0 || entry >= kPanelChannels || !ChannelDropDown) return;
  ShowShipChannel(*ChannelDropDown, ChatLine, entry);
}

void TVorn_CtrlBoat::SelectChannel(int32_t entry) {
  if (ChannelDropDown) PickShipChannel(*ChannelDropDown, ChatLine, entry);
}

void TVorn_CtrlBoat::SetTalkTarget(int32_t playerId) {
  KitPlayer player;
  // An id that finds no player leaves talk target and channel unchanged.
  if (!Reach<MenPort>().FindPlayerById(playerId, player)) return;
  TalkToShipPlayer(player);
  ShowChannel(kPanelWhisperChannel);
}

void TVorn_CtrlBoat::SetTalkTargetByName(const std::string& name) {
  if (TalkToShipPlayerNamed(name)) ShowChannel(kPanelWhisperChannel);
}
