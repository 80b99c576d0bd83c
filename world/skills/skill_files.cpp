/*
 * Loads whole skill tables into vectors through one template. ReadTable tells a missing file,
 * which gives no value, from a malformed one, which throws. Each loader then decides what a
 * missing file means: an empty list, a logged message with an empty list, or an error.
 */
#include "world/skills/skill_files.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/record_file.h"
#include "gfx/wb_file.h"
#include "platform/sysinfo.h"

namespace {

constexpr char kNameFile[] = "dat\\KFName.dat";
constexpr char kLearnFile[] = "dat\\KFLearn.dat";
constexpr char kAttributeFile[] = "dat\\KFAtr.dat";

// The table's records; none when the file is missing.
template <class Rec>
std::optional<std::vector<Rec>> ReadTable(const char* name) {
  std::string bytes;
  switch (ReadRecordFile(DataRoot + name, Rec::kSize, bytes, name, RecordCount::kUint16)) {
    case RecordFileResult::Missing:
      return std::nullopt;
    case RecordFileResult::Malformed:  // logged by the reader
      // Thrown rather than returned as none, because LoadKFName would take none for a missing file
      // and carry on with an empty list.
      throw DataFileError(std::string(name) + ": shorter than its record count", name, false);
    case RecordFileResult::Loaded:
      break;
  }
  std::vector<Rec> records;
  records.reserve(bytes.size() / Rec::kSize);
  const std::string_view all(bytes);
  // Counts on bytes holding whole records from offset 0: 70 bytes of 35-byte name records give
  // two, at 0 and 35.
  for (size_t at = 0; at < all.size(); at += Rec::kSize) {
    records.push_back(Rec::FromBytes(all.substr(at, Rec::kSize)));
  }
  return records;
}

}  // namespace

std::vector<KFNameRec> LoadKFName() {
  return ReadTable<KFNameRec>(kNameFile).value_or(std::vector<KFNameRec>{});
}

std::vector<KFLearnRec> LoadKFLearn() {
  if (std::optional<std::vector<KFLearnRec>> records = ReadTable<KFLearnRec>(kLearnFile)) {
    return std::move(*records);
  }
  WriteErrorLog(std::string(kLearnFile) + ": missing; no learning conditions");
  platform::ShowMessageBox("no KFLearn.dat");
  return {};
}

std::vector<KFAtrRec> LoadKFAtr() {
  if (std::optional<std::vector<KFAtrRec>> records = ReadTable<KFAtrRec>(kAttributeFile)) {
    return std::move(*records);
  }
  WriteErrorLog(std::string(kAttributeFile) + ": missing");
  // Unlike the other two loaders, this one never turns a missing file into an empty table.
  throw DataFileError(std::string(kAttributeFile) + ": missing", kAttributeFile, true);
}
