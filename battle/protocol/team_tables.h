// The per-team values of battle kinds 11 and 13 that the battle messages and the set-up read: the
// move range, life and title of a kind-11 team and the move range, life, second value and title
// of a kind-13 hero team.
#pragma once

#include <cstdint>
#include <string_view>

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
// The title a team's fighters show over their names; empty outside the tables.
std::string_view Kind11TeamTitle(int32_t team);
std::string_view Kind13TeamTitle(int32_t team);

// The entry of a scene's team roster (kind 11 or 13) that holds the fighter id; nullptr none.
template <class Roster>
const typename Roster::value_type* TeamEntryOf(const Roster& roster, int32_t id) {
  for (const auto& entry : roster)
    if (entry.id == id) return &entry;
  return nullptr;
}
