#include "battle/protocol/battle_receiver.h"

#include <exception>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"

void HandleBattleMessage(uint8_t code, std::string_view payload) {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  // Flags are only raised here: clearing one would lose a request an earlier message made
  // since the last logic step, which alone clears them.
  state.ListStale = 1;
  const BattleCase handler = BattleCaseFor(code);
  if (!handler) return;
  const BattleMessage message(code, payload);
  try {
    handler(state, message);
  } catch (const std::exception& failure) {
    WriteErrorLog("battle message " + std::to_string(code) + " of " +
                  std::to_string(payload.size()) + " bytes dropped: " + failure.what());
  }
}
