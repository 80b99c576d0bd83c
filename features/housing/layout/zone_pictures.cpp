/*
 * Turns one placed piece into pixels: its number is adapted to the battle and the animation, then
 * drawn as a beast sprite or as a cached picture anchored to its cell. The cache carries state
 * between calls, the last beast's cell and the record shown see-through, so a piece's look depends
 * on the pieces drawn before it. Outside modes 2 and 7 drawing also does the mouse picking, by
 * handing the record's module to the hit-testing draw calls.
 */
#include "features/housing/layout/zone_pictures.h"

#include <memory>
#include <string>

#include "base/port.h"
#include "features/housing/layout/layout_piece_drawing.h"
#include "features/housing/layout/zone_draw_tables.h"
#include "features/housing/layout/zone_layout.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/files.h"
#include "ui/ports/shell_port.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kZoneBattleMode = 2, kZoneAloneMode = 7;
constexpr uint8_t kZoneKeyed = 1;
constexpr int32_t kBeastReach = 5;  // cells right and below a beast's that stay see-through
constexpr int32_t kBeastStanding = 2, kBeastFacing = 0;
constexpr int32_t kDefenceEffectsOption = 91;
constexpr int32_t kTenthFirstEntry = 24;

uint8_t ZoneSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// The battle shows the standing gate (304 as 303) and the idle traps (705-708 as 701-704).
uint16_t BattlePiece(uint16_t piece) {
  if (piece == 304) return 303;
  if (piece >= 705 && piece <= 708) return uint16_t(piece - 4);
  return piece;
}

// The falling rock of a battle (912) drops with the frame counter.
int32_t FallingRockDrop(uint16_t piece, uint8_t mode, uint8_t frameCounter) {
  // The drop runs from -180 at frame 0 through 0 at frame 18 to 810 at frame 99.
  return mode == kZoneBattleMode && piece == 912 ? 10 * frameCounter - 180 : 0;
}

// Opening an archive that is not there would make an empty one.
std::unique_ptr<Twb_MrgFile> OpenExistingArchive(const char* name) {
  return platform::FileExists(DataRoot + name) ? OpenOptionalArchive(name) : nullptr;
}

}  // namespace

