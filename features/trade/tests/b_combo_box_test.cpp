/*
 * Tests the drop-down list alone, then the combo box that owns one, then the choose window built
 * around a combo box. A selection in the list travels upwards: it sets the editor's text, and the
 * choose window answers with the index of that text. The drop-down is a window of its own in the
 * manager, so several checks need a Tick before they can read its state. Positions are compared as
 * exact pixels.
 */
#include "features/trade/b_combo_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/b_choose_form.h"
#include "gfx/text_setting.h"
#include "ui/picture_label.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

class BSelectFormTest : public KitTest {
 protected:
  void Fill(int32_t count) {
    for (int32_t i = 0; i < count; ++i) form_.AddItem("entry " + std::to_string(i));
  }
  // The mouse on shown row r of the list.
  void OnRow(int32_t r) { MoveMouse(form_.Left + 20, form_.Top + 8 + 20 * r + 5); }

  TB_SelectForm form_;
};

// Nine rows are shown, so 12 entries scroll by 3 at most and further clicks change nothing. The
// thumb travels the 157 pixels from 15 to 172.
TEST_F(BSelectFormTest, ArrowsScrollOneRowAndPlaceTheThumb) {
  Fill(12);
  for (int i = 0; i < 10; ++i) form_.DownButton->OnClick();
  EXPECT_EQ(form_.FirstLine, 3);
  EXPECT_EQ(form_.ThumbImage->Top, 172);
  form_.UpButton->OnClick();
  EXPECT_EQ(form_.FirstLine, 2);
  EXPECT_EQ(form_.ThumbImage->Top, 120);  // 15 + nearest(2 * 157 / 3)
  for (int i = 0; i < 5; ++i) form_.UpButton->OnClick();
  EXPECT_EQ(form_.FirstLine, 0);
  EXPECT_EQ(form_.ThumbImage->Top, 15);
}

TEST_F(BSelectFormTest, DraggingTheThumbShowsTheNearestFirstLine) {
  Fill(12);
  struct Case {
    int32_t thumbTop;
    uint16_t firstLine;
  };
  // (thumb - 15) / 157 * 3 rounded; the thumb stays on the track.
  const Case cases[] = {{60, 1}, {94, 2}, {15, 0}, {400, 3}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thumbTop);
    // The thumb is gripped 4 below its top, and the same 4 is added to the target, so its top
    // follows to exactly thumbTop.
    MoveMouse(form_.Left + 145, form_.Top + form_.ThumbImage->Top + 4);
    form_.ThumbImage->MouseDown(kLeftButton, MouseX, MouseY);
    MoveMouse(form_.Left + 145, form_.Top + c.thumbTop + 4);
    // The drag is followed while painting, so the first line is read only after this.
    form_.Paint();
    EXPECT_EQ(form_.FirstLine, c.firstLine);
    form_.ThumbImage->MouseUp(kLeftButton, MouseX, MouseY);
    EXPECT_FALSE(form_.Dragging);
  }
}

TEST_F(BSelectFormTest, APressPicksTheShownRowUnderTheMouse) {
  Fill(12);
  int selections = 0;
  form_.OnSelect = [&] { ++selections; };
  // With two entries scrolled away, shown row 1 is entry 2 + 1 = 3.
  form_.FirstLine = 2;
  OnRow(1);
  form_.MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_EQ(form_.SelectedIndex, 3);
  EXPECT_EQ(form_.SelectedText, "entry 3");
  // A row without an entry and a press beside the rows pick nothing.
  form_.Clear();
  // Four entries leave row 6 empty. The index of -1 below also shows that Clear dropped the
  // earlier selection, and the count of 1 that no further OnSelect ran.
  Fill(4);
  OnRow(6);
  form_.MouseDown(kLeftButton, MouseX, MouseY);
  MoveMouse(form_.Left + 2, form_.Top + 12);
  form_.MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_EQ(form_.SelectedIndex, -1);
  EXPECT_EQ(selections, 1);
}

TEST_F(BSelectFormTest, OnlyAShownEntryCanBeSelected) {
  Fill(12);
  // Shown are entries 3 to 11. Entry 2 is scrolled out of view, while 12 and -1 do not exist.
  form_.FirstLine = 3;
  struct Case {
    int32_t index;
    int32_t selected;
  };
  for (const Case c : {Case{2, -1}, Case{12, -1}, Case{-1, -1}, Case{11, 11}, Case{3, 3}}) {
    SCOPED_TRACE(c.index);
    form_.SelectedIndex = -1;
    form_.SelectIndex(c.index);
    EXPECT_EQ(form_.SelectedIndex, c.selected);
  }
}

TEST_F(BSelectFormTest, LookUps) {
  Fill(300);
  form_.Lines[280] = "late";
  // Makes the text appear twice, at 5 and 7; the search returns the first.
  form_.Lines[7] = "entry 5";
  EXPECT_EQ(form_.IndexOf("entry 5"), 5);
  EXPECT_EQ(form_.IndexOf("late"), -1);  // the search covers the first 256 entries
  // A text must match as a whole, not by its beginning.
  EXPECT_EQ(form_.IndexOf("entry"), -1);
  EXPECT_EQ(form_.GetItem(299), "entry 299");
  EXPECT_EQ(form_.GetItem(300), "");
  EXPECT_EQ(form_.GetItem(-1), "");
}

