// Giving flowers: the two ways of naming the recipient and what each sends, the refusals, the
// message as the memo gives it, the phrase list's scrolling and choice, reuse and closing.
#include "features/society/weddings/give_flower_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/weddings/love_phrases.h"
#include "features/society/weddings/tests/gift_windows_fixture.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"

namespace {

// The id has two different non-zero bytes, 113 low and 157 high (157 * 256 + 113), so a request
// with the bytes swapped would not match.
constexpr uint16_t kRose = 40305;

class GiveFlowerTest : public GiftWindowsTest {
 protected:
  Tvwo_GiveFlowerForm& Open() {
    Reach<SocietyPort>().OpenFlowerWindow(kRose);
    EXPECT_TRUE(GiveFlowerForm);
    return *GiveFlowerForm;
  }
  static std::string FlowerRequest(int32_t id) {
    // The recipient is written as one byte with zeros behind it, so this helper serves ids below
    // 256 only.
    return Raw({128, kRose & 0xFF, kRose >> 8, 0, 0, 200, id, 0, 0, 0});
  }
  // The memo's listed lines, each with its line end.
  static void SetMemoLines(Tvwo_GiveFlowerForm& form, std::vector<std::string> listed) {
    form.Memo->Lines = std::move(listed);
    // The lines are put in past the editor's own input, so the count has to be set along with
    // them.
    form.Memo->LineCount = int32_t(form.Memo->Lines.size());
  }
};

TEST_F(GiveFlowerTest, AnEmptyMemoStillSendsTheFlowerAndTheLoveLine) {
  Open().PickButton->OnClick();
  // The cursor stays in kind 7 while the pick runs and returns to 0 once a man has been clicked.
  EXPECT_EQ(Cursor->Kind, 7);
  ClickOn(&Bob());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{FlowerRequest(kBob)});
  // The chat line names the recipient by the four id bytes, then carries the message. An empty
  // memo still lists one line, which trims to nothing and leaves its single blank.
  EXPECT_EQ(lines->talk, std::vector<std::string>{"love " + Id(kBob) + " "});
  EXPECT_EQ(lines->log, std::vector<std::string>{"<情>我: Bob,  @14/1/-1"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(GiveFlowerTest, MemoLinesGoTrimmedEachWithOneBlank) {
  // Each listed line loses its line end and outer blanks and then gets one blank, even when
  // nothing is left of it: "今生 " and " " give "今生" with two blanks.
  const struct {
    std::vector<std::string> listed;
    const char* text;
  } cases[] = {
      {{"\r"}, " "},
      {{"ab\r", "  cd  \r", "ef\r"}, "ab cd ef "},
      {{"今生 \r", " \r"}, "今生  "},
      {{""}, " "},
  };
  Tvwo_GiveFlowerForm& form = Open();
  for (const auto& c : cases) {
    SetMemoLines(form, c.listed);
    EXPECT_EQ(JoinedMemoLines(*form.Memo), c.text) << c.text;
  }
  SetMemoLines(form, {"ab\r", "  cd  \r", "ef\r"});
  form.NameButton->OnClick();
  TypeIntoInput("bob");  // names compare without case
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{FlowerRequest(kBob)});
  EXPECT_EQ(lines->talk, std::vector<std::string>{"love " + Id(kBob) + "ab cd ef "});
  // The log shows the name as it was typed, "bob", while the request and the love line go by the
  // id found for it.
  EXPECT_EQ(lines->log, std::vector<std::string>{"<情>我: bob,ab cd ef  @14/1/-1"});
}

TEST_F(GiveFlowerTest, RefusalsAndCancelsSendNothing) {
  Tvwo_GiveFlowerForm& form = Open();
  form.NameButton->OnClick();
  TypeIntoInput("Nobody");
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"无此玩家或玩家未上线，所以无法送花"});
  // Emptied so that the next check sees the notice of the ground click alone; it also shows that
  // cancelling the input gives none.
  kit->notices.clear();
  form.NameButton->OnClick();
  FriendInputForm->Cancel();
  form.PickButton->OnClick();
  ClickOn(nullptr);  // the ground
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"欲送花请点选玩家!"});
  // A name typed after a map pick was started counts for nothing.
  form.PickMode = 1;
  form.NameEntered(1, "Bob");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(lines->talk.empty());
  EXPECT_TRUE(lines->log.empty());
}

