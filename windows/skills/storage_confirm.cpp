// The continuations of the two logistics storage lists: the amount typed for the chosen line,
// the question that confirms it and the money check before the request. The list stays open and
// takes choices again after each prompt.
#include <cstdint>
#include <string>
#include <vector>

#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"

namespace {

// Either move costs the player the service's fee, which the server takes.
constexpr uint32_t kLeastMoney = 10000;

void StorageNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The shared list modal again and taking choices.
void BackToList() {
  if (!SelectionList) return;
  if (MenuHandler) MenuHandler->SetModal(1, SelectionList.get());
  SelectionList->HoverHighlight = true;
}

const std::vector<LogisticsRecord>* ListOf(const Tmev_HighLevelSkill& skill, uint8_t which) {
  if (which == Tmev_HighLevelSkill::kBankStorage) return &skill.bankList;
  if (which == Tmev_HighLevelSkill::kOtherStorage) return &skill.otherList;
  return nullptr;
}

const LogisticsRecord* LineOf(const Tmev_HighLevelSkill& skill, uint8_t which, int32_t line) {
  const std::vector<LogisticsRecord>* list = ListOf(skill, which);
  if (!list || line < 1 || size_t(line) > list->size()) return nullptr;
  return &(*list)[size_t(line - 1)];
}

void AmountEntered(bool ok, int32_t amount, int32_t line, uint8_t which, void (*confirmed)(bool)) {
  if (!HighLevelSkillController) return BackToList();
  Tmev_HighLevelSkill& skill = *HighLevelSkillController;
  const LogisticsRecord* record = LineOf(skill, which, line);
  if (!ok || amount <= 0 || !record) return BackToList();
  if (amount > record->count) {
    StorageNotice("您没有那么多 " + record->name + " 请重新输入");
    return BackToList();
  }
  skill.pendingReference = uint32_t(record->item) | uint32_t(record->value) << 16;
  skill.pendingAmount = uint16_t(amount);
  if (!OKCancelForm) return BackToList();
  OKCancelForm->Ask(0, record->name + "请问您愿意储存吗",
                    [confirmed](bool yes, int32_t) { confirmed(yes); });
}

// The pending entry is sent when confirmed and the role has the fee.
template <class Send>
void Confirmed(bool ok, Send send) {
  BackToList();
  if (!ok || !HighLevelSkillController) return;
  if (!wb_Role1 || wb_Role1->money < kLeastMoney) return StorageNotice("金钱不够 交易失败");
  Tmev_HighLevelSkill& skill = *HighLevelSkillController;
  skill.enteredAmount = skill.pendingAmount;
  FacilityRequests* sender = FacilitySender();
  if (!sender) return;
  send(*sender, uint16_t(skill.pendingReference), uint16_t(skill.pendingReference >> 16),
       skill.pendingAmount, skill);
}

}  // namespace

bool StorageLine(int32_t line, std::string& name, int32_t& count) {
  if (!HighLevelSkillController) return false;
  const LogisticsRecord* record =
      LineOf(*HighLevelSkillController, HighLevelSkillController->shownStorage, line);
  if (!record) return false;
  name = record->name;
  count = record->count;
  return true;
}

void OnDepositAmountEntered(bool ok, int32_t amount, int32_t line) {
  AmountEntered(ok, amount, line, Tmev_HighLevelSkill::kBankStorage, OnDepositConfirmed);
}

void OnWithdrawAmountEntered(bool ok, int32_t amount, int32_t line) {
  AmountEntered(ok, amount, line, Tmev_HighLevelSkill::kOtherStorage, OnWithdrawConfirmed);
}

void OnDepositConfirmed(bool ok) {
  Confirmed(ok, [](FacilityRequests& sender, uint16_t item, uint16_t value, uint16_t amount,
                   const Tmev_HighLevelSkill&) { sender.SendLogisticsStore(item, value, amount); });
}

void OnWithdrawConfirmed(bool ok) {
  Confirmed(ok, [](FacilityRequests& sender, uint16_t item, uint16_t value, uint16_t amount,
                   const Tmev_HighLevelSkill& skill) {
    sender.SendLogisticsTake(skill.otherOwnerId, item, value, amount);
  });
}
