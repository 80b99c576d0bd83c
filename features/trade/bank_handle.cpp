/*
 * Runs the player's bank: it asks for amounts, names and quantities, checks the answers and sends
 * the matching requests. Each question hands a continuation to an input window and returns at
 * once; the continuation looks BankHandle up again, since the bank may have been freed in the
 * meantime. Money and records are not adjusted when a request goes out; SetRecords replaces the
 * stored items. The balance and stored count live in BankModule, apart from the handle, so they
 * remain when FreeBankHandle drops the windows.
 */
#include "features/trade/bank_handle.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/file_log.h"
#include "base/item_table.h"
#include "features/trade/bank_item_form.h"
#include "features/trade/bank_receive_form.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/items/item_rules.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// The transport's request table orders deposits with sub-code 3 (withdrawals 1).
constexpr uint8_t kDepositSub = 3, kWithdrawSub = 1, kTakeBackSub = 1;
constexpr uint8_t kUnstorableClassA = 10, kUnstorableClassB = 11;
constexpr uint16_t kPortableBankA = 48012, kPortableBankB = 48015;
constexpr uint8_t kRemitNameList = 2;

void BankLine(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a role this is 0, so any positive amount is refused as too much.
uint32_t OwnMoney() {
  return wb_Role1 ? wb_Role1->money : 0;
}

// The stored list's text of a record: the name padded to 15, " X ", the count.
std::string StoredLine(const StoredItem& record) {
  // The padding counts bytes and does not shorten: a 3-byte name gets 12 spaces, while one longer
  // than 15 pushes the count to the right. The buffer holds at most 63 bytes of it.
  char name[64];
  std::snprintf(name, sizeof name, "%-15s", ItemName(record.item).c_str());
  return std::string(name) + " X " + std::to_string(record.count);
}

// Takes the window out of the manager's lists and pending shows before it is freed, so that the
// manager keeps no use of it.
template <class W>
void DropBankWindow(FormGlobal<W>& window) {
  if (!window) return;
  if (MenuHandler) {
    MenuHandler->RemoveForm(window.get());
    MenuHandler->CancelShow(window.get());
    // Tested first, so that another window's modal state is left standing.
    if (MenuHandler->Modal == window.get()) MenuHandler->SetModal(0, nullptr);
  }
  window.FreeLater();
}

template <class W>
void ShowBankWindow(W& window) {
  if (!MenuHandler) return;
  // The window may be shown repeatedly but is registered once.
  if (!MenuHandler->IsRegistered(&window)) MenuHandler->AddForm(&window);
  MenuHandler->ShowForm(&window, true);
  MenuHandler->SetFocus(&window);
  MenuHandler->SetModal(1, &window);
}

void DepositEntered(bool confirmed, const std::string& text) {
  if (!confirmed || !BankHandle) return;
  int32_t amount = 0;
  // An unreadable amount closes the whole bank, as does a lack of money, whereas cancelling leaves
  // it as it is.
  if (!ParseBankAmount(text, amount)) return FreeBankHandle();
  // The cast keeps the value, because ParseBankAmount yields nothing below zero.
  if (OwnMoney() < uint32_t(amount)) {
    BankLine("您的钱不够喔");
    return FreeBankHandle();
  }
  ClearPortableSlot();
  if (TradeRequests* sender = TradeSender()) sender->SendBankMoney(kDepositSub, amount);
}

void WithdrawEntered(bool confirmed, const std::string& text) {
  if (!confirmed || !BankHandle) return;
  int32_t amount = 0;
  if (!ParseBankAmount(text, amount)) return FreeBankHandle();
  // The prompt merely shows the balance as upper limit; it is enforced here.
  if (amount > BankModule().balance) {
    BankLine("您的存款不足");
    return FreeBankHandle();
  }
  ClearPortableSlot();
  if (TradeRequests* sender = TradeSender()) sender->SendBankMoney(kWithdrawSub, amount);
}

void RemitAmountEntered(bool confirmed, int32_t amount) {
  // AskNumber delivers a signed number, so negatives are turned away before the unsigned
  // comparison.
  if (!confirmed || !BankHandle || amount < 0) return;
  if (OwnMoney() < uint32_t(amount)) return BankLine("您的钱不够喔");
  ClearPortableSlot();
  if (TradeRequests* sender = TradeSender()) sender->SendBankRemit(amount, BankHandle->RemitName);
}

void RemitNameEntered(uint8_t confirmed, const std::string& name) {
  if (!confirmed || !BankHandle) return;
  // Kept in the handle because the amount is asked in a second step, whose continuation receives
  // just the number.
  BankHandle->RemitName = name;
  if (name.empty()) return BankLine("姓名不可为空白");
  if (TextInputForm) TextInputForm->AskNumber("请输入汇款金额", 0, RemitAmountEntered);
}

void TakeQuantityEntered(bool confirmed, int32_t pieces) {
  if (!BankHandle) return;
  NQV_BankHandle& bank = *BankHandle;
  // The records may have been replaced while the question was open, so the remembered selection is
  // checked anew. Item 0 marks an empty record.
  const bool record = bank.Selected >= 0 && bank.Selected < int32_t(bank.Records.size()) &&
                      bank.Records[size_t(bank.Selected)].item != 0;
  // The request carries the quantity in 16 bits; anything above 65535 would be cut by the cast.
  if (confirmed && record && pieces >= 1 && pieces <= 0xFFFF) {
    const StoredItem& r = bank.Records[size_t(bank.Selected)];
    ClearPortableSlot();
    if (TradeRequests* sender = TradeSender())
      sender->SendBankItem(kTakeBackSub, r.item, r.value, r.variant, uint16_t(pieces));
  }
  // Restored whatever the selection was, so the list's item information comes back.
  if (BankReceiveWindow) {
    if (MenuHandler) MenuHandler->SetModal(1, BankReceiveWindow.get());
    BankReceiveWindow->List->PopupOn = true;
  }
}

}  // namespace

