// The sacred beast window and its feeding form: the state read and refused, the bar, the layout
// by level, the feed button, the items offered and the amount checked before the feeding goes.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/base/feed_st_beast.h"
#include "features/sea/base/feed_st_beast_form.h"
#include "features/sea/sea_answers.h"
#include "net/msg_fields.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/managers/npc_rule_state.h"

namespace {

using Strings = std::vector<std::string>;

// Packs a state in the order the window reads it: the level as one byte, then the feed points,
// then the beast's value.
std::string State(uint8_t level, int32_t feed, int32_t value = 0) {
  return std::string(1, char(level)) + MsgPackInt(feed) + MsgPackInt(value);
}

class BeastFeedingTest : public ItemUseTest {
 protected:
  // The input box must exist before a feed amount is asked, NpcRules before the headquarters level
  // is read, and the sea answers before anything is reached through SeaPort.
  void SetUp() override {
    ItemUseTest::SetUp();
    TextInputForm.Create();
    NpcRules.Create();
    InstallSeaAnswers();
  }
  // Drops the colours and empties the list, so each round of a loop sees just the notices it
  // caused.
  Strings TakeNotices() {
    Strings texts;
    for (const auto& [text, colour] : kit_->notices) texts.push_back(text);
    kit_->notices.clear();
    return texts;
  }
  // The player types into the input box and presses OK.
  static void Type(const std::string& text) {
    // The box has two editors; the text goes into the text editor when that is visible and into
    // the password editor otherwise.
    Twb_TextInputForm& box = *TextInputForm;
    (box.TextEditor->Visible ? box.TextEditor : box.PasswordEditor)->SetText(text);
    box.Confirm();
  }
  // The beast window opened by the menu and shown by the server's state.
  TZUL_FeedStBeast& Shown(const std::string& state) {
    // The order matters: opening makes the window hidden, and the state then fills and shows it.
    // The returned reference lasts until the window is closed and the handler ticks.
    Reach<SeaPort>().OpenSacredBeastFeeding();
    EXPECT_TRUE(Reach<SeaPort>().BeastWindowExists());
    Reach<SeaPort>().SetBeastData(state);
    return *FeedStBeast;
  }
};

// The width is the fed share of 230 pixels: at level 0, 250 of 500 points give 115, while 600
// would give 276, which is past 255 and becomes 0. For 21474836 points the product with 100 is
// 2147483600, which still fits 32 bits, so that case meets the range limit and not the overflow.
TEST(SacredBeastBar, FollowsTheLevelsRequirementAndGivesZeroOutsideItsRange) {
  struct Case {
    uint8_t level;
    int32_t feed;
    int32_t width;
  } cases[] = {
      {0, 250, 115},     {0, 500, 230},  {0, 600, 0} /* 1.2 times: past 255 */,
      {1, 750, 115},     {3, 75000, 230}, {4, 375000, 230},
      {5, 375000, 0},    {0, -250, 0},    {2, INT32_MAX, 0} /* x 100 overflows */,
      {3, 21474836, 0} /* past 255 */,    {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SacredBeastBarWidth(c.level, c.feed), c.width)
        << "level " << int(c.level) << ", " << c.feed << " points";
  }
}

TEST(SacredBeastState, ACutStateOrAnUnknownLevelIsRefused) {
  const std::string whole = State(4, 900, -7);
  SacredBeastState state;
  // Tries every shorter length, the empty state included. From one byte on the level 4 is already
  // readable, yet the level checked below is still 0, so the whole state has to be read before any
  // field is written.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(ReadSacredBeastState(whole.substr(0, length), state)) << length << " bytes";
  }
  EXPECT_FALSE(ReadSacredBeastState(State(6, 1), state));
  EXPECT_EQ(state.level, 0) << "a refused state writes nothing";
  ASSERT_TRUE(ReadSacredBeastState(whole, state));
  EXPECT_EQ(state.level, 4);
  EXPECT_EQ(state.feedPoints, 900);
  EXPECT_EQ(state.beastValue, -7);
}

TEST_F(BeastFeedingTest, TheMenuMakesTheWindowHiddenAndTheStateShowsItByLevel) {
  Reach<SeaPort>().OpenSacredBeastFeeding();
  ASSERT_TRUE(FeedStBeast);
  EXPECT_FALSE(FeedStBeast->Visible) << "nothing shows before the state";
  EXPECT_EQ(FeedStBeast->Level, 0);
  TZUL_FeedStBeast& window = Shown(State(0, 250));
  EXPECT_TRUE(window.Visible);
  EXPECT_EQ(Handler().Modal, &window);
  EXPECT_EQ(window.Bar, 115);
  EXPECT_EQ(window.Left, 185);
  EXPECT_EQ(window.Width, 489);

  // The window is already shown here: a new state moves and resizes it in place, without another
  // opening.
  Reach<SeaPort>().SetBeastData(State(3, 100));
  EXPECT_EQ(window.Left, 185) << "levels 0 to 3 share the small layout";
  Reach<SeaPort>().SetBeastData(State(4, 100));
  EXPECT_EQ(window.Left, 180);
  Reach<SeaPort>().SetBeastData(State(5, 100));
  EXPECT_EQ(window.Left, 180);
  EXPECT_EQ(window.Height, 397);
  EXPECT_EQ(window.Bar, 0) << "level 5 has no bar";

  Reach<SeaPort>().SetBeastData(State(6, 100));
  Reach<SeaPort>().SetBeastData(State(3, 100).substr(0, 5));
  EXPECT_EQ(window.Level, 5) << "a level above 5 and a cut state leave the window as it was";
  EXPECT_EQ(window.FeedPoints, 100);
}

