/*
 * Orders two strings by the first byte that differs once ASCII letters are lower-cased; the class
 * of the two bytes decides before their value does.
 */
#include "platform/collate.h"

#include <algorithm>

namespace platform {
namespace {

int ClassOf(unsigned char c) {
  if (c >= 0x80) return 3;  // double-byte characters come after ASCII
  if (c >= '0' && c <= '9') return 1;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return 2;
  return 0;  // punctuation and controls first
}

unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 0x20 : c; }

}  // namespace

int CompareTextIgnoreCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, so that bytes from 0x80 up do not turn negative and miss their class.
    const unsigned char x = Lower(a[i]), y = Lower(b[i]);
    if (x == y) continue;
    const int cx = ClassOf(x), cy = ClassOf(y);
    // '_' (0x5F) thus comes before '1' (0x31) in spite of its higher value.
    if (cx != cy) return cx < cy ? -1 : 1;
    return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace platform
