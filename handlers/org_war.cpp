/*
 * Handles organisation merging and the rank list. A merge request becomes a question to the
 * player, then a password prompt, and the reply goes back to the leader remembered in the shared
 * family state. The remaining merge messages report the outcome, and only the completed merge
 * changes the organisation and player stores. The rank list is parsed, ordered and handed to the
 * member window in one go.
 */
#include "handlers/org_war.h"

#include <utility>
#include <vector>

#include "handlers/family_frame.h"
#include "handlers/family_seams.h"
#include "handlers/family_state.h"
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/org_manager.h"
#include "world/player_manager.h"
#include "world/scene_link.h"

namespace {

constexpr uint8_t kRankListKind = 16;
constexpr int32_t kMergeQuestionOption = 14;
constexpr uint8_t kMergeWithPassword = 5, kMergeRefused = 6;

void OrgNotice(const std::string& text) {
  Link().AddNotice(text, 0);
}

void SendMergeAnswer(uint8_t sub, const std::string& password = {}) {
  // The addressee comes from the shared state because the form callbacks are plain functions that
  // carry no leader id. MergeAsked must therefore have stored it first.
  if (MsgSender) MsgSender->SendOrgMerge(sub, FamilyStates().mergeAsker, password);
}

// Cancelling the password prompt counts as a refusal, just like declining the question before it,
// and sends an empty password.
void MergePasswordEntered(bool confirmed, const std::string& password) {
  if (confirmed)
    SendMergeAnswer(kMergeWithPassword, password);
  else
    SendMergeAnswer(kMergeRefused);
}

void MergeQuestionAnswered(bool confirmed, int32_t) {
  if (!confirmed) return SendMergeAnswer(kMergeRefused);
  if (TextInputForm) TextInputForm->AskText("欲合并组织请输入密码", MergePasswordEntered);
}

void MergeAsked(uint8_t, FamilyBody& body) {
  const uint16_t members = body.Word();
  const int32_t leader = body.Id();
  const std::string org(body.Rest());
  // The body has been read by now, so a malformed request fails even when the role option turns
  // questions off. With the option off or no box to ask in, no answer is sent.
  if (SceneShell().RoleOption(kMergeQuestionOption) != 1 || !OKCancelForm) return;
  // Stored before the question opens, since both possible answers read it later.
  FamilyStates().mergeAsker = leader;
  std::string leaderName;
  if (PlayerManager) {
    const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(leader));
    // An unknown leader leaves the name empty, and the question is still asked.
    if (player) leaderName = GetPlayerName(*player);
  }
  // A box still open gives up its modality to the question.
  if (MenuHandler && MenuHandler->Modal == OKCancelForm.get()) MenuHandler->SetModal(0, nullptr);
  OKCancelForm->Ask(leader,
                    org + "组织" + "(" + "人数" + ":" + std::to_string(members) + "人" + ")" +
                        "的" + "帮主" + leaderName + "询问你是否愿意合并组织?(合并后你的组织会消失!!!)",
                    MergeQuestionAnswered);
}

void MergedWith(uint8_t, FamilyBody& body) {
  const uint16_t members = body.Word();
  OrgNotice("你的组织与" + std::string(body.Rest()) + "(" + "人数" + ":" + std::to_string(members) +
            "人" + ")" +
            "组织" + "合并");
}

void MergeTooMany(uint8_t, FamilyBody&) {
  OrgNotice("双方组织合并后的人数超过最大上限,合并失败!");
}

void MergeLeaderOffline(uint8_t, FamilyBody&) {
  OrgNotice("对方帮主不在线上,无法合并组织");
}

void MergeRefused(uint8_t, FamilyBody& body) {
  OrgNotice(std::string(body.Rest()) + "组织" + "拒绝与你们合并");
}

// Both organisations must be known; otherwise the message changes nothing.
void MergeDone(uint8_t, FamilyBody& body) {
  const uint16_t survivor = body.Word();
  const uint16_t merged = body.Word();
  if (!OrgManager) return;
  const Twb_Organization* kept = OrgManager->GetOrganisation(OrgManager->GetIndexById(survivor));
  const Twb_Organization* gone = OrgManager->GetOrganisation(OrgManager->GetIndexById(merged));
  if (!kept || !gone) return;
  // Copied before the removal, because the notice needs both names and the removed organisation's
  // entry may no longer exist by then.
  const std::string keptName = kept->name, goneName = gone->name;
  OrgManager->RemoveOrganisation(merged);
  // Moves the players of the merged organisation to the survivor's number; without this they would
  // still refer to the organisation just removed.
  if (PlayerManager) PlayerManager->RenumberOrganisation(merged, survivor);
  OrgNotice(keptName + "组织" + "合并" + "了" + goneName + "组织");
}

constexpr SubCodeRow kMergeRows[] = {
    {11, 11, MergeAsked},        {12, 12, MergedWith},     {13, 13, MergeTooMany},
    {14, 14, MergeLeaderOffline}, {15, 15, MergeRefused}, {17, 17, MergeDone},
};

// The line's sort key: the first digit of its rank, the character after "第".
char RankDigit(const std::string& line) {
  // Measured rather than written as a number, because the character takes several bytes and how
  // many depends on the encoding. A line with nothing after it yields a zero character, which
  // sorts first.
  const size_t at = std::string("第").size();
  return line.size() > at ? line[at] : '\0';
}

}  // namespace

void HandleOrgWar(const std::string& payload) {
  if (payload.empty()) return;
  const uint8_t kind = uint8_t(payload[0]);
  // The rank list has no use for the sub-code and gets the payload without it, while the merge
  // messages keep it because RunFamily selects the row by that byte.
  if (kind == kRankListKind) return ShowOrgRankList(payload.substr(1));
  if ((kind >= 11 && kind <= 15) || kind == 17) ShowOrgWarList(payload);
}

void ShowOrgWarList(const std::string& payload) {
  RunFamily(payload, kMergeRows);
}

void ShowOrgRankList(const std::string& list) {
  FamilyBody body(list);
  std::vector<std::string> lines;
  while (!body.AtEnd()) {
    const uint8_t rank = body.Byte();
    lines.push_back("第" + std::to_string(rank) + "位阶" + "  " + body.TextL1());
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    for (size_t k = i + 1; k < lines.size(); ++k) {
      if (RankDigit(lines[k]) < RankDigit(lines[i])) std::swap(lines[i], lines[k]);
    }
  }
  OrgMemberForm().ShowRankList(lines);
}
