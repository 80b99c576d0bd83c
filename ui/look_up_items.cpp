#include "ui/look_up_items.h"

#include "base/text_utils.h"
#include "platform/files.h"
#include "ui/gbk_line.h"

std::vector<std::string> LookUpItemLines() {
  std::string text;
  if (!platform::ReadWholeFile(platform::ProgramFolder() + kLookUpItemFile, text)) return {};
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(text))
    lines.push_back(line.substr(0, size_t(GbkAlignColumn(line, int32_t(kLookUpItemBytes)))));
  return lines;
}
