#include "handlers/core/data_checksums.h"

#include <cstdlib>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// What one block adds to the sum. Positions p count from 1 within the block: mode 0 adds the
// low six bits of every byte; mode 1 adds the bytes at even p and subtracts twice the low five
// bits of those at odd p; mode 2 subtracts the low six bits at p mod 3 = 1, adds twice the low
// four bits at p mod 3 = 2 and adds the low seven bits at p mod 3 = 0. A block's sum fits 32
// bits; the loops are written so that the compiler can run them on vectors.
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
    case 2:
      for (; i + 3 <= n; i += 3) sum += 2 * (b[i + 1] & 0x0F) + (b[i + 2] & 0x7F) - (b[i] & 0x3F);
      if (i < n) sum -= b[i] & 0x3F;
      if (i + 1 < n) sum += 2 * (b[i + 1] & 0x0F);
      break;
    default:
      break;
  }
  return sum;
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

uint32_t FileChecksum(const std::string& fileName, uint8_t mode) {
  if (mode > 2) return 0;
  platform::File file;
  if (!file.Open(fileName, platform::File::Mode::Read)) {
    WriteErrorLog("FileChecksum: cannot read " + fileName + "; it counts 0");
    return 0;
  }
  // 64 bits hold the sum of any file the client has without overflow; the report keeps the low
  // 32 bits of its absolute value.
  int64_t sum = 0;
  uint8_t block[kChecksumBlock];
  for (;;) {
    const size_t n = file.Read(block, sizeof block);
    sum += BlockSum(mode, block, n);
    if (n < sizeof block) break;
  }
  return uint32_t(std::llabs(sum));
}

std::string BuildDataChecksums(uint8_t mode) {
  std::string report(4 * kChecksumFileCount, '\0');
  for (size_t i = 0; i < kChecksumFileCount; ++i) {
    StoreLe32(report.data() + 4 * i, FileChecksum(DataRoot + ChecksumFiles()[i], mode));
  }
  return report;
}
