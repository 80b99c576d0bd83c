// The per-team values of battle kinds 11 and 13 that the battle messages and the set-up read: the
// move range and life of a kind-11 team and the move range, life and second value of a kind-13
// hero team.
#pragma once

#include <cstdint>

struct HeroTeam {
  uint8_t MoveRange;
  int32_t Life;
  int32_t Second;
};

// Teams 1..36; 0 outside the table.
uint8_t Kind11TeamMoveRange(int32_t team);
int32_t Kind11TeamLife(int32_t team);
// Teams 1..23; nullptr outside the table.
const HeroTeam* Kind13HeroTeam(int32_t team);

// The entry of a scene's team roster (kind 11 or 13) that holds the fighter id; nullptr none.
template <class Roster>
const typename Roster::value_type* TeamEntryOf(const Roster& roster, int32_t id) {
  for (const auto& entry : roster)
    if (entry.id == id) return &entry;
  return nullptr;
}
