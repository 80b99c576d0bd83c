// The layers' cells go through the picture set's keyed plain blit; the battle text writer is not
// built yet, so each text logs its wait once.
#include "battle/stage/frame_canvas.h"

#include "base/port.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/my_image.h"

namespace {

class FramePictureCanvas final : public BattleCanvas {
 public:
  void Cell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    set.DrawCell(c.row, c.column, c.originX, c.originY, c.width, c.height, x, y, 1, 0);
  }
  void Text(int32_t, int32_t, std::string_view, uint16_t) override {
    NotBuilt("DrawBattleText");
  }
};

}  // namespace

BattleCanvas& FrameCanvas() {
  static FramePictureCanvas canvas;
  return canvas;
}
