// The frame picture's field canvas, and the battle screen's depth-sorted drawing steps on it.
#include <vector>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/field_objects.h"
#include "battle/stage/frame_canvas.h"
#include "battle/stage/segment_bar.h"
#include "ui/ports/housing_port.h"
#include "world/scene/scene_handle.h"

namespace {

// Passes the drawing steps on to the frame canvas, the scene handle, the housing port or the
// segment bar. It holds no state and asks for FrameCanvas() at each call, so one instance serves
// every caller and never keeps hold of an earlier canvas.
class FrameField final : public FieldCanvas {
 public:
  void Cell(TMyImage& set, const CellCut& cut, int32_t x, int32_t y) override {
    FrameCanvas().Cell(set, cut, x, y);
  }
  void Text(int32_t x, int32_t y, std::string_view text, uint16_t colour) override {
    FrameCanvas().Text(x, y, text, colour);
  }
  void ItemPicture(uint16_t item, int32_t x, int32_t y) override {
    FrameCanvas().ItemPicture(item, x, y);
  }
  void Picture(const Twb_MemSur& picture, const Rect& part, int32_t x, int32_t y) override {
    FrameCanvas().Picture(picture, part, x, y);
  }
  void Figure(int32_t model, int32_t x, int32_t y) override { FrameCanvas().Figure(model, x, y); }
  void LargeText(int32_t x, int32_t y, std::string_view text, uint16_t colour,
                 uint8_t mode) override {
    FrameCanvas().LargeText(x, y, text, colour, mode);
  }
  void Sprite(int32_t sprite, int32_t x, int32_t y) override { FrameCanvas().Sprite(sprite, x, y); }
  void AdditiveCell(TMyImage& set, const CellCut& cut, int32_t x, int32_t y) override {
    FrameCanvas().AdditiveCell(set, cut, x, y);
  }
  void AdditivePicture(const Twb_MemSur& picture, const Rect& part, int32_t x, int32_t y) override {
    FrameCanvas().AdditivePicture(picture, part, x, y);
  }
  // The scene handle draws an element at its scene point less the offset.
  void SceneElement(int32_t element, int32_t offsetX, int32_t offsetY, uint8_t frame,
                    uint8_t blend) override {
    // Without a scene handle the element is left out. The handle takes the offsets before the
    // element number, the reverse of this method's order.
    if (SceneHandle) SceneHandle->DrawDepthElement(offsetX, offsetY, element, frame, blend);
  }
  void LayoutPiece(int32_t entry, int32_t offsetX, int32_t offsetY, int32_t frame,
                   uint8_t blend) override {
    Reach<HousingPort>().DrawZoneObject(entry, offsetX, offsetY, frame, blend);
  }
  // DrawSegmentBar takes y before x.
  void LifeBar(int32_t x, int32_t y, int32_t value) override { DrawSegmentBar(35, 2, y, x, value); }
};

}  // namespace

// The canvas is made on the first call and lives until the program ends, so callers may keep the
// reference.
FieldCanvas& FrameFieldCanvas() {
  static FrameField canvas;
  return canvas;
}

void TLUMEK::DrawFieldBackdrop() {
  // The leading :: is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function. The same holds for the other forwarding methods below.
  if (BattleState) ::DrawFieldBackdrop(*this, *BattleState, FrameFieldCanvas());
}

void TLUMEK::DrawCellObjects() {
  if (BattleState) ::DrawCellObjects(*this, *BattleState, FrameFieldCanvas());
}

// Hands the free function the layout list in the zone kinds and an empty list otherwise, so the
// housing port is not asked for pieces nobody reads. It does no sorting itself; OrderDrawList has
// to follow before the entries stand in depth order.
void TLUMEK::BuildDrawList() {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  // Only the zone kinds stand the layout drawing's pieces.
  const bool zone = ObjectSourceOf(fight.BattleKind, fight.MapId) == ObjectSource::kZone;
  // This vector owns the entries that the free function sees through a span, so it must outlive
  // that call, and the span must not be kept after it.
  const std::vector<HeadquartersListEntry> layout =
      zone ? Reach<HousingPort>().HeadquartersObjectList() : std::vector<HeadquartersListEntry>{};
  ::BuildDrawList(fight, layout);
}

// The caller's fighter function is only passed through; without a battle it is never called.
void TLUMEK::DrawFieldObjects(const std::function<void(int32_t)>& fighter) {
  if (BattleState) ::DrawFieldObjects(*this, *BattleState, FrameFieldCanvas(), fighter);
}
