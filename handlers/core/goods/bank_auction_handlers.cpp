/*
 * Applies the server's answers about banking and auctions to the player's own role, the bank
 * handle and the auction channels, and tells the player the outcome. Bank messages set the money,
 * move pieces in or out of the role, or fill the list of stored items. Storing starts with a fee
 * question whose item name and fee are kept in FamilyStates, since the quantity and the
 * confirmation arrive in later calls. Auction messages update SellsHandle->Sales, one entry per
 * channel, while listing results release or remove the pieces on offer. The auctionInterrupted
 * flag links the listing results with the counter updates.
 */
#include "handlers/core/goods/bank_auction_handlers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "net/requests_trade.h"
#include "platform/collate.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/events/offered_items.h"

namespace {

constexpr int32_t kBankLogChannel = 10, kRemittanceLogChannel = 12;
constexpr size_t kBankLineLimit = 87;
constexpr uint16_t kMedicineChestStoreItem = 58099;
// Item, value, variant and count take 2 + 2 + 1 + 2 bytes.
constexpr size_t kStoredRecordSize = 7;
constexpr size_t kStoredItemsMax = 1001;
// takeSold removes only pieces in this state, so equal pieces that are not on offer stay with the
// role.
constexpr uint8_t kOfferedPieceState = 21;
constexpr uint16_t kAuctionWaistPouch = 40943;

void BankNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void BankLogLine(const std::string& text, int32_t channel) {
  Reach<ChatPort>().AddLogLine(text, channel, 1, -1);
}

std::string BankNumber(int64_t value) {
  return std::to_string(value);
}

int32_t AuctionChannelAt(std::string_view payload, size_t at) {
  const uint8_t channel = ByteAt(payload, at);
  // Channels count from 1 and callers index Sales with channel - 1, so a 0 let through would wrap
  // to a huge index.
  if (channel < 1 || channel > 4) throw RangeError("an auction channel outside 1..4");
  return channel;
}

void SetBankMoney(uint32_t money) {
  // Without an own role the amount is dropped.
  if (wb_Role1) wb_Role1->money = money;
}

// A stored record as the sorted list keeps it: item@value@@variant@@@count.
std::string StoredItemText(const StoredItem& s) {
  char text[64];
  // Four integers of at most 11 characters, six separators and the end mark need 51 bytes, so the
  // text always fits.
  std::snprintf(text, sizeof text, "%d@%d@@%d@@@%d", int(s.item), int(s.value), int(s.variant),
                int(s.count));
  return text;
}

// The final results' step: after a forced close, an auction house opened since goes too,
// with its windows, so that none is left acting on no handler.
void EndInterruptedAuction() {
  FamilyState& states = FamilyStates();
  if (!states.auctionInterrupted) return;
  // Cleared before the close and even when no auction house is open, so one interruption closes at
  // most one.
  states.auctionInterrupted = false;
  if (SellsHandle) NQV_SellsMainForm::CloseAuction();
}

// The item name must already be in FamilyStates. The count travels as the dialog's tag and comes
// back to ConfirmStore with the answer.
void AskStorageFee(int32_t count, int64_t fee) {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(
      count,
      FamilyStates().storageItemName + " " + "此物品储存的费用共要" + BankNumber(fee) + "元" +
          "请问您愿意储存吗",
      [](bool confirmed, int32_t tag) { Reach<TradePort>().ConfirmStore(confirmed, tag); });
}

}  // namespace

// ---- The money house ----

void HandleBankResult(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  const int32_t amount = IdAt(payload, 1), balance = IdAt(payload, 5);
  // The name is whatever follows the nine fixed bytes; a payload that ends there gives an empty
  // name.
  const std::string name = payload.size() > 9 ? payload.substr(9) : std::string();
  // The balance is taken over for each kind, even one that shows no text below.
  SetBankMoney(uint32_t(balance));
  switch (kind) {
    case 0:
      BankNotice("您已经成功存入" + BankNumber(amount) + "元");
      break;
    case 1:
      BankNotice("您已经成功提出" + BankNumber(amount) + "元");
      break;
    case 2:
      BankNotice("你已成功汇款给" + name + "  " + BankNumber(amount) + "元，目前余额：" +
                 BankNumber(balance));
      break;
    case 3:
      BankLogLine("你收到" + name + "汇给你" + " " + BankNumber(amount) + "元",
                  kRemittanceLogChannel);
      break;
    default:
      break;
  }
  // The result ends the bank visit whatever its kind, so an existing handle is freed.
  if (Reach<TradePort>().HandleExists()) Reach<TradePort>().FreeBankHandle();
}

