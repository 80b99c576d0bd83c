#include "base/compose_recipes.h"

#include <algorithm>
#include <cstdio>

#include "base/file_log.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

namespace {

constexpr const char* kRecipeFile = "dat\\cmpnent.dat";

uint32_t ReadField(const char* b, size_t at, int width) {
  const auto* u = reinterpret_cast<const uint8_t*>(b) + at;
  uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = v << 8 | u[i];
  return v;
}

void WriteField(char* b, size_t at, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) b[at + size_t(i)] = char(v >> (8 * i));
}

}  // namespace

std::string PackRecipe(const ComposeRecipe& r) {
  std::string bytes(kRecipeSize, '\0');
  char* b = bytes.data();
  WriteField(b, 0, 2, r.productId);
  for (size_t i = 0; i < 5; ++i) {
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
  r.productId = uint16_t(ReadField(b, 0, 2));
  for (size_t i = 0; i < 5; ++i) {
    r.materialIds[i] = uint16_t(ReadField(b, 2 + 6 * i, 2));
    r.materialCounts[i] = int32_t(ReadField(b, 4 + 6 * i, 4));
  }
  r.productLevel = uint8_t(ReadField(b, 32, 1));
  for (size_t i = 0; i < 2; ++i) {
    r.skillIds[i] = int32_t(ReadField(b, 34 + 6 * i, 4));
    r.skillLevels[i] = uint16_t(ReadField(b, 38 + 6 * i, 2));
  }
  r.groupCode = int32_t(ReadField(b, 46, 4));
  r.orgRank = uint16_t(ReadField(b, 50, 2));
  r.noTalismanAsk = uint8_t(ReadField(b, 52, 1));
  return r;
}

TRusk_ComPos::TRusk_ComPos(const std::string& dataRoot) {
  LoadFile(dataRoot);
}

void TRusk_ComPos::LoadFile(const std::string& dataRoot) {
  bytes_.clear();
  index_.fill(0);
  count_ = 0;
  const std::string path = dataRoot + kRecipeFile;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::Read)) {
    platform::ShowMessageBox(path + " not found!");
    return;
  }
  const int64_t size = std::max<int64_t>(file.Size(), 0);
  int64_t records = size / int64_t(kRecipeSize);
  if (records > kRecipeCapacity) {
    char line[160];
    std::snprintf(line, sizeof line, "%s: %lld recipe records beyond the table's %d are dropped",
                  kRecipeFile, static_cast<long long>(records - kRecipeCapacity), kRecipeCapacity);
    WriteErrorLog(line);
    records = kRecipeCapacity;
  }
  bytes_.resize(size_t(records) * kRecipeSize);
  count_ = int32_t(file.Read(bytes_.data(), bytes_.size()) / kRecipeSize);
  for (int32_t n = 1; n <= count_; ++n) {
    const uint16_t product = ProductOf(n);
    // A later record of the same product replaces an earlier one.
    if (product != 0) index_[product] = uint16_t(n);
  }
}

uint16_t TRusk_ComPos::ProductOf(int32_t n) const {
  if (n < 1 || n > count_) return 0;
  return uint16_t(ReadField(bytes_.data() + size_t(n - 1) * kRecipeSize, 0, 2));
}

ComposeRecipe TRusk_ComPos::Record(int32_t n) const {
  if (n < 1 || n > count_) return {};
  return UnpackRecipe(bytes_.data() + size_t(n - 1) * kRecipeSize);
}

int32_t RecipeTier(int32_t skillId) {
  if (skillId < 190000) return 0;
  if (skillId < 200000) return 1;
  if (skillId >= 210000 && skillId < 220000) return 21;
  if (skillId >= 220000 && skillId < 230000) return 22;
  if (skillId >= 230000 && skillId < 240000) return 23;
  if (skillId > 249999) return 3;
  return 2;
}
