// What the school command window and the explanation pages draw: the current page's labels, the
// current tab and the command under the mouse lit up; the question, and the trainee note only
// while the mouse rests on the trainee button.
#include <gtest/gtest.h>

#include <string>

#include "features/society/schools/my_faction_form.h"
#include "features/society/schools/simulate_form.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/lists/panel_values.h"

namespace {

// Neither colour equals one that the tests count, so a counted pixel can't come from the window's
// own body or strip.
constexpr uint16_t kBody = 0x4208, kStrip = 0x8410;

class SchoolWindowsDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // Each entry gives a picture's name, width, height and one fill colour. Of these only cls002
    // holds 0x001F, the blue looked for behind the trainee note.
    OpenPictures({{"ash004", 300, 400, kBody},
                  {"myteam06", 178, 24, kStrip},
                  {"Life01", 330, 40, kBody},
                  {"sghost01", 500, 379, kBody},
                  {"cls002", 16, 16, 0x001F}});
  }
  void Show() {
    Handler().Tick();
    // Wiping the surface keeps text from an earlier Show from satisfying a later check.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
};

TEST_F(SchoolWindowsDrawingTest, TheMembersPageLabelsItsCommandsAndLightsTheOneUnderTheMouse) {
  Panel().sectManage = 3;
  TVorn_MyFactionForm::Open();
  const TVorn_MyFactionForm& window = *MyFactionForm;
  const int32_t x = window.Left, y = window.Top;
  // The point lies 4 pixels inside the first button. The labels checked in this column are 35
  // pixels apart for every two buttons: the third at 135, the eleventh at 100 + 5 * 35 = 275.
  MoveMouse(x + 58 + 4, y + 100 + 4);
  Show();
  EXPECT_TRUE(ShowsText("门派状况", 0xFFFF, x + 58, y + 100, 0, 144)) << "under the mouse";
  EXPECT_GT(Count(x, y, Rect{58, 100, 122, 116}, 0x0841), 0) << "on the dark backing";
  EXPECT_TRUE(ShowsText("门派捐款", 0x0841, x + 58, y + 135, 0, 144)) << "the third button";
  EXPECT_TRUE(ShowsText("并派投票", 0x0841, x + 58, y + 275, 0, 144)) << "the eleventh";
  EXPECT_TRUE(ShowsText("门派人员", 0xFFFF, x + 192, y + 65, 0, 144)) << "the current tab";
  EXPECT_TRUE(ShowsText("掌门", 0x0841, x + 45, y + 65, 0, 144));
  EXPECT_FALSE(ShowsText("开山立派", 0x0841, x + 58, y + 100, 0, 144)) << "not the master's page";
}

TEST_F(SchoolWindowsDrawingTest, TheTraineeNoteShowsOnlyUnderTheMouse) {
  TVorn_Simulate& window = SimulateForm.Create();
  Handler().AddForm(&window);
  SimulateRd record;
  record.question = "你想了解门派的哪一方面？";
  record.answers[0] = "门派指令";
  // The record goes in directly, so this test needs no file on disk.
  window.ShowPages({record});
  const int32_t x = window.Left, y = window.Top;
  // The mouse first rests well above the button row at y 435, so no button is lit.
  MoveMouse(x + 100, y + 300);
  Show();
  EXPECT_TRUE(ShowsText(record.question, 0xFFE0, x + 30, y + 23, 0, 450));
  EXPECT_TRUE(ShowsText("门派指令", 0xFFFF, x + 33, y + 70, 0, 450));
  EXPECT_FALSE(ShowsText("※附注", 0xFFFF, x + 20, y + 290, 0, 450));
  // These buttons are white at rest and dark under the mouse, the reverse of the command labels in
  // the school window.
  EXPECT_TRUE(ShowsText("回上页", 0xFFFF, x + 220, y + 435, 0, 450)) << "a button at rest";
  EXPECT_TRUE(ShowsText("举例", 0xFFFF, x + 323, y + 435, 0, 450));
  MoveMouse(x + 400, y + 440);
  Show();
  EXPECT_TRUE(ShowsText("※附注", 0xFFFF, x + 20, y + 290, 0, 450));
  EXPECT_GT(Count(x, y, Rect{20, 290, 80, 306}, 0x001F), 0) << "on blue";
  EXPECT_TRUE(ShowsText("见习生", 0x0841, x + 410, y + 435, 0, 450)) << "the hovered button";
}

}  // namespace
