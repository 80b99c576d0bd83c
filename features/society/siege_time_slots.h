// The times at which a headquarters can be booked to open to attack, by slot code 1-5.
#pragma once

#include <array>

inline constexpr std::array<const char*, 5> kSiegeTimeSlots = {
    "00:00°01:30", "16:00°17:30", "18:00°19:30", "20:00°21:30", "22:00°23:30"};
