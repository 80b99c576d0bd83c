#include <array>
#include <memory>

#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_piece_cache.h"
#include "features/housing/layout/layout_piece_drawing.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kKeyed = 1;

// The pixel correction of a run of pieces: pieces first..last move by (dx, dy).
struct HomePieceShift {
  uint16_t first, last;
  int8_t dx, dy;
};
constexpr HomePieceShift kHomePieceShifts[] = {
    {1, 1, 10, 0},       {3, 3, 10, 0},       {5, 5, 10, 0},       {7, 7, 10, 0},
    {11, 11, 10, 0},     {13, 13, 10, 0},     {15, 15, 10, 0},     {17, 17, 10, 0},
    {25, 28, 10, 0},     {201, 203, 10, 0},   {207, 209, 10, 0},   {412, 413, 10, 0},
    {21, 24, 5, 0},      {401, 401, 5, 0},    {404, 404, 5, 0},    {421, 424, 5, 0},
    {31, 32, -30, -5},   {33, 38, 20, -5},    {102, 102, -10, 0},  {354, 354, -10, 0},
    {358, 358, -10, 0},  {103, 103, 15, -5},  {104, 105, 5, -5},   {343, 343, 5, -5},
    {347, 347, 5, -5},   {106, 106, -5, -5},  {344, 344, -5, -5},  {348, 348, -5, -5},
    {107, 107, 8, 10},   {108, 108, -2, 10},  {111, 111, 0, -5},   {115, 115, 0, -5},
    {304, 304, 0, -5},   {308, 308, 0, -5},   {112, 112, -10, -5}, {116, 116, -10, -5},
    {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20},  {118, 118, 0, -20},
    {204, 206, 10, 15},  {210, 212, 10, 15},  {301, 301, 10, 15},  {305, 305, 10, 15},
    {351, 351, 10, 15},  {355, 355, 10, 15},  {302, 302, 0, 15},   {306, 306, 0, 15},
    {352, 352, 0, 15},   {356, 356, 0, 15},   {303, 303, 10, -5},  {307, 307, 10, -5},
    {321, 322, 25, 5},   {327, 328, 25, 5},   {335, 336, 25, 5},   {323, 324, 25, -10},
    {325, 326, 25, -5},  {331, 332, 20, 5},   {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10},  {345, 345, 20, 10},  {342, 342, 10, 10},  {346, 346, 10, 10},
    {411, 411, 20, 0},   {414, 414, 20, 0},   {442, 442, 20, 0},   {431, 431, 15, 0},
    {432, 432, -15, 0},  {433, 433, 30, 0},   {434, 434, -30, 0},  {441, 441, -30, 0},
    {443, 444, -25, 0},
};

HomePieceShift ShiftOfPiece(uint16_t piece) {
  for (const HomePieceShift& s : kHomePieceShifts)
    if (piece >= s.first && piece <= s.last) return s;
  return {piece, piece, 0, 0};
}

bool ArrangingScene() {
  const int32_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  return mode == 9 || mode == 2;
}

// Where a piece is drawn among the characters (not while arranging).
struct HomePiecePlace {
  int32_t left, top;
  int32_t viewX, viewY;
  int32_t record, layer;
  uint8_t depthBias;
};

// A piece of furniture that the own character stands behind turns see-through, and with it the
// later pieces of its record; the piece under the pointer makes its record the object under
// the mouse (rugs and other hidden records never do).
int32_t DrawAmongCharacters(TTAL_KDraw& layout, const Twb_Mem8bit& picture,
                            const HomePiecePlace& at) {
  Twb_PlainPic& target = *FramePic;
  if (at.record < 0 || at.record >= TTAL_KBuildingNPC::kRecords || !layout.building) {
    target.DrawTo(at.left, at.top, picture, kKeyed);
    return -1;
  }
  TKTAL_CachePic& cache = *layout.cache;
  TTAL_NPCModule& module = layout.building->modules[size_t(at.record)];
  void* object = module.visible ? &module : nullptr;
  const int32_t px = layout.pointerX, py = layout.pointerY;
  const auto drawSeeThrough = [&] {
    if (object)
      target.DrawCheckerHitTo(object, px, py, at.left, at.top, picture);
    else
      target.DrawCheckerTo(at.left, at.top, picture);
    return at.record;
  };
  if (at.record == cache.lastSeeThrough && cache.seeThrough) return drawSeeThrough();
  if (at.layer > 0 &&
      OwnManBehindPiece({at.left, at.top}, picture, at.depthBias, at.viewX, at.viewY)) {
    cache.lastSeeThrough = at.record;
    cache.seeThrough = 1;
    return drawSeeThrough();
  }
  if (object)
    target.DrawHitTo(object, px, py, at.left, at.top, picture, kKeyed);
  else
    target.DrawTo(at.left, at.top, picture, kKeyed);
  return -1;
}

}  // namespace

// The picture of the piece's current frame, its top-left on the screen from its cell, its
// anchoring and its own correction; then tinted while arranging, or with the see-through and
// the pointer's pick while the characters share the scene.
int32_t TTAL_KDraw::DrawPieceAt(int32_t x, int32_t y, int32_t record, int32_t tintGroup,
                                uint16_t tintColour, uint16_t piece, int32_t layer, int32_t cellY,
                                int32_t cellX) {
  if (!cache) return -1;
  if (record != cache->lastSeeThrough) cache->seeThrough = 0;
  const LayoutPieceRecord& info = tables.Piece(piece);
  const uint16_t drawn =
      AnimatedLayoutPiece({randomTable, animationCursor, frameCounter}, piece, info.frames);
  const Twb_Mem8bit& picture = cache->Picture(cache->GetPicture(drawn));
  const MapPoint cell = CellToPixel(LayoutCell{cellX, cellY});
  const HomePieceShift shift = ShiftOfPiece(piece);
  const PieceCorner anchored = AnchorPiece(cell.x - x, cell.y - y, picture, info.anchorMode);
  const int32_t left = anchored.left + shift.dx, top = anchored.top + shift.dy;
  if (!FramePic || picture.Width == 0) return -1;
  if (ArrangingScene()) {
    DrawTintedPiece(*FramePic, picture, left, top, tintGroup * 10 + tintColour);
    return -1;
  }
  return DrawAmongCharacters(*this, picture, {left, top, x, y, record, layer, info.depthBias});
}
