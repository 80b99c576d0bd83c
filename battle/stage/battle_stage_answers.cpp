#include "battle/stage/battle_stage_answers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_talk_panel.h"
#include "battle/engine/mercenary_stance.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "platform/sysinfo.h"
#include "ui/ports/battle_stage_port.h"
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
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

class BattleStageAnswers final : public BattleStagePort {
 public:
  // The running battle's 32-bit number that the item rules compare (9601..9603, 645500 ...): its
  // map; the 16-bit id of the enter-battle message could never hold the larger ones.
  int32_t BattleNumber() const override { return BattleState ? BattleState->MapId : 0; }
  // The talk panel of the battle menu, which a clicked NPC may open; while it is open the
  // window manager's press routing stops after feeding the battle widgets.
  void OpenBattleTalkPanel(uint16_t npcNo) override {
    if (BattleMenu) BattleMenu->Talk->Open(npcNo);
  }
  // The battle's widget menu or the command bar and item menu of the own turn.
  bool BattleMenuActive() const override {
    return (BattleMenu && BattleMenu->Open) || (BattleState && BattleState->CommandArmed != 0);
  }

  void EnterBattle() override {
    if (BattleScreen) BattleScreen->EnterBattle();
  }
  void HandleBattleMessage(uint8_t code, const std::string& payload) override {
    ::HandleBattleMessage(code, payload);
  }
  void LeaveBattle() override {
    if (BattleScreen) BattleScreen->LeaveBattle();
  }
  // The field loads once its data is in; a scene in battle mode without a battle ends it. The
  // start set-up runs even on a tick that ends the battle, so it acts on a loaded field.
  uint8_t BattleTick() override {
    if (!BattleScreen || !BattleState) return 1;
    BattleScreen->LoadBattleField();
    const uint8_t result = BattleState->Step();
    BattleScreen->AfterBattleStart();
    return result;
  }
  void DrawBattle() override {
    if (BattleScreen && BattleState) BattleScreen->DrawBattle();
  }
  void TLUMEK_SetSetup(const BattleSetup& setup) override {
    if (!BattleScreen) return;
    BattleScreen->Setup = setup;
    BattleScreen->BattleKind = setup.battleKind;
    BattleScreen->MapId = setup.groundPicture;
  }
  // Too little memory for a battle an event would start: never while a battle runs, else when
  // what the process can still take is below what a battle needs.
  bool MemoryNotEnough() const override {
    constexpr uint64_t kBattleMemoryBytes = 4000000;
    return !BattleState && platform::AvailableMemoryBytes() < kBattleMemoryBytes;
  }
  // The event model's camp rules: its entry of "rol\Lim.mrg" is named by the model number.
  bool TLUMEK_LoadLimits(int32_t model) override {
    if (!BattleScreen) return false;
    BattleScreen->LoadBattleLimits(std::to_string(model));
    return BattleScreen->LimitFlag() != 0;
  }
  // The moving fog drifts with the field: it is offset by the view origin.
  int32_t BattleOffsetX() const override { return BattleState ? BattleState->ViewX : 0; }
  int32_t BattleOffsetY() const override { return BattleState ? BattleState->ViewY : 0; }
  // The own role's arts or weapon changed during the battle: the commands' skill lists follow.
  void BuildCommandSkills() override {
    if (BattleState) BattleState->BuildCommandSkills();
  }
  void ShowRisingGain(int32_t fighterId, int32_t amount) override {
    if (BattleState) BattleState->StartRisingNumber(fighterId, amount);
  }
  void SetOwnMercenaryBehaviour(uint8_t stance) override { ::SetOwnMercenaryBehaviour(stance); }
  // The pending command and the items aimed in battle.
  void CancelCommand() override {
    if (BattleState) BattleState->CancelCommand();
  }
  // The close buttons of the item and system windows drop the pending command the same way.
  void CancelBattleCommand() override { CancelCommand(); }
  bool CommandPending() const override { return BattleState && BattleState->PendingCommand != 0; }
  void UseItemInBattle(uint16_t id, uint16_t value, uint8_t kind) override {
    if (BattleState) BattleState->UseItemInBattle(id, value, kind);
  }
};

}  // namespace

void InstallBattleStageAnswers() {
  AdoptAnswer<BattleStagePort>(std::make_unique<BattleStageAnswers>());
}
