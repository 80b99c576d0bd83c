// Whether the own role fights a match or competition battle, in which the main loop paces its
// drawn frames and the battle code changes several rules: the role's match flag is set and the
// battle is not of kind 11. It reads the battle kind, so ask it while a battle runs.
#pragma once

bool IsInMatchBattle();
