/*
 * Loads the recipe file into memory and finds recipes by product or by record number. LoadFile
 * reads the whole records in one go, unpacks each and notes its number under its product; numbers
 * start at 1, so that 0 in the index can mean no recipe. PackRecipe and UnpackRecipe spell out the
 * same byte offsets and must be changed together.
 */
#include "base/compose_recipes.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

namespace {

constexpr const char* kRecipeFile = "dat\\cmpnent.dat";

void WriteField(char* b, size_t at, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) b[at + size_t(i)] = char(v >> (8 * i));
}

}  // namespace

std::string PackRecipe(const ComposeRecipe& r) {
  // The zero fill also settles bytes 33, 53 and 54, which no field below writes.
  std::string bytes(kRecipeSize, '\0');
  char* b = bytes.data();
  WriteField(b, 0, 2, r.productId);
  for (size_t i = 0; i < 5; ++i) {
    // Each material takes six bytes, an id and then a count: the fifth has its id at 26 and its
    // count at 28, ending just before the level at 32.
    WriteField(b, 2 + 6 * i, 2, r.materialIds[i]);
    WriteField(b, 4 + 6 * i, 4, uint32_t(r.materialCounts[i]));
  }
  WriteField(b, 32, 1, r.productLevel);
  for (size_t i = 0; i < 2; ++i) {
    WriteField(b, 34 + 6 * i, 4, uint32_t(r.skillIds[i]));
    WriteField(b, 38 + 6 * i, 2, r.skillLevels[i]);
  }
  WriteField(b, 46, 4, uint32_t(r.groupCode));
  WriteField(b, 50, 2, r.orgRank);
  WriteField(b, 52, 1, r.noTalismanAsk);
  return bytes;
}

ComposeRecipe UnpackRecipe(const char* b) {
  ComposeRecipe r;
  r.productId = LoadLe16(b);
  for (size_t i = 0; i < 5; ++i) {
    r.materialIds[i] = LoadLe16(b + 2 + 6 * i);
    r.materialCounts[i] = LoadLeI32(b + 4 + 6 * i);
  }
  r.productLevel = uint8_t(b[32]);
  for (size_t i = 0; i < 2; ++i) {
    r.skillIds[i] = LoadLeI32(b + 34 + 6 * i);
    r.skillLevels[i] = LoadLe16(b + 38 + 6 * i);
  }
  r.groupCode = LoadLeI32(b + 46);
  r.orgRank = LoadLe16(b + 50);
  r.noTalismanAsk = uint8_t(b[52]);
  return r;
}

TRusk_ComPos::TRusk_ComPos(const std::string& dataRoot) {
  LoadFile(dataRoot);
}

void TRusk_ComPos::LoadFile(const std::string& dataRoot) {
  // Cleared before the file is opened, so a failed reload leaves an empty table and not the former
  // recipes.
  records_.clear();
  index_.fill(0);
  count_ = 0;
  const std::string path = dataRoot + kRecipeFile;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::Read)) {
    platform::ShowMessageBox(path + " not found!");
    return;
  }
  const int64_t size = std::max<int64_t>(file.Size(), 0);
  // Whole records only: 120 bytes give 2, and the last 10 are ignored.
  int64_t records = size / int64_t(kRecipeSize);
  if (records > kRecipeCapacity) {
    char line[160];
    std::snprintf(line, sizeof line, "%s: %lld recipe records beyond the table's %d are dropped",
                  kRecipeFile, static_cast<long long>(records - kRecipeCapacity), kRecipeCapacity);
    WriteErrorLog(line);
    records = kRecipeCapacity;
  }
  std::string bytes(size_t(records) * kRecipeSize, '\0');
  // Counts the records actually read, so a read that comes back short adds no half-filled recipe.
  count_ = int32_t(file.Read(bytes.data(), bytes.size()) / kRecipeSize);
  records_.reserve(size_t(count_));
  for (int32_t n = 1; n <= count_; ++n) {
    records_.push_back(UnpackRecipe(bytes.data() + size_t(n - 1) * kRecipeSize));
    const uint16_t product = records_.back().productId;
    // A later record of the same product replaces an earlier one.
    if (product != 0) index_[product] = uint16_t(n);
  }
}

const ComposeRecipe& TRusk_ComPos::Record(int32_t n) const {
  // Static, because a reference to it is returned. A reference to a real record holds only until
  // LoadFile runs again.
  static const ComposeRecipe kNone;
  return n >= 1 && n <= count_ ? records_[size_t(n - 1)] : kNone;
}

int32_t RecipeTier(int32_t skillId) {
  if (skillId < 190000) return 0;
  if (skillId < 200000) return 1;
  if (skillId >= 210000 && skillId < 220000) return 21;
  if (skillId >= 220000 && skillId < 230000) return 22;
  if (skillId >= 230000 && skillId < 240000) return 23;
  if (skillId > 249999) return 3;
  // What is left here is 200000 to 209999 and 240000 to 249999; the earlier tests have taken the
  // rest.
  return 2;
}
