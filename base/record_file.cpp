/*
 * Loads a count-prefixed table into one string of packed records. Both readers start with
 * ReadCounted and return its failure at once, then weigh the count against the bytes behind it:
 * one rejects the table on a shortfall, the other cuts the count. The output is cleared first, so
 * it is empty after any result but Loaded.
 */
#include "base/record_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"

namespace {

size_t CountBytes(RecordCount field) {
  return field == RecordCount::kUint16 ? 2 : 4;
}

// Reads the file and its leading count: Missing, Malformed (logged) when the count cannot be
// read, else Loaded.
RecordFileResult ReadCounted(const std::string& path, std::string& bytes, int32_t& count,
                             const char* tableName, RecordCount field = RecordCount::kInt32) {
  // An absent file is reported without a log line, unlike one that exists but cannot be read.
  if (!platform::FileExists(path)) return RecordFileResult::Missing;
  if (!platform::ReadWholeFile(path, bytes) || bytes.size() < CountBytes(field)) {
    char text[256];
    std::snprintf(text, sizeof text, "%s: cannot read the record count", tableName);
    WriteErrorLog(text);
    return RecordFileResult::Malformed;
  }
  // The 2-byte count is widened unsigned, so 0xFFFF means 65535 and is never negative.
  count = field == RecordCount::kUint16 ? int32_t(LoadLe16(bytes.data())) : LoadLeI32(bytes.data());
  return RecordFileResult::Loaded;
}

}  // namespace

RecordFileResult ReadRecordFile(const std::string& path, size_t recordSize, std::string& records,
                                const char* tableName, RecordCount countField) {
  records.clear();
  std::string bytes;
  int32_t count = 0;
  const RecordFileResult read = ReadCounted(path, bytes, count, tableName, countField);
  if (read != RecordFileResult::Loaded) return read;
  const size_t start = CountBytes(countField);
  char text[256];
  // The sign is tested first, since a negative count would become huge as uint64_t. The
  // subtraction cannot wrap because ReadCounted ensured the count field is present. Three records
  // of 10 bytes need 30 bytes after it; surplus bytes are ignored.
  if (count < 0 || uint64_t(count) * recordSize > bytes.size() - start) {
    std::snprintf(text, sizeof text, "%s: %d records announced, %zu bytes present", tableName,
                  count, bytes.size() - start);
    WriteErrorLog(text);
    return RecordFileResult::Malformed;
  }
  records.assign(bytes, start, size_t(count) * recordSize);
  return RecordFileResult::Loaded;
}

RecordFileResult ReadCappedRecordFile(const std::string& path, size_t recordSize, size_t capacity,
                                      std::string& records, const char* tableName,
                                      RecordCount countField) {
  records.clear();
  std::string bytes;
  int32_t count = 0;
  const RecordFileResult read = ReadCounted(path, bytes, count, tableName, countField);
  if (read != RecordFileResult::Loaded) return read;
  char text[256];
  if (count < 0) {
    std::snprintf(text, sizeof text, "%s: a negative record count %d", tableName, count);
    WriteErrorLog(text);
    return RecordFileResult::Malformed;
  }
  const size_t start = CountBytes(countField);
  // A partial last record is dropped by the division, so recordSize must not be 0.
  const size_t whole = (bytes.size() - start) / recordSize;
  // A count of 10, capacity 8 and 65 bytes of 10-byte records give min(10, 8, 6) = 6.
  const size_t used = std::min({size_t(count), capacity, whole});
  if (used < size_t(count)) {
    std::snprintf(text, sizeof text, "%s: %d records announced, %zu whole ones present, %zu used",
                  tableName, count, whole, used);
    WriteErrorLog(text);
  }
  records.assign(bytes, start, used * recordSize);
  return RecordFileResult::Loaded;
}
