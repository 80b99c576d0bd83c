// The cross-server battle list: its rows from the table, selection, joining and its refusals,
// scrolling, the game name asked and sent, closing, and the championship map's NPCs.
#include "battle/tournaments/wcg_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/tests/wcg_fixture.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "battle/tournaments/wcg_windows.h"
#include "battle/war/war_answers.h"
#include "ui/ports/war_port.h"
#include "ui/wb_scroll.h"

namespace {

// Helpers that fill the battle table, open the list through its public call and press its rows.
class WcgFormTest : public WcgTest {
 protected:
  // Battles at entries 1..n, battle i with id 500 + i.
  static void FillBattles(int32_t n) {
    // Battle i goes into entry 2 * i, which leaves unused entries between the rows for the list to
    // skip. The table ends at entry 500, so n may be at most 250.
    for (int32_t i = 1; i <= n; ++i)
      SetBattle(i * 2, WcgRecordBytes(500 + i, "s(x)", "g" + std::to_string(i), 1, 2));
  }
  static TTal_WCGForm& Open() {
    OpenWcgList();
    return *WcgForm;
  }
  // A click on shown row i.
  static void ClickRow(TTal_WCGForm& form, int32_t i) {
    // Rows are 21 apart from 80 below the window's top. Row i counts from 0 among the rows shown,
    // so after scrolling it is another battle.
    form.MouseDown(0, form.Left + 100, form.Top + 80 + 21 * i + 5);
  }
};

TEST_F(WcgFormTest, TheRowsAreTheUsedEntriesWithTheCreatorsNameAndServer) {
  // The id equals the first battle's, so this man's name replaces the creator's text in the player
  // column.
  Man(700, "Known");
  SetBattle(3, WcgRecordBytes(700, "East(Kn)", "First", 2, 8));
  // Id 0 marks an entry as unused, so it gives no row although its other fields are filled.
  SetBattle(9, WcgRecordBytes(0, "Free(x)", "Unused", 1, 1));
  // Without a bracket there is no server part to split off; the server column then shows the first
  // nine characters here.
  SetBattle(12, WcgRecordBytes(701, "ServerName123", "Second", 9, 16));
  // The last entry of the table. Nothing stands before the bracket, so the server is empty.
  SetBattle(500, WcgRecordBytes(702, "(Lead)", "Third", 0, 0));
  const TTal_WCGForm& form = Open();
  ASSERT_EQ(form.Rows.size(), 3u);
  const struct {
    const char *player, *server, *name;
    int count, maximum, id;
  } rows[] = {{"Known", "East", "First", 2, 8, 700},
              {"ServerName123", "ServerNam", "Second", 9, 16, 701},
              {"(Lead)", "", "Third", 0, 0, 702}};
  for (size_t i = 0; i < 3; ++i) {
    const TTal_WCGForm::Row& r = form.Rows[i];
    EXPECT_EQ(r.player, rows[i].player) << i;
    EXPECT_EQ(r.server, rows[i].server) << i;
    EXPECT_EQ(r.name, rows[i].name) << i;
    EXPECT_EQ(r.count, rows[i].count) << i;
    EXPECT_EQ(r.maximum, rows[i].maximum) << i;
    EXPECT_EQ(r.id, rows[i].id) << i;
  }
  EXPECT_EQ(form.ShownRows, 3);
  EXPECT_TRUE(MenuHandler->IsRegistered(&form));
  EXPECT_EQ(MenuHandler->Focus, &form);
}

TEST_F(WcgFormTest, JoiningRefusesWithoutRowsOrSelectionAndAboveTheMaximum) {
  SetBattle(1, WcgRecordBytes(0x01020304, "a(b)", "Full", 8, 8));
  // One above the maximum, which is refused; the battle above, with 8 of 8, is still asked for.
  SetBattle(2, WcgRecordBytes(0x0A0B0C0D, "a(b)", "Over", 9, 8));
  TTal_WCGForm& form = Open();
  const struct {
    int32_t row;  // -1: no click on a row
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } cases[] = {
      {-1, {}, {"请选择欲加入的战役/0"}},
      {1, {}, {"此战役上限人数已满/0"}},
      // A battle whose count equals its maximum is asked for all the same.
      {0, {"31 21 04 03 02 01"}, {}},
  };
  for (const auto& c : cases) {
    // This point is on no row, so it clears the selection and every case starts without one.
    form.MouseDown(0, form.Left + 5, form.Top + 5);
    if (c.row >= 0) ClickRow(form, c.row);
    form.JoinSelected();
    EXPECT_EQ(Sent(), c.sent) << c.row;
    EXPECT_EQ(TakeNotices(), c.notices) << c.row;
  }
  // The last case had row 0 selected; sending the request to join cleared it.
  EXPECT_EQ(form.Selected, -1);
  // Emptying the table alone doesn't change the rows already read; RefreshList reads them again.
  StageTables->wcgBattles = {};
  form.RefreshList();
  // With no rows the notice asks for a new game instead of a selection.
  form.JoinSelected();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请创立新游戏.../0"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WcgFormTest, AClickSelectsTheShownRowUnderItAndElsewhereNothing) {
  FillBattles(20);
  TTal_WCGForm& form = Open();
  // Two steps down make the offset 2, so the top row shown is index 2 of the list.
  form.ScrollDown();
  form.ScrollDown();
  // A row takes presses from 45 to 449 across and over 16 of its 21 pixels down: 95 still hits, 96
  // falls into the gap, and 101 is the next row. The last row shown, 13, selects 13 + 2 = 15;
  // there is no row 14.
  const struct {
    int32_t dx, dy, selected;
  } cases[] = {{45, 80, 2},
               {449, 95, 2},
               {44, 80, -1},
               {450, 80, -1},
               {100, 96, -1},
               {100, 101, 3},
               {100, 80 + 21 * 13, 15},
               {100, 80 + 21 * 14, -1}};
  for (const auto& c : cases) {
    form.MouseDown(0, form.Left + c.dx, form.Top + c.dy);
    EXPECT_EQ(form.Selected, c.selected) << c.dx << "," << c.dy;
  }
}

TEST_F(WcgFormTest, FourteenRowsOrFewerNeverScroll) {
  FillBattles(14);
  TTal_WCGForm& form = Open();
  form.ScrollDown();
  form.ScrollUp();
  // Even a thumb dragged away from the top leaves the offset at 0, since all rows fit.
  form.Thumb->MoveTo(200);
  EXPECT_EQ(form.Offset, 0);
  EXPECT_EQ(form.ShownRows, 14);
  // A step with nothing to scroll puts the dragged thumb back at its top.
  form.ScrollDown();
  EXPECT_EQ(form.Thumb->Top, TTal_WCGForm::kThumbTop);
}

TEST_F(WcgFormTest, TheButtonsStepTheOffsetAndPlaceTheThumbTheThumbSetsIt) {
  FillBattles(20);
  TTal_WCGForm& form = Open();
  // Twenty rows with 14 shown leave six steps, so the last three of these nine change nothing.
  for (int i = 0; i < 9; ++i) form.ScrollDown();
  EXPECT_EQ(form.Offset, 6);
  EXPECT_EQ(form.Thumb->Top, 345);
  form.ScrollUp();
  EXPECT_EQ(form.Offset, 5);
  // The thumb travels 303 pixels, from 42 to 345, over six steps: offset 5 gives 42 + 252 = 294,
  // rounded down.
  EXPECT_EQ(form.Thumb->Top, 42 + 303 * 5 / 6);
  // The way back also rounds down: top 92 gives 50 * 6 / 303 = 0, top 93 gives 306 / 303 = 1, and
  // top 300 gives 1548 / 303 = 5.
  const struct { int32_t top, offset; } cases[] = {{42, 0}, {92, 0}, {93, 1}, {345, 6}, {300, 5}};
  for (const auto& c : cases) {
    form.Thumb->MoveTo(c.top);
    EXPECT_EQ(form.Offset, c.offset) << c.top;
    EXPECT_EQ(form.ShownRows, 14);
  }
}

// The list shrinking under a scrolled offset keeps the offset inside it: no row past the end
// is ever shown.
TEST_F(WcgFormTest, AShrunkListPullsTheOffsetBackInside) {
  FillBattles(20);
  TTal_WCGForm& form = Open();
  for (int i = 0; i < 6; ++i) form.ScrollDown();
  // Battles 11 to 20 become unused. The ten that stay fit without scrolling, so the old offset of
  // 6 has to fall to 0.
  for (int32_t i = 11; i <= 20; ++i) StageTables->wcgBattles[size_t(i * 2)].id = 0;
  form.RefreshList();
  EXPECT_EQ(form.Rows.size(), 10u);
  EXPECT_EQ(form.Offset, 0);
  EXPECT_EQ(form.ShownRows, 10);
  EXPECT_EQ(form.Thumb->Top, TTal_WCGForm::kThumbTop);
}

TEST_F(WcgFormTest, TheGameNameIsAskedConfirmedAndSent) {
  TTal_WCGForm& form = Open();
  form.AskGameName();
  ASSERT_TRUE(TextInputForm->OnText);
  EXPECT_EQ(TextInputForm->Prompt, "请输入游戏名称");
  // Calls the handler that AskGameName installed, with true for OK and the typed text, in place of
  // using the input window.
  TextInputForm->OnText(true, "abc");
  // The list is hidden while the question is open and comes back with the answer.
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定将游戏名称设定为: 「abc」？");
  EXPECT_EQ(OKCancelForm->TextValue, "abc");
  OKCancelForm->Confirm();
  EXPECT_TRUE(form.Visible);
  // After the two leading bytes come the bytes of the name, "abc".
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 27 61 62 63"});
}

TEST_F(WcgFormTest, AMaskedNameOfOneToSixteenBytesIsAskedOtherwiseNothing) {
  TTal_WCGForm& form = Open();
  // The length is counted after masking: 19 typed bytes that lose "bad" are 16 and pass, 17 clean
  // bytes don't, and "bad" alone becomes empty and asks nothing.
  const struct {
    bool ok;
    const char* typed;
    const char* asked;  // nullptr: no question
  } cases[] = {
      {true, "xbady", "xy"},
      {true, "bad", nullptr},
      {true, "", nullptr},
      {true, "0123456789abcdef", "0123456789abcdef"},
      {true, "0123456789abcdefg", nullptr},
      {true, "0123456789abcdefbad", "0123456789abcdef"},
      {false, "abc", nullptr},
  };
  for (const auto& c : cases) {
    // Emptied so that the question of an earlier case can't pass for a new one.
    OKCancelForm->Prompt.clear();
    form.AskGameName();
    TextInputForm->OnText(c.ok, c.typed);
    EXPECT_EQ(OKCancelForm->Prompt,
              c.asked ? std::string("确定将游戏名称设定为: 「") + c.asked + "」？" : "")
        << c.typed;
    EXPECT_EQ(form.Visible, c.asked == nullptr) << c.typed;
    // Cancelling brings the list back for the next case, and nothing is sent in the whole test.
    if (c.asked) OKCancelForm->Cancel();
    EXPECT_TRUE(form.Visible) << c.typed;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WcgFormTest, TheAnswerShowsTheListAgainAndClearsTheSelection) {
  FillBattles(3);
  TTal_WCGForm& form = Open();
  for (const bool confirmed : {false, true}) {
    // Selects a row first, so there is a selection for either answer to clear.
    ClickRow(form, 1);
    form.AskGameName();
    TextInputForm->OnText(true, "nm");
    confirmed ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(form.Selected, -1);
    EXPECT_EQ(Sent(),
              confirmed ? std::vector<std::string>{"31 27 6E 6D"} : std::vector<std::string>{});
  }
}

// The list closed while its question is open: the answer finds no list and sends nothing.
TEST_F(WcgFormTest, AnAnswerAfterTheListClosedDoesNothing) {
  TTal_WCGForm& form = Open();
  form.AskGameName();
  TextInputForm->OnText(true, "nm");
  // The question outlives the list here. Its answer has to look the list up through WcgForm when
  // it comes, not keep a reference from when it was asked.
  form.CloseWindow();
  OKCancelForm->Confirm();
  EXPECT_FALSE(WcgForm);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WcgFormTest, ClosingUnregistersTheListAndEmptiesItsGlobal) {
  FillBattles(2);
  TTal_WCGForm& form = Open();
  form.CloseButton->OnClick();
  EXPECT_FALSE(WcgForm);
  // Only the address of form is used once the window has closed.
  EXPECT_FALSE(MenuHandler->IsRegistered(&form));
}

TEST_F(WcgFormTest, TheChampionshipMapsNpcsOpenTheListOrTheMenuWhileNoWindowIs) {
  // Records the lines and kind of each championship menu asked for, in place of showing one.
  struct Menu final : WarPort {
    void ShowChampionship(int32_t lines, int32_t kind) override {
      asked.push_back(std::to_string(lines) + "/" + std::to_string(kind));
    }
    std::vector<std::string> asked;
  };
  InstallWarAnswers();
  // Layered after InstallWarAnswers, so the NPC clicks reach the installed answers while the menu
  // they ask for is caught here.
  Menu& menu = LayerAnswer<WarPort>(std::make_unique<Menu>());
  FillBattles(2);
  // With no window open, 41246 opens the list, 41247 asks for the menu and 41245 does nothing.
  // With the list or the camp chooser open, neither of the first two has an effect.
  const struct {
    int32_t npc;
    bool listBefore, chooserBefore;
    bool listAfter;
    std::vector<std::string> menu;
  } cases[] = {
      {41246, false, false, true, {}},  {41247, false, false, false, {"5/255"}},
      {41245, false, false, false, {}}, {41246, true, false, true, {}},
      {41247, true, false, true, {}},   {41246, false, true, false, {}},
      {41247, false, true, false, {}},
  };
  for (const auto& c : cases) {
    if (c.listBefore) OpenWcgList();
    if (c.chooserBefore) OpenWcgSelParty();
    TTal_WCGForm* before = WcgForm.get();
    Reach<WarPort>().ChampionNpcClick(c.npc);
    EXPECT_EQ(bool(WcgForm), c.listAfter) << c.npc;
    if (c.listAfter && !c.listBefore) EXPECT_EQ(WcgForm->Rows.size(), 2u);
    // The same window as before the click, so it was neither closed nor opened again.
    if (c.listBefore) EXPECT_EQ(WcgForm.get(), before);
    EXPECT_EQ(std::exchange(menu.asked, {}), c.menu) << c.npc;
    // Closes the list and the camp chooser alike, so the next case begins with no window open.
    Reach<WarPort>().CloseMatchWindows();
    EXPECT_FALSE(WcgForm);
    EXPECT_FALSE(WcgSelParty);
  }
}

}  // namespace
