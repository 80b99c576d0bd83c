/*
 * Builds the bytes of a role record from parts kept as zero-filled strings of fixed size, so a
 * caller sets just the fields it needs. The setters write little-endian numbers in place through
 * PutLe, at a raw offset or at one worked out from an attribute code or an entry number. The
 * record methods then join the parts in the order each message wants and change nothing, so one
 * object can give several records.
 */
#include "tests/support/role_record_bytes.h"

namespace {

// Writes the low `width` bytes of the value, lowest first: 2000 (0x07D0) in two bytes becomes D0
// 07. Higher bits are dropped, and at() throws past the end, so a write never grows a block. The
// width must not exceed 8, the bytes of the value.
void PutLe(std::string& bytes, size_t at, uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) bytes.at(at + i) = char(value >> (8 * i));
}

void AppendItem(std::string& out, const WireItem& item) {
  std::string bytes(5, '\0');
  PutLe(bytes, 0, item.id, 2);
  PutLe(bytes, 2, item.value, 2);
  bytes[4] = char(item.variant);
  out += bytes;
}

// The plain codes of the attribute block: offset and width.
struct BlockField {
  uint8_t code;
  uint16_t at;
  uint8_t width;
};
// Rows run by offset, not by code: 75 at 164 stands before 73 at 166.
constexpr BlockField kFields[] = {
    {21, 0, 2},    {22, 2, 2},    {23, 4, 4},    {24, 8, 4},    {25, 12, 2},   {26, 14, 2},
    {27, 16, 4},   {28, 20, 4},   {30, 24, 1},   {31, 25, 1},   {32, 26, 1},   {33, 27, 1},
    {34, 28, 1},   {35, 29, 1},   {36, 30, 1},   {37, 31, 1},   {40, 32, 2},   {41, 34, 4},
    {42, 38, 4},   {43, 42, 4},   {44, 46, 4},   {45, 50, 4},   {46, 54, 4},   {47, 58, 4},
    {48, 62, 4},   {50, 66, 2},   {51, 68, 2},   {52, 70, 1},   {54, 73, 1},   {55, 74, 4},
    {56, 78, 1},   {57, 79, 4},   {58, 83, 4},   {60, 87, 4},   {61, 91, 4},   {64, 145, 1},
    {65, 146, 2},  {66, 148, 4},  {67, 152, 4},  {68, 156, 4},  {69, 160, 2},  {70, 162, 2},
    {75, 164, 2},  {73, 166, 1},  {74, 167, 4},  {80, 171, 2},  {81, 173, 4},  {82, 177, 1},
    {83, 178, 4},  {84, 182, 1},  {170, 303, 2}, {171, 305, 4}, {172, 309, 2}, {173, 311, 4},
    {175, 315, 1}, {180, 316, 1}, {230, 516, 1}, {231, 517, 1}, {250, 518, 1}, {251, 519, 1},
    {252, 520, 4}, {253, 524, 4}, {254, 528, 4}, {255, 532, 4}, {247, 536, 4}, {248, 540, 4},
    {249, 544, 4}, {238, 548, 1}, {239, 549, 1}, {245, 550, 1}, {246, 551, 4},
};
// Lets values down to -2000 travel as unsigned numbers: -5 is written as 1995.
constexpr int64_t kWireOffset = 2000;

}  // namespace

RoleRecordBytes::RoleRecordBytes()
    : manBlock(kManBlockSize, '\0'), block(kBlockSize, '\0'), trailer(kTrailerSize, '\0') {
  // A role value of 0 is 2000 in these two fields; left as zero bytes they would stand for -2000.
  Attribute(69, 0);
  Attribute(80, 0);
}

RoleRecordBytes& RoleRecordBytes::Block(size_t at, uint64_t value, size_t width) {
  PutLe(block, at, value, width);
  return *this;
}
RoleRecordBytes& RoleRecordBytes::Trailer(size_t at, uint64_t value, size_t width) {
  PutLe(trailer, at, value, width);
  return *this;
}
RoleRecordBytes& RoleRecordBytes::Man(size_t at, uint64_t value, size_t width) {
  PutLe(manBlock, at, value, width);
  return *this;
}

bool RoleRecordBytes::Attribute(uint8_t code, int64_t value) {
  for (const BlockField& f : kFields) {
    if (f.code != code) continue;
    if (code == 69 || code == 80) value += kWireOffset;
    Block(f.at, uint64_t(value), f.width);
    return true;
  }
  return false;
}

RoleRecordBytes& RoleRecordBytes::Condition(size_t number, int16_t value) {
  // Number 20 lands at 95 + 40 = 135 and number 21 at 865 in the extension. Number 27, at 877, is
  // the last that fits the 879 bytes.
  const size_t at =
      number < 21 ? kConditionsAt + 2 * number : kMoreConditionsAt + 2 * (number - 21);
  return Block(at, uint16_t(value), 2);
}

RoleRecordBytes& RoleRecordBytes::Skill(size_t entry, uint16_t id, uint16_t level, int32_t exp) {
  // Entries are nine bytes, of which the first is left as it was. Entry 15 ends at 461, where the
  // life skills begin, so entry 16 moves on to 559. Entry 49 is the last before the further
  // conditions at 865; a higher one would overwrite them without throwing.
  const size_t at = entry < 16 ? kSkillsAt + 9 * entry : kMoreSkillsAt + 9 * (entry - 16);
  return Block(at + 1, level, 2).Block(at + 3, uint32_t(exp), 4).Block(at + 7, id, 2);
}

RoleRecordBytes& RoleRecordBytes::LifeSkill(size_t index, uint8_t level) {
  // Only the level byte of each five is written. Index 10 is the last: 11 would fall on 516, the
  // place of code 230.
  return Block(kLifeSkillsAt + 5 * index, level, 1);
}

std::string RoleRecordBytes::Record() const {
  std::string out = ItemList();
  for (const WireItem& item : worn) AppendItem(out, item);
  return out + manBlock + block + trailer;
}

std::string RoleRecordBytes::RoleRecord() const {
  std::string out = ItemList();
  for (const WireItem& item : worn) AppendItem(out, item);
  return out + block + trailer;
}

std::string RoleRecordBytes::DeathRecord() const {
  return ItemList() + block;
}

std::string RoleRecordBytes::AttributeRecord() const {
  return manBlock + block;
}

std::string RoleRecordBytes::ItemList() const {
  // The count has two bytes, so the list must stay below 65536 items; an empty list is two zero
  // bytes.
  std::string out(2, '\0');
  PutLe(out, 0, items.size(), 2);
  for (const WireItem& item : items) AppendItem(out, item);
  return out;
}

std::string RoleRecordBytes::Message(uint32_t gameTime) const {
  std::string time(4, '\0');
  PutLe(time, 0, gameTime, 4);
  return time + Record();
}
