// The scrolling list pop-ups: scrolling and the thumb, the rows a click chooses in each layout,
// what a choice does by purpose, and the organisation member list.
#include "features/society/air_light_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/society/org_member_form.h"
#include "features/society/society_answers.h"
#include "tests/support/port_layers.h"
#include "ui/tests/kit_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

struct LanternChoices final : public SocietyPort {
  void TakeLanternTheme(int32_t line) override { chosen.push_back("theme " + std::to_string(line)); }
  void TakeLanternWish(int32_t line) override { chosen.push_back("wish " + std::to_string(line)); }
  std::vector<std::string> chosen;
};

class AirLightListTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallSocietyAnswers();
    lantern_ = &LayerAnswer<SocietyPort>(std::make_unique<LanternChoices>());
  }
  // A registered list of that layout with `count` lines "l0", "l1" ... shown for the purpose.
  Tvwo_AirLightList& Open(const char* layout, int32_t count, int32_t visible, ListPurpose purpose) {
    list_ = std::make_unique<Tvwo_AirLightList>(layout);
    MenuHandler->AddForm(list_.get());
    for (int32_t n = 0; n < count; ++n) list_->Lines.push_back("l" + std::to_string(n));
    list_->VisibleLines = visible;
    list_->ShowList(purpose);
    return *list_;
  }
  void TearDown() override {
    if (list_) MenuHandler->RemoveForm(list_.get());
    list_.reset();
    KitTest::TearDown();
  }
  std::unique_ptr<Tvwo_AirLightList> list_;
  LanternChoices* lantern_ = nullptr;
};

TEST_F(AirLightListTest, WishesScrollFromTheFirstToTheLastSix) {
  Tvwo_AirLightList& list = Open("tnd006", 102, 6, ListPurpose::kWish);
  EXPECT_EQ(list.ShownRows, 6);
  list.UpButton->OnClick();
  EXPECT_EQ(list.TopLine, 0);
  EXPECT_EQ(list.Thumb->Top, 13);
  for (int k = 0; k < 200; ++k) list.DownButton->OnClick();
  EXPECT_EQ(list.TopLine, 96);
  EXPECT_EQ(list.Thumb->Top, 83);
  list.Thumb->Top = 13;
  list.Thumb->OnMove();
  EXPECT_EQ(list.TopLine, 0);
  list.Thumb->Top = 83;
  list.Thumb->OnMove();
  EXPECT_EQ(list.TopLine, 96) << "the thumb at its end shows lines 96..101";
  list.Thumb->Top = 50;  // between two lines: the release snaps the thumb to the line
  list.Thumb->OnMove();
  list.Thumb->OnRelease();
  EXPECT_EQ(list.TopLine, 96 * (50 - 13) / 70);
  EXPECT_EQ(list.Thumb->Top, 13 + 70 * list.TopLine / 96);
}

TEST_F(AirLightListTest, AShortListShowsEverythingAndDoesNotMove) {
  Tvwo_AirLightList& list = Open("add007", 3, 16, ListPurpose::kName);
  EXPECT_EQ(list.ShownRows, 3);
  EXPECT_EQ(list.LineCount, 3);
  list.DownButton->OnClick();
  list.Thumb->Top = 200;
  list.Thumb->OnMove();
  EXPECT_EQ(list.TopLine, 0);
  list.Thumb->OnRelease();
  EXPECT_EQ(list.Thumb->Top, 23);
}

// Rows are 17 high; the click area spans a layout's own columns.
TEST_F(AirLightListTest, AClickChoosesTheRowOfItsLayout) {
  const struct {
    const char* layout;
    int32_t x, y;  // from the list's corner
    int32_t row;   // -1: none
  } cases[] = {
      {"tnd005", 7, 5 + 17 + 16, 1},  // left of the drawn part, between two rows' drawings
      {"tnd005", 4, 5, -1},           {"tnd005", 225, 5, -1},
      {"tnd006", 448, 5 + 17 * 5, 5}, {"add007", 15, 15, 0},
      {"add007", 231, 15, -1},        {"alf001", 75, 90 + 17 * 2, 2},
      {"alf001", 74, 90, -1},         {"alf001", 100, 90 + 17 * 6, -1},  // below the last row
  };
  for (const auto& c : cases) {
    Tvwo_AirLightList& list = Open(c.layout, 6, 6, ListPurpose::kMembers);
    list.SetLeft(100);
    list.SetTop(50);
    EXPECT_EQ(list.RowAt(100 + c.x, 50 + c.y), c.row) << c.layout << " " << c.x << "," << c.y;
  }
}

