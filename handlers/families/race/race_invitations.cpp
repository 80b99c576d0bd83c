// Spar, ring and summons invitations of other players, and their answers to the own ones.
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/social/spar_answers.h"
#include "handlers/families/family_state.h"
#include "handlers/families/race/race_cases.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kRaceSparSeconds = 60, kRaceSparButtonLeft = 100;
constexpr uint16_t kLifeDeathMap = 2807;
constexpr uint8_t kSummonsAnswer = 54, kBusy = 3;
constexpr uint8_t kOwnManBusyBit = 8;

// The inviter's name; a player the client does not hold drops the message.
bool HeldName(int32_t id, std::string& name) {
  // On false the name is left untouched, so callers must return without using it.
  if (!HeldPlayer(id)) return false;
  name = RacePlayerName(id);
  return true;
}

// The busy answer to a summons.
void SendBusy(int32_t summoner) {
  if (!MiscFamilySender()) return;
  std::string data;
  // The answer is five bytes, the id with its lowest byte first and then the code: summoner 1000
  // gives E8 03 00 00 03.
  AppendLe32(data, uint32_t(summoner));
  data.push_back(char(kBusy));
  MiscFamilySender()->SendRaceCommand(kSummonsAnswer, data);
}

bool OwnManInGroup() {
  const Twb_Man* own = GetOwnMan();
  return own && own->group;
}

bool GroupHasMembers() {
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->group) return false;
  // The list can contain null entries, so a list that is not empty does not yet prove there is a
  // member.
  for (const Twb_Man* member : own->group->members)
    if (member) return true;
  return false;
}

// True if any one reason holds: the drill window or an NPC talk is open, the own man is in a
// group, or his busy status bit is set.
bool PlayerBusy() {
  const Twb_Man* own = GetOwnMan();
  return Reach<SkillsPort>().DrillWugonOpen() || Reach<EventsPort>().NpcTalkOpen() ||
         OwnManInGroup() || (own && (own->status & kOwnManBusyBit));
}

// Runs when the dialog is answered, possibly long after the invitation, so the role is tested
// again here.
void AnswerRing(bool accepted, int32_t inviter) {
  if (wb_Role1) wb_Role1->AnswerRingOffer(accepted, inviter);
}

void AnswerSummons(bool accepted, int32_t summoner) {
  if (wb_Role1) wb_Role1->AnswerRingSummons(accepted, summoner);
}

}  // namespace

void RaceSparInvitation(uint8_t sub, FamilyBody& body) {
  const int32_t inviter = body.Id();
  std::string name;
  if (!HeldName(inviter, name)) return;
  std::string text = name;
  if (sub == 33) {
    text += "邀请你单人切磋";
    // On this one map the question also warns that accepting costs a life-and-death card.
    if (SceneCtrl && SceneCtrl->mapNumber == kLifeDeathMap) text += "，需扣除一张生死帖";
    Reach<ChatPort>().SetSparState(0);
  } else {
    if (OwnManInGroup()) text += GroupHasMembers() ? "邀请你团体切磋" : "邀请你单人切磋";
    Reach<ChatPort>().SetSparState(1);
  }
  // The spar state has been set by now and stays set, but a refusing look gets no question.
  if (OwnLookRefusesSpar()) return;
  if (TimedOKCancelForm) {
    // The form is shared, so the button is placed anew before each question.
    TimedOKCancelForm->CancelButton->Left = kRaceSparButtonLeft;
    TimedOKCancelForm->AskTimed(inviter, text, kRaceSparSeconds,
                                [](bool accepted, int32_t id) { AnswerRaceSpar(accepted, id); });
  }
  if (Reach<ChatPort>().SelectionListVisible()) Reach<ChatPort>().CloseSelectionList();
}

void RaceSparAnswer(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t answer = body.Byte();
  // Uses RacePlayerName instead of HeldName, so that an answer from a player who is not held still
  // ends the wait below.
  const std::string name = RacePlayerName(id);
  static constexpr const char* kTexts[] = {"不同意切磋",
                                           "不在线上",
                                           "切磋叫战开关关闭",
                                           "取消切磋",
                                           "对方状态忙碌中,稍后再试",
                                           "开战",
                                           "没有生死帖，不能进行生死擂台",
                                           "取消比武",
                                           "不同意比武"};
  if (answer >= 1 && answer <= 9)
    RaceLine(answer == 5 || answer == 6 ? kTexts[answer - 1] : name + kTexts[answer - 1]);
  FamilyState& family = FamilyStates();
  // Without a pending own invitation the form may be showing someone else's question, which Cancel
  // would close.
  if (!family.sparWait) return;
  if (TimedOKCancelForm) TimedOKCancelForm->Cancel();
  family.sparWait = false;
}

void RaceRingInvitation(uint8_t, FamilyBody& body) {
  const int32_t inviter = body.Id();
  const uint16_t ring = body.Word();
  std::string name;
  if (!HeldName(inviter, name)) return;
  // The callback receives just the decision and the inviter's id, so the ring's number is put on
  // the cursor before the question appears.
  if (Cursor) Cursor->ItemNumber = ring;
  if (OKCancelForm)
    OKCancelForm->Ask(inviter, "『" + name + "』" + "询问你是否愿意接受他的对戒", AnswerRing);
}

void RaceRingAnswer(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t answer = body.Byte();
  std::string name;
  if (!HeldName(id, name)) return;
  // Answers other than 1 and 2 produce no line.
  if (answer == 1) RaceLine("『" + name + "』" + "同意收下你的对戒", 2);
  if (answer == 2) RaceLine("『" + name + "』" + "拒绝收下你的对戒", 2);
}

void RaceSummons(uint8_t, FamilyBody& body) {
  const int32_t summoner = body.Id();
  const std::string name = RacePlayerName(summoner);
  // A busy player is not asked: the summoner gets the busy code at once, even if he is not held
  // here.
  if (PlayerBusy()) return SendBusy(summoner);
  if (OKCancelForm)
    OKCancelForm->Ask(summoner, "是否愿意接受『" + name + "』" + "的召唤", AnswerSummons);
}

void RaceSummonsAnswer(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t answer = body.Byte();
  std::string name;
  if (!HeldName(id, name)) return;
  if (answer == 2) RaceLine("『" + name + "』" + "不同意被召唤", 2);
  // Code 3 is the one SendBusy sends from the other side. An answer of 1 prints nothing.
  if (answer == 3) RaceLine("『" + name + "』" + "忙碌中...", 2);
  if (answer == 4) RaceLine("场景位置不对");
}
