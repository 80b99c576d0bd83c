// The one case-insensitive order of names: archive directories are written and searched by it.
#pragma once

#include <string_view>

namespace platform {

// Negative, zero or positive like strcmp. Case is ignored for ASCII letters. Classes sort
// punctuation (and controls) first, then digits, then letters, then double-byte characters;
// within a class bytes compare by their (lower-cased) value. A prefix sorts first.
int CompareTextIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
