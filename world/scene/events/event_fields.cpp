/*
 * Reads the counted lists of the event records into vectors. Every list read here passes its count
 * through ReadCount before room is reserved, so a damaged count ends in a RangeError instead of a
 * huge allocation. ReadList refills its vector, while the tagged blocks add to theirs.
 */
#include "world/scene/events/event_fields.h"

#include <cstdio>

#include "base/errors.h"

namespace {

constexpr uint8_t kTagFirst = 0, kTagSecond = 1, kTagThird = 2, kTagEnd = 255;
constexpr size_t kCodeValueSize = 6, kCodeValue2Size = 10;

CodeValue ReadCodeValue(MsgFieldReader& reader) {
  CodeValue entry;
  // Separate statements fix the order of the reads, which is the order of the bytes: 2 for the
  // code, then 4 for the value.
  entry.code = reader.Word();
  entry.value = reader.Int();
  return entry;
}

CodeValue2 ReadCodeValue2(MsgFieldReader& reader) {
  CodeValue2 entry;
  entry.code = reader.Word();
  entry.value = reader.Int();
  entry.value2 = reader.Int();
  return entry;
}

// The entries of one tagged block, added behind those of earlier blocks of the same tag.
template <class T, class ReadOne>
void AppendList(MsgFieldReader& reader, size_t entrySize, std::vector<T>& list, ReadOne readOne) {
  const int32_t count = ReadCount(reader, entrySize);
  list.reserve(list.size() + size_t(count));
  for (int32_t i = 0; i < count; ++i) list.push_back(readOne(reader));
}

}  // namespace

int32_t ReadCount(MsgFieldReader& reader, size_t entrySize) {
  const int32_t count = reader.Int();
  const size_t left = reader.Rest().size();
  // Dividing the bytes left avoids the overflow that count * entrySize could have. With 13 bytes
  // left and entries of 6, a count of 2 passes and 3 is refused. An entry size of 0 skips the
  // division, and then a negative count is all that is refused.
  if (count < 0 || (entrySize > 0 && size_t(count) > left / entrySize)) {
    char message[96];
    std::snprintf(message, sizeof message, "a count of %d entries of %zu bytes with %zu bytes left",
                  count, entrySize, left);
    throw RangeError(message);
  }
  return count;
}

void ReadIntList(MsgFieldReader& reader, std::vector<int32_t>& list) {
  ReadList(reader, 4, list, [](MsgFieldReader& r) { return r.Int(); });
}

void ReadCodeValues(MsgFieldReader& reader, std::vector<CodeValue>& list) {
  ReadList(reader, kCodeValueSize, list, ReadCodeValue);
}

void ReadTaggedLists(MsgFieldReader& reader, std::vector<CodeValue>& first,
                     std::vector<CodeValue2>& second, std::vector<CodeValue>& third) {
  // The three lists are not cleared first, so a caller that wants this record's entries alone has
  // to pass them empty.
  for (uint8_t tag = reader.Byte(); tag != kTagEnd; tag = reader.Byte()) {
    if (tag == kTagFirst) {
      AppendList(reader, kCodeValueSize, first, ReadCodeValue);
    } else if (tag == kTagSecond) {
      AppendList(reader, kCodeValue2Size, second, ReadCodeValue2);
    } else if (tag == kTagThird) {
      AppendList(reader, kCodeValueSize, third, ReadCodeValue);
    }
  }
}
