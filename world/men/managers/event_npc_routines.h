// The event maps' NPC routines that the NPC click and the NPC manager call with the control
// bar's event bytes (the event mode and side, kept in NpcRules): a click on an event NPC starts
// a field action with a randomly chosen effect, the own map's side is matched against the
// recorded one, and the NPCs of some event maps swap places at random.
#pragma once

#include <cstdint>

// The effect for an event NPC kind under the event mode (1 or 2), `coin` (0 or 1) choosing
// between paired effects; 0 when the kind has none under that mode.
int32_t NpcEventEffect(uint16_t kind, uint8_t eventMode, int32_t coin);
// Sends the field action for a click on an event NPC of `kind` at (x, y); `mode` is 5 for an
// NPC in battle, else 0. Nothing for a kind without an effect under the current event mode.
void PickNpcEventEffect(uint16_t kind, uint16_t x, uint8_t mode, uint16_t y);
// True when the own map belongs to a side (1-4) and that side is the recorded event side.
bool MapSideMatches();
// Selector 1: the first four NPCs of kind 41231; 2: the first five of kinds 41073 and 41074.
// They swap their places (position and home) in a random permutation; nothing is sent.
void ShuffleEventNpcs(int32_t selector);
