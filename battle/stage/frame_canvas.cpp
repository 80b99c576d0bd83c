// The cell blit of a picture set and the battle text writer are not built yet: the layers
// decide and keep their state every frame, and each primitive logs its wait once.
#include "battle/stage/frame_canvas.h"

#include "base/port.h"
#include "battle/stage/battle_canvas.h"

namespace {

class WaitingFrameCanvas final : public BattleCanvas {
 public:
  void Cell(TMyImage&, const CellCut&, int32_t, int32_t) override { NotBuilt("DrawCell"); }
  void Text(int32_t, int32_t, std::string_view, uint16_t) override {
    NotBuilt("DrawBattleText");
  }
};

}  // namespace

BattleCanvas& FrameCanvas() {
  static WaitingFrameCanvas canvas;
  return canvas;
}
