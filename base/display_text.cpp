#include "base/display_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/errors.h"
#include "platform/codepage.h"
#include "platform/sysinfo.h"

namespace {

// The desktop reads a text up to its first zero byte; what follows (an item link's bytes, say)
// never reaches it.
std::string_view UpToZero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

// Simplified forms are mapped in GBK after the code-page conversion, traditional ones before it:
// both code pages hold the traditional forms, only GBK the simplified ones.
std::string TGBBIG5Convert::Big5ToGB(std::string_view big5) {
  std::u16string wide = platform::MultiByteToWide(platform::kCodePageBig5, UpToZero(big5));
  return platform::MapToSimplified(platform::WideToMultiByte(platform::kCodePageGbk, wide));
}

std::string TGBBIG5Convert::GBToBig5(std::string_view gb) {
  std::string traditional = platform::MapToTraditional(UpToZero(gb));
  std::u16string wide = platform::MultiByteToWide(platform::kCodePageGbk, traditional);
  return platform::WideToMultiByte(platform::kCodePageBig5, wide);
}

bool DetectSimplifiedLocale() {
  SimplifiedLocale = platform::SystemLocaleIsSimplifiedChinese();
  return SimplifiedLocale;
}

std::string ToDisplayText(std::string_view text) {
  return SimplifiedLocale ? std::string(text) : TGBBIG5Convert::GBToBig5(text);
}

std::string ToDisplayPChar(std::string_view text) {
  return ToDisplayText(text);
}

std::string Big5TextToGB(std::string_view text) {
  return TGBBIG5Convert::Big5ToGB(text);
}

// The text is digits and punctuation only, the same bytes in Big5 and GBK, so it needs no
// conversion back on a traditional system.
std::string DateTimeToText(const platform::LocalTime& time) {
  char text[64];
  if (time.hour == 0 && time.minute == 0 && time.second == 0 && time.millisecond == 0) {
    std::snprintf(text, sizeof text, "%d-%d-%d", time.year, time.month, time.day);
  } else {
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
  }
  return text;
}

std::optional<platform::LocalTime> DateTimeParts(double days) {
  // Years 1 to 9999, counted from 1899-12-30. The whole part names the day and the fraction's
  // size its time, before that day too: -1.25 is 1899-12-29 6:00, not the 28th's evening.
  constexpr double kFirstDay = -693593, kLastDay = 2958466;
  if (!std::isfinite(days)) return std::nullopt;
  const double day = std::trunc(days);
  if (day < kFirstDay || day >= kLastDay) return std::nullopt;
  constexpr int64_t kDayMs = 86400000, kDaysFrom1899To1970 = 25569;
  // A time that rounds up to midnight stays on its day (the last day must not reach year 10000).
  const int64_t timeMs =
      std::min(int64_t(std::llround(std::fabs(days - day) * double(kDayMs))), kDayMs - 1);
  return platform::CivilFromMilliseconds((int64_t(day) - kDaysFrom1899To1970) * kDayMs + timeMs);
}

std::string DateTimeToText(double days) {
  const std::optional<platform::LocalTime> parts = DateTimeParts(days);
  if (!parts) throw RangeError("date-time value outside the years 1 to 9999");
  return DateTimeToText(*parts);
}

std::string ContestDateTimeText(double days) {
  const std::optional<platform::LocalTime> t = DateTimeParts(days);
  if (!t) throw RangeError("date-time value outside the years 1 to 9999");
  char text[64];
  if (t->hour == 0 && t->minute == 0 && t->second == 0 && t->millisecond == 0) {
    std::snprintf(text, sizeof text, "%d/%d/%d", t->year, t->month, t->day);
  } else {
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d", t->year, t->month, t->day, t->hour,
                  t->minute, t->second);
  }
  return text;
}

void ShowDisplayMessage(std::string_view text) {
  platform::ShowMessageBox(ToDisplayPChar(text));
}
