/*
 * Derives a city code by integer division, trying the hundreds before whole thousands and two
 * single maps: 1300 gives 13, 2000 gives 2.
 */
#include "world/role/rules/city_code.h"

#include "world/scene/scene_ctrl.h"

int32_t CityCodeOfMap(uint16_t map) {
  switch (map / 100) {
    case 13:
    case 28:
    case 33:
    case 81:
    case 107:
      return map / 100;
    default:
      break;
  }
  if (map % 1000 == 0) return map / 1000;
  if (map == 9852) return 98;
  if (map == 9804) return 7;
  return -1;
}

int32_t CurrentCityCode() {
  return SceneCtrl ? CityCodeOfMap(SceneCtrl->mapNumber) : -1;
}
