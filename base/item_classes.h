// Fixed id lists that many item rules share: how a piece's 16-bit value is read (special gear),
// the series of the training-proficiency gear and the materials with their grades.
#pragma once

#include <cstdint>

// 1 attribute gear (packed attributes), 2 condition out of 1000, 3 forged gear (key of a
// server-held record), 4 suit stones, 5 a small family of its own, 6 added training
// proficiency; -1 for every other id.
int32_t GetSpecialGearKind(uint16_t id);
// The series (1..4) of the four proficiency gear items; 0 for every other id.
uint8_t GetSpecialGearIndex(uint16_t id);
// The material kind 1..8 with its grade 1..3; kind and grade 0 for other ids.
uint8_t GetMaterialKind(uint16_t id, int32_t& grade);
// No item is read through its server-held record by these tests: false and kind 0 for every id.
bool IsRecordedItem(uint16_t id, int32_t& kind);
bool HasItemRecord(uint16_t id);
