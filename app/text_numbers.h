// Numbers written as text in the launcher's command line, the settings files and the font-order
// tables. Unlike the lenient readers elsewhere, these say when the text is no number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Blanks around an optional sign and decimal digits; none when the text spells no number or
// the value does not fit in 32 bits.
std::optional<int32_t> ParseDecimal(std::string_view text);
// Blanks around hexadecimal digits of either case; none as for ParseDecimal.
std::optional<int32_t> ParseHex(std::string_view text);
