// Finding the last occurrence of a character in a path-like text.
#pragma once

#include <cstdint>
#include <string_view>

// The position, counted from 1, of the last c among the text's first 255 characters; 0 when
// there is none.
int32_t LastCharPos(char c, std::string_view text);
