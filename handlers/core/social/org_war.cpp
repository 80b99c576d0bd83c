/*
 * Takes apart an organisation war message by its first byte and turns it into a notice, a question
 * box or a list window. HandleOrgWar peels that byte off: news and the rank list leave at once,
 * merge kinds are handed on with the whole payload to be dispatched through kMergeRows, and the
 * other kinds fall through to Diplomacy. Questions are answered later from dialog callbacks, so
 * what an answer needs must outlive the message: a merge keeps its asker in
 * FamilyStates().mergeAsker, a diplomacy question carries its answer kind as the dialog's tag. The
 * chat port holds the partner's name and the state of the own request, which decides how answers
 * are worded.
 */
#include "handlers/core/social/org_war.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "net/requests_org.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kNewsKind = 10, kRankListKind = 16;
constexpr uint8_t kRankChoiceList = 14;
// States of the own diplomacy request as held by the chat port. Diplomacy tests for the first and
// replaces it with the second.
constexpr uint8_t kRequestSent = 1, kRequestAnswered = 2;
constexpr int32_t kMergeQuestionOption = 14;
constexpr uint8_t kMergeWithPassword = 5, kMergeRefused = 6;

// The receiver is read from mergeAsker at the moment of sending, not passed through the dialogs,
// so the answer goes to the leader whose question was put last.
void SendMergeAnswer(uint8_t sub, const std::string& password = {}) {
  if (auto* sender = OrgSender()) sender->SendOrgMerge(sub, FamilyStates().mergeAsker, password);
}

void MergePasswordEntered(bool confirmed, const std::string& password) {
  if (confirmed)
    SendMergeAnswer(kMergeWithPassword, password);
  else
    SendMergeAnswer(kMergeRefused);
}

// Confirming sends nothing yet: the answer goes out only once the password box closes, and
// cancelling there still counts as a refusal. The dialog's tag is ignored because SendMergeAnswer
// takes the asker from mergeAsker.
void MergeQuestionAnswered(bool confirmed, int32_t) {
  if (!confirmed) return SendMergeAnswer(kMergeRefused);
  if (TextInputForm) TextInputForm->AskText("欲合并组织请输入密码", MergePasswordEntered);
}

void MergeAsked(uint8_t, FamilyBody& body) {
  // The body is [members:2][leader:4][organisation name to the end]. All of it is read before any
  // test, so a short payload throws before state or dialogs are touched.
  const uint16_t members = body.Word();
  const int32_t leader = body.Id();
  const std::string org(body.Rest());
  if (Reach<ShellPort>().RoleOption(kMergeQuestionOption) != 1 || !OKCancelForm) return;
  // Set only after the option and dialog checks: a question that is not shown must not redirect
  // the answer to one shown earlier.
  FamilyStates().mergeAsker = leader;
  // Stays empty when the client does not hold the leader; the question is asked all the same.
  std::string leaderName;
  if (PlayerManager) {
    const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(leader));
    if (player) leaderName = GetPlayerName(*player);
  }
  // A box still open gives up its modality to the question.
  if (MenuHandler && MenuHandler->Modal == OKCancelForm.get()) MenuHandler->SetModal(0, nullptr);
  OKCancelForm->Ask(leader,
                    org + "组织" + "(" + "人数" + ":" + std::to_string(members) + "人" + ")" +
                        "的" + "帮主" + leaderName +
                        "询问你是否愿意合并组织?(合并后你的组织会消失!!!)",
                    MergeQuestionAnswered);
}

void MergedWith(uint8_t, FamilyBody& body) {
  const uint16_t members = body.Word();
  Notice("你的组织与" + std::string(body.Rest()) + "(" + "人数" + ":" + std::to_string(members) +
         "人" + ")" + "组织" + "合并");
}

void MergeTooMany(uint8_t, FamilyBody&) {
  Notice("双方组织合并后的人数超过最大上限,合并失败!");
}

void MergeLeaderOffline(uint8_t, FamilyBody&) {
  Notice("对方帮主不在线上,无法合并组织");
}

void MergeRefused(uint8_t, FamilyBody& body) {
  Notice(std::string(body.Rest()) + "组织" + "拒绝与你们合并");
}

// Both organisations must be known; a merge naming another is malformed and changes nothing.
void MergeDone(uint8_t, FamilyBody& body) {
  const uint16_t survivor = body.Word();
  const uint16_t merged = body.Word();
  if (!OrgManager) return;
  const Twb_Organization* kept = OrgManager->GetOrganisation(OrgManager->GetIndexById(survivor));
  const Twb_Organization* gone = OrgManager->GetOrganisation(OrgManager->GetIndexById(merged));
  // Both records are checked before the first change, so a throw leaves the organisations and
  // their members as they were.
  if (!kept || !gone) {
    throw RangeError("organisation merge of " + std::to_string(merged) + " into " +
                     std::to_string(survivor) + ": an organisation not known");
  }
  // Copies, because the notice is built after RemoveOrganisation and must not read through a
  // pointer to a removed record.
  const std::string keptName = kept->name, goneName = gone->name;
  OrgManager->RemoveOrganisation(merged);
  if (PlayerManager) PlayerManager->RenumberOrganisation(merged, survivor);
  Notice(keptName + "组织" + "合并" + "了" + goneName + "组织");
}

// Kind 16 has no row: HandleOrgWar takes it for the rank list before this table is consulted.
constexpr SubCodeRow kMergeRows[] = {
    {11, 11, MergeAsked},         {12, 12, MergedWith},   {13, 13, MergeTooMany},
    {14, 14, MergeLeaderOffline}, {15, 15, MergeRefused}, {17, 17, MergeDone},
};

// ---- Diplomacy: war, help, peace and alliance between organisations ----