TEST_F(GiveFlowerTest, NamingHidesBothWindowsUntilTheNextUse) {
  Tvwo_GiveFlowerForm& form = Open();
  form.ArrowButton->OnClick();
  MenuHandler->Tick();
  ASSERT_TRUE(form.PhraseList);
  EXPECT_TRUE(form.PhraseList->Visible);
  form.PickButton->OnClick();
  MenuHandler->Tick();
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(form.PhraseList->Visible);
  // The second use reuses the window: the memo emptied, the hint back.
  form.TakePhrase(3);
  EXPECT_NE(form.HintLabel->Caption, "点选右边箭头按钮可挑选经典情话");
  Reach<SocietyPort>().OpenFlowerWindow(40306);
  MenuHandler->Tick();
  // The window is the same object as before, so form stays valid across the second opening.
  EXPECT_EQ(GiveFlowerForm.get(), &form);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.FlowerItemId, 40306);
  EXPECT_EQ(form.HintLabel->Caption, "点选右边箭头按钮可挑选经典情话");
  // An emptied memo holds one line with just its line end, not zero lines.
  EXPECT_EQ(form.Memo->Lines, std::vector<std::string>{"\r"});
}

TEST_F(GiveFlowerTest, PhraseThirtyIsTheThirdRowAfterTwentyEightScrolled) {
  Tvwo_GiveFlowerForm& form = Open();
  form.ArrowButton->OnClick();
  Tvwo_ListBoxForm& list = *form.PhraseList;
  for (int k = 0; k < 28; ++k) list.DownButton->OnClick();
  EXPECT_EQ(list.List->First, 28);
  // The thumb moves one pixel for each phrase scrolled, from 17 at the top to 67 at the last
  // position, so here it stands at 45.
  EXPECT_EQ(list.Thumb->Top, 17 + 50 * 28 / 50);
  const std::string phrase(LovePhrases()[30]);
  // Rows are 18 high and start 10 below the window's top. The third shown row is phrase 28 + 2 =
  // 30, and it takes clicks over 12 pixels for each byte of its text.
  const int32_t rowTop = list.Top + 10 + 18 * 2, width = 12 * int32_t(phrase.size());
  // The click width follows phrase 30's length.
  EXPECT_EQ(list.List->RowAt(list.Left + 20 + width - 1, rowTop + 5), 2);
  EXPECT_EQ(list.List->RowAt(list.Left + 20 + width, rowTop + 5), -1);
  EXPECT_EQ(list.List->RowAt(list.Left + 19, rowTop + 5), -1);
  list.List->MouseDown(0, list.Left + 20 + width, rowTop + 5);  // in no row, nothing chosen yet
  EXPECT_EQ(form.Memo->Lines, std::vector<std::string>{"\r"});
  // Choosing a phrase fills the memo, puts its first 52 bytes into the hint and marks the list as
  // no longer shown.
  list.List->MouseDown(0, list.Left + 20, rowTop);
  EXPECT_EQ(list.List->Chosen, 30);
  EXPECT_EQ(form.PhrasesShown, 0);
  EXPECT_EQ(form.HintLabel->Caption, phrase.substr(0, 52));
  EXPECT_EQ(JoinedMemoLines(*form.Memo).substr(0, 12), phrase.substr(0, 12));
  // The whole phrase went into the memo in lines of 24 bytes, each ending in a blank.
  std::string memo;
  for (const std::string& line : form.Memo->Lines) {
    EXPECT_EQ(line.back(), ' ');
    memo += line.substr(0, line.size() - 1);
  }
  EXPECT_EQ(memo, phrase);
  EXPECT_EQ(form.Memo->Lines[0].size(), 25u);
  // The scroll position outlives the choice, so the first row still stands for phrase 28.
  list.List->MouseDown(0, list.Left + 20, list.Top + 10);  // the first shown row
  EXPECT_EQ(list.List->Chosen, 28);
}

// The list takes the mouse over its four rows only: a press in the band above the first row
// falls to the list's window and does not take the phrase chosen before again.
TEST_F(GiveFlowerTest, ThePhraseListClaimsTheMouseOverItsRowsOnly) {
  Tvwo_GiveFlowerForm& form = Open();
  form.ArrowButton->OnClick();
  MenuHandler->Tick();
  Tvwo_ListBox& rows = *form.PhraseList->List;
  ASSERT_TRUE(rows.Visible);
  // The list claims the mouse while it draws. The old claim is cleared first, so that the answer
  // comes from this position and not from the call before.
  const auto claims = [&](int32_t x, int32_t y) {
    MenuHandler->ClearMouseOver();
    MenuHandler->MouseX = x;
    MenuHandler->MouseY = y;
    rows.Draw(*MenuHandler);
    return MenuHandler->MouseOverWidget() == &rows;
  };
  const int32_t left = form.PhraseList->Left, top = form.PhraseList->Top;
  EXPECT_FALSE(claims(left + 20, top + 9));
  EXPECT_TRUE(claims(left + 20, top + 10));
  // Four rows of 18 cover offsets 10 to 81; 82 is already outside.
  EXPECT_TRUE(claims(left + 20, top + 10 + 18 * 4 - 1));
  EXPECT_FALSE(claims(left + 20, top + 10 + 18 * 4));
}

