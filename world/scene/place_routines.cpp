#include "world/scene/place_routines.h"

#include "ui/directions.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Towns whose maps are numbered by the hundred.
constexpr int32_t kHundredTowns[] = {13, 28, 33, 81, 107};
constexpr uint16_t kHarbourMap = 9852, kIslandMap = 9804;
constexpr int32_t kHarbourTown = 98, kIslandTown = 7;

}  // namespace

uint8_t GetFacingDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return uint8_t(FacingBetween(x1, y1, x2, y2));
}

int32_t GetTownNumber(uint16_t map) {
  for (int32_t town : kHundredTowns) {
    if (map / 100 == town) return town;
  }
  if (map % 1000 == 0) return map / 1000;
  if (map == kHarbourMap) return kHarbourTown;
  if (map == kIslandMap) return kIslandTown;
  return -1;
}

int32_t GetSceneTownNumber() {
  return GetTownNumber(SceneCtrl ? SceneCtrl->mapNumber : 0);
}
