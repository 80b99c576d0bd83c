/*
 * Finds the name of a special attack's move from its id, which is attack x 100 + grade.
 * GetSpecialArtName splits the id, serves the staff art's extra grades first and otherwise asks
 * MovePosition for the place in the attack's row of kMoves. Grades run through a row in cycles, so
 * several grades share one name. An id without a move gives an empty view.
 */
#include "world/skills/special_art_names.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// These bounds size kMoves. A wider range without new rows would still compile but leave null
// pointers in them, from which no string_view may be built.
constexpr int32_t kFirstAttack = kFirstSpecialAttack, kLastAttack = kLastSpecialAttack;
constexpr int32_t kLastGrade = 15;
constexpr int32_t kSingleMove = 5506, kStaffArt = 5521;
constexpr int32_t kThreeMoves[] = {5508, 5518};
// Three cycles of three moves.
constexpr int32_t kLastThreeMoveGrade = 9;

using Moves = std::array<const char*, 5>;

// Attacks 5500-5532 in order; a move left empty is one the attack does not have.
constexpr std::array<Moves, kLastAttack - kFirstAttack + 1> kMoves = {{
    {"降龙十八掌之亢龙有悔", "降龙十八掌之神龙摆尾", "降龙十八掌之潜龙勿用", "降龙十八掌之飞龙在天",
     "降龙十八掌之或跃在渊"},
    {"独孤九剑奥义之破剑式", "独孤九剑奥义之破刀式", "独孤九剑奥义之总诀式", "独孤九剑奥义之破鞭式",
     "独孤九剑奥义之破掌式"},
    {"六脉神剑之少商剑", "六脉神剑之商阳剑", "六脉神剑之关冲剑", "六脉神剑之少冲剑",
     "六脉神剑之少泽剑"},
    {"真·辟邪剑法之扫荡群魔", "真·辟邪剑法之群邪辟易", "真·辟邪剑法之钟馗抉目",
     "真·辟邪剑法之飞燕穿柳", "真·辟邪剑法之指打奸邪"},
    {"黯然销魂掌之杞人忧天", "黯然销魂掌之心惊肉跳", "黯然销魂掌之行尸走肉", "黯然销魂掌之拖泥带水",
     "黯然销魂掌之魂不守舍"},
    {"金蛇剑法之金蛇吐信式", "金蛇剑法之金蛇游身式", "金蛇剑法之金蛇盘身式", "金蛇剑法之金蛇升天式",
     "金蛇剑法之金蛇缠丝式"},
    {"大金刚掌", "", "", "", ""},
    {"胡家刀法之八方藏刀式", "胡家刀法之穿手藏刀式", "胡家刀法之进步连环刀", "胡家刀法之缠身摘心刀",
     "胡家刀法之闭门铁扇刀"},
    {"野球拳之剪刀", "野球拳之石头", "野球拳之布", "", ""},
    {"金刚伏魔鞭法之行气如虹", "金刚伏魔鞭法之韦陟朵云", "金刚伏魔鞭法之浮云蔽日",
     "金刚伏魔鞭法之地网天罗", "金刚伏魔鞭法之千屡意飞"},
    {"打狗棒法之棒打双犬", "打狗棒法之拨狗朝天", "打狗棒法之獒口夺仗", "打狗棒法之压扁狗背",
     "打狗棒法之天下无狗"},
    {"亢龙有悔", "神龙摆尾", "潜龙勿用", "飞龙在天", "或跃在渊"},
    {"荡剑式", "破剑式", "离剑式", "撩剑式", "弹剑式"},
    {"少商剑", "商阳剑", "关冲剑", "少冲剑", "少泽剑"},
    {"扫荡群魔", "群邪辟易", "钟馗抉目", "飞燕穿柳", "指打奸邪"},
    {"杞人忧天", "心惊肉跳", "行尸走肉", "拖泥带水", "魂不守舍"},
    {"金蛇吐信式", "金蛇游身式", "金蛇盘身式", "金蛇升天式", "金蛇缠丝式"},
    {"八方藏刀式", "穿手藏刀式", "进步连环刀", "缠身摘心刀", "闭门铁扇刀"},
    {"剪刀", "石头", "布", "", ""},
    {"行气如虹", "韦陟朵云", "浮云蔽日", "地网天罗", "千屡意飞"},
    {"棒打双犬", "拨狗朝天", "獒口夺仗", "压扁狗背", "天下无狗"},
    {"西毒杖法之蛇盘青竹", "西毒杖法之蛇口蜂针", "西毒杖法之封豕长蛇", "西毒杖法之常山蛇势",
     "西毒杖法之蛇行鼠窜"},
    {"杨家霸王枪之霸王解甲", "杨家霸王枪之回马枪", "杨家霸王枪之追魂枪", "杨家霸王枪之收枪式",
     "杨家霸王枪之旋风劈把"},
    {"冰蚕神掌之天凝地闭", "冰蚕神掌之滴水成冰", "冰蚕神掌之雪窖冰天", "冰蚕神掌之天寒地坼",
     "冰蚕神掌之天寒地坼"},
    {"大金刚掌之礼敬如来", "大金刚掌之玄印悟佛", "大金刚掌之一拍两散", "大金刚掌之万佛朝宗",
     "大金刚掌之万佛朝宗"},
    {"火焰刀法之干柴烈火", "火焰刀法之趁火打劫", "火焰刀法之刀山火海", "火焰刀法之扇风点火",
     "火焰刀法之扇风点火"},
    {"正两仪剑法之金针渡劫", "正两仪剑法之峭壁断云", "正两仪剑法之无声无色", "正两仪剑法之四象八卦",
     "正两仪剑法之四象八卦"},
    {"太极拳奥义之揽雀尾", "太极拳奥义之如封似闭", "太极拳奥义之双风贯耳", "太极拳奥义之手挥琵琶",
     "太极拳奥义之手挥琵琶"},
    {"白蟒鞭法之水送浮萍", "白蟒鞭法之风吹柳絮", "白蟒鞭法之如鬼似魅", "白蟒鞭法之笔走龙蛇",
     "白蟒鞭法之笔走龙蛇"},
    {"逍遥御风诀之乘正天地", "逍遥御风诀之御辩六气", "逍遥御风诀之圣人无名", "逍遥御风诀之至人无己",
     "逍遥御风诀之神人无功"},
    {"天山折梅手奥义之紫气东来", "天山折梅手奥义之移花接木", "天山折梅手奥义之行云流水",
     "天山折梅手奥义之傲雪临霜", "天山折梅手奥义之暗香疏影"},
    {"弹指神通奥义之穿云裂石", "弹指神通奥义之放浪不羁", "弹指神通奥义之惊涛骇浪",
     "弹指神通奥义之气吞山河", "弹指神通奥义之袖里乾坤"},
    {"铁掌功之云空沧海", "铁掌功之阴阳归一", "铁掌功之铁蒲扇手", "铁掌功之狂云叠浪",
     "铁掌功之枯树缠枝"},
}};

