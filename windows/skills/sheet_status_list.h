// The own role's statuses as both character sheets list them: the conditions in order (the two
// poison amounts last), the two poison resistances and the pregnancy lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Twb_Role;

// Entries 1..27 are conditions; 101 and 102 the ordinary and the item poison resistance; 103
// and 104 the pregnancy and its start; 105 the time from which a pregnancy is possible.
std::vector<int32_t> BuildStatusList(const Twb_Role& role);
std::string StatusEntryText(const Twb_Role& role, int32_t entry);

// "yyyy/m/d,hh:mm"; empty (and logged) for a value outside the years 1 to 9999.
std::string SheetDateTime(double days);

// The texts joined by a blank and cut to at most `limit` bytes, never inside a two-byte
// character.
std::string JoinStatusTexts(const std::vector<std::string>& texts, size_t limit);
