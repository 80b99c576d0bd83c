// The home game board: its thirty lines, the scroll bounds, the line each game stands on, the
// name rectangles a press must hit, the start of the chosen game and the two ways it closes.
#include "features/housing/game_board_form.h"

#include <gtest/gtest.h>

#include "features/housing/housing_answers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

class GameBoardTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
    SceneCtrl->sceneMode = 8;
    Reach<HousingPort>().OpenGameBoard();
    TakeQueuedRequests();
  }
  Tmev_Game_BoardForm& Board() { return *GameBoardForm; }
  // A press at x of the window on shown line i.
  void PressLine(int32_t x, int32_t i) {
    Board().MouseDown(0, Board().Left + x, Board().Top + 88 + 20 * i + 8);
  }
};

TEST_F(GameBoardTest, OpeningListsThirtyGamesTwelveAtATimeModal) {
  ASSERT_TRUE(GameBoardForm);
  EXPECT_EQ(Board().Names.size(), 30u);
  EXPECT_EQ(Board().Names[9], "11. 气功打鱼");
  EXPECT_EQ(Board().ShownLines, 12);
  EXPECT_EQ(MenuHandler->Modal, GameBoardForm.get());
  EXPECT_TRUE(HomeHandle->BoardOpen);
  Reach<HousingPort>().OpenGameBoard();
  EXPECT_EQ(Board().Names.size(), 30u) << "opened again, each game once";
}

TEST_F(GameBoardTest, TheDownButtonStopsAtTopLineEighteen) {
  Board().ScrollUp();
  EXPECT_EQ(Board().TopLine, 0);
  for (int i = 0; i < 25; ++i) Board().ScrollDown();
  EXPECT_EQ(Board().TopLine, 18);
  EXPECT_EQ(Board().Thumb->Top, 300);
}

TEST_F(GameBoardTest, LinesStartTheirGamesSkippingTenAndSeventeen) {
  struct Case {
    int32_t line, game;
  };
  for (const Case& c :
       {Case{1, 1}, Case{9, 9}, Case{10, 11}, Case{15, 16}, Case{16, 18}, Case{30, 32}}) {
    EXPECT_EQ(Tmev_Game_BoardForm::GameOfLine(c.line), c.game) << "line " << c.line;
  }
}

TEST_F(GameBoardTest, TheLastLineStartsGameThirtyTwoAndTheBoardCloses) {
  for (int i = 0; i < 18; ++i) Board().ScrollDown();
  PressLine(40, 11);
  EXPECT_EQ(SceneCtrl->miniGameNumber, 32u);
  EXPECT_EQ(SceneCtrl->sceneMode, 3);
  EXPECT_FALSE(GameBoardForm);
  EXPECT_TRUE(HomeHandle->BoardOpen) << "the game's end clears it";
}

TEST_F(GameBoardTest, APressRightOfTheNameDoesNothing) {
  // " 1. 喝酒" is 8 bytes: its rectangle ends 96 pixels from the window's left edge.
  PressLine(96, 0);
  PressLine(50, 0 - 1);
  EXPECT_TRUE(GameBoardForm);
  EXPECT_EQ(SceneCtrl->sceneMode, 8);
  PressLine(95, 0);
  EXPECT_EQ(SceneCtrl->miniGameNumber, 1u);
  EXPECT_FALSE(GameBoardForm);
}

// The board is the widget under the mouse wherever the mouse lies on it, so nothing of the
// scene under it answers the pointer.
TEST_F(GameBoardTest, TheBoardTakesTheMouseOverItself) {
  MenuHandler->ClearMouseOver();
  MenuHandler->MouseX = Board().Left + 150;
  MenuHandler->MouseY = Board().Top + 20;
  Board().Draw(*MenuHandler);
  EXPECT_EQ(MenuHandler->MouseOverWidget(), GameBoardForm.get());
  MenuHandler->ClearMouseOver();
  MenuHandler->MouseX = Board().Left + Board().Width + 5;
  Board().Draw(*MenuHandler);
  EXPECT_EQ(MenuHandler->MouseOverWidget(), nullptr);
}

TEST_F(GameBoardTest, CancellingClosesTheBoardAndForgetsIt) {
  Board().Cancel();
  EXPECT_FALSE(GameBoardForm);
  EXPECT_FALSE(HomeHandle->BoardOpen);
  EXPECT_EQ(SceneCtrl->sceneMode, 8);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

}  // namespace
