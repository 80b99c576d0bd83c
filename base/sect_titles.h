// The titles of a built-in sect's seven title holders, by place 1 to 7. Four sects have a
// second list for holders whose look has bit 7 set.
#pragma once

#include <cstdint>
#include <string_view>

// Empty for a sect without titles, a place outside 1..7, or a second list the sect lacks.
std::string_view SectTitleText(int32_t sect, int32_t place, bool secondList);
