// A vehicle on screen: its sprite, its departure countdown and the label under the mouse.
#include <string>

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "gfx/wb_tpu_chin.h"
#include "world/scene/carts/cart.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kLabelYellow = 0xFFE0, kLabelWhite = 0xFFFF;

}  // namespace

void TVorn_Cart::Draw(int32_t viewX, int32_t viewY) {
  const uint32_t now = wb_NowTime;
  if (SceneCtrl && SceneCtrl->sceneMode == 0 && MainRole && FramePic) {
    // The mouse rests on the vehicle when it lies on one of its drawn pixels.
    HitTestX = MouseX;
    HitTestY = MouseY;
    MainRole->DrawSpritePart(X - viewX, Y - viewY, this, Picture, Moving ? 1 : 2, Facing, Frame,
                             *FramePic, 0, 0, 1, 1, 0, 0);
  }
  // Counts down by one for each draw at least a second late, and restarts from now: after 3500 ms
  // without drawing it loses one second, not three. It stops at 0.
  if (!Moving && AtStation && now - CountdownTime > 1000 && Countdown > 0) {
    --Countdown;
    CountdownTime = now;
  }
}

void TVorn_Cart::DrawLabel(const TVorn_CartManager& manager, int32_t viewX, int32_t viewY) const {
  const CartLine* line = FindCartLine(Line);
  if (!line || !TextRenderer || !BackSurface) return;
  const int32_t x = X - viewX - 50, y = Y - viewY - 120;
  // Rows sit at fixed heights of 20 pixels, so a row left out leaves a gap and the others do not
  // move up.
  const auto draw = [&](int32_t row, int32_t colour, int32_t width, const std::string& text) {
    TextRenderer->DrawText(x, y + 20 * row, 0, colour, 0, width, kMapLabelLineHeight, text,
                           *BackSurface, 1);
  };
  draw(0, kLabelYellow, 200, std::string(line->name) + "  第 " + std::to_string(Run) + " 班");
  // The position code is turned into a station number and moved on by one: code 5 is station 3, so
  // n = 4 and the fourth text is shown. Past the last station n exceeds the list and the row is
  // left out.
  const int32_t n = StationOfPosition(manager.PositionOfStation(Station, Line, Stretch)) + 1;
  if (n >= 1 && size_t(n) <= line->stations.size()) {
    draw(1, kLabelYellow, 160, std::string("下一站：") + line->stations[size_t(n) - 1]);
  }
  draw(2, kLabelYellow, 160,
       std::string(IsFerryLine(Line) ? "船内人数： " : "车内人数： ") +
           std::to_string(PassengerCount()) + " 人");
  // Zero still counts as a time to show, since Draw holds the countdown there until the vehicle
  // leaves. At the terminal no departure is announced.
  if (AtStation && Countdown >= 0 && NotAtTerminal) {
    draw(3, kLabelWhite, 160, "约 " + std::to_string(Countdown) + " 秒过后出发");
  }
}
