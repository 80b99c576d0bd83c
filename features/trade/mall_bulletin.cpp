/*
 * Parses the mall's bulletin text into titled entries and cuts their bodies to the board's line
 * width. LoadBulletin reads the file, ParseBulletin walks its lines and splits them at tabs, and
 * CutBulletinText breaks up each body. Lengths are counted in bytes of GBK text, so cuts go
 * through GbkAlignColumn to keep double-byte characters whole.
 */
#include "features/trade/mall_bulletin.h"

#include "base/file_log.h"
#include "base/text_utils.h"
#include "platform/files.h"
#include "ui/gbk_line.h"

namespace {

constexpr std::string_view kStartMark = "公告项目";

// At most `bytes` bytes, without half a double-byte character.
std::string_view CutWhole(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  return text.substr(0, size_t(GbkAlignColumn(text, int32_t(bytes))));
}

std::vector<std::string_view> TabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    // There is at least one field even without a tab, which lets ParseBulletin read fields[0]
    // unchecked. Empty fields are kept, so "a", tab, tab, "b" gives three.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::vector<std::string> CutBulletinText(std::string_view text) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    size_t cut = text.size();
    if (cut > kBulletinLineBytes) {
      cut = size_t(GbkAlignColumn(text, int32_t(kBulletinLineBytes)));
      // A cut of 0 would remove nothing and the loop would never end.
      if (cut == 0) cut = kBulletinLineBytes;
    }
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return pieces;
}

std::vector<TWex_Bulletin> ParseBulletin(std::string_view text) {
  std::vector<TWex_Bulletin> bulletin;
  bool reading = false;
  for (const std::string& line : SplitTextLines(text)) {
    if (line.empty()) continue;
    if (line.find(kStartMark) != std::string::npos) {
      reading = true;
      // A later mark line discards the entries read so far, so those after the last mark are the
      // ones that count.
      bulletin.clear();
      continue;
    }
    if (!reading) continue;
    const std::vector<std::string_view> fields = TabFields(line);
    // A line with an empty first field starts no entry; its third field is added to the entry
    // before it.
    if (!fields[0].empty()) {
      bulletin.push_back(
          {std::string(fields.size() > 1 ? CutWhole(fields[1], kBulletinTitleBytes) : ""), {}});
    }
    if (fields.size() < 3) continue;
    if (bulletin.empty()) {
      WriteErrorLog("mall bulletin: text before the first entry ignored");
      continue;
    }
    const std::string_view body = fields[2];
    // This is only logged; the text is still cut and added.
    if (!GbkEndsCharAt(body, int32_t(body.size())))
      WriteErrorLog("mall bulletin: a text ends inside a double-byte character");
    for (std::string& piece : CutBulletinText(body))
      bulletin.back().lines.push_back(std::move(piece));
  }
  return bulletin;
}

void LoadBulletin(const std::string& path, std::vector<TWex_Bulletin>& bulletin) {
  std::string bytes;
  if (!platform::FileExists(path)) return;
  if (!platform::ReadWholeFile(path, bytes)) {
    WriteErrorLog("mall bulletin: cannot read " + path);
    return;
  }
  // Reached only after a successful read. A file without the mark line parses to an empty list and
  // clears the old entries.
  bulletin = ParseBulletin(bytes);
}
