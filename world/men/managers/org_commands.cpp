/*
 * Turns what was typed or chosen in the organisation dialogs into requests to the server. Commands
 * with an OK flag stop at once when it is not set, and player names are looked up through
 * PlayerManager. What passes the checks is written as a code byte, any further head bytes, then
 * little-endian numbers or raw text, and goes out through MsgSender. Commands with two inputs
 * first take their text apart with SplitNamedInput. No player or organisation record is changed
 * here; OrgSetRank alone leaves something behind, in OrgManager's rankRequestName.
 */
#include "world/men/managers/org_commands.h"

#include <charconv>
#include <string_view>

#include "base/file_log.h"
#include "base/text_utils.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr char kOffline[] = "此人目前不在线上";
constexpr char kNotMember[] = "此人不是帮内人";
constexpr char kNoName[] = "姓名不能空白";
constexpr size_t kTitleNameLimit = 16;

void OrgNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Lowest byte first: 258 in 4 bytes becomes 02 01 00 00. The value is taken as 64 bits so that one
// loop serves both the 4-byte ids and the 8-byte bid.
void AppendLe(std::string& message, int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) message += char(value >> (8 * i) & 0xFF);
}

// The head bytes go out unchanged in front of the number: {79, 1} with id 5 gives 4F 01 05 00 00
// 00. The number need not be an id, as the treasury commands pass their amount in its place.
void SendOrgRequest(std::initializer_list<uint8_t> head, int32_t id) {
  if (!MsgSender) return;
  std::string message(head.begin(), head.end());
  AppendLe(message, id, 4);
  MsgSender->SendRaw(std::move(message));
}

// The known player of the name; nothing when none.
const Twb_Player* PlayerNamed(const std::string& name) {
  // GetIndexByName gives -1 for an unknown name and GetPlayer turns that into null, so callers
  // need one null check. The record stays owned by PlayerManager.
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
}

int32_t OwnId() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : 0;
}

uint16_t OwnOrgId() {
  return wb_Role1 ? wb_Role1->GetOrgId() : 0;
}

// "n@#@" + the name's n bytes + the second input: the name and the second input trimmed. A
// length past the text takes the text there is; a text without "@#@" is all second input.
struct NamedInput {
  std::string name;
  std::string second;
};
NamedInput SplitNamedInput(std::string_view text) {
  // "4@#@Anna 3" has its mark at 1, length 4 and rest "Anna 3", giving the name "Anna" and the
  // second input "3". The first mark is the one behind the number, so a name may itself contain
  // "@#@".
  const size_t mark = text.find("@#@");
  if (mark == std::string_view::npos) return {{}, TrimBlanks(text)};
  size_t length = 0;
  // When the text before the mark is no number, or one too large, from_chars leaves length at 0.
  // The name then comes out empty, which both callers refuse.
  std::from_chars(text.data(), text.data() + mark, length);
  const std::string_view rest = text.substr(mark + 3);
  length = std::min(length, rest.size());
  return {std::string(rest.substr(0, length)), TrimBlanks(rest.substr(length))};
}

}  // namespace

void OrgNominate(bool ok, const std::string& name) {
  if (!ok) return;
  const Twb_Player* player = PlayerNamed(name);
  if (!player) return OrgNotice(kOffline);
  SendOrgRequest({68}, player->id);
}

void OrgFound(bool ok, const std::string& name) {
  if (!ok) return;
  if (const char* refusal = OrganisationNameRefusal(name)) {
    // The string_view makes this a comparison of the text; two plain char pointers would compare
    // addresses.
    if (std::string_view(refusal) == kForbiddenOrgName) {
      if (MessageForm) MessageForm->ShowMessage(refusal);
    } else {
      OrgNotice(refusal);
    }
    return;
  }
  if (MsgSender) MsgSender->SendRaw(char(69) + name);
}

void OrgHandOver(bool ok, const std::string& name) {
  if (!ok) return;
  const Twb_Player* player = PlayerNamed(name);
  if (!player) return OrgNotice(kOffline);
  if (player->id == OwnId()) return OrgNotice("你已经是帮主了");
  SendOrgRequest({71}, player->id);
}

void OrgRecruit(bool ok, const std::string& name) {
  if (!ok) return;
  const Twb_Player* player = PlayerNamed(name);
  if (!player) return OrgNotice(kOffline);
  // Organisation id 0 means the player belongs to none.
  if (player->orgId != 0) return OrgNotice("此人已被招收");
  OrgNotice("招收讯息已送出");
  SendOrgRequest({78}, player->id);
}

