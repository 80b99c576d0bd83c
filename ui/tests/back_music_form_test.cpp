#include "ui/back_music_form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"

namespace {

// The per-role settings' own music and the scene's music kind.
class MusicSettings : public ShellPort, public ScenePort {
 public:
  // A choice switched off reads as empty although its name is still held, which lets a test tell
  // dropping a choice from overwriting it.
  std::string OwnMusic() const override { return on ? name : std::string(); }
  void ChooseOwnMusic(const std::string& chosen) override {
    on = true;
    name = chosen;
  }
  void DropOwnMusic() override { on = false; }
  // The kind is read at each call, so a test can change the scene's music while the window is
  // open.
  KitScene Scene() const override {
    KitScene scene;
    scene.musicKind = musicKind;
    return scene;
  }

  bool on = false;
  std::string name;
  uint8_t musicKind = 2;
};

// The window over a sound player without a device, so that what plays shows as the current
// music name; the scene is of kind 2, whose music is "SCENE1".
class BackMusicTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    savedRoot_ = DataRoot;
    // The data root is global: it points at the test's own temporary folder until TearDown puts
    // the old one back.
    DataRoot = dir_.Path();
    std::array<std::string, 7> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = "s" + std::to_string(i) + ".mrg";
    SoundForm.Create(names, nullptr).ToggleMusic();
    // The music name is global too, so it is emptied here for the test to start from no music.
    CurrentMusicName.clear();
    // The fixture keeps a reference to the installed answer, so tests can set up and inspect the
    // stored choice.
    settings = &LayerAnswer<ShellPort, ScenePort>(std::make_unique<MusicSettings>());
    OKCancelForm.Create();
    TB_SetBackMusicForm::Open();
    TB_SetBackMusicForm::MakeModal();
  }
  void TearDown() override {
    KitTest::TearDown();
    DataRoot = savedRoot_;
    CurrentMusicName.clear();
  }

  static TB_SetBackMusicForm& Window() { return *BackMusicForm; }
  // A press in the middle of a row.
  static void PressRow(int row) {
    const Rect& r = Window().RowRects[size_t(row)];
    Window().MouseDown(kLeftButton, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // The window closed and, at the manager's tick, freed.
  void ExpectClosed() {
    // Closing empties the window's handle and ends modality at once, but the handler's window
    // count is checked only after a tick, when the window is freed.
    EXPECT_FALSE(BackMusicForm);
    EXPECT_EQ(Handler().Modal, nullptr);
    Handler().Tick();
    EXPECT_EQ(Handler().WindowCount, 0);
  }

  TempDir dir_;
  std::string savedRoot_;
  MusicSettings* settings = nullptr;
};

TEST_F(BackMusicTest, OpeningTwiceKeepsOneModalWindow) {
  TB_SetBackMusicForm* first = BackMusicForm.get();
  TB_SetBackMusicForm::Open();
  EXPECT_EQ(BackMusicForm.get(), first);
  EXPECT_EQ(Handler().WindowCount, 1);
  EXPECT_EQ(Handler().Modal, first);
  EXPECT_TRUE(first->Visible);
  // The first and last row tops are 150 apart over six steps, an average of 25 a row.
  EXPECT_EQ(first->RowRects[0].left, 370);
  EXPECT_EQ(first->RowRects[0].top, 155);
  EXPECT_EQ(first->RowRects[6].top, 305);
}

TEST_F(BackMusicTest, ARowPlaysAtOnce) {
  // Rows 0 to 5 have fixed names; row 6 is the default and plays the scene's own music. The
  // upper-case "SCENE1" keeps it apart from row 0's "scene1".
  const std::pair<int, const char*> rows[] = {{0, "scene1"}, {1, "sea"},    {2, "bak001"},
                                              {3, "scene2"}, {4, "fight3"}, {5, "fight"},
                                              {6, "SCENE1"}};
  for (const auto& [row, music] : rows) {
    // Emptied before each press, so that a row which plays nothing cannot pass on the name left by
    // the row before.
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

  // Second case: with a stored choice, the close button must bring back "fight" after "sea" was
  // tried, and leave the choice switched on.
  settings->ChooseOwnMusic("fight");
  TB_SetBackMusicForm::Open();
  PressRow(1);
  Window().CloseButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(CurrentMusicName, "fight");
  EXPECT_TRUE(settings->on);
}

TEST_F(BackMusicTest, OkAsksAndKeepsTheChoice) {
  PressRow(2);
  Window().OKButton->MouseDown(kLeftButton, 0, 0);
  // The question shows the row's title, not the file name "bak001" that is stored on confirming.
  EXPECT_EQ(OKCancelForm->Prompt, "现在选择的是《英雄聚Tarvel》");
  EXPECT_TRUE(BackMusicForm) << "open until answered";
  OKCancelForm->Confirm();
  EXPECT_TRUE(settings->on);
  EXPECT_EQ(settings->name, "bak001");
  EXPECT_EQ(CurrentMusicName, "bak001");
  ExpectClosed();
}

TEST_F(BackMusicTest, CancellingTheQuestionDropsTheChoice) {
  settings->ChooseOwnMusic("sea");
  PressRow(4);
  Window().OKButton->MouseDown(kLeftButton, 0, 0);
  // Refusing the question goes further than the window's own Cancel: the earlier stored "sea" is
  // switched off as well, and the scene's music plays.
  OKCancelForm->Cancel();
  EXPECT_FALSE(settings->on);
  EXPECT_EQ(settings->name, "sea") << "only the switch goes off";
  EXPECT_EQ(CurrentMusicName, "SCENE1");
  ExpectClosed();
}

TEST_F(BackMusicTest, OkWithoutARowOrWithTheDefaultClearsTheChoice) {
  // Here -1 stands for pressing no row. The first pass still uses the window from SetUp, since
  // Open keeps an existing one; the second needs Open because the first pass closed it.
  for (int row : {-1, 6}) {
    settings->ChooseOwnMusic("sea");
    // Set to the stored choice, so that the change to "SCENE1" proves the scene's music was
    // started.
    CurrentMusicName = "sea";
    TB_SetBackMusicForm::Open();
    if (row >= 0) PressRow(row);
    Window().OKButton->MouseDown(kLeftButton, 0, 0);
    EXPECT_FALSE(settings->on) << row;
    EXPECT_EQ(CurrentMusicName, "SCENE1") << row;
    ExpectClosed();
  }
}

TEST_F(BackMusicTest, ASceneWithoutMusicPlaysNothing) {
  // Neither kind 7 nor kind 0 starts any music here, so "sea" stays current: first through the
  // default row, then through Cancel with no stored choice.
  settings->musicKind = 7;
  CurrentMusicName = "sea";
  PressRow(6);
  EXPECT_EQ(CurrentMusicName, "sea");
  settings->musicKind = 0;
  Window().CancelButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(CurrentMusicName, "sea");
}

}  // namespace
