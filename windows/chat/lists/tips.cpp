/*
 * Loads the fixed-size records of a tip file into a TipList once, then opens one of its texts by
 * line number in the form reached through EventsPort.
 */
#include "windows/chat/lists/tips.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"
#include "world/ports/events_port.h"

namespace {

constexpr size_t kTipRecordSize = 559;
constexpr size_t kTipCountAt = 2, kTipsAt = 4;
constexpr size_t kTipTextAt = 47;
// The length byte counts the text that follows, within the record.
constexpr size_t kTipTextWidth = kTipRecordSize - kTipTextAt;

}  // namespace

int32_t LoadTips(TipList& list, const std::string& fileName) {
  std::string bytes;
  // A filled list returns without touching the file; a failed read leaves the list empty, so a
  // later call tries again.
  if (!list.texts.empty() || !platform::ReadWholeFile(fileName, bytes)) {
    return int32_t(list.texts.size());
  }
  if (bytes.size() < kTipsAt) {
    WriteErrorLog("LoadTips: " + fileName + " holds no record count");
    return 0;
  }
  const size_t count = LoadLe16(bytes.data() + kTipCountAt);
  // Only whole records count: a 1200-byte file gives (1200 - 4) / 559 = 2, and its last 78 bytes
  // are ignored.
  const size_t present = (bytes.size() - kTipsAt) / kTipRecordSize;
  if (count > present) {
    char line[128];
    std::snprintf(line, sizeof line, "LoadTips: %d records named, %d present", int(count),
                  int(present));
    WriteErrorLog(line);
  }
  for (size_t i = 0; i < std::min(count, present); ++i) {
    const char* record = bytes.data() + kTipsAt + i * kTipRecordSize;
    list.texts.push_back(LoadFieldText(record + kTipTextAt, kTipTextWidth));
  }
  return int32_t(list.texts.size());
}

void ShowTip(const TipList& list, int32_t line) {
  // Closing comes before the line check, so an out-of-range line or an empty text still closes the
  // open form.
  Reach<EventsPort>().CloseNormalForm();
  if (line < 1 || size_t(line) > list.texts.size() || list.texts[size_t(line - 1)].empty()) return;
  Reach<EventsPort>().OpenTextForm(list.texts[size_t(line - 1)]);
}