void OrgAnswerJoin(bool accept, const std::string& name) {
  // Answers go by the asker's record; without one nothing is sent.
  if (const Twb_Player* player = PlayerNamed(name))
    SendOrgRequest({79, uint8_t(accept ? 1 : 0)}, player->id);
}

void OrgSetRank(bool ok, const std::string& text) {
  if (!ok) return;
  const NamedInput input = SplitNamedInput(text);
  if (input.name.empty()) return OrgNotice(kNoName);
  if (input.second.empty()) return OrgNotice("位阶不能空白");
  const char digit = input.second[0];
  // The range test comes before the subtraction, so rank is 2 to 5 whichever of the two messages
  // below carries it.
  if (digit < '2' || digit > '5') return OrgNotice("请输入2~5数字");
  const uint8_t rank = uint8_t(digit - '0');
  const Twb_Player* player = PlayerNamed(input.name);
  if (!player) {
    // The server looks the name up; its answer names the player again.
    if (OrgManager) OrgManager->rankRequestName = input.name;
    // The braces build the string from a list of bytes, so the four zeros that fill the id's place
    // are kept; a C string would end at the first of them.
    if (MsgSender) MsgSender->SendRaw(std::string{char(72), 0, 0, 0, 0, char(rank)} + input.name);
    return;
  }
  if (player->id == OwnId()) return OrgNotice("帮主可以让位，位阶不能改变");
  if (player->orgId != OwnOrgId()) return OrgNotice(kNotMember);
  if (!MsgSender) return;
  std::string message{char(72)};
  AppendLe(message, player->id, 4);
  message += char(rank);
  MsgSender->SendRaw(std::move(message));
}

void OrgGiveTitle(bool ok, const std::string& text) {
  if (!ok) return;
  const NamedInput input = SplitNamedInput(text);
  if (input.name.empty()) return OrgNotice(kNoName);
  // The limit counts bytes: 16 hold the eight double-byte characters the notice speaks of.
  if (input.name.size() > kTitleNameLimit) return OrgNotice("不可超过八个字");
  if (input.second.empty()) return OrgNotice("封号不能空白");
  const Twb_Player* player = PlayerNamed(input.name);
  if (!player) return OrgNotice(kOffline);
  if (player->orgId != OwnOrgId()) return OrgNotice(kNotMember);
  const Twb_Organization* org =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(OwnOrgId())) : nullptr;
  // GetMemberRank gives -1 for a player outside the ranked places, so membership alone is not
  // enough for a title. An organisation without a record here is refused with the same notice.
  if (!org || org->GetMemberRank(player->id) < 0) return OrgNotice("此人位阶太低，不足封号");
  if (!MsgSender) return;
  std::string message{char(77)};
  AppendLe(message, player->id, 4);
  MsgSender->SendRaw(message + input.second);
}

void OrgRankMenu(const std::string& choice) {
  if (choice == "ViewRank" && MsgSender) MsgSender->SendRaw(std::string{char(81), 2});
}

void OrgRuleMenu(const std::string& choice) {
  if (choice == "ViewRule") {
    if (wb_Role1 && wb_Role1->CanSendRequest() && MsgSender)
      MsgSender->SendRaw(std::string{char(81), 3});
  } else if (choice == "ChangeRank") {
    // OrgSetRank is handed over as the continuation, so its text must arrive in the form
    // SplitNamedInput reads.
    Reach<SocietyPort>().AskNames(OrgSetRank);
  }
}

void OrgDrawTreasury(bool ok, int32_t amount) {
  // Zero passes this check and is sent; only negative amounts are held back.
  if (ok && amount >= 0) SendOrgRequest({73, 1}, amount);
}

void OrgDonateTreasury(bool ok, int32_t amount) {
  if (ok && amount >= 0) SendOrgRequest({73, 2}, amount);
}

void OrgBidTerritory(bool ok, int32_t amount) {
  if (!ok || !OrgManager || !MsgSender) return;
  // Only the low byte of entry 0 is the choice: 0x0103 selects territory 3. Being unsigned, it
  // needs no test against negative values below.
  const uint8_t territory = uint8_t(OrgManager->territories[0] & 0xFF);
  if (amount <= 0 || territory > 9) return;
  std::string message{char(146), 2, char(territory)};
  // The bid takes 8 bytes although the amount is 32 bits wide: 500 goes out as F4 01 and six zero
  // bytes.
  AppendLe(message, amount, 8);
  MsgSender->SendRaw(std::move(message));
}
