// The composition windows stay undrawn while tool use is blocked (a tool taken up from the
// shortcut bar waits for the server's answer, or the answer reported a failure).
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/role/rest_state.h"

namespace {

constexpr uint16_t kCategoryBackdrop = 0x1234, kProductBackdrop = 0x4321;

class ComposeDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"ivt002", 200, 130, kCategoryBackdrop}, {"Get003", 400, 360, kProductBackdrop}});
  }
};

TEST_F(ComposeDrawTest, TheChoosersAreNotDrawnWhileToolUseIsBlocked) {
  CategoryChooser.Create();
  ComposeChooser.Create();
  const struct {
    Twb_Form* window;
    int32_t x, y;  // a corner pixel of its background
    uint16_t colour;
  } windows[] = {{CategoryChooser.get(), 350 + 190, 150 + 120, kCategoryBackdrop},
                 {ComposeChooser.get(), 290 + 390, 64 + 350, kProductBackdrop}};
  for (const auto& w : windows) {
    Handler().AddForm(w.window);
    w.window->Visible = true;
    for (const uint8_t blocked : {0, 1, 0}) {
      RestStates().toolUseBlocked = blocked;
      BackSurface->Fill(0);
      Frame();
      EXPECT_EQ(Pixel(w.x, w.y), blocked ? 0 : w.colour) << w.colour << " " << int(blocked);
    }
    Handler().RemoveForm(w.window);
  }
}

}  // namespace
