// The storage window's tab buttons overlap by 6 pixels: the current tab lies over both of its
// neighbours, and of two other tabs the lower-numbered one lies over the higher.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"
#include "windows/items/storage_form.h"

namespace {

constexpr uint16_t kStorageBackdrop = 0x4208;
// Tab t's resting and pressed colours.
constexpr std::array<uint16_t, 5> kTabResting{0, 0x0011, 0x0022, 0x0033, 0x0044};
constexpr std::array<uint16_t, 5> kTabPressed{0, 0x8811, 0x8822, 0x8833, 0x8844};
constexpr int32_t kStorageTabY = 30 + 139 + 10;

// The screen column of the overlap of tabs t and t + 1.
int32_t StorageTabOverlapX(int32_t t) {
  return 150 + 26 + 50 * (t + 1) + 2;
}

class StorageDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    std::vector<FixturePicture> pictures = {{"frm004", 625, 414, kStorageBackdrop}};
    for (int32_t t = 1; t <= 4; ++t) {
      pictures.push_back({"tab00" + std::to_string(t) + "s",
                          112,
                          20,
                          kTabResting[size_t(t)],
                          {},
                          56,
                          kTabPressed[size_t(t)]});
    }
    OpenPictures(pictures);
    OpenStorageWindow(0);
  }
};

TEST_F(StorageDrawTest, TheCurrentTabLiesOverItsNeighbours) {
  for (int32_t current = 1; current <= 4; ++current) {
    StorageWindow->SelectTab(current);
    for (int32_t t = 1; t <= 3; ++t) {
      const int32_t over = (t + 1 == current) ? current : t;
      const uint16_t colour =
          over == current ? kTabPressed[size_t(over)] : kTabResting[size_t(over)];
      BackSurface->Fill(0);
      MoveMouse(StorageTabOverlapX(t), kStorageTabY);
      Frame();
      EXPECT_EQ(Pixel(StorageTabOverlapX(t), kStorageTabY), colour)
          << "current " << current << ", tabs " << t;
      EXPECT_EQ(Handler().MouseOverWidget(), StorageWindow->Tabs[size_t(over - 1)])
          << "current " << current << ", tabs " << t;
    }
  }
}

}  // namespace
