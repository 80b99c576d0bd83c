/*
 * Applies the server's store and trade messages to the own role, the NPC shop and the player
 * trade. In the store, a price list marks the bag and opens the form, goods records fill the shop,
 * and a sell result settles the sold pieces before it sends the buy list, whose own result makes
 * the shop ready again. A player trade runs from a request through item and money offers to
 * completion or cancellation, with its state held behind TradePort. Its handlers pass the
 * TradeMessagesTaken gate before they touch that state, and those that change an offer or complete
 * it also need a running trade.
 */
#include "handlers/core/goods/store_trade_handlers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "features/trade/player_trade_checks.h"
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/family_frame.h"
#include "net/msg_sender.h"
#include "net/requests_services.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Passed to RemoveItem so that a sale takes a piece in this state and not another piece with the
// same id, value and variant.
constexpr uint8_t kSellListState = 16;
// The confirm dialog is shared by several questions; this NumberValue tells the trade's final
// question from the others.
constexpr int32_t kFinalTradeQuestion = 929;

void TradeNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// False for every id while there is no own role, so a true result also means wb_Role1 may be
// dereferenced.
bool IsOwnTradeId(int32_t id) {
  return wb_Role1 && id == wb_Role1->roleId;
}

// The trade messages are acted on only with the safe-trade switch on and no blocking window.
bool TradeMessagesTaken(bool inlay) {
  return Reach<ShellPort>().SafeTradeOn() && !Reach<TradePort>().BlockingWindowOpen(inlay);
}

}  // namespace

// ---- The NPC store ----

void HandleStoreOpen(const std::string& payload) {
  constexpr size_t kRecordSize = 9;
  if (!RuskStore) {
    WriteClientLog("message 27: a price list without an NPC shop opens nothing");
    return;
  }
  // Old marks go first, so an item absent from the new list does not keep an earlier price.
  if (wb_Role1) wb_Role1->ClearItemMarks();
  // Whole records only: trailing bytes are not a record.
  for (size_t at = 0; at + kRecordSize <= payload.size(); at += kRecordSize) {
    // A record is item (2 bytes), value (2), variant (1) and extra (4). A payload of 20 bytes
    // holds two records and leaves 2 bytes unread.
    const uint16_t item = U16At(payload, at), value = U16At(payload, at + 2);
    const uint8_t variant = ByteAt(payload, at + 4);
    const int32_t extra = IdAt(payload, at + 5);
    if (wb_Role1) wb_Role1->SetItemExtra(item, value, extra, variant);
  }
  // The form opens after the extras are set on the role, and PricesCurrent is raised last, once
  // the whole list has been applied.
  OpenRuskStoreForm();
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 2);
  RuskStore->PricesCurrent = 1;
}

// The first byte decides the meaning: 1 and 2 are refusals with a notice, while any other value
// means that goods records follow it.
void HandleTradeRefused(const std::string& payload) {
  constexpr size_t kRecordSize = 8;
  switch (ByteAt(payload, 0)) {
    case 1:
      return TradeNotice("物价更改中,无法交易");
    case 2:
      return TradeNotice("善恶度不符,无法交易");
    default:
      break;
  }
  if (!RuskStore) {
    WriteClientLog("message 9: goods without an NPC shop");
    return;
  }
  // The leading byte is not part of a record: 1609 bytes give (1609 - 1) / 8 = 201 records. A
  // partial record at the end is dropped by the division.
  const size_t records = (payload.size() - 1) / kRecordSize;
  for (size_t r = 0; r < records; ++r) {
    const size_t at = 1 + r * kRecordSize;
    const uint16_t item = U16At(payload, at), value = U16At(payload, at + 2);
    const int32_t price = IdAt(payload, at + 4);
    // The check runs before each addition, so the goods added before the limit stay in the shop
    // when the message is dropped. Nothing here empties the list, so goods from earlier messages
    // count as well.
    if (RuskStore->GoodsCount >= TRusk_Store::kGoodsLimit)
      throw RangeError("message 9: the goods list is full");
    RuskStore->AddGoods(item, value, price);
  }
}

// Each record is settled by itself, so one message can mix refusals and purchases. Purchases reach
// the bag even when the shop is already gone; only the shop's own follow-up needs RuskStore.
void HandleBuyResult(const std::string& payload) {
  constexpr size_t kRecordSize = 9;
  for (size_t r = 0; r < payload.size() / kRecordSize; ++r) {
    const size_t at = r * kRecordSize;
    const uint8_t result = ByteAt(payload, at);
    const uint16_t item = U16At(payload, at + 1), value = U16At(payload, at + 3);
    const uint32_t money = uint32_t(IdAt(payload, at + 5));
    if (result == 2) {
      TradeNotice("物价更改中,无法交易");
    } else if (result == 3) {
      TradeNotice("钱不够");
    } else if (wb_Role1) {
      // The record carries no variant, so the item's default one is used. The money is the new
      // balance, not a difference, so the last successful record decides it.
      wb_Role1->AddItem(item, value, ItemDefaultVariant(item), 0);
      wb_Role1->money = money;
    }
  }
  if (!RuskStore) return;
  RuskStore->Ready = 1;
  RuskStore->ClearBuyList();
  if (auto* sender = TradeSender()) sender->SendShopRefresh();
  if (RuskStoreForm) RuskStoreForm->UpdateBagRows();
}

