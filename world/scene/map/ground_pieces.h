// The coast and cliff pieces laid over the ground cells of a normal map, cut from two sprite
// sheets by the cells' piece codes. Each piece is drawn colour-keyed at its cell's screen
// position plus an offset; pieces reach beyond their cell, so rows and columns around the view
// are drawn as well.
#pragma once

#include <cstdint>
#include <optional>

#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "world/scene/normal_map.h"

struct SheetPiece {
  Rect source;
  int32_t offsetX = 0, offsetY = 0;
};

// The view a frame of the ground is drawn for.
struct GroundView {
  int32_t viewX = 0, viewY = 0;  // the map pixel at the view's top-left corner
  int32_t cellX = 0, cellY = 0;  // the map cell there
  int32_t visibleColumns = 0, visibleRows = 0;
};

// The piece of coast code v; none for 0, 46, 92 and the codes of no group.
std::optional<SheetPiece> CoastPiece(uint8_t v);
// The piece of cliff code v on the cliff sheet, which depends on the cliff code two rows
// below; none for 0, codes of 46 and above and the codes of no group.
std::optional<SheetPiece> CliffPiece(uint8_t v, uint8_t below);
// The piece of cliff code v on the sheet of flowing maps.
std::optional<SheetPiece> FlowingCliffPiece(uint8_t v);

void DrawCoastPieces(Twb_PlainPic& target, const NormalMap& map, const Twb_MemSur& sheet,
                     const GroundView& view);
void DrawCliffPieces(Twb_PlainPic& target, const NormalMap& map, const Twb_MemSur& sheet,
                     const GroundView& view, bool flowing);
