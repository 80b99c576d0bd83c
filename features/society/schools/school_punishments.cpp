/*
 * Converts punishment records between bytes and fields and validates the master's page. The page's
 * range texts go through RangeNumber both in CheckPunishments and in EditedPunish, so what was
 * checked is what gets sent. CheckPunishments should pass first, because EditedPunish turns an
 * unreadable number into 0 without a notice.
 */
#include "features/society/schools/school_punishments.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/text_utils.h"

namespace {

constexpr int32_t kPkHighest = 250;
constexpr int32_t kSlaughterHighest = 1000000;
constexpr int32_t kGoodEvilBound = 1000;
constexpr size_t kGoodEvilDigits = 4;  // after the minus sign

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The good/evil field is digits, or "-" and digits in the 4 bytes after it.
bool GoodEvilText(std::string_view field) {
  // Only the 4 bytes after the minus are looked at here; RangeNumber later judges the whole text.
  // A lone "-" fails, because AllDigits refuses an empty text.
  const std::string trimmed = TrimBlanks(field);
  if (!trimmed.empty() && trimmed[0] == '-')
    return AllDigits(std::string_view(trimmed).substr(1, kGoodEvilDigits));
  return AllDigits(trimmed);
}

PunishRefusal Refuse(int32_t field, const char* notice) {
  return {field, notice};
}

}  // namespace

// The high field is always the low one plus 1: PK uses fields 0 and 1, slaughter 2 and 3,
// good/evil 4 and 5.
int32_t LowFieldOf(int32_t criterion) {
  switch (criterion) {
    case kPkCriterion:
      return 0;
    case kSlaughterCriterion:
      return 2;
    case kGoodEvilCriterion:
      return 4;
    default:
      return -1;
  }
}

PunishRd ReadPunish(std::string_view bytes) {
  std::string record(bytes.substr(0, PunishRd::kBytes));
  record.resize(PunishRd::kBytes, '\0');
  const char* b = record.data();
  return {uint8_t(b[0]), LoadLeI32(b + 1), LoadLeI32(b + 5), uint8_t(b[9]), uint8_t(b[10])};
}

// Must mirror the offsets in ReadPunish: 1 + 4 + 4 + 1 + 1 = 11 bytes.
std::string PunishBytes(const PunishRd& punish) {
  std::string bytes(1, char(punish.set));
  AppendLe32(bytes, uint32_t(punish.low));
  AppendLe32(bytes, uint32_t(punish.high));
  bytes += char(punish.kind);
  bytes += char(punish.minutes);
  return bytes;
}

// For "-250" the digits tested are "250", and the conversion then takes the sign along. An empty
// field or a lone "-" gives no number, which is how blanks are told from a typed 0.
std::optional<int32_t> RangeNumber(std::string_view field) {
  const std::string trimmed = TrimBlanks(field);
  const std::string_view digits =
      std::string_view(trimmed).substr(!trimmed.empty() && trimmed[0] == '-' ? 1 : 0);
  // Nine digits always fit in 32 bits; the fields hold fewer.
  if (!AllDigits(digits) || digits.size() > 9) return std::nullopt;
  return TextToInt(trimmed);
}

// The order of the checks decides which notice the master sees when several fail. Criteria that
// are not ticked are skipped throughout.
std::optional<PunishRefusal> CheckPunishments(const PunishEdit& edit) {
  const auto ticked = [&](int32_t c) { return edit.ticked[size_t(c - 1)]; };
  const auto number = [&](int32_t field) { return RangeNumber(edit.fields[size_t(field)]); };
  const int32_t goodEvil = LowFieldOf(kGoodEvilCriterion);
  if (ticked(kGoodEvilCriterion)) {
    for (int32_t f : {goodEvil, goodEvil + 1})
      if (!GoodEvilText(edit.fields[size_t(f)])) return Refuse(f, "善恶数值不对");
  }
  const int32_t pkHigh = LowFieldOf(kPkCriterion) + 1;
  // A blank counts as 0 here and passes; the range check below reports it. Testing the high end
  // alone is enough, since the low end must later prove smaller.
  if (ticked(kPkCriterion) && number(pkHigh).value_or(0) > kPkHighest)
    return Refuse(pkHigh, "PK值不能大于250");
  const int32_t slaughterHigh = LowFieldOf(kSlaughterCriterion) + 1;
  if (ticked(kSlaughterCriterion) && number(slaughterHigh).value_or(0) > kSlaughterHighest)
    return Refuse(slaughterHigh, "煞气数值不能大于1百万");
  if (ticked(kGoodEvilCriterion)) {
    for (int32_t f : {goodEvil, goodEvil + 1}) {
      const int32_t value = number(f).value_or(0);
      if (value < -kGoodEvilBound || value > kGoodEvilBound)
        return Refuse(f, "善恶值范围在-1000与1000之间");
    }
  }
  for (int32_t c : {kPkCriterion, kSlaughterCriterion, kGoodEvilCriterion}) {
    if (!ticked(c)) continue;
    const int32_t low = LowFieldOf(c);
    const std::optional<int32_t> from = number(low), to = number(low + 1);
    if (!from) return Refuse(low, "处罚范围不能空白");
    if (!to) return Refuse(low + 1, "处罚范围不能空白");
    // Equal ends are refused too: 10 to 10 fails, 10 to 11 passes.
    if (*from >= *to) return Refuse(low, "左边的范围数值不能大于或等于右边数值");
  }
  // This loop covers all five criteria, including the two without a range. There is no field to
  // focus for a missing kind, hence -1.
  for (int32_t c = 1; c <= kPunishCriteria; ++c) {
    if (ticked(c) && edit.kind[size_t(c - 1)] == 0) return Refuse(-1, "请选择处罚的项目");
  }
  return std::nullopt;
}

// The criterion must lie in 1 to 5, as it indexes the arrays unchecked. The caller has to ask for
// ticked criteria only, because set becomes 1 regardless of the tick.
PunishRd EditedPunish(const PunishEdit& edit, int32_t criterion) {
  PunishRd punish;
  punish.set = 1;
  const int32_t low = LowFieldOf(criterion);
  if (low >= 0) {
    punish.low = RangeNumber(edit.fields[size_t(low)]).value_or(0);
    punish.high = RangeNumber(edit.fields[size_t(low + 1)]).value_or(0);
  }
  punish.kind = edit.kind[size_t(criterion - 1)];
  punish.minutes = edit.minutes[size_t(criterion - 1)];
  return punish;
}