// The track ends 15 above the new height: 106 - 15 = 91. Ten entries leave a single row to scroll,
// so one click takes the thumb to that end.
TEST_F(BSelectFormTest, AShorterListMovesTheDownButtonAndTheThumbRange) {
  form_.SetListHeight(106);
  EXPECT_EQ(form_.TrackBottom, 91);
  EXPECT_EQ(form_.DownButton->Top, 106);
  EXPECT_EQ(form_.TrackImage->Height, 106);
  Fill(10);
  form_.DownButton->OnClick();
  EXPECT_EQ(form_.ThumbImage->Top, 91);
}

class BComboBoxTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_.SetBounds(200, 100, 300, 200);
    Handler().AddForm(&window_);
    combo_ = new TB_ComboBox(window_);
    for (const char* text : {"one", "two", "three"}) combo_->AddItem(text);
  }
  // window_ is a member of the fixture, so it leaves the manager before it is destroyed; otherwise
  // the manager would keep a dangling pointer.
  void TearDown() override {
    Handler().RemoveForm(&window_);
    KitTest::TearDown();
  }

  Twb_Form window_;
  TB_ComboBox* combo_ = nullptr;
};

TEST_F(BComboBoxTest, TheDropDownIsARegisteredPopUpThatFillsTheEditor) {
  EXPECT_TRUE(Handler().IsRegistered(combo_->DropDown));
  combo_->DropButton->OnClick();
  EXPECT_EQ(Handler().Popup, combo_->DropDown);
  // The pop-up is set at once, but its visibility is read only after the manager's tick.
  Handler().Tick();
  EXPECT_TRUE(combo_->DropDown->Visible);
  combo_->DropDown->SelectIndex(1);
  EXPECT_EQ(combo_->GetText(), "two");
  EXPECT_EQ(combo_->IndexOf(combo_->GetText()), 1);
  combo_->ToggleDropDown();
  Handler().Tick();
  EXPECT_FALSE(combo_->DropDown->Visible);
}

// The button and the editor are children of the window, so their positions leave out its origin.
// The drop-down is placed on the screen and adds it: 50 + 200 = 250 across.
TEST_F(BComboBoxTest, OffsetMovesThePartsAndTheDropDownByTheWindow) {
  combo_->Offset(50, 70);
  EXPECT_EQ(combo_->DropButton->Left, 186);
  EXPECT_EQ(combo_->DropButton->Top, 76);
  EXPECT_EQ(combo_->Editor->Left, 55);
  EXPECT_EQ(combo_->Editor->Top, 70);
  EXPECT_EQ(combo_->DropDown->Left, 250);
  EXPECT_EQ(combo_->DropDown->Top, 32 + 70 + 100);
}

TEST_F(BComboBoxTest, HidingClosesTheOpenDropDown) {
  combo_->SetShown(true);
  // Opened first, as hiding a closed drop-down would prove nothing.
  combo_->ToggleDropDown();
  Handler().Tick();
  combo_->SetShown(false);
  Handler().Tick();
  EXPECT_FALSE(combo_->DropButton->Visible);
  EXPECT_FALSE(combo_->Editor->Visible);
  EXPECT_FALSE(combo_->DropDown->Visible);
}

TEST_F(BComboBoxTest, FreeingTheComboBoxTakesItsDropDownOutOfTheManager) {
  // Kept only to be compared after the combo box is gone; it must not be dereferenced then.
  const TB_SelectForm* dropDown = combo_->DropDown;
  combo_->ToggleDropDown();
  Handler().Tick();
  delete combo_;
  EXPECT_EQ(window_.Children.Count(), 0);  // the button and the editor went with it
  Handler().Tick();
  EXPECT_FALSE(Handler().IsRegistered(dropDown));
  EXPECT_EQ(Handler().Popup, nullptr);
  // Draws once more, which would reach the freed drop-down if the manager still listed it.
  Frame();
}

class BChooseFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    TraditionalTextSetting = 0;
    TB_ChooseForm::Open();
  }
  TB_ChooseForm& Form() { return *ChooseForm; }
  // Records each answer as one text, such as "ok 1", so that the button and the index are compared
  // together.
  void Ask() {
    Form().Ask("ABC", [this](bool confirmed, int32_t index) {
      answers_.push_back((confirmed ? "ok " : "cancel ") + std::to_string(index));
    });
  }

  std::vector<std::string> answers_;
};

