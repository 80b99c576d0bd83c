/*
 * Builds two binary tables in memory as zero-filled strings and writes them to the output folder.
 * Both builders loop over kinds, skills and levels counted from 1, in the same order, and take
 * skill numbers from one formula, so the n-th note describes the n-th skill entry. Bytes that no
 * store touches stay zero.
 */
#include "tools/make_content/dota_content.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/byte_order.h"
#include "tools/make_content/output_folder.h"

namespace {

constexpr size_t kDotaKinds = 51, kDotaKindSize = 1473, kDotaSkillSize = 72, kDotaNoteSize = 101;
// The first war maps number their skills 4079..4126: the kinds share those 48 in turn.
constexpr int32_t kDotaFirstSkill = 4079, kDotaSkillCount = 48;

// The first byte holds the length and the text follows, cut to width - 1 bytes. The width must be
// at least 1; the rest of the field keeps the zeros of the file.
void PutDotaText(char* field, size_t width, std::string_view text) {
  const size_t length = std::min(text.size(), width - 1);
  field[0] = char(length);
  text.copy(field + 1, length);
}

// Twelve kinds use up the 48 numbers: kind 12's skill 4 has index 47 and gets 4126, while kind
// 13's skill 1 has 48 % 48 = 0 and starts again at 4079.
int32_t DotaSkillNumber(size_t kind, size_t skill) {
  return kDotaFirstSkill + int32_t(((kind - 1) * 4 + skill - 1) % kDotaSkillCount);
}

// Skills 1 to 3 are aimed at a cell, skill 4 is passive; level v needs hero level 2v - 1.
void PutDotaSkill(char* at, size_t kind, size_t skill, size_t level) {
  const int32_t number = DotaSkillNumber(kind, skill);
  StoreLe32(at, uint32_t(number));
  char name[24];
  std::snprintf(name, sizeof name, "武技%d", int(number));
  PutDotaText(at + 4, 19, name);
  at[23] = char(skill == 4 ? 1 : 2);
  StoreLe16(at + 24, uint16_t(10 * level));
  at[27] = char(2 + skill);
  StoreLe16(at + 28, uint16_t(skill == 4 ? 30 : 8 + 2 * skill));
  at[30] = char(2 * level - 1);
  at[31] = char(skill % 4);
  StoreLe32(at + 40, uint32_t(skill == 3 ? 1 : 0));
}

std::string DotaHeroFile() {
  std::string file(kDotaKinds * kDotaKindSize, '\0');
  for (size_t kind = 1; kind <= kDotaKinds; ++kind) {
    char* record = file.data() + (kind - 1) * kDotaKindSize;
    record[1] = char(1 + (kind - 1) % 3);
    // The 20 entries of 72 bytes fill offsets 2 to 1441, so the name follows directly at 1442.
    for (size_t skill = 1; skill <= 4; ++skill)
      for (size_t level = 1; level <= 5; ++level)
        PutDotaSkill(record + 2 + ((skill - 1) * 5 + level - 1) * kDotaSkillSize, kind, skill,
                     level);
    char name[24];
    std::snprintf(name, sizeof name, "英雄%d", int(kind));
    PutDotaText(record + 1442, 17, name);
    record[1459] = char(record[1] == 3 ? 4 : 1);
  }
  return file;
}

std::string DotaNoteFile() {
  std::string file(kDotaKinds * 20 * kDotaNoteSize, '\0');
  for (size_t kind = 1; kind <= kDotaKinds; ++kind)
    for (size_t skill = 1; skill <= 4; ++skill)
      for (size_t level = 1; level <= 5; ++level) {
        // Notes count from 1: kind 2, skill 3, level 4 is 20 + 10 + 4 = 34, stored at 33 * 101.
        const size_t note = (kind - 1) * 20 + (skill - 1) * 5 + level;
        char text[96];
        std::snprintf(text, sizeof text, "武技%d 第%d级：威力随等级增长。",
                      int(DotaSkillNumber(kind, skill)), int(level));
        PutDotaText(file.data() + (note - 1) * kDotaNoteSize, kDotaNoteSize, text);
      }
  return file;
}

}  // namespace

void WriteDotaContent(const OutputFolder& data) {
  data.Write("dat\\Dota.dat", DotaHeroFile());
  data.Write("dat\\Dota_Note.DAT", DotaNoteFile());
}
