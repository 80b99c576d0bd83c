// The five facility kinds of the sea base: their names, the device items the server counts for
// them, the editor's kind numbers, the wire codes, full values and pictures. The line is the
// kind's line in the building window's list and in the depot window.
#pragma once

#include <array>
#include <cstdint>

struct SeaZoneKind {
  uint8_t line;
  const char* name;
  uint16_t stockItem;  // 49053 + line
  uint8_t editorKind;
  uint8_t wireCode;
  int32_t fullValue;   // the value of a new facility
  uint16_t fullPicture;  // the picture of a new facility
  bool sea;            // stands in water (else on land)
};

constexpr int32_t kSeaZoneKindCount = 5;
constexpr uint8_t kSeaZoneGateKind = 6;  // the water gate's editor kind
constexpr uint8_t kSeaZoneGateCode = 20;

// In line order.
const std::array<SeaZoneKind, kSeaZoneKindCount>& SeaZoneKinds();
// None for an unknown editor kind, wire code or line.
const SeaZoneKind* SeaZoneKindOfEditorKind(uint8_t kind);
const SeaZoneKind* SeaZoneKindOfCode(uint8_t code);
const SeaZoneKind* SeaZoneKindOfLine(int32_t line);
// 0 when the code or kind has no counterpart.
uint8_t EditorKindOfCode(uint8_t code);
uint8_t CodeOfEditorKind(uint8_t kind);
// The picture the editor shows for a loaded facility of the code at the value; 0 for an unknown
// code.
uint16_t SeaZoneEditorPicture(uint8_t code, int32_t value);
