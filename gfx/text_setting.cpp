/*
 * Stores one key=value pair in an ini file and leaves the other lines as they are. SaveTextSetting
 * reads the whole file into memory, SetIniValue copies it line by line with the one change made,
 * and the result is written back whole. Section and key names match whatever their ASCII case.
 */
#include "gfx/text_setting.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

bool SameIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A trailing '\r' goes too, so lines ending in CR LF compare like lines ending in a bare LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The file with key=value set in the section: the key's line replaced, or a line added at the
// end of the section, or the section added at the end of the file.
std::string SetIniValue(const std::string& content, std::string_view section, std::string_view key,
                        std::string_view value) {
  const std::string line = std::string(key) + "=" + std::string(value) + "\r\n";
  std::string out;
  bool inSection = false, done = false;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = content.find('\n', pos);
    end = end == std::string::npos ? content.size() : end + 1;
    const std::string_view raw(content.data() + pos, end - pos);
    const std::string_view text = Trim(raw.substr(0, raw.find('\n')));
    if (!done && !text.empty() && text.front() == '[') {
      if (inSection) {  // the section ends without the key
        out += line;
        done = true;
      }
      // The test for ']' has to come first: for a lone "[" size() - 2 would wrap around.
      inSection =
          text.back() == ']' && SameIgnoreCase(Trim(text.substr(1, text.size() - 2)), section);
    } else if (!done && inSection) {
      const size_t eq = text.find('=');
      if (eq != std::string_view::npos && SameIgnoreCase(Trim(text.substr(0, eq)), key)) {
        out += line;
        done = true;
        pos = end;
        continue;
      }
    }
    out.append(raw);
    pos = end;
  }
  if (!done) {
    // A last line without a break gets one, or the new text would be joined to it.
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    if (!inSection) out += "[" + std::string(section) + "]\r\n";
    out += line;
  }
  return out;
}

}  // namespace

void SaveTextSetting(int32_t setting) {
  const std::string fileName = MainRoot + "GameSetting.ini";
  std::string content;
  // A failed read returns before the write, so the other settings in the file are not lost.
  if (!platform::FileExists(fileName) || !platform::ReadWholeFile(fileName, content)) return;
  char value[16];
  std::snprintf(value, sizeof value, "%d", static_cast<int>(setting));
  platform::WriteWholeFile(fileName,
                           SetIniValue(content, "ChineseTranslate", "ChineseType", value));
}
