/*
 * Checks lookups that depend only on a map number: its area group, its forbidden actions, its
 * display name and its anchor point. Most cases are tables of numbers chosen on both sides of a
 * range's edge, so moving a boundary by one shows up. The restriction check also has a side
 * effect, a notice to the player, which the Notices recorder catches.
 */
#include "world/scene/map/map_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"

namespace {

// Neighbouring numbers can belong to different groups: 9005 gives 201 and 9006 gives 202.
// SameMapArea compares groups rather than numbers, so 9607 and 9702 match through 122, while 9606
// falls in 121.
TEST(MapRulesTest, MapAreasGroupTheMapsASceneChangeMayCross) {
  const struct {
    uint16_t map;
    int32_t area;
  } cases[] = {
      {1, 101},    {3, 101},    {8, 28},     {17, 104},   {47, 111},   {55, 115},   {64, 108},
      {75, 106},   {100, 106},  {101, 1},    {1235, 107}, {4350, 46},  {4311, 46},  {4400, 44},
      {9001, 201}, {9005, 201}, {9006, 202}, {9020, 204}, {9021, 90},  {9104, 214}, {9113, 251},
      {9114, 252}, {9155, 355}, {9209, 217}, {9211, 218}, {9219, 219}, {9517, 237}, {9607, 122},
      {9702, 122}, {9606, 121}, {9712, 123}, {9711, 125}, {9860, 460}, {9861, 98},
  };
  for (const auto& c : cases) EXPECT_EQ(MapAreaGroup(c.map), c.area) << c.map;
  EXPECT_TRUE(SameMapArea(9607, 9702));
  EXPECT_FALSE(SameMapArea(9606, 9607));
}

struct Notices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { shown.push_back(text); }
  std::vector<std::string> shown;
};

// CheckMapRestriction returns true when the action is refused, not when it is allowed. A refusal
// must add exactly one notice and an allowed action none; kinds 8 and -1 pass silently even on a
// map that refuses kind 7.
TEST(MapRulesTest, AForbiddenActionShowsItsRefusal) {
  Notices& notices = LayerAnswer<ShellPort>(std::make_unique<Notices>());
  RelayNotices(notices);
  const struct {
    uint16_t map;
    int32_t kind;
    const char* refusal;  // empty: allowed
  } cases[] = {
      {17375, 3, ""},
      {17375, 2, "此场景无法切磋"},
      {17375, 6, "此场景无法抓拿公敌"},
      {17369, 7, "此场景无法叫战"},
      {15940, 5, "此场景无法使用凌波微步"},
      {15940, 0, ""},
      {1000, 1, ""},
      {17369, 8, ""},
      {17369, -1, ""},
  };
  for (const auto& c : cases) {
    notices.shown.clear();
    const bool refused = *c.refusal != 0;
    EXPECT_EQ(CheckMapRestriction(c.map, c.kind), refused) << c.map << " " << c.kind;
    EXPECT_EQ(notices.shown,
              refused ? std::vector<std::string>{c.refusal} : std::vector<std::string>{})
        << c.map << " " << c.kind;
  }
  // There is no fixture here to tear down, so the test frees the globals itself.
  FreeAllGlobals();
}

TEST(MapRulesTest, HomesAreNamedByTheirFloorAndUncoveredMapsHaveNoName) {
  EXPECT_EQ(GetObjectName(23015), "民宅1加");
  EXPECT_EQ(GetObjectName(23016), "民宅2加");
  EXPECT_EQ(GetObjectName(24001), "庭院1加");
  EXPECT_EQ(GetObjectName(1000), "洛阳城");
  EXPECT_EQ(GetObjectName(1005), "洛阳城郊");
  EXPECT_EQ(GetObjectName(21008), "民宅区");
  // Numbers in the gaps between named ranges give an empty string, not the nearest name.
  for (uint16_t map : {23000, 23847, 24345, 30000, 21010, 4663}) {
    EXPECT_EQ(GetObjectName(map), "") << map;
  }
}

TEST(MapRulesTest, AnchorsComeFromTheTableAndUnlistedMapsHaveNone) {
  EXPECT_EQ(FindMapAnchor(4661).x, 5760);
  EXPECT_EQ(FindMapAnchor(4714).y, 10800);
  EXPECT_EQ(FindMapAnchor(5000).x, 25600);
  // An unlisted map yields the point (0, 0), so callers get zeros rather than an error.
  EXPECT_EQ(FindMapAnchor(4663).x, 0);
  EXPECT_EQ(FindMapAnchor(4663).y, 0);
}

}  // namespace