void HandleSellResult(const std::string& payload) {
  constexpr size_t kRecordSize = 10;
  bool priceChanged = false;
  for (size_t r = 0; r < payload.size() / kRecordSize; ++r) {
    const size_t at = r * kRecordSize;
    const uint8_t result = ByteAt(payload, at);
    const uint16_t item = U16At(payload, at + 1), value = U16At(payload, at + 3);
    const uint8_t variant = ByteAt(payload, at + 5);
    const uint32_t money = uint32_t(IdAt(payload, at + 6));
    if (result == 2) {
      TradeNotice("物价更改中,无法交易");
      priceChanged = true;
    } else if (result == 3) {
      TradeNotice("东西不足,无法交易");
    } else if (wb_Role1 && wb_Role1->RemoveItem(item, value, variant, kSellListState)) {
      wb_Role1->money = money;
    }
  }
  // One refresh request covers the whole message, however many records report a changed price.
  if (priceChanged && TradeSender()) TradeSender()->SendShopRefresh();
  if (!RuskStore) return;
  RuskStore->Ready = 1;
  RuskStore->ClearSellList();
  // Selling is settled before buying: the buy list leaves only now, after the sell list has been
  // answered and cleared.
  RuskStore->SendBuyList();
}

// ---- The safe trade ----

void HandleSafeTradeRequest(const std::string& payload) {
  const int32_t requester = IdAt(payload, 0), target = IdAt(payload, 4);
  if (!TradeMessagesTaken(true)) {
    // When the request cannot be taken, each side gets its own notice: the target learns who
    // asked, provided the name is known, and the requester learns that the other is busy.
    const std::string requesterName = TradePartyName(requester);
    if (IsOwnTradeId(target) && !requesterName.empty())
      TradeNotice(requesterName + "要求进行安全交易");
    if (IsOwnTradeId(requester)) TradeNotice("对方没空进行安全交易");
    return;
  }
  // A trade still running is cancelled here, so that its offer and money come back.
  if (Reach<TradePort>().TradeRunning()) Reach<TradePort>().CancelTrade();
  Reach<TradePort>().CreatePlayerTrade();
  Reach<TradePort>().SetParties(requester, target);
}

void HandleTradeData(const std::string& payload) {
  FamilyBody body(payload);
  // Two separate bytes are read here, the second only if the first is 1. Both must be 1 for the
  // body to be an item change.
  if (body.Byte() != 1 || body.Byte() != 1) return;
  if (!TradeMessagesTaken(false) || !Reach<TradePort>().TradeRunning()) return;
  const int32_t owner = body.Id();
  const uint8_t kind = body.Byte();
  const uint16_t length = body.Word();
  // The item text has a stated length, but only its first four bytes, id and value, are used. With
  // length 6 the last two are passed over, and the variant is read right after the text.
  const std::string_view item = body.Rest().substr(0, length);
  body.Skip(length);
  const uint8_t variant = body.Byte();
  body.Skip(1);
  if (item.size() < 4) throw RangeError("message 32: an item text without its id and value");
  const uint16_t id = U16At(item, 0), value = U16At(item, 2);
  if (id == 0) throw RangeError("message 32: an item id of 0");
  TradePort& trade = Reach<TradePort>();
  const bool own = IsOwnTradeId(owner);
  if (kind == 1) {
    own ? trade.AddOwnItem(id, value, variant) : trade.AddPartnerItem(id, value, variant);
  } else if (kind == 2) {
    own ? trade.RemoveOwnItem(id, value, variant) : trade.RemovePartnerItem(id, value, variant);
  }
}

void HandleTradeItems(const std::string& payload) {
  const int32_t owner = IdAt(payload, 0);
  const uint32_t money = uint32_t(IdAt(payload, 4));
  if (!TradeMessagesTaken(false) || !Reach<TradePort>().TradeRunning()) return;
  // The partner's money is only displayed as an offer, while the own offer is taken out of the
  // role's purse at once.
  if (!IsOwnTradeId(owner)) return Reach<TradePort>().SetPartnerMoney(money);
  // The money is unsigned, so this must come before the subtraction: offering 150 out of 100 would
  // otherwise wrap round to a huge balance.
  if (money > wb_Role1->money) throw RangeError("message 33: more money than the role holds");
  wb_Role1->money -= money;
}

void HandleTradeDone(const std::string&) {
  if (!TradeMessagesTaken(false) || !Reach<TradePort>().TradeRunning()) return;
  // The partner's offer must be collected before the trade that holds it is freed.
  Reach<TradePort>().ReceivePartnerOffer();
  Reach<TradePort>().FreePlayerTrade();
  TradeNotice("交易完成");
}

void HandleTradeConfirm(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  // Kinds 0 to 3 carry a role id after the kind byte; the later kinds may end there, so nothing
  // more is read for them.
  const int32_t id = kind <= 3 ? IdAt(payload, 1) : 0;
  if (!TradeMessagesTaken(false)) return;
  TradePort& trade = Reach<TradePort>();
  switch (kind) {
    case 0:
      TradeNotice("交易取消");
      if (trade.TradeRunning()) trade.CancelTrade();
      // A cancelled trade must not leave its final question open, but a visible question with
      // another number belongs to something else and stays.
      if (OKCancelForm && OKCancelForm->Visible &&
          OKCancelForm->NumberValue == kFinalTradeQuestion) {
        OKCancelForm->DismissModal();
      }
      break;
    case 1:
      // The server names who confirmed; the own confirmation echoed back needs no notice.
      if (!IsOwnTradeId(id)) TradeNotice("对方已经确认交易");
      break;
    case 2:
      if (trade.TradeRunning()) trade.CancelTrade();
      TradeNotice("Server取消交易");
      break;
    case 3:
      if (!IsOwnTradeId(id)) TradeNotice("对方已经取消确认交易");
      break;
    case 4:
      trade.AskFinalConfirm();
      break;
    case 5:
      if (trade.TradeRunning()) trade.SetStatusText("对方已经再度确认了");
      break;
    default:
      break;
  }
}
