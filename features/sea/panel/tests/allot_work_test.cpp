// The crew allotment: the posts a ship offers, the choices that shrink as men take posts, the
// request of OK with the captain's free posts, the set-sail question of mode 1, the drop-down's
// clicks and the post names read back into codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/panel/allot_work.h"
#include "features/sea/panel/tests/crew_windows_fixture.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

using Strings = std::vector<std::string>;

// Opens the window through the same free function the program uses, on top of the crew and parts a
// test has put into the panel. Parts and crew must be set before Open, because the window takes
// its posts and rows from them.
class AllotWorkTest : public CrewWindowsTest {
 protected:
  TVorn_AllotWork& Open(uint8_t mode) {
    OpenAllotWork(mode);
    EXPECT_TRUE(AllotWork);
    return *AllotWork;
  }
  // Whether the window is still open after the window manager's tick.
  bool StillOpen() {
    // The tick comes first so that a closed form the window manager frees there is already gone
    // when the global is read.
    MenuHandler->Tick();
    return bool(AllotWork);
  }
};

// Each part adds a post of its kind, numbered by its place among the parts of that kind, and
// standby closes the list. The nine parts 20 to 28 still give no more than seven cannon cabins,
// and a ship without parts offers standby alone.
TEST_F(AllotWorkTest, TheShipsPartsGiveThePostsCountedWithinTheirKind) {
  struct Case {
    Strings parts;
    Strings posts;
  } cases[] = {
      {{"21", "22"}, {"第一炮舱", "第二炮舱", "待命"}},
      {{"20", "21", "22", "23", "24", "25", "26", "27", "28"},
       {"第一炮舱", "第二炮舱", "第三炮舱", "第四炮舱", "第五炮舱", "第六炮舱", "第七炮舱", "待命"}},
      {{"11", "12", "21", "51", "52"},
       {"第一桅杆", "第二桅杆", "第一炮舱", "第一修复室", "第二修复室", "待命"}},
      {{}, {"待命"}},
  };
  Crew(2, 7001, 0);
  for (const Case& c : cases) {
    Parts(c.parts);
    TVorn_AllotWork& window = Open(2);
    EXPECT_EQ(window.Posts, c.posts) << c.parts.size();
    EXPECT_EQ(window.Choices, c.posts) << c.parts.size();
    EXPECT_EQ(MenuHandler->Modal, &window);
    // The next case needs a new window: opening while one exists would keep the old one with the
    // old parts.
    window.Close();
    EXPECT_FALSE(StillOpen());
  }
}

// The row texts start at crew entry 2, so index 0 is entry 2. Post 10 reads as the first cannon
// cabin and post 1 as the first mast, and both vanish from the choices.
TEST_F(AllotWorkTest, RowsShowTheMensPostsAndTheirPostsAreNotOffered) {
  Parts({"11", "21", "22", "51"});
  Crew(2, 7001, 10);
  Crew(3, 7002, 1);
  Crew(4, 7003, 0);
  // Post 21 is the second repair room, which this ship lacks with its single part 51. The row
  // still shows the name, and the first repair room stays on offer.
  Crew(5, 7004, 21);
  // Code 30 names no post, so the row stays empty just as for code 0.
  Crew(6, 7005, 30);
  TVorn_AllotWork& window = Open(2);
  EXPECT_EQ(window.RowTexts, (std::array<std::string, 6>{"第一炮舱", "第一桅杆", "", "第二修复室", "", ""}));
  EXPECT_EQ(window.Choices, (Strings{"第二炮舱", "第一修复室", "待命"}))
      << "a post held by a crew man is not free for another";
}

// Choose takes an index into the choices as they stand at that moment, not into the ship's full
// post list. The list begins as first mast, first cannon cabin, second cannon cabin, standby;
// taking index 1 removes the first cabin, so index 2 is then standby.
TEST_F(AllotWorkTest, AChosenPostLeavesTheChoicesAndStandbyAlwaysStays) {
  Parts({"11", "21", "22"});
  Crew(2, 7001, 0);
  Crew(3, 7002, 0);
  TVorn_AllotWork& window = Open(2);
  window.OpenChoices(2);
  EXPECT_EQ(MenuHandler->Popup, window.Pop.get());
  EXPECT_EQ(window.Pop->Left, window.Left + 185);
  EXPECT_EQ(window.Pop->Top, window.Top + 120);
  window.Choose(1);
  EXPECT_EQ(window.RowText(2), "第一炮舱");
  EXPECT_EQ(window.Choices, (Strings{"第一桅杆", "第二炮舱", "待命"}));
  window.OpenChoices(3);
  // The drop-down moves 40 pixels down per row: 120 for row 2, 160 for row 3.
  EXPECT_EQ(window.Pop->Top, window.Top + 160);
  window.Choose(2);
  EXPECT_EQ(window.RowText(3), "待命");
  EXPECT_EQ(window.Choices, (Strings{"第一桅杆", "第二炮舱", "待命"}));
  window.OpenChoices(2);
  // Row 2 swaps the first cannon cabin for the first mast; the cabin returns to its place in the
  // ship's order rather than to the end.
  window.Choose(0);
  EXPECT_EQ(window.Choices, (Strings{"第一炮舱", "第二炮舱", "待命"})) << "the old post is free again";
  EXPECT_EQ(window.Pop->EntryCount, 3);
  EXPECT_EQ(window.Pop->Offset, 0);
  // Three choices are left, at indexes 0 to 2, so 3 is the first index past them.
  window.Choose(3);
  EXPECT_EQ(window.RowText(2), "第一桅杆") << "an entry past the choices changes nothing";
  window.Reset();
  EXPECT_EQ(window.Choices, window.Posts);
  EXPECT_EQ(window.RowTexts, (std::array<std::string, 6>{}));
}

