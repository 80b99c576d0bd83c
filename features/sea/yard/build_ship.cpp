#include "features/sea/yard/build_ship.h"

#include "gfx/wb_file.h"

// Until the part table's reader lands the records stay opaque.
struct ShipItemRecord {};

TVorn_BuildShip::TVorn_BuildShip() = default;
TVorn_BuildShip::~TVorn_BuildShip() = default;

void TVorn_BuildShip::HandleMessage(const std::string&) {}
void TVorn_BuildShip::Tick() {}
void TVorn_BuildShip::Draw() {}
void TVorn_BuildShip::MouseDown(int32_t, int32_t) {}
void TVorn_BuildShip::MouseUp(int32_t, int32_t) {}
void TVorn_BuildShip::PressAt(int32_t, int32_t) {}
int32_t TVorn_BuildShip::HitTest(const Rect* rects, int32_t lastIndex, int32_t x, int32_t y) {
  for (int32_t i = 0; i < lastIndex; ++i)
    if (rects[i].Contains(x, y)) return i + 1;
  return -1;
}
bool TVorn_BuildShip::LoadPicture(Twb_Mem8bit&, const std::string&) { return false; }
void TVorn_BuildShip::RefreshStockRow(int32_t) {}
void TVorn_BuildShip::RefreshUpperRow(int32_t) {}
void TVorn_BuildShip::RefreshLowerRow(int32_t) {}
int32_t TVorn_BuildShip::IndexOfShipItem(uint16_t) const { return -1; }
std::string TVorn_BuildShip::PartName(uint16_t) const { return {}; }
int32_t TVorn_BuildShip::PartKind(uint16_t) const { return 0; }
void TVorn_BuildShip::ShowPartPicture(uint16_t) {}
