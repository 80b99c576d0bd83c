#include "handlers/core/data_checksums.h"

#include <cstdint>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// What byte p (counting from 1 within its block) adds to the sum: mode 0 adds the low six bits
// of every byte; mode 1 adds the bytes at even p and subtracts twice the low five bits of those
// at odd p; mode 2 subtracts the low six bits at p mod 3 = 1, adds twice the low four bits at
// p mod 3 = 2 and adds the low seven bits at p mod 3 = 0.
int32_t ByteTerm(uint8_t mode, size_t p, uint8_t b) {
  if (mode == 0) return b & 0x3F;
  if (mode == 1) return p % 2 == 0 ? b : -2 * (b & 0x1F);
  switch (p % 3) {
    case 1:
      return -(b & 0x3F);
    case 2:
      return 2 * (b & 0x0F);
    default:
      return b & 0x7F;
  }
}

// What a whole block adds; the loops are written so that the compiler can run them on vectors.
int32_t BlockSum(uint8_t mode, const uint8_t* b, size_t n) {
  int32_t sum = 0;
  size_t i = 0;
  switch (mode) {
    case 0:
      for (; i < n; ++i) sum += b[i] & 0x3F;
      break;
    case 1:
      for (; i + 2 <= n; i += 2) sum += b[i + 1] - 2 * (b[i] & 0x1F);
      if (i < n) sum -= 2 * (b[i] & 0x1F);
      break;
    default:
      for (; i + 3 <= n; i += 3) sum += 2 * (b[i + 1] & 0x0F) + (b[i + 2] & 0x7F) - (b[i] & 0x3F);
      if (i < n) sum -= b[i] & 0x3F;
      if (i + 1 < n) sum += 2 * (b[i + 1] & 0x0F);
      break;
  }
  return sum;
}

// No byte moves the sum by more than 255, so a block moves it by at most this much; a sum this
// far inside the 32-bit range cannot leave it within the block.
constexpr int64_t kBlockReach = int64_t(kChecksumBlock) * 255;

// Adds one block to the running sum; false when the sum leaves the signed 32-bit range at
// any byte.
bool AddBlock(int64_t& sum, uint8_t mode, const uint8_t* b, size_t n) {
  if (sum >= INT32_MIN + kBlockReach && sum <= INT32_MAX - kBlockReach) {
    sum += BlockSum(mode, b, n);
    return true;
  }
  for (size_t i = 0; i < n; ++i) {
    sum += ByteTerm(mode, i + 1, b[i]);
    if (sum < INT32_MIN || sum > INT32_MAX) return false;
  }
  return true;
}

}  // namespace

const std::array<const char*, kChecksumFileCount>& ChecksumFiles() {
  static const std::array<const char*, kChecksumFileCount> files = {
      "pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg",       "Dat\\NPc3.Dat",
      "Dat\\Item3.Dat",   "Dat\\Cmpnent.Dat",       "FightDat\\RandomTab.Dat",
      "rol\\beh.mrg",     "rol\\Lim.mrg",           "rol\\Rol.mrg",
      "rol\\Sce.mrg",     "rol\\Tlk.mrg",           "Dat\\NPc4.Dat",
      "Dat\\Item4.Dat",   "pic\\EvtMrg3.Mrg",       "pic\\NpcMrg3.Mrg",
      "Dat\\Effect.dat",  "Dat\\PlugIn_MoveMap.dat"};
  return files;
}

std::optional<uint32_t> FileChecksum(const std::string& fileName, uint8_t mode) {
  if (mode > 2) return 0;
  platform::File file;
  if (!file.Open(fileName, platform::File::Mode::Read)) {
    WriteErrorLog("FileChecksum: cannot read " + fileName + "; no checksums are reported");
    return std::nullopt;
  }
  int64_t sum = 0;
  uint8_t block[kChecksumBlock];
  for (;;) {
    const size_t n = file.Read(block, sizeof block);
    if (!AddBlock(sum, mode, block, n)) {
      WriteErrorLog("FileChecksum: the sum of " + fileName +
                    " leaves 32 bits; no checksums are reported");
      return std::nullopt;
    }
    if (n < sizeof block) break;
  }
  return uint32_t(sum < 0 ? -sum : sum);
}

std::optional<std::string> BuildDataChecksums(uint8_t mode, std::string* failedFile) {
  std::string report(4 * kChecksumFileCount, '\0');
  for (size_t i = 0; i < kChecksumFileCount; ++i) {
    const std::optional<uint32_t> sum = FileChecksum(DataRoot + ChecksumFiles()[i], mode);
    if (!sum) {
      if (failedFile) *failedFile = ChecksumFiles()[i];
      return std::nullopt;
    }
    StoreLe32(report.data() + 4 * i, *sum);
  }
  return report;
}
