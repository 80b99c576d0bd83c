/*
 * Turns item ids, packed 16-bit values and counters into the Chinese text, and for conditions the
 * colour, that an item's lines are built from. The functions keep no state: each result depends
 * only on the arguments and the constant tables below. Most numbered texts go through Entry, which
 * counts from 1 and answers an unknown number with an empty string. Empty text or false therefore
 * means that there is nothing to show, and callers need no range checks of their own.
 */
#include "windows/items/item_info_texts.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "windows/chat/colours.h"
#include "world/role/item_families.h"

namespace {

// Maps number 1 to table[0]. Zero and numbers past the end give an empty string, the same result
// as a blank entry, so a gap in a table must stay as "" to keep the later numbers in place.
template <size_t N>
std::string Entry(const std::array<const char*, N>& table, uint32_t n) {
  return n >= 1 && n <= N ? table[n - 1] : "";
}

// Looked up by code, not by position. Different codes may share a text, as 41 and 47 do, so a name
// cannot be turned back into its code.
constexpr std::pair<int32_t, const char*> kAttributeNames[] = {
    {22, "精"},     {24, "气"},       {26, "神"},         {27, "内力"},     {28, "最大内力"},
    {30, "臂力"},   {31, "胆识"},     {32, "悟性"},       {33, "福缘"},     {34, "定力"},
    {35, "机敏"},   {36, "根骨"},     {40, "学点"},       {41, "武器强度"}, {42, "防具强度"},
    {44, "武攻"},   {45, "暗攻"},     {47, "武器强度"},   {48, "防具强度"}, {52, "饱食度"},
    {54, "饮水度"}, {55, "煞气"},     {61, "声望"},       {171, "读书"},    {6201, "酒醉"},
    {6202, "内伤"}, {6203, "麻痹"},   {6204, "走火入魔"}, {6206, "封穴"},   {6207, "气血失调"},
    {6208, "流血"}, {6209, "昏迷"},   {6210, "混乱"},     {6211, "玉蜂毒"}, {6212, "生死符"},
    {6215, "无力"}, {6216, "赤炼毒"}, {6218, "七心海棠"}, {6220, "情花毒"}, {10007, "照明"},
};

constexpr std::array<const char*, 13> kGemFirst = {
    "日加5",     "月加5",     "星加5",  "日加15", "月加15", "星加15", "麻痹减10%",
    "流血减10%", "混乱减10%", "防加50", "冰加5",  "冰加15", "攻加30"};
constexpr std::array<const char*, 12> kGemSecond = {
    "日加5",     "月加5",     "星加5",     "麻痹加10%", "流血加10%", "混乱加10%",
    "麻痹减50%", "流血减50%", "混乱减50%", "攻加50",    "防加100",   "冰加5"};
// Numbers 9, 10 and 14 have no text.
constexpr std::array<const char*, 15> kGemThird = {"日加5",
                                                   "月加5",
                                                   "星加5",
                                                   "胆识加3",
                                                   "根骨加3",
                                                   "日攻加20、日防加100",
                                                   "月攻加20、月防加100",
                                                   "星攻加20、星防加100",
                                                   "",
                                                   "",
                                                   "冰加5",
                                                   "冰攻加20,冰防加100",
                                                   "防加200",
                                                   "",
                                                   "攻加100"};

constexpr std::array<const char*, 8> kPoisons = {
    "物品毒", "豹胎易筋丸", "七心海棠", "三尸脑神丹", "情花", "背酥清风", "七心海棠蜡烛", "玉蜂针"};
constexpr std::array<const char*, 7> kPackedAttributes = {
    "臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};
constexpr std::array<const char*, 5> kCureForms = {
    "可以解同级与同等级以下的毒", "只能解同级的毒", "逐量减轻同等级的毒",
    "可解同等级以下的毒，但只逐量减轻同等级的毒", "逐量减轻同等级与同等级以下的毒"};
constexpr std::array<const char*, 6> kRaisedWeapons = {"昊天爪", "雪饮刀", "湛蓝长矛",
                                                       "天澄剑", "冷凝鞭", "神木仗"};
constexpr std::array<const char*, 12> kHours = {"子", "丑", "寅", "卯", "辰", "巳",
                                                "午", "未", "申", "酉", "戌", "亥"};

// The two land lines are one loop in opposite directions: the second table is the first reversed,
// and the start station is repeated as the last entry. A station added to one must be added to the
// other at the mirrored place. The two cave lines below are paired the same way.
constexpr std::array<const char*, 10> kLandLineEast = {
    "京 城 站", "扬 州 站", "衡 山 站", "大 理 站", "苗族市集",
    "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"};
constexpr std::array<const char*, 10> kLandLineWest = {
    "京 城 站", "外国市集", "华 山 站", "回族市集", "西 夏 站",
    "苗族市集", "大 理 站", "衡 山 站", "扬 州 站", "京 城 站"};
constexpr std::array<const char*, 12> kCaveLineSouth = {
    "西夏站",     "高昌迷宫站", "血刀山洞站", "大理站",     "峨嵋逍遥洞站", "梅庄山洞站",
    "扬州山洞站", "扬州站",     "京城站",     "丐帮山洞站", "雁门马洞站",   "西夏站"};
constexpr std::array<const char*, 12> kCaveLineNorth = {
    "西夏站",     "雁门马洞站",   "丐帮山洞站", "京城站",     "扬州站",     "扬州山洞站",
    "梅庄山洞站", "峨嵋逍遥洞站", "大理站",     "血刀山洞站", "高昌迷宫站", "西夏站"};
constexpr std::array<const char*, 3> kSeaLineWest = {"扬州港", "艋舯港", "扬州港"};
constexpr std::array<const char*, 3> kSeaLineEast = {"扬州港", "赤嵌港", "扬州港"};

// The training items: the id, the values it takes, the name, and the amount as value * scale
// - base.
struct TrainingItem {
  // The value range is inclusive at both ends, and base is subtracted after scaling, so it has to
  // be chosen together with scale.
  uint16_t id, first, last;
  const char* name;
  int32_t scale, base;
};
// With scale 2, item 20029 runs from 21001 * 2 - 42000 = 2 up to 21016 * 2 - 42000 = 32. The rows
// with scale 1 run from 1 to 16.
constexpr TrainingItem kTrainingItems[] = {
    {20029, 21001, 21016, "悟性 +", 2, 42000}, {22029, 21021, 21036, "机敏 +", 1, 21020},
    {25027, 21041, 21056, "臂力 +", 1, 21040}, {26035, 21061, 21076, "福缘 +", 1, 21060},
    {27079, 21081, 21096, "定力 +", 1, 21080}, {24034, 21101, 21116, "悟性 +", 1, 21100},
    {24035, 21121, 21136, "机敏 +", 1, 21120}, {24036, 21141, 21156, "臂力 +", 1, 21140},
    {24037, 21161, 21176, "福缘 +", 1, 21160}, {24038, 21181, 21196, "定力 +", 1, 21180},
};

constexpr IdRange kUseCountedItems[] = {
    {28032, 28032}, {28041, 28041}, {28062, 28062}, {28167, 28167}, {35053, 35053}, {38101, 38105},
    {40781, 40781}, {45018, 45026}, {45307, 45307}, {48005, 48010}, {48012, 48019}, {48021, 48022},
    {48024, 48026}, {48028, 48028}, {48033, 48034}, {48036, 48037}, {48040, 48040}, {48042, 48043},
    {45030, 45031}, {56001, 57966}, {57982, 57999}, {58134, 58134}, {58204, 58204}, {58414, 58414},
    {58514, 58527}, {58536, 58538}, {58636, 58636}, {63036, 63036}, {63064, 63064}, {63531, 63531},
    {63535, 63535}, {63537, 63537}, {33553, 33557}, {33624, 33635}, {33742, 33742}, {33788, 33813},
};
// Each of these ranges also lies inside kUseCountedItems, so for such an id both CountsUses and
// CountsAsOneUse are true, and the order in which a caller asks them matters.
constexpr IdRange kOneUseItems[] = {{56001, 56999}, {58523, 58525}, {58536, 58538},
                                    {63531, 63531}, {63537, 63537}, {63535, 63535}};

}  // namespace

// The trailing space separates the name from whatever is appended to it; an unknown code gives an
// empty string without the space.
std::string AttributeName(int32_t code) {
  for (const auto& [c, name] : kAttributeNames) {
    if (c == code) return std::string(name) + " ";
  }
  return {};
}

// The same number means different things in different lists, and the lists differ in length: 13
// has a text in lists 1 and 3 but is past the end of list 2.
std::string GemEffectText(int list, uint32_t n) {
  switch (list) {
    case 1:
      return Entry(kGemFirst, n);
    case 2:
      return Entry(kGemSecond, n);
    case 3:
      return Entry(kGemThird, n);
    default:
      return {};
  }
}

std::string PoisonName(uint32_t n) {
  return Entry(kPoisons, n);
}
std::string PackedAttributeName(uint32_t n) {
  return Entry(kPackedAttributes, n);
}
std::string CureFormText(uint32_t form) {
  return Entry(kCureForms, form);
}
std::string RaisedWeaponName(uint32_t type) {
  return Entry(kRaisedWeapons, type);
}

// The ticket id picks the line and n the stop on it, counted from 1. On each line the first and
// the last number name the same station.
std::string TicketStation(uint16_t ticket, uint32_t n) {
  switch (ticket) {
    case 38001:
      return Entry(kLandLineEast, n);
    case 38002:
      return Entry(kLandLineWest, n);
    case 38003:
      return Entry(kCaveLineSouth, n);
    case 38004:
      return Entry(kCaveLineNorth, n);
    case 38005:
      return Entry(kSeaLineWest, n);
    case 38006:
      return Entry(kSeaLineEast, n);
    default:
      return {};
  }
}

std::string TrainingItemLine(uint16_t id, uint16_t value) {
  for (const TrainingItem& t : kTrainingItems) {
    // Id and value must both fit. A listed item with a value outside its range gives no line, not
    // a zero or negative amount.
    if (t.id == id && value >= t.first && value <= t.last) {
      return t.name + std::to_string(int32_t(value) * t.scale - t.base);
    }
  }
  return {};
}

bool CountsUses(uint16_t id) {
  return InRanges(kUseCountedItems, id);
}
bool CountsAsOneUse(uint16_t id) {
  return InRanges(kOneUseItems, id);
}

// Splits a deed's value into a house kind and slot: the hundreds select the kind and the last two
// digits the slot. For 23215 the remainder 215 gives kind 21002 and slot (15 + 1) / 2 = 8. When
// the value is in neither range, kind and slot are left unchanged.
bool DeedHouse(uint16_t value, uint16_t& kind, uint8_t& slot) {
  if (value >= 23001 && value <= 23999) {
    kind = uint16_t(21000 + (value % 23000) / 100);
  } else if (value >= 24001 && value <= 24999) {
    kind = uint16_t(22000 + (value % 24000) / 100);
  } else {
    return false;
  }
  // An odd number and the even one after it share a slot: 15 and 16 both give 8. A value ending in
  // 00 gives slot 0.
  slot = uint8_t((value % 100 + 1) / 2);
  return true;
}

std::string ConditionText(uint32_t count, uint32_t maxCount, uint16_t& textColour) {
  // Nothing left means no text, and textColour keeps the caller's value.
  if (count == 0) return {};
  struct Step {
    uint32_t fifths;  // 5 x count at least this many times maxCount
    const char* text;
    uint16_t ink;
  };
  static constexpr Step kSteps[] = {{4, "状况：佳", colour::kCyan},
                                    {3, "状况：良好", colour::kGreen},
                                    {2, "状况：普通", colour::kWhite},
                                    {1, "状况：不佳", colour::kYellow}};
  // Only an exact match earns the top text; a count above maxCount falls through to the first step
  // below.
  if (count == maxCount) {
    textColour = colour::kCyan;
    return "状况：极佳";
  }
  // The steps must stay in descending order because the first one reached wins. Multiplying by 5
  // avoids the rounding of a division: 7 of 10 compares 35 with 40, then with 30, and lands on the
  // second step. A maxCount of 0 is also harmless here, since nothing is divided.
  for (const Step& s : kSteps) {
    if (5 * count >= s.fifths * maxCount) {
      textColour = s.ink;
      return s.text;
    }
  }
  textColour = colour::kRed;
  return "状况：快坏了";
}

// Gear is measured on a fixed scale of 1000, so no maximum is passed in. Unlike ConditionText, it
// sets a colour and returns text for zero too, as a red "0/1000".
std::string GearConditionText(uint16_t value, uint16_t& textColour) {
  textColour = value >= 800   ? colour::kCyan
               : value >= 600 ? colour::kGreen
               : value >= 400 ? colour::kWhite
               : value >= 200 ? colour::kYellow
                              : colour::kRed;
  return std::to_string(value) + "/1000";
}

std::string ProficiencyText(uint32_t count) {
  // The steps are uneven, 4 points each up to 28% and then 8, 8 and 16, hence a table and not a
  // formula.
  static constexpr std::array<const char*, 10> kPercent = {"4%",  "8%",  "12%", "16%", "20%",
                                                           "24%", "28%", "36%", "44%", "60%"};
  const std::string percent = Entry(kPercent, count);
  // The prefix is added only to a known percentage, so a count of 0 or above 10 yields no line at
  // all.
  return percent.empty() ? percent : "自修熟练度 +" + percent;
}

std::string DescriptionOf(uint16_t id, uint16_t value, const std::string& name,
                          const std::string& description, int32_t lotteryIssue) {
  switch (id) {
    case 40322:
      // The value packs three numbers into 6, 5 and 5 bits from the top: 5190 reads as 5, 2 and 6.
      // This text is built from the name, and the description passed in is not used.
      return "第" + std::to_string(lotteryIssue) + "戳" + name + "       " +
             "号码:" + std::to_string((value >> 10) & 63) + " " +
             std::to_string((value >> 5) & 31) + " " + std::to_string(value & 31);
    case 40916:
      // The value is day * 100 + hour number, with hours counted from 1: 1507 is day 15 and the
      // seventh name, 午. An hour of 0 or above 12 leaves the name blank.
      return description + "          场次：" + std::to_string(value / 100) + "日 " +
             Entry(kHours, uint32_t(value % 100)) + "时";
    case 41014:
    case 37180:
      // Only the low byte is the level; the high byte is ignored, so 773 (3 * 256 + 5) shows level
      // 5.
      return description + " (" + std::to_string(value & 255) + " 级宝藏)";
    default:
      return description;
  }
}
