// The chat input of the control bar: its Enter (sent by the shared chat sending), the masking of
// forbidden words, the input history, the channel and the whisper partner.
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/chat_sender.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"

namespace {

// Match-server mode whispers on this channel, since channel 1 carries another kind of talk there;
// the ordinary mode whispers on 1.
constexpr int32_t kMatchWhisperChannel = 3;

// Match-server maps on which the normal channels hold.
bool OnMatchCommonMap() {
  const int32_t map = Reach<MenPort>().OwnMan().map;
  return map >= 17334 && map <= 17336;
}

}  // namespace

std::string Twb_ControlForm::MaskDirtyWords(const std::string& text, const std::string& upperText) {
  return Reach<ShellPort>().MaskDirtyWords(text, upperText);
}

int32_t Twb_ControlForm::Channel() const {
  return ChannelButton->Channel;
}

void Twb_ControlForm::SendChatLine() {
  const int32_t channel = Channel();
  // A true result means the line is used up, not that it went out: a whisper without a partner is
  // also stored and cleared, while false leaves the text in the input.
  if (SendChatText({*Input, channel, TalkPartner, LastSendTime, WorldRepeat})) StoreSentLine();
}

// Keeps the text as the sender left it in the input, so forbidden words are already masked, and
// must read it before the input is cleared. HistoryIndex is both the write slot and the browsing
// position.
void Twb_ControlForm::StoreSentLine() {
  InputHistory[size_t(HistoryIndex)] = Input->RawText;
  HistoryIndex = (HistoryIndex + 1) % kHistorySize;
  Input->Clear();
}

// ---- History, channel and partner ----

void Twb_ControlForm::HistoryPrevious() {
  // Adding the size first keeps the remainder from going negative: from slot 0 the step leads to
  // kHistorySize - 1.
  HistoryIndex = (HistoryIndex + kHistorySize - 1) % kHistorySize;
  Input->SetText(InputHistory[size_t(HistoryIndex)]);
}

void Twb_ControlForm::HistoryNext() {
  HistoryIndex = (HistoryIndex + 1) % kHistorySize;
  Input->SetText(InputHistory[size_t(HistoryIndex)]);
}

void Twb_ControlForm::SelectChannel(int32_t channel) {
  ChannelButton->ShowChannel(channel);
  if (MenuHandler) MenuHandler->SetFocus(Input);
  // Comes after the input's own focus request, so the talker window's request is the later one.
  // Match-server mode is left out because channel 1 is no whisper there.
  if (channel == 1 && !MatchServerChatMode() && SelectTalkerForm) SelectTalkerForm->FocusEditor();
}

void Twb_ControlForm::SetChannel(int32_t channel) {
  // Channels 7 and 8 fall back to 0 here, whereas SelectChannel shows them as given.
  ChannelButton->ShowChannel(channel == 7 || channel == 8 ? 0 : channel);
  if (MenuHandler) MenuHandler->SetFocus(Input);
}

// An unknown id changes nothing. The sailing panel is asked before the partner is set, so a target
// it takes leaves partner and channel as they were.
void Twb_ControlForm::SetTalkTarget(int32_t playerId) {
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerById(playerId, player)) return;
  if (Reach<SeaPort>().SailingPanelTakesTarget(playerId)) return;
  TalkPartner = playerId;
  if (NoteForm) NoteForm->AddLogLine("交谈对象设为 " + player.name, 3, true, -1);
  // The three common maps keep channel 1 even in match-server mode.
  SetChannel(MatchServerChatMode() && !OnMatchCommonMap() ? kMatchWhisperChannel : 1);
}

void Twb_ControlForm::SetTalkTargetByName(bool confirmed, const std::string& name) {
  if (!confirmed) return;
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerByName(name, player)) {
    if (NoteForm) NoteForm->AddNotice(name + " 不在游戏中", 0);
    return;
  }
  if (Reach<SeaPort>().SailingPanelTakesName(name)) return;
  TalkPartner = player.id;
  if (NoteForm) NoteForm->AddLogLine("交谈对象设为 " + name, 2, true, -1);
  SetChannel(1);
}

void Twb_ControlForm::OpenChannelPop() {
  OpenChannelPopup();
}
