// The game calendar written out: a count of game quarters (8 a double hour, 96 a day, 30-day
// months, 12-month years) as year, month, day, double hour and quarter.
#pragma once

#include <cstdint>
#include <string>

std::string GameDateText(uint32_t count);
