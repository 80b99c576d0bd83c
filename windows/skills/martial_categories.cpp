/*
 * Serves lookups by category code: the code is the index into one fixed table, from which the
 * button strip's picture name is built.
 */
#include "windows/skills/martial_categories.h"

#include "gfx/simplified_chinese.h"
#include "world/role/rules/ultimate_arts.h"

// Row order is the code order: row 5 is "内功", reached from weapon category 6 minus 1.
const std::array<MartialCategory, kMartialCategories> kMartialCategoryTable = {{
    {"刀法", "wug001", "wug021", true},
    {"枪法", "wug002", "wug022", true},
    {"剑法", "wug003", "wug023", true},
    {"鞭法", "wug004", "wug024", true},
    {"棍法", "wug005", "wug025", true},
    {"内功", "wug009", "wug029", true},
    {"刺术", "wug010", "wug030", true},
    {"轻功", "wug011", "wug031", true},
    {"毒术", "wug012", "wug032", true},
    {"医术", "wug013", "wug033", true},
    {"阵法", "wug015", "wug035", true},
    {"搏击格斗", "wug006", "wug026", true},
    {"闪躲纵跃", "wug007", "wug027", true},
    {"拆招卸力", "wug008", "wug028", true},
    {"暗器", "wug014", "wug034", true},
    {"特殊技巧", "wug009", "wuspec", false},
    {"绝学", "wug036", "wuonly", false},
}};

std::string CategoryStripName(int32_t code) {
  // Not range-checked, so the code must be 0-16. Code 0 gives "wug021", or "wug021s" for
  // simplified texts.
  const MartialCategory& category = kMartialCategoryTable[size_t(code)];
  std::string name = category.strip;
  if (category.simplifiedStrip && IsSimplifiedChinese(0)) name += "s";
  return name;
}

uint8_t SpecialAttackCategory(uint16_t id) {
  uint8_t category = 255;
  UltimateArtCategory(category, id);
  return category;
}
