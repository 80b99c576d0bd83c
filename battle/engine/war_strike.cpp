// The mini-map strike of the war mode (battle kind 19): a pending item throw, the own hero's
// place and the struck band of the mini-map.
#include <cstdint>

#include "base/file_log.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/ports/war_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kWarStrikeBattle = 19;
constexpr uint8_t kWarRequest = 0xD1;
constexpr uint8_t kItemThrow = 0x06, kStrike = 0x0E;
constexpr int32_t kMiniMapWidth = 60, kMiniMapHeight = 190;

// The mini-map's bands from the top: the last row of each and its band number. Row 0, the top
// pixel row, counts with the first band.
int32_t BandOf(int32_t y) {
  struct Band {
    int32_t lastRow, band;
  };
  static constexpr Band kBands[] = {{13, 23}, {25, 21}, {37, 19}, {50, 17},
                                    {63, 15}, {75, 13}, {87, 11}, {100, 9},
                                    {113, 7}, {125, 5}, {137, 3}, {kMiniMapHeight, 1}};
  for (const Band& b : kBands)
    if (y <= b.lastRow) return b.band;
  return 0;
}

void Send(RequestBytes& request) {
  if (Commute) Commute->Send(request.str());
}

}  // namespace

void TLUMEK_Fight::SendMapStrike(int32_t x, int32_t y) {
  if (BattleKind != kWarStrikeBattle) return;
  if (x < 0 || x > kMiniMapWidth || y < 0 || y > kMiniMapHeight) {
    WriteClientLog("mini-map strike at " + std::to_string(x) + "," + std::to_string(y) +
                   " outside the mini-map: nothing sent");
    return;
  }
  const int32_t band = BandOf(y) + (x > kMiniMapWidth / 2 ? 1 : 0);
  if (const auto choice = Reach<WarPort>().TakePendingItemChoice()) {
    const Twb_Man* own = GetOwnMan();
    RequestBytes items(kWarRequest);
    items.Byte(kItemThrow)
        .Byte(choice->choice)
        .Word(choice->item)
        .Raw32(uint32_t(own ? own->Id() : 0));
    Send(items);
  }
  const Human& hero = Players[0];
  SendWarHeroAction(hero, hero.CellY, hero.CellX, hero.CellY, hero.CellX);
  RequestBytes strike(kWarRequest);
  strike.Byte(kStrike).Byte(4 * band - SharedRandom(4));
  Send(strike);
}