// Kind 1 hands stored pieces back to the role and kind 0 takes deposited ones away; other kinds
// are ignored before anything more is read.
void HandleMoneyHouseDeposit(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  if (kind > 1) return;
  const uint16_t item = U16At(payload, 1), value = U16At(payload, 3), count = U16At(payload, 5);
  const uint32_t money = uint32_t(IdAt(payload, 7));
  const std::string name = ItemName(item);
  if (kind == 1) {
    BankLogLine(CutText("钱庄老板:您已经成功提出" + name, kBankLineLimit), kBankLogChannel);
    for (int i = 0; i < count && wb_Role1; ++i) {
      // The variant is not read for a withdrawal, so the pieces get the item's default one. They
      // are added one by one, count times.
      wb_Role1->AddItem(item, value, ItemDefaultVariant(item), 0);
    }
    if (auto* sender = TradeSender()) sender->SendBankOpen();
    return;
  }
  // Read only on the deposit path, because only the removal has to match a variant.
  const uint8_t variant = ByteAt(payload, 11);
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // Depositing this item also clears the role's medicine chest, once for the message and not once
  // per piece.
  if (item == kMedicineChestStoreItem) role.ClearMedicineChest();
  for (int i = 0; i < count; ++i) {
    // A piece in state 0 is preferred; only when none is removed is one in kShownState taken.
    if (!role.RemoveItem(item, value, variant, 0))
      role.RemoveItem(item, value, variant, kShownState);
  }
  BankLogLine("钱庄老板:您的" + name + "已经成功存入钱庄", kBankLogChannel);
  role.money = money;
}

void HandleBankList(const std::string& payload) {
  const int32_t deposit = IdAt(payload, 0);
  if (!Reach<TradePort>().HandleExists()) return;
  // Rounded up, so a part record at the end counts as one: 15 bytes are 4 for the deposit and 11
  // for records, which makes 2.
  const size_t records = (payload.size() - 4 + kStoredRecordSize - 1) / kStoredRecordSize;
  // Checked before the old list is cleared, so an oversized message leaves the list as it was.
  if (records > kStoredItemsMax) throw RangeError("message 40: more than 1001 stored items");
  Reach<TradePort>().ClearReceiveList();
  Reach<TradePort>().SetDeposit(deposit);
  std::vector<StoredItem> items;
  for (size_t at = 4; at < payload.size(); at += kStoredRecordSize) {
    // The initializers follow the order of StoredItem and not that of the message: the word at 5
    // comes before the word at 2.
    items.push_back({U16At(payload, at), U16At(payload, at + 5), U16At(payload, at + 2),
                     ByteAt(payload, at + 4)});
  }
  // The list is kept in the order of its texts, so item 10000 comes before item 9.
  std::stable_sort(items.begin(), items.end(), [](const StoredItem& a, const StoredItem& b) {
    return platform::CompareTextIgnoreCase(StoredItemText(a), StoredItemText(b)) < 0;
  });
  Reach<TradePort>().SetStoredItems(items);
  // View mode 0 is the money view: a deposit leads to the withdrawal question, while none ends the
  // visit and hides the talk form.
  if (Reach<TradePort>().ViewMode() == 0) {
    if (deposit > 0) return Reach<TradePort>().AskWithdraw();
    BankNotice("您在钱庄没有任何存款");
    Reach<TradePort>().FreeBankHandle();
    Reach<EventsPort>().HideTalkForm();
    return;
  }
  // Mode 1 shows the stored items. In other modes the list and the deposit are kept without
  // opening anything.
  if (Reach<TradePort>().ViewMode() != 1) return;
  if (!items.empty()) return Reach<TradePort>().ShowStoredItems();
  BankNotice("您没有任何物品");
  Reach<TradePort>().CloseReceiveWindow();
}