// A record is a man's id in four little-endian bytes and his post code: 59 1B 00 00 0A is man 7001
// at code 10. The captain, 5000 or 88 13 00 00, follows with the first free post of each kind:
// mast 1, cabin 11 because 10 is held, and repair room 20. The second mast and second repair room
// go to nobody.
TEST_F(AllotWorkTest, OkSendsTheMensPostsAndGivesTheCaptainTheFirstFreeOnes) {
  struct Case {
    const char* what;
    Strings parts;
    bool crew;
    Strings sent;
  } cases[] = {
      {"unchanged: the cannon man keeps his post, the standby and unnamed men get no record; "
       "the captain takes one post of each kind",
       {"11", "12", "21", "22", "51", "52"},
       true,
       {"9C 0F 59 1B 00 00 0A 88 13 00 00 01 88 13 00 00 0B 88 13 00 00 14"}},
      {"a ship without posts still sends the request", {}, false, {"9C 0F"}},
  };
  for (const Case& c : cases) {
    Parts(c.parts);
    // Man 0 empties the entry, which clears the men left by the previous case although their post
    // codes stay.
    Crew(2, c.crew ? 7001 : 0, 10);
    Crew(3, c.crew ? 7002 : 0, 0);
    Crew(4, c.crew ? 7003 : 0, 30);
    TVorn_AllotWork& window = Open(2);
    window.Confirm();
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
    EXPECT_FALSE(StillOpen()) << c.what << ": mode 2 closes at once";
    EXPECT_TRUE(OKCancelForm->Prompt.empty()) << c.what;
  }
}

// The man picks the first mast, code 1, so the captain's records start at the second mast, code 2,
// and go on with the first cannon cabin, code 10.
TEST_F(AllotWorkTest, ManTakingAPostInTheWindowIsSentWithIt) {
  Parts({"11", "12", "21"});
  Crew(2, 7001, 0);
  TVorn_AllotWork& window = Open(2);
  window.OpenChoices(2);
  window.Choose(0);
  window.Confirm();
  EXPECT_EQ(TakeQueuedRequests(),
            Strings{"9C 0F 59 1B 00 00 01 88 13 00 00 02 88 13 00 00 0A"});
}

// The crew request goes out before the question, and the answer follows as a request of its own:
// 12 01 for sailing, 12 02 for staying. The captain has no record here, since the ship's single
// cabin is held by man 7001.
TEST_F(AllotWorkTest, BeforeLeavingPortOkAsksWhetherToSetSailAndEitherAnswerCloses) {
  Parts({"21"});
  Crew(2, 7001, 10);
  for (const bool sail : {false, true}) {
    Open(1).Confirm();
    EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 0F 59 1B 00 00 0A"});
    EXPECT_EQ(OKCancelForm->Prompt, "确定要出海吗？");
    EXPECT_TRUE(StillOpen()) << "the window waits for the answer";
    sail ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    EXPECT_EQ(TakeQueuedRequests(), Strings{sail ? "9C 12 01" : "9C 12 02"});
    EXPECT_FALSE(StillOpen());
    // Cleared so that the second pass proves the question is asked anew and does not find the old
    // text.
    OKCancelForm->Prompt.clear();
  }
}

