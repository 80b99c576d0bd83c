// Where the notice strip draws its line: 22 pixels over the second log in the control bar's
// first layout, at y 578 in its second, nowhere in the others.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "features/society/important_notices.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form2.h"

namespace {

constexpr uint16_t kStripBack = 0xA800;

class ImportantNoticesDrawingTest : public KitDrawTest {};

TEST_F(ImportantNoticesDrawingTest, TheLineFollowsTheControlBarsLayout) {
  NoteForm2.Create().Top = 440;
  Twb_ControlForm& bar = ControlForm.Create();
  Tmev_ImportantMes& strip = ImportantMes.Create();
  strip.AddMessage("Siege", 0);
  strip.ScrollPos = 29;  // the notice at the strip's left end
  const struct {
    uint8_t layout;
    int32_t y;  // -1: nothing drawn
  } cases[] = {{0, 418}, {1, 578}, {2, -1}, {3, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.layout));
    bar.NoteForm2State = c.layout;
    strip.LastStepTime = wb_NowTime;
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    strip.Paint();
    const int32_t backing = Count(0, 0, Rect{549, 0, 800, 600}, kStripBack);
    if (c.y < 0) {
      EXPECT_EQ(backing, 0);
      continue;
    }
    EXPECT_TRUE(ShowsText("Siege", 0xFFFF, 559, c.y)) << "white, 10 pixels into the strip";
    EXPECT_GT(Count(0, 0, Rect{559, c.y, 600, c.y + 15}, kStripBack), 0) << "on its backing";
  }
}

}  // namespace