TEST_F(BChooseFormTest, AskCentresTheTitleAndMakesTheWindowModal) {
  TB_ChooseForm* window = ChooseForm.get();
  TB_ChooseForm::Open();  // a second open keeps the window
  EXPECT_EQ(ChooseForm.get(), window);
  EXPECT_TRUE(Handler().IsRegistered(window));
  Ask();
  EXPECT_EQ(Form().TitleLabel->Caption, "《ABC》");
  // The title takes seven columns of 8 pixels, each bracket counting as two: 7 * 8 = 56. Its
  // middle lies at 99 + 28 = 127.
  EXPECT_EQ(Form().TitleLabel->Width, 56);
  EXPECT_EQ(Form().TitleLabel->Left, 99);
  EXPECT_EQ(Form().TitleLabel->Top, 25);
  EXPECT_EQ(Handler().Modal, window);
  EXPECT_TRUE(Form().Visible);
  EXPECT_FALSE(Form().NameEditor->Visible);
  EXPECT_FALSE(Form().NameLabel->Visible);
  EXPECT_TRUE(Form().Combo->Editor->Visible);
  // An empty title gets no brackets, and asking without a callback is allowed.
  Form().Ask("", nullptr);
  EXPECT_EQ(Form().TitleLabel->Caption, "");
}

// The index is looked up from the editor's text at the moment of the answer. A text that is not
// among the choices gives -1, and cancelling reports the index as well.
TEST_F(BChooseFormTest, TheAnswerIsTheIndexOfTheEditorsText) {
  struct Case {
    std::string text;
    bool ok;
    std::string answer;
  };
  const Case cases[] = {
      {"red", true, "ok 1"}, {"blue", false, "cancel 2"}, {"pink", true, "ok -1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    answers_.clear();
    // Each answer closes the window, so every later case needs a new one; in the first case the
    // window from SetUp is kept.
    TB_ChooseForm::Open();
    TB_ChooseForm* window = ChooseForm.get();
    Ask();
    for (const char* choice : {"green", "red", "blue"}) Form().AddChoice(choice);
    Form().Combo->SetText(c.text);
    (c.ok ? Form().OkButton : Form().CancelButton)->MouseDown(kLeftButton, 0, 0);
    EXPECT_EQ(answers_, std::vector<std::string>{c.answer});
    // The global is emptied and the modality released as soon as the button is pressed, before the
    // window itself is freed.
    EXPECT_FALSE(ChooseForm);
    EXPECT_FALSE(Handler().IsRegistered(window));
    EXPECT_EQ(Handler().Modal, nullptr);
    Handler().Tick();  // frees the window
    EXPECT_FALSE(Handler().IsRegistered(window));
  }
}

TEST_F(BChooseFormTest, TheNamedLayoutPicksAGroup) {
  Ask();
  std::vector<int32_t> picks;
  // Setting the layout fills the list with five groups and selects the first, so the callback runs
  // with 0 before anything is clicked.
  Form().SetMode(1, [&](int32_t index) { picks.push_back(index); });
  TB_SelectForm& dropDown = *Form().Combo->DropDown;
  ASSERT_EQ(dropDown.Lines.size(), 5u);
  EXPECT_EQ(dropDown.Lines[0], "\xB2\xC4\x31\xB2\xD5");  // kept in Big5
  EXPECT_EQ(Form().Combo->GetText(), "第1组");           // converted for the editor
  EXPECT_EQ(picks, std::vector<int32_t>{0});
  EXPECT_EQ(dropDown.Left, 350);
  EXPECT_EQ(dropDown.Top, 230);
  EXPECT_EQ(dropDown.Height, 120);
  EXPECT_EQ(dropDown.TrackBottom, 91);
  EXPECT_FALSE(dropDown.ThumbImage->OnPress);
  EXPECT_TRUE(Form().NameEditor->Visible);
  EXPECT_EQ(Form().NameEditor->Top, 125);
  EXPECT_FALSE(Form().HintLabel->Visible);
  EXPECT_EQ(Form().NameLabel->Caption, "纪录名称");
  EXPECT_EQ(Form().TitleLabel->Top, 35);
  EXPECT_EQ(Form().OkButton->Top, 179);
  EXPECT_EQ(Form().Combo->Editor->Top, 60);
  // A later selection goes through the same callback, which adds 3 after the initial 0.
  dropDown.SelectIndex(3);
  EXPECT_EQ(Form().Combo->GetText(), "第4组");
  EXPECT_EQ(picks, (std::vector<int32_t>{0, 3}));
}

// This layout works without a callback. The editor and the drop-down both stand 60 lower than in
// the named layout, at 120 and 290 instead of 60 and 230, so the list stays attached to its
// editor.
TEST_F(BChooseFormTest, TheHintLayoutShowsTheHintLine) {
  Ask();
  Form().SetMode(2, nullptr);
  EXPECT_EQ(Form().Combo->DropDown->Top, 290);
  EXPECT_TRUE(Form().HintLabel->Visible);
  EXPECT_EQ(Form().HintLabel->Left, 57);
  EXPECT_FALSE(Form().NameEditor->Visible);
  EXPECT_EQ(Form().NameLabel->Top, 63);
  EXPECT_EQ(Form().Combo->Editor->Top, 120);
}

}  // namespace