void HandleStorageFeeQuestion(const std::string& payload) {
  FamilyBody body(payload);
  // The body is read front to back, so these reads must keep the order item, value, variant, fee.
  const uint16_t item = body.Word(), value = body.Word();
  const uint8_t variant = body.Byte();
  const int32_t fee = body.Id();
  Reach<TradePort>().GetBankHandle();
  Reach<TradePort>().SetStoreRequest(item, value, variant);
  Reach<TradePort>().SetStorageFee(fee);
  FamilyState& states = FamilyStates();
  // The name and the fee for one piece are kept because StorageQuantityEntered runs later, with
  // only the number.
  states.storageItemName = ItemName(item);
  states.storageFee = fee;
  // A dragged piece is a single one, so its fee is asked at once and the quantity question is
  // skipped.
  if (Reach<TradePort>().StorageDragging()) return AskStorageFee(1, fee);
  if (!TextInputForm) return;
  TextInputForm->AskNumber("您将存入" + states.storageItemName + "  请输入数量 1.." +
                               BankNumber(Reach<TradePort>().StorableCount()),
                           0, StorageQuantityEntered);
}

void StorageQuantityEntered(bool confirmed, int32_t number) {
  // Done before the answer is looked at, so it also happens when the player cancels or enters a
  // bad number.
  Reach<TradePort>().MakeItemWindowModal();
  // A count below one (0 and -1 mean none) stores nothing.
  if (!confirmed || number < 1) return Reach<TradePort>().ClearWorkLists();
  // The stock is asked for again here instead of relying on the number shown in the question.
  if (number > Reach<TradePort>().StorableCount()) {
    BankNotice("您没有那么多 " + FamilyStates().storageItemName + " 请重新输入");
    return Reach<TradePort>().ClearWorkLists();
  }
  // Multiplied in 64 bits: 100 pieces at 30,000,000 make 3,000,000,000, which is more than a
  // signed 32-bit number holds.
  AskStorageFee(number, int64_t(number) * FamilyStates().storageFee);
}

// ---- The auction house ----

void HandleAuctionState(const std::string& payload) {
  // The current sale ends with the four price bytes at 12, so the queued entries start at 16, 22,
  // 28, 34 and 40.
  constexpr size_t kQueuedSize = 6, kSaleEnd = 16;
  if (!SellsHandle) return;
  const int32_t channel = AuctionChannelAt(payload, 0);
  // The whole record is read before the channel changes: a cut message changes nothing.
  NQV_SellsSale sale;
  sale.Item = U16At(payload, 1);
  sale.Value = U16At(payload, 3);
  sale.Kind = ByteAt(payload, 5);
  sale.SaleState = ByteAt(payload, 6);
  const int32_t bidder = IdAt(payload, 7);
  sale.SaleCounter = ByteAt(payload, 11);
  sale.Price = IdAt(payload, 12);
  sale.ItemName = ItemName(sale.Item);
  sale.BidderName = PlayerNameById(bidder);
  // Five queued sales at most; entries the message does not carry stay empty.
  for (size_t place = 0; place < sale.Queue.size(); ++place) {
    const size_t at = kSaleEnd + place * kQueuedSize;
    if (at >= payload.size()) break;
    NQV_SellsQueued& queued = sale.Queue[place];
    queued.Item = U16At(payload, at);
    queued.Value = U16At(payload, at + 2);
    queued.Kind = ByteAt(payload, at + 4);
    queued.Spare = ByteAt(payload, at + 5);
    queued.ItemName = ItemName(queued.Item);
  }
  // State 0 makes an open rank popup refresh, but only after the new sale is in place.
  const bool advances = sale.SaleState == 0;
  // The whole entry is replaced, so queued sales from an earlier message do not linger.
  SellsHandle->Sales[size_t(channel - 1)] = std::move(sale);
  if (advances && SellsMainWindow && SellsMainWindow->RankPopupOpen())
    SellsMainWindow->UpdateRanks(channel, {});
}

