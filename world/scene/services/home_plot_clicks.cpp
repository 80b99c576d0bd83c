// A press on a plot of a village or town map.
#include <algorithm>

#include "net/msg_sender.h"
#include "net/requests_home.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint8_t kVacantPlotMenu = 5, kBuyPlotConfirm = 0;

}  // namespace

void Tmev_homeHandle::ClearSelection() {
  SelectedPlotIndex = 0;
  SelectedPlot = 0;
  SelectedMap = 0;
  SelectedOwnerId = 0;
  SelectedHasHouse = false;
}

void Tmev_homeHandle::ClickPlot(uint16_t currentMap, int32_t x, int32_t y) {
  ClearSelection();
  // All villages share the areas, so the map decides which village's plot is hit.
  const std::vector<HousePlotPlace>& table = HousePlotTable();
  auto hit = std::find_if(table.begin(), table.end(), [&](const HousePlotPlace& p) {
    return p.map == currentMap && x >= p.left && x < p.right && y >= p.top && y < p.bottom;
  });
  if (hit == table.end()) return;
  SelectedPlotIndex = int32_t(hit - table.begin()) + 1;
  SelectedPlot = hit->plot;
  SelectedMap = hit->map;
  PlotClicked = true;
  OpenPlotCommand();
}

bool Tmev_homeHandle::FindSelectedPlot() {
  auto house = std::find_if(Houses.begin(), Houses.end(), [&](const Rmev_EmptySpace& h) {
    return h.plot == SelectedPlot && h.map == SelectedMap;
  });
  if (house == Houses.end()) return false;
  SelectedOwnerId = house->ownerId;
  SelectedHasHouse = house->kind != 0;
  return true;
}

void Tmev_homeHandle::OpenPlotCommand() {
  if (!FindSelectedPlot()) {
    // The own plot list comes with the question, for the three-plot limit.
    if (MsgSender) HomeSender()->SendLandCommand();
    return AskBuyPlot();
  }
  if (SelectedHasHouse) return;
  if (IsOwnRole(SelectedOwnerId)) {
    MenuKind = kVacantPlotMenu;
    return Reach<HousingPort>().OpenHouseCommandMenu();
  }
  Reach<ChatPort>().AddNotice("此空地不属于你的", 0);
}

bool Tmev_homeHandle::IsOwnRole(int32_t roleId) {
  return wb_Role1 && roleId == wb_Role1->roleId;
}

void Tmev_homeHandle::AskBuyPlot() {
  ConfirmMode = kBuyPlotConfirm;
  Reach<HousingPort>().OpenHousingConfirm();
}
