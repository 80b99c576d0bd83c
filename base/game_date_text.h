// The game calendar written out: a count of game quarters (8 a double hour, 96 a day, 30-day
// months, 12-month years) as year, month, day, double hour and quarter.
#pragma once

#include <cstdint>
#include <string>

// "Tarvel" + year + "年" + month + "月" + day + "日" + double hour + "时" + quarter + "刻",
// counting years, months and days from 1 and quarters from 0.
std::string GameDateText(uint32_t quarters);
// Month and day within the year, each padded to two characters, then the double hour and
// quarter: " 1月 1日子时0刻".
std::string GameMonthDayText(uint32_t quarters);
