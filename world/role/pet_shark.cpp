/*
 * Decodes the server's fixed-layout shark record and hands out the one shared copy of it, which is
 * made on the first request.
 */
#include "world/role/pet_shark.h"

#include <cstring>

#include "base/byte_order.h"

namespace {

// Copied with memcpy because the doubles start at offsets such as 38, which are not aligned for a
// direct read.
double LoadSharkDouble(const char* p) {
  double value = 0;
  std::memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

// Offsets 34..37 and 62..73 are not read.
PetSharkRecord PetSharkRecord::Parse(std::string_view bytes) {
  const char* b = bytes.data();
  PetSharkRecord r;
  r.name = LoadFieldText(b, kNameBytes + 1);
  r.id = LoadLeI32(b + 17);
  for (size_t i = 0; i < r.attributes.size(); ++i) r.attributes[i] = uint8_t(b[21 + i]);
  r.fullness = uint8_t(b[25]);
  r.colour = uint8_t(b[26]);
  r.training = LoadLe16(b + 27);
  r.points = uint8_t(b[29]);
  r.resetPillsTaken = uint8_t(b[30]);
  r.qiankunPillsTaken = uint8_t(b[31]);
  r.trainingsToday = uint8_t(b[32]);
  r.gamesToday = uint8_t(b[33]);
  r.valueA = LoadSharkDouble(b + 38);
  r.valueB = LoadSharkDouble(b + 46);
  r.valueC = LoadSharkDouble(b + 54);
  return r;
}

PetSharkRecord& OwnPetShark() {
  if (!PetSharkHolder) PetSharkHolder.Create();
  return *PetSharkHolder;
}
