/*
 * Opens and closes the single shop window held in DotaStore, and passes it changes to the own
 * hero's items. The form is registered with MenuHandler when created and made modal when shown, so
 * closing has to undo both before the form is given up.
 */
#include "battle/war/war_shop.h"

#include <optional>

#include "battle/engine/battle_state.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop_form.h"
#include "battle/war/war_shop_table.h"
#include "ui/ports/men_port.h"

namespace {

// On these maps the shop lives beside the battle: closing it leaves the battle command alone.
constexpr int32_t kWarShopFirstQuietMap = 17011, kWarShopLastQuietMap = 17090;
constexpr uint8_t kWarShopRightButton = 1;

}  // namespace

void OpenWarShop(uint8_t kind) {
  if (!DotaStore) {
    const std::optional<DotaStoreGoods> goods =
        LoadDotaStoreTable(DotaStoreFileName(Reach<MenPort>().OwnMan().map, kind));
    // Only a short or unreadable file ends here; a missing one still opens a shop, with empty
    // grids.
    if (!goods) return;
    DotaStore.Create(*goods);
    if (MenuHandler) MenuHandler->AddForm(DotaStore.get());
  }
  DotaStore->Show();
}

void CloseWarShop() {
  if (!DotaStore) return;
  if (MenuHandler) {
    if (MenuHandler->Modal == DotaStore.get()) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(DotaStore.get());
  }
  // The close button's own OnClick leads here, so the form is still in use and must outlive this
  // call.
  DotaStore.FreeLater();
  const int32_t map = Reach<MenPort>().OwnMan().map;
  if ((map >= kWarShopFirstQuietMap && map <= kWarShopLastQuietMap) || !BattleState) return;
  BattleState->ClickField(0, 0, kWarShopRightButton);
  if (WarHud) WarHud->ClickMode = WarHudState::kNormal;
}

bool WarShopOpen() {
  return bool(DotaStore);
}

void FollowWarShopOwnItem(uint16_t oldItem, uint8_t oldCount, uint16_t item, uint8_t count) {
  if (DotaStore) DotaStore->OwnItemChanged(oldItem, oldCount, item, count);
}
