// The shortcut pages' item operations that purchases, the battle and the activity messages use,
// and the automatic use of the two training pills in the training caves (maps 13000-13185),
// which the own man's frame step runs.
#pragma once

#include <cstdint>

// The pills' step of the own man's frame on his map: automatic use switched off outside the
// caves, a pill used when its timer is not running, its two-hour effect ended.
void RunTrainingPills(uint16_t map);
// The role's battle effect timer run out: [49][7] tells the server, once, and the timer stops.
void EndBattleEffectTimer();
// The 「煞气不减丹」 run out: its timer stops with its notice, once.
void EndKillerPill();
// Turns the shortcut pages until the shown one holds the pill, then uses it, starts its timer
// and clears its slot; with the pill on no page the automatic use switches off.
void AutoUseInnerPowerPill();

// The first empty entry of the stored pages takes the item; the shown page is reloaded.
void AddToFreeShortcutSlot(uint16_t id, uint16_t value, uint8_t variant);
// The first stored entry holding the id is cleared whole; the shown page is reloaded.
void RemoveFromShortcutPages(uint16_t id);
// Every stored entry's item is released once.
void ReleaseShortcutItems();
