// The championship menu's fixed texts by kind: the menu lines, and for the NPC tasks' question
// the task number its answers carry and the target its continue answer asks the field for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Kind 254's one line, which asks for an edition's results.
inline constexpr const char* kChampionshipPastEditions = "查询历届成绩";

// The lines of a kind; empty for a kind without lines (the news kinds 252..254, 16, 30..250).
std::span<const char* const> ChampionshipLines(uint8_t kind);

struct ChampionshipTask {
  uint8_t number = 0;  // k, sent in both answers
  int32_t target = 0;  // T, the field the continue answer asks for
};

// The task of a task kind (3..10, 14, 15, 17..29); none for every other kind.
std::optional<ChampionshipTask> ChampionshipTaskOf(uint8_t kind);