TEST_F(AirLightListTest, TheLanternsChoicesGoToTheLanternWindow) {
  Tvwo_AirLightList& themes = Open("tnd005", 26, 6, ListPurpose::kTheme);
  themes.DownButton->OnClick();
  themes.MouseDown(0, themes.Left + 7, themes.Top + 5 + 17);
  EXPECT_EQ(themes.ChosenLine, 2);
  Tvwo_AirLightList& wishes = Open("tnd006", 102, 6, ListPurpose::kWish);
  for (int k = 0; k < 96; ++k) wishes.DownButton->OnClick();
  wishes.MouseDown(0, wishes.Left + 20, wishes.Top + 5 + 17 * 5);
  EXPECT_EQ(lantern_->chosen, (std::vector<std::string>{"theme 2", "wish 101"}));
}

TEST_F(AirLightListTest, TheMemberListIsMadeOnceAndOnlyHighlightsAChoice) {
  Reach<SocietyPort>().ShowOrgMemberList({"第1位阶  a", "第2位阶  b"});
  ASSERT_TRUE(OrgMemberForm);
  Tvwo_OrgMemberForm* form = OrgMemberForm.get();
  EXPECT_TRUE(MenuHandler->IsRegistered(form));
  EXPECT_EQ(form->Left, 90);
  EXPECT_EQ(form->Top, 60);
  EXPECT_EQ(form->VisibleLines, 14);
  EXPECT_EQ(form->ShownRows, 2);
  EXPECT_EQ(form->Purpose, ListPurpose::kMembers);
  ASSERT_NE(form->CloseButton, nullptr);
  form->MouseDown(0, form->Left + 80, form->Top + 90 + 17);
  EXPECT_EQ(form->ChosenLine, 1);
  EXPECT_TRUE(lantern_->chosen.empty());

  std::vector<std::string> many;
  for (int n = 0; n < 20; ++n) many.push_back("m" + std::to_string(n));
  Reach<SocietyPort>().ShowOrgMemberList(many);
  EXPECT_EQ(OrgMemberForm.get(), form) << "refilled, not made again";
  EXPECT_EQ(form->ShownRows, 14);
  form->DownButton->OnClick();
  form->CloseButton->OnClick();
  EXPECT_EQ(form->TopLine, 0);
  EXPECT_EQ(form->Thumb->Top, 98);
}

}  // namespace

namespace {

class AirLightDrawTest : public KitDrawTest {};

// The name list draws each line and its second column: the line under the mouse in its hover
// colour, the chosen line again in the chosen colour, the others plain; the list shows only
// after the manager's tick.
TEST_F(AirLightDrawTest, RowsShowTheirColumnsInTheHoverChosenAndPlainColours) {
  Tvwo_AirLightList list("add007");
  MenuHandler->AddForm(&list);
  list.SetVisible(false);
  list.Lines = {"Amy", "Bob", "Cid"};
  list.SecondColumn = {"", "on", "x"};
  list.SecondColumnOn = true;
  list.VisibleLines = 16;
  list.ChosenLine = 1;
  list.ShowList(ListPurpose::kName);
  EXPECT_FALSE(list.Visible);
  MenuHandler->Tick();
  ASSERT_TRUE(list.Visible);
  MoveMouse(15 + 5, 15 + 5);  // on row 0
  Frame();
  EXPECT_TRUE(ShowsText("Amy", 31, 15, 15, 0, 17 * 3)) << "hovered";
  EXPECT_TRUE(ShowsText("Bob", 31, 15, 15 + 17, 0, 17 * 3)) << "chosen";
  EXPECT_TRUE(ShowsText("on", 31, 150, 15 + 17, 0, 17 * 2)) << "its second column";
  EXPECT_TRUE(ShowsText("Cid", 0x0841, 15, 15 + 17 * 2, 0, 17 * 3)) << "plain";
  EXPECT_TRUE(ShowsText("x", 0x0841, 150, 15 + 17 * 2, 0, 17)) << "plain second column";
  list.HideList();
  MenuHandler->Tick();
  EXPECT_FALSE(list.Visible);
  MenuHandler->RemoveForm(&list);
}


// The member list's title stands over its opaque background, in the large font.
TEST_F(AirLightDrawTest, TheMemberListsTitleShowsOverItsBackground) {
  constexpr uint16_t kBack = 0x001F;
  OpenPictures({{"alf001", 599, 422, kBack, Rect{}, 0, 0}});
  ShowOrgMemberList({"a"});
  MenuHandler->Tick();
  ASSERT_TRUE(OrgMemberForm && OrgMemberForm->Visible);
  Frame();
  EXPECT_GT(Count(90, 60, Rect{184, 40, 184 + 408, 40 + 24}, 0xFFE0), 0);
  EXPECT_EQ(Count(90, 60, Rect{0, 0, 184, 40}, 0xFFE0), 0);
}

}  // namespace
