#include "base/record_file.h"

#include <cstdint>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"

RecordFileResult ReadRecordFile(const std::string& path, size_t recordSize, std::string& records,
                                const char* tableName) {
  records.clear();
  if (!platform::FileExists(path)) return RecordFileResult::Missing;
  std::string bytes;
  char text[256];
  if (!platform::ReadWholeFile(path, bytes) || bytes.size() < 4) {
    std::snprintf(text, sizeof text, "%s: cannot read the record count", tableName);
    WriteErrorLog(text);
    return RecordFileResult::Malformed;
  }
  const int32_t count = LoadLeI32(bytes.data());
  if (count < 0 || uint64_t(count) * recordSize > bytes.size() - 4) {
    std::snprintf(text, sizeof text, "%s: %d records announced, %zu bytes present", tableName,
                  count, bytes.size() - 4);
    WriteErrorLog(text);
    return RecordFileResult::Malformed;
  }
  records.assign(bytes, 4, size_t(count) * recordSize);
  return RecordFileResult::Loaded;
}
