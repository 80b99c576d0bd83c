// The pictures that stand in for work-area objects: on the farm maps 95xx a plot shows what
// grows on it; elsewhere trees, stones and plots show their state in the work area.
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kFarmPlots = 20;
// A plot's state is itself the number of its picture, so states 1 to 17 are drawn, while 0 and
// anything from 18 up leave the object as it is.
constexpr uint8_t kNoPlotPicture = 18;
enum WorkPicture : int32_t { kDropStone = 0, kTreeStump = 12, kSmallStump = 13 };

// The crop value of what grows on a plot: 0 .. 11 name work pictures 0 .. 11, 12 .. 40 work
// pictures 18 .. 46.
int32_t CropValue(uint16_t item) {
  const auto in = [item](int32_t first, int32_t last) { return item >= first && item <= last; };
  if (in(16121, 16125) || item == 44201 || item == 44231 || in(59601, 59630) || in(59634, 59663) ||
      in(59667, 59696))
    return 9;
  switch (item) {
    case 44202:
      return 8;
    case 44203:
      return 6;
    case 44204:
      return 11;
    case 44205:
      return 7;
    case 44211:
      return 10;
    case 44229:
      return 18;
    default:
      break;
  }
  // The ranges map onto runs of values that may overlap: 44218 to 44221 give 12 to 15, and 44222
  // to 44228 give 12 to 18 again.
  if (in(44218, 44221)) return item - 44206;
  if (in(44222, 44228)) return item - 44210;
  // 55001 to 55003 give 16 to 18, and the next range goes on from there, with 55028 giving 19.
  if (in(55001, 55003)) return item - 54985;
  if (in(55028, 55048)) return item - 55009;
  return 0;
}

int32_t CropPicture(int32_t crop) {
  // Crop 11 stays picture 11 and crop 12 becomes 18. The six numbers skipped include the two stump
  // pictures, 12 and 13.
  return crop <= 11 ? crop : crop + 6;
}

}  // namespace

void TRusk_Draw::DrawWorkArea(TRusk_Com& def, int32_t number, int32_t x, int32_t y) {
  const auto draw = [this](int32_t picture, int32_t px, int32_t py) {
    const auto& pic = workPictures[size_t(picture)];
    if (pic && FramePic) FramePic->DrawTo(px, py, *pic, 1);
  };
  const int32_t ownMap = GetOwnMan() ? GetOwnMan()->map : 0;
  // Integer division makes this true for maps 9500 to 9599. Without an own man the map counts as
  // 0, and the scene branch below is used.
  if (ownMap / 100 == 95) {
    if (drawingObject < 1 || drawingObject > kFarmPlots) return;
    const WorkPlot plot = Reach<HousingPort>().Plot(drawingObject);
    if (plot.state == 0 || plot.state >= kNoPlotPicture) return;
    draw(plot.state, x, y);
    draw(CropPicture(CropValue(plot.item)), x + 24, y);
    def.Hidden = 1;
    return;
  }
  if (!SceneCtrl || SceneCtrl->sceneMode != 0) return;
  // x and y are relative to the view, while work spots are looked up by map position, so the view
  // offset is added first.
  const int32_t mapX = x + view.viewX, mapY = y + view.viewY;
  if (number >= 3545 && number <= 3549) {
    const int32_t spot = Reach<HousingPort>().FindWorkAreaSpot(mapX, mapY, 1);
    // A tree stays only if its spot is found and flagged. With no spot found, the stump is still
    // drawn, unlike for the stones below, where a missing spot leaves the object alone.
    if (spot > 0 && Reach<HousingPort>().WorkSpotFlag(1, spot)) return;
    draw(number <= 3547 ? kTreeStump : kSmallStump, x + 48, y + 144);
    def.Hidden = 1;
  } else if (number >= 3555 && number <= 3557) {
    const int32_t spot = Reach<HousingPort>().FindWorkAreaSpot(mapX, mapY, 3);
    if (spot <= 0 || Reach<HousingPort>().WorkSpotFlag(3, spot)) return;
    draw(kDropStone, x, y + 24);
    def.Hidden = 1;
  } else if (number >= 3558 && ownMap != 9804) {
    // These objects get no picture of their own here: a found spot without its flag only hides
    // them.
    const int32_t spot = Reach<HousingPort>().FindWorkAreaSpot(mapX, mapY, 2);
    if (spot > 0 && !Reach<HousingPort>().WorkSpotFlag(2, spot)) def.Hidden = 1;
  }
}
