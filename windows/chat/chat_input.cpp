// The chat input of the control bar: from the Enter key to the request on the wire, with the
// checks before a line may go out, the masking of forbidden words, the own echo in the message
// log, the input history, the channel and the whisper partner.
#include <algorithm>

#include "base/now_time.h"
#include "base/talk_gates.h"
#include "base/text_utils.h"
#include "net/byte_helpers.h"
#include "net/commute.h"
#include "net/gm_order.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_mail.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "world/scene/jail_maps.h"

namespace {

constexpr uint16_t kComaLimit = 70;
constexpr size_t kComaState = 9;
constexpr int32_t kServiceChannel = 7;
constexpr int32_t kMatchWhisperChannel = 3;
constexpr size_t kNearIdsInView = 251, kNearIdsAround = 250;
constexpr int32_t kAroundX = 400, kAroundY = 300;
constexpr int32_t kSectWater = 2, kMaskedWorldWater = 5;
constexpr int64_t kWaterFreeCombatExp = 100;
constexpr uint8_t kMatchTalk = 46, kMatchWhisper = 47, kMatchFamily = 49;

void Notice(const char* text) {
  if (NoteForm) NoteForm->AddNotice(text, 0);
}

// Match-server maps on which the normal channels hold.
bool OnMatchCommonMap() {
  const int32_t map = Reach<MenPort>().OwnMan().map;
  return map >= 17334 && map <= 17336;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ItemLinks(const Twb_Editor& input) {
  return input.GetItemLinkData();
}

void SendMatchRequest(uint8_t sub, const std::string& tail) {
  if (Commute) Commute->Send(RequestBytes(kMatchFamily).Byte(sub).Text(tail).str());
}

}  // namespace

std::string Twb_ControlForm::MaskDirtyWords(const std::string& text, const std::string& upperText) {
  return Reach<ShellPort>().MaskDirtyWords(text, upperText);
}

int32_t Twb_ControlForm::Channel() const {
  return ChannelButton->Channel;
}

void Twb_ControlForm::SendChatLine() {
  const uint32_t now = wb_NowTime;
  if (now - LastSendTime < kChatGapMs) return;
  if (Reach<ShellPort>().HasDirtyWord(Input->RawText)) {
    Input->SetText(MaskDirtyWords(Input->RawText, UpperCaseText(Input->RawText)));
  }
  if (Reach<ShellPort>().OwnRoleState().states[kComaState] > kComaLimit) {
    Notice("昏迷中......");
    return;
  }
  if (Input->RawText.empty()) return;
  LastSendTime = now;
  const int32_t channel = Channel();
  if (channel != kServiceChannel && !MayTalk()) return;
  Input->SetText(MaskDirtyWords(Input->RawText, Input->RawText));
  const std::string said = Input->RawText;
  const std::string upper = Input->LinkCount == 0 ? UpperCaseText(said) : std::string();
  if (IsJailMap(uint16_t(Reach<MenPort>().OwnMan().map)) &&
      (channel == 0 || channel == 3 || channel == 4 || channel == 5)) {
    Notice("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道");
    return;
  }
  if (NoteForm) NoteForm->ShowChatAgain();
  const std::string masked = MaskDirtyWords(said, upper);
  const bool sent = MaskedChatMode()        ? SendMasked(channel, said, masked)
                    : MatchServerChatMode() ? SendMatch(channel, said, masked)
                                            : SendNormal(channel, said, masked);
  if (sent) StoreSentLine();
}

void Twb_ControlForm::StoreSentLine() {
  InputHistory[size_t(HistoryIndex)] = Input->RawText;
  HistoryIndex = (HistoryIndex + 1) % kHistorySize;
  Input->Clear();
}

bool Twb_ControlForm::SendNormal(int32_t channel, const std::string& said,
                                 const std::string& masked) {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  const bool open = MayTalkInPublic();
  switch (channel) {
    case 0:
      if (!open || !PassesRepeatGuard(said)) return false;
      Reach<ShellPort>().TalkWorld(masked);
      Echo("<全>", 1, said, false);
      return true;
    case 1:
      return SendWhisper(said, masked, [](int32_t id, const std::string& text) {
        Reach<ShellPort>().TalkPrivate(id, text);
      });
    case 2:
      return SendNear("<轻>", said, masked);
    case 3:
      if (!open || role.sect == 0) return false;
      if (role.attributes[54] < kSectWater && !role.waterExempt) {
        Notice("饮水度不足");
        return true;
      }
      Reach<ShellPort>().TalkSect(masked);
      Echo("<门>", 4, said, false);
      if (!role.waterExempt && !role.skillWaterFlag && !role.cartAttached) {
        Reach<RolePort>().SpendWater(kSectWater);
      }
      return true;
    case 4:
      if (!open || role.organisation == 0) return false;
      Reach<ShellPort>().TalkOrganisation(masked);
      Echo("<组>", 5, said, false);
      return true;
    case 5:
      if (!open || !role.inParty) return false;
      Reach<ShellPort>().TalkParty(masked);
      Echo("<队>", 6, said, false);
      return true;
    case 6:
      return SendFriends(said, masked);
    case 7:
      Reach<ShellPort>().TalkSpecial(masked);
      Echo("<客>", 7, said, false);
      return true;
    case 8:
      if (!open) return false;
      Reach<ShellPort>().TalkChannel2(masked);
      Echo("<仙>", 0, said, true);
      return true;
    default:
      return true;
  }
}

bool Twb_ControlForm::SendMasked(int32_t channel, const std::string& said,
                                 const std::string& masked) {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  const bool drinks = role.attributes[43] > kWaterFreeCombatExp;
  switch (channel) {
    case 0:
      if (!MayTalkInPublic()) return false;
      if (drinks && role.attributes[54] < kMaskedWorldWater && !role.waterExempt) {
        Notice("饮水度不足");
        return true;
      }
      if (!PassesRepeatGuard(said)) return false;
      Reach<ShellPort>().TalkWorld(masked);
      Echo("<全>", 1, said, false);
      if (drinks && !role.waterExempt && !role.skillWaterFlag && !role.cartAttached) {
        Reach<RolePort>().SpendWater(kMaskedWorldWater);
      }
      return true;
    case 2:
      return SendNear("<轻>蒙面人: ", said, masked);
    case 4:
      if (!MayTalkInPublic() || role.organisation == 0) return false;
      if (role.attributes[54] < kSectWater && !role.waterExempt) {
        Notice("饮水度不足");
        return true;
      }
      Reach<ShellPort>().TalkOrganisation(masked);
      Echo("<组>", 5, said, false);
      return true;
    case 5:
      Reach<ShellPort>().TalkParty(masked);
      Echo("<队>", 6, said, false);
      return true;
    case 7:
    case 8:
      return true;
    default:
      return SendNormal(channel, said, masked);
  }
}

bool Twb_ControlForm::SendMatch(int32_t channel, const std::string& said,
                                const std::string& masked) {
  switch (channel) {
    case 0:
      if (!MayTalkInPublic() || !PassesRepeatGuard(said)) return false;
      SendMatchRequest(kMatchTalk, std::string(1, char(1)) + masked);
      Echo("<全>", 1, said, true);
      return true;
    case 1:
      SendMatchRequest(kMatchTalk, std::string(1, char(2)) + masked);
      Echo("<桌>", 7, said, true);
      return true;
    case 2:
      if (!MayTalkInPublic()) return false;
      SendMatchRequest(kMatchTalk, std::string(1, char(3)) + masked);
      Echo("<队>", 5, said, true);
      return true;
    case kMatchWhisperChannel:
      return SendWhisper(said, masked, [](int32_t id, const std::string& text) {
        SendMatchRequest(kMatchWhisper, PackLong(id) + text);
      });
    default:
      return true;
  }
}

template <class Request>
bool Twb_ControlForm::SendWhisper(const std::string& said, const std::string& masked,
                                  Request request) {
  KitPlayer partner;
  if (TalkPartner == 0) {
    Notice("未选定交谈对象");
  } else if (!Reach<MenPort>().FindPlayerById(TalkPartner, partner)) {
    Notice("此人不在线上");
  } else {
    request(TalkPartner, masked);
    const std::string line =
        "<密>" + Reach<ShellPort>().OwnRoleState().name + "->" + partner.name + ": " + said;
    if (NoteForm) NoteForm->AddLogLine(line, 3, MatchServerChatMode(), -1);
    if (!Reach<ShellPort>().WhisperOpen()) Notice("你的密频没有打开喔！");
  }
  return true;
}

bool Twb_ControlForm::SendNear(const std::string& echo, const std::string& said,
                               const std::string& masked) {
  const std::string passengers = Reach<ShellPort>().OwnRoleState().vehicle != 0
                                     ? Reach<ScenePort>().PassengerList()
                                     : std::string();
  if (!passengers.empty()) {
    if (MsgSender) MsgSender->SendTalkNear(ItemLinks(*Input), passengers + masked);
  } else {
    const int32_t mode = Reach<ScenePort>().SceneMode();
    const bool around = mode == 2 || mode == 3 || mode == 5;
    Reach<ShellPort>().SendTalkToIds(
        around ? Reach<MenPort>().ManIdsAround(kAroundX, kAroundY, kNearIdsAround)
               : Reach<MenPort>().VisibleManIds(kNearIdsInView),
        masked);
  }
  const bool named = echo == "<轻>";
  if (NoteForm) {
    NoteForm->AddLogLine(
        named ? echo + Reach<ShellPort>().OwnRoleState().name + ": " + said : echo + said, 7, false,
        -1);
  }
  Reach<MenPort>().ShowOwnTalkBubble(said);
  return true;
}

bool Twb_ControlForm::SendFriends(const std::string& said, const std::string& masked) {
  const std::vector<FriendEntry> friends = Reach<ShellPort>().Friends();
  const bool chosen = std::any_of(friends.begin(), friends.end(),
                                  [](const FriendEntry& f) { return f.mark == kFriendTick; });
  if (!chosen) {
    Notice("请在好友名单设定交谈的朋友");
    return true;
  }
  if (MsgSender) MailSender()->SendTalkFriends(ItemLinks(*Input), masked);
  Echo("<友>", 13, said, false);
  return true;
}

bool Twb_ControlForm::PassesRepeatGuard(const std::string& said) {
  if (LastWorldText == TrimBlanks(said) || LastWorldText == said) {
    if (WorldRepeats >= 2) {
      Notice("换个话题吧");
      return false;
    }
    ++WorldRepeats;
    return true;
  }
  LastWorldText = said;
  WorldRepeats = 0;
  return true;
}

void Twb_ControlForm::Echo(const char* tag, uint8_t logChannel, const std::string& said,
                           bool linkCheck) {
  if (NoteForm) {
    NoteForm->AddLogLine(tag + Reach<ShellPort>().OwnRoleState().name + ": " + said, logChannel,
                         linkCheck, -1);
  }
}

// ---- History, channel and partner ----

void Twb_ControlForm::HistoryPrevious() {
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
  if (channel == 1 && !MatchServerChatMode() && SelectTalkerForm) SelectTalkerForm->FocusEditor();
}

void Twb_ControlForm::SetChannel(int32_t channel) {
  ChannelButton->ShowChannel(channel == 7 || channel == 8 ? 0 : channel);
  if (MenuHandler) MenuHandler->SetFocus(Input);
}

void Twb_ControlForm::SetTalkTarget(int32_t playerId) {
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerById(playerId, player)) return;
  if (Reach<SeaPort>().SailingPanelTakesTarget(playerId)) return;
  TalkPartner = playerId;
  if (NoteForm) NoteForm->AddLogLine("交谈对象设为 " + player.name, 3, true, -1);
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
  if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
}
