// The cross-server windows as the rest of the client reaches them: the championship map's NPCs
// that open them, and their closing when a battle begins or the server says so.
#pragma once

#include <cstdint>

// NPC 41246 opens the cross-server list, NPC 41247 the championship menu of kind 255 with five
// lines; neither while the list, the camp chooser or the ranking window is open. Other NPCs do
// nothing.
void WcgChampionNpcClick(int32_t npc);
// Closes the camp chooser and the list that are open.
void CloseWcgWindows();
