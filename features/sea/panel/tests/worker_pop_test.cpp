// The crew-post pop-up: the date text, the sail cells, the lines each mode shows (post rows,
// the ship's position, the ferry's anchoring place) and whom a click on a line would talk to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/panel/tests/crew_windows_fixture.h"
#include "features/sea/panel/worker_pop.h"
#include "ui/ports/men_port.h"
#include "world/scene/carts/cart_manager.h"

namespace {

using Strings = std::vector<std::string>;

// Records whom the panel looks up to make the talk target; knows nobody.
struct LookedUpMen final : public MenPort {
  // Notes the id and reports no such player, so the lookup is all that a click leaves behind to
  // check.
  bool FindPlayerById(int32_t id, KitPlayer&) const override {
    ids.push_back(id);
    return false;
  }
  // Mutable because the port's lookup is const, yet has to record the id.
  mutable std::vector<int32_t> ids;
};

class WorkerPopTest : public CrewWindowsTest {
 protected:
  // Switches the pop-up to the mode and gathers its line texts in order. The mode stays set
  // afterwards.
  Strings Texts(uint8_t mode) {
    pop_.Mode = mode;
    Strings texts;
    for (const WorkerPopLine& line : pop_.Lines()) texts.push_back(line.text);
    return texts;
  }

