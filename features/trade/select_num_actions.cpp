// The ticket form's buttons: the mode selectors, compute, stop, reset and buy, with their checks
// and the purchase requests. Every refusal is a notice and leaves the numbers as they are.
#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "features/trade/b_combo_box.h"
#include "features/trade/b_list_box.h"
#include "features/trade/select_num_form.h"
#include "net/requests_lottery.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

// The most the computer-pick request can carry: the prompt holds a larger count there.
constexpr int32_t kMostTickets = 65535;
// Fixed field widths in the requests: a shorter list is filled up with zeros by Padded.
constexpr size_t kPriorityBytes = 5, kNumberListBytes = 48, kFullWheelBytes = 49;

void Refuse(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a role the money counts as 0, so Affords refuses any price above 0.
uint32_t Money() {
  return wb_Role1 ? wb_Role1->money : 0;
}

// Gives the notice itself, so callers just return on false. The price is 64-bit because package
// prices are a number of groups times the ticket price.
bool Affords(uint64_t price) {
  if (uint64_t(Money()) >= price) return true;
  Refuse("钱不够");
  return false;
}

// Held at 255 because a plain cast would wrap: 300 entries would become 44.
uint8_t Size(const std::vector<uint8_t>& list) {
  return uint8_t(std::min<size_t>(list.size(), 255));
}

// The list in `bytes` bytes, zero after its last entry.
std::string Padded(const std::vector<uint8_t>& list, size_t bytes) {
  // A list longer than the field is cut to its first entries: {7, 12} in 6 bytes is 7, 12, 0, 0,
  // 0, 0.
  std::string out(bytes, '\0');
  std::copy_n(list.begin(), std::min(list.size(), bytes), out.begin());
  return out;
}

// A 0 stands for a place where no number has been picked yet.
bool AnyEmptySlot(const std::vector<uint8_t>& six) {
  return std::find(six.begin(), six.end(), 0) != six.end();
}

}  // namespace

// The computer pick takes its own path because it can be refused while the sale is closed, and
// then neither the list nor the mode may change.
void TB_SelectNumForm::ModeClicked(uint8_t mode) {
  if (mode == kComputerPick) return AskComputerPicks();
  ClearGroupList();
  SetMode(mode);
}

void TB_SelectNumForm::AskComputerPicks() {
  if (SaleClosed) return Refuse("目前尚不能购买");
  ClearGroupList();
  if (TextInputForm) {
    // The answer handler captures nothing, so it does not depend on the form still being there.
    TextInputForm->AskNumber("请输入要购买的张数(一张2000元),每一期上限为1000组", kMostTickets,
                             [](bool confirmed, int32_t n) {
                               if (!confirmed || n <= 0) return;
                               // Must precede the price and the cast: 65536 as a uint16_t would be
                               // sent as 0.
                               n = std::min(n, kMostTickets);
                               if (!Affords(uint64_t(n) * kTicketPrice)) return;
                               if (auto* sender = LotterySender()) sender->SendLottoTickets(uint16_t(n));
                             });
  }
  // The mode changes whatever the answer to the prompt is.
  SetMode(kComputerPick);
}

// Returns k, how many of a ticket's six numbers come from ListA, the other 6 - k coming from
// ListB; 0 means refused, with the notice already given. Compute and buy both use it, so they
// accept the same choices.
uint8_t TB_SelectNumForm::ComboUseCount() {
  const std::string text = UseCountBox->GetText();
  if (UseCountBox->IndexOf(text) < 0) {
    Refuse("请选择选项");
    return 0;
  }
  if (ListA.empty() || ListB.empty()) {
    Refuse("第一、二组号码至少各一个");
    return 0;
  }
  const int32_t value = IsDigitText(text) ? TextToInt(text) : 0;
  if (value < 1 || value > 6) {
    Refuse("请选择选项");
    return 0;
  }
  uint8_t k = uint8_t(value);
  // With 3 numbers in ListA a choice of 5 is lowered to 3 and the box shows it. ListA is not empty
  // here, so k cannot drop to the refusal value 0.
  if (k > ListA.size()) {
    k = Size(ListA);
    UseCountBox->SetText(std::to_string(k));
  }
  if (ListB.size() + k < 6) {
    Refuse("可用的数字不足六个");
    return 0;
  }
  return k;
}

