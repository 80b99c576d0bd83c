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

class BattleAnswers final : public BattlePort {
 public:
  bool BattleRunning() const override { return bool(BattleState); }
  int32_t BattleKind() const override { return BattleState ? BattleState->BattleKind : 0; }

  BattleFighters* Fighters() override { return BattleState.get(); }
  int32_t BattleMap() const override { return BattleState ? BattleState->MapId : 0; }
  void SetRoleValuesChanged() override {
    if (BattleState) BattleState->RoleValuesChanged = 1;
  }
};

}  // namespace

void InstallBattleAnswers() {
  AdoptAnswer<BattlePort>(std::make_unique<BattleAnswers>());
}
