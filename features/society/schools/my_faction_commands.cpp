// The school command window's commands: the standing checks, the founding checks, each command's
// request or question, and the continuations of those questions.
#include <array>

#include "features/society/schools/my_faction_form.h"
#include "features/society/schools/own_school.h"
#include "net/msg_fields.h"
#include "net/requests_facilities.h"
#include "net/requests_org.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/mail/mail_write.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/jail_maps.h"
#include "world/scene/stage_tables.h"

namespace {

// School ids below this are refused by PassesChecks for every command but founding, and id 0 is no
// school at all.
constexpr uint16_t kFirstOwnSchool = 99;
constexpr size_t kTraineeFlag = 0, kFoundedFlag = 1;
constexpr int32_t kFriendsList = 2;
constexpr uint8_t kMergeAgree = 1, kMergeRefuse = 2;
constexpr uint8_t kStatus = 9, kNames = 36, kFoundingCall = 31;
constexpr int32_t kFoundingSeconds = 60;

// The request each plain command sends after closing the window; 0: the command does more.
struct PlainCommand {
  int32_t command;
  uint8_t sub;
};
// Two commands may share a request: 102 and 302 both send 8, and 110 and 307 both send 24. They
// differ only in who may give them, which PassesChecks settles beforehand.
constexpr std::array<PlainCommand, 10> kPlainCommands = {{{102, 8},
                                                          {103, 37},
                                                          {106, 22},
                                                          {107, 10},
                                                          {110, 24},
                                                          {203, 23},
                                                          {302, 8},
                                                          {305, 21},
                                                          {307, 24},
                                                          {310, 34}}};

// The name-list commands and the prompt kind the shared name list reads.
struct NameCommand {
  int32_t command, kind;
};
constexpr std::array<NameCommand, 4> kNameCommands = {{{104, 4}, {108, 1}, {109, 2}, {201, 3}}};

void SchoolNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SendSchool(uint8_t sub, std::string_view data = {}) {
  // Without a sender the request is dropped silently.
  if (auto* sender = OrgSender()) sender->SendFactionCommand(sub, data);
}

uint8_t SchoolFlag(size_t which) {
  // With no manager both flags read 0, so the player counts as neither a trainee nor a founder.
  return FactionManager ? FactionManager->sectStatus[which] : 0;
}

// A school without a master holds leader id 0, which no own man has.
bool IsMaster() {
  return FactionManager && OwnManId() != 0 &&
         FactionManager->IsLeader(OwnSchoolId(), OwnManId());
}

bool HoldsPost(int32_t post) {
  return FactionManager && OwnManId() != 0 &&
         FactionManager->IsOfficer(OwnSchoolId(), OwnManId(), post);
}

// The founding conditions in the order they are checked, each with its refusal.
struct FoundingNeed {
  // Returns true when the condition fails. The entries are plain function pointers, so their
  // lambdas cannot capture and get the role as an argument.
  bool (*unmet)(const Twb_Role& role);
  const char* refusal;
};
constexpr size_t kInnerPower = 5, kDodging = 12, kParrying = 13;  // basic skill places
constexpr int32_t kSkillLevel = 80;
// The first unmet entry supplies the only notice shown, so the order matters. The online time
// passes from 24000 up, as 24000 * 75 / 3600 = 500 while 23999 gives 499; the 64-bit product keeps
// a long time from overflowing.
const std::array<FoundingNeed, 13> kFoundingNeeds = {{
    {[](const Twb_Role&) { return SchoolFlag(kFoundedFlag) >= 1; }, "你已经开创过门派了喔"},
    {[](const Twb_Role&) { return int64_t(OnlineTime()) * 75 / 3600 < 500; },
     "你在线时间还不够喔！"},
    {[](const Twb_Role&) { return OwnSchoolId() != 0; }, "你已经有门派或师承了！"},
    {[](const Twb_Role& r) { return r.fame < 3000; }, "名声不足"},
    {[](const Twb_Role& r) { return r.worldExp < 3000; }, "江湖历练不足"},
    {[](const Twb_Role& r) { return r.combatExp < 8000000; }, "实战经验不足"},
    {[](const Twb_Role& r) { return r.basicSkills[kInnerPower].level < kSkillLevel; },
     "基本内功等级不足"},
    {[](const Twb_Role& r) { return r.basicSkills[kDodging].level < kSkillLevel; },
     "闪躲踪跃等级不足"},
    {[](const Twb_Role& r) { return r.basicSkills[kParrying].level < kSkillLevel; },
     "拆招卸力等级不足"},
    {[](const Twb_Role& r) { return r.CountSkillsAtLevel(0) == 0; }, "创立门派至少需自创一套武功"},
    {[](const Twb_Role& r) { return r.money < 5000000; }, "门派设立金需500万"},
    {[](const Twb_Role& r) { return r.CountDisciples() < 10; }, "徒弟人数不足"},
    {[](const Twb_Role& r) { return r.apprenticeSupport < 150; }, "徒弟支持度不足"},
}};

}  // namespace

