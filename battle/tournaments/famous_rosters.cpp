/*
 * Holds the two rosters as constant tables and hands out entries by their one-based number. The
 * lookups check the range before indexing and answer a null pointer or an empty text outside it,
 * so callers can pass a number straight in and test the result. Pointers and views refer to static
 * data and stay valid for the whole run.
 */
#include "battle/tournaments/famous_rosters.h"

#include <array>

namespace {

// Types: 1 attack, 2 defence, 4 poisoned hidden weapons, 5 hidden weapons over an area, 6 healer.
constexpr std::array<EminentFighter, kEminentFighters> kEminentRoster{{
    {"青锋剑客", 10023, "流云剑法", 1, 4, 30000, 5},
    {"断岳刀王", 10051, "裂山刀诀", 1, 4, 30000, 5},
    {"铁拳神君", 10534, "崩雷拳", 1, 4, 30000, 5},
    {"寒江钓叟", 10114, "冰丝钓手", 1, 4, 30000, 5},
    {"惊鸿仙子", 10015, "飞燕回旋", 1, 4, 30000, 5},
    {"破军枪圣", 10390, "七星连枪", 1, 4, 30000, 5},
    {"醉卧酒仙", 10102, "醉步连环", 1, 4, 30000, 5},
    {"金钟罗汉", 10086, "金钟护体", 2, 5, 30000, 5},
    {"玄甲将军", 10532, "玄甲铁壁", 2, 5, 30000, 5},
    {"千手暗香", 10416, "漫天花雨", 5, 6, 15000, 4},
    {"回春妙手", 10134, "妙手回春", 6, 3, 30000, 5},
    {"百草药王", 10254, "百草回生", 6, 3, 30000, 5},
    {"狂沙刀客", 10558, "风沙九斩", 1, 4, 30000, 5},
    {"追风神箭", 10049, "追星逐月", 1, 4, 30000, 6},
    {"长虹剑仙", 10178, "长虹贯日", 1, 4, 30000, 6},
    {"紫电掌门", 10300, "紫电神掌", 1, 4, 30000, 5},
    {"霹雳棍僧", 10162, "伏魔棍阵", 1, 4, 30000, 5},
    {"铜墙力士", 10271, "坚守如山", 2, 5, 30000, 5},
    {"踏雪飞狐", 10166, "踏雪无痕", 1, 4, 30000, 6},
    {"五毒蛇姬", 10216, "蛇影毒针", 4, 6, 15000, 4},
    {"血蝎婆婆", 10217, "蝎尾毒钩", 4, 6, 15000, 4},
    {"孤峰剑圣", 10369, "天外一剑", 1, 6, 90000, 7},
    {"孤峰刀皇", 10368, "霸王横刀", 1, 6, 90000, 7},
}};

// The position is the record number, and the hire request is built from it, so inserting or
// reordering rows changes which hireling a number means. Keep kFamousHirelings equal to the row
// count: a larger count would leave blank records that still pass the range check. Prices must fit
// in a byte, at most 255. Fighters who are also in the duel roster have their own values here:
// 铁拳神君 has 25000 life, against 30000 there.
constexpr std::array<FamousHireling, kFamousHirelings> kHirelingRoster{{
    {"青锋剑客", "流云剑法", 30000, 200, 10023}, {"落日刀客", "残阳刀法", 30000, 200, 10179},
    {"千手暗香", "漫天花雨", 30000, 200, 10416}, {"狂沙刀客", "风沙九斩", 30000, 200, 10558},
    {"醉卧酒仙", "醉步连环", 30000, 200, 10102}, {"铁拳神君", "崩雷拳", 25000, 150, 10534},
    {"苍狼猎手", "狼牙乱舞", 25000, 150, 10562}, {"踏雪飞狐", "踏雪无痕", 30000, 200, 10166},
    {"无影神偷", "妙手空空", 30000, 200, 10140}, {"金钟罗汉", "金钟护体", 20000, 120, 10086},
    {"五毒蛇姬", "蛇影毒针", 20000, 120, 10216}, {"血蝎婆婆", "蝎尾毒钩", 20000, 120, 10217},
    {"南山樵隐", "开山斧法", 30000, 200, 10070}, {"玄甲将军", "玄甲铁壁", 30000, 200, 10532},
    {"风雷双侠", "风雷合击", 30000, 200, 10221}, {"碧波女侠", "碧波剑影", 25000, 150, 10554},
    {"铁面判官", "判官笔法", 30000, 200, 10235}, {"追风神箭", "追星逐月", 30000, 200, 10049},
    {"长虹剑仙", "长虹贯日", 35000, 250, 10178}, {"回春妙手", "妙手回春", 25000, 150, 10134},
}};

// Indexed by type - 1. Type 3 has a name although no fighter in the roster above uses it.
constexpr std::array<std::string_view, 6> kEminentTypeNames{
    "攻击型", "防御型", "暗器攻击型", "暗器含毒型", "暗器范围型", "医疗型"};

constexpr std::array<std::string_view, 2> kEminentSides{"天罡盟", "地煞门"};

}  // namespace

// Role 1 is index 0 and role 23 is index 22; 0, negative numbers and 24 give nullptr before the
// cast to size_t could turn them into a huge index.
const EminentFighter* EminentFighterOf(int32_t role) {
  return role >= 1 && role <= kEminentFighters ? &kEminentRoster[size_t(role - 1)] : nullptr;
}

const FamousHireling* FamousHirelingOf(int32_t record) {
  return record >= 1 && record <= kFamousHirelings ? &kHirelingRoster[size_t(record - 1)] : nullptr;
}

std::string_view EminentTypeName(uint8_t type) {
  return type >= 1 && type <= kEminentTypeNames.size() ? kEminentTypeNames[type - 1] : "";
}

std::string_view EminentSideName(int32_t side) {
  return side == 1 || side == 2 ? kEminentSides[size_t(side - 1)] : "";
}

// The first two names are roles 22 and 23 of the roster and must be changed together with them;
// the third has no roster entry.
std::string_view EminentFixedDuelTitle() {
  return "孤峰论剑：孤峰剑圣、孤峰刀皇、守峰老人";
}
