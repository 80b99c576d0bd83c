#include "battle/engine/battle_state.h"

#include "battle/stage/battle_screen.h"

#include "ui/ports/shell_port.h"

TLUMEK_Fight::TLUMEK_Fight() : NpcCtrl(std::make_unique<TNpcCtrl>()) {
  Reset();
}

TLUMEK_Fight::~TLUMEK_Fight() = default;

Human* TLUMEK_Fight::FindPlayerById(int32_t id) {
  for (int32_t i = 0; i < PlayerCount && i < kSlots; ++i) {
    Human& h = Players[size_t(i)];
    if (h.InUse && h.ManId == id) return &h;
  }
  return nullptr;
}

void TLUMEK_Fight::Reset() {
  AfterPlayers = {};
  AfterPlayersByte = 0;
  BarText.clear();
  KillCountShown = 0;
  const uint8_t requestByteD = BattleScreen ? BattleScreen->RequestByteD : 0;
  GmOverlay = Reach<ShellPort>().GameMaster() && requestByteD != 6 ? 1 : 0;
  Markers = {};
}
