// The famous-family battlefield chooser and its list pop-up: the table read from the server's
// list, the two menu lines, the list's rows, and closing.
#include "battle/tournaments/famous_fight_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/famous_rank_pop.h"
#include "battle/tournaments/tests/famous_fight_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_button.h"

namespace {

std::string FamousRecord(uint8_t number, int32_t id, uint8_t c1, uint8_t c2, uint8_t c3,
                         uint8_t started) {
  return Bytes().U8(number).I32(id).U8(c1).U8(c2).U8(c3).U8(started).str();
}

class FamousChooserTest : public FamousFightTest {
 protected:
  Ttal_SelFamousFight_Num& Open(const std::string& body) {
    OpenFamousFightChooser(body);
    return *FamousFightChooser;
  }
  // The chooser's menu lines lie at (318, 200) and (318, 218).
  static void Click(int32_t x, int32_t y) { FamousFightChooser->MouseDown(0, x, y); }
  // Row n of the list pop-up at (310, 266).
  static void ClickRow(int32_t n) { FamousRankPop->MouseDown(0, 325, 266 + 4 + 20 * (n - 1)); }
};

TEST_F(FamousChooserTest, ARecordNamesItsOpenerAndCountsTheCamps) {
  Ttal_SelFamousFight_Num& chooser =
      Open(FamousRecord(3, 5001, 2, 1, 0, 0) + FamousRecord(7, 6000, 1, 0, 0, 1) +
           FamousRecord(10, 5001, 200, 50, 9, 0));
  EXPECT_TRUE(MenuHandler->IsRegistered(&chooser));
  EXPECT_EQ(chooser.Selected, 1);
  const FamousBattlefield& third = chooser.Entry(3);
  EXPECT_EQ(third.openerId, 5001);
  EXPECT_EQ(third.openerName, "甲");
  EXPECT_EQ(third.members, 3);
  EXPECT_EQ(third.started, 0);
  // An opener the character manager does not know stays nameless.
  EXPECT_EQ(chooser.Entry(7).openerId, 6000);
  EXPECT_TRUE(chooser.Entry(7).openerName.Empty());
  EXPECT_EQ(chooser.Entry(7).started, 1);
  EXPECT_EQ(chooser.Entry(10).members, 255);  // 259 members cap at 255
  EXPECT_EQ(chooser.Entry(1).openerId, 0);

  // An open chooser keeps its table; a new load clears it first.
  OpenFamousFightChooser(FamousRecord(4, 5001, 1, 0, 0, 0));
  EXPECT_EQ(chooser.Entry(3).openerId, 5001);
  chooser.LoadBattlefields(FamousRecord(4, 5001, 1, 0, 0, 0));
  EXPECT_EQ(chooser.Entry(3).openerId, 0);
  EXPECT_EQ(chooser.Entry(4).members, 1);
}

TEST_F(FamousChooserTest, TheMenuLinesOpenOrJoinInsideTheirRectangles) {
  const struct {
    int32_t x, y;
    int32_t selected;
    std::vector<std::string> sent;
    bool closed;
    const char* notice;
  } cases[] = {
      {318, 200, 1, {"31 16"}, true, nullptr},
      {489, 215, 1, {"31 16"}, true, nullptr},
      {317, 200, 1, {}, false, nullptr},
      {490, 200, 1, {}, false, nullptr},
      {318, 216, 1, {}, false, nullptr},  // between the two lines
      {318, 218, 3, {"31 17 03"}, true, nullptr},
      {509, 233, 3, {"31 17 03"}, true, nullptr},
      {510, 218, 3, {}, false, nullptr},
      {318, 234, 3, {}, false, nullptr},
      // Battlefield 7's opener is unknown: refused although the server lists it.
      {318, 218, 7, {}, false, "尚未有人开启名门之战！/0"},
      {318, 218, 5, {}, false, "尚未有人开启名门之战！/0"},
  };
  for (const auto& c : cases) {
    Open(FamousRecord(3, 5001, 2, 1, 0, 0) + FamousRecord(7, 6000, 1, 0, 0, 0)).Selected =
        c.selected;
    fakes->notices.clear();
    Click(c.x, c.y);
    EXPECT_EQ(Sent(), c.sent) << c.x << "," << c.y;
    EXPECT_EQ(!FamousFightChooser, c.closed) << c.x << "," << c.y;
    EXPECT_EQ(fakes->notices,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.x << "," << c.y;
    CloseFamousFightChooser();
    MenuHandler->Tick();
  }
}

TEST_F(FamousChooserTest, TheListPicksABattlefieldButRefusesAStartedOne) {
  Ttal_SelFamousFight_Num& chooser =
      Open(FamousRecord(3, 5001, 2, 1, 0, 0) + FamousRecord(5, 5001, 4, 4, 4, 1));
  chooser.ListButton->MouseDown(0, 0, 0);
  ASSERT_TRUE(FamousRankPop);
  EXPECT_EQ(MenuHandler->Popup, FamousRankPop.get());
  EXPECT_EQ(FamousRankPop->RoutingKind(), PopupKind::kRankPop);
  EXPECT_TRUE(MenuHandler->IsRegistered(FamousRankPop.get()));

  ClickRow(5);
  EXPECT_EQ(fakes->notices, std::vector<std::string>{"该场次已开战/0"});
  EXPECT_EQ(chooser.Selected, 1);
  EXPECT_TRUE(FamousRankPop);

  // A row of a battlefield nobody opened is picked as well; the list closes.
  ClickRow(9);
  EXPECT_EQ(chooser.Selected, 9);
  EXPECT_FALSE(FamousRankPop);

  chooser.OpenList();
  ClickRow(3);
  EXPECT_EQ(chooser.Selected, 3);
  Click(318, 218);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 17 03"});
}

// Row n's rectangle runs from (322, 270 + 20 (n - 1)) to (337, 284 + 20 (n - 1)), both ends in.
TEST_F(FamousChooserTest, TheListsRowsTakeThePressInsideTheirRectangles) {
  const struct {
    int32_t x, y;
    int32_t selected;  // 0: no row, the list stays
  } cases[] = {
      {322, 270, 1}, {337, 284, 1}, {321, 270, 0},  {338, 270, 0}, {322, 269, 0},
      {322, 285, 0}, {322, 290, 2}, {337, 464, 10}, {337, 465, 0}, {330, 470, 0},
  };
  for (const auto& c : cases) {
    Ttal_SelFamousFight_Num& chooser = Open("");
    chooser.Selected = 4;
    chooser.OpenList();
    FamousRankPop->MouseDown(0, c.x, c.y);
    EXPECT_EQ(chooser.Selected, c.selected ? c.selected : 4) << c.x << "," << c.y;
    EXPECT_EQ(bool(FamousRankPop), c.selected == 0) << c.x << "," << c.y;
    CloseFamousFightChooser();
    MenuHandler->Tick();
  }
}

TEST_F(FamousChooserTest, ThePressReachesTheListThroughTheWindowManager) {
  Open(FamousRecord(3, 5001, 2, 1, 0, 0)).OpenList();
  MenuHandler->Tick();
  MenuHandler->MouseDown(0, 0, 325, 266 + 4 + 40);
  EXPECT_EQ(FamousFightChooser->Selected, 3);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  MenuHandler->Tick();
  EXPECT_FALSE(FamousRankPop);
}

TEST_F(FamousChooserTest, TheCloseButtonFreesTheListAndTheChooser) {
  Ttal_SelFamousFight_Num& chooser = Open(FamousRecord(3, 5001, 2, 1, 0, 0));
  MenuHandler->SetModal(1, &chooser);
  chooser.OpenList();
  chooser.CloseButton->MouseDown(0, 0, 0);
  EXPECT_FALSE(FamousFightChooser);
  EXPECT_FALSE(FamousRankPop);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_EQ(MenuHandler->WindowCount, 0);
  MenuHandler->Tick();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// Drawing keeps the chooser focused and modal; without a display it draws nothing else.
TEST_F(FamousChooserTest, DrawingKeepsTheChooserModal) {
  Ttal_SelFamousFight_Num& chooser = Open(FamousRecord(3, 5001, 2, 1, 0, 0));
  chooser.Selected = 3;
  MenuHandler->SetMousePos(330, 220);
  MenuHandler->DrawAll();
  EXPECT_EQ(MenuHandler->Modal, &chooser);
  EXPECT_EQ(MenuHandler->Focus, &chooser);
}

}  // namespace
