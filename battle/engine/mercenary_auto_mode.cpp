// A click on the field takes the fight back from the mercenary's auto mode.
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr size_t kConfusedStatus = 10;

}  // namespace

void TLUMEK_Fight::CancelAutoModeForMercenary() {
  const Human& own = Players[0];
  // A confused player cannot take the fight back.
  if (own.Statuses[kConfusedStatus] != 0 || AutoMode == 0) return;
  if (own.LinkedNpc < 0 || own.LinkedNpc >= kSlots) return;
  if (Npcs[size_t(own.LinkedNpc)].NpcKind != Human::kMercenaryKind) return;
  AutoMode = 0;
  Reach<ChatPort>().AddNotice("自动功能取消", 0);
}
