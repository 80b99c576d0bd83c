// Discarding an item of the own hero: a right click on its place asks, and the confirmed item
// is dropped on the own cell or the nearest free cell up and to the left of it.
#include <optional>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_actions.h"
#include "battle/war/war_hud_input.h"
#include "battle/war/war_hud_state.h"
#include "net/request_bytes.h"
#include "ui/wb_dialogs.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kWarDropRequest = 0x05;
constexpr int32_t kWarDropSearch = 5;        // cells tried diagonally up and to the left
constexpr uint8_t kWarLastWalkableCost = 2;  // costs 1 and 2 can be stood on

// The item area of the HUD, where a right click discards.
constexpr int32_t kWarDiscardLeft = 516, kWarDiscardTop = 484, kWarDiscardRight = 621,
                  kWarDiscardBottom = 559;

bool NoWarGroundItem(const TLUMEK_Fight& fight, int32_t row, int32_t column) {
  return TLUMEK_Fight::InGrid(row, column) && fight.CellRecordAt(row, column).ItemId == 0;
}

bool WarCellWalkable(const TLUMEK_Fight& fight, int32_t row, int32_t column) {
  const CellFlags& flags = fight.CellFlagsAt(row, column);
  return flags.Exists != 0 && flags.MoveCost != 0 && flags.MoveCost <= kWarLastWalkableCost;
}

struct WarDropCell {
  int32_t row, column;
};

// The own cell while no item lies there, else the first walkable cell without one of the five
// up and to the left; none when all are taken.
std::optional<WarDropCell> FindWarDropCell(const TLUMEK_Fight& fight) {
  const Human& own = fight.Players[0];
  if (NoWarGroundItem(fight, own.CellY, own.CellX)) return WarDropCell{own.CellY, own.CellX};
  for (int32_t k = 1; k <= kWarDropSearch; ++k) {
    const int32_t row = own.CellY - k, column = own.CellX - k;
    if (NoWarGroundItem(fight, row, column) && WarCellWalkable(fight, row, column))
      return WarDropCell{row, column};
  }
  return std::nullopt;
}

// The first place holding the item with the count the question was asked for; 0 none.
uint8_t WarDiscardPlace(const DotaHero& hero, uint16_t item, uint8_t count) {
  for (size_t i = 0; i < hero.Items.size(); ++i)
    if (hero.Items[i].item == item && hero.Items[i].count == count) return uint8_t(i + 1);
  return 0;
}

}  // namespace

void WarHudRightMouseDown(int32_t x, int32_t y) {
  if (!WarHud || !OwnHeroViewed() || !InWarBattle()) return;
  if (x < kWarDiscardLeft || x >= kWarDiscardRight || y < kWarDiscardTop || y >= kWarDiscardBottom)
    return;
  const int32_t place = WarItemPlaceAt(x, y);
  if (place == 0) return;
  const DotaItemPlace& held = ViewedWarHero()->Items[size_t(place - 1)];
  WarHud->DiscardCount = held.count;
  if (held.item == 0 || !OKCancelForm) return;
  OKCancelForm->Ask(held.item, "确定丢弃『" + ItemName(held.item) + "』？",
                    [](bool confirmed, int32_t item) { DropItem(confirmed, item); });
}

void DropItem(bool confirmed, int32_t item) {
  if (!confirmed || !WarHud || !OwnHeroViewed() || !InWarBattle()) return;
  const uint8_t place = WarDiscardPlace(*ViewedWarHero(), uint16_t(item), WarHud->DiscardCount);
  const std::optional<WarDropCell> cell = FindWarDropCell(*BattleState);
  if (!cell) return;
  RequestBytes request = WarRequest(kWarDropRequest);
  request.Byte(place).Word(uint16_t(item)).Word(uint16_t(cell->row)).Word(uint16_t(cell->column));
  SendWarRequest(request);
}