// Shows at most one notice, for the first check that fails. Jail comes before all else, and the
// school check comes before the rank checks, which look the player up in that school.
bool TVorn_MyFactionForm::PassesChecks(int32_t command) const {
  // The one command allowed in jail is 104, and only for the master.
  if (IsJailMap(OwnManMap()) && !(command == 104 && IsMaster())) {
    SchoolNotice("在狱中无法执行指令");
    return false;
  }
  // Founding is let through because a founder must not have a school yet.
  if (command != 101 && OwnSchoolId() < kFirstOwnSchool) {
    SchoolNotice("你不是任何自创门派的弟子");
    return false;
  }
  if (command >= 102 && command <= 113 && !IsMaster()) {
    SchoolNotice("你不是掌门人");
    return false;
  }
  // The command number gives the post: 203 is open to the holder of post 3, and to the master in
  // any case.
  if (command >= 201 && command <= 204 && !IsMaster() && !HoldsPost(command - 200)) {
    SchoolNotice("无权使用此指令");
    return false;
  }
  if ((command == 305 || command == 306 || command == 308) && SchoolFlag(kTraineeFlag) == 1) {
    SchoolNotice("见习生无法使用此指令");
    return false;
  }
  return true;
}

bool TVorn_MyFactionForm::PassesFoundingChecks() const {
  if (!wb_Role1) return false;
  for (const FoundingNeed& need : kFoundingNeeds) {
    if (need.unmet(*wb_Role1)) {
      SchoolNotice(need.refusal);
      return false;
    }
  }
  return true;
}

// The request goes out first, then a 60-second box counts down. Both its buttons are hidden, since
// the player is waiting for the disciples' consent and has nothing to answer.
void TVorn_MyFactionForm::Found() {
  if (!PassesFoundingChecks()) return;
  CloseAndSend(kFoundingCall);
  if (!TimedOKCancelForm) return;
  TVorn_OKCancelForm& box = *TimedOKCancelForm;
  box.AskTimed(0, "系统已经通知你的徒弟群们，请耐心等候它们的同意权", kFoundingSeconds,
               [](bool ok, int32_t) { AnswerApprenticeCall(ok); });
  box.ShowCountdown = true;
  box.OKButton->SetVisible(false);
  box.CancelButton->SetVisible(false);
}

void TVorn_MyFactionForm::CloseAndSend(uint8_t sub) {
  // The window is closed first, and what follows uses only the parameter and a free function, so
  // it does not depend on the form any more.
  CloseWindow();
  SendSchool(sub);
}

void TVorn_MyFactionForm::CloseAndAskNames(int32_t pendingKind) {
  CloseWindow();
  Panel().pendingValue = pendingKind;
}

