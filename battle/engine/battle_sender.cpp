#include "battle/engine/battle_sender.h"

#include "base/port.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr uint8_t kNpcRoster = 218;

void Record(const BattleCommandCall& call) {
  if (!BattleCommands) BattleCommands.Create();
  auto& calls = BattleCommands->calls;
  calls.push_back(call);
  if (calls.size() > BattleCommandRecord::kKept) calls.pop_front();
}

}  // namespace

void SendBattleCommand(uint8_t code, uint8_t subject, int32_t value) {
  if (!BattleState) return;
  Record({code, subject, value});
  if (code == kNpcRoster) return BattleState->SendNpcRoster(code);
  NotBuilt("SendBattleCommand");
}
