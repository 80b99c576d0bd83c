// The cases not built yet: each logs its wait once and changes nothing. Whoever builds a case
// deletes its line here.
#include "base/port.h"
#include "battle/protocol/battle_cases.h"

// clang-format off
// clang-format on
