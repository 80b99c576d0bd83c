/*
 * Finds character boundaries by walking a line from its start in CharAt, because a high byte alone
 * does not show whether it leads or trails. The column functions settle the line's edges first,
 * which keeps CharAt within its range. AssembleTypedChar works apart from them, on state its
 * caller keeps between calls.
 */
#include "ui/gbk_line.h"

#include "base/gb_big5.h"
#include "gfx/simplified_chinese.h"

namespace {

struct CharSpan {
  int32_t start = 0, size = 0;
};

// The character holding byte index i (0 <= i < line size); a lead byte at the very end counts
// as a one-byte character.
CharSpan CharAt(std::string_view line, int32_t i) {
  int32_t p = 0;
  for (;;) {
    const int32_t rest = int32_t(line.size()) - p;
    const int32_t size = uint8_t(line[size_t(p)]) >= 0x80 && rest >= 2 ? 2 : 1;
    if (i < p + size) return {p, size};
    p += size;
  }
}

}  // namespace

int32_t GbkSizeBefore(std::string_view line, int32_t column) {
  if (column <= 0 || column > int32_t(line.size())) return 0;
  const CharSpan c = CharAt(line, column - 1);
  // A column between the two bytes of a character gives 1.
  return c.size == 2 && column - 1 == c.start + 1 ? 2 : 1;
}

int32_t GbkSizeAfter(std::string_view line, int32_t column) {
  if (column < 0 || column >= int32_t(line.size())) return 0;
  const CharSpan c = CharAt(line, column);
  return c.start == column ? c.size : 1;
}

int32_t GbkAlignColumn(std::string_view line, int32_t column) {
  if (column <= 0) return 0;
  if (column >= int32_t(line.size())) return int32_t(line.size());
  return CharAt(line, column).start;
}

bool GbkEndsCharAt(std::string_view line, int32_t n) {
  if (n < 1 || n > int32_t(line.size())) return true;
  const CharSpan c = CharAt(line, n - 1);
  return !(c.size == 2 && c.start == n - 1);
}

int32_t GbkViewColumnAtEnd(std::string_view line, int32_t visibleCells) {
  const int32_t length = int32_t(line.size());
  if (visibleCells >= length) return length;
  // The view must not begin on a trail byte: with five two-byte characters and 5 cells, byte 5 is
  // a lead byte, so the result is 4.
  return GbkEndsCharAt(line, length - visibleCells) ? visibleCells : visibleCells - 1;
}

bool AssembleTypedChar(uint8_t byte, bool& awaitTrail, std::string& pending) {
  if (awaitTrail) {
    // Any value is accepted here, since GBK and Big5 trail bytes can lie below 0x80.
    pending += char(byte);
    if (!IsSimplifiedChinese(1)) pending = Big5ToGBText(pending);
    awaitTrail = false;
    return true;
  }
  pending.assign(1, char(byte));
  if (byte < 0x80) return true;
  awaitTrail = true;
  return false;
}
