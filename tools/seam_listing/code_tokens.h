// The tokens of a C++ source as the seam listing reads them: identifiers, numbers and single
// punctuation characters ("::" is one token), with comments, string and character literals and
// preprocessor lines left out, so that a word in any of them is never taken for code.
#pragma once

#include <string_view>
#include <vector>

// The tokens view `source`, which must outlive them.
std::vector<std::string_view> CodeTokens(std::string_view source);
