// The battle's shared random table: every client of a battle reads the same file, so their
// table-driven picks agree.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "battle/stage/battle_screen.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

void TLUMEK::LoadRandomTable() {
  const std::string path = DataFolder + "FightDat\\RandomTab.Dat";
  if (!platform::FileExists(path)) return;
  constexpr size_t kRow = sizeof(RandomTable[0]);
  constexpr size_t kTable = kRow * std::tuple_size_v<decltype(RandomTable)>;
  platform::File file;
  const int64_t size = file.Open(path, platform::File::Mode::Read) ? file.Size() : -1;
  if (size < 0) {
    platform::ShowMessageBox("RandomTab.Dat Error");
    return;
  }
  const size_t wanted = std::min(size_t(size) / kRow * kRow, kTable);
  std::vector<uint8_t> bytes(wanted);
  const size_t read = file.Read(bytes.data(), wanted);
  // Only whole rows are taken, also of a file cut short while reading.
  for (size_t row = 0; row < read / kRow; ++row)
    std::memcpy(RandomTable[row].data(), bytes.data() + row * kRow, kRow);
  if (read != wanted) platform::ShowMessageBox("RandomTab.Dat Error");
  if (size_t(size) > kTable)
    WriteClientLog(path + " holds " + std::to_string(size) + " bytes: those past " +
                   std::to_string(kTable) + " are ignored");
}
