/*
 * Turns one server record into a SelfMadeArtRec and looks such records up by id, handing back a
 * pointer into the caller's own storage.
 */
#include "world/skills/self_made_art.h"

#include <algorithm>

SelfMadeArtRec SelfMadeArtRec::FromWire(std::string_view bytes) {
  SelfMadeArtRec record;
  const auto byte = [bytes](size_t at) { return uint8_t(bytes[at]); };
  // The low byte comes first: the bytes 0x34, 0x12 give the id 0x1234.
  record.id = uint16_t(byte(0) | byte(1) << 8);
  record.category = byte(2);
  record.kind = byte(3);
  for (size_t i = 0; i < record.lights.size(); ++i) record.lights[i] = byte(4 + i);
  record.sound = byte(8);
  const size_t length = std::min<size_t>(byte(9), kNameBytes);
  record.name = std::string(bytes.substr(10, length));
  return record;
}

const SelfMadeArtRec* FindSelfMadeArt(std::span<const SelfMadeArtRec> records, int32_t id) {
  if (id == 0) return nullptr;
  const auto found =
      std::ranges::find_if(records, [id](const SelfMadeArtRec& r) { return r.id == id; });
  return found == records.end() ? nullptr : &*found;
}
