/*
 * Helpers for memo text kept as listed lines, where the last byte of a line is its end and stays
 * out of trimming and drawing. They keep no state: row, column and insert mode come in by
 * reference and are changed in place. The caller still has to act on the answers, such as
 * scrolling its view by what RowIntoView gives back.
 */
#include "ui/memo_lines.h"

#include <numeric>

#include "platform/keys.h"
#include "ui/gbk_line.h"
#include "ui/kit_draw.h"
#include "ui/wb_menu.h"

void MemoFontCell(uint8_t kind, int32_t& width, int32_t& height) {
  static constexpr int32_t kCells[3][2] = {{8, 18}, {10, 22}, {12, 27}};
  if (kind > 2) return;
  width = kCells[kind][0];
  height = kCells[kind][1];
}

std::string_view WithoutTerminator(std::string_view line) {
  return line.substr(0, line.empty() ? 0 : line.size() - 1);
}

int32_t TotalBytes(const std::vector<std::string>& lines) {
  return std::accumulate(lines.begin(), lines.end(), 0,
                         [](int32_t sum, const std::string& l) { return sum + int32_t(l.size()); });
}

// Answers 0 in two cases that only the line tells apart: "a\r" is left as "\r", while "\r" is left
// empty.
int32_t TrimLast(std::string& line) {
  if (line.size() <= 1) {
    line.clear();
    return 0;
  }
  const std::string_view text(line.data(), line.size() - 1);
  const int32_t size = GbkSizeBefore(text, int32_t(text.size()));
  line.erase(text.size() - size_t(size), size_t(size));
  return int32_t(line.size()) - 1;
}

// The new row plus the answer equals the old row, so adding the answer to the top line keeps the
// caret on its line. With 5 visible rows, row 7 becomes 4 and answers 3; row -2 becomes 0 and
// answers -2.
int32_t RowIntoView(int32_t& row, int32_t visibleRows) {
  if (row < 0) {
    const int32_t by = row;
    row = 0;
    return by;
  }
  if (row >= visibleRows) {
    const int32_t by = row - visibleRows + 1;
    row = visibleRows - 1;
    return by;
  }
  return 0;
}

bool MoveMemoCaret(uint16_t key, std::string_view line, int32_t lineLength, int32_t& column,
                   bool& insertMode) {
  switch (key) {
    case platform::kVkEnd:
      column = lineLength;
      return true;
    case platform::kVkHome:
      column = 0;
      return true;
    case platform::kVkLeft:
      column -= GbkSizeBefore(line, column);
      return true;
    case platform::kVkRight:
      column += GbkSizeAfter(line, column);
      return true;
    case platform::kVkInsert:
      insertMode = !insertMode;
      return true;
    default:
      return false;
  }
}

void PaintTerminatedRows(const Twb_GrBasic& memo, const std::vector<std::string>& lines,
                         int32_t firstLine, int32_t visibleRows, int32_t textLeft, int32_t textTop,
                         int32_t lineHeight) {
  const Point origin = memo.Origin();
  // Stops at the end of the list, so a short last page draws fewer rows.
  for (int32_t i = 0;
       i < visibleRows && firstLine + i >= 0 && firstLine + i < int32_t(lines.size()); ++i) {
    // The small renderer whatever the font size.
    DrawKitText(0, origin.x + textLeft, origin.y + textTop + i * (lineHeight + 2), 1,
                WithoutTerminator(lines[size_t(firstLine + i)]), lineHeight, memo.Width,
                memo.BackColor, memo.FontColor, 0);
  }
}
