/*
 * Decodes one packed record at a time from fixed byte offsets. The decoders do not check the
 * length, so the caller must pass at least kSize bytes, as ReadTable does.
 */
#include "world/skills/skill_records.h"

#include <algorithm>
#include <bit>

#include "base/byte_order.h"

namespace {

constexpr size_t kNameField = 31;

float LoadLeFloat(const char* p) {
  // Keeps the bit pattern: 0x3F800000 is 1.0, where a numeric conversion would give 1065353216.
  return std::bit_cast<float>(LoadLe32(p));
}

}  // namespace

KFNameRec KFNameRec::FromBytes(std::string_view bytes) {
  return {LoadLeI32(bytes.data()), LoadFieldText(bytes.data() + 4, kNameField)};
}

KFLearnRec KFLearnRec::FromBytes(std::string_view bytes) {
  KFLearnRec record;
  std::copy_n(bytes.data(), kSize, record.bytes.data());
  return record;
}

KFAtrRec KFAtrRec::FromBytes(std::string_view bytes) {
  const char* p = bytes.data();
  KFAtrRec record;
  record.id = LoadLeI32(p);
  record.fightKind = uint8_t(p[4]);
  // Bytes 7 to 9; bytes 5 and 6 are passed over.
  for (size_t i = 0; i < record.categories.size(); ++i) record.categories[i] = uint8_t(p[7 + i]);
  record.growthA = LoadLeFloat(p + 28);
  record.growthB = LoadLeFloat(p + 32);
  record.growthC = LoadLeFloat(p + 36);
  record.battleValue = int16_t(LoadLe16(p + 64));
  record.specialGroup = uint8_t(p[72]);
  record.artKind = uint8_t(p[73]);
  record.uniqueMark = uint8_t(p[76]);
  return record;
}
