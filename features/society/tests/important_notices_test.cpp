// The important-notice strip: where a new notice enters, how fast the strip scrolls, what it
// shows, and its showing and hiding through the window manager.
#include "features/society/important_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/port.h"
#include "features/society/society_answers.h"
#include "ui/ports/society_port.h"
#include "ui/wb_menu.h"

namespace {

class ImportantNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 1000;
    MenuHandler.Create();
    InstallSocietyAnswers();
  }
  void TearDown() override { FreeAllGlobals(); }

  // The strip's text as a player reads it: blanks for the pixels left free.
  static std::string Shown(const Tmev_ImportantMes& strip) {
    std::string line;
    for (const auto& piece : strip.Layout()) {
      if (piece.text.empty()) continue;
      line.resize(size_t(piece.x / Tmev_ImportantMes::kCharWidth), ' ');
      line += piece.text;
    }
    return line;
  }
  // Steps the strip's clock by `ms` and scrolls once.
  static void After(Tmev_ImportantMes& strip, uint32_t ms) {
    wb_NowTime += ms;
    strip.Step(wb_NowTime);
  }

  Tmev_ImportantMes strip;
};

TEST_F(ImportantNoticesTest, TheStripIsTwentyNineCharactersWide) {
  EXPECT_EQ(strip.VisibleChars, 29);
  EXPECT_EQ(strip.Rows, 0);
  EXPECT_EQ(strip.Left, 549);
  EXPECT_EQ(strip.Top, 570);
}

// A notice follows the text still to come by 6 blanks, or waits at the right edge.
TEST_F(ImportantNoticesTest, ANewNoticeEntersBehindTheRestOrAtTheRightEdge) {
  const struct {
    size_t letters;
    int32_t gap, scrolled, newGap;
  } cases[] = {
      {0, 29, 19, 19},  // the blank filler with 10 bytes to come
      {34, 6, 0, 6},    // 40 bytes to come
      {0, 29, 0, 6},   {0, 29, 5, 6}, {0, 29, 6, 6}, {0, 29, 23, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrolled);
    strip.Queue = {{std::string(c.letters, 'a'), uint16_t(c.gap * 256)}};
    strip.ScrollPos = c.scrolled;
    strip.AddMessage("next", 0);
    EXPECT_EQ(strip.Queue.back().Gap(), c.newGap);
  }
  strip.Queue.clear();
  strip.AddMessage("first", 1);
  EXPECT_EQ(strip.Queue.front().object, 29 * 256 + 1) << "an empty strip lets it enter at the edge";
}

TEST_F(ImportantNoticesTest, AChineseCharacterWaitsTwiceAsLongAsALetter) {
  strip.AddMessage("中a", 0);
  strip.ScrollPos = 29;  // at the notice's first character
  After(strip, 250);
  EXPECT_EQ(strip.ScrollPos, 29);
  After(strip, 250);
  EXPECT_EQ(strip.ScrollPos, 29) << "500 ms are not more than 500";
  After(strip, 1);
  EXPECT_EQ(strip.ScrollPos, 31);
  After(strip, 250);
  EXPECT_EQ(strip.ScrollPos, 31);
  After(strip, 1);
  EXPECT_EQ(strip.Queue.size(), 0u) << "the last letter scrolled off takes the line away";
  EXPECT_EQ(strip.ScrollPos, 0);
}

// A blank of the gap and a letter each move the strip by one byte, not past the next character.
TEST_F(ImportantNoticesTest, ABlankOrALetterMovesTheStripByOne) {
  strip.AddMessage("ab", 0);
  After(strip, 251);
  EXPECT_EQ(strip.ScrollPos, 1) << "a blank of the gap";
  strip.ScrollPos = 29;
  After(strip, 251);
  EXPECT_EQ(strip.ScrollPos, 30) << "the first letter";
  EXPECT_EQ(strip.Queue.size(), 1u);
  EXPECT_EQ(strip.Layout().size(), 1u) << "a short last line leaves the rest of the strip free";
}

TEST_F(ImportantNoticesTest, ThirtyLettersShowTwentyNineAtATime) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123";
  strip.AddMessage(letters, 0);
  strip.ScrollPos = 29;
  EXPECT_EQ(Shown(strip), letters.substr(0, 29));
  strip.ScrollPos = 30;
  EXPECT_EQ(Shown(strip), letters.substr(1, 29));
  strip.ScrollPos = 10;
  EXPECT_EQ(Shown(strip), std::string(19, ' ') + letters.substr(0, 10));
}

