/*
 * Loads card sets and their bonuses from two counted record files and formats a bonus as a line of
 * text. Both readers get the raw records from ReadCountedRecords and walk them in fixed strides.
 * Set records hold length-prefixed text, numbers included, while bonus records hold binary
 * little-endian values. A malformed number is logged and becomes 0, so one bad field does not stop
 * the load.
 */
#include "features/events/card_files.h"

#include <cstdio>
#include <string_view>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/events/counted_data_file.h"

namespace {

// The order is the attribute numbering, starting at 1: an entry inserted in the middle would
// rename all that follow.
constexpr const char* kCardAttributes[] = {
    "最大精", "最大气", "最大神", "最大内", "最大负重", "臂力",     "胆识",     "悟性",
    "福缘",   "定力",   "机敏",   "根骨",   "名声",     "江湖历练", "物理攻击", "物理防御",
    "爆击",   "闪避",   "抗流血", "抗混乱", "抗麻痹",   "抗内伤",   "抗一般毒"};

// A length byte and up to `capacity` bytes; a length beyond the capacity is cut to it, logged.
std::string CardText(const char* field, size_t capacity) {
  // The cast keeps lengths above 127 positive where char is signed; the 160-byte description can
  // need them.
  const size_t length = uint8_t(field[0]);
  if (length > capacity) {
    char line[96];
    std::snprintf(line, sizeof line, "Zqicard1.dat: text of %zu bytes in a field of %zu, cut",
                  length, capacity);
    WriteErrorLog(line);
    return std::string(field + 1, capacity);
  }
  return std::string(field + 1, length);
}

// The decimal number of a text field; 0 (logged) when the text is not a number or the number
// exceeds `highest`.
uint32_t CardNumber(const char* field, size_t capacity, uint32_t highest, const char* what) {
  const std::string text = CardText(field, capacity);
  uint64_t value = 0;
  bool number = !text.empty();
  for (char c : text) {
    // Testing the value before it grows stops long digit strings early, so the 64-bit product
    // cannot overflow. With a limit of 255, "3000" stops at its fourth digit, while "300" leaves
    // the loop and is caught by the range check below.
    if (c < '0' || c > '9' || value > highest) {
      number = false;
      break;
    }
    value = value * 10 + uint64_t(c - '0');
  }
  // An empty field counts as 0 without a log line.
  if (text.empty()) return 0;
  if (!number || value > highest) {
    char line[160];
    std::snprintf(line, sizeof line, "Zqicard1.dat: %s \"%s\" read as 0", what, text.c_str());
    WriteErrorLog(line);
    return 0;
  }
  return uint32_t(value);
}

// Each field takes its capacity plus one length byte, hence the stride of 11 for card ids; from 27
// up to the first reward at 181 there is room for 14. The description ends at byte 406.
TCard_Set ParseCardSet(const char* p) {
  TCard_Set set;
  set.id = uint16_t(CardNumber(p, 5, 0xFFFF, "set id"));
  set.name = CardText(p + 6, 20);
  for (int32_t k = 1; k <= TCard_Set::kSlots; ++k)
    set.cards[size_t(k - 1)] = uint16_t(CardNumber(p + 27 + 11 * (k - 1), 10, 0xFFFF, "card id"));
  set.rewardItem1 = uint16_t(CardNumber(p + 181, 10, 0xFFFF, "reward item"));
  set.rewardCount1 = uint8_t(CardNumber(p + 192, 10, 0xFF, "reward count"));
  set.rewardItem2 = uint16_t(CardNumber(p + 203, 10, 0xFFFF, "reward item"));
  set.rewardCount2 = uint8_t(CardNumber(p + 214, 10, 0xFF, "reward count"));
  set.rewardMoney = CardNumber(p + 225, 20, 0xFFFFFFFFu, "reward money");
  set.description = CardText(p + 246, 160);
  return set;
}

}  // namespace

std::vector<TCard_Set> ReadCardSets(const std::string& path) {
  const std::string records = ReadCountedRecords(path, TCard_Set::kSize, "Zqicard1.dat");
  std::vector<TCard_Set> sets;
  sets.reserve(records.size() / TCard_Set::kSize);
  // The stride relies on the data being a whole number of records.
  for (size_t at = 0; at < records.size(); at += TCard_Set::kSize)
    sets.push_back(ParseCardSet(records.data() + at));
  return sets;
}

std::vector<TCard_SetBonus> ReadCardBonuses(const std::string& path) {
  const std::string records = ReadCountedRecords(path, TCard_SetBonus::kSize, "Zqicard2.dat");
  std::vector<TCard_SetBonus> bonuses;
  bonuses.reserve(records.size() / TCard_SetBonus::kSize);
  for (size_t at = 0; at < records.size(); at += TCard_SetBonus::kSize) {
    const char* p = records.data() + at;
    // Bytes 0 and 1 of the record are not read.
    bonuses.push_back({LoadLe16(p + 2), uint8_t(p[4]), LoadLe16(p + 5), uint8_t(p[7]),
                       LoadLe16(p + 8)});
  }
  return bonuses;
}

const char* CardAttributeName(uint8_t attribute) {
  return attribute >= 1 && attribute <= 23 ? kCardAttributes[attribute - 1] : "";
}

std::string BonusLine(const TCard_SetBonus& bonus) {
  char line[128];
  // snprintf returns the length the full text needs, even when cut, so it must be checked against
  // the buffer before it serves as the offset for the second attribute. Attribute 6 with value 10
  // gives "臂力+10"; a second attribute 17 with value 5 appends "_爆击+5".
  int length = std::snprintf(line, sizeof line, "完成%3d套　%s+%d", int(bonus.setsNeeded),
                             CardAttributeName(bonus.attribute1), int(bonus.value1));
  if (bonus.attribute2 != 0 && length > 0 && size_t(length) < sizeof line) {
    std::snprintf(line + length, sizeof line - size_t(length), "_%s+%d",
                  CardAttributeName(bonus.attribute2), int(bonus.value2));
  }
  return line;
}