// Own picks add a line to the list, while the packages replace it. The checks come before
// ClearGroupList, so a refused compute keeps the old listing.
void TB_SelectNumForm::ComputeClicked() {
  switch (Mode) {
    case kOwnPick: {
      if (AnyEmptySlot(ListA)) return Refuse("请选择六个数字");
      std::string line;
      for (size_t i = 0; i < ListA.size(); ++i) {
        line += (i ? ", " : "") + std::to_string(ListA[i]);
      }
      GroupList->AddItem(line);
      return RefreshTotals();
    }
    case kFullWheel:
      if (ListA.size() < 6) return Refuse("数字要六个以上");
      ClearGroupList();
      return ComposeFullWheel(ListA);
    case kSmartPackage:
      // In this mode ListB holds the numbers not to use, so a long list is what leaves too few.
      if (ListB.size() > 36) return Refuse("可用的数字不足六个");
      if (ListA.empty()) return Refuse("至少要选一个优先使用的号码");
      ClearGroupList();
      return ComposeSmartWheel(ListA, ListB);
    case kComboPackage: {
      const uint8_t k = ComboUseCount();
      if (k == 0) return;
      ClearGroupList();
      return ComposeComboWheel(ListA, k, ListB);
    }
    default:
      return;
  }
}

// Price and request are made from ListA and ListB, not from the listed groups, so a package can be
// bought without computing it first. The checks match those of ComputeClicked.
void TB_SelectNumForm::BuyClicked() {
  if (SaleClosed) return Refuse("目前尚不能购买");
  LotteryRequests* sender = LotterySender();
  switch (Mode) {
    case kOwnPick:
      if (AnyEmptySlot(ListA)) return Refuse("请选择六个数字");
      if (!Affords(kTicketPrice)) return;
      if (sender) sender->SendLottoNumbers21(Padded(ListA, 6));
      return;
    case kFullWheel:
      if (ListA.size() < 6) return Refuse("数字要六个以上");
      // One ticket for each choice of six: 8 numbers make 28 tickets.
      if (!Affords(uint64_t(CombinationCount(Size(ListA), 6)) * kTicketPrice)) return;
      if (sender) sender->SendLottoNumbers23(Padded(ListA, kFullWheelBytes));
      return;
    case kSmartPackage: {
      if (ListB.size() > 36) return Refuse("可用的数字不足六个");
      if (ListA.empty()) return Refuse("至少要选一个优先使用的号码");
      const std::vector<uint8_t> usable = UsableNumbers(ListA, ListB);
      // The priority numbers are in every group and the rest is chosen from the usable ones: 2
      // priority and 10 usable numbers give C(10, 4) = 210 groups. The min keeps 6 - size from
      // going below 0.
      const uint64_t groups = CombinationCount(Size(usable), uint8_t(6 - std::min<size_t>(ListA.size(), 6)));
      if (!Affords(groups * kTicketPrice)) return;
      if (sender) {
        sender->SendLottoNumbers24(Padded(ListA, kPriorityBytes) + Padded(usable, kNumberListBytes));
      }
      return;
    }
    case kComboPackage: {
      const uint8_t k = ComboUseCount();
      if (k == 0) return;
      // Each choice from ListA pairs with each from ListB: 4 and 5 numbers with k = 2 give 6 * 5 =
      // 30 groups. The cast makes the product 64-bit.
      const uint64_t groups = uint64_t(CombinationCount(Size(ListA), k)) *
                              CombinationCount(Size(ListB), uint8_t(6 - k));
      if (!Affords(groups * kTicketPrice)) return;
      if (sender) {
        // Each list follows a byte saying how many numbers to take from it: 1 + 48 + 1 + 48 = 98
        // bytes.
        sender->SendLottoNumbers25(std::string(1, char(k)) + Padded(ListA, kNumberListBytes) +
                                   std::string(1, char(6 - k)) + Padded(ListB, kNumberListBytes));
      }
      return;
    }
    default:
      return;
  }
}

// The lines listed so far stay. StopCompose does not touch the buttons, so compute is brought back
// here.
void TB_SelectNumForm::StopClicked() {
  StopCompose();
  ShowWorkerButtons(false);
}

// The worker is stopped before the mode is set again, as ModeClicked does through ClearGroupList.
void TB_SelectNumForm::ResetClicked() {
  StopCompose();
  SetMode(Mode);
}
