// The sending of a chat line: from the Enter key to the request on the wire, with the checks
// before a line may go out, the masking of forbidden words, the water a channel costs and the
// own echo in the message log.
#include "windows/chat/chat_sender.h"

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
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "world/scene/jail_maps.h"

namespace {

// The state must exceed this to block talking: 70 still talks, 71 does not.
constexpr uint16_t kComaLimit = 70;
constexpr size_t kComaState = 9;
constexpr int32_t kServiceChannel = 7;
constexpr size_t kNearIdsInView = 251, kNearIdsAround = 250, kWarNearIds = 255;
constexpr int32_t kAroundX = 400, kAroundY = 300;
constexpr int32_t kSectWater = 2, kWorldWater = 5, kWarPartyWater = 1;
constexpr size_t kWaterAttribute = 54, kTalkGradeAttribute = 43;
constexpr int64_t kWaterFreeTalkGrade = 100;
constexpr uint8_t kMatchTalk = 46, kMatchWhisper = 47, kMatchFamily = 49;
// The control bar lets one text go three times in a row, the war HUD twice.
constexpr uint8_t kBarRepeats = 2, kWarRepeats = 1;

void SenderNotice(const char* text) {
  if (NoteForm) NoteForm->AddNotice(text, 0);
}

// Strips blanks at both ends but keeps tabs and inner blanks; a text of blanks alone gives an
// empty string. For "  hi " first is 2 and the last non-blank 3, so two characters are taken.
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Without a connection nothing is sent and the caller is not told, so its echo still appears in
// the log.
void SendMatchRequest(uint8_t sub, const std::string& tail) {
  if (Commute) Commute->Send(RequestBytes(kMatchFamily).Byte(sub).Text(tail).str());
}

bool WaterExempt(const ChatRole& role) {
  return role.waterExempt;
}

// A role not exempt needs at least `need` water.
bool HasChatWater(const ChatRole& role, int32_t need) {
  // A need of 0 passes whatever the water is; otherwise the bound is inclusive, so a need of 5
  // passes with 5 and fails with 4.
  return need == 0 || WaterExempt(role) || role.attributes[kWaterAttribute] >= need;
}

// What a sent line costs, unless an exemption, the skill's water flag or a cart excuses it.
void SpendChatWater(const ChatRole& role, int32_t amount) {
  // The skill flag and the cart excuse the cost but not the need: HasChatWater ignores both, so
  // such a role with water 1 is still refused where 2 is needed.
  if (amount == 0 || WaterExempt(role) || role.skillWaterFlag || role.cartAttached) return;
  Reach<RolePort>().SpendWater(amount);
}

using GroupTalk = void (ShellPort::*)(const std::string&);

// A group channel: its membership, the water it needs and costs, its request and echo.
struct GroupChannel {
  bool member;
  // Kept apart because a channel may ask for water without using it up: the masked organisation
  // channel needs 2 and costs 0.
  int32_t need, cost;
  // A pointer to a ShellPort method lets SendGroup serve the sect, organisation and party requests
  // with one body.
  GroupTalk talk;
  const char* tag;
  uint8_t log;
};

// Handles one line. Send runs the checks and fills role_, said_ and masked_, which the channel
// methods rely on, so none of them may run before it. They return false to leave the text with the
// caller and true when the line is used up, which includes some refusals that show a notice.
class ChatLineSender {
 public:
  explicit ChatLineSender(const ChatLineState& line) : line_(line) {}

  bool Send();

 private:
  bool SendNormal(int32_t channel);
  bool SendMasked(int32_t channel);
  bool SendMatch(int32_t channel);
  bool SendWar(int32_t channel);
  // The all channel: a talk grade above 100 needs and costs water when `paid`.
  bool SendWorld(bool paid);
  bool SendGroup(const GroupChannel& group);
  bool SendNear(const std::string& echo);
  bool SendFriends();
  // The whisper to the partner; `request` sends the masked text to the partner's id.
  template <class Request>
  bool SendWhisper(Request request);
  // Refuses a text sent too often in a row on the all channel.
  bool PassesRepeatGuard();
  void Echo(const char* tag, uint8_t logChannel, bool linkCheck);

