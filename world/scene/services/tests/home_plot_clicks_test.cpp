// Presses on the plots of village and town maps: which plot is hit, and what a free, an own
// vacant, another's and a built plot lead to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kOwnId = 10001;

struct HousingWindows final : public HousingPort, public ChatPort {
  void OpenHousingConfirm() override { opened.push_back("confirm"); }
  void OpenHouseCommandMenu() override { opened.push_back("menu"); }
  void AddNotice(const std::string& text, int32_t colour) override {
    opened.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> opened;
};

class HomePlotClicksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().SetRoleId(kOwnId);
    Commute.Create();
    MsgSender.Create();
    windows = &LayerAnswer<HousingPort, ChatPort>(std::make_unique<HousingWindows>());
  }
  void TearDown() override { FreeAllGlobals(); }

  void Own(uint16_t map, uint8_t plot, int32_t owner, uint8_t kind) {
    Rmev_EmptySpace& h = home.Houses.emplace_back();
    h.map = map;
    h.plot = plot;
    h.ownerId = owner;
    h.kind = kind;
  }

  Tmev_homeHandle home;
  HousingWindows* windows = nullptr;
};

TEST_F(HomePlotClicksTest, APressSelectsThePlotOfTheCurrentMapWhoseAreaHoldsIt) {
  const struct {
    uint16_t map;
    int32_t x, y;
    int32_t index;  // 0: no plot
    uint8_t plot;
  } cases[] = {
      {21003, 2200, 560, 74, 5},     // the fourth village: 3 x 23 + 5
      {21004, 2200, 560, 97, 5},     // the same area on the next village
      {22000, 2115, 199, 185, 1},    // the first town follows the eight villages; corners hit
      {21008, 3059, 179, 273, 1},    // after the first four towns
      {22006, 2244, 2079, 384, 22},  // the last plot
      {21000, 3060, 150, 0, 0},      // right and bottom edges lie outside
      {21000, 2950, 180, 0, 0},     {21010, 2950, 150, 0, 0},  // no housing map
  };
  for (const auto& c : cases) {
    home.ClickPlot(c.map, c.x, c.y);
    EXPECT_EQ(home.SelectedPlotIndex, c.index) << c.map << " " << c.x << "," << c.y;
    EXPECT_EQ(home.SelectedPlot, c.plot) << c.map;
    EXPECT_EQ(home.SelectedMap, c.index ? c.map : 0) << c.map;
    EXPECT_EQ(home.PlotClicked, c.index != 0) << c.map;
    home.PlotClicked = false;
  }
}

TEST_F(HomePlotClicksTest, FreeOwnVacantOthersAndBuiltPlotsEachAnswerTheirWay) {
  Own(21000, 2, 10002, 0);
  Own(21000, 3, kOwnId, 0);
  Own(21000, 4, kOwnId, 7);
  Own(21001, 1, kOwnId, 0);  // another village's plot 1 leaves 21000's free
  const struct {
    uint8_t plot;
    std::vector<std::string> opened;
    std::vector<std::string> sent;
    uint8_t menuKind;
  } cases[] = {
      {1, {"confirm"}, {"9E 18"}, 0},
      {2, {"此空地不属于你的/0"}, {}, 0},
      {3, {"menu"}, {}, 5},
      {4, {}, {}, 0},
  };
  for (const auto& c : cases) {
    const HousePlotPlace* p = FindHousePlot(21000, c.plot);
    ASSERT_NE(p, nullptr);
    home.ConfirmMode = 9;
    home.MenuKind = 0;
    home.PlotClicked = false;
    home.ClickPlot(21000, p->left + 1, p->top + 1);
    EXPECT_TRUE(home.PlotClicked) << int(c.plot);
    EXPECT_EQ(windows->opened, c.opened) << int(c.plot);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << int(c.plot);
    EXPECT_EQ(home.MenuKind, c.menuKind) << int(c.plot);
    EXPECT_EQ(home.ConfirmMode, c.opened == std::vector<std::string>{"confirm"} ? 0 : 9);
    EXPECT_EQ(home.SelectedHasHouse, c.plot == 4);
    windows->opened.clear();
  }
  EXPECT_EQ(home.SelectedOwnerId, kOwnId);
}

}  // namespace
