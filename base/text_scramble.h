// The scrambling of the stored event texts: a fixed transform of each byte by its place, so a
// text keeps its length. The text tables are written scrambled and read through UnscrambleText.
#pragma once

#include <string>
#include <string_view>

std::string ScrambleText(std::string_view text);
// Assigns the plain text of `stored` to `text`.
void UnscrambleText(std::string_view stored, std::string& text);
