/*
 * Answers the combination partner's sub-codes with notices and keeps the bond's values on the own
 * role. RunFamily picks the handler from kPartnerRows, whose ranges cover 1 to 12 without a gap.
 * An invitation leaves its sender's id in FamilyStates, and AnswerCombineInvite reads it from
 * there when the player decides.
 */
#include "handlers/families/combine_partner.h"

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "net/requests_mail.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/role/own_role.h"

namespace {

// The player's option "建立默契": invitations reach him only while it is on.
constexpr int32_t kCombineInvitationOption = 11;

// The named man's name; nothing (and the sub-code ends) when he is not on the map.
bool NameOnMap(int32_t id, std::string& name) {
  const Twb_Man* man = ManOnMap(id);
  if (!man) return false;
  name = man->GetPlayerName();
  return true;
}

void Invited(uint8_t, FamilyBody& body) {
  const int32_t inviter = body.Id();
  if (Reach<ShellPort>().RoleOption(kCombineInvitationOption) == 0) return;
  // Saved before the question opens, since the answer callback carries no id of its own. The state
  // holds one inviter, the latest.
  FamilyStates().combineInviter = inviter;
  std::string name;
  if (!NameOnMap(inviter, name) || !OKCancelForm) return;
  OKCancelForm->Ask(0, name + "想要邀你成为合体对象",
                    [](bool confirmed, int32_t) { AnswerCombineInvite(confirmed); });
}

// The sub-codes that name a man: the text around his name.
struct NamedNotice {
  uint8_t sub;
  const char* before;
  const char* after;
};
constexpr NamedNotice kNamedNotices[] = {
    {2, "", "对你使用感情培养指令"}, {3, "", "与你取消合体关系"},      {8, "", "已有其他合体对象"},
    {9, "", "与您成为合体对象"},     {10, "指定", "成为合体对象失败"},
};

void NamedResult(uint8_t sub, FamilyBody& body) {
  const int32_t id = body.Id();
  // Set before the name lookup, so the bond is recorded even when the partner is not on this map.
  if (sub == 9 && wb_Role1) wb_Role1->partnerId = id;
  std::string name;
  if (!NameOnMap(id, name)) return;
  // Sub-code 10 shows how the parts join: \"指定\", the man's name, then \"成为合体对象失败\".
  for (const NamedNotice& n : kNamedNotices)
    if (n.sub == sub) Notice(n.before + name + n.after);
}

void PlainResult(uint8_t sub, FamilyBody&) {
  static constexpr const char* kTexts[] = {"使用感情培养指令成功", "合体对象不在线上", "配合度不足",
                                           "您没有合体对象"};
  // The row for this handler admits 4 to 7, giving indices 0 to 3: sub-code 6 shows \"配合度不足\".
  // Widening the row needs more texts here.
  Notice(kTexts[sub - 4]);
}

void FitAndTacit(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t fit = body.Byte();
  const uint8_t tacit = body.Byte();
  if (wb_Role1) wb_Role1->partnerId = id;
  std::string name;
  // From here on the man must be on the map: without him neither the notice nor the two degrees
  // are taken over, though partnerId already is.
  if (!NameOnMap(id, name)) return;
  Notice("目前的配合度:" + std::to_string(fit) + " " + "目前默契值:" + std::to_string(tacit));
  if (!wb_Role1) return;
  wb_Role1->cooperation = fit;
  wb_Role1->rapport = tacit;
}

// Names no man, so unlike FitAndTacit it stores the degree without a lookup on the map.
void Fit(uint8_t, FamilyBody& body) {
  const uint8_t fit = body.Byte();
  Notice("目前的配合度:" + std::to_string(fit));
  if (wb_Role1) wb_Role1->cooperation = fit;
}

constexpr SubCodeRow kPartnerRows[] = {
    {1, 1, Invited},      {2, 3, NamedResult},   {4, 7, PlainResult},
    {8, 10, NamedResult}, {11, 11, FitAndTacit}, {12, 12, Fit},
};

}  // namespace

void HandleCombinePartner(const std::string& payload) {
  RunFamily(payload, kPartnerRows);
}

void AnswerCombineInvite(bool confirmed) {
  if (auto* sender = MailSender())
    sender->SendPartnerAnswer(2, FamilyStates().combineInviter, confirmed ? 1 : 2);
}

std::span<const SubCodeRow> CombinePartnerRows() {
  return kPartnerRows;
}
