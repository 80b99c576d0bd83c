/*
 * Holds the contest's hero tables and answers lookups by row number. Callers count rows from 1
 * while the arrays start at 0, so the three name lookups pass their row through HeroRowKnown
 * before reading entry row - 1. HeroRoleTable and HeroRolePictures run in parallel, so reordering
 * heroes in one needs the same change in the other.
 */
#include "battle/tournaments/hero_roles.h"

#include "base/file_log.h"

namespace {

// The skills of the masters the contest fights name by row; rows 20 and 21 are the poisoners'.
constexpr std::array<const char*, 24> kHeroMasterSkills = {
    "松风剑意", "伏魔杖法", "开碑掌", "柳絮飞针", "判官笔法", "流云步", "金钟罩", "寒江钓手",
    "紫电剑",   "断流刀",   "百花掌", "醉八仙",   "翻江拳",   "落霞绫", "奔雷手", "折扇点穴",
    "追风腿",   "铜头功",   "孤峰指", "五毒散",   "腐骨毒针", "雪山掌", "渔樵棍", "开山斧"};

// Row 0 has to fail here, since row - 1 would then index before the table. With 36 rows, 1 and 36
// pass, while 0 and 37 are logged under the given table name.
bool HeroRowKnown(int32_t row, size_t rows, const char* table) {
  if (row >= 1 && size_t(row) <= rows) return true;
  WriteClientLog(std::string(table) + ": no row " + std::to_string(row));
  return false;
}

}  // namespace

const std::array<HeroRoleRecord, kHeroRoles> HeroRoleTable = {{
    {"铁臂金刚", "金刚伏虎"}, {"青衫剑客", "一剑封喉"}, {"红袖刀", "红袖添香"},
    {"烈火头陀", "烈焰焚天"}, {"寒冰仙子", "冰封千里"}, {"疾风游侠", "疾风骤雨"},
    {"铁面捕头", "铁索横江"}, {"飞天神偷", "妙手空空"}, {"无影剑", "无影无踪"},
    {"醉拳酒仙", "醉卧沙场"}, {"断魂枪", "断魂一枪"},   {"百步神拳", "隔山打牛"},
    {"银钩渔翁", "愿者上钩"}, {"霹雳火", "霹雳雷火"},   {"玉面郎君", "风流倜傥"},
    {"黑风刀客", "黑风摧心"}, {"紫霞仙姑", "紫气东来"}, {"长臂猿公", "猿公探月"},
    {"碧眼狐", "狐影千变"},   {"大力金刚", "力拔山河"}, {"铁扇公子", "扇底风雷"},
    {"飞刀客", "例不虚发"},   {"苦行僧", "苦海无边"},   {"江南才子", "笔走龙蛇"},
    {"塞外刀客", "大漠孤烟"}, {"神箭手", "百步穿杨"},   {"鬼影子", "鬼影重重"},
    {"金刀将军", "金刀断玉"}, {"百草药师", "七步追魂"}, {"铜锤将军", "泰山压顶"},
    {"踏雪侠客", "踏雪无痕"}, {"峨眉女侠", "金顶佛光"}, {"武林盟主", "号令群雄"},
    {"魔教教主", "天魔解体"}, {"少林方丈", "大千佛手"}, {"武当掌门", "太极归元"},
}};

// Heroes 22 and 24 share picture 10066, so a picture number does not identify one hero.
const std::array<uint16_t, kHeroRoles> HeroRolePictures = {
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};

std::string HeroRoleName(int32_t row) {
  if (!HeroRowKnown(row, HeroRoleTable.size(), "hero role table")) return {};
  return HeroRoleTable[size_t(row - 1)].Name;
}

std::string HeroSkillName(int32_t row) {
  if (!HeroRowKnown(row, HeroRoleTable.size(), "hero role table")) return {};
  return HeroRoleTable[size_t(row - 1)].SpecialMove;
}

std::string MasterSkillName(int32_t row) {
  if (!HeroRowKnown(row, kHeroMasterSkills.size(), "master table")) return {};
  return kHeroMasterSkills[size_t(row - 1)];
}

// Needs no row check: a number outside the table simply gives false.
bool HeroForTeamsOnly(int32_t hero) {
  return hero >= 34 && hero <= 36;
}
