#include "ui/back_music_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"

namespace {

// The window over a sound player without a device, so that what plays shows as the current
// music name; the scene is of kind 2, whose music is "SCENE1".
class BackMusicTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    std::array<std::string, 7> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = "s" + std::to_string(i) + ".mrg";
    SoundForm.Create(names, nullptr).ToggleMusic();
    CurrentMusicName.clear();
    CustomMusic = false;
    CustomMusicName.clear();
    SceneKindReader = [] { return uint8_t(2); };
    OKCancelForm.Create();
    TB_SetBackMusicForm::Open();
    TB_SetBackMusicForm::MakeModal();
  }
  void TearDown() override {
    KitTest::TearDown();
    DataRoot = savedRoot_;
    CurrentMusicName.clear();
    CustomMusic = false;
    CustomMusicName.clear();
    SceneKindReader = nullptr;
  }

  static TB_SetBackMusicForm& Window() { return *BackMusicForm; }
  // A press in the middle of a row.
  static void PressRow(int row) {
    const Rect& r = Window().RowRects[size_t(row)];
    Window().MouseDown(kLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The window closed and, at the manager's tick, freed.
  void ExpectClosed() {
    EXPECT_FALSE(BackMusicForm);
    EXPECT_EQ(Handler().Modal, nullptr);
    Handler().Tick();
    EXPECT_EQ(Handler().WindowCount, 0);
  }

  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(BackMusicTest, OpeningTwiceKeepsOneModalWindow) {
  TB_SetBackMusicForm* first = BackMusicForm.get();
  TB_SetBackMusicForm::Open();
  EXPECT_EQ(BackMusicForm.get(), first);
  EXPECT_EQ(Handler().WindowCount, 1);
  EXPECT_EQ(Handler().Modal, first);
  EXPECT_TRUE(first->Visible);
  EXPECT_EQ(first->RowRects[0].left, 370);
  EXPECT_EQ(first->RowRects[0].top, 155);
  EXPECT_EQ(first->RowRects[6].top, 305);
}

TEST_F(BackMusicTest, ARowPlaysAtOnce) {
  const std::pair<int, const char*> rows[] = {{0, "scene1"}, {1, "sea"},    {2, "bak001"},
                                              {3, "scene2"}, {4, "fight3"}, {5, "fight"},
                                              {6, "SCENE1"}};
  for (const auto& [row, music] : rows) {
    CurrentMusicName.clear();
    PressRow(row);
    EXPECT_EQ(Window().SelectedRow, row);
    EXPECT_EQ(CurrentMusicName, music) << row;
  }
  Window().MouseDown(kLeftButton, Window().Left + 5, Window().Top + 5);
  EXPECT_EQ(Window().SelectedRow, 6) << "a press beside the rows changes nothing";
}

TEST_F(BackMusicTest, CancelPlaysTheEarlierChoiceAgain) {
  PressRow(1);
  Window().CancelButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(CurrentMusicName, "SCENE1") << "no choice yet: the scene's music";
  ExpectClosed();

  CustomMusic = true;
  CustomMusicName = "fight";
  TB_SetBackMusicForm::Open();
  PressRow(1);
  Window().CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(CurrentMusicName, "fight");
  EXPECT_TRUE(CustomMusic);
}

TEST_F(BackMusicTest, OkAsksAndKeepsTheChoice) {
  PressRow(2);
  Window().OKButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(OKCancelForm->Prompt, "现在选择的是《英雄聚Tarvel》");
  EXPECT_TRUE(BackMusicForm) << "open until answered";
  OKCancelForm->Confirm();
  EXPECT_TRUE(CustomMusic);
  EXPECT_EQ(CustomMusicName, "bak001");
  EXPECT_EQ(CurrentMusicName, "bak001");
  ExpectClosed();
}

TEST_F(BackMusicTest, CancellingTheQuestionDropsTheChoice) {
  CustomMusic = true;
  CustomMusicName = "sea";
  PressRow(4);
  Window().OKButton->MouseDown(kLeftButton, 0, 0);
  OKCancelForm->Cancel();
  EXPECT_FALSE(CustomMusic);
  EXPECT_EQ(CurrentMusicName, "SCENE1");
  ExpectClosed();
}

TEST_F(BackMusicTest, OkWithoutARowOrWithTheDefaultClearsTheChoice) {
  for (int row : {-1, 6}) {
    CustomMusic = true;
    CustomMusicName = "sea";
    CurrentMusicName = "sea";
    TB_SetBackMusicForm::Open();
    if (row >= 0) PressRow(row);
    Window().OKButton->MouseDown(kLeftButton, 0, 0);
    EXPECT_FALSE(CustomMusic) << row;
    EXPECT_EQ(CurrentMusicName, "SCENE1") << row;
    ExpectClosed();
  }
}

TEST_F(BackMusicTest, ASceneWithoutMusicPlaysNothing) {
  SceneKindReader = [] { return uint8_t(7); };
  CurrentMusicName = "sea";
  PressRow(6);
  EXPECT_EQ(CurrentMusicName, "sea");
  SceneKindReader = nullptr;
  Window().CancelButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(CurrentMusicName, "sea");
}

}  // namespace
