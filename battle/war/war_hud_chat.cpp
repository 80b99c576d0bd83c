/*
 * Runs the war HUD's chat line: sending, the history ring, the channel and the whisper target.
 * Each channel change here ends in ShowChannel, which stores the channel and updates the button;
 * SetChannel adds the focus, and SelectChannel also the partner form. CurrentWarChatEdit lets
 * outside code reach the line through ShownWarChatEdit.
 */
#include "battle/war/war_hud_chat.h"

#include "battle/war/war_hud_state.h"
#include "platform/keys.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"

namespace {

constexpr int32_t kWhisperChannel = 1;
constexpr int32_t kTargetByIdLog = 3, kTargetByNameLog = 2;

// The one chat line of the HUD; its destructor forgets it.
Twb_WarChatEdit* CurrentWarChatEdit = nullptr;

bool IsWarChannel(int32_t channel) {
  return channel >= 0 && channel < Twb_WarChatEdit::kChannels;
}

void FocusWarChat(Twb_WarChatEdit& edit) {
  if (MenuHandler) MenuHandler->SetFocus(&edit);
}

}  // namespace

void CreateWarChatControls(Twb_Form& hud) {
  auto* edit = new Twb_WarChatEdit(&hud);
  edit->SetBounds(606, 136, 186, 20);
  edit->ChannelPopupButton = new Twb_Button(&hud);
  edit->ChannelPopupButton->SetBounds(510, 136, 18, 18);
  edit->ChannelPopupButton->Picture = FindKitPicture("yu026");
  edit->ChannelPopupButton->OnClick = [] { Reach<ChatPort>().OpenChannelPopup(); };
  edit->ChannelButton = Reach<ChatPort>().MakeChannelButton(hud);
  if (edit->ChannelButton) edit->ChannelButton->SetBounds(528, 136, 76, 20);
  // Shown without the focus, which stays with the battle's keys.
  if (WarHud) edit->ShowChannel(WarHud->Channel);
}

Twb_WarChatEdit* ShownWarChatEdit() {
  Twb_WarChatEdit* edit = CurrentWarChatEdit;
  return edit && edit->Parent && edit->Parent->Visible ? edit : nullptr;
}

Twb_WarChatEdit::Twb_WarChatEdit(Twb_GrBasic* parent) : Twb_Editor(parent) {
  SetMaxLength(kMaxLine);
  OnEnter = [this] { SendLine(); };
  CurrentWarChatEdit = this;
}

Twb_WarChatEdit::~Twb_WarChatEdit() {
  // Compared first, so that an old line destroyed after a new one was made does not make the new
  // one forgotten.
  if (CurrentWarChatEdit == this) CurrentWarChatEdit = nullptr;
}

void Twb_WarChatEdit::KeyDown(uint16_t& key, TShiftState shift) {
  // Both keys return early, so the base editor does not handle them as well.
  if (key == platform::kVkUp) return HistoryPrevious();
  if (key == platform::kVkDown) return HistoryNext();
  Twb_Editor::KeyDown(key, shift);
}

void Twb_WarChatEdit::SendLine() {
  if (!WarHud) return;
  WarHudState& hud = *WarHud;
  if (!Reach<ChatPort>().SendWarChatLine(*this, hud.Channel, hud.TalkTargetId, hud.LastSendTick)) {
    return;
  }
  const int32_t size = int32_t(hud.History.size());
  // The line replaces whatever the slot at HistoryPos held. Up and Down move the same position:
  // with it at 3, two steps up show entry 1, and a line sent then is stored in slot 1.
  hud.History[size_t(hud.HistoryPos)] = RawText;
  hud.HistoryPos = (hud.HistoryPos + 1) % size;
  Clear();
}

void Twb_WarChatEdit::HistoryPrevious() {
  if (!WarHud) return;
  const int32_t size = int32_t(WarHud->History.size());
  // Adding size keeps the index from going below 0: from position 0 it wraps to size - 1. After a
  // send the position is one past the new line, so the first Up brings that line back.
  WarHud->HistoryPos = (WarHud->HistoryPos + size - 1) % size;
  SetText(WarHud->History[size_t(WarHud->HistoryPos)]);
}

void Twb_WarChatEdit::HistoryNext() {
  if (!WarHud) return;
  const int32_t size = int32_t(WarHud->History.size());
  WarHud->HistoryPos = (WarHud->HistoryPos + 1) % size;
  SetText(WarHud->History[size_t(WarHud->HistoryPos)]);
}

void Twb_WarChatEdit::SelectChannel(int32_t channel) {
  if (!IsWarChannel(channel)) return;
  SetChannel(channel);
  if (channel == kWhisperChannel) Reach<ChatPort>().OpenTalkerForm();
}

void Twb_WarChatEdit::SetChannel(int32_t channel) {
  if (ShowChannel(channel)) FocusWarChat(*this);
}

bool Twb_WarChatEdit::ShowChannel(int32_t channel) {
  if (!IsWarChannel(channel) || !WarHud) return false;
  // The channel is stored even when there is no button to show it.
  WarHud->Channel = channel;
  if (ChannelButton) Reach<ChatPort>().ShowButtonChannel(*ChannelButton, channel);
  return true;
}

void Twb_WarChatEdit::SetTalkTargetByName(bool confirmed, const std::string& name) {
  if (!confirmed || !WarHud) return;
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerByName(name, player)) {
    // The former target and channel stay as they were.
    Reach<ChatPort>().AddNotice(name + " 不在游戏中", 0);
    return;
  }
  WarHud->TalkTargetId = player.id;
  Reach<ChatPort>().AddLogLine("交谈对象设为 " + name, kTargetByNameLog, 1, -1);
  SetChannel(kWhisperChannel);
}

void Twb_WarChatEdit::SetTalkTarget(int32_t playerId) {
  KitPlayer player;
  // An unknown id is ignored without a notice, unlike an unknown name.
  if (!WarHud || !Reach<MenPort>().FindPlayerById(playerId, player)) return;
  WarHud->TalkTargetId = playerId;
  Reach<ChatPort>().AddLogLine("交谈对象设为 " + player.name, kTargetByIdLog, 1, -1);
  SetChannel(kWhisperChannel);
}

void Twb_WarChatEdit::TakeButtonChannel() {
  // The result is not needed: the line takes the focus even if no channel was taken over.
  if (ChannelButton) ShowChannel(Reach<ChatPort>().ButtonChannel(*ChannelButton));
  FocusWarChat(*this);
}
