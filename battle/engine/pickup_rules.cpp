// What the own fighter landing on an item asks: the server decides every real pickup, so the
// client only asks for it or says why it cannot; its bags change nothing here.
#include <cstdint>

#include "base/list_has.h"
#include "base/port.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/war_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kPickUp = 228;
constexpr uint8_t kTallyBattleKind = 5, kPickupWarKind = 19, kSpecialNoticeKind = 12;
constexpr int32_t kHeldItemLimit = 300;
constexpr uint8_t kPickupWarRequest = 209, kHeroPickUp = 4;
// Any item is asked for in these kinds; a tiger tally in the team kinds.
constexpr uint8_t kAnyItemKinds[] = {23, 28, 31};
constexpr uint8_t kTallyOnlyKinds[] = {11, 13, 15};
// Kinds whose items the carried weight never refuses.
constexpr uint8_t kUnweighedKinds[] = {11, 13, 15, 19, 23, 28, 31};

bool IsTigerTally(uint16_t id) {
  return (id >= 40421 && id <= 40425) || (id >= 33731 && id <= 33733);
}

bool IsSpecialItem(uint16_t id) {
  return id >= 58027 && id <= 58030;
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

bool Overweight(uint16_t id) {
  return wb_Role1 && wb_Role1->GetItemsWeight() + ItemWeight(id) > wb_Role1->GetCarryWeight();
}

}  // namespace

void TLUMEK_Fight::RequestPickup(int32_t row, int32_t column) {
  if (!InGrid(row, column)) return;
  const CellRecord& cell = CellRecordAt(row, column);
  const uint16_t id = cell.ItemId;
  if (ListHas(kAnyItemKinds, BattleKind) ||
      (ListHas(kTallyOnlyKinds, BattleKind) && IsTigerTally(id)))
    SendBattleCommand(kPickUp, 0, 0);
  if (BattleKind == kPickupWarKind && Reach<WarPort>().HeroItemSlotFree(Players[0].ManId)) {
    RequestBytes request(kPickupWarRequest);
    request.Byte(kHeroPickUp)
        .Word(id)
        .Word(uint16_t(row))
        .Word(uint16_t(column))
        .Byte(cell.ItemTag);
    if (Commute) Commute->Send(request.str());
  }
  if (BattleKind == kTallyBattleKind && IsTigerTally(id)) {
    if (OutcomeDecided)
      Notice("胜败已定,无法捡拾虎符");
    else if (wb_Role1 && wb_Role1->CountCarriedPieces(false) < kHeldItemLimit)
      SendBattleCommand(kPickUp, 0, 0);
    else
      Notice("空间不足");
    return;
  }
  if (!ListHas(kUnweighedKinds, BattleKind) && !IsSpecialItem(id)) {
    if (!Overweight(id))
      SendBattleCommand(kPickUp, 0, 0);
    else
      Notice("负重不足,无法捡拾");
  } else if (IsSpecialItem(id) && BattleKind == kSpecialNoticeKind && IsSiegeMap(MapId)) {
    Notice("负重不足,无法捡拾");
  }
}
