/*
 * Reads fields out of the raw record bytes and applies the scrambling used in the data files.
 * Scrambling is its own inverse: XOR with a fixed mask and a full reversal each undo themselves,
 * and the masks lie outside the reversed name bytes, so the order of the steps does not matter.
 * The accessors do not descramble, so a record from a file must go through ScrambleNpcRecord
 * before they give real values.
 */
#include "world/men/managers/npc_record.h"

#include <algorithm>

#include "base/byte_order.h"

namespace {

constexpr size_t kNameCharsAt = NpcRecord::kNameAt + 1, kNameChars = 20;

struct WordMask {
  size_t at;
  uint16_t mask;
};
struct LongMask {
  size_t at;
  uint32_t mask;
};
struct ByteMask {
  size_t at;
  uint8_t mask;
};

constexpr WordMask kWordMasks[] = {{0, 0x5A3C},  {25, 0x1F2E}, {27, 0x6B19},
                                   {33, 0x27D4}, {35, 0x4E81}, {41, 0x3395}};
constexpr LongMask kLongMasks[] = {{29, 0x2F6A91C3}, {37, 0x51D7083B}, {43, 0x0E4C62A9},
                                   {65, 0x7A13F05D}, {69, 0x36B8249E}, {73, 0x6C05DA17}};
constexpr ByteMask kByteMasks[] = {{47, 0x3A}, {48, 0x5C}, {49, 0x71}, {50, 0x0F},
                                   {51, 0x93}, {52, 0x2E}, {53, 0xC4}, {82, 0x67}};
// The 15 attributes share one mask; of the 16 martial arts the first 15 are masked, numbers and
// levels each with their own; of the 10 five-byte entries the first two bytes.
constexpr size_t kAttributesAt = 93, kAttributes = 15;
constexpr uint16_t kAttributeMask = 0x2B6D;
// Four bytes per art: 15 arts cover 123 to 182, and the sixteenth at 183 to 186 stays as it is.
constexpr size_t kArtsAt = 123, kMaskedArts = 15;
constexpr uint16_t kArtNumberMask = 0x4C1A, kArtLevelMask = 0x0975;
// Ten entries of five bytes run from 187 to 236, the last byte of the record.
constexpr size_t kEntriesAt = 187, kEntries = 10, kEntrySize = 5;
constexpr uint16_t kEntryMask = 0x58E3;

void MaskWord(uint8_t* p, uint16_t mask) {
  StoreLe16(p, LoadLe16(p) ^ mask);
}

}  // namespace

uint16_t NpcRecord::Number() const {
  return LoadLe16(bytes.data());
}

uint16_t NpcRecord::Portrait() const {
  return LoadLe16(bytes.data() + kPortraitAt);
}

uint16_t NpcRecord::Picture() const {
  return LoadLe16(bytes.data() + kPictureAt);
}

std::string NpcRecord::Name() const {
  return LoadFieldText(bytes.data() + kNameAt, kNameWidth);
}

// Needs a descrambled record, since in a scrambled one the name's first byte sits at the far end.
void NpcRecord::DropNameLead() {
  uint8_t& length = bytes[kNameAt];
  if (length == 0) return;
  uint8_t* chars = bytes.data() + kNameCharsAt;
  std::copy(chars + 1, chars + kNameChars, chars);
  chars[kNameChars - 1] = 0;
  // The cap keeps a bad length byte within the field: 5 becomes 4, while 200 becomes 19.
  length = uint8_t(std::min<size_t>(length, kNameChars) - 1);
}

void ScrambleNpcRecord(NpcRecord& record) {
  uint8_t* b = record.bytes.data();
  // Reverses all 20 positions whatever the name's length, so the second call restores them without
  // consulting the length byte.
  std::reverse(b + kNameCharsAt, b + kNameCharsAt + kNameChars);
  for (const WordMask& m : kWordMasks) MaskWord(b + m.at, m.mask);
  for (const LongMask& m : kLongMasks) StoreLe32(b + m.at, LoadLe32(b + m.at) ^ m.mask);
  for (const ByteMask& m : kByteMasks) b[m.at] ^= m.mask;
  for (size_t i = 0; i < kAttributes; ++i) MaskWord(b + kAttributesAt + 2 * i, kAttributeMask);
  for (size_t i = 0; i < kMaskedArts; ++i) {
    MaskWord(b + kArtsAt + 4 * i, kArtNumberMask);
    MaskWord(b + kArtsAt + 4 * i + 2, kArtLevelMask);
  }
  for (size_t i = 0; i < kEntries; ++i) MaskWord(b + kEntriesAt + kEntrySize * i, kEntryMask);
}
