// The camp rule records of a scripted battle from "rol\Lim.mrg": two 26-byte records under the
// name of the battle's role file.
#include <array>
#include <exception>
#include <string>

#include "base/file_log.h"
#include "battle/stage/battle_files.h"
#include "battle/stage/battle_screen.h"
#include "gfx/wb_file.h"

bool TLUMEK::LoadBattleLimits(const std::string& roleFile) {
  const std::string name = MapEntryName(roleFile);
  try {
    Twb_MrgFile archive(DataFolder + "rol\\Lim.mrg");
    const int entry = archive.IndexOf(name);
    if (entry < 0) return true;
    const int size = archive.Size(entry);
    archive.Seek(entry, 0);
    int records = 0;
    // A record the entry holds only in part is left as it was.
    for (auto& record : LimitRecords) {
      std::array<uint8_t, kLimitRecordSize> read{};
      if (archive.ReadNext(entry, read.data(), int(read.size())) != int(read.size())) break;
      record = read;
      ++records;
    }
    if (size != int(kLimitRecordSize * LimitRecords.size())) {
      WriteClientLog("rol\\Lim.mrg entry " + name + " holds " + std::to_string(size) +
                     " bytes for two records of 26: " + std::to_string(records) + " read");
    }
    if (BattleState) BattleState->TakeCampRules(LimitRecords, records);
    return true;
  } catch (const std::exception& error) {
    WriteClientLog("LoadBattleLimits: " + std::string(error.what()));
    return false;
  }
}
