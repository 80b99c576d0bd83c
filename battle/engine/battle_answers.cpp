#include "battle/engine/battle_answers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/engine/weapon_kinds.h"
#include "battle/stage/battle_screen.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "ui/back_music_form.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kPerMille = 1000;

// The 气 and 内力 gauges of battle kinds 11, 13 and 15: life against its maximum (per mille in
// kind 15), inner power per mille (kind 11), against its maximum (kind 13) or full (kind 15).
BattleGauges OwnGauges(const TLUMEK_Fight& fight) {
  const Human& own = fight.Players[0];
  BattleGauges g;
  switch (fight.BattleKind) {
    case 11:
      g = {true, own.Life, own.MaxLife, own.InnerPower, kPerMille};
      break;
    case 13:
      // The inner power's maximum is the class table's by the fighter's class, not loaded yet.
      NotBuilt("ClassTables");
      g = {true, own.Life, own.MaxLife, own.InnerPower, 0};
      break;
    case 15:
      g = {true, own.MaxLife > 0 ? int32_t(int64_t(own.Life) * kPerMille / own.MaxLife) : 0,
           kPerMille, kPerMille, kPerMille};
      break;
    default:
      break;
  }
  return g;
}

class BattleAnswers final : public BattlePort {
 public:
  bool BattleRunning() const override { return bool(BattleState); }
  int32_t BattleKind() const override { return BattleState ? BattleState->BattleKind : 0; }

  BattleFighters* Fighters() override { return BattleState.get(); }
  int32_t BattleMap() const override { return BattleState ? BattleState->MapId : 0; }
  void SetupAiProfile(int32_t npcIndex) override {
    if (BattleState) BattleState->SetupAiProfile(npcIndex);
  }
  void SetRoleValuesChanged() override {
    // The own fighter takes the role's changed values at the next pickups pass.
    if (BattleState) BattleState->SyncPending = 1;
  }
  void CheckDeath(int32_t side, int32_t index) override {
    if (BattleState) BattleState->CheckDeath(index, side);
  }

  void StartCountdown(uint8_t kind, int32_t seconds) override {
    if (BattleState) BattleState->JumpTexts.Start(kind, seconds);
  }
  void StartBattleTimerState() override {
    if (wb_Role1) wb_Role1->battleTimerState.Start();
  }
  void EndBattleTimerState() override {
    if (wb_Role1) wb_Role1->battleTimerState.End();
  }
  void SetPeaceLabel(uint8_t mode) override {
    if (BattleState) BattleState->SetPeaceLabel(mode);
  }
  // The first player record of the id; with ownCampOnly only one of the own camp.
  std::optional<WarFighter> FighterOf(int32_t id, bool ownCampOnly) const override {
    if (!BattleState) return std::nullopt;
    const TLUMEK_Fight& fight = *BattleState;
    const uint8_t ownCamp = fight.Players[0].Camp;
    for (const Human& h : fight.Players) {
      if (!h.InUse || h.ManId != id) continue;
      if (ownCampOnly && h.Camp != ownCamp) return std::nullopt;
      return WarFighter{h.Name, ownCamp};
    }
    return std::nullopt;
  }
  BattleGauges BattleGaugeValues() const override {
    return BattleState ? OwnGauges(*BattleState) : BattleGauges{};
  }
  int32_t OwnInnerForce() const override {
    return BattleState ? BattleState->Players[0].InnerPower : 0;
  }
  // The safe zones are bands of rows: item use measures the own fighter's row against them.
  int32_t OwnSafeZoneValue() const override {
    return BattleState ? BattleState->Players[0].CellY : 0;
  }
  int32_t OwnSideColumn() const override { return BattleState ? BattleState->Players[0].CellY : 0; }
  bool AttributeWeaponEffectRunning() const override {
    if (!BattleState) return false;
    for (const uint8_t effect : BattleState->Players[0].WeaponEffect)
      if (effect == 1) return true;
    return false;
  }
  int32_t ClayFigureCounter() const override { return BattleState ? BattleState->FigureItem : 0; }
  void SetClayFigure(int32_t item) override {
    if (BattleState) BattleState->FigureItem = item;
  }
  bool OwnFighterReady() const override { return BattleState && BattleState->OwnFighterReady(); }
  // The own fighter's swing is still playing: no item from the shortcut bar then.
  bool BattleBusy() const override {
    return BattleState && BattleState->Players[0].CurrentAction != 0;
  }
  // The command bar is open: the own turn waits for its choice, an item may be it.
  bool ItemTurnOpen() const override { return !BattleState || BattleState->CommandArmed != 0; }
  bool BattleItemFitsWeapon(uint16_t item) const override { return FigureFitsWeapon(item); }
  void NoteSummonItem(uint16_t id) override {
    if (BattleState) BattleState->NoteSummonItem(id);
  }
  void TLUMEK_Fight_SetUp(const BattleStateSetup& setup) override {
    if (BattleState) BattleState->TakeSetup(setup);
  }
};

}  // namespace

void InstallBattleAnswers() {
  AdoptAnswer<BattlePort>(std::make_unique<BattleAnswers>());
}
