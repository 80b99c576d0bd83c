/*
 * Makes, clears and frees the battle state; the constructor ends in Reset, which reads the battle
 * screen and the shell, so the shell port must be reachable by then.
 */
#include "battle/engine/battle_state.h"

#include <cstdlib>
#include <new>

#include "battle/stage/battle_screen.h"
#include "ui/ports/shell_port.h"

TLUMEK_Fight::TLUMEK_Fight() : NpcCtrl(std::make_unique<TNpcCtrl>()) {
  Reset();
}

TLUMEK_Fight::~TLUMEK_Fight() = default;

CellRecord* TLUMEK_Fight::ZeroedRecords() {
  // 252 by 252 records: the accessors add 1 to both coordinates to fit the border at -1.
  const size_t count = size_t(kGridSide + 1) * (kGridSide + 1);
  auto* records = static_cast<CellRecord*>(std::calloc(count, sizeof(CellRecord)));
  if (!records) throw std::bad_alloc();
  return records;
}

void TLUMEK_Fight::Reset() {
  AfterPlayers = {};
  AfterPlayersByte = 0;
  BarText.clear();
  KillCountShown = 0;
  const uint8_t requestByteD = BattleScreen ? BattleScreen->RequestByteD : 0;
  GmOverlay = Reach<ShellPort>().IsGmRole() && requestByteD != 6 ? 1 : 0;
  Markers = {};
}
