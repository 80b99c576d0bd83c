// The server's records of children for the street-child registry's tests.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/bytes.h"

// [id 4][look][sex/age][3 worn item ids][name: length byte + 16][state]
inline Bytes KidHead(int32_t id, uint8_t state, const std::string& name = "Kid",
                     uint8_t nameLength = 0) {
  Bytes head;
  head.I32(id).U8(3).U8(0x85).U16(101).U16(103).U16(106);
  head.U8(nameLength ? nameLength : uint8_t(name.size())).Raw(name).Zeros(16 - name.size());
  return head.U8(state);
}

// A child away: [head][route 2][progress seconds 1][costume sprite 2], 35 bytes.
inline std::string AwayRecord(int32_t id, uint8_t state, uint16_t route, uint8_t progress = 0,
                              uint16_t costume = 0) {
  return KidHead(id, state).U16(route).U8(progress).U16(costume).str();
}

// A child on the map: [head][work item 2][work spot 1][x 2][y 2][costume NPC 2], 39 bytes.
inline std::string FollowerRecord(int32_t id, uint8_t state, uint16_t x, uint16_t y,
                                  uint16_t workItem = 0, uint8_t spot = 0) {
  return KidHead(id, state).U16(workItem).U8(spot).U16(x).U16(y).U16(0).str();
}