// The other organisation asks: the question's tag is the answer's kind.
struct DiplomacyQuestion {
  uint8_t kind;
  int32_t tag;
  const char* text;
};
// The second number returns to the callback and is passed to AnswerOrgDiplomacy. It equals the
// kind for 1 to 3, but question 8 is answered as 4.
constexpr DiplomacyQuestion kQuestions[] = {
    {1, 1, "向我方宣战，是否接受？"},
    {2, 2, "向我方求援，是否接受？"},
    {3, 3, "向我方谈和，是否接受？"},
    {8, 4, "向我方要求结盟，是否接受？"},
};

// The other organisation answered: told as an answer to the own request while one was sent.
struct DiplomacyAnswer {
  // With partner X and an accepted byte of 1, kind 4 reads "X接受我方宣战" while an own request is out,
  // and "我方接受X宣战" otherwise.
  uint8_t kind;
  const char* toOwnRequest;
  const char* fromUs;
};
constexpr DiplomacyAnswer kAnswers[] = {
    {4, "我方宣战", "宣战"},
    {5, "我方求援", "求援"},
    {6, "我方谈和", "谈和"},
    {7, "和我方结盟", "挡幅"},
};

// Kinds 4 to 7 and from 18 on carry an accepted byte before the name.
bool CarriesAnswer(uint8_t kind) {
  // From 18 on the byte is still consumed so that the name starts in the right place, but neither
  // table has such a kind: Diplomacy then records the partner and gives no notice.
  return (kind >= 4 && kind <= 7) || kind >= 18;
}

std::string OwnOrganisationName() {
  if (!OrgManager || !wb_Role1) return {};
  const int32_t index = OrgManager->GetIndexById(wb_Role1->GetOrgId());
  if (index > 255) throw RangeError("own organisation's record beyond 255");
  const Twb_Organization* own = OrgManager->GetOrganisation(index);
  return own ? own->name : std::string();
}

void Diplomacy(uint8_t kind, FamilyBody& body) {
  // Must come before Rest(), or the accepted byte would end up in the name. A value other than 1
  // counts as not accepted.
  const std::string word = CarriesAnswer(kind) ? (body.Byte() == 1 ? "接受" : "不接受") : "";
  const std::string name(body.Rest());
  Reach<ChatPort>().SetDiplomacyPartner(name);
  // Taken once, before the state is moved on below, so the wording and the final update rest on
  // the same answer.
  const bool ownRequest = Reach<ChatPort>().OrgWarRequest() == kRequestSent;
  for (const DiplomacyQuestion& q : kQuestions) {
    if (q.kind != kind || !OKCancelForm) continue;
    OKCancelForm->Ask(q.tag, name + q.text, [](bool confirmed, int32_t tag) {
      Reach<ChatPort>().AnswerOrgDiplomacy(confirmed, tag);
    });
  }
  for (const DiplomacyAnswer& a : kAnswers) {
    if (a.kind != kind) continue;
    Notice(ownRequest ? name + word + a.toOwnRequest : "我方" + word + name + a.fromUs);
  }
  if (kind == 9) Notice(name + "与" + OwnOrganisationName() + "解除同盟");
  // Not limited to answers: a question or an ended alliance arriving while a request is out also
  // marks it answered.
  if (ownRequest) Reach<ChatPort>().SetOrgWarRequest(kRequestAnswered);
}

// The line's sort key: the first digit of its rank, the character after "第".
char RankDigit(const std::string& line) {
  // Measured rather than written as a number, since the character's byte length depends on the
  // encoding. "第3位阶" gives '3'.
  const size_t at = std::string("第").size();
  return line.size() > at ? line[at] : '\0';
}

}  // namespace

void HandleOrgWar(const std::string& payload) {
  // An empty payload is ignored quietly; reading the kind from it would throw.
  if (payload.empty()) return;
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  if (kind == kNewsKind) return Reach<SocietyPort>().ShowNews(std::string(body.Rest()));
  if (kind == kRankListKind) {
    if (SceneCtrl && SceneCtrl->choiceListRequest) {
      Reach<ChatPort>().ShowChoiceList(kRankChoiceList, std::string(body.Rest()));
      // The request serves one list only. Without this reset, later rank lists would keep going to
      // the choice list instead of the member pop-up.
      SceneCtrl->choiceListRequest = 0;
      return;
    }
    return ShowOrgRankList(std::string(body.Rest()));
  }
  if ((kind >= 11 && kind <= 15) || kind == 17) return ShowOrgWarList(payload);
  Diplomacy(kind, body);
}

void ShowOrgWarList(const std::string& payload) {
  RunFamily(payload, kMergeRows);
}

void ShowOrgRankList(const std::string& list) {
  FamilyBody body(list);
  std::vector<std::string> lines;
  // An entry becomes a line only when its rank and text were both read, so a list cut in its third
  // entry still shows the first two.
  try {
    while (!body.AtEnd()) {
      const uint8_t rank = body.Byte();
      lines.push_back("第" + std::to_string(rank) + "位阶" + "  " + body.TextL1());
    }
  } catch (const RangeError&) {
    WriteClientLog("organisation member list cut after " + std::to_string(lines.size()) +
                   " members; the rest dropped");
  }
  // Lines of equal digit may change places: A(2), B(2), C(1) becomes C, B, A. A stable sort would
  // show another order.
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t k = i + 1; k < lines.size(); ++k) {
      if (RankDigit(lines[k]) < RankDigit(lines[i])) std::swap(lines[i], lines[k]);
    }
  }
  Reach<SocietyPort>().ShowOrgMemberList(lines);
}

std::span<const SubCodeRow> OrgMergeRows() {
  return kMergeRows;
}
