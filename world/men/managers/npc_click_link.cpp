/*
 * Answers an NPC click's window requests with log lines, ignoring their arguments, until a link is
 * installed.
 */
#include "world/men/managers/npc_click_link.h"

#include <string>

#include "base/file_log.h"

namespace {

void NpcHookNotBuilt(const char* name) {
  WriteClientLog(std::string("not built: ") + name);
}

}  // namespace

void NpcClickLink::OpenBattleTalkPanel(uint16_t /*npcNo*/) {
  NpcHookNotBuilt("OpenBattleTalkPanel");
}

void NpcClickLink::ShowPrizeGroups() {
  NpcHookNotBuilt("ShowPrizeGroups");
}

void NpcClickLink::ShowChampionship(int32_t /*page*/, int32_t /*kind*/) {
  NpcHookNotBuilt("ShowChampionship");
}

void NpcClickLink::ShowCompositionChooser(uint16_t /*npcNo*/) {
  NpcHookNotBuilt("ShowCompositionChooser");
}

void NpcClickLink::ShowStatuePage(int32_t /*page*/) {
  NpcHookNotBuilt("ShowStatuePage");
}

NpcClickLink& NpcWindows() {
  // The choice is made afresh on each call, so a link installed later takes over at once; a
  // caller's kept reference would not follow it.
  static NpcClickLink defaults;
  return NpcClickHooks ? *NpcClickHooks : defaults;
}