  // A pop-up of the test's own, apart from the one the panel holds.
  TVorn_WorkerPop pop_;
};

// Month and day count from 0, so {0, 2, 14, 5, 3} reads as month 3, day 15, double-hour 5 and
// quarter 3. Values of one digit are padded with a space to keep the width. Only the double-hours
// 0 to 11 have a name, so 12 leaves the bare 时.
TEST(SeaDateTextTest, MonthAndDayArePaddedByTheirSize) {
  struct Case {
    GameCalendarPoint calendar;
    const char* text;
  } cases[] = {
      {{0, 2, 14, 5, 3}, " 3月 15日 巳时 3刻"},
      {{0, 9, 8, 0, 0}, "10月  9日 子时 0刻"},
      {{0, 8, 9, 11, 7}, " 9月 10日 亥时 7刻"},
      {{0, 11, 29, 12, 0}, "12月 30日 时 0刻"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeaDateText(c.calendar), c.text) << c.text;
}

// Cells are 22 by 23 pixels, eight to a row, and frames count from 1. Frame 8 starts at 7 * 22 =
// 154 in the top row; frame 9 returns to x 0 at y 23.
TEST(SailStripCellTest, FramesOneToEightAreTheTopRowAndNineOnTheSecond) {
  struct Case {
    uint8_t frame;
    Rect cell;
  } cases[] = {
      {1, {0, 0, 22, 23}},
      {8, {154, 0, 176, 23}},
      {9, {0, 23, 22, 46}},
      {16, {154, 23, 176, 46}},
  };
  for (const Case& c : cases) {
    const Rect cell = SailStripCell(c.frame);
    EXPECT_EQ((std::array{cell.left, cell.top, cell.right, cell.bottom}),
              (std::array{c.cell.left, c.cell.top, c.cell.right, c.cell.bottom}))
        << int(c.frame);
  }
}

// Empty rows are left out, but a man keeps the number of his own row: MastList[2] is listed second
// and is still called the third mast. A cannon row takes its name from the part at the same index,
// so CannonList[1] pairs with part 23.
TEST_F(WorkerPopTest, EachPostModeListsTheRowsThatHoldAMan) {
  panel_->MastList[0] = {7001, "阿大", 9};
  panel_->MastList[2] = {7003, "阿三", 5};
  panel_->CannonList[1] = {7002, "阿二", 11};
  panel_->RepairList[4] = {7004, "阿四", 24};
  panel_->RepairList[6] = {7006, "阿六", 26};
  panel_->MastList[3] = {7007, "阿七", 1};
  panel_->StandbyList[0] = {kOwnId, "船主", 0};
  Parts({"21", "23"});
  panel_->PartTable = {ShipItemRecord{.id = 21, .name = "铜炮"}, ShipItemRecord{.id = 23, .name = "铁炮"}};
  EXPECT_EQ(Texts(kWorkerPopMasts), (Strings{"第一桅杆_阿大", "第三桅杆_阿三", "第四桅杆_阿七"}));
  EXPECT_EQ(Texts(kWorkerPopCannons), Strings{"铁炮:阿二"}) << "the second cannon's part name";
  EXPECT_EQ(Texts(kWorkerPopRepairRooms), (Strings{"修复室五:阿四", "修复室七:阿六"}));
  EXPECT_EQ(Texts(kWorkerPopStandby), Strings{"待命一:船主"});

  pop_.Mode = kWorkerPopMasts;
  const std::vector<WorkerPopLine> masts = pop_.Lines();
  // Mast rows lie 30 pixels apart from y 20, so the third mast stands at 20 + 2 * 30 = 80, even
  // though it is the second line listed.
  EXPECT_EQ(masts[1].y, 80);
  EXPECT_EQ(masts[1].row.right, 283);
  // The sail frame is the third value of the mast's entry, here the 9 of 阿大.
  EXPECT_EQ(masts[0].sailFrame, 9);
  EXPECT_EQ(masts[1].man, 7003);
  pop_.Mode = kWorkerPopRepairRooms;
  const WorkerPopLine room = pop_.Lines()[0];
  EXPECT_EQ((std::array{room.x, room.y, room.row.right, room.row.bottom}),
            (std::array{230, 15, 414, 31}))
      << "row 5 opens the right column";
}

// The scene's offsets are added to the ship's place before it is shown, here 100 to x and -200 to
// y. The captain's line carries his id as the man to talk to, except on his own client, where it
// is 0.
TEST_F(WorkerPopTest, ThePositionModeShowsTheCaptainTheZoneTheShiftedPlaceAndTheDate) {
  BoatManager->ownerName = "船主";
  BoatManager->zoneName = "东海";
  scene_->offsets = {100, -200};
  scene_->calendar = {0, 2, 14, 5, 3};
  EXPECT_EQ(Texts(kWorkerPopPosition),
            (Strings{"船长：船主", "差腹_海龙", "海域：东海", "座标：1100_1000",
                     "时辰： 3月 15日 巳时 3刻"}));
  EXPECT_EQ(pop_.Lines()[0].man, 0) << "the captain's own client talks to nobody";
  wb_Role1->roleId = 7001;
  EXPECT_EQ(pop_.Lines()[0].man, kOwnId) << "a crew man's click talks to the captain";
}

// The ferry's place comes from the cart manager and is shifted in the same way: 300 + 10 and 400 +
// 20. None of these lines has a row to click.
TEST_F(WorkerPopTest, TheAnchoringModeShowsTheFerryBarsTextAndTheFerrysPlace) {
  CartManager.Create();
  CartManager->OwnCartX = 300;
  CartManager->OwnCartY = 400;
  scene_->offsets = {10, 20};
  scene_->calendar = {0, 0, 0, 0, 1};
  pop_.FerryText = "渡船停靠";
  EXPECT_EQ(Texts(kWorkerPopAnchoring),
            (Strings{"渡船停靠", "座标：310_420", "时辰： 1月  1日 子时 1刻"}));
  for (const WorkerPopLine& line : pop_.Lines()) EXPECT_FALSE(line.hasRow) << line.text;
}

// Rows include their left and top edges but not the right one: x 282 still hits and 283 misses. A
// hit looks up the man's id; an empty row, or a line without a man, looks up nobody.
TEST_F(WorkerPopTest, AClickOnAListedManAsksThePanelToTalkToHim) {
  // Laid over the present port, so the panel's lookups arrive here.
  LookedUpMen& men = LayerAnswer<MenPort>(std::make_unique<LookedUpMen>());
  panel_->MastList[1] = {7002, "阿二", 1};
  panel_->StandbyList[4] = {7005, "阿五", 0};
  panel_->StandbyList[0] = {0, "", 0};
  struct Case {
    uint8_t mode;
    int32_t x, y;
    std::vector<int32_t> looked;
  } cases[] = {
      {kWorkerPopMasts, 75, 50, {7002}},    // mast row 2's corner
      {kWorkerPopMasts, 282, 65, {7002}},   // its far corner
      {kWorkerPopMasts, 283, 50, {}},       // right of it
      {kWorkerPopMasts, 75, 20, {}},        // mast row 1 is empty
      {kWorkerPopStandby, 230, 15, {7005}}, // row 5 opens the right column
      {kWorkerPopStandby, 25, 15, {}},      // row 1 holds nobody
      {kWorkerPopPosition, 30, 20, {}},     // the captain's own line
      {kWorkerPopAnchoring, 30, 20, {}},
  };
  for (const Case& c : cases) {
    pop_.Mode = c.mode;
    // The case gives places within the window, while MouseDown expects them on the screen.
    pop_.MouseDown(kLeftButton, pop_.Left + c.x, pop_.Top + c.y);
    EXPECT_EQ(men.ids, c.looked) << int(c.mode) << " " << c.x << "," << c.y;
    // The recorder keeps adding ids, so it is emptied before the next click.
    men.ids.clear();
  }
  // The client now belongs to a crew man, so the captain's line, which looked up nobody above,
  // leads to the captain.
  wb_Role1->roleId = 7001;
  pop_.Mode = kWorkerPopPosition;
  pop_.MouseDown(kLeftButton, pop_.Left + 192, pop_.Top + 30);
  EXPECT_EQ(men.ids, std::vector<int32_t>{kOwnId}) << "a crew man clicks the captain's line";
}

TEST_F(WorkerPopTest, OpeningKeepsThePlaceAndMakesItThePopUp) {
  EXPECT_FALSE(pop_.IsOpen());
  pop_.Open();
  EXPECT_TRUE(pop_.IsOpen());
  EXPECT_EQ((std::array{pop_.Left, pop_.Top, pop_.Width, pop_.Height}),
            (std::array{181, 340, 435, 130}));
  // The pop-up is a member of the fixture and goes away with it, so the window manager must let go
  // of it first.
  MenuHandler->SetPopup(nullptr);
}

}  // namespace