TKRusk_CachePic::TKRusk_CachePic(TRusk_KDraw& layout)
    : LayoutPieceCache(
          {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg", "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"},
          Missing::kEmptyPicture),
      layout_(layout) {}

bool TKRusk_CachePic::NearBeast(int32_t cellX, int32_t cellY) const {
  // Cell (0, 0) counts as no beast.
  if (beastCellX == 0 && beastCellY == 0) return false;
  const int32_t dx = cellX - beastCellX, dy = cellY - beastCellY;
  // A beast at (40, 50) covers columns 40 to 45 and rows 50 to 55; (39, 50) gives dx -1 and is
  // outside.
  return dx >= 0 && dx <= kBeastReach && dy >= 0 && dy <= kBeastReach;
}

void TKRusk_CachePic::DrawBeastSprite(const ZonePieceDraw& d, int32_t beastRecord) {
  const MapPoint cell = layout_.CellToPixel(d.cellX, d.cellY);
  const int32_t sx = cell.x - d.viewX, sy = cell.y - d.viewY;
  TRusk_KBuildingNPC& building = *layout_.building;
  building.currentModel = building.ZoneModelAt(d.record);
  building.labelX = sx;
  building.labelY = sy;
  const uint8_t mode = ZoneSceneMode();
  void* object = mode == kZoneAloneMode || mode == kZoneBattleMode
                     ? nullptr
                     : layout_.ModuleOfRecord(d.record);
  const HolyBeastRecord beast = Reach<ShellPort>().HolyBeast(beastRecord);
  if (MainRole && FramePic) {
    // The sprite call takes no pointer position, so it is left in these globals first; the piece
    // calls in DrawPiece get it as arguments.
    HitTestX = layout_.pointerX;
    HitTestY = layout_.pointerY;
    MainRole->DrawSpritePart(sx, sy, object, beast.picture, kBeastStanding, kBeastFacing,
                             layout_.frameCounter, *FramePic, 0, 0, 1, 1, 0, 0);
  }
  // Set even when no sprite could be drawn. Only pieces drawn after the beast are compared with
  // this cell, until the next beast replaces it.
  beastCellX = d.cellX;
  beastCellY = d.cellY;
}

int32_t TKRusk_CachePic::DrawPiece(const ZonePieceDraw& d) {
  // See-through drawing lasts for an unbroken run of one record's pieces. With records 7, 7, 9, 7
  // the 9 clears the flag, so the last 7 is tested against the own man again.
  if (d.record != seeThroughRecord) seeThrough = 0;
  const uint8_t mode = ZoneSceneMode();
  // Mapped before the table lookup, so in battle piece 705 takes the frames, anchor and shift of
  // 701.
  const uint16_t piece = mode == kZoneBattleMode ? BattlePiece(d.piece) : d.piece;
  const LayoutPieceRecord& info = layout_.tables.Piece(piece);
  const uint16_t drawn = AnimatedLayoutPiece(
      {layout_.randomTable, layout_.animationCursor, layout_.frameCounter}, piece, info.frames);
  // Tested on the animated number, not the stored one. A beast returns here, without see-through
  // handling or defence effects.
  if (const int32_t beast = BeastRecordOfSprite(drawn)) {
    DrawBeastSprite(d, beast);
    return -1;
  }
  const Twb_Mem8bit& picture = Picture(GetPicture(drawn));
  const MapPoint cell = layout_.CellToPixel(d.cellX, d.cellY);
  PieceCorner at = AnchorPiece(cell.x - d.viewX, cell.y - d.viewY, picture, info.anchorMode);
  const ZonePieceShift shift = ZonePieceShiftOf(piece);
  at.left += shift.dx;
  at.top += shift.dy + FallingRockDrop(piece, mode, layout_.frameCounter);
  int32_t result = -1;
  // A picture without width draws nothing, but the defence effects below still run.
  if (FramePic && picture.Width > 0) {
    Twb_PlainPic& target = *FramePic;
    if (mode == kZoneAloneMode || mode == kZoneBattleMode) {
      // Tens and units join into one tint number: 2 and 3 give 23.
      DrawTintedPiece(target, picture, at.left, at.top, d.tintTens * 10 + d.tintUnits);
    } else {
      // Near a beast nothing is picked: the beast's sprite answers the pointer there.
      const bool nearBeast = NearBeast(d.cellX, d.cellY);
      void* object = nearBeast ? nullptr : layout_.ModuleOfRecord(d.record);
      const int32_t px = layout_.pointerX, py = layout_.pointerY;
      const auto drawSeeThrough = [&] {
        // A see-through piece still answers the pointer when it has a module.
        if (object)
          target.DrawCheckerHitTo(object, px, py, at.left, at.top, picture);
        else
          target.DrawCheckerTo(at.left, at.top, picture);
        return d.record;
      };
      // Later pieces of the record follow its first see-through piece without a new test, even if
      // they do not cover the man themselves.
      if (d.record == seeThroughRecord && seeThrough) {
        result = drawSeeThrough();
      } else if (d.layer > 0 && IsHoverPiece(piece) &&
                 OwnManBehindPiece(at, picture, info.depthBias, d.viewX, d.viewY)) {
        seeThroughRecord = d.record;
        seeThrough = 1;
        result = drawSeeThrough();
      } else if (nearBeast) {
        // The same checker pattern, but the result stays -1 because the own man is not the cause.
        target.DrawCheckerTo(at.left, at.top, picture);
      } else if (object) {
        target.DrawHitTo(object, px, py, at.left, at.top, picture, kZoneKeyed);
      } else {
        target.DrawTo(at.left, at.top, picture, kZoneKeyed);
      }
    }
  }
  // Drawn after the piece so that the effects lie over it, and chosen by the battle's piece number
  // rather than the animation frame.
  if (Reach<ShellPort>().RoleOption(kDefenceEffectsOption) != 0)
    layout_.DrawDefenceEffects(piece, at.left, d.state, at.top);
  return result;
}

void TRusk_KDraw::LoadPictures() {
  cache = std::make_unique<TKRusk_CachePic>(*this);
  const std::unique_ptr<Twb_MrgFile> pieces = OpenExistingArchive("pic\\KComMrg.Mrg");
  marker = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(pieces.get(), "Mark12", *marker);
  const std::unique_ptr<Twb_MrgFile> effects = OpenExistingArchive("pic\\Tenth.mrg");
  for (size_t i = 0; i < effectPictures.size(); ++i) {
    // The picture object is made before loading, so no entry of the array is left null.
    effectPictures[i] = std::make_unique<Twb_Mem8bit>();
    const std::string name = std::to_string(kTenthFirstEntry + int32_t(i));
    LoadKeyedPicture(effects.get(), name.c_str(), *effectPictures[i]);
  }
}

void* TRusk_KDraw::ModuleOfRecord(int32_t record) const {
  if (!building) return nullptr;
  const uint16_t model = building->ZoneModelAt(record);
  // A record outside the slot reads as model 0, whose module is not filled, so the answer is null.
  return model < building->modules.size() ? building->modules[model].get() : nullptr;
}
