/*
 * Finds a named entry in a pair of archives and unpacks its LZSS data into the caller's string. An
 * archive that fails to open becomes a null pointer, which the search passes over, so the pair
 * still works with one archive or none. The packed bytes go through one buffer kept in the object,
 * so two reads of the same pair must not overlap.
 */
#include "world/scene/events/event_archives.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "base/file_log.h"
#include "base/lzss.h"
#include "platform/sysinfo.h"

namespace {

// A packed stream can unpack to less than nine times its size: a flag byte and eight
// two-byte references give 144 bytes from 17.
constexpr int64_t kMaxExpansion = 9;

}  // namespace

std::unique_ptr<Twb_MrgFile> OpenEventArchive(const char* name) {
  try {
    return std::make_unique<Twb_MrgFile>(name);
  } catch (const std::exception& error) {
    WriteErrorLog(std::string(name) + " cannot be opened: " + error.what());
    return nullptr;
  }
}

EventArchivePair::EventArchivePair(const char* newer, const char* older, const char* mismatchBox)
    : newer_(OpenEventArchive(newer)), older_(OpenEventArchive(older)), mismatchBox_(mismatchBox) {}

bool EventArchivePair::ReadUnpacked(std::string_view name, std::string& out) {
  Twb_MrgFile* archive = nullptr;
  int index = -1;
  for (Twb_MrgFile* candidate : {newer_.get(), older_.get()}) {
    if (candidate && (index = candidate->IndexOf(name)) >= 0) {
      archive = candidate;
      break;
    }
  }
  if (!archive) return false;
  try {
    packed_.resize(size_t(std::max(archive->Size(index), 0)));
    archive->ReadAll(index, packed_.data());
  } catch (const std::exception& error) {
    // A failed read ends here without a try at the older archive, and `out` keeps its former
    // content.
    WriteErrorLog(archive->FileName + " entry " + std::string(name) +
                  " cannot be read: " + error.what());
    return false;
  }
  const int32_t packedSize = int32_t(packed_.size());
  const int32_t length = LzssOriginalLength(packedSize, packed_.data());
  // The header's length is not taken on trust: 100 packed bytes that claim 1000000 get room for
  // 900, and a negative length gets none.
  const int64_t capacity = std::clamp<int64_t>(length, 0, kMaxExpansion * packedSize);
  out.resize(size_t(capacity));
  const int32_t unpacked = LzssDecode(packedSize, packed_.data(), out.data(), int32_t(capacity));
  out.resize(size_t(unpacked));
  // Compared with the header's length rather than the capacity, so a length cut by the clamp is
  // reported too.
  if (unpacked != length) {
    char line[160];
    std::snprintf(line, sizeof line, "%s entry %.20s: unpacked %d bytes, its header gives %d",
                  archive->FileName.c_str(), std::string(name).c_str(), unpacked, length);
    WriteErrorLog(line);
    platform::ShowMessageBox(mismatchBox_);
  }
  return true;
}