void HandleAuctionListing(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  // With 0 and everything above 11 gone, and kind 1 answered below, the default branch of the
  // switch stands for kind 11 alone.
  if (kind == 0 || kind > 11) return;
  const uint8_t channel = ByteAt(payload, 1);
  const uint16_t item = U16At(payload, 2), value = U16At(payload, 4);
  const std::string name = ItemName(item);
  const std::string channelText = BankNumber(channel);
  if (kind == 1) {
    IdAt(payload, 8);
    IdAt(payload, 12);
    return BankNotice("您的" + name + "已经列入" + "第" + channelText + "拍卖" + "频道");
  }
  const uint8_t variant = ByteAt(payload, 6), count = ByteAt(payload, 7);
  const uint32_t money = uint32_t(IdAt(payload, 8));
  // Gives the offered pieces back to normal use. It is called for the refusals 2 and 3 and for the
  // failure 5, where the role keeps the goods.
  const auto release = [&] {
    for (int i = 0; i < count; ++i) UnmarkOfferedItem(item, value, variant);
  };
  // Takes the offered pieces out of the role. Besides the sale, kind 4, it serves 6 and 7, where
  // the auction fails but the role does not keep them.
  const auto takeSold = [&] {
    for (int i = 0; i < count && wb_Role1; ++i)
      wb_Role1->RemoveItem(item, value, variant, kOfferedPieceState);
  };
  switch (kind) {
    case 2:
      BankNotice("该频道的拍卖物品已满");
      release();
      break;
    case 3:
      release();
      BankNotice("您的钱不够喔");
      break;
    case 4:
      BankNotice("您的" + name + "已经" + "拍卖成功");
      SetBankMoney(money);
      takeSold();
      // Kinds 4 to 7 are the final results, and only these end an interrupted auction; the
      // refusals 2 and 3 leave the flag alone.
      EndInterruptedAuction();
      break;
    case 5:
      BankNotice("拍卖失败");
      release();
      // The pouch layout is shown again only after release has unmarked the piece.
      if (item == kAuctionWaistPouch) Reach<ItemsPort>().ShowPouchLayout();
      EndInterruptedAuction();
      break;
    case 6:
      BankNotice("拍卖失败您的物品将存放于镖局");
      takeSold();
      EndInterruptedAuction();
      break;
    case 7:
      BankNotice("拍卖失败");
      takeSold();
      EndInterruptedAuction();
      break;
    case 8:
      BankNotice("您的" + name + "将在" + "第" + channelText + "频道" + "拍卖");
      // The popup gets the name of the listed item here, while HandleAuctionState passes an empty
      // one.
      if (SellsMainWindow && SellsMainWindow->RankPopupOpen())
        SellsMainWindow->UpdateRanks(channel, name);
      break;
    case 9:
      SetBankMoney(money);
      BankNotice("您已经成功买到" + name);
      for (int i = 0; i < count && wb_Role1; ++i) wb_Role1->AddItem(item, value, variant, 0);
      break;
    case 10:
      // The goods go to storage, so unlike kind 9 only the money changes and no piece is added.
      SetBankMoney(money);
      BankNotice("您已经成功买到" + name + "您的物品将存放于镖局");
      break;
    default:
      SetBankMoney(money);
      BankNotice("您已经成功买到");
      break;
  }
}

void HandlePlayerRecord(const std::string& payload) {
  const int32_t holder = IdAt(payload, 0);
  const int32_t channel = AuctionChannelAt(payload, 4);
  const int32_t price = IdAt(payload, 5);
  // The fields are read and the channel is checked first, so a wrong channel is reported even with
  // no auction house open.
  if (!SellsHandle) return;
  NQV_SellsSale& sale = SellsHandle->Sales[size_t(channel - 1)];
  sale.BidderName = PlayerNameById(holder);
  sale.Price = price;
  // The new holder and price restart the sale's counter; HandleAuctionSlot sets it again later.
  sale.SaleCounter = 0;
}

void HandleAuctionSlot(const std::string& payload) {
  const int32_t channel = AuctionChannelAt(payload, 0);
  const uint8_t counter = ByteAt(payload, 1);
  // While the flag is set, counters are ignored until a final result clears it in
  // EndInterruptedAuction.
  if (FamilyStates().auctionInterrupted || !SellsHandle) return;
  SellsHandle->Sales[size_t(channel - 1)].SaleCounter = counter;
}