TEST_F(GiveFlowerTest, ThePhraseListStopsAtItsEnds) {
  Tvwo_GiveFlowerForm& form = Open();
  form.ArrowButton->OnClick();
  Tvwo_ListBoxForm& list = *form.PhraseList;
  list.UpButton->OnClick();
  EXPECT_EQ(list.List->First, 0);
  EXPECT_EQ(list.Thumb->Top, 17);
  // More clicks than there are positions: the first row stops at phrase 50.
  for (int k = 0; k < 80; ++k) list.DownButton->OnClick();
  EXPECT_EQ(list.List->First, 50);
  EXPECT_EQ(list.Thumb->Top, 67);
  // The row past the table's end chooses nothing.
  EXPECT_EQ(list.List->RowAt(list.Left + 20, list.Top + 10 + 18 * 3), -1);
  // The table has 53 phrases, so from phrase 50 on only rows 0 to 2 are filled and the fourth
  // would be number 53, past the end.
  EXPECT_EQ(list.List->RowAt(list.Left + 20, list.Top + 10 + 18 * 2), 2);
  // The way back from thumb to list: 42 - 17 = 25 pixels down is phrase 25.
  list.Thumb->Top = 42;
  list.ThumbMoved();
  EXPECT_EQ(list.List->First, 25);
}

TEST_F(GiveFlowerTest, TheMemoScrollsAgainstItsCaretRow) {
  Tvwo_GiveFlowerForm& form = Open();
  SetMemoLines(form, {"a\r", "b\r", "c\r", "d\r", "e\r", "f\r"});
  form.DownButton->OnClick();
  form.DownButton->OnClick();
  form.DownButton->OnClick();
  EXPECT_EQ(form.Memo->TopLine, 2);
  EXPECT_EQ(form.Memo->Row, -2);
  form.UpdateThumb();
  EXPECT_EQ(form.Thumb->Top, 152);
  form.UpButton->OnClick();
  EXPECT_EQ(form.Memo->TopLine, 1);
  EXPECT_EQ(form.Memo->Row, -1);
  form.Thumb->Top = 100;
  form.ThumbMoved();
  EXPECT_EQ(form.Memo->TopLine, 0);
  EXPECT_EQ(form.Memo->Row, 0);
}

TEST_F(GiveFlowerTest, TheCloseButtonFreesBothWindowsAndABattleHidesThem) {
  // Counted before opening, so that the check after closing shows both the form and its phrase
  // list gone from the handler.
  const int32_t before = MenuHandler->Windows.Count();
  Tvwo_GiveFlowerForm& form = Open();
  form.ArrowButton->OnClick();
  MenuHandler->Tick();
  Reach<SocietyPort>().HideWindowsForBattle();
  MenuHandler->Tick();
  EXPECT_FALSE(form.Visible);
  // The button works on the hidden window too. It frees the form, so the reference must not be
  // used from here on.
  form.CloseButton->OnClick();
  EXPECT_FALSE(GiveFlowerForm);
  MenuHandler->Tick();
  EXPECT_EQ(MenuHandler->Windows.Count(), before);
  Reach<SocietyPort>().HideWindowsForBattle();  // nothing left to hide
}

TEST_F(GiveFlowerTest, ThePhraseTableKeepsItsCountAndLengths) {
  const auto& phrases = LovePhrases();
  EXPECT_EQ(phrases[0], "今生永相依！");
  EXPECT_EQ(phrases[1], "因为有你，我不会孤独");
  EXPECT_EQ(phrases[2], "心里的话只想说给你一个人听");
  for (std::string_view phrase : phrases) {
    // Tests here cut the first 12 bytes off a phrase, which relies on this lower bound.
    EXPECT_GE(phrase.size(), 12u);
    EXPECT_LE(phrase.size(), 218u);
  }
}

}  // namespace
