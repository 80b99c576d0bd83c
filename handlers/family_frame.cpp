/*
 * Reads a family message through one cursor and picks the case that handles it. The readers share
 * one position and move it as they go, so a case must call them in the order of the fields.
 * RunFamily starts a new cursor behind the sub-code for each message.
 */
#include "handlers/family_frame.h"

#include <cstring>

#include "base/byte_order.h"
#include "handlers/payload_fields.h"

std::string_view FamilyBody::Take(size_t size) {
  const std::string_view field = Slice(body_, at_, size);
  // Moved only after Slice succeeds, so a read past the end leaves the cursor where it was.
  at_ += size;
  return field;
}

uint8_t FamilyBody::Byte() {
  return uint8_t(Take(1)[0]);
}

uint16_t FamilyBody::Word() {
  return LoadLe16(Take(2).data());
}

int32_t FamilyBody::Long() {
  return LoadLeI32(Take(4).data());
}

int32_t FamilyBody::Id() {
  const size_t at = at_;
  const int32_t id = IdAt(body_, at);
  at_ = at + 4;
  return id;
}

double FamilyBody::Double() {
  const std::string_view bytes = Take(8);
  const uint64_t bits = uint64_t(LoadLe32(bytes.data())) | uint64_t(LoadLe32(bytes.data() + 4)) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string FamilyBody::ShortText(size_t width) {
  const uint8_t length = Byte();
  const std::string_view field = Take(width);
  // With width 16 and length 20, substr clamps the text to 16 bytes, and the cursor has passed 17.
  return std::string(field.substr(0, length));
}

std::string FamilyBody::ByteText() {
  const uint8_t length = Byte();
  return std::string(Take(length));
}

std::string FamilyBody::Rest() {
  return std::string(Take(Remaining()));
}

void FamilyBody::Skip(size_t count) {
  Take(count);
}

void RunFamily(std::string_view payload, std::span<const SubCodeRow> table) {
  if (payload.empty()) return;
  const uint8_t sub = uint8_t(payload[0]);
  for (const SubCodeRow& row : table) {
    // The first matching row ends the search, so where ranges overlap the earlier row wins.
    if (sub < row.first || sub > row.last) continue;
    FamilyBody body(payload.substr(1));
    row.run(sub, body);
    return;
  }
}
