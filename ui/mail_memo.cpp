#include "ui/mail_memo.h"

#include <string_view>
#include <vector>

namespace {

constexpr size_t kLetterLine = 24;

// Lines of 24 bytes (25 where a double-byte character ends there), each with the line end " ";
// the rest is the last line as it is, its last byte taken for its end. The cut does not follow
// the memo's width.
std::vector<std::string> CutLetterLines(std::string_view rest, int32_t) {
  std::vector<std::string> lines;
  for (;;) {
    size_t at = 0;
    while (at < rest.size() && at < kLetterLine) at += uint8_t(rest[at]) >= 0x80 ? 2 : 1;
    if (at < kLetterLine || at > rest.size()) break;
    lines.push_back(std::string(rest.substr(0, at)) + " ");
    rest.remove_prefix(at);
  }
  if (!rest.empty()) lines.emplace_back(rest);
  return lines;
}

constexpr MemoRules kMailMemoRules{
    .cutText = CutLetterLines, .keepsLineEnds = false, .fullCutNeedsFullLine = false};

}  // namespace

TRusk_Memo::TRusk_Memo(Twb_GrBasic* parent) : TMemoEditor(parent, kMailMemoRules) {
  TextColor = 0x07E0;  // only stored: the rows draw in FontColor
}
