// Texts that the desktop itself shows or writes are in the system's code page: GBK on a
// simplified-Chinese system, Big5 on any other. These wrappers convert the game's GBK texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// Both conversions end at the text's first zero byte.
class TGBBIG5Convert {
 public:
  // Big5 to GBK, the characters becoming simplified.
  static std::string Big5ToGB(std::string_view big5);
  // GBK to Big5, the characters becoming traditional.
  static std::string GBToBig5(std::string_view gb);
};

// True when the system locale is simplified Chinese; set once at start-up by
// DetectSimplifiedLocale. Independent of the client's own text setting.
inline bool SimplifiedLocale = false;

bool DetectSimplifiedLocale();

// The GB text as the desktop shows it: unchanged on a simplified-Chinese system, else Big5.
std::string ToDisplayText(std::string_view text);
// The same for calls that take a zero-terminated text: pass c_str() of the result, which stays
// valid as long as the caller holds the string.
std::string ToDisplayPChar(std::string_view text);
std::string Big5TextToGB(std::string_view text);

// "yyyy-m-d h:mm:ss" as a simplified-Chinese system writes a date-time; the date alone at exactly
// midnight.
std::string DateTimeToText(const platform::LocalTime& time);
// The same for a date-time value, days since 1899-12-30 with the time of day as the fraction;
// a value outside the years 1 to 9999 is a RangeError.
std::string DateTimeToText(double days);
// The contest windows' form of a date-time value: "yyyy/m/d h:nn:ss", the date alone at exactly
// midnight; a RangeError outside the years 1 to 9999 as above.
std::string ContestDateTimeText(double days);
// The calendar parts of a date-time value; nothing outside the years 1 to 9999.
std::optional<platform::LocalTime> DateTimeParts(double days);

// A modal message with an OK button; blocks until the player closes it.
void ShowDisplayMessage(std::string_view text);
