// The text of a point in the game calendar.
#pragma once

#include <cstdint>
#include <string>

// A count of game quarters as "Tarvel<year>年<month>月<day>日<double hour>时<quarter>刻": a year
// of twelve 30-day months, a day of twelve double hours of 8 quarters. Years past 256 are a
// RangeError.
std::string FormatGameTime(uint32_t time);
