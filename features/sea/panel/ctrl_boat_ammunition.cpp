/*
 * Keeps the choice of ammunition in line with the supplies. AmmunitionKind, its picture cell and
 * HasAmmunition change here as stock is picked, stepped through or used up.
 */
#include <array>

#include "features/sea/panel/ctrl_boat.h"

namespace {

// The cells of "seaf45" for ammunition kinds 1..6, 26 by 26.
constexpr std::array<Point, TVorn_CtrlBoat::kAmmunitionKinds> kAmmunitionCells = {
    {{70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}}};
constexpr int32_t kAmmunitionCell = 26;

}  // namespace

uint16_t TVorn_CtrlBoat::AmmunitionCount(uint8_t kind) const {
  if (kind < 1 || kind > kAmmunitionKinds) return 0;
  // Kinds count from 1 and follow food and sailors: kind 1 reads index 2, kind 6 index 7.
  return Supplies[size_t(kPanelSupplyFirstAmmunition - 1 + kind - 1)];
}

void TVorn_CtrlBoat::SetAmmunitionPicture() {
  // AmmunitionKind must be 1..6 here, as nothing checks the index. Kind 2 gives the cell (96, 26)
  // to (122, 52).
  const Point cell = kAmmunitionCells[size_t(AmmunitionKind - 1)];
  AmmunitionCell = Rect{cell.x, cell.y, cell.x + kAmmunitionCell, cell.y + kAmmunitionCell};
}

void TVorn_CtrlBoat::SelectFirstAmmunition() {
  // With every kind used up the flag stays false, while the kind and its picture keep their last
  // value.
  HasAmmunition = false;
  for (uint8_t kind = 1; kind <= kAmmunitionKinds; ++kind) {
    if (AmmunitionCount(kind) == 0) continue;
    AmmunitionKind = kind;
    HasAmmunition = true;
    SetAmmunitionPicture();
    return;
  }
}

void TVorn_CtrlBoat::StepAmmunition(int32_t step) {
  if (!HoldsCannon || Loading || !CannonReady()) return;
  // Empty kinds are skipped and the ends do not wrap: from 2 with 3 empty, a step up lands on 4;
  // from 6 it changes nothing.
  for (int32_t kind = AmmunitionKind + step; kind >= 1 && kind <= kAmmunitionKinds; kind += step) {
    if (AmmunitionCount(uint8_t(kind)) == 0) continue;
    AmmunitionKind = uint8_t(kind);
    SetAmmunitionPicture();
    return;
  }
}

void TVorn_CtrlBoat::PreviousAmmunition() {
  StepAmmunition(-1);
}

void TVorn_CtrlBoat::NextAmmunition() {
  StepAmmunition(1);
}

void TVorn_CtrlBoat::SpendAmmunition(uint8_t kind) {
  // Only the six ammunition kinds are spent; another kind byte leaves the counts alone.
  if (AmmunitionCount(kind) == 0) return;
  uint16_t& count = Supplies[size_t(kPanelSupplyFirstAmmunition - 1 + kind - 1)];
  --count;
  // Guarded on its own, since an unsigned count at 0 would wrap to 65535.
  if (ShownAmmunition > 0) --ShownAmmunition;
  if (count == 0) SelectFirstAmmunition();
}
