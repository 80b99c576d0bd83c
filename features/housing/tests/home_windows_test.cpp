// The arrangement window's kind list and its pages, and the storage window's lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_storage_window.h"
#include "features/housing/tests/home_editor_fixture.h"
#include "ui/paged_list_boxes.h"
#include "ui/ports/housing_port.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kStallKind = 4;

std::string Spaces(size_t n) {
  return std::string(n, ' ');
}

using HomeWindowsTest = HomeEditorTest;

// A name takes two bytes a character: the three-character one fills 6 bytes and gets 6 spaces, the
// five-character one fills 10 and gets 2. Placing one of the three granted pieces lowers the count
// on the line to 2.
TEST_F(HomeWindowsTest, AKindLineShowsItsNamePaddedAndThePiecesLeft) {
  Grant({{kStallKind + 1, 3}});
  const std::vector<std::string>& lines = HomeWorkForm->list->Lines;
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[kStallKind], "收购摊" + Spaces(6) + "3") << "12 bytes, then the count";
  EXPECT_EQ(lines[0], "大型置物柜" + Spaces(2) + "0");
  Place(kStallKind, 18, 19);
  EXPECT_EQ(lines[kStallKind], "收购摊" + Spaces(6) + "2");
}

TEST_F(HomeWindowsTest, PagesOfTenAndALineClickTakesThePlaceToolAgain) {
  Grant({{1, 1}});
  TTAL_HomeWorkForm& form = *HomeWorkForm;
  form.ScrollUp();
  EXPECT_EQ(form.page, 0) << "not below the first page";
  form.ScrollDown();
  form.ScrollDown();
  EXPECT_EQ(form.Page() * 10, 20) << "the last two kinds, lines 20 and 21, alone";

  form.page = 0;
  form.tool = TTAL_HomeWorkForm::kDelete;
  const Point at = form.list->ScreenPos();
  // The first line starts 10 pixels down and a line is 18 high, so 10 + 18 + 4 falls inside the
  // second line.
  form.list->MouseDown(0, at.x + 4, at.y + 10 + 18 + 4);  // the second line
  EXPECT_EQ(form.tool, TTAL_HomeWorkForm::kPlace);
  EXPECT_EQ(form.list->Selected, 1);
  form.SelectEntry(form.Page() * 10 + form.list->Selected);
  EXPECT_EQ(Layout().currentModelNumber, 0) << "no small cabinet to place";
  form.SelectEntry(0);
  EXPECT_EQ(Layout().currentModelNumber, 1);
  form.ScrollDown();
  EXPECT_EQ(form.list->Selected, -1) << "scrolling clears the selection";
}

TEST_F(HomeWindowsTest, TheStorageListsTheCatalogueKindsItHolds) {
  HousingPort& port = Reach<HousingPort>();
  EXPECT_FALSE(port.StoreWindowExists());
  port.AddRecord(17, 2);
  port.AddRecord(18, 5);
  port.RefreshList();
  ASSERT_TRUE(HomeStoreForm);
  // The name is padded to 20 bytes, here 6 and 14 spaces, and each of the two figures to 14.
  EXPECT_EQ(HomeStoreForm->list->Lines,
            Strings{"收购摊" + Spaces(14) + "2" + Spaces(13) + "2" + Spaces(13)})
      << "kind 18 is no kind's first model";

  // First models lie four apart, 1 for the first kind and 17 for the fifth. 17 is missing here
  // because it is already stored, so these ten make eleven lines.
  const uint8_t firsts[] = {1, 5, 9, 13, 21, 25, 29, 33, 37, 41};
  for (uint8_t kind : firsts) port.AddRecord(kind, 1);
  port.RefreshList();
  TTAL_HomeStoreForm& store = *HomeStoreForm;
  EXPECT_EQ(store.list->Lines.size(), 11u);
  store.ScrollDown();
  EXPECT_EQ(store.Page(), 1) << "the second page shows the eleventh line alone";
  EXPECT_EQ(store.list->Lines[10].substr(0, 8), "锦缎屏风");
  CloseHomeStoreForm();
  EXPECT_FALSE(port.StoreWindowExists());
}

}  // namespace
