#include "tools/seam_listing/code_tokens.h"

#include <cstddef>
#include <string>

namespace {

bool WordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u >= 0x80;
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// The index just past the literal opened by the quote at `at`; a backslash escapes one character.
size_t PastQuoted(std::string_view s, size_t at) {
  const char quote = s[at];
  size_t i = at + 1;
  while (i < s.size() && s[i] != quote && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
  return i < s.size() ? i + 1 : s.size();
}

// The index just past the raw string whose quote is at `at`: R"delim( ... )delim".
size_t PastRaw(std::string_view s, size_t at) {
  const size_t open = s.find('(', at);
  if (open == std::string_view::npos) return s.size();
  const std::string closing = ")" + std::string(s.substr(at + 1, open - at - 1)) + "\"";
  const size_t end = s.find(closing, open);
  return end == std::string_view::npos ? s.size() : end + closing.size();
}

// The index of the end of the preprocessor line starting at `at`, its continuations included.
size_t PastDirective(std::string_view s, size_t at) {
  size_t i = at;
  while (i < s.size() && s[i] != '\n') {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    ++i;
  }
  return i;
}

// Prefixes of string and character literals: u8"", L'', R"()" and their mixes.
bool LiteralPrefix(std::string_view word) {
  return word == "R" || word == "u8" || word == "u" || word == "U" || word == "L" ||
         word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

}  // namespace

std::vector<std::string_view> CodeTokens(std::string_view s) {
  std::vector<std::string_view> tokens;
  bool lineStart = true;  // only blanks since the last line break
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
      continue;
    }
    const bool atLineStart = lineStart;
    lineStart = false;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      i = s.find('\n', i);
      if (i == std::string_view::npos) i = s.size();
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string_view::npos ? s.size() : end + 2;
    } else if (c == '#' && atLineStart) {
      i = PastDirective(s, i);
    } else if (c == '"' || c == '\'') {
      i = PastQuoted(s, i);
    } else if (Digit(c)) {
      // Digit separators (1'000) and exponents belong to the number.
      const size_t start = i;
      while (i < s.size() && (WordChar(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
      tokens.push_back(s.substr(start, i - start));
    } else if (WordChar(c)) {
      const size_t start = i;
      while (i < s.size() && WordChar(s[i])) ++i;
      const std::string_view word = s.substr(start, i - start);
      if (i < s.size() && (s[i] == '"' || s[i] == '\'') && LiteralPrefix(word)) {
        i = word.back() == 'R' && s[i] == '"' ? PastRaw(s, i) : PastQuoted(s, i);
      } else {
        tokens.push_back(word);
      }
    } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      tokens.push_back(s.substr(i, 2));
      i += 2;
    } else {
      tokens.push_back(s.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}
