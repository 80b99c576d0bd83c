// Piece and model tables in the layout tables' file format ("pic\\Tal_Kbjs.pkb" and the like),
// for the sample content and the layout tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/housing/layout/layout_model_format.h"
#include "features/housing/layout/layout_models.h"

namespace layout_bytes {

// Builds the layout tables as byte strings. ModelTable turns each Model into bytes through
// ModelRecord and joins them behind a count and a list of lengths, while PieceRecord makes a
// single 9-byte piece record on its own.
inline std::string PieceRecord(uint16_t number, uint8_t anchor, uint8_t frames, uint8_t bias) {
  std::string r;
  AppendLe16(r, number);
  r += char(anchor);
  r += char(frames);
  r += char(bias);
  r.append(4, '\0');
  return r;
}

struct Model {
  uint8_t type = 0, width = 1, height = 1;
  std::vector<ModelPiece> pieces;
};

// A record is 33 fixed bytes and 11 per piece, so a model of two pieces takes 55.
inline std::string ModelRecord(const Model& m) {
  namespace fmt = layout_model_format;
  std::string r;
  r += char(m.type ^ fmt::kTypeMask);
  r.append(20, '\0');
  // The bare masks stand for zero in these two fields, as type 0 above is stored as its mask.
  AppendLe32(r, fmt::kField21Mask);
  AppendLe32(r, fmt::kField25Mask);
  r += char(m.width ^ fmt::kWidthMask);
  r += char(m.height ^ fmt::kHeightMask);
  r += '\0';
  // One byte holds the count, so a model may have at most 255 pieces.
  r += char(m.pieces.size());
  for (const ModelPiece& p : m.pieces) {
    AppendLe16(r, p.piece);
    AppendLe32(r, uint32_t(p.dx));
    AppendLe32(r, uint32_t(p.dy));
    r += '\0';
  }
  return r;
}

// Models 0, 1, ... in order.
inline std::string ModelTable(const std::vector<Model>& models) {
  // The lengths come before the first record, so both parts grow separately and are joined at the
  // end.
  std::string lengths, records;
  for (const Model& m : models) {
    const std::string r = ModelRecord(m);
    AppendLe32(lengths, uint32_t(r.size()));
    records += r;
  }
  std::string table;
  AppendLe16(table, uint16_t(models.size()));
  return table + lengths + records;
}

}  // namespace layout_bytes
