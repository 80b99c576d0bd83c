/*
 * Handles the paid services of a house: fee questions, price results, the paid rest, the game
 * board and the porter's goods. RunHouseService picks the handler by sub-code. A fee question only
 * asks; the rest or the board starts when a later message, 42 or 43, reports result 1 with the new
 * money total.
 */
#include "handlers/families/estate/house_services.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/housing/furniture_use.h"
#include "handlers/core/goods/work_rest_handlers.h"
#include "handlers/core/social/held_players.h"
#include "net/msg_sender.h"
#include "net/requests_home.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace service188 {

constexpr uint16_t kRiceBall = 28007;
constexpr int32_t kRiceBallQuickSlots = 400;

void SetMoney(int32_t money) {
  if (wb_Role1) wb_Role1->money = uint32_t(money);
}

// The fee question; its continuation sends the acceptance on OK.
void AskFee(const std::string& text, void (*confirm)(bool)) {
  // Without the form the question is dropped and confirm is never called. The lambda holds the
  // function pointer by value, so it does not depend on this call's locals.
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, text, [confirm](bool confirmed, int32_t) { confirm(confirmed); });
}

void PriceSet(FamilyBody& body, const char* head, const char* failed) {
  // The price comes before the result and is read even when setting it failed.
  const int32_t price = body.Int();
  const uint8_t result = body.Byte();
  if (result == 1) return Notice(head + std::to_string(price) + " 两");
  Notice(result == 2 ? failed : "");
}

void PaidRest(FamilyBody& body) {
  const uint8_t result = body.Byte();
  const int32_t money = body.Id();
  if (result == 2) {
    // A refusal for lack of money also carries the total, so the role's money is corrected here
    // too. Other results change nothing.
    SetMoney(money);
    return Notice("钱不够休息失败");
  }
  if (result != 1) return;
  SetMoney(money);
  Notice("过夜休息...");
  // The confirmation goes out before the rest starts; without a sender the rest starts all the
  // same.
  if (MsgSender) HomeSender()->SendRestConfirm();
  StartOvernightRest();
}

void GameBoard(FamilyBody& body) {
  const uint8_t result = body.Byte();
  const int32_t money = body.Id();
  if (result == 2) {
    SetMoney(money);
    return Notice("钱不够,不能使用");
  }
  if (result != 1) return;
  SetMoney(money);
  Reach<HousingPort>().OpenGameBoard();
}

int32_t PorterPieces(uint16_t item) {
  if (item == kRiceBall) return 5;
  // Items outside this list and the rice ball give 0, which PorterDelivered takes as nothing to
  // add.
  for (uint16_t three : {45001, 45007, 45010, 45401, 45403, 45421, 45423}) {
    if (item == three) return 3;
  }
  return 0;
}

void PorterDelivered(FamilyBody& body) {
  const uint16_t item = body.Word();
  const int32_t pieces = PorterPieces(item);
  Notice("脚夫帮你送来" + std::to_string(pieces) + "个" + TabledItemName(item));
  if (pieces > 0 && wb_Role1) wb_Role1->ChangeItemCount(item, pieces, 0);
  // Runs after the item count has changed, and for the rice ball alone.
  if (item == kRiceBall) Reach<ShellPort>().FillQuickSlots(item, kRiceBallQuickSlots);
}

}  // namespace service188

void RunHouseService(uint8_t sub, FamilyBody& body) {
  using namespace service188;
  switch (sub) {
    case 38: {
      const int32_t fee = body.Int();
      return AskFee("小游戏,需要要花银两 " + std::to_string(fee) + " 两" + "是否要使用？",
                    ConfirmPaidMiniGame);
    }
    case 39: {
      const int32_t fee = body.Int();
      return AskFee("休息要花银两 " + std::to_string(fee) + " 两" + "是否要休息？",
                    ConfirmPaidRest);
    }
    case 40:
      return PriceSet(body, "设定棋盘价格成功 一次", "设定棋盘价格失败");
    case 41:
      return PriceSet(body, "设定床的价格成功 一次", "设定床的价格失败");
    case 42:
      return PaidRest(body);
    case 43:
      return GameBoard(body);
    case 45:
      return PorterDelivered(body);
  }
}
