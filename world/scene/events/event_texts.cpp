/*
 * Fills a table of event texts from an archive entry, checking the announced sizes before using
 * them, and then finds records by text id. The archive overload fetches the bytes and hands them
 * to the parsing overload, which inflates the body and keeps only records lying inside it; Stored
 * depends on that check. Both overloads drop the old records first, so a failed load does not
 * leave earlier texts to be found.
 */
#include "world/scene/events/event_texts.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/gzip_stream.h"
#include "base/port.h"
#include "gfx/wb_file.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr size_t kTextHeaderSize = 12, kTextRecordSize = 10;

void LogTextTableFault(const char* name, const char* what) {
  char line[320];
  std::snprintf(line, sizeof line, "TRusk_EventPack.LoadText(%s): %s! account=%s", name, what,
                Reach<ShellPort>().AccountText().c_str());
  WriteClientLog(line);
}

}  // namespace

void TRusk_TextTable::Load(Twb_MrgFile* archive, const char* entryName) {
  records_.clear();
  body_.clear();
  const int index = archive ? archive->IndexOf(entryName) : -1;
  if (index < 0) return;
  std::string entry;
  try {
    // A negative size becomes 0 here; converted directly it would ask for a huge buffer.
    entry.resize(size_t(std::max(archive->Size(index), 0)));
    archive->ReadAll(index, entry.data());
  } catch (const std::exception& error) {
    LogTextTableFault(entryName, error.what());
    return;
  }
  Load(entry, entryName);
}

void TRusk_TextTable::Load(std::string_view entry, const char* name) {
  records_.clear();
  body_.clear();
  char what[160];
  if (entry.size() < kTextHeaderSize) {
    std::snprintf(what, sizeof what, "an entry of %zu bytes has no header", entry.size());
    LogTextTableFault(name, what);
    return;
  }
  const int32_t bodySize = LoadLeI32(entry.data());
  const int32_t packedSize = LoadLeI32(entry.data() + 4);
  const int32_t count = LoadLeI32(entry.data() + 8);
  const size_t room = entry.size() - kTextHeaderSize;
  // 64-bit sums: a count near 2^31 times 10 must not wrap into something that fits.
  const int64_t indexSize = int64_t(count) * int64_t(kTextRecordSize);
  // The checks build on each other, so the offsets passed to substr are valid by then. An entry of
  // 112 bytes leaves room for 100: 3 records take 30, and the stream may take at most the other
  // 70.
  if (count < 0 || indexSize > int64_t(room)) {
    std::snprintf(what, sizeof what, "%d records do not fit the entry's %zu bytes", count, room);
  } else if (packedSize < 0 || indexSize + packedSize > int64_t(room)) {
    std::snprintf(what, sizeof what, "a stream of %d bytes does not fit after the index",
                  packedSize);
  } else if (bodySize < 0 || bodySize > kMaxBodySize) {
    std::snprintf(what, sizeof what, "a body of %d bytes is refused", bodySize);
  } else if (!GzipInflateExact(entry.substr(kTextHeaderSize + size_t(indexSize), size_t(packedSize)),
                               size_t(bodySize), body_)) {
    std::snprintf(what, sizeof what, "the stream does not inflate to its %d bytes", bodySize);
  } else {
    records_.reserve(size_t(count));
    const char* at = entry.data() + kTextHeaderSize;
    int32_t dropped = 0;
    for (int32_t i = 0; i < count; ++i, at += kTextRecordSize) {
      // Packed as id at 0, length at 4 and offset at 6, so the fields are read one by one and not
      // copied over the struct.
      const TRusk_TextRecord record{LoadLeI32(at), LoadLe16(at + 4), LoadLeI32(at + 6)};
      // In a body of 100 bytes, offset 90 with length 10 is kept and length 11 is dropped. The
      // 64-bit sum keeps a large offset from wrapping.
      if (record.Offset >= 0 && int64_t(record.Offset) + record.Length <= bodySize) {
        records_.push_back(record);
      } else if (dropped++ == 0) {
        // One line names the first such record; the count of them follows the loop.
        std::snprintf(what, sizeof what, "text %d at %d, %u bytes, lies past the body of %d",
                      record.Id, record.Offset, unsigned(record.Length), bodySize);
        LogTextTableFault(name, what);
      }
    }
    // A full load leaves here; the log call at the end is shared by the refusals and the count of
    // dropped records.
    if (dropped == 0) return;
    std::snprintf(what, sizeof what, "%d records past the body are dropped", dropped);
  }
  LogTextTableFault(name, what);
}

const TRusk_TextRecord* TRusk_TextTable::Find(int32_t id) const {
  // The pointer returned points into records_, so it is valid only until the next Load.
  for (const TRusk_TextRecord& record : records_) {
    if (record.Id == id) return &record;
  }
  return nullptr;
}
