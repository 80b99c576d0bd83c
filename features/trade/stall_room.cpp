/*
 * Decides whether a stall fits at a pixel position and returns the notice to show, or nullptr when
 * it does. The scene mode picks the box of cells and the test for a blocked cell, and modes other
 * than 0 and 1 are refused outright. Placed objects nearby are tested last, once the box is free.
 */
#include "features/trade/stall_room.h"

#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr const char* kStallRoomTooSmall = "这个地方太小了";
constexpr const char* kStallRoomUnfit = "此地不宜摆摊";
constexpr uint16_t kStallRoomBarredScene = 2465;

// The box of cells the stall needs: columns (x - side) / cell .. (x + side) / cell, rows
// y / cell .. (y + depth) / cell, divisions truncating toward zero.
struct StallRoomBox {
  int32_t cell, side, depth;
};

// At x 1000, y 500 this covers columns 860 / 16 = 53 to 1140 / 16 = 71 and rows 31 to 640 / 16 =
// 40, both ends included.
constexpr StallRoomBox kStallRoomMapBox{16, 140, 140};
constexpr StallRoomBox kStallRoomSceneBox{20, 125, 150};
constexpr StallRoomBox kStallRoomRentedSceneBox{20, 140, 140};

template <class Blocked>
bool StallRoomFree(const StallRoomBox& box, int32_t x, int32_t y, Blocked blocked) {
  for (int32_t column = (x - box.side) / box.cell; column <= (x + box.side) / box.cell; ++column) {
    for (int32_t row = y / box.cell; row <= (y + box.depth) / box.cell; ++row) {
      if (blocked(column, row)) return false;
    }
  }
  return true;
}

}  // namespace

const char* StallRoomRefusal(bool rented, int32_t x, int32_t y) {
  // Without a scene controller the mode counts as 0, so the branch for mode 1 can use SceneCtrl
  // unchecked.
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  bool free = false;
  if (mode == 0) {
    free = StallRoomFree(kStallRoomMapBox, x, y, [](int32_t column, int32_t row) {
      // A set bit means blocked. A missing ground drawer blocks every cell and so refuses the
      // stall, while a missing man manager blocks none.
      return !GroundDrawer || GroundDrawer->TestCellBit(column, row) ||
             (ManManager && ManManager->IsItemNpcBlocked(column, row));
    });
  } else if (mode == 1) {
    if (!rented && SceneCtrl->mapNumber == kStallRoomBarredScene) return kStallRoomUnfit;
    free = StallRoomFree(rented ? kStallRoomRentedSceneBox : kStallRoomSceneBox, x, y,
                         [](int32_t column, int32_t row) {
                           // This test takes the row first, the reverse of the map's cell test
                           // above.
                           return !SceneHandle || SceneHandle->IsBlocked(row, column);
                         });
  } else {
    return kStallRoomUnfit;
  }
  if (!free) return kStallRoomTooSmall;
  if (ItemNpcManager && ItemNpcManager->IsNearObject(x, y)) return kStallRoomTooSmall;
  return nullptr;
}
