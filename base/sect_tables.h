// The sects a battle fighter can belong to, by sect code: the name its label shows, the sect's
// signature skill and the sect's badge picture.
#pragma once

#include <cstdint>
#include <string_view>

// 10..37 and 52..55; the empty text for any other code.
std::string_view SectName(int32_t code);
// The skill id of the sect's signature skill; 0 for a code without a sect name.
int32_t SectSkill(int32_t code);
// The badge picture number in variant 0 or 1; 0 for a code without a sect name or another
// variant.
int32_t SectPicture(int32_t code, int32_t variant);
