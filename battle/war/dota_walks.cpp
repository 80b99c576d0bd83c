// The sub-codes of message 252 that walk fighters from cell to cell (with the HUD's minimap marks
// and the war shop of the shop areas) and change one item place of a hero (the open shop's own
// grid follows).
#include <span>
#include <string>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"

namespace {

constexpr int32_t kWalkFirstRosterMap = 17011, kWalkLastRosterMap = 17090;
constexpr uint8_t kWalkAllCells = 1, kWalkWalking = 1, kWalkRightButton = 1;

// The cells of a map where the hero stands in a shop, and the shop's kind.
struct WalkShopArea {
  int32_t map, firstRow, lastRow, firstColumn, lastColumn;
  uint8_t kind;
};
constexpr WalkShopArea kWalkShopAreas[] = {{17001, 73, 74, 43, 45, 0}, {17129, 71, 74, 72, 72, 3},
                                           {17129, 71, 75, 52, 52, 4}, {17128, 37, 41, 51, 51, 3},
                                           {17128, 37, 41, 75, 75, 4}, {17339, 78, 82, 43, 44, 5},
                                           {17341, 80, 84, 42, 43, 6}};

const WalkShopArea* WalkShopAt(int32_t map, int32_t row, int32_t column) {
  for (const WalkShopArea& a : kWalkShopAreas)
    if (a.map == map && row >= a.firstRow && row <= a.lastRow && column >= a.firstColumn &&
        column <= a.lastColumn)
      return &a;
  return nullptr;
}

// The fighter leaves its cell and, for another cell, walks there along a traced path.
void WalkDotaFighter(TLUMEK_Fight& fight, const DotaFighter& found, int32_t row, int32_t column) {
  Human& h = *found.fighter;
  if (!TLUMEK_Fight::InGrid(h.CellY, h.CellX)) throw RangeError("war walker off the field");
  const uint8_t kind = uint8_t(found.npc ? kNpcRecords : kPlayerRecords);
  const uint8_t size = found.npc ? h.SizeKind : 0;
  fight.FloodMoveCost(h.CellY, h.CellX, h.Camp, 0, h.MoveRange);
  // A dead fighter gave up its cells when it fell and keeps its new cell free.
  const bool occupies = h.Dead == 0;
  if (occupies) fight.RemoveOccupancy(kWalkAllCells, h.CellY, h.CellX, h.Camp, size);
  if (row != h.CellY || column != h.CellX) {
    h.Gauge = 0;
    fight.TracePath(row, column, found.index, kind, h.CellX, h.CellY);
    // The walk sets out from the cell left, whatever an earlier path left as the next point.
    h.WaypointX = CellPixelX(fight, h.CellX, h.CellY);
    h.WaypointY = CellPixelY(fight, h.CellX, h.CellY);
    const CellRecord& from = fight.CellRecordAt(h.CellY, h.CellX);
    const CellRecord& to = fight.CellRecordAt(row, column);
    h.Direction = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, h.Direction);
    h.CellY = uint8_t(row);
    h.CellX = uint8_t(column);
    h.DestX = CellPixelX(fight, column, row);
    h.DestY = CellPixelY(fight, column, row);
    h.CurrentAction = kWalkWalking;
    h.ActionCode = 0;
  }
  if (!found.npc) fight.PlaceMercenaryAtMaster(found.index);
  if (occupies) fight.AddOccupancy(kWalkAllCells, h.CellY, h.CellX, h.Camp, size);
  fight.PlayersMoved = 1;
}

// Records [id:4][from y:2][from x:2][to y:2][to x:2]. The own fighter walks by its own commands;
// its walk into a shop area opens that shop (once) and shows it again.
void RunWalks(MsgFieldReader& body, uint8_t) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    ReadDotaCell(body);
    ReadDotaCell(body);
    const int32_t row = ReadDotaCell(body);
    const int32_t column = ReadDotaCell(body);
    if (!BattleState) continue;
    TLUMEK_Fight& fight = *BattleState;
    const DotaFighter found = FindDotaFighter(fight, id);
    if (!found.fighter) continue;
    if (found.npc || found.index > 0) WalkDotaFighter(fight, found, row, column);
    const bool minimap = own.map < kWalkFirstRosterMap || own.map > kWalkLastRosterMap;
    if (!found.npc && minimap && WarHud) {
      if (const int32_t mark = SetMapMark(*WarHud, id, row, column, own.map))
        PlaceMapMark(*WarHud, mark);
    }
    if (id != own.id) continue;
    const WalkShopArea* shop = WalkShopAt(own.map, row, column);
    if (!shop) continue;
    fight.ClickField(0, 0, kWalkRightButton);
    if (WarHud) WarHud->ClickMode = WarHudState::kWaiting;
    OpenWarShop(shop->kind);
  }
}

// [id:4][item place 1..6][item:2][count:1]: item 0 empties the place.
void RunItemPlace(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const uint8_t slot = body.Byte();
  const uint16_t item = body.Word();
  const uint8_t count = body.Byte();
  if (slot < 1 || slot > 6) throw RangeError("war item place " + std::to_string(slot));
  const int32_t place = DotaHeroPlace(id);
  if (place == 0) return;
  DotaItemPlace& p = DotaHeroAt(place).Items[slot - 1u];
  const DotaItemPlace old = p;
  p = {item, item == 0 ? uint8_t(0) : count};
  if (id == Reach<MenPort>().OwnMan().id)
    FollowWarShopOwnItem(old.item, old.count, p.item, p.count);
}

constexpr DotaCase kWalkCases[] = {{22, RunWalks}, {26, RunItemPlace}};

}  // namespace

std::span<const DotaCase> WalkCases() {
  return kWalkCases;
}