NQV_BankHandle::NQV_BankHandle() = default;
NQV_BankHandle::~NQV_BankHandle() = default;

// The item window has to exist before its InitScroll call. Shared click state and the pending
// lists are reset, so a new handle starts without leftovers.
void NQV_BankHandle::Create() {
  BankReceiveWindow.Create();
  BankItemWindow.Create();
  Mode = -1;
  BankItemWindow->InitScroll();
  Records.clear();
  BankModule().clickWatch.Start();
  BankModule().leftClick = 0;
  ClearPending();
}

void NQV_BankHandle::AskDeposit() {
  Reach<EventsPort>().HideTalkForm();
  if (TextInputForm) TextInputForm->AskText("请输入存款金额", DepositEntered);
}

void NQV_BankHandle::AskWithdraw() {
  if (TextInputForm) {
    TextInputForm->AskText("请输入金额 1.." + std::to_string(BankModule().balance), WithdrawEntered);
  }
  Reach<EventsPort>().HideTalkForm();
}

void NQV_BankHandle::AskRemit() {
  // A name question still open is closed before a new window takes its place.
  if (ListTextInputForm) ListTextInputForm->CloseWindow();
  TVorn_TextInputForm& form = ListTextInputForm.Create(kRemitNameList);
  if (MenuHandler) MenuHandler->AddForm(&form);
  form.AskText("请输入对方姓名", RemitNameEntered);
}

void NQV_BankHandle::ShowItemForm() {
  if (BankItemWindow) ShowBankWindow(*BankItemWindow);
  Reach<EventsPort>().HideTalkForm();
}

void NQV_BankHandle::ShowStoredItems() {
  if (!BankReceiveWindow) return;
  NQV_BankListBox& list = *BankReceiveWindow->List;
  list.Clear();
  // With nothing stored the list is left empty, the notice appears, and neither the talk window is
  // hidden nor the bank window shown.
  if (BankModule().storedCount == 0) return BankLine("您没有任何物品");
  // Empty records get a line too, so a line number is also the index in Records that TakeOne and
  // AskTakeQuantity expect.
  for (const StoredItem& record : Records) list.AddLine(StoredLine(record));
  Reach<EventsPort>().HideTalkForm();
  ShowBankWindow(*BankReceiveWindow);
}

void NQV_BankHandle::RequestStore(uint16_t item, uint16_t value, uint8_t variant) {
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(item, index).ItemClass();
  // Any one of the tests is enough to refuse the item, and then the fee fields keep their earlier
  // values.
  if (Reach<ShellPort>().IsUnstorableItem(0, item) || itemClass == kUnstorableClassA ||
      itemClass == kUnstorableClassB || !IsItemKindStorable(item, 1)) {
    return BankLine("此物品不可储存");
  }
  FeeItem = item;
  // The same 16 bits are kept as a signed number: 40000 is held as -25536.
  FeeValue = int16_t(value);
  FeeKind = variant;
  if (TradeRequests* sender = TradeSender()) sender->SendStoreItem(item, value, variant);
}

