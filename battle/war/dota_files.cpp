/*
 * Fills the war's hero and note tables from two files of fixed-size records. LoadDotaTables reads
 * each file whole through ReadDotaBlock, which checks its length once; the parsers then pick
 * fields at fixed offsets with no checks of their own. Both files pass through one buffer, so the
 * hero records are parsed before the notes are read.
 */
#include "battle/war/dota_files.h"

#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "battle/war/dota_tables.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// The hero file's 75,123 bytes are 51 records of 1,473; the note file's 103,020 are 1,020 records
// of 101.
constexpr size_t kDotaKindBytes = 1473, kDotaSkillBytes = 72, kDotaNoteBytes = 101;

DotaSkillDef ParseDotaSkill(const char* at) {
  DotaSkillDef s;
  s.SkillId = LoadLeI32(at);
  s.SkillName = LoadFieldText(at + 4, 19);
  s.SkillType = uint8_t(at[23]);
  s.ForceCost = LoadLe16(at + 24);
  s.Range = uint8_t(at[27]);
  s.Cooldown = LoadLe16(at + 28);
  s.NeedLevel = uint8_t(at[30]);
  s.CastValue = uint8_t(at[31]);
  s.AreaSize = LoadLeI32(at + 40);
  return s;
}

DotaHeroKind ParseDotaKind(const char* at) {
  DotaHeroKind k;
  k.HeroClass = uint8_t(at[1]);
  // The levels of one skill lie together: skill 1, level 2 starts at 2 + 7 * 72 = 506, and the
  // twentieth block ends at 1,442, where the name begins.
  for (size_t skill = 0; skill < 4; ++skill)
    for (size_t level = 0; level < 5; ++level)
      k.Skills[skill][level] = ParseDotaSkill(at + 2 + (skill * 5 + level) * kDotaSkillBytes);
  k.Name = LoadFieldText(at + 1442, 17);
  k.AttackRange = uint8_t(at[1459]);
  return k;
}

// True with the file's bytes when it holds at least `block` of them; a shorter one is refused
// with a log line. `missing` tells the caller the file is not there.
bool ReadDotaBlock(const char* name, size_t block, std::string& bytes, bool& missing) {
  const std::string path = DataRoot + name;
  missing = !platform::FileExists(path);
  if (missing) return false;
  if (!platform::ReadWholeFile(path, bytes) || bytes.size() < block) {
    char line[160];
    std::snprintf(line, sizeof line, "%s holds %zu bytes, not %zu: refused, the war tables kept",
                  name, bytes.size(), block);
    WriteClientLog(line);
    return false;
  }
  return true;
}

}  // namespace

void LoadDotaTables() {
  DotaTables& tables = Dota();
  std::string bytes;
  bool missing = false;
  // A hero file that is present but refused leaves `missing` false, so the notes are still read.
  if (ReadDotaBlock(kDotaHeroFile, kDotaHeroFileSize, bytes, missing)) {
    for (size_t k = 0; k < tables.DotaHeroDef.size(); ++k)
      tables.DotaHeroDef[k] = ParseDotaKind(bytes.data() + k * kDotaKindBytes);
  } else if (missing) {
    return;
  }
  if (!ReadDotaBlock(kDotaNoteFile, kDotaNoteFileSize, bytes, missing)) return;
  for (size_t n = 0; n < tables.DotaNotes.size(); ++n)
    tables.DotaNotes[n] = LoadFieldText(bytes.data() + n * kDotaNoteBytes, kDotaNoteBytes);
}