// Checks the player's standing, then tries the two tables and last the switch. A number found in a
// table never reaches the switch, so a command must be listed in one place only.
void TVorn_MyFactionForm::RunCommand(int32_t command) {
  if (!PassesChecks(command)) return;
  for (const PlainCommand& plain : kPlainCommands) {
    if (plain.command == command) return CloseAndSend(plain.sub);
  }
  for (const NameCommand& names : kNameCommands) {
    if (names.command != command) continue;
    // The prompt kind is stored before the names are requested, so it is in place when the list
    // arrives.
    CloseAndAskNames(names.kind);
    return SendSchool(kNames);
  }
  switch (command) {
    case 101:
      return Found();
    case 105:
    case 301:
      return SendSchool(kStatus);
    case 113:
      // The request is the same one 105 and 301 send, and this flag is all that sets the merge
      // command apart. The window stays open.
      MergeCheck = true;
      return SendSchool(kStatus);
    case 111:
    case 112:
      // These two use their own command number, 111 or 112, as the pending value.
      CloseAndAskNames(command);
      if (auto* sender = RecreationSender()) sender->SendCartCommand(")");
      return;
    case 202:
      // Closing at once is fine here, since the answer goes to a free function and does not need
      // this form.
      CloseWindow();
      if (OKCancelForm) {
        OKCancelForm->Ask(0,
                          "寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？",
                          [](bool ok, int32_t) { OpenSectMailForm(ok); });
      }
      return;
    case 204:
    case 304:
      CloseWindow();
      return ShowServerList(255, 106, {});
    case 303:
      // Hidden and not closed, because the answer comes back to this form through MyFactionForm;
      // DonateConfirmed closes it.
      Hide();
      if (TextInputForm) {
        TextInputForm->AskNumber("请输入要捐钱的数目", 0, [](bool ok, int32_t amount) {
          if (MyFactionForm) MyFactionForm->DonateConfirmed(ok, amount);
        });
      }
      return;
    case 306:
    case 308: {
      const Twb_Faction* school = OwnSchoolRecord();
      if (!school) return;
      // Both commands are meant for a school without a master, whose head is 0; any other value
      // refuses them and closes the window.
      if (school->head != 0) {
        SchoolNotice("掌门尚在，勿轻举妄动");
        return CloseWindow();
      }
      // 308 needs no name and is sent at once, while 306 goes on to ask for a disciple.
      if (command == 308) return CloseAndSend(28);
      Hide();
      if (!ListTextInputForm && MenuHandler)
        MenuHandler->AddForm(&ListTextInputForm.Create(uint8_t(kFriendsList)));
      if (ListTextInputForm) {
        ListTextInputForm->AskText("请输入门派弟子的姓名", [](uint8_t ok, const std::string& name) {
          if (MyFactionForm) MyFactionForm->NominateConfirmed(ok != 0, name);
        });
      }
      return;
    }
    case 309:
      // Only a trainee, with the flag set, has anything to confirm.
      if (SchoolFlag(kTraineeFlag) == 0) return SchoolNotice("你已经是正式门派人员了");
      Hide();
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？",
                          [](bool ok, int32_t) {
                            if (MyFactionForm) MyFactionForm->JoinConfirmed(ok);
                          });
      }
      return;
    case 311:
      if (!wb_Role1 || wb_Role1->mergeVoteOpen == 0) return SchoolNotice("无并派状态 无法投票");
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "确定要并派吗?", [](bool ok, int32_t) {
          if (MyFactionForm) MyFactionForm->MergeVoteAnswered(ok);
        });
      }
      return;
    default:
      return;
  }
}

void TVorn_MyFactionForm::DonateConfirmed(bool ok, int32_t amount) {
  // Testing for a positive amount first matters for the cast below, where -1 would turn into
  // 4294967295.
  if (ok && amount > 0) {
    if (wb_Role1 && uint32_t(amount) <= wb_Role1->money) {
      SendSchool(16, MsgPackInt(amount));
    } else {
      SchoolNotice("金钱不足");
    }
  }
  // Reached on every path, so a cancelled or refused donation does not leave the form hidden.
  CloseWindow();
}

// The name is looked up among the players PlayerManager knows, and the request carries the id
// found, not the typed name. A player of another school is refused before anything is sent.
void TVorn_MyFactionForm::NominateConfirmed(bool ok, const std::string& name) {
  if (ok && !name.empty()) {
    const Twb_Player* player =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
    if (!player) {
      SchoolNotice("此人不在线上");
    } else if (player->sectId != OwnSchoolId()) {
      SchoolNotice("此人非本门派");
    } else {
      SendSchool(27, MsgPackInt(player->id));
    }
  }
  CloseWindow();
}

void TVorn_MyFactionForm::JoinConfirmed(bool ok) {
  if (ok) SendSchool(29);
  CloseWindow();
}

void TVorn_MyFactionForm::MergeVoteAnswered(bool ok) {
  // Declining is an answer too: it sends 2 where agreeing sends 1.
  if (auto* sender = FacilitySender()) sender->SendFactionAnswer60(ok ? kMergeAgree : kMergeRefuse);
  CloseWindow();
}
