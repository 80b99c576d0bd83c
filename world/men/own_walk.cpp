/*
 * Carries out the own man's ground clicks and answers the leap's tests. A click is sorted by walk
 * kind to the man manager or, aboard, to the sea port.
 */
#include "world/men/own_walk.h"

#include <algorithm>

#include "ui/ports/sea_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr int32_t kLeapInnerForce = 5;

}  // namespace

void WalkOwnManTo(WalkKind kind, int32_t x, int32_t y) {
  if (!ManManager || !ManManager->ownMan) return;
  Twb_ManManager& men = *ManManager;
  // His leader's walks move him.
  if (men.ownMan->group && !men.ownMan->groupLeader) return;
  switch (kind) {
    case WalkKind::kMap:
      // The armed leap counts for kMap only; the flag isn't cleared here.
      if (men.leapArmed) {
        men.ClickLeap(x, y);
      } else {
        men.ClickWalkMap(x, y);
      }
      return;
    case WalkKind::kScene:
      men.ClickWalkScene(x, y);
      return;
    case WalkKind::kZone:
      men.ClickWalkLayout(x, y);
      return;
    case WalkKind::kAboard:
      Reach<SeaPort>().SailOwnBoatTo(x, y);
      return;
  }
}

bool OwnRoleCanLeap() {
  if (!wb_Role1) return false;
  const auto wears = [](uint16_t id) {
    return std::any_of(wb_Role1->equip.begin(), wb_Role1->equip.end(),
                       [id](const EquipSlot& slot) { return slot.id == id; });
  };
  // Either item makes inner force irrelevant; without one, 5 points suffice and 4 don't.
  return wears(45307) || wears(26099) || wb_Role1->innerForce >= kLeapInnerForce;
}

int32_t OwnLeapRange() {
  return ManManager ? ManManager->leapRange : 0;
}

bool GroundCellFree(int32_t column, int32_t row) {
  // A set bit means blocked. Without a GroundDrawer no cell counts as free.
  return GroundDrawer && !GroundDrawer->TestCellBit(column, row);
}
