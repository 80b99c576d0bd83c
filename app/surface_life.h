// The byte budgets that the machine's memory class sets at the first display initialisation.
#pragma once

#include <cstdint>

struct SpriteBudgets {
  int32_t body, costume, npc;
};
// Memory class 0 to 3 (others count as 0).
SpriteBudgets SpriteBudgetsFor(int32_t memoryClass);

// The sprite sets' three budgets and the picture cache's, for those that exist.
void SetMemoryBudgets(int32_t memoryClass);
