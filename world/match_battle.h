// Whether the own role fights a match or competition battle, in which the main loop paces its
// drawn frames. A stand-in until the own role is built: no such battle runs.
#pragma once

inline bool IsInMatchBattle() {
  return false;
}
