/*
 * Checks how a code becomes glyph slots in the password window and how answers reach the judge
 * callback until the window goes away. The tests open the window through one helper, then either
 * read its slots or fill the editor and call Confirm. The window is released on
 * MenuHandler->Tick(), so a test ticks before it expects PassForm to be empty.
 */
#include "app/account/pass_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/account_fixture.h"
#include "base/shared_random.h"
#include "ui/wb_edit.h"

namespace {

class PassFormTest : public AccountTest {
 protected:
  TWex_PassForm& Open(const std::string& code, uint8_t attempts, TPassJudge judge) {
    // A living window is reused, so a second Open within a test acts on the same object as the
    // first.
    if (!PassForm) MenuHandler->AddForm(&PassForm.Create());
    PassForm->Open("请输入通关密码", code, attempts, TWex_PassForm::kGlyphMode, std::move(judge));
    return *PassForm;
  }
  int UsedPixels(const TWex_PassForm::GlyphSlot& slot) {
    int count = 0;
    for (uint16_t pixel : slot.pixels) count += pixel != 0;
    return count;
  }
};

TEST_F(PassFormTest, AFourCharacterCodeFillsFourSlotsAndTheZeroCarriesASlash) {
  SeedSharedRandom(3);
  // No font is loaded: only the slash of the zero is drawn.
  TWex_PassForm& form = Open("A0B1", 3, nullptr);
  for (const auto& slot : form.Slots) EXPECT_TRUE(slot.used);
  EXPECT_EQ(UsedPixels(form.Slots[0]), 0);
  EXPECT_EQ(UsedPixels(form.Slots[1]), 16);
  EXPECT_EQ(UsedPixels(form.Slots[2]), 0);
  // Every pixel stays inside its 24 columns after the rows are shifted.
  for (int32_t offset : form.RowOffsets) {
    EXPECT_GE(offset, 0);
    EXPECT_LE(offset, 5);
  }
}

TEST_F(PassFormTest, ALongCodeStopsAtFourSlots) {
  TWex_PassForm& form = Open("ABCDEFGH", 3, nullptr);
  EXPECT_TRUE(form.Slots[3].used);
  // Two double-byte characters take one slot each.
  TWex_PassForm& wide = Open(
      "\xB0\xA1\xB0\xA2"
      "C",
      3, nullptr);
  // The eight-letter code left slot 3 used in this same window, so the false below also shows that
  // opening clears old slots.
  EXPECT_TRUE(wide.Slots[2].used);
  EXPECT_FALSE(wide.Slots[3].used);
}

TEST_F(PassFormTest, TheWindowClosesOnARightAnswerOrTheLastAttempt) {
  std::vector<std::string> judged;
  // Logs each call before judging it, so judged keeps refused answers and their order too.
  const TPassJudge judge = [&judged](bool confirmed, bool last, const std::string& text) {
    judged.push_back(std::string(confirmed ? "ok " : "cancel ") + (last ? "last " : "") + text);
    return confirmed && text == "AB12";
  };
  TWex_PassForm& form = Open("AB12", 3, judge);
  EXPECT_EQ(form.TitleX, 97 - 4 * 14);
  form.AnswerEditor->SetText("x");
  form.Confirm();
  form.AnswerEditor->SetText("AB12");
  form.Confirm();
  MenuHandler->Tick();
  EXPECT_FALSE(PassForm);
  EXPECT_EQ(judged, (std::vector<std::string>{"ok x", "ok AB12"}));

  judged.clear();
  TWex_PassForm& again = Open("AB12", 3, judge);
  again.Cancel();  // stays, no longer modal
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  for (int k = 0; k < 3; ++k) {
    again.AnswerEditor->SetText("no");
    again.Confirm();
  }
  MenuHandler->Tick();
  EXPECT_FALSE(PassForm);
  // Cancel reports last with an empty text but uses up no attempt: three confirmations still
  // follow, and just the third is marked last.
  EXPECT_EQ(judged, (std::vector<std::string>{"cancel last ", "ok no", "ok no", "ok last no"}));
}

}  // namespace
