// The sign-up window's four buttons: registering a team, joining, leaving and the members query,
// with their refusals and the questions they ask.
#include <cstdio>
#include <string>

#include "base/text_utils.h"
#include "battle/tournaments/king_form.h"
#include "battle/tournaments/king_tables.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"

namespace {

constexpr uint8_t kKingRequest = 0x31, kKingRegister = 'f', kKingJoin = 'g', kKingLeave = 'h';
// The name length doubles as the prompt's normal field length and as the column width of the
// member list.
constexpr int32_t kKingPasswordBytes = 8, kKingNameBytes = 16, kKingFullTeam = 10;
constexpr int32_t kKingLeastMembers = 4;
constexpr int32_t kKingMembersList = 20;

void KingNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void KingSend(const std::string& request) {
  if (Commute) Commute->Send(request);
}

// The shared text prompt asks with its field cut to `bytes`; every answer puts it back to 16.
void KingAskText(const char* prompt, int32_t bytes, TTextAnswer answer) {
  if (!TextInputForm) return;
  TextInputForm->AskText(prompt, [answer = std::move(answer)](bool ok, const std::string& text) {
    // The length is restored before the answer runs, because the answer may ask again: a leader's
    // name can lead through Join to the password question, whose 8-byte limit would otherwise be
    // overwritten with 16.
    if (TextInputForm) TextInputForm->TextEditor->SetMaxLength(kKingNameBytes);
    answer(ok, text);
  });
  TextInputForm->TextEditor->SetMaxLength(bytes);
}

// Registering and joining both mask the typed password, so the same typing gives the same text on
// both paths.
std::string KingMasked(const std::string& text) {
  return Reach<ShellPort>().MaskDirtyWords(text, UpperCaseText(text));
}

}  // namespace

std::string KingOwnName() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->GetPlayerName() : std::string();
}

// Only the leader of a group of at least 4 who does not already lead a team gets as far as the
// password question. A member who is not the leader is turned away without a notice.
void TZQI_KingForm::Register() {
  const Twb_Man* own = GetOwnMan();
  TeamCount = KingData().TeamsPresent();
  if (TeamCount >= int32_t(KingTables::kTeams)) return KingNotice("队伍已满");
  if (!own || own->groupId == 0) return KingNotice("你尚未组队无法报名");
  if (!own->groupLeader) return;
  if (!own->group || own->group->count < kKingLeastMembers) return KingNotice("人数不对");
  if (KingData().LastTeamLedBy(KingOwnName()) != 0) return KingNotice("已报名过..");
  KingAskText("请输入密码,(空白将不设定密码)", kKingPasswordBytes,
              [](bool ok, const std::string& text) {
                if (ok && KingForm) KingForm->SetPassword(KingMasked(text));
              });
}

void TZQI_KingForm::SetPassword(const std::string& password) {
  // Checked here as well as in the prompt, since this is the text after masking.
  if (password.size() > size_t(kKingPasswordBytes)) return;
  RequestBytes request(kKingRequest);
  request.Byte(kKingRegister);
  // A blank password sends the register request with no text after it and skips the confirmation.
  if (password.empty()) return KingSend(request.str());
  if (!OKCancelForm) return;
  // The window is hidden while the confirmation is open and shown again on either answer.
  ShowWindow(this, false);
  // The request bytes are captured by value because the builder is gone when the answer comes. A
  // confirmed password is sent even if the window has been closed by then.
  OKCancelForm->AskWithString(password, "确定将密码设定为: 「" + password + "」？",
                              [request = request.str()](bool ok, const std::string& password) {
                                if (KingForm) {
                                  ShowWindow(KingForm.get(), true);
                                  KingForm->SelectedRow = -1;
                                }
                                if (ok) KingSend(request + password);
                              });
}

// Joins by place number, or asks for the leader's name when team is 0. Joining is for players
// outside a group, the reverse of Register, and is refused to a player already listed in a team.
void TZQI_KingForm::Join(int32_t team) {
  SelectedRow = -1;
  const Twb_Man* own = GetOwnMan();
  if (own && own->groupId != 0) return KingNotice("组队状况下,不能使用此指令");
  if (team > 0) {
    const KingTeam* place = KingData().Team(team);
    if (!place || !place->Exists()) return;
  }
  if (KingData().FirstTeamWith(KingOwnName()) != 0) return KingNotice("已报名过..");
  if (team > 0) return JoinTeam(team);
  KingAskText("请输入队长名称", kKingNameBytes, [](bool ok, const std::string& name) {
    if (!ok || !KingForm) return;
    const int32_t led = KingData().LastTeamLedBy(name);
    if (led == 0) return KingNotice("无此队伍,请输入正确的队长名称");
    // Starts again with the place found, so the checks are repeated on the state after the
    // question. The number is not 0, so the name is not asked twice.
    KingForm->Join(led);
  });
}

void TZQI_KingForm::JoinTeam(int32_t team) {
  // Relies on Join having checked that the place exists; the pointer is not tested here.
  const KingTeam& place = *KingData().Team(team);
  if (place.MemberCount() >= kKingFullTeam) return KingNotice("队伍已满");
  RequestBytes request(kKingRequest);
  request.Byte(kKingJoin).Byte(team);
  // An open team needs no question: joining place 7 sends 0x31, 'g', 7 at once.
  if (place.password.empty()) return KingSend(request.str());
  // Kept in the form for the answer below, which reads it back through KingForm and sends nothing
  // if the window has gone.
  PendingTeam = team;
  KingAskText("请输入密码", kKingPasswordBytes, [](bool ok, const std::string& text) {
    if (!ok || !KingForm) return;
    const std::string password = KingMasked(text);
    if (password.size() > size_t(kKingPasswordBytes)) return;
    RequestBytes request(kKingRequest);
    request.Byte(kKingJoin).Byte(KingForm->PendingTeam).Text(password);
    KingSend(request.str());
  });
}

void TZQI_KingForm::Leave() {
  const int32_t team = KingData().FirstTeamWith(KingOwnName());
  // A player in no team gets no notice here, unlike in Members.
  if (team == 0) return;
  RequestBytes request(kKingRequest);
  request.Byte(kKingLeave).Byte(team);
  KingSend(request.str());
}

void TZQI_KingForm::Members() {
  const int32_t team = KingData().FirstTeamWith(KingOwnName());
  if (team == 0) return KingNotice("你尚未加入队伍");
  std::string text;
  for (const std::string& member : KingData().Team(team)->members) {
    if (member.empty()) continue;
    char padded[kKingNameBytes + 1 + 64];
    // Pads each name to 16 bytes so the joined text falls into equal columns: a 6-byte name gets
    // 10 spaces. A longer name is not shortened to 16, but the buffer caps it at 80 bytes.
    std::snprintf(padded, sizeof padded, "%-16s", member.c_str());
    text += padded;
  }
  Reach<ChatPort>().ShowChoiceList(kKingMembersList, text);
  // The choice list takes the window's place, so the form is closed once the text has been handed
  // over.
  CloseWindow();
}
