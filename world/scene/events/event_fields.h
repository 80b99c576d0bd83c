// Reading the records of the event files: the event pack and the map's object file are walked
// with MsgFieldReader, so a file cut anywhere stops its read with a RangeError. These helpers add
// what the files' lists need: a stored count is checked against the bytes left before anything
// is read or reserved for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/short_string.h"
#include "net/msg_fields.h"

// The entries of the event system's lists: a code with one or two values.
struct CodeValue {
  uint16_t code = 0;
  int32_t value = 0;
  bool operator==(const CodeValue&) const = default;
};
struct CodeValue2 {
  uint16_t code = 0;
  int32_t value = 0, value2 = 0;
  bool operator==(const CodeValue2&) const = default;
};

// A 32-bit count of entries of `entrySize` bytes each; a negative count or one the bytes left
// cannot hold is a RangeError.
int32_t ReadCount(MsgFieldReader& reader, size_t entrySize);

// 32-bit values into the fields, in the order given.
inline void ReadInts(MsgFieldReader& reader, std::initializer_list<int32_t*> fields) {
  for (int32_t* field : fields) *field = reader.Int();
}

inline int16_t ReadInt16(MsgFieldReader& reader) {
  return int16_t(reader.Word());
}

// A fixed name field of `width` bytes: a length byte and up to width - 1 bytes, cut to the
// name's capacity.
template <size_t N>
void ReadName(MsgFieldReader& reader, size_t width, ShortString<N>& name) {
  const std::string_view field = reader.Rest().substr(0, width);
  reader.Skip(width);
  const size_t length = std::min<size_t>(uint8_t(field[0]), width - 1);
  name.Assign(field.substr(1, length));
}

// A counted list whose entries `readOne` reads; the list is refilled in place.
template <class T, class ReadOne>
void ReadList(MsgFieldReader& reader, size_t entrySize, std::vector<T>& list, ReadOne readOne) {
  const int32_t count = ReadCount(reader, entrySize);
  list.clear();
  list.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) list.push_back(readOne(reader));
}

// A counted list of 32-bit values.
void ReadIntList(MsgFieldReader& reader, std::vector<int32_t>& list);
// A counted list of (code, value) entries of 6 bytes.
void ReadCodeValues(MsgFieldReader& reader, std::vector<CodeValue>& list);

// Tagged blocks up to a tag 255: tag 0 fills `first` and tag 2 `third` with 6-byte (code, value)
// entries, tag 1 fills `second` with 10-byte (code, value, value2) entries; any other tag is
// followed directly by the next tag.
void ReadTaggedLists(MsgFieldReader& reader, std::vector<CodeValue>& first,
                     std::vector<CodeValue2>& second, std::vector<CodeValue>& third);
