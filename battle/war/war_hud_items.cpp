// The own hero's item places clicked on the war HUD: most items are used at once, the minimap
// item waits for a click on the minimap.
#include <optional>

#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_actions.h"
#include "battle/war/war_hud_input.h"
#include "battle/war/war_hud_skills.h"
#include "battle/war/war_hud_state.h"
#include "net/request_bytes.h"
#include "ui/ports/men_port.h"
#include "ui/ports/war_port.h"

namespace {

constexpr uint8_t kWarUseItemRequest = 0x06;
constexpr uint16_t kWarMinimapItem = 32229;
constexpr uint8_t kWarUnusableCount =
    199;  // places holding this many or more are not used by a click

}  // namespace

void UseWarItemAt(int32_t x, int32_t y) {
  const int32_t place = WarItemPlaceAt(x, y);
  const DotaHero* hero = ViewedWarHero();
  if (place == 0 || !hero) return;
  const DotaItemPlace& held = hero->Items[size_t(place - 1)];
  if (held.item == 0 || held.count >= kWarUnusableCount) return;
  if (held.item == kWarMinimapItem) {
    ClearRangeMarks();
    CancelWarCommand(0, 0);
    WarHud->ClickMode = WarHudState::kWaiting;
    WarHud->PendingItemPlace = uint8_t(place);
    WarNotice("请点选「小地图」");
    return;
  }
  RequestBytes request = WarRequest(kWarUseItemRequest);
  request.Byte(place).Word(held.item).Raw32(uint32_t(Reach<MenPort>().OwnMan().id));
  SendWarRequest(request);
}

std::optional<WarItemChoice> TakePendingWarItem() {
  if (!WarHud || WarHud->PendingItemPlace == 0) return std::nullopt;
  const uint8_t place = WarHud->PendingItemPlace;
  WarHud->PendingItemPlace = 0;
  const uint8_t own = WarHud->OwnHero;
  if (place > 6 || own < 1 || own > DotaTables::kPlaces) return std::nullopt;
  return WarItemChoice{place, DotaHeroAt(own).Items[size_t(place - 1)].item};
}
