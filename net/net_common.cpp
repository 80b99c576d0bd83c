/*
 * Builds message bodies by appending fields to a string, and reads received bodies back field by
 * field. The reader's 1-based cursor moves forward through Take, so reads must follow the order in
 * which the fields were written. The shared writer and reader are created on first use and hold
 * one body each, so a body must be finished with before the next one starts.
 */
#include "net/net_common.h"

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "net/byte_helpers.h"

bool TNetCommon_Write::WriteByte(int32_t value) {
  data_ += char(uint8_t(value));
  return true;
}

bool TNetCommon_Write::WriteChar(char value) {
  data_ += value;
  return true;
}

bool TNetCommon_Write::WriteWord(uint16_t value) {
  data_ += PackWord(value);
  return true;
}

bool TNetCommon_Write::WriteInt(int32_t value) {
  if (value < 0) throw RangeError("TNetCommon_Write.WriteInt: negative value");
  data_ += PackLong(value);
  return true;
}

bool TNetCommon_Write::WriteSignedInt(int32_t value) {
  data_ += PackLong(value);
  return true;
}

bool TNetCommon_Write::WriteStr(std::string_view text) {
  if (text.size() > 65535) throw RangeError("TNetCommon_Write.WriteStr: text longer than 65535");
  data_ += PackWord(uint16_t(text.size()));
  data_ += text;
  return !text.empty();
}

void TNetCommon_Read::SetData(std::string data, int32_t start) {
  data_ = std::move(data);
  cursor_ = std::max<int32_t>(start, 1);
}

// The cursor moves by the full width even when fewer bytes are left, which puts it past the end:
// with 5 bytes and the cursor at 5, Take(4) returns 1 byte and leaves the cursor at 9. The view
// points into data_ and must not outlive the next SetData.
std::string_view TNetCommon_Read::Take(int64_t width) {
  const int64_t from = std::min<int64_t>(cursor_ - 1, int64_t(data_.size()));
  const int64_t count = std::min<int64_t>(width, int64_t(data_.size()) - from);
  cursor_ += width;
  return std::string_view(data_).substr(size_t(from), size_t(count));
}

// A number is read only when the cursor is inside the data and the data holds `width` bytes
// at all; bytes cut short by the end read as BytesToNumber reads them.
uint8_t TNetCommon_Read::ReadByte() {
  if (AtEnd() || !HasLength(1)) return 0;
  return uint8_t(BytesToNumber(Take(1)));
}

uint16_t TNetCommon_Read::ReadWord() {
  if (AtEnd() || !HasLength(2)) return 0;
  return uint16_t(BytesToNumber(Take(2)));
}

int32_t TNetCommon_Read::ReadSignedInt() {
  if (AtEnd() || !HasLength(4)) return 0;
  return BytesToNumber(Take(4));
}

int32_t TNetCommon_Read::ReadInt() {
  const int64_t from = cursor_;
  const int32_t value = ReadSignedInt();
  if (value < 0) {
    // Putting the cursor back lets a caller that catches the error read the same bytes again, for
    // instance with ReadSignedInt.
    cursor_ = from;
    throw RangeError("TNetCommon_Read.ReadInt: value above 2147483647");
  }
  return value;
}

int64_t TNetCommon_Read::ReadInt64() {
  if (AtEnd() || !HasLength(8)) return 0;
  return BytesToInt64Exact(Take(8));
}

std::string TNetCommon_Read::ReadStr() {
  if (AtEnd()) return {};
  const uint16_t n = ReadWord();
  // The length is compared with the whole body, not with what is left: in a 10-byte body read from
  // its start, a length of 11 gives an empty text and a length of 9 gives the 8 bytes present.
  if (n == 0 || !HasLength(n)) return {};
  return std::string(Take(n));
}

bool TNetCommon_Read::ReadBlock(void* destination, int32_t count) {
  // The text is read before count is checked, so a refused count still uses up the text.
  const std::string text = ReadStr();
  if (text.empty() || count <= 0 || count > 1024) return false;
  char buffer[1024] = {};
  if (text.size() <= sizeof buffer) std::memcpy(buffer, text.data(), text.size());
  std::memcpy(destination, buffer, size_t(count));
  return true;
}

std::string TNetCommon_Read::ReadRest() {
  if (AtEnd()) return {};
  return std::string(Take(int64_t(data_.size()) - cursor_ + 1));
}

TNetCommon_Write& SharedNetWriter() {
  if (!NetCommonWrite) NetCommonWrite.Create();
  return *NetCommonWrite;
}

TNetCommon_Read& SharedNetReader() {
  if (!NetCommonRead) NetCommonRead.Create();
  return *NetCommonRead;
}
