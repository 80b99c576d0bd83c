/*
 * Exercises the text entry window, its pop-up list and the digits editor against a small game
 * double. The mode given to Create decides what the list offers: friend names in mode 2, earlier
 * searches from a file in mode 4, places in mode 5. Confirm and Cancel answer through a callback
 * and empty the ListTextInputForm holder, while the window object itself is freed later by the
 * manager's tick.
 */
#include "ui/text_input_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/place_names.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_scroll.h"

namespace {

class NamesGame : public ShellPort, public SeaPort {
 public:
  std::vector<std::string> FriendNames() const override { return friends; }
  // The editor gets a pointer into this object, so it can change current itself; null means that
  // no sea-supply window is open.
  int32_t* SeaSupplyCurrentEditor() override { return seaSupply ? &current : nullptr; }
  void SeaSupplyCommit(int32_t editor) override { commits.push_back(editor); }
  std::vector<std::string> friends;
  bool seaSupply = false;
  int32_t current = -1;
  std::vector<int32_t> commits;
};

class TextInputTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Ownership goes to the port layer; game_ only borrows the object to set its answers and read
    // its records.
    game_ = &LayerAnswer<ShellPort, SeaPort>(std::make_unique<NamesGame>());
  }
  TVorn_TextInputForm& Open(uint8_t mode) {
    TVorn_TextInputForm& form = ListTextInputForm.Create(mode);
    Handler().AddForm(&form);
    return form;
  }
  NamesGame* game_ = nullptr;
};

TEST_F(TextInputTest, ConfirmHandsTheTextOverOnceTheWindowIsGone) {
  TVorn_TextInputForm& form = Open(0);
  form.Editor->SetText("hello");
  form.Confirm();  // no procedure yet: the window stays
  ASSERT_TRUE(ListTextInputForm);
  std::vector<std::string> answers;
  bool openDuringCall = true;
  form.AskText("name?", [&](uint8_t ok, const std::string& text) {
    answers.push_back(std::to_string(ok) + text);
    // Sampled inside the callback, because the holder must already be empty when the answer
    // arrives, not just after Confirm returns.
    openDuringCall = bool(ListTextInputForm);
  });
  // The prompt has 5 characters: 15 spare ones at 4 pixels each make 60, plus 18 gives 78.
  EXPECT_EQ(form.PromptX, (20 - 5) * 4 + 18);
  EXPECT_EQ(Handler().Modal, &form);
  form.Editor->SetText("abc");
  form.Confirm();
  EXPECT_EQ(answers, std::vector<std::string>{"1abc"});
  EXPECT_FALSE(openDuringCall);
  Handler().Tick();  // the manager frees the window
}

TEST_F(TextInputTest, CancelAndNumbers) {
  TVorn_TextInputForm& form = Open(0);
  std::vector<int32_t> numbers;
  form.Editor->SetNumbersOnly(1);
  // Packs both arguments into one number: a confirmed -1 becomes 999, a cancelled -1 stays -1.
  form.OnNumber = [&](uint8_t ok, int32_t n) { numbers.push_back(ok * 1000 + n); };
  // Confirming an empty field still counts as ok, but hands over -1 as the number.
  form.Editor->RawText = "";
  form.Confirm();
  EXPECT_EQ(numbers, std::vector<int32_t>{1000 - 1});
  EXPECT_FALSE(ListTextInputForm);
  TVorn_TextInputForm& second = Open(0);
  second.Editor->SetNumbersOnly(1);
  second.OnNumber = [&](uint8_t ok, int32_t n) { numbers.push_back(ok * 1000 + n); };
  second.Cancel();
  EXPECT_EQ(numbers.back(), -1);
  EXPECT_FALSE(ListTextInputForm);
}

TEST_F(TextInputTest, ListScrollsOnlyPastEightEntries) {
  game_->friends = std::vector<std::string>(12, "friend");
  TVorn_TextInputForm& form = Open(2);
  TVorn_TextInputPop& pop = *form.Pop;
  EXPECT_EQ(pop.EntryCount, 12);
  for (int i = 0; i < 10; ++i) pop.ScrollDown();
  // 12 entries less the 8 that fit leave 4 offsets, so the ten steps stop at 4 and the thumb rests
  // at its lowest place.
  EXPECT_EQ(pop.Offset, 4);
  EXPECT_EQ(pop.Thumb->Top, 168);
  // Halfway between the thumb's ends, 20 and 168, which maps to offset 2 of 4.
  pop.Thumb->Top = 94;
  pop.TrackThumb();
  EXPECT_EQ(pop.Offset, 2);

  game_->friends.resize(8);
  // Built directly because the holder still has the first window; this one is therefore deleted by
  // hand.
  TVorn_TextInputForm& other = *new TVorn_TextInputForm(2);
  other.Pop->ScrollDown();
  other.Pop->PlaceThumb();
  EXPECT_EQ(other.Pop->Offset, 0);
  EXPECT_EQ(other.Pop->Thumb->Top, 20);
  delete &other;
}

TEST_F(TextInputTest, PlacePickerPutsTheFirstPlaceIntoTheField) {
  TVorn_TextInputForm& form = Open(5);
  EXPECT_EQ(form.Entries.size(), 22u);
  const PlaceGroup& caves = GetPlaceCategory(3);
  form.MouseDown(0, caves.x + 2, caves.y + 2);
  EXPECT_EQ(form.PlaceCategory, 3);
  EXPECT_EQ(form.Entries.size(), 9u);
  EXPECT_EQ(form.Editor->RawText, "血刀洞");
  EXPECT_EQ(Handler().Popup, form.Pop.get());
  EXPECT_EQ(GetPlaceCategory(5).places.size(), 75u);
}

TEST_F(TextInputTest, EarlierSearchesComeFromTheirFileCut) {
  TempDir dir;
  // DataRoot is global, so it is put back at the end for the tests that follow.
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  dir.Write("prlfile/LookUpItem.txt", std::string(40, 'a') + "\r\nsecond\r\n");
  TVorn_TextInputForm& form = Open(4);
  // The 40-letter line is cut to 30, the same limit the editor gets, and the line ends are
  // stripped.
  EXPECT_EQ(form.Entries, (std::vector<std::string>{std::string(30, 'a'), "second"}));
  EXPECT_EQ(form.Editor->MaxLength, 30);
  DataRoot = savedRoot;
}

TEST_F(TextInputTest, DigitsEditorKeepsItsNumber) {
  Twb_Form window;
  auto* editor = new TVorn_Editor(&window);
  editor->SetBounds(0, 0, 100, 20);
  for (char c : std::string("1a2")) editor->CharInput(uint8_t(c));
  EXPECT_EQ(editor->RawText, "12");
  EXPECT_EQ(editor->NumberValue, 12);
  // 8 is the backspace key. Two presses empty the text, and the number falls back to 0 with it.
  uint16_t back = 8;
  editor->KeyDown(back, 0);
  editor->KeyDown(back, 0);
  EXPECT_EQ(editor->NumberValue, 0);
  editor->Id = 3;
  editor->MouseDown(0, 0, 0);  // no sea-supply window: nothing
  game_->seaSupply = true;
  game_->current = 1;
  editor->MouseDown(0, 0, 0);
  // The press commits the editor that was current, 1, and then makes this one, 3, current.
  // Pressing the current editor again commits nothing.
  EXPECT_EQ(game_->commits, std::vector<int32_t>{1});
  EXPECT_EQ(game_->current, 3);
  editor->MouseDown(0, 0, 0);
  EXPECT_EQ(game_->commits.size(), 1u);
}

}  // namespace
