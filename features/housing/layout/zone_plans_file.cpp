/*
 * Keeps the layout plans as one fixed-size byte image and reads and edits them in place by
 * computed offsets. The image starts with one name record per plan, followed by the object
 * records, both ordered by block and then plan. The constructor and Read fill in the defaults
 * first, so the accessors have a full-size image to work on even without a file. SetName,
 * SetObject and ClearObjects change only memory; a change reaches the disk when Write is called.
 */
#include "features/housing/layout/zone_plans_file.h"

#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/society/org_rule_editor.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/replace_file.h"

namespace {

constexpr size_t kPlanNameRecord = 1 + ZonePlansFile::kNameBytes;
constexpr size_t kPlanObjectBytes = 6;

}  // namespace

ZonePlansFile::ZonePlansFile() {
  SetDefaults();
}

std::string ZonePlansFile::FileName() {
  return PrlFolder() + "\\Altar.dat";
}

// Does no range check, so callers test ValidPlan first. Block 1, plan 2 is record 12, at byte 12 *
// 33 = 396.
size_t ZonePlansFile::NameAt(int32_t block, int32_t plan) {
  return (size_t(block) * kPlans + size_t(plan)) * kPlanNameRecord;
}

// Block 1, plan 2, object 3 is at 2970 + (12 * 1500 + 3) * 6 = 110988.
size_t ZonePlansFile::ObjectAt(int32_t block, int32_t plan, int32_t index) {
  return kNamesSize + ((size_t(block) * kPlans + size_t(plan)) * kObjects + size_t(index)) *
                          kPlanObjectBytes;
}

void ZonePlansFile::SetDefaults() {
  // Sizing comes before the names: SetName writes straight into the image.
  image_.assign(kFileSize, '\0');
  for (int32_t b = 0; b < kBlocks; ++b) {
    for (int32_t p = 0; p < kPlans; ++p) SetName(b, p, kDefaultName);
  }
}

void ZonePlansFile::Read() {
  // Also drops changes in memory that were not written.
  SetDefaults();
  const std::string name = FileName();
  platform::File file;
  if (!file.Open(name, platform::File::Mode::Read)) return;
  const int64_t size = file.Size();
  std::string bytes(size > 0 ? size_t(std::min<int64_t>(size, int64_t(kFileSize))) : 0, '\0');
  // Shrinks to the bytes really read, so a read that stops early is handled like a shorter file.
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  if (size > int64_t(kFileSize)) {
    WriteErrorLog(name + ": " + std::to_string(size) + " bytes, those past " +
                  std::to_string(kFileSize) + " ignored");
  }
  // Only whole name records and whole objects are taken; the rest keep the defaults.
  const size_t names = std::min(bytes.size(), kNamesSize) / kPlanNameRecord * kPlanNameRecord;
  std::memcpy(image_.data(), bytes.data(), names);
  if (bytes.size() > kNamesSize) {
    // The check above keeps this unsigned subtraction from wrapping. 20 bytes past the names give
    // 3 objects, 18 bytes.
    const size_t objects = (bytes.size() - kNamesSize) / kPlanObjectBytes * kPlanObjectBytes;
    std::memcpy(image_.data() + kNamesSize, bytes.data() + kNamesSize, objects);
  }
  if (bytes.size() < kFileSize) {
    WriteErrorLog(name + ": " + std::to_string(bytes.size()) + " of " +
                  std::to_string(kFileSize) + " bytes, the missing plans take the defaults");
  }
}

bool ZonePlansFile::Write() const {
  const std::string name = FileName();
  if (!platform::DirectoryExists(PrlFolder())) platform::CreateDirectory(PrlFolder());
  if (platform::WriteFileReplacing(name, image_)) return true;
  WriteErrorLog(name + " could not be written; the plans stay as they were");
  return false;
}

std::string ZonePlansFile::Name(int32_t block, int32_t plan) const {
  if (!ValidPlan(block, plan)) return {};
  return LoadFieldText(image_.data() + NameAt(block, plan), kPlanNameRecord);
}

void ZonePlansFile::SetName(int32_t block, int32_t plan, std::string_view name) {
  if (!ValidPlan(block, plan)) return;
  const std::string_view kept = name.substr(0, WholeCharsCut(name, kNameBytes));
  char* record = image_.data() + NameAt(block, plan);
  // Clears the whole record so that no tail of a longer earlier name remains.
  std::memset(record, 0, kPlanNameRecord);
  record[0] = char(kept.size());
  std::memcpy(record + 1, kept.data(), kept.size());
}

ZonePlanObject ZonePlansFile::Object(int32_t block, int32_t plan, int32_t index) const {
  if (!ValidPlan(block, plan) || index < 0 || index >= kObjects) return {};
  const char* at = image_.data() + ObjectAt(block, plan, index);
  return {LoadLe16(at), LoadLe16(at + 2), LoadLe16(at + 4)};
}

void ZonePlansFile::SetObject(int32_t block, int32_t plan, int32_t index,
                              const ZonePlanObject& object) {
  if (!ValidPlan(block, plan) || index < 0 || index >= kObjects) return;
  char* at = image_.data() + ObjectAt(block, plan, index);
  StoreLe16(at, object.model);
  StoreLe16(at + 2, object.x);
  StoreLe16(at + 4, object.y);
}

void ZonePlansFile::ClearObjects(int32_t block, int32_t plan) {
  if (!ValidPlan(block, plan)) return;
  // A plan's objects lie side by side, so one run of 9000 bytes covers them.
  std::memset(image_.data() + ObjectAt(block, plan, 0), 0, size_t(kObjects) * kPlanObjectBytes);
}