// The three vectors are parallel, one index describing one item, so they have to be cleared and
// filled together.
void NQV_BankHandle::ClearPending() {
  PendingItems.clear();
  PendingValues.clear();
  PendingKinds.clear();
}

// The entry with the lowest kind byte stays in front; the others follow in gathering order.
void NQV_BankHandle::AddPending(uint16_t item, uint16_t value, uint8_t variant) {
  // Strictly lower, so an equal kind goes to the back. Kinds added as 3, 5, 4, 2 end up as 2, 3,
  // 5, 4: just the front is ordered.
  if (!PendingKinds.empty() && variant < PendingKinds.front()) {
    PendingItems.insert(PendingItems.begin(), item);
    PendingValues.insert(PendingValues.begin(), value);
    PendingKinds.insert(PendingKinds.begin(), variant);
    return;
  }
  PendingItems.push_back(item);
  PendingValues.push_back(value);
  PendingKinds.push_back(variant);
}

void NQV_BankHandle::TakeOne(int32_t line) {
  if (line < 0 || line >= int32_t(Records.size()) || Records[size_t(line)].item == 0) return;
  const StoredItem& r = Records[size_t(line)];
  if (TradeRequests* sender = TradeSender())
    sender->SendBankItem(kTakeBackSub, r.item, r.value, r.variant, 1);
}

void NQV_BankHandle::AskTakeQuantity(int32_t line) {
  Selected = line;
  // Item information is switched off while the number is asked; TakeQuantityEntered switches it on
  // again, also after a cancel. The line is not checked here but there.
  if (BankReceiveWindow) BankReceiveWindow->List->PopupOn = false;
  if (TextInputForm) TextInputForm->AskNumber("请输入欲提领之数量", 0, TakeQuantityEntered);
}

void NQV_BankHandle::SetRecords(const std::vector<StoredItem>& records) {
  Records.assign(records.begin(),
                 records.begin() + std::min<ptrdiff_t>(ptrdiff_t(records.size()), kRecords));
  if (records.size() > size_t(kRecords)) {
    WriteErrorLog("bank: " + std::to_string(records.size()) +
                  " stored records, those past 1001 left out");
  }
  // Counts the records kept, not those received; ShowStoredItems decides by it whether there is
  // anything to show.
  BankModule().storedCount = int32_t(Records.size());
}

BankModuleState& BankModule() {
  if (!BankState) BankState.Create();
  return *BankState;
}

NQV_BankHandle& GetBankHandle() {
  // The first Create makes the object, the second is its own set-up, which builds the windows.
  if (!BankHandle) BankHandle.Create().Create();
  return *BankHandle;
}

// References to the handle or its records must not be used after this call.
void FreeBankHandle() {
  DropBankWindow(BankReceiveWindow);
  DropBankWindow(BankItemWindow);
  BankHandle.Free();
}

void CloseBank() {
  FreeBankHandle();
  Reach<EventsPort>().HideTalkForm();
}

bool HasPortableBankItem() {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  // Both limits are needed: bagLen is role data, while the slot array ends at kBagSlots.
  for (int32_t i = 0; i < role.bagLen[3] && i < Twb_Role::kBagSlots; ++i) {
    const uint16_t id = role.bags[3][size_t(i)].id;
    if (id == kPortableBankA || id == kPortableBankB) return true;
  }
  return false;
}

bool PortableBankLost() {
  Twb_Man* own = GetOwnMan();
  if (!own || !own->portableBank || HasPortableBankItem()) return false;
  // Cleared before closing, so the loss is announced once and the next call returns false.
  own->portableBank = 0;
  Reach<ChatPort>().AddNotice("方便袋随身钱庄已损坏", 0);
  CloseBank();
  return true;
}

// Called just before a bank request is sent. It does nothing unless the bank was opened through
// the portable item.
void ClearPortableSlot() {
  const Twb_Man* own = GetOwnMan();
  if (own && own->portableBank && wb_Role1) wb_Role1->ReleaseBagSlot(3, own->bag3Slot);
}

bool ParseBankAmount(const std::string& text, int32_t& amount) {
  // Digits alone are accepted, so signs and blanks fail. Ten digits are enough for 2147483647, and
  // even 9999999999 fits long long, so the conversion cannot overflow before the range test.
  if (text.empty() || text.size() > 10 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  // On failure the caller's amount is left unchanged.
  if (value > 0x7FFFFFFFLL) return false;
  amount = int32_t(value);
  return true;
}