// The pressed area is the drawn button, 86 by 30 pixels. At level 0 it starts at x 185 + 335 = 520
// and ends at 605, and its rows are 320 to 349, so 606, 519 and 350 miss. At level 4 it starts at
// 180 + 405 = 585 and 70 + 253 = 323. For level 5 the places of both buttons are pressed without
// effect.
TEST_F(BeastFeedingTest, TheFeedButtonOpensTheFormAndClosesTheBeastLevelFiveHasNone) {
  struct Case {
    uint8_t level;
    int32_t x, y;  // a press on the screen
    bool opens;
  } cases[] = {
      {0, 520, 320, true},  {0, 605, 349, true},  {0, 606, 330, false}, {0, 519, 330, false},
      {4, 585, 323, true},  {4, 670, 352, true} /* the button as drawn */,
      {4, 585, 322, false}, {5, 585, 330, false}, {5, 520, 320, false}, {5, 200, 80, false},
      {0, 560, 350, false}, {3, 520, 320, true},
  };
  for (const Case& c : cases) {
    TZUL_FeedStBeast& window = Shown(State(c.level, 0));
    window.MouseDown(kLeftButton, c.x, c.y);
    // The tick frees the closed beast window, so the globals tell which of the two windows is
    // left.
    Handler().Tick();
    EXPECT_EQ(bool(FeedStBeastForm), c.opens) << int(c.level) << " at " << c.x << "," << c.y;
    EXPECT_EQ(bool(FeedStBeast), !c.opens);
    if (FeedStBeastForm) {
      EXPECT_EQ(Handler().Modal, FeedStBeastForm.get());
      FeedStBeastForm->CloseForm();
    }
    // A press that missed leaves the beast window open; it is closed and freed so that the next
    // case starts without windows.
    if (FeedStBeast) FeedStBeast->CloseForm();
    Handler().Tick();
  }
}

// Either rule is enough. Item 59050 feeds by its id although its code is 7000, while 40006 with
// the same code does not; 40002 lies outside the id ranges and feeds by its code 8003. The
// neighbours 59096 and 59097, 61130 and 61131 mark where ranges end.
TEST_F(BeastFeedingTest, FoodIsListedByIdRangesOrByItsFirstAttributeCode) {
  struct Case {
    uint16_t id;
    int32_t code;
    bool feeds;
  } cases[] = {
      {59050, 7000, true}, {59001, 0, true},    {59096, 0, true},    {59097, 0, false},
      {59301, 0, true},    {59530, 0, true},    {61130, 0, true},    {61131, 0, false},
      {40001, 8001, true}, {40002, 8003, true}, {40003, 8004, true}, {40004, 8000, false},
      {40005, 8005, false}, {40006, 7000, false},
  };
  for (const Case& c : cases) {
    Define(c.id, 34).SetAttribute(1, c.code, 0);
    EXPECT_EQ(TZUL_FeedStBeastForm::CanFeed(c.id), c.feeds) << c.id << " code " << c.code;
  }
  EXPECT_FALSE(TZUL_FeedStBeastForm::CanFeed(40099)) << "an item the table lacks";

  // One item that feeds by id, one by code and one by neither; the last must be absent from the
  // grid.
  for (uint16_t id : {59050, 40002, 40006}) Give(id);
  OpenFeedStBeastForm();
  FeedStBeastForm->FillGrid();
  std::vector<uint16_t> listed;
  // Cells with id 0 are empty and skipped; the rest must keep the order in which the items were
  // given.
  for (const GridCell& cell : FeedStBeastForm->Grid->Sections[3]) {
    if (cell.Id != 0) listed.push_back(cell.Id);
  }
  EXPECT_EQ(listed, (std::vector<uint16_t>{59050, 40002}));
}

// With three items held, 0 and 4 are the nearest amounts outside the range and 3 is the largest
// inside it.
TEST_F(BeastFeedingTest, AnAmountOutsideOneToHeldIsRefusedAndAValidOneIsSent) {
  Define(40002, 34).SetAttribute(1, 8003, 0);
  for (int i = 0; i < 3; ++i) Give(40002);
  OpenFeedStBeastForm();
  TZUL_FeedStBeastForm& form = *FeedStBeastForm;
  // What the player types, or cancel (none).
  const std::optional<std::string> refused[] = {"0", "4", "x", std::nullopt};
  for (const auto& typed : refused) {
    form.AskFeedAmount(40002);
    EXPECT_FALSE(form.Visible) << "hidden while asking";
    EXPECT_EQ(form.HeldCount, 3);
    // The limit of 5 characters applies during the question. The box is shared with other
    // questions, so each ending, cancel included, has to put back 16.
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 5);
    if (typed) {
      Type(*typed);
    } else {
      TextInputForm->Cancel();
    }
    EXPECT_EQ(TakeNotices(), Strings{"请输入正确数量"}) << typed.value_or("cancel");
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(Handler().Modal, &form);
    EXPECT_TRUE(Sent().empty());
  }
  form.AskFeedAmount(40002);
  Type("3");
  EXPECT_TRUE(TakeNotices().empty());
  // After A6 05 come the item and the amount, low byte first: 42 9C is 0x9C42 = 40002, and 03 00
  // is 3.
  EXPECT_EQ(Sent(), Strings{"A6 05 42 9C 03 00"});
  Handler().Tick();
  EXPECT_FALSE(FeedStBeastForm);
}

// The port answers from NpcRules and needs no beast window for it.
TEST_F(BeastFeedingTest, TheHeadquartersLevelIsTheComposingsDragonLevel) {
  NpcRules->beastLevel = 4;
  EXPECT_EQ(Reach<SeaPort>().DragonBeastLevel(), 4);
}

}  // namespace
