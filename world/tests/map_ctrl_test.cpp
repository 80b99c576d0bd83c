/*
 * Checks the list of objects a scene draws: its order, its emptying after the drawing and its size
 * limit. Marker notes each draw in one static list shared by all markers, so a test clears it
 * first.
 */
#include "world/map_ctrl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Marker final : MapDrawable {
  void Draw(int32_t, int32_t) override { drawn.push_back(this); }
  static inline std::vector<const Marker*> drawn;
};

TEST(MapCtrlTest, DrawListIsSortedByYThenXInInsertionOrderOfEqualPlaces) {
  Twb_MapCtrl map;
  Marker a, b, c, d, e;
  map.AddDrawItem(&a, 0, 50, 20);
  map.AddDrawItem(&b, 0, 10, 30);
  map.AddDrawItem(&c, 0, 90, 10);
  map.AddDrawItem(&d, 0, 10, 20);
  map.AddDrawItem(&e, 3, 50, 20);
  std::vector<MapDrawable*> order;
  for (const MapDrawEntry& entry : map.DrawList()) order.push_back(entry.object);
  // c has the smallest y, 10. Of the three at y 20, d comes first with x 10, then a and e in the
  // order added; b at 30 is last.
  EXPECT_EQ(order, (std::vector<MapDrawable*>{&c, &d, &a, &e, &b}));
}

TEST(MapCtrlTest, DrawSceneDrawsTheListInOrderOnceAndEmptiesIt) {
  Twb_MapCtrl map;
  Marker a, b;
  map.AddDrawItem(&a, 0, 0, 9);
  map.AddDrawItem(&b, 0, 0, 1);
  Marker::drawn.clear();
  map.DrawScene(0, 0);
  EXPECT_EQ(Marker::drawn, (std::vector<const Marker*>{&b, &a}));
  EXPECT_TRUE(map.DrawList().empty());
}

TEST(MapCtrlTest, TheListHoldsAtMostTwoThousandEntries) {
  Twb_MapCtrl map;
  // One more than fits; the last one added is dropped.
  std::vector<Marker> markers(Twb_MapCtrl::kMaxDrawItems + 1);
  for (size_t i = 0; i < markers.size(); ++i) map.AddDrawItem(&markers[i], 0, 0, int32_t(i));
  EXPECT_EQ(map.DrawList().size(), Twb_MapCtrl::kMaxDrawItems);
  EXPECT_EQ(map.DrawList().back().object, &markers[Twb_MapCtrl::kMaxDrawItems - 1]);
}

}  // namespace
