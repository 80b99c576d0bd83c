// The window manager's battle-screen input (what no window took) into the battle stage.
#pragma once

struct KitInput;

// Presses, releases and moves reach the stage's mouse entries while a battle state exists; the
// keys and the double click wait for the battle's keyboard input.
void FeedBattleScreen(const KitInput& input);
