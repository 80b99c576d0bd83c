/*
 * Translates between the numberings of the five facility kinds and picks the editor's picture for
 * a value. The lookups search one constant table and return pointers into it, or null.
 */
#include "features/sea/base/sea_zone_kinds.h"

namespace {

// Keep the rows in line order, since SeaZoneKindOfLine uses the line as the index.
constexpr std::array<SeaZoneKind, kSeaZoneKindCount> kSeaZoneKindTable = {{
    {0, "炮塔碉堡", 49053, 4, 30, 5000, 41201, false},
    {1, "炮台", 49054, 5, 40, 2000, 41200, false},
    {2, "水闸门", 49055, 6, 20, 10000, 41195, true},
    {3, "大水雷", 49056, 2, 50, 100, 41193, true},
    {4, "小水雷", 49057, 3, 60, 100, 41194, true},
}};

// Pictures of a damaged fort and gate: the picture holds while the value is above the bound.
struct SeaZonePictureBand {
  uint8_t code;
  int32_t above;
  uint16_t picture;
};
// Order matters within a code, as the first bound exceeded wins. A fort at 2501 shows 41201, at
// 2500 it shows 41202 and at 500 it shows 41203.
constexpr SeaZonePictureBand kSeaZoneEditorBands[] = {
    {30, 2500, 41201}, {30, 500, 41202}, {30, INT32_MIN, 41203},
    {20, 5000, 41195}, {20, 1000, 41197}, {20, INT32_MIN, 41199},
};

}  // namespace

const std::array<SeaZoneKind, kSeaZoneKindCount>& SeaZoneKinds() { return kSeaZoneKindTable; }

const SeaZoneKind* SeaZoneKindOfEditorKind(uint8_t kind) {
  for (const SeaZoneKind& k : kSeaZoneKindTable)
    if (k.editorKind == kind) return &k;
  return nullptr;
}

const SeaZoneKind* SeaZoneKindOfCode(uint8_t code) {
  for (const SeaZoneKind& k : kSeaZoneKindTable)
    if (k.wireCode == code) return &k;
  return nullptr;
}

const SeaZoneKind* SeaZoneKindOfLine(int32_t line) {
  if (line < 0 || line >= kSeaZoneKindCount) return nullptr;
  return &kSeaZoneKindTable[size_t(line)];
}

uint8_t EditorKindOfCode(uint8_t code) {
  const SeaZoneKind* k = SeaZoneKindOfCode(code);
  // Editor kinds run from 2 to 6, so 0 cannot be mistaken for one.
  return k ? k->editorKind : 0;
}

uint8_t CodeOfEditorKind(uint8_t kind) {
  const SeaZoneKind* k = SeaZoneKindOfEditorKind(kind);
  return k ? k->wireCode : 0;
}

uint16_t SeaZoneEditorPicture(uint8_t code, int32_t value) {
  for (const SeaZonePictureBand& band : kSeaZoneEditorBands)
    if (band.code == code && value > band.above) return band.picture;
  // Kinds without bands, the cannon and the mines, keep their full picture at any value.
  const SeaZoneKind* k = SeaZoneKindOfCode(code);
  return k ? k->fullPicture : 0;
}