  // Held by reference, so the caller's state must outlive the sender; SendChatText keeps the
  // sender within a single call.
  const ChatLineState& line_;
  ChatRole role_;
  // said_ goes to the log echo and the talk bubble, masked_ into the requests.
  std::string said_, masked_;
};

bool ChatLineSender::Send() {
  Twb_Editor& input = line_.input;
  const uint32_t now = wb_NowTime;
  if (now - line_.lastSend < Twb_ControlForm::kChatGapMs) return false;
  if (Reach<ShellPort>().HasDirtyWord(input.RawText)) {
    // Happens before the coma check, so the input shows the masked text even when the line is then
    // refused.
    input.SetText(Twb_ControlForm::MaskDirtyWords(input.RawText, UpperCaseText(input.RawText)));
  }
  role_ = Reach<ShellPort>().OwnRoleState();
  if (role_.states[kComaState] > kComaLimit) {
    SenderNotice("昏迷中......");
    return false;
  }
  if (input.RawText.empty()) return false;
  // Set after the gap, coma and empty checks, so those refusals do not start a new gap; a refusal
  // further down does.
  line_.lastSend = now;
  const int32_t channel = line_.channel;
  // Channel 7 skips this general gate, but not the gap, coma and empty checks above.
  if (channel != kServiceChannel && !MayTalk()) return false;
  // Runs whether or not HasDirtyWord found something, and passes the text itself where the first
  // pass gave an upper-case copy. The result is put back in the input, and said_ is taken from
  // there.
  input.SetText(Twb_ControlForm::MaskDirtyWords(input.RawText, input.RawText));
  said_ = input.RawText;
  const std::string upper = input.LinkCount == 0 ? UpperCaseText(said_) : std::string();
  // Tested before the modes are told apart, so these channel numbers are barred in jail under each
  // rule set.
  if (IsJailMap(uint16_t(Reach<MenPort>().OwnMan().map)) &&
      (channel == 0 || channel == 3 || channel == 4 || channel == 5)) {
    SenderNotice("被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道");
    return false;
  }
  if (NoteForm) {
    if (line_.rules == ChatLineRules::kWarHud) {
      NoteForm->ScrollToEnd();
    } else {
      NoteForm->ShowChatAgain();
    }
  }
  masked_ = Twb_ControlForm::MaskDirtyWords(said_, upper);
  // The war HUD is settled first, so neither connection mode changes which rules its line follows.
  if (line_.rules == ChatLineRules::kWarHud) return SendWar(channel);
  return MaskedChatMode()        ? SendMasked(channel)
         : MatchServerChatMode() ? SendMatch(channel)
                                 : SendNormal(channel);
}

bool ChatLineSender::SendNormal(int32_t channel) {
  switch (channel) {
    case 0:
      // The repeat guard comes last because it counts the line: one refused by the public-talk
      // gate must not add to the repeats.
      if (!MayTalkInPublic() || !PassesRepeatGuard()) return false;
      Reach<ShellPort>().TalkWorld(masked_);
      Echo("<全>", 1, false);
      return true;
    case 1:
      return SendWhisper(
          [](int32_t id, const std::string& text) { Reach<ShellPort>().TalkPrivate(id, text); });
    case 2:
      return SendNear("<轻>");
    case 3:
      return SendGroup({role_.sect != 0, kSectWater, kSectWater, &ShellPort::TalkSect, "<门>", 4});
    case 4:
      return SendGroup({role_.organisation != 0, 0, 0, &ShellPort::TalkOrganisation, "<组>", 5});
    case 5:
      return SendGroup({role_.inParty, 0, 0, &ShellPort::TalkParty, "<队>", 6});
    case 6:
      return SendFriends();
    case 7:
      Reach<ShellPort>().TalkSpecial(masked_);
      Echo("<客>", 7, false);
      return true;
    case 8:
      if (!MayTalkInPublic()) return false;
      Reach<ShellPort>().TalkChannel2(masked_);
      Echo("<仙>", 0, true);
      return true;
    // A channel without a case sends nothing, yet counts as used up.
    default:
      return true;
  }
}

// Channels 1, 3 and 6 keep the ordinary rules through the default case; 7 and 8 use up the line
// without sending it.
bool ChatLineSender::SendMasked(int32_t channel) {
  switch (channel) {
    case 0:
      return SendWorld(true);
    case 2:
      // This echo brings its own speaker label, which makes SendNear leave out the role's name.
      return SendNear("<轻>蒙面人: ");
    case 4:
      return SendGroup(
          {role_.organisation != 0, kSectWater, 0, &ShellPort::TalkOrganisation, "<组>", 5});
    case 5:
      Reach<ShellPort>().TalkParty(masked_);
      Echo("<队>", 6, false);
      return true;
    case 7:
    case 8:
      return true;
    default:
      return SendNormal(channel);
  }
}

bool ChatLineSender::SendWar(int32_t channel) {
  switch (channel) {
    case 0:
      return SendWorld(true);
    case 4:
      return SendGroup({role_.organisation != 0, kSectWater, kSectWater,
                        &ShellPort::TalkOrganisation, "<组>", 5});
    case 5:
      return SendGroup(
          {role_.inParty, kWarPartyWater, kWarPartyWater, &ShellPort::TalkParty, "<队>", 6});
    default:
      return SendNormal(channel);
  }
}

bool ChatLineSender::SendMatch(int32_t channel) {
  switch (channel) {
    case 0:
      if (!MayTalkInPublic() || !PassesRepeatGuard()) return false;
      // The first byte of the tail, a raw 1, 2 or 3 and not a digit character, tells the talk of
      // channels 0, 1 and 2 apart under the same sub code.
      SendMatchRequest(kMatchTalk, std::string(1, char(1)) + masked_);
      Echo("<全>", 1, true);
      return true;
    case 1:
      SendMatchRequest(kMatchTalk, std::string(1, char(2)) + masked_);
      Echo("<桌>", 7, true);
      return true;
    case 2:
      if (!MayTalkInPublic()) return false;
      SendMatchRequest(kMatchTalk, std::string(1, char(3)) + masked_);
      Echo("<队>", 5, true);
      return true;
    case 3:
      return SendWhisper([](int32_t id, const std::string& text) {
        // The partner's packed id stands directly before the text.
        SendMatchRequest(kMatchWhisper, PackLong(id) + text);
      });
    default:
      return true;
  }
}

// Grade 100 talks free and 101 needs 5 water. Water is tested before the repeat guard, so a line
// refused for thirst is not counted as a repeat, and it is spent after the request has gone out.
bool ChatLineSender::SendWorld(bool paid) {
  if (!MayTalkInPublic()) return false;
  const bool drinks = paid && role_.attributes[kTalkGradeAttribute] > kWaterFreeTalkGrade;
  if (drinks && !HasChatWater(role_, kWorldWater)) {
    SenderNotice("饮水度不足");
    return true;
  }
  if (!PassesRepeatGuard()) return false;
  Reach<ShellPort>().TalkWorld(masked_);
  Echo("<全>", 1, false);
  if (drinks) SpendChatWater(role_, kWorldWater);
  return true;
}

// A non-member gets false with no notice from here, so the text stays with the caller; a thirsty
// member gets the notice and true.
bool ChatLineSender::SendGroup(const GroupChannel& group) {
  if (!MayTalkInPublic() || !group.member) return false;
  if (!HasChatWater(role_, group.need)) {
    SenderNotice("饮水度不足");
    return true;
  }
  (Reach<ShellPort>().*group.talk)(masked_);
  Echo(group.tag, group.log, false);
  SpendChatWater(role_, group.cost);
  return true;
}

// The request is a parameter so that the ordinary and match-server whispers share the partner
// checks and the echo. A missing or absent partner gives a notice and still uses up the line.
template <class Request>
bool ChatLineSender::SendWhisper(Request request) {
  KitPlayer partner;
  const int32_t id = line_.partner;
  if (id == 0) {
    SenderNotice("未选定交谈对象");
  } else if (!Reach<MenPort>().FindPlayerById(id, partner)) {
    SenderNotice("此人不在线上");
  } else {
    request(id, masked_);
    const std::string echo = "<密>" + role_.name + "->" + partner.name + ": " + said_;
    const bool linkCheck = line_.rules == ChatLineRules::kControlBar && MatchServerChatMode();
    if (NoteForm) NoteForm->AddLogLine(echo, 3, linkCheck, -1);
    // Only a reminder: the whisper has already been sent and logged by now.
    if (!Reach<ShellPort>().WhisperOpen()) SenderNotice("你的密频没有打开喔！");
  }
  return true;
}

// Picks the listeners in one of two ways. With other occupants in the own vehicle, their list is
// put before the text in a single request; otherwise ids are gathered from the map and handed to
// SendTalkToIds. Both ways end in the same log line and bubble.
bool ChatLineSender::SendNear(const std::string& echo) {
  const std::string passengers =
      role_.vehicle != 0 ? Reach<ScenePort>().PassengerList() : std::string();
  if (!passengers.empty()) {
    if (MsgSender) MsgSender->SendTalkNear(line_.input.GetItemLinkData(), passengers + masked_);
  } else {
    const int32_t mode = Reach<ScenePort>().SceneMode();
    const bool war = line_.rules == ChatLineRules::kWarHud;
    // The war HUD and scene modes 2, 3 and 5 take the ids within 400 by 300 around the own role,
    // other modes those in view.
    const bool around = war || mode == 2 || mode == 3 || mode == 5;
    Reach<ShellPort>().SendTalkToIds(
        around
            ? Reach<MenPort>().ManIdsAround(kAroundX, kAroundY, war ? kWarNearIds : kNearIdsAround)
            : Reach<MenPort>().VisibleManIds(kNearIdsInView),
        masked_);
  }
  // The bare tag means the speaker is named; a longer echo already holds its label, and adding the
  // name would reveal a masked speaker.
  const bool named = echo == "<轻>";
  if (NoteForm) {
    NoteForm->AddLogLine(named ? echo + role_.name + ": " + said_ : echo + said_, 7, false, -1);
  }
  Reach<MenPort>().ShowOwnTalkBubble(said_);
  return true;
}

bool ChatLineSender::SendFriends() {
  const std::vector<FriendEntry> friends = Reach<ShellPort>().Friends();
  // At least one friend must be ticked, otherwise the line ends in a notice; an empty list counts
  // as none ticked.
  const bool chosen = std::any_of(friends.begin(), friends.end(),
                                  [](const FriendEntry& f) { return f.mark == kFriendTick; });
  if (!chosen) {
    SenderNotice("请在好友名单设定交谈的朋友");
    return true;
  }
  if (MsgSender) MailSender()->SendTalkFriends(line_.input.GetItemLinkData(), masked_);
  Echo("<友>", 13, false);
  return true;
}

// Counts a text on its second and later sendings. On the control bar the first sets repeats to 0,
// the next two raise it to 1 and 2, and the fourth is refused; the war HUD refuses the third. A
// refusal leaves the count alone, so the text stays blocked until another one passes here.
bool ChatLineSender::PassesRepeatGuard() {
  ChatRepeatGuard& guard = line_.guard;
  const uint8_t allowed = line_.rules == ChatLineRules::kWarHud ? kWarRepeats : kBarRepeats;
  // Trying the trimmed form as well makes "hi " after "hi" a repeat, so added blanks do not get
  // round the limit.
  if (guard.lastText == TrimBlanks(said_) || guard.lastText == said_) {
    if (guard.repeats >= allowed) {
      SenderNotice("换个话题吧");
      return false;
    }
    ++guard.repeats;
    return true;
  }
  guard.lastText = said_;
  guard.repeats = 0;
  return true;
}

// Writes the role's own line, such as "<队>name: text", from the text as said; without a message
// window it does nothing.
void ChatLineSender::Echo(const char* tag, uint8_t logChannel, bool linkCheck) {
  if (NoteForm) NoteForm->AddLogLine(tag + role_.name + ": " + said_, logChannel, linkCheck, -1);
}

}  // namespace

bool SendChatText(const ChatLineState& line) {
  return ChatLineSender(line).Send();
}

void OpenChannelPopup() {
  if (ChannelPop) Twb_PopForm::PopupAt(*ChannelPop, 0, 0);
}
