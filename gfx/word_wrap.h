// The lines a GBK text is shown in when it must fit a width: whole words stay on one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Breaks the text into lines of at most `columns` columns (a single-byte character takes one, a
// double-byte character two). A line breaks at a blank, between two double-byte characters or
// at a line break in the text; a word (single-byte characters without a blank between them)
// moves to the next line whole and is cut only when it is longer than a line; a closing mark
// ("，" "。" "！" ...) stays with the character before it and an opening mark ("「" "（" ...)
// with the one after it. The blanks at a break are dropped. No line for an empty text.
std::vector<std::string> WrapWords(std::string_view text, int32_t columns);
