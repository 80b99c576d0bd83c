// What the goods window asks of the server: goods put in and taken out, the stall set up and
// packed up, each after the client's refusals.
#include <string>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "features/trade/b_list_box.h"
#include "features/trade/stall_goods_form.h"
#include "features/trade/stall_room.h"
#include "net/msg_sender.h"
#include "net/requests_trade.h"
#include "ui/item_grid.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/face_off_forms.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// The values index the rows of kGoodsSubCodes, so both must keep the same order. A rented take-out
// reads row 1, column 1 and sends 42.
enum GoodsRequest : uint8_t { kGoodsPutIn, kGoodsTakeOut, kGoodsSetUp, kGoodsPackUp };
// Sub-codes of family 160 by variant (B, K).
constexpr uint8_t kGoodsSubCodes[][2] = {{20, 41}, {21, 42}, {24, 45}, {25, 46}};

constexpr uint16_t kGoodsBeltPouch = 40943, kGoodsPatchBag = 58276, kGoodsTradeStallItem = 58257;
constexpr int32_t kGoodsMaxKinds = 50;

void GoodsNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SendGoodsRequest(bool rented, GoodsRequest request, const std::string& body) {
  // With no sender available the request is dropped without a notice.
  if (TradeRequests* sender = TradeSender())
    sender->SendStallCommand(kGoodsSubCodes[request][rented ? 1 : 0], body);
}

// [item id:2][value:2][condition:1][count:2]
void SendGoodsPutIn(bool rented, uint16_t id, uint16_t value, uint8_t condition, uint16_t count) {
  SendGoodsRequest(rented, kGoodsPutIn,
                   Twb_MsgSender::WordBytes(id) + Twb_MsgSender::WordBytes(value) +
                       char(condition) + Twb_MsgSender::WordBytes(count));
}

// [item id:2][value:2][count:2]
void SendGoodsTakeOut(bool rented, uint16_t id, uint16_t value, uint16_t count) {
  SendGoodsRequest(rented, kGoodsTakeOut,
                   Twb_MsgSender::WordBytes(id) + Twb_MsgSender::WordBytes(value) +
                       Twb_MsgSender::WordBytes(count));
}

// The two named ids are decided before the item table is asked, so their class does not matter.
// Other items need trade class 1, 2, 10 or 11.
bool GoesIntoStall(uint16_t id) {
  if (id == kGoodsPatchBag) return true;
  if (id == kGoodsTradeStallItem) return false;
  uint16_t index = 0;
  const uint8_t tradeClass = GetItemDef(id, index).ItemClass();
  return tradeClass == 1 || tradeClass == 2 || tradeClass == 10 || tradeClass == 11;
}

std::string GoodsCountRange(int32_t most) {
  return "(1.." + std::to_string(most) + ")";
}

}  // namespace

// Shared by putting in and taking out. The standing stall is tested before the rental term, so a
// stall that is both standing and expired gives the first notice.
bool StallInOutItemForm::GoodsLocked() const {
  if (CloseOnly()) return true;  // silently: only packing up is left
  if (StallSetUp()) {
    GoodsNotice("摆摊时不能做这件事");
    return true;
  }
  if (Rented && BarStall().timers[0].duration <= 0) {
    GoodsNotice("摊位期限已到期！");
    return true;
  }
  return false;
}

bool StallInOutItemForm::RefusePutIn(uint16_t id, uint16_t value) const {
  // These cases end without a further notice, because GoodsLocked has already given its own where
  // it has one.
  if (id == 0 || !wb_Role1 || GoodsLocked()) return true;
  const char* refusal = nullptr;
  // The limit of 50 kinds applies to new goods only; goods already listed may still grow in count.
  if (FindEntry(id, value) < 0 && wb_Role1->CountStallEntries() >= kGoodsMaxKinds) {
    refusal = "随身摊内的物品种类已达上限";
  } else if (id == kGoodsBeltPouch && wb_Role1->HasPocketItems()) {
    refusal = "请先卸下霹雳腰包上的东西";
  } else if (!GoesIntoStall(id) || GetSpecialGearKind(id) == 1) {
    refusal = "随身摊不能摆这种东西";
  }
  if (refusal) GoodsNotice(refusal);
  return refusal != nullptr;
}

void StallInOutItemForm::PutOnePiece(uint16_t id, uint16_t value, uint16_t cell,
                                     uint8_t condition) {
  if (RefusePutIn(id, value)) return;
  // One piece goes in only in the item's default condition. AskPutCount needs no such test because
  // it counts and sends intact pieces alone.
  if (condition != ItemDefaultVariant(id))
    return GoodsNotice("已使用过或已受损的物品不能放入随身摊");
  if (EntryCount(id, value) >= StallEntry::kMaxCount) return GoodsNotice("再也放不下这样物品");
  SendGoodsPutIn(Rented, id, value, condition, 1);
  // The piece leaves the grid as soon as the request is sent, while the goods line waits for
  // UpdateEntry.
  Grid->RemoveItem(id, value, condition, Grid->CurrentSection() + 1, cell);
}