// A later line starts where the one before it ended plus its gap, and every line runs up to the
// right edge.
TEST_F(ImportantNoticesTest, EveryQueuedLineReachesTheRightEdge) {
  strip.AddMessage("abcde", 0);
  strip.AddMessage("fgh", 2);
  strip.AddMessage("ijklmnopqrstuvwxyz", 1);
  strip.ScrollPos = 29;
  EXPECT_EQ(Shown(strip), "abcde      fgh      ijklmnopq");
  const auto pieces = strip.Layout();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1].colour, 0x0841);
  EXPECT_EQ(pieces[2].colour, 0xFFE0);
}

TEST_F(ImportantNoticesTest, WithoutANoticeTheEmptyOneScrollsAgain) {
  strip.Paint();
  ASSERT_EQ(strip.Queue.size(), 1u);
  EXPECT_EQ(strip.Queue[0].text, "");
  EXPECT_EQ(Shown(strip), "");
  strip.LastNotice = "news";
  strip.Queue.clear();
  strip.Paint();
  ASSERT_EQ(strip.Queue.size(), 1u);
  EXPECT_EQ(strip.Queue[0].text, "news");
}

TEST_F(ImportantNoticesTest, FitTextSplitsNoDoubleByteCharacter) {
  const struct {
    const char* text;
    int32_t n;
    const char* fit;
  } cases[] = {{"abc", 5, "abc"},   {"abc", 3, "abc"}, {"abc", 2, "ab"},   {"abc", 0, ""},
               {"abc", -4, ""},     {"a中b", 2, "a"},  {"a中b", 3, "a中"}, {"中", 1, ""},
               {"\xB0", 1, "\xB0"}, {"a\xB0", 1, "a"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tmev_ImportantMes::FitText(c.text, c.n), c.fit) << c.text << " " << c.n;
  }
}

// The stage shows it once and keeps it; the system buttons and war maps hide and show it at
// the next widget tick.
TEST_F(ImportantNoticesTest, TheStageShowsItAndTheButtonsTakeItAlong) {
  Reach<SocietyPort>().QueueImportantNotice(false);  // nothing to hide yet
  Reach<SocietyPort>().ShowImportantNotices();
  ASSERT_TRUE(ImportantMes);
  Tmev_ImportantMes* shown = ImportantMes.get();
  EXPECT_TRUE(MenuHandler->IsRegistered(shown));
  EXPECT_TRUE(shown->Visible);
  Reach<SocietyPort>().ShowImportantNotices();
  EXPECT_EQ(ImportantMes.get(), shown);
  EXPECT_EQ(MenuHandler->Windows.Count(), 1);
  Reach<SocietyPort>().QueueImportantNotice(false);
  EXPECT_TRUE(shown->Visible);
  MenuHandler->Tick();
  EXPECT_FALSE(shown->Visible);
  Reach<SocietyPort>().QueueImportantNotice(true);
  MenuHandler->Tick();
  EXPECT_TRUE(shown->Visible);
}

// Freed with a show or hide still queued, the window manager keeps no pointer to it.
TEST_F(ImportantNoticesTest, FreedTheStripLeavesNothingQueued) {
  Reach<SocietyPort>().ShowImportantNotices();
  Reach<SocietyPort>().QueueImportantNotice(false);
  Reach<SocietyPort>().QueueImportantNotice(true);
  Reach<SocietyPort>().FreeImportantNotices();
  EXPECT_FALSE(ImportantMes);
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
  EXPECT_TRUE(MenuHandler->ShowQueue.empty());
  EXPECT_TRUE(MenuHandler->HideQueue.empty());
  MenuHandler->Tick();
  Reach<SocietyPort>().FreeImportantNotices();  // twice: nothing
}

// Hidden, the strip does not take the mouse from what lies under it.
TEST_F(ImportantNoticesTest, AHiddenStripTakesNoMouse) {
  Reach<SocietyPort>().ShowImportantNotices();
  Tmev_ImportantMes& shown = *ImportantMes;
  MenuHandler->SetMousePos(600, 580);
  MenuHandler->DrawAll();
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &shown);
  MenuHandler->ClearMouseOver();
  MenuHandler->ShowForm(&shown, false);
  MenuHandler->DrawAll();
  EXPECT_EQ(MenuHandler->MouseOverWidget(), nullptr);
}

}  // namespace