// The staff art's two moves beyond grade 15.
constexpr std::array<const char*, 2> kStaffExtras = {"西毒杖法之龙蛇飞动", "西毒杖法之万蛇汹涌"};

// The position (0-4) of the grade's move in the attack's row; -1 when the attack has none there.
int32_t MovePosition(int32_t attack, int32_t grade) {
  if (grade < 1) return -1;
  // The same grades at which a five-move row comes back to its first move; the grades between have
  // none.
  if (attack == kSingleMove) return grade == 1 || grade == 6 || grade == 11 ? 0 : -1;
  if (std::ranges::find(kThreeMoves, attack) != std::end(kThreeMoves)) {
    // Stays within the three filled places of the row: grade 5 gives (5 - 1) % 3 = 1, so 550805 is
    // "野球拳之石头", and grade 10 gives -1.
    return grade <= kLastThreeMoveGrade ? (grade - 1) % 3 : -1;
  }
  // Grade 7 gives (7 - 1) % 5 = 1, so 550007 has the same name as 550002.
  return grade <= kLastGrade ? (grade - 1) % 5 : -1;
}

}  // namespace

std::string_view GetSpecialArtName(int32_t id) {
  // The row index further down relies on this test to keep the attack between kFirstAttack and
  // kLastAttack.
  if (!IsSpecialAttackMove(id)) return {};
  const int32_t attack = id / 100, grade = id % 100;
  // Grade 16 gives 0 and 17 gives 1; grades up to 15 come out negative and fail the test below.
  const int32_t extra = grade - kLastGrade - 1;
  // Must come before MovePosition, which answers -1 for every grade above 15.
  if (attack == kStaffArt && extra >= 0 && extra < int32_t(kStaffExtras.size())) {
    return kStaffExtras[size_t(extra)];
  }
  const int32_t position = MovePosition(attack, grade);
  // The sign is tested before the cast, since -1 as size_t would index far outside the row. The
  // view points at a string literal and so stays valid for the whole run.
  return position < 0 ? std::string_view{}
                      : kMoves[size_t(attack - kFirstAttack)][size_t(position)];
}
