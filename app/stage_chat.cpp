// The stage controller's chat requests: the request builder's chat messages with the item
// links of the control bar's input line.
#include "app/stage_ctrl.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"

namespace {

// Gives empty text when there is no control bar, so a request then goes out without links. The
// links are read at sending time, so the input line must still hold them when a Talk method is
// called.
std::string InputLinks() {
  return ControlForm ? ControlForm->Input->GetItemLinkData() : std::string();
}

// The public channel methods differ only in the number they pass: TalkSect("hi") sends channel 4,
// the links and "hi". Without MsgSender the text is dropped and the caller is not told.
void TalkOn(uint8_t channel, const std::string& text) {
  if (MsgSender) MsgSender->SendChat(channel, InputLinks(), text);
}

}  // namespace

void Twb_StageCtrl::TalkWorld(const std::string& text) {
  TalkOn(1, text);
}
void Twb_StageCtrl::TalkChannel2(const std::string& text) {
  TalkOn(2, text);
}
void Twb_StageCtrl::TalkSect(const std::string& text) {
  TalkOn(4, text);
}
void Twb_StageCtrl::TalkOrganisation(const std::string& text) {
  TalkOn(5, text);
}
void Twb_StageCtrl::TalkParty(const std::string& text) {
  TalkOn(6, text);
}
void Twb_StageCtrl::TalkLove(const std::string& text) {
  TalkOn(11, text);
}
void Twb_StageCtrl::TalkWish(const std::string& text) {
  TalkOn(13, text);
}

void Twb_StageCtrl::TalkPrivate(int32_t playerId, const std::string& text) {
  if (MsgSender) MsgSender->SendWhisper(playerId, InputLinks(), text);
}

// Takes no links from the input line, unlike the other requests here.
void Twb_StageCtrl::TalkSpecial(const std::string& text) {
  if (MsgSender) MiscFamilySender()->SendServiceTalk(text);
}

void Twb_StageCtrl::SendTalkToIds(const std::vector<int32_t>& ids, const std::string& text) {
  if (MsgSender) MsgSender->SendTalkToIds(ids, InputLinks(), text);
}
