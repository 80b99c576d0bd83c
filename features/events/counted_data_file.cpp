/*
 * Loads a counted record file whole and returns only its complete records, without the header.
 */
#include "features/events/counted_data_file.h"

#include <cstdint>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"

std::string ReadCountedRecords(const std::string& path, size_t recordSize, const char* name) {
  std::string bytes;
  if (!platform::FileExists(path)) return {};
  char text[256];
  if (!platform::ReadWholeFile(path, bytes) || bytes.size() < 4) {
    std::snprintf(text, sizeof text, "%s: cannot read the record count", name);
    WriteErrorLog(text);
    return {};
  }
  const size_t count = LoadLe16(bytes.data() + 2);
  const size_t whole = (bytes.size() - 4) / recordSize;
  if (whole < count) {
    std::snprintf(text, sizeof text, "%s: %zu records announced, %zu whole ones present", name,
                  count, whole);
    WriteErrorLog(text);
  }
  // With records of 10 bytes, a file of 37 bytes and a count of 5, three are whole and 30 bytes
  // are returned. Bytes beyond the count are left out.
  return bytes.substr(4, (whole < count ? whole : count) * recordSize);
}
