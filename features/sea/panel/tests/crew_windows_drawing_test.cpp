// The crew windows as drawn: the pop-up's body, a manned mast's icon and sail cell and its line
// (lit while hovered), and the allotment's body, row frames, row texts, names and title.
#include <gtest/gtest.h>

#include <string>

#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/worker_pop.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kBody = 0x0010, kIcon = 0x07E0, kSail = 0xF800, kFrame = 0x001F;
constexpr uint16_t kWhite = 0xFFFF, kLit = 0xFFE0;

class CrewWindowsDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // The strip's top row is a hole: only a cell of the second row shows.
    OpenPictures({{"seaf55", 435, 130, kBody},
                  {"seaf74", 29, 29, kIcon},
                  {"seaf56", 176, 46, kSail, Rect{0, 0, 176, 23}},
                  {"seaf07", 330, 489, kBody},
                  {"yes003", 158, 32, kFrame}});
    panel_ = &CtrlBoat.Create();
  }

  TVorn_CtrlBoat* panel_ = nullptr;
};

TEST_F(CrewWindowsDrawTest, AMannedMastShowsItsIconItsSailCellAndItsLitLine) {
  panel_->MastList[1] = {7002, "阿二", 9};
  TVorn_WorkerPop pop;
  pop.Visible = true;
  pop.Draw(Handler());
  const int32_t left = 181, top = 340;
  EXPECT_EQ(Pixel(left, top), kBody);
  EXPECT_EQ(Pixel(left + 30, top + 45), kIcon) << "row 2's icon";
  EXPECT_EQ(Pixel(left + 33, top + 47), kSail) << "frame 9: the second strip row's first cell";
  EXPECT_EQ(Pixel(left + 54, top + 69), kSail);
  EXPECT_EQ(Pixel(left + 55, top + 47), kIcon) << "one cell wide";
  EXPECT_EQ(Pixel(left + 30, top + 15), kBody) << "mast row 1 holds nobody";
  EXPECT_TRUE(ShowsText("第二桅杆_阿二", kWhite, left + 75, top + 50));
  MoveMouse(left + 80, top + 55);
  pop.Draw(Handler());
  EXPECT_TRUE(ShowsText("第二桅杆_阿二", kLit, left + 75, top + 50)) << "lit while hovered";
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &pop);
}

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

}  // namespace