void StallInOutItemForm::AskPutCount(uint16_t id, uint16_t value, uint8_t) {
  if (RefusePutIn(id, value)) return;
  const uint8_t intact = ItemDefaultVariant(id);
  int32_t most = wb_Role1->CountFreeItemByIdValue(id, value, intact);
  if (most == 0) return GoodsNotice("无完整的物品可放入随身摊");
  const int32_t held = EntryCount(id, value);
  if (held >= StallEntry::kMaxCount) return GoodsNotice("再也放不下这样物品");
  // Caps the offer to the room left: with 30 intact pieces carried and space for 10 more, the
  // prompt allows 1 to 10.
  if (most + held > StallEntry::kMaxCount) most = StallEntry::kMaxCount - held;
  if (!TextInputForm) return;
  // A local copy lets the callback work without this window, which may be gone by the time the
  // player answers.
  const bool rented = Rented;
  TextInputForm->AskNumber("请输入要放入「" + ItemName(id) + "」的数量" + GoodsCountRange(most), 0,
                           [=](bool confirmed, int32_t n) {
                             StallInOutItemForm* window = StallGoodsWindow(rented);
                             // The answer is checked against the limit worked out when the prompt
                             // opened, and the window is looked up anew.
                             if (!confirmed || n < 1 || n > most || !window) return;
                             SendGoodsPutIn(rented, id, value, intact, uint16_t(n));
                             window->Grid->RemoveCountByKind(id, value, intact, uint16_t(n));
                             MakeStallGoodsWindowModal(rented);
                           });
}

void StallInOutItemForm::TakeOnePiece(int32_t line) {
  // The bounds come first, so a press outside the lines brings no notice about a locked stall.
  if (line < 0 || size_t(line) >= Lines.size() || GoodsLocked()) return;
  const StallEntry& goods = Lines[size_t(line)];
  // The line may lag behind the role's stall, so the goods must still be found there before
  // asking.
  if (!wb_Role1 || wb_Role1->FindStallItemSlot(goods.id, goods.value) < 0) return;
  SendGoodsTakeOut(Rented, goods.id, goods.value, 1);
}

void StallInOutItemForm::AskTakeCount(int32_t line) {
  if (line < 0 || size_t(line) >= Lines.size() || GoodsLocked() || !TextInputForm) return;
  // A copy, not a reference: Lines can change or be refilled while the prompt is open.
  const StallEntry goods = Lines[size_t(line)];
  const bool rented = Rented;
  TextInputForm->AskNumber(
      "请输入要从随身摊收回「" + ItemName(goods.id) + "」的数量" + GoodsCountRange(goods.count), 0,
      [=](bool confirmed, int32_t n) {
        if (!confirmed || n < 1 || n > goods.count || !StallGoodsWindow(rented)) return;
        SendGoodsTakeOut(rented, goods.id, goods.value, uint16_t(n));
        MakeStallGoodsWindowModal(rented);
      });
}

void StallInOutItemForm::SetUp() {
  Twb_Man* own = GetOwnMan();
  if (!wb_Role1 || !own) return;
  const char* refusal = nullptr;
  // The refusals form a chain in which the first match is the one shown. The check of the
  // surroundings comes last and leaves the pointer null when there is no objection.
  if (wb_Role1->FGetOnCartID != 0 || wb_Role1->shipId != 0) {
    refusal = "此地不宜摆摊";
  } else if (StallSetUp()) {
    refusal = "摊位已经摆好了";
  } else if (wb_Role1->CountPricedStallEntries() == 0) {
    refusal = "目前随身摊内无任何可供贩卖的物品";
  } else {
    refusal = StallRoomRefusal(Rented, own->GetX(), own->GetY());
  }
  if (refusal) return GoodsNotice(refusal);
  const bool rented = Rented;
  if (rented) {
    // The rented variant sends no set-up request from here; the other one halts the own man and
    // then sends it with an empty body.
    OpenStallStylePicker();  // its OK sets the stall up with the chosen looks
  } else {
    own->StopAtCurrentPosition();
    SendGoodsRequest(rented, kGoodsSetUp, {});
  }
  CloseStallGoodsWindow(rented);
}

void StallInOutItemForm::PackUp() {
  // Close-only is accepted as well, since a rented stall can be open while the own man carries no
  // stall flag.
  if (!StallSetUp() && !CloseOnly()) return GoodsNotice("还没摆摊子");
  // Cleared only after the test above, which relies on it through CloseOnly. From here on the
  // window no longer counts as close-only.
  if (Rented) BarStall().ownStallOpen = false;
  const bool rented = Rented;
  SendGoodsRequest(rented, kGoodsPackUp, {});
  CloseStallGoodsWindow(rented);
}
