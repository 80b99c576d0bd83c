/*
 * Screens the bounty hunter's requests and sends those that pass. BuyLicence sends at once when
 * its checks hold; a posting takes three calls, AskTarget opening the name box, TargetEntered
 * keeping the name and opening the amount box, and AmountEntered checking the number against the
 * role's money and sending both. TargetName carries the name from one box to the other, and
 * cancelling either box ends the posting.
 */
#include "features/trade/prize_hunter_handle.h"

#include <algorithm>

#include "base/file_log.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

void HunterNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The used length is clamped to the bag's size: a negative one searches nothing, and one too large
// stops at the last slot.
bool HoldsLicence(const Twb_Role& role) {
  const auto first = role.bags[3].begin();
  const auto last = first + std::clamp(role.bagLen[3], 0, int32_t(role.bags[3].size()));
  return std::any_of(
      first, last, [](const ItemSlot& slot) { return slot.id == NQV_PrizeHunterHandle::kLicence; });
}

}  // namespace

NQV_PrizeHunterHandle::NQV_PrizeHunterHandle() : AmountBox(new Twb_TextInputForm) {
  if (MenuHandler) MenuHandler->AddForm(AmountBox);
}

NQV_PrizeHunterHandle::~NQV_PrizeHunterHandle() {
  if (!MenuHandler) {
    delete AmountBox;
    return;
  }
  // The modal state is released first, so that the menu handler does not go on pointing at a box
  // about to be freed.
  if (MenuHandler->Modal == AmountBox) MenuHandler->SetModal(0, nullptr);
  MenuHandler->RemoveForm(AmountBox);
  MenuHandler->FreeLater(AmountBox);
}

NQV_PrizeHunterHandle& NQV_PrizeHunterHandle::Get() {
  return PrizeHunterHandle ? *PrizeHunterHandle : PrizeHunterHandle.Create();
}

void NQV_PrizeHunterHandle::BuyLicence() {
  if (!wb_Role1) return;
  if (wb_Role1->pkValue != 0) return HunterNotice("您的PK值需为零");
  if (HoldsLicence(*wb_Role1)) return HunterNotice("您身上已经有赏金猎人执照了");
  if (TradeRequests* sender = TradeSender()) sender->SendBountyLicence();
}

// The answers reach the handle through its global: the licence's answer may free it while a box
// is still open.
void NQV_PrizeHunterHandle::AskTarget() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入悬赏对象姓名", [](bool confirmed, const std::string& text) {
    if (PrizeHunterHandle) PrizeHunterHandle->TargetEntered(confirmed, text);
  });
}

void NQV_PrizeHunterHandle::TargetEntered(bool confirmed, const std::string& text) {
  if (!confirmed) return;
  TargetName = text;
  AmountBox->AskNumber("请输入悬赏金额", 0, [](bool ok, int32_t number) {
    if (PrizeHunterHandle) PrizeHunterHandle->AmountEntered(ok, number);
  });
}

void NQV_PrizeHunterHandle::AmountEntered(bool confirmed, int32_t number) {
  if (!confirmed) return;
  BountyAmount = number;
  // An empty box answers -1, which would go out as the largest amount.
  if (number < 0) return WriteClientLog("bounty: no amount typed, nothing posted");
  // Compared in 64 bits, as money is unsigned: 3000000000 cast to int32_t would be negative and
  // refuse even a bounty of 1.
  const uint32_t money = wb_Role1 ? wb_Role1->money : 0;
  if (int64_t(money) < int64_t(number)) return HunterNotice("您的钱不够喔");
  if (TradeRequests* sender = TradeSender()) sender->SendBountyPost(TargetName, number);
}
