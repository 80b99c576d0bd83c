/*
 * Draws player ships and computer ships through the same helpers, so both look alike apart from
 * effect, name colour and marker. A ship's Draw picks the frame row from its state, draws the
 * sprite and then lays the bow wave over it unless the ship is sunk; names are drawn by a separate
 * call. World positions become screen positions by subtracting the view, and the helpers quietly
 * draw nothing while the surfaces or pictures they need are absent.
 */
#include "features/sea/boat_draw.h"

#include <algorithm>

#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/frame_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_pic.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kWakeScreenW = 800, kWakeScreenH = 600;
constexpr int32_t kNameColumn = 128, kNameWidth = 200;
constexpr uint16_t kNameWhite = 0xFFFF, kNameSideColour = 0xFC00;
constexpr int32_t kGhostEffect = 10;
constexpr uint32_t kWreckShownMs = 4000;

// Each 5-6-5 channel of the destination takes the larger of source and destination.
uint16_t MaxChannels(uint16_t s, uint16_t d) {
  // The channels are compared in place under their masks, with no shifting: 0xF800 over 0x07E0
  // gives 0xFFE0.
  return uint16_t(std::max(s & 0xF800, d & 0xF800) | std::max(s & 0x07E0, d & 0x07E0) |
                  std::max(s & 0x001F, d & 0x001F));
}

// The wake pictures: "AFire" for hull types 5 and 6, "BFire" for 3 and 4, "CFire" else.
size_t WakePictureIndex(uint8_t type, uint8_t wakeFrame) {
  // The pictures lie in pairs by size, two frames each, so the index stays within 0 to 5: type 3
  // with wake frame 3 gives 1 * 2 + 1 = 3.
  const size_t size = (type == 5 || type == 6) ? 0 : (type == 3 || type == 4) ? 1 : 2;
  return size * 2 + (wakeFrame & 1);
}

}  // namespace

uint8_t BoatFrameRow(uint8_t state) {
  if (state == kBoatIdle || state == kBoatSunk) return 2;
  return state == kBoatSailing ? 1 : 0;
}

bool BoatsShown() { return SceneCtrl && SceneCtrl->sceneMode == 0; }

int32_t BoatSpriteEffect(uint8_t type, uint8_t state) {
  // The sunk test binds to type 7 alone; type 8 keeps the effect even as a wreck.
  return (type == 7 && state != kBoatSunk) || type == 8 ? kGhostEffect : 0;
}

uint16_t BoatNameColour(uint8_t zoneSide) { return zoneSide > 1 ? kNameSideColour : kNameWhite; }

void DrawBoatSprite(void* owner, int32_t picture, uint8_t row, uint8_t direction, uint8_t frame,
                    int32_t effect, int32_t screenX, int32_t screenY) {
  if (!MainRole || !FramePic) return;
  // The hit-test point is set to the mouse before the call that receives the owner, so each ship
  // is drawn against the current mouse position.
  HitTestX = MouseX;
  HitTestY = MouseY;
  MainRole->DrawSpritePart(screenX, screenY, owner, picture, row, direction, frame, *FramePic,
                           effect, 0, 1, 0, 0, 0);
}

