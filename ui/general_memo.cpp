#include "ui/general_memo.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Lines up to and including each carriage return, at most charsPerLine + 1 bytes each; a rest
// without one is the last line as it is.
std::vector<std::string> CutAtCarriageReturns(std::string_view rest, int32_t charsPerLine) {
  std::vector<std::string> lines;
  const size_t longest = size_t(std::max(charsPerLine + 1, 1));
  size_t end;
  while ((end = rest.find('\r')) != std::string_view::npos) {
    const size_t take = std::min(end + 1, longest);
    lines.emplace_back(rest.substr(0, take));
    rest.remove_prefix(take);
  }
  if (!rest.empty()) lines.emplace_back(rest);
  return lines;
}

constexpr MemoRules kGeneralMemoRules{
    .cutText = CutAtCarriageReturns, .keepsLineEnds = true, .fullCutNeedsFullLine = true};

}  // namespace

Tvwo_GeneralMemo::Tvwo_GeneralMemo(Twb_GrBasic* parent) : TMemoEditor(parent, kGeneralMemoRules) {}
