// The merged fighter list that drawing and target searches walk: the players, then the NPCs.
#include <algorithm>

#include "battle/engine/battle_state.h"

void TLUMEK_Fight::RebuildFighterList() {
  const int32_t players = std::min<int32_t>(PlayerCount, kSlots);
  const int32_t npcs = std::min<int32_t>(NpcCount, kSlots);
  for (int32_t i = 0; i < players; ++i) {
    Human& entry = Fighters[size_t(i)];
    entry = Players[size_t(i)];
    entry.ListKind = 1;
  }
  for (int32_t i = 0; i < npcs; ++i) {
    Human& entry = Fighters[size_t(players + i)];
    entry = Npcs[size_t(i)];
    entry.ListKind = 2;
  }
}
