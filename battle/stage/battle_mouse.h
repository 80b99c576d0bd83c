// The window manager's battle-screen input (what no window took) into the battle stage.
#pragma once

struct KitInput;

// Presses, releases, moves, double clicks and keys reach the stage's entries.
void FeedBattleScreen(const KitInput& input);
// Ctrl + function key: the martial-art hot key; Alt + function key: the special attack's.
void FeedBattleHotKey(const KitInput& input);
