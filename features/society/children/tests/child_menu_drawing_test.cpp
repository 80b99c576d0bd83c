// What the child window's status cards show: the particulars beside their labels, and the kept
// resources of the second card with a tenth name atop a second column.
#include <gtest/gtest.h>

#include <string>

#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"

namespace child_menu_drawing_cases {
namespace {

// Draws the status cards onto the back surface and checks which text stands at which offset from
// the window's corner, yellow for labels and headers and white for values. SetUp gives the manager
// an own child; a test that needs more writes it into ChildManager before Show opens the card.
// Show ticks the handler, blanks the surface and draws one frame, so a match comes from that frame
// alone.
constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF;

class ChildMenuDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"inf007", 523, 458, 0x4208}, {"cls002", 16, 16, 0x001F}});
    ItemTable.Create();
    ChildManager.Create();
    // AddChild gives back a slot, which GetChild turns into the child. OwnChild must be set before
    // the lines below write through it.
    ChildManager->OwnChild = ChildManager->GetChild(ChildManager->AddChild(30000007));
    ChildManager->OwnChild->Name = "Tom";
    ChildManager->OwnChild->SexAge = 0x85;
    ChildManager->FatherName = "Dad";
    ChildManager->MinLife = 120;
  }
  TVorn_ChildMenu& Show(uint8_t kind) {
    OpenChildMenu(kind);
    Handler().Tick();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
    return *ChildMenu;
  }
};

TEST_F(ChildMenuDrawingTest, TheCardShowsTheParticularsBesideTheirLabels) {
  const TVorn_ChildMenu& card = Show(1);
  const int32_t x = card.Left, y = card.Top;
  EXPECT_TRUE(ShowsText("姓名:", kYellow, x + 215, y + 136));
  EXPECT_TRUE(ShowsText("补内力的最低值:", kYellow, x + 215, y + 316));
  // The name is centred in a field 130 pixels wide: "Tom" is taken as 24 wide, so it starts at 72
  // + 53 = 125.
  EXPECT_TRUE(ShowsText("Tom", kWhite, x + 72 + (130 - 24) / 2, y + 208));
  EXPECT_TRUE(ShowsText("女", kWhite, x + 263, y + 156));
  EXPECT_TRUE(ShowsText("Dad", kWhite, x + 295, y + 196));
  EXPECT_TRUE(ShowsText("0/50", kWhite, x + 335, y + 276));
  EXPECT_TRUE(ShowsText("120", kWhite, x + 327, y + 296));
}

TEST_F(ChildMenuDrawingTest, TenKeptResourcesPutTheTenthAtopASecondColumn) {
  for (int i = 1; i <= 10; ++i) {
    ItemDef record;
    record.SetName("R" + std::to_string(i)).SetId(uint16_t(31000 + i)).SetKind(20);
    ItemTable->Add(record);
    // Slots of the keep list are filled from 1, not 0.
    ChildManager->KeepList[size_t(i)] = uint16_t(31000 + i);
  }
  TVorn_ChildMenu& card = Show(2);
  card.NextPage();
  // Show has already drawn the first page, so the surface is blanked again before the page under
  // test is drawn.
  BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
  Frame();
  const int32_t x = card.Left, y = card.Top;
  EXPECT_TRUE(ShowsText("保留资源", kYellow, x + 285, y + 136));
  EXPECT_TRUE(ShowsText("R1", kWhite, x + 215, y + 156));
  EXPECT_TRUE(ShowsText("R9", kWhite, x + 215, y + 316));
  // Nine rows 20 pixels apart fill the first column from 156 to 316. The tenth would be at 336,
  // but goes back to 156 in a column 112 pixels to the right.
  EXPECT_TRUE(ShowsText("R10", kWhite, x + 327, y + 156));
  EXPECT_FALSE(ShowsText("R10", kWhite, x + 215, y + 336));
}

TEST_F(ChildMenuDrawingTest, TheSecondCardsPagesShowSkillsAndWholeLists) {
  // The index picks the row: skill 0 is drawn at 156 and skill 3 at 156 + 3 * 20 = 216.
  ChildManager->Skills[0] = {0, 7, 1234};
  ChildManager->Skills[3] = {0, 12, 5};
  ChildManager->KeepAll = 1;
  ChildManager->PickAll = 1;
  ChildManager->PickList[1] = 31001;
  TVorn_ChildMenu& card = Show(2);
  const int32_t x = card.Left, y = card.Top;
  EXPECT_TRUE(ShowsText("伐木", kYellow, x + 231, y + 156));
  EXPECT_TRUE(ShowsText("农夫", kYellow, x + 231, y + 216));
  // The two numbers are padded to 3 and 12 characters, which makes both strings 15 long and lines
  // up their right ends.
  EXPECT_TRUE(ShowsText("  7        1234", kWhite, x + 304, y + 156));
  EXPECT_TRUE(ShowsText(" 12           5", kWhite, x + 304, y + 216));
  const struct {
    const char *header, *all;
  } pages[] = {{"保留资源", "全部保留"}, {"设定捡取物品", "全部捡取"}};
  for (const auto& page : pages) {
    card.NextPage();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
    EXPECT_TRUE(ShowsText(page.header, kYellow, x + 285, y + 136)) << page.header;
    EXPECT_TRUE(ShowsText(page.all, kWhite, x + 230, y + 156)) << page.all;
  }
}

}  // namespace
}  // namespace child_menu_drawing_cases
