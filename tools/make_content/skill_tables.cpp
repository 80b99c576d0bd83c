#include "tools/make_content/skill_tables.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/text_tables.h"
#include "tools/make_content/output_folder.h"
#include "world/skills/skill_records.h"

namespace {

constexpr int32_t kFirstBasicSkill = 8001;
constexpr size_t kBasicSkills = 15;
constexpr size_t kLearnIdAt = 1;

struct Art {
  int32_t id;
  std::string_view name;
  uint8_t category;  // weapon category 1-15
  float growthA, growthB, growthC;
  uint8_t artKind = 0;
  int16_t innerPowerMask = 0;  // the inner-power actions the art allows in battle, bit n - 1
};

// Two sword arts, one of three show grades, an unarmed art of up to eighteen, an inner-force art
// that allows the first two inner-power actions in battle, and a light-body art of class 3 (its
// growth coefficient) with two. Then three arts of a flat strength, one in each band of the
// combat experience a master's apprentice needs: 35, 28 and 20. Last an inner art of the kind
// with special requirements that asks for none, and an inner art the third-rebirth set-up offers.
constexpr Art kArts[] = {
    {1022, "罗汉拳", 12, 1.5f, 1.0f, 10.0f},  {1027, "太极剑法", 3, 2.0f, 1.1f, 20.0f, 1},
    {1028, "两仪剑法", 3, 2.0f, 1.0f, 10.0f}, {2101, "紫霞神功", 6, 2.0f, 1.0f, 10.0f, 0, 0x0003},
    {2618, "凌波微步", 8, 3.0f, 1.0f, 0.0f},  {1041, "金刚掌", 12, 0.0f, 1.0f, 35.0f},
    {1042, "玄铁剑法", 3, 0.0f, 1.0f, 28.0f}, {1043, "铁布衫", 6, 0.0f, 1.0f, 20.0f},
    {3862, "静心诀", 6, 1.0f, 1.0f, 0.0f, 2}, {2202, "纯阳内功", 6, 1.0f, 1.0f, 0.0f},
};

std::vector<Art> AllArts() {
  std::vector<Art> arts;
  for (size_t n = 1; n <= kBasicSkills; ++n) {
    arts.push_back({kFirstBasicSkill + int32_t(n) - 1, MartialBaseSkillNames[int32_t(n)],
                    uint8_t(n), 1.0f, 1.0f, 0.0f});
  }
  arts.insert(arts.end(), std::begin(kArts), std::end(kArts));
  return arts;
}

// A table file: the 16-bit record count, then the records.
std::string Table(const std::vector<std::string>& records) {
  std::string table;
  AppendLe16(table, uint16_t(records.size()));
  for (const std::string& record : records) table += record;
  return table;
}

std::string NameRecord(const Art& art) {
  std::string record(KFNameRec::kSize, '\0');
  StoreLe32(record.data(), uint32_t(art.id));
  record[4] = char(art.name.size());
  art.name.copy(record.data() + 5, KFNameRec::kSize - 5);
  return record;
}

// The conditions are checked by the learning test; the records name their arts only.
std::string LearnRecord(const Art& art) {
  std::string record(KFLearnRec::kSize, '\0');
  StoreLe16(record.data() + kLearnIdAt, uint16_t(art.id));
  return record;
}

std::string AttributeRecord(const Art& art) {
  std::string record(KFAtrRec::kSize, '\0');
  StoreLe32(record.data(), uint32_t(art.id));
  record[4] = 1;  // the battle AI's fighting kind
  record[7] = char(art.category);
  StoreLe32(record.data() + 28, std::bit_cast<uint32_t>(art.growthA));
  StoreLe32(record.data() + 32, std::bit_cast<uint32_t>(art.growthB));
  StoreLe32(record.data() + 36, std::bit_cast<uint32_t>(art.growthC));
  StoreLe16(record.data() + 64, uint16_t(art.innerPowerMask));
  record[73] = char(art.artKind);
  return record;
}

}  // namespace

void WriteSkillTables(const OutputFolder& data) {
  std::vector<std::string> names, learns, attributes;
  for (const Art& art : AllArts()) {
    names.push_back(NameRecord(art));
    learns.push_back(LearnRecord(art));
    attributes.push_back(AttributeRecord(art));
  }
  data.Write("dat\\KFName.dat", Table(names));
  data.Write("dat\\KFLearn.dat", Table(learns));
  data.Write("dat\\KFAtr.dat", Table(attributes));
}
