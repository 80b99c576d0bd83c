// Message 180 sub-code 8, the layout of a headquarters zone, against the real zone layout:
// the zone is cleared, the entries placed, then the fixed objects and the walk mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "features/housing/housing_answers.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/tests/zone_table_bytes.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "world/men/man_manager.h"

namespace {

using Placed = std::tuple<uint16_t, uint16_t, uint16_t>;  // model, x, y

constexpr uint8_t kPlacements = 8;
constexpr uint16_t kBanner = 42, kXuanwu = 93, kStoneWall = 1;

class ZonePlacementsTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    zone_bytes::WriteZoneTables(data);
    InstallHousingAnswers();
    ManManager.Create(1).AddOwnMan();
    GetOwnMan()->map = 9601;
    layout = &ZoneLayout.Create();
    layout->freeRect = {20, 45, 93, 84};
  }
  static std::string Entries(const std::vector<Placed>& entries) {
    std::string body(1, char(kPlacements));
    for (const auto& [model, x, y] : entries) body += {char(model), char(x), char(y)};
    return body;
  }
  std::vector<Placed> Zone() const {
    std::vector<Placed> placed;
    for (const ZoneObjRd& r : layout->building->slots[2])
      if (r.model != 0) placed.push_back({r.model, r.x, r.y});
    return placed;
  }
  static std::vector<Placed> FixedObjects() {
    std::vector<Placed> fixed;
    for (uint16_t y = 45; y <= 80; y += 5) fixed.push_back({kBanner, 90, y});
    fixed.push_back({kXuanwu, 32, 64});
    return fixed;
  }

  TRusk_KDraw* layout = nullptr;
};

// No entries: the zone is emptied and takes only its eight banners and its beast.
TEST_F(ZonePlacementsTest, AnEmptyLayoutLeavesTheFixedObjects) {
  Dispatch(180, Entries({{kStoneWall, 40, 60}}));
  Dispatch(180, Entries({}));
  EXPECT_EQ(Zone(), FixedObjects());
  EXPECT_EQ(layout->building->counts[2], 9);
  EXPECT_FALSE(layout->IsCellBlocked(40, 60)) << "the old wall is gone from the mask";
  EXPECT_TRUE(layout->IsCellBlocked(90, 45)) << "a banner blocks its cell";
  EXPECT_TRUE(layout->IsCellBlocked(32, 64)) << "the beast's footprint";
}

// The entries in order before the fixed objects; models outside the tables and model 0 place
// nothing; cells up to 255 are on the grid.
TEST_F(ZonePlacementsTest, EntriesAreLaidOutBeforeTheFixedObjects) {
  Dispatch(180, Entries({{kStoneWall, 40, 60}, {0, 41, 60}, {255, 42, 60}, {2, 255, 255}}));
  std::vector<Placed> expected{{kStoneWall, 40, 60}, {2, 255, 255}};
  for (const Placed& p : FixedObjects()) expected.push_back(p);
  EXPECT_EQ(Zone(), expected);
  EXPECT_TRUE(layout->IsCellBlocked(40, 60));
  EXPECT_FALSE(layout->IsCellBlocked(41, 60));
  EXPECT_EQ(layout->WallAt(40, 60, 1)->record, 0);
}

// A message cut at every length: whole entries are placed, a cut one is left out, the fixed
// objects and the walk mask follow all the same.
TEST_F(ZonePlacementsTest, CutMessagesPlaceTheirWholeEntries) {
  const std::string whole = Entries({{kStoneWall, 40, 60}, {2, 50, 70}, {255, 0, 255}});
  for (size_t length = 1; length <= whole.size(); ++length) {
    ASSERT_NO_THROW(Dispatch(180, whole.substr(0, length))) << length;
    const size_t entries = (length - 1) / 3;
    const std::vector<Placed> zone = Zone();
    const size_t walls = entries >= 2 ? 2 : entries;
    ASSERT_EQ(zone.size(), walls + FixedObjects().size()) << length;
    EXPECT_EQ(layout->IsCellBlocked(40, 60), entries >= 1) << length;
    EXPECT_EQ(layout->IsCellBlocked(50, 70), entries >= 2) << length;
  }
}

}  // namespace
