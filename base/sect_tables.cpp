/*
 * Maps a sect code to its name, signature skill and badge picture. The names sit in two arrays for
 * two separate code ranges, and having a name is what makes a code count as a sect. The skill and
 * badge lookups test that first, then search a short list and otherwise fall back to a rule or a
 * shared picture.
 */
#include "base/sect_tables.h"

#include <array>

#include "base/text_array.h"

namespace {

constinit const TextArray<10, 28> kSectNames{
    "少林派", "武当派", "峨嵋派",   "逍遥派",   "昆仑派",   "华山派", "衡山派",
    "嵩山派", "泰山派", "恒山派",   "崆峒派",   "桃花岛",   "明教",   "全真教",
    "青城派", "古墓派", "丐帮",     "大理段氏", "白驼山庄", "姑苏慕容", "日月神教",
    "红花会", "血刀门", "星宿派",   "大轮寺",   "雪山派",   "灵鹫宫", "神龙教",
};
constinit const TextArray<52, 4> kLaterSectNames{"天地会", "朝廷", "五毒教", "江湖武学"};

struct CodeValue {
  int32_t code, value;
};

// Sects whose signature skill is not their first one.
constexpr CodeValue kSkillExceptions[] = {{10, 10002}, {12, 12002}, {23, 23005}, {25, 25002}};

// The sects with a badge of their own; every other sect shares kSharedBadge.
constexpr CodeValue kBadges[2][10] = {
    {{10, 42211}, {11, 42212}, {12, 42213}, {15, 42214}, {19, 42215}, {23, 42216}, {26, 42218},
     {32, 42219}, {33, 42220}, {36, 42221}},
    {{10, 42223}, {12, 42225}, {15, 42226}, {19, 42227}, {23, 42228}, {26, 42230}, {32, 42231},
     {33, 42232}, {36, 42233}, {0, 0}},
};
constexpr int32_t kSharedBadge = 42224;

bool IsSect(int32_t code) {
  return !SectName(code).empty();
}

}  // namespace

std::string_view SectName(int32_t code) {
  if (code >= kSectNames.kFirst && code <= kSectNames.kLast) return kSectNames[code];
  if (code >= kLaterSectNames.kFirst && code <= kLaterSectNames.kLast) return kLaterSectNames[code];
  return {};
}

int32_t SectSkill(int32_t code) {
  if (!IsSect(code)) return 0;
  for (const CodeValue& e : kSkillExceptions)
    if (e.code == code) return e.value;
  // Sect 11 gives 11001, while sect 10 has already returned 10002 from the list.
  return code * 1000 + 1;
}

int32_t SectPicture(int32_t code, int32_t variant) {
  if (!IsSect(code) || variant < 0 || variant > 1) return 0;
  // The {0, 0} that fills up variant 1 is never matched, since code 0 has no name and has already
  // returned.
  for (const CodeValue& e : kBadges[variant])
    if (e.code == code) return e.value;
  return kSharedBadge;
}
