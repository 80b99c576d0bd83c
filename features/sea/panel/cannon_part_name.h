// The name of the own ship's cannon of a number, as the crew windows label its post.
#pragma once

#include <cstdint>
#include <string>

// The part name of entry `number` (1-based) of the sailing panel's cannon list; empty without a
// panel, for a number past the list or a part the table lacks.
std::string CannonPartName(int32_t number);
