/*
 * Turns the role's conditions, resistances and pregnancy times into a list of entry numbers, and
 * each number into its text. BuildStatusList decides which entries apply and in what order;
 * StatusEntryText reads the role again for the amounts and dates, so both should be given the same
 * role. JoinStatusTexts packs such texts into one line of limited length.
 */
#include "windows/skills/sheet_status_list.h"

#include <array>
#include <cstdio>
#include <optional>

#include "base/display_text.h"
#include "base/file_log.h"
#include "base/text_tables.h"
#include "world/role/own_role.h"

namespace {

// These two are condition numbers and index role.conditions; those from 101 up are not, and lie
// above the conditions so that one list can hold both kinds.
constexpr int32_t kPoisonDegree = 13, kItemPoison = 14;
constexpr int32_t kPoisonResistance = 101, kItemPoisonResistance = 102, kPregnant = 103,
                  kPregnantSince = 104, kPregnancyAllowed = 105;

// The format must take exactly one int; text beyond 63 bytes is cut.
std::string StatusNumber(const char* format, int32_t value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::vector<int32_t> BuildStatusList(const Twb_Role& role) {
  std::vector<int32_t> list;
  for (int32_t n = StateNames.kFirst; n <= StateNames.kLast; ++n) {
    // Held back here and appended after the loop, item poison first: conditions 3, 13 and 14 give
    // 3, 14, 13.
    if (n == kPoisonDegree || n == kItemPoison) continue;
    if (role.conditions[size_t(n)] != 0) list.push_back(n);
  }
  if (role.conditions[kItemPoison] != 0) list.push_back(kItemPoison);
  if (role.conditions[kPoisonDegree] != 0) list.push_back(kPoisonDegree);
  if (!role.family.antiPoisonText.empty()) list.push_back(kPoisonResistance);
  if (!role.family.antiItemPoisonText.empty()) list.push_back(kItemPoisonResistance);
  if (role.pregnantSince != 0) {
    list.push_back(kPregnant);
    list.push_back(kPregnantSince);
  }
  if (role.pregnancyAllowedAt != 0) list.push_back(kPregnancyAllowed);
  return list;
}

std::string StatusEntryText(const Twb_Role& role, int32_t entry) {
  switch (entry) {
    case kItemPoison:
      return StatusNumber("中了物品毒 %d 单", role.conditions[kItemPoison]);
    case kPoisonDegree:
      return StatusNumber("中毒程度 %d", role.conditions[kPoisonDegree]);
    case kPoisonResistance:
      return role.family.antiPoisonText;
    case kItemPoisonResistance:
      return role.family.antiItemPoisonText;
    case kPregnant:
      return "怀孕中";
    case kPregnantSince:
      return "(" + SheetDateTime(role.pregnantSince) + ",开始怀孕)";
    case kPregnancyAllowed:
      return "(可怀孕时间:" + SheetDateTime(role.pregnancyAllowedAt) + ")";
    default:
      return entry >= StateNames.kFirst && entry <= StateNames.kLast ? std::string(StateNames[entry])
                                                                     : "";
  }
}

std::string SheetDateTime(double days) {
  const std::optional<platform::LocalTime> t = DateTimeParts(days);
  if (!t) {
    WriteClientLog("character sheet: a status time outside the years 1 to 9999, shown empty");
    return "";
  }
  char text[64];
  // Only the year, hour and minute are padded, as in 2001/3/7,08:05.
  std::snprintf(text, sizeof text, "%04d/%d/%d,%02d:%02d", t->year, t->month, t->day, t->hour,
                t->minute);
  return text;
}

std::string JoinStatusTexts(const std::vector<std::string>& texts, size_t limit) {
  std::string line;
  for (const std::string& text : texts) {
    if (!line.empty()) line += ' ';
    line += text;
  }
  size_t end = 0;
  while (end < line.size()) {
    // Walks from the start, because a second byte can look like a first one when seen alone. With
    // three two-byte characters and a limit of 5, the walk stops at 4.
    const size_t width = uint8_t(line[end]) >= 0x81 && end + 1 < line.size() ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  line.resize(end);
  // A blank left at the cut says nothing.
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}
