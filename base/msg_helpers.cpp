/*
 * Converts message bytes, durations, ids, texts and coordinates without keeping state between
 * calls. The message readers check the length before loading, so a short text throws instead of
 * being read past its end. PointAlongLine does its arithmetic through checked helpers, which throw
 * the same RangeError where plain int32_t would overflow.
 */
#include "base/msg_helpers.h"

#include <cstdlib>

#include "base/byte_order.h"
#include "base/errors.h"
#include "platform/codepage.h"
#include "platform/sysinfo.h"

namespace {

void RequireBytes(std::string_view text, size_t count, const char* reader) {
  if (text.size() < count) throw RangeError(std::string(reader) + ": message too short");
}

[[noreturn]] void Overflow() {
  throw RangeError("PointAlongLine: arithmetic overflow");
}

int32_t Add(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) Overflow();
  return r;
}
int32_t Sub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) Overflow();
  return r;
}
int32_t Mul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) Overflow();
  return r;
}
int32_t Div(int32_t a, int32_t b) {
  if (b == 0) throw RangeError("PointAlongLine: the stepped axis has no extent");
  // This quotient would be 2147483648, one more than int32_t holds.
  if (a == INT32_MIN && b == -1) Overflow();
  return a / b;
}

// The coordinate on the other axis: from + moved × otherExtent / extent.
int32_t FollowLine(int32_t from, int32_t moved, int32_t otherExtent, int32_t extent) {
  // Multiplying first keeps precision: moved 3, otherExtent 5 and extent 10 give 15 / 10 = 1,
  // while 5 / 10 first would give 0.
  return Add(from, Div(Mul(moved, otherExtent), extent));
}

}  // namespace

int32_t MsgReadInt(std::string_view text) {
  RequireBytes(text, 4, "MsgReadInt");
  return LoadLeI32(text.data());
}

uint16_t MsgReadShort(std::string_view text) {
  RequireBytes(text, 2, "MsgReadShort");
  return LoadLe16(text.data());
}

bool MsgReadFlag(std::string_view text) {
  RequireBytes(text, 1, "MsgReadFlag");
  return ByteIsOne(uint8_t(text[0]));
}

bool ByteIsOne(uint8_t byte) {
  return byte == 1;
}

std::string SecondsToDayHourMinText(int32_t seconds) {
  // 90061 seconds split into 1 day, 1 hour and 1 minute; a negative count makes no unit positive,
  // so the text stays empty.
  const int32_t days = seconds / 86400;
  const int32_t hours = seconds % 86400 / 3600;
  const int32_t minutes = seconds % 3600 / 60;
  std::string text;
  if (days > 0) text += std::to_string(days) + "天";
  if (hours > 0) text += std::to_string(hours) + "小时";
  if (minutes > 0) text += std::to_string(minutes) + "分";
  return text;
}

int32_t WordByteToId(uint16_t low, uint8_t high) {
  // High 4 and 5 both halve to 2, so with low 7 either gives 131079.
  return (high / 2) * 65536 + low;
}

std::string ReverseText(std::string_view text) {
  return std::string(text.rbegin(), text.rend());
}

std::string UpperCaseLetters(std::string_view text) {
  // The second byte of a GBK character can equal an ASCII letter, so raising bytes in place would
  // corrupt it.
  std::u16string wide = platform::MultiByteToWide(platform::kCodePageGbk, text);
  for (char16_t& unit : wide)
    if (unit >= u'a' && unit <= u'z') unit = char16_t(unit - u'a' + u'A');
  return platform::WideToMultiByte(platform::kCodePageGbk, wide);
}

std::string GetLocalIP() {
  return platform::LocalIPv4();
}

LinePoint PointAlongLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX,
                         int32_t stepY, int32_t n) {
  // Compared in 64 bits: the magnitude of INT32_MIN has no 32-bit value.
  if (std::abs(int64_t(stepX)) < std::abs(int64_t(stepY))) {
    const int32_t moved = Mul(n, stepY);
    return {FollowLine(x1, moved, Sub(x2, x1), Sub(y2, y1)), Add(y1, moved)};
  }
  // Equal magnitudes also step along x. From (0, 0) to (10, 5) with steps 2 and 1 and n 3, moved
  // is 6 and y is 6 × 5 / 10 = 3. Nothing stops the point at the far end.
  const int32_t moved = Mul(n, stepX);
  return {Add(x1, moved), FollowLine(y1, moved, Sub(y2, y1), Sub(x2, x1))};
}

ColRow IndexToColRow(uint32_t width, uint32_t index) {
  if (index == 0) throw RangeError("IndexToColRow: index 0");
  if (width == 0) throw RangeError("IndexToColRow: width 0");
  // With width 5, index 6 gives column 0, row 1.
  return {(index - 1) % width, (index - 1) / width};
}
