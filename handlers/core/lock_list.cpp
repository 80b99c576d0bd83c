/*
 * Turns a payload of seven-byte records into text lines and hands them to the shell in one call,
 * in payload order.
 */
#include "handlers/core/lock_list.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr size_t kLockRecordSize = 7;
// The reasons 1 to 12; any other shows no text.
constexpr const char* kLockReasons[] = {
    "没有login",  "太多命令",   "档头错误", "发送一样的封包", "gm",     "加速器",
    "偷修改资料", "check_byte", "使用外挂", "Local 玛",       "gm锁人", "吃公家饭",
};

const char* LockReasonText(uint8_t reason) {
  constexpr size_t count = sizeof kLockReasons / sizeof kLockReasons[0];
  // The range test comes before the subtraction: 1 reads entry 0 and 12 entry 11, while 0 would
  // point before the table.
  return reason >= 1 && reason <= count ? kLockReasons[reason - 1] : "";
}

}  // namespace

void HandleLockList(const std::string& payload) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < payload.size(); at += kLockRecordSize) {
    const std::string_view record = Slice(payload, at, kLockRecordSize);
    char line[64];
    std::snprintf(line, sizeof line, "%d    %s   %u", int(IdAt(record, 0)),
                  LockReasonText(ByteAt(record, 4)), unsigned(U16At(record, 5)));
    lines.push_back(line);
  }
  // An empty payload skips the loop and still reaches the shell, as an empty list.
  Reach<ShellPort>().ShowLockList(lines);
}
