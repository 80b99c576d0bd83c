/*
 * Reads the saved names back in file order, one entry per text line, and answers an empty list
 * when the file cannot be read.
 */
#include "ui/look_up_items.h"

#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "ui/gbk_line.h"

std::string LookUpItemPath() {
  return DataRoot + kLookUpItemFile;
}

std::vector<std::string> LookUpItemLines() {
  std::string text;
  if (!platform::ReadWholeFile(LookUpItemPath(), text)) return {};
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(text))
    lines.push_back(line.substr(0, size_t(GbkAlignColumn(line, int32_t(kLookUpItemBytes)))));
  return lines;
}
