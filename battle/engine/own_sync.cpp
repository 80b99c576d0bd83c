// The own fighter takes the own role's values when they changed: life, inner power and the
// statuses; confusion hands the fighter to the automatic control.
#include <cstdint>

#include "base/list_has.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "world/role/own_role.h"

namespace {

// The kinds whose own vitals come from the battle's own tables, not from the role.
constexpr uint8_t kOwnVitalsKinds[] = {11, 13, 15, 19};
constexpr size_t kConfusion = 10;
constexpr uint8_t kConfusedCamp = 3;
constexpr uint8_t kCampChanged = 214, kOwnState = 222;
constexpr uint8_t kAutomaticAction = 11;

}  // namespace

void TLUMEK_Fight::SyncOwnVitals() {
  if (ListHas(kOwnVitalsKinds, BattleKind) || !wb_Role1) return;
  Human& own = Players[0];
  own.Life = wb_Role1->qi;
  const int32_t inner = wb_Role1->innerForce;
  if (inner < own.InnerPower) {
    own.InnerPower = inner;
  } else if (inner > own.InnerPower && own.HealEffect == 0) {
    // The rise shows as a heal flash; one arriving while a flash runs waits for the next pass.
    own.HealEffect = 1;
    own.InnerPower = inner;
  }
}

void TLUMEK_Fight::SyncOwnStatuses() {
  if (!wb_Role1) return;
  Human& own = Players[0];
  for (size_t i = 1; i < Human::kStatuses; ++i) own.Statuses[i] = wb_Role1->conditions[i];
  if (own.Statuses[kConfusion] == 0 || AutoMode) return;
  if (!OwnFighterReady()) {
    SyncPending = 1;  // carried out once the fighter is ready and standing
    return;
  }
  own.SavedCamp = own.Camp;
  own.Camp = kConfusedCamp;
  SendBattleCommand(kCampChanged, 0, 0);
  own.ActionCode = kAutomaticAction;
  AutoMode = 1;
  SendBattleCommand(kOwnState, 0, 0);
  if (PendingCommand != 0) CancelCommand();
  FinishOwnAction(1);
}