void DrawBoatWake(uint8_t type, uint8_t wakeFrame, int32_t screenX, int32_t screenY,
                  uint16_t anchorX, uint16_t anchorY, uint16_t boxWidth, uint16_t boxHeight) {
  if (!BoatManager || !FramePic || !FramePic->Pixels) return;
  const auto& wake = BoatManager->wakePictures[WakePictureIndex(type, wakeFrame)];
  if (!wake || !wake->Pixels) return;
  // The wave is clipped to 800 by 600 even on a larger frame, and to the real size on a smaller
  // one. Subtracting the anchor puts that point of the box on the ship's position.
  const auto clipped = ClipBlit(std::min(FramePic->Width, kWakeScreenW),
                                std::min(FramePic->Height, kWakeScreenH), wake->Width,
                                wake->Height, screenX - anchorX, screenY - anchorY,
                                Rect{0, 0, boxWidth, boxHeight});
  if (!clipped) return;
  const Rect& src = clipped->source;
  for (int32_t row = 0; row < src.Height(); ++row) {
    // Pitch counts bytes, so rows are stepped through a byte pointer and the columns through a
    // 16-bit one.
    const auto* from = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(wake->Pixels) + size_t(src.top + row) * size_t(wake->Pitch));
    auto* to = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(FramePic->Pixels) +
                                           size_t(clipped->y + row) * size_t(FramePic->Pitch));
    for (int32_t col = 0; col < src.Width(); ++col) {
      uint16_t& d = to[clipped->x + col];
      // A black wake pixel leaves the sea as it was, so the picture needs no transparent colour.
      d = MaxChannels(from[src.left + col], d);
    }
  }
}

void DrawBoatName(std::string_view name, uint16_t colour, int32_t screenX, int32_t screenY) {
  const int32_t length = int32_t(name.size());
  // Counts 8 pixels for each byte of the name: 10 bytes start at -64 + 24 = 40 pixels left of the
  // ship. A name over 16 bytes makes the second term negative and stays centred.
  DrawMapText(screenX - kNameColumn / 2 + (kNameColumn - 8 * length) / 2, screenY - 20, colour,
              kNameWidth, kMapLabelLineHeight, name);
}

// ---- The player ship ----

uint8_t TVorn_Boat::Draw(int32_t viewX, int32_t viewY) {
  const uint8_t row = BoatFrameRow(state);
  if (hidden || !BoatsShown()) return row;
  DrawBoatSprite(this, picture, row, direction, frame, BoatSpriteEffect(type, state), x - viewX,
                 y - viewY);
  // Ships are drawn only on the open map (mode 0), and every afloat ship there has its wave.
  if (state != kBoatSunk) DrawWake(viewX, viewY);
  // The row is answered even when nothing was drawn, so callers get it for hidden ships too.
  return row;
}

void TVorn_Boat::DrawWake(int32_t viewX, int32_t viewY) {
  DrawBoatWake(type, wakeFrame, x - viewX, y - viewY, anchorX, anchorY, boxWidth, boxHeight);
}

void TVorn_Boat::DrawName(int32_t viewX, int32_t viewY) {
  // A hidden ship's name would show where it lies.
  if (hidden) return;
  DrawBoatName(name, BoatNameColour(zoneSide), x - viewX, y - viewY);
}

// ---- The computer ship ----

uint8_t TVorn_NpcBoat::Draw(int32_t viewX, int32_t viewY) {
  const uint8_t row = BoatFrameRow(state);
  // Tested before BoatsShown, so a wreck also runs out while the scene shows no ships. It is just
  // marked here, because a ship cannot delete itself in the middle of its own draw; its holder has
  // to remove it.
  if (state == kBoatSunk && FrameTimeMs() - sinkTime > kWreckShownMs) {
    markedForRemoval = true;
    return row;
  }
  if (!BoatsShown()) return row;
  DrawBoatSprite(this, picture, row, direction, frame, 0, x - viewX, y - viewY);
  if (state != kBoatSunk) DrawWake(viewX, viewY);
  return row;
}

void TVorn_NpcBoat::DrawWake(int32_t viewX, int32_t viewY) {
  // A computer ship's kind is read on the same scale as a hull type when the wake size is chosen.
  DrawBoatWake(kind, wakeFrame, x - viewX, y - viewY, anchorX, anchorY, boxWidth, boxHeight);
}

void TVorn_NpcBoat::DrawName(int32_t viewX, int32_t viewY) {
  // A negative marker picture means none; the name is drawn either way.
  if (markerPicture >= 0 && CachePicDB && BackSurface) {
    CachePicDB->DrawPicture(markerPicture, *BackSurface, x - viewX - 14, y - viewY - 120, true);
  }
  DrawBoatName(name, kNameWhite, x - viewX, y - viewY);
}
