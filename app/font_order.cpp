/*
 * Patches the GB and Big5 conversion tables from two masked text files. LoadFontOrderTables goes
 * on only when both exist; LoadOrderFile then splits each into lines, unmasks them and hands
 * position and code to that file's add function. Bad lines are logged and passed over, so entries
 * accepted earlier stay in force.
 */
#include "app/font_order.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/text_numbers.h"
#include "base/file_log.h"
#include "base/gb_big5.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

const char kGbFile[] = "dat\\FontAr.dat";
const char kBig5File[] = "dat\\FontAr_BIG5.dat";

struct OrderFile {
  const char* name;
  bool (*add)(int32_t position, int32_t code);
  const char* refusal;  // file name, line index, position, code
};

const OrderFile kFiles[] = {
    {kGbFile, SetGBToBig5Entry,
     "LUMEK_Read(%s) AddGBOrder is Error!(fileindex=%d, GBOrder[%d]=%d)"},
    {kBig5File, SetBig5ToGBEntry,
     "LUMEK_Read(%s) AddBID5Order is Error!(fileindex=%d, GBOrder[%d]=%d)"},
};

void LoadOrderFile(const OrderFile& file) {
  std::string content;
  if (!platform::ReadWholeFile(DataRoot + file.name, content)) return;
  int32_t index = 0;
  size_t pos = 0;
  while (pos < content.size()) {
    // Line ends are stored unmasked, so the split has to come before the XOR below.
    size_t end = content.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(pos, end - pos);
    // A CR LF pair ends one line.
    pos = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // For example, byte 0x94 becomes the digit 1 and 0x89 a comma.
    for (char& c : line) c = char(uint8_t(c) ^ kFontOrderMask);
    char text[256];
    if (line.find(',') == std::string::npos) {
      std::snprintf(text, sizeof text, "LUMEK_Read(%s) SpitCount > 2", file.name);
      WriteErrorLog(text);
    } else {
      std::string codeText = NthField(line, 2, ",");
      for (char& c : codeText) c = char(std::toupper(uint8_t(c)));
      const std::optional<int32_t> position = ParseDecimal(NthField(line, 1, ","));
      const std::optional<int32_t> code = ParseHex(codeText);
      // The order of the tests keeps add from running on a number that did not parse; the log
      // shows -1 for such a number. Fields after the second are ignored.
      if (!position || !code || !file.add(*position, *code)) {
        std::snprintf(text, sizeof text, file.refusal, file.name, index, position.value_or(-1),
                      code.value_or(-1));
        WriteErrorLog(text);
      }
    }
    // Refused and blank lines count too, so the logged index is the line's place in the file, from
    // 0.
    ++index;
  }
}

}  // namespace

void LoadFontOrderTables() {
  if (!platform::FileExists(DataRoot + kGbFile) || !platform::FileExists(DataRoot + kBig5File)) {
    char text[128];
    std::snprintf(text, sizeof text, "LUMEK_Read(%s) -> Do Not Find File!", kGbFile);
    WriteErrorLog(text);
    return;
  }
  for (const OrderFile& file : kFiles) LoadOrderFile(file);
}
