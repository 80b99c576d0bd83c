// The headquarters model tables the zone tests lay out from: every model 1 to 162 one piece
// 400 + model on its anchor cell, one cell, placement type 1, except those below.
#pragma once

#include <cstdint>
#include <vector>

#include "features/housing/tests/layout_table_bytes.h"
#include "tests/support/temp_dir.h"

namespace zone_bytes {

inline constexpr uint16_t kZonePieceBase = 400;
inline constexpr uint16_t kGateModel = 76, kWideGateModel = 78, kRugModel = 14, kTopModel = 40;
inline constexpr uint16_t kThreePieceModel = 66;

inline void WriteZoneTables(const TempDir& dir) {
  using layout_bytes::Model;
  std::string pieces;
  for (uint16_t p = 1; p <= 6; ++p) pieces += layout_bytes::PieceRecord(p, 0, 1, 0);
  for (uint16_t m = 1; m <= 162; ++m)
    pieces += layout_bytes::PieceRecord(uint16_t(kZonePieceBase + m), 0, 1, 0);
  dir.Write("pic/rusk_Kbjs.pkb", pieces);
  std::vector<Model> models(163);
  for (uint16_t m = 1; m <= 162; ++m)
    models[m] = Model{1, 1, 1, {{uint16_t(kZonePieceBase + m), 0, 0}}};
  models[kGateModel] = Model{1, 2, 3, {{kZonePieceBase + kGateModel, 0, 0}}};
  models[kWideGateModel] = Model{1, 4, 3, {{kZonePieceBase + kWideGateModel, 0, 0}}};
  models[94] = Model{1, 3, 2, {{kZonePieceBase + 94, 0, 0}}};
  models[kRugModel] = Model{7, 2, 2, {{kZonePieceBase + kRugModel, 0, 0}}};
  models[kTopModel] = Model{4, 2, 1, {{kZonePieceBase + kTopModel, 0, 0}}};
  // Pieces behind, in front of and beside the anchor: they draw out of record order.
  models[kThreePieceModel] = Model{1,
                                   2,
                                   2,
                                   {{kZonePieceBase + kThreePieceModel, 0, 0},
                                    {kZonePieceBase + kThreePieceModel, -1, -1},
                                    {kZonePieceBase + kThreePieceModel, 0, -1}}};
  dir.Write("pic/rusk_Kcbs.pkb", layout_bytes::ModelTable(models));
}

}  // namespace zone_bytes
