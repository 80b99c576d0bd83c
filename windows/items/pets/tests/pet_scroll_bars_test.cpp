// The scroll bars of the item selection, pet bank and pet errand windows: their down arrow steps
// the list a row and their thumb drags it to its last row.
#include <gtest/gtest.h>

#include <memory>

#include "ui/wb_scroll.h"
#include "windows/items/item_select_form.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "windows/tests/pet_fixture.h"

namespace {

// Runs one scenario over five scroll bars in three windows: a press on the down arrow, then a drag
// of the thumb to the end. Each case supplies one function that opens its window and returns the
// bar, and another that reads the list's top row.
class PetScrollBarTest : public PetWindowTest {
 protected:
  // The selection window is destroyed first, while the fixture it was built on still stands.
  void TearDown() override {
    select.reset();
    PetWindowTest::TearDown();
  }

 public:
  // Public because the case functions reach it through a PetScrollBarTest reference, which
  // protected access would not allow.
  std::unique_ptr<Tvwo_ItemSelectForm> select;
};

// Plain function pointers, so the lambdas cannot capture and get the fixture as an argument.
struct BarCase {
  const char* name;
  Twb_ScrollBar* (*open)(PetScrollBarTest&);
  int32_t (*firstRow)(PetScrollBarTest&);
};

TEST_F(PetScrollBarTest, ArrowsAndThumbsScrollTheLists) {
  const BarCase cases[] = {
      {"item selection bag",
       [](PetScrollBarTest& t) {
         t.select = std::make_unique<Tvwo_ItemSelectForm>();
         t.select->SelectTab(3);
         return t.select->Bar;
       },
       [](PetScrollBarTest& t) { return t.select->TopRow[3]; }},
      {"bank bag",
       [](PetScrollBarTest&) {
         OpenPetBankForm();
         PetBankForm->ChangeTab(3);
         return PetBankForm->BagBar;
       },
       [](PetScrollBarTest&) { return PetBankForm->TopRow[3]; }},
      {"bank pet load",
       [](PetScrollBarTest&) {
         OpenPetBankForm();
         return PetBankForm->PetBar;
       },
       [](PetScrollBarTest&) { return PetBankForm->PetTopRow; }},
      {"errand source",
       [](PetScrollBarTest&) {
         OpenPetLifeSkillForm(true);
         return PetLifeSkillForm->LeftBar;
       },
       [](PetScrollBarTest&) { return PetLifeSkillForm->LeftTop; }},
      {"errand chosen",
       [](PetScrollBarTest&) {
         OpenPetLifeSkillForm(true);
         return PetLifeSkillForm->RightBar;
       },
       [](PetScrollBarTest&) { return PetLifeSkillForm->RightTop; }},
  };
  AddStacks(30001, 21);  // bag 3 scrolls to row 4
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    Twb_ScrollBar& bar = *c.open(*this);
    // A bar without range would have nothing to scroll.
    ASSERT_GT(bar.Max, 0);
    const Point at = bar.ScreenPos();
    bar.MouseDown(0, at.x + 5, at.y + bar.Height - 5);  // the down arrow
    EXPECT_EQ(c.firstRow(*this), 1);
    // Read after the arrow step, since that step has already moved the thumb.
    const int32_t thumbY = at.y + 28 + bar.ThumbOffset + 1;
    bar.MouseDown(0, at.x + 1, thumbY);
    // Dragging by a whole bar height overshoots the end, so the row must be held at Max.
    bar.MouseDrag(0, at.x + 1, thumbY + bar.Height);
    bar.MouseUp(0, at.x + 1, thumbY + bar.Height);
    EXPECT_EQ(c.firstRow(*this), bar.Max);
  }
}

}  // namespace
