// The message-body codec: TNetCommon_Write builds a body of fixed-width little-endian fields
// and texts after a 2-byte length; TNetCommon_Read walks a received body with a cursor and
// never reads past its end: a number or text cut short by the end reads as 0, as the bytes
// that are there, or as empty (below), as the server expects of this codec.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"

class TNetCommon_Write {
 public:
  void Clear() { data_.clear(); }
  const std::string& GetData() const { return data_; }
  bool WriteByte(int32_t value);  // the low byte
  bool WriteChar(char value);
  bool WriteWord(uint16_t value);
  bool WriteInt(int32_t value);  // RangeError for a negative value
  bool WriteSignedInt(int32_t value);
  // The length as 2 bytes, then the text; false (after the two zero bytes) for an empty text;
  // RangeError for a text longer than 65535 bytes.
  bool WriteStr(std::string_view text);

 private:
  std::string data_;
};

class TNetCommon_Read {
 public:
  // `start` is the 1-based position of the first byte to read; positions before the data
  // count as the first byte.
  void SetData(std::string data, int32_t start = 1);
  bool AtEnd() const { return int64_t(data_.size()) < cursor_; }
  bool HasLength(int32_t n) const { return int64_t(data_.size()) >= n; }
  int32_t Cursor() const { return int32_t(cursor_); }
  // The bytes from the cursor to the end.
  int64_t Remaining() const { return AtEnd() ? 0 : int64_t(data_.size()) - cursor_ + 1; }

  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInt();  // RangeError for a value with the top bit set
  int32_t ReadSignedInt();
  int64_t ReadInt64();
  std::string ReadStr();
  // Reads a text and copies its first `count` bytes, from a zeroed 1024-byte buffer holding
  // the text (unless it is longer), to `destination`; false, writing nothing, for an empty text
  // or a count of 0 or above 1024.
  bool ReadBlock(void* destination, int32_t count);
  std::string ReadRest();

 private:
  // The bytes from the cursor, at most `width` of them; the cursor moves by `width`.
  std::string_view Take(int64_t width);

  std::string data_;
  int64_t cursor_ = 1;
};

// The one shared writer and reader; every caller starts with Clear or SetData.
inline Global<TNetCommon_Write> NetCommonWrite;
inline Global<TNetCommon_Read> NetCommonRead;
TNetCommon_Write& SharedNetWriter();
TNetCommon_Read& SharedNetReader();