TEST_F(AllotWorkTest, TheWindowAndItsDropDownStandInTheirPlaces) {
  Crew(3, 7002, 0);
  TVorn_AllotWork& window = Open(2);
  EXPECT_EQ((std::array{window.Left, window.Top, window.Width, window.Height}),
            (std::array{230, 25, 330, 489}));
  // Before a row is opened the drop-down stands at 185, 127; OpenChoices later adds the window's
  // own position.
  EXPECT_EQ((std::array{window.Pop->Left, window.Pop->Top, window.Pop->Width}),
            (std::array{185, 127, 101}));
  EXPECT_EQ((std::array{window.Pop->UpButton->Left, window.Pop->DownButton->Left,
                        window.Pop->Thumb->Left}),
            (std::array{85, 85, 88}));
  // The choose button is the last child, and its tag carries the crew entry it serves, here 3, the
  // one manned entry.
  const Twb_GrBasic* choose = window.Children.Get(window.Children.Count() - 1);
  EXPECT_EQ((std::array{choose->Left, choose->Top, int32_t(choose->Tag)}),
            (std::array{264, 140, 3}));
  // Rows 2 to 7 are the crew entries; 1 and 8 lie just outside and must leave the open row at its
  // starting value 2.
  for (const int32_t row : {1, 8}) {
    window.OpenChoices(row);
    EXPECT_EQ(MenuHandler->Popup, nullptr) << row;
    EXPECT_EQ(window.OpenRow, 2) << row;
  }
  window.OpenChoices(3);
  EXPECT_EQ(window.OpenRow, 3);
  EXPECT_EQ(MenuHandler->Popup, window.Pop.get());
  // Kept as a plain address because window.Pop can no longer be read once the window is freed.
  const Twb_GrBasic* pop = window.Pop.get();
  EXPECT_TRUE(MenuHandler->IsRegistered(pop));
  // The window is freed directly with its drop-down still open, so the popup slot and the
  // registration have to be cleared by the freeing itself.
  MenuHandler->RemoveForm(&window);
  AllotWork.Free();
  EXPECT_EQ(MenuHandler->Popup, nullptr) << "freed with the open drop-down, the slot is empty";
  EXPECT_FALSE(MenuHandler->IsRegistered(pop));
}

TEST_F(AllotWorkTest, OnlyTheSeaModeHasACloseButtonAndOneWindowOpensAtATime) {
  Crew(2, 7001, 0);
  Crew(4, 7003, 0);
  const auto closeButtons = [](const TVorn_AllotWork& window) {
    int32_t n = 0;
    for (int32_t i = 0; i < window.Children.Count(); ++i) {
      n += dynamic_cast<Twb_CloseButton*>(window.Children.Get(i)) != nullptr;
    }
    return n;
  };
  TVorn_AllotWork& sea = Open(2);
  EXPECT_EQ(closeButtons(sea), 1);
  // Asking for mode 1 while the mode 2 window stands keeps that window, its mode and its close
  // button.
  OpenAllotWork(1);
  EXPECT_EQ(AllotWork.get(), &sea);
  // OK, reset, close and a choose button for each of the two men.
  EXPECT_EQ(sea.Children.Count(), 5);
  sea.Close();
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(closeButtons(Open(1)), 0);
  AllotWork->Close();
  CtrlBoat.Free();
  OpenAllotWork(2);
  EXPECT_FALSE(AllotWork) << "no panel, no crew to allot";
}

// Entry i starts 22 + 20 * i below the drop-down's top. Entry 1 takes clicks at x 4 to 84 and y 42
// to 57, while y 98 falls into the gap after entry 3, which starts at 82.
TEST_F(AllotWorkTest, ClickingAShownEntryOfTheDropDownChoosesIt) {
  Parts({"11", "21", "22", "51"});
  Crew(2, 7001, 0);
  TVorn_AllotWork& window = Open(2);
  window.OpenChoices(2);
  TVorn_AllotWorkPop& pop = *window.Pop;
  struct Case {
    int32_t x, y;
    const char* chosen;
  } cases[] = {
      {85, 42, ""},          // right of the entries: nothing
      {4, 42, "第一炮舱"},   // entry 1's top-left corner
      {84, 57, "第二炮舱"},  // entry 1 again, now the next free cannon cabin
      {10, 98, "第二炮舱"},  // between two entries
      {10, 82, "待命"},      // entry 3
      {10, 102, "待命"},     // below the last of the four entries left
  };
  for (const Case& c : cases) {
    // The drop-down is not reopened between cases, so each click meets the choices left by the one
    // before.
    pop.MouseDown(kLeftButton, pop.Left + c.x, pop.Top + c.y);
    EXPECT_EQ(window.RowText(2), c.chosen) << c.x << "," << c.y;
  }
}

// A code is its kind's base plus the ordinal less one, with bases 1, 10 and 20: the third cannon
// cabin is 10 + 2 = 12 and the seventh repair room 20 + 6 = 26. Text that names no post reads as
// 0, the code of a man without one.
TEST_F(AllotWorkTest, PostNamesAndCodesReadEachOtherBack) {
  for (int code = 0; code < 30; ++code) {
    const std::string name = PostNameOfCode(uint8_t(code));
    const bool named = (code >= 1 && code <= 5) || (code >= 10 && code <= 16) || (code >= 20 && code <= 26);
    EXPECT_EQ(!name.empty(), named) << code;
    if (named) {
      EXPECT_EQ(PostCodeOfName(name), code) << code;
    }
  }
  EXPECT_EQ(PostNameOfCode(12), "第三炮舱");
  EXPECT_EQ(PostNameOfCode(26), "第七修复室");
  for (const char* other : {"待命", "", "第", "第十一炮舱", "第三甲板"}) {
    EXPECT_EQ(PostCodeOfName(other), 0) << other;
  }
}

}  // namespace
