/*
 * Implements the text helpers and the duration texts of NqvTime_New. They work byte by byte on
 * double-byte text and report bad input through their result: 0, an empty text, an empty optional
 * or the unchanged input. AccountForm builds on the digit test, the number reader and the account
 * normaliser, and the two duration texts share one split into units.
 */
#include "base/text_utils.h"

#include <cstdio>

#include "base/stopwatch.h"
#include "platform/sysinfo.h"

namespace {

// Returns a view into the caller's text, so it must not outlive that text. The cast to uint8_t
// matters where char is signed: without it, bytes from 0x80 up would compare as negative and be
// trimmed too.
std::string_view TrimControls(std::string_view text) {
  while (!text.empty() && uint8_t(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && uint8_t(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// True when the digits of an IsDigitText account spell a number beyond 32 bits.
bool DigitsOverflow(std::string_view text) {
  int64_t value = 0;
  // Expects a text that passed IsDigitText, since characters are not checked again. Leaving at the
  // first excess keeps the 64-bit value from overflowing, however long the text is.
  for (char c : TrimControls(text)) {
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return true;
  }
  return false;
}

struct Duration {
  long long days, hours, minutes, seconds;
};

// Takes out the largest unit first: 90061000 ms is 90061 s, which leaves 3661 after the day, 61
// after the hour and 1 after the minute. Division cuts toward zero, so a negative span has no part
// above 0.
Duration SplitDuration(int64_t ms) {
  int64_t s = ms / 1000;
  const int64_t days = s / 86400;
  s -= days * 86400;
  const int64_t hours = s / 3600;
  s -= hours * 3600;
  const int64_t minutes = s / 60;
  return {days, hours, minutes, s - minutes * 60};
}

void AppendUnit(std::string& text, long long value, const char* unit) {
  // Skips zero units and also the negative parts of a negative span, which therefore gives an
  // empty text.
  if (value < 1) return;
  char part[32];
  std::snprintf(part, sizeof part, "%lld%s", value, unit);
  text += part;
}

}  // namespace

int32_t TextToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsAsciiDigit(text[i])) return 0;
    value = value * 10 + (text[i] - '0');
    // Lets 2147483648 through because it is valid after a minus sign; without the sign the last
    // line turns it into 0. Stopping here also keeps the 64-bit value from overflowing.
    if (value > int64_t(INT32_MAX) + 1) return 0;
  }
  if (negative) value = -value;
  return value > INT32_MAX ? 0 : int32_t(value);
}

std::string NormalizeAccount(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    result += c >= 'A' && c <= 'Z' ? char(c + 0x20) : c;
  }
  return result;
}

// Signs and blanks are refused, unlike in TextToInt, and the bound is tested after each digit, so
// a long name cannot overflow the 64-bit value.
std::optional<int32_t> DecimalName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) return std::nullopt;
  }
  return int32_t(value);
}

bool IsDigitText(std::string_view text) {
  for (char c : TrimControls(text))
    if (!IsAsciiDigit(c)) return false;
  return true;
}

std::string NthField(std::string_view text, int32_t n, std::string_view delimiter) {
  if (text.empty() || n < 1 || delimiter.empty()) return {};
  // The added delimiter closes the last field as well, so it is found like the others. For "a;;b"
  // and n = 3 the rest goes from "a;;b;" to ";b;" to "b;", and the answer is "b".
  std::string rest = std::string(text) + std::string(delimiter);
  for (int32_t count = 1;; ++count) {
    const size_t match = rest.find(delimiter);
    if (match == std::string::npos) return {};
    if (count == n) return rest.substr(0, match);
    // Only the match's first character is dropped, as the search always did.
    rest.erase(0, match + 1);
  }
}

std::string UpperCaseText(std::string_view text) {
  std::string upper(text);
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto byte = uint8_t(upper[i]);
    // Bytes 0x81 to 0xFE lead a double-byte character, so both of its bytes stay as they are. A
    // lead byte at the very end just ends the loop.
    if (byte > 0x80 && byte < 0xFF) {
      ++i;  // a trail byte may look like a letter
    } else if (byte >= 'a' && byte <= 'z') {
      upper[i] = char(byte - 'a' + 'A');
    }
  }
  return upper;
}

// Digit-only accounts are settled first, because they alone take the prefix. In the other branch
// the normalised text is used for the result, but a refusal returns the account exactly as given.
std::string AccountForm(std::string_view account, std::string_view prefix) {
  char formed[64];
  if (IsDigitText(account)) {
    // A number beyond 32 bits reads as 0 and must not become prefix + "00000000".
    if (DigitsOverflow(account)) return std::string(account);
    const int32_t value = TextToInt(account);
    // Ten digits are left alone, so the padded number has eight or nine: "%.8d" fills up to eight
    // and does not cut a ninth.
    if (value >= 1000000000) return std::string(account);
    std::snprintf(formed, sizeof formed, "%.8d", value);
    return std::string(prefix) + formed;
  }
  const std::string normalized = NormalizeAccount(account);
  // The length is measured without blanks. Below ten bytes the digit tail is at most nine long, so
  // it cannot exceed 32 bits when it is read further down.
  if (normalized.size() >= 10) return std::string(account);
  size_t firstDigit = 0;
  while (firstDigit < normalized.size() && !IsAsciiDigit(normalized[firstDigit])) ++firstDigit;
  const std::string_view tail = std::string_view(normalized).substr(firstDigit);
  if (tail.empty() || !IsDigitText(tail)) return std::string(account);
  std::snprintf(formed, sizeof formed, "%.8d", TextToInt(tail));
  return normalized.substr(0, firstDigit) + formed;
}

std::string GetFileVersionText(const std::string& fileName) {
  return platform::FileVersion(fileName);
}

std::string NqvTime_New::DurationText(int64_t ms) {
  const Duration d = SplitDuration(ms);
  std::string text;
  AppendUnit(text, d.days, "天");
  AppendUnit(text, d.hours, "时");
  // Minutes and seconds appear just for spans under an hour, which keeps the short form to two
  // units.
  if (d.days == 0 && d.hours == 0) {
    AppendUnit(text, d.minutes, "分");
    AppendUnit(text, d.seconds, "秒");
  }
  return text;
}

std::string NqvTime_New::DurationTextFull(int64_t ms) {
  const Duration d = SplitDuration(ms);
  std::string text;
  AppendUnit(text, d.days, "天");
  AppendUnit(text, d.hours, "时");
  AppendUnit(text, d.minutes, "分");
  AppendUnit(text, d.seconds, "秒");
  return text;
}

std::string FormatTimeParts(uint32_t seconds, const std::array<const char*, 4>& units) {
  // The modulo leaves what the next larger unit has not taken: 90061 gives 1, 1, 1 and 1. The
  // units must come in the same order, days first, and 0 seconds gives an empty text.
  const uint32_t parts[] = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
  std::string text;
  for (size_t i = 0; i < 4; ++i) {
    if (parts[i] != 0) text += std::to_string(parts[i]) + units[i];
  }
  return text;
}

// Returns a copy, so the result may outlive the text it was cut from.
std::string TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return uint8_t(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // After a final line feed this equals the text size and the loop ends, so no empty line is
    // added. Without one it lies one past the size, which ends the loop as well.
    start = end + 1;
  }
  return lines;
}
