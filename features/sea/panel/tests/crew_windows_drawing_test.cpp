// The crew windows as drawn: the pop-up's body, a manned mast's icon and sail cell and its line
// (lit while hovered), and the allotment's body, row frames, row texts, names and title.
#include <gtest/gtest.h>

#include <string>

#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/worker_pop.h"
#include "ui/tests/kit_fixture.h"

namespace {

// Each picture is filled with one flat colour, so a single pixel tells which picture was drawn
// last at that point.
constexpr uint16_t kBody = 0x0010, kIcon = 0x07E0, kSail = 0xF800, kFrame = 0x001F;
constexpr uint16_t kWhite = 0xFFFF, kLit = 0xFFE0;

// The sail strip is 176 by 46, two rows of eight cells, each 22 by 23. Frames count from 1, so
// frame 9 is the second row's first cell and frame 16 its last. The upper row is left transparent,
// so a cell wrongly taken from it would show no sail colour.
class CrewWindowsDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // The strip's top row is a hole: only a cell of the second row shows.
    OpenPictures({{"seaf55", 435, 130, kBody},
                  {"seaf74", 3 * 29, 29, kIcon},
                  {"seaf56", 176, 46, kSail, Rect{0, 0, 176, 23}},
                  {"seaf07", 330, 489, kBody},
                  {"yes003", 158, 32, kFrame},
                  {"mev001", 140, 199, kFrame},
                  {"ash011", 10, 296, kIcon}});
    panel_ = &CtrlBoat.Create();
  }

  TVorn_CtrlBoat* panel_ = nullptr;
};

// Rows are 30 pixels apart with the icon at 15 + 30 * index, so list index 1 puts it at 45 and
// index 3 puts its sail at 107. The sail covers x 33 to 54 on top of the icon, which covers 30 to
// 58.
TEST_F(CrewWindowsDrawTest, AMannedMastShowsItsIconItsSailCellAndItsLitLine) {
  panel_->MastList[1] = {7002, "阿二", 9};
  panel_->MastList[3] = {7004, "阿四", 16};
  TVorn_WorkerPop pop;
  // The pop-up is a local object shown by hand, so the drawing is tested without the hovering that
  // opens it.
  pop.Visible = true;
  pop.Draw(Handler());
  const int32_t left = 181, top = 340;
  EXPECT_EQ(Pixel(left, top), kBody);
  EXPECT_EQ(Pixel(left + 30, top + 45), kIcon) << "row 2's icon";
  EXPECT_EQ(Pixel(left + 33, top + 47), kSail) << "frame 9: the second strip row's first cell";
  EXPECT_EQ(Pixel(left + 54, top + 69), kSail);
  EXPECT_EQ(Pixel(left + 55, top + 47), kIcon) << "one cell wide";
  EXPECT_EQ(Pixel(left + 59, top + 45), kBody) << "the icon strip's first frame only";
  EXPECT_EQ(Pixel(left + 30, top + 15), kBody) << "mast row 1 holds nobody";
  EXPECT_EQ(Pixel(left + 33, top + 107), kSail) << "frame 16, the last cell, is drawn too";
  EXPECT_TRUE(ShowsText("第二桅杆_阿二", kWhite, left + 75, top + 50));
  MoveMouse(left + 80, top + 55);
  // The lit colour is decided while drawing, so the moved mouse shows after a second Draw, which
  // also claims the mouse for the pop-up.
  pop.Draw(Handler());
  EXPECT_TRUE(ShowsText("第二桅杆_阿二", kLit, left + 75, top + 50)) << "lit while hovered";
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &pop);
}

// Crew index 2 is entry 3, whose frame starts at 95 + 40 = 135, one 40-pixel row below entry 2.
// The frame is put together from two pieces and covers x 185 to 285 and y 135 to 166; the pixel at
// 286 must be body again.
TEST_F(CrewWindowsDrawTest, TheAllotmentShowsAFramedRowPerCrewManWithHisNameAndPost) {
  panel_->Crew[2] = CrewEntry{7003, "阿三", 10};
  panel_->PartList = {"21"};
  OpenAllotWork(2);
  ASSERT_TRUE(AllotWork);
  AllotWork->Draw(Handler());
  const int32_t left = 230, top = 25;
  EXPECT_EQ(Pixel(left + 1, top + 1), kBody);
  EXPECT_EQ(Pixel(left + 185, top + 135), kFrame) << "entry 3's row frame, left piece";
  EXPECT_EQ(Pixel(left + 285, top + 166), kFrame) << "its right piece";
  EXPECT_EQ(Pixel(left + 286, top + 135), kBody) << "31 pixels wide";
  EXPECT_EQ(Pixel(left + 185, top + 95), kBody) << "entry 2 holds nobody";
  EXPECT_TRUE(ShowsText("第一炮舱", kWhite, left + 194, top + 143));
  EXPECT_TRUE(ShowsText("阿三", kWhite, left + 55, top + 145));
  EXPECT_TRUE(ShowsText("分配工作", kLit, left + 132, top + 70));
}

// The cabins are counted, not read from the part numbers: parts 21 and 23 become the first and
// second cabin. Hovering the second leads to the second entry of the cannon list, 23, and through
// the part table to that cannon's name.
TEST_F(CrewWindowsDrawTest, TheDropDownListsTheFreePostsAndNamesTheHoveredCannon) {
  panel_->Crew[1] = CrewEntry{7002, "阿二", 0};
  panel_->PartList = {"21", "23"};
  panel_->CannonParts = {21, 23};
  panel_->PartTable = {ShipItemRecord{.id = 21, .name = "铜炮"}, ShipItemRecord{.id = 23, .name = "铁炮"}};
  OpenAllotWork(2);
  ASSERT_TRUE(AllotWork);
  AllotWork->OpenChoices(2);
  TVorn_AllotWorkPop& pop = *AllotWork->Pop;
  pop.Visible = true;
  // Entries start at 22, 42 and 62 below the top, so 47 lies on the second cabin and 67, used
  // later, on standby.
  MoveMouse(pop.Left + 10, pop.Top + 47);
  pop.Draw(Handler());
  EXPECT_EQ(Pixel(pop.Left + 1, pop.Top + 1), kFrame) << "the list's frame";
  EXPECT_EQ(Pixel(pop.Left + 90, pop.Top + 100), kIcon) << "the scroll track";
  EXPECT_TRUE(ShowsText("第一炮舱", kWhite, pop.Left + 5, pop.Top + 22, 0, 80));
  EXPECT_TRUE(ShowsText("第二炮舱", kLit, pop.Left + 5, pop.Top + 42, 0, 80)) << "hovered";
  EXPECT_TRUE(ShowsText("铁炮", kLit, pop.Left + 75, pop.Top + 42, 0, 128))
      << "the hovered cabin's cannon: the second of the list";
  EXPECT_FALSE(ShowsText("铜炮", kLit, pop.Left + 75, pop.Top + 22, 0, 128)) << "not hovered";
  EXPECT_TRUE(ShowsText("待命", kWhite, pop.Left + 5, pop.Top + 62, 0, 80));
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &pop);
  MoveMouse(pop.Left + 10, pop.Top + 67);
  pop.Draw(Handler());
  EXPECT_TRUE(ShowsText("待命", kLit, pop.Left + 5, pop.Top + 62, 0, 80));
  EXPECT_FALSE(ShowsText("铁炮", kLit, pop.Left + 75, pop.Top + 42, 0, 128)) << "standby names none";
}

}  // namespace
