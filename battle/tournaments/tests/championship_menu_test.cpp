// The championship menu: its openers and kinds, the lines' click rectangles, each kind's
// requests, the headquarters entry, the task question's countdown and answers, kind 254's
// number prompt and the news pages' layout.
#include "battle/tournaments/championship_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/tournaments/championship_menu_lines.h"
#include "battle/tournaments/championship_menu_openers.h"
#include "battle/war/war_answers.h"
#include "gfx/item_pic_db.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// High enough that the tests can start a talk up to 400000 ms earlier without the unsigned time
// wrapping.
constexpr uint32_t kPop5TestNow = 500000;

// Records the notices and scene changes the menu causes, so a test can compare them instead of
// needing a chat window or a real map change.
struct Pop5Fakes final : ChatPort, ShellPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    // Checked in the fake itself, so a notice in another colour fails whichever test caused it.
    EXPECT_EQ(colour, 0);
  }
  void SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) override {
    moves.push_back({map, x, y, facing});
  }
  struct Move {
    int32_t map, x, y, facing;
  };
  std::vector<std::string> notices;
  std::vector<Move> moves;
};

class ChampionshipMenuTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // The clock is set by hand, so countdowns move only when a test changes it.
    wb_NowTime = kPop5TestNow;
    // The fakes are handed over to the port layer; the fixture keeps a plain pointer to read what
    // they recorded.
    fakes = &LayerAnswer<ChatPort, ShellPort>(std::make_unique<Pop5Fakes>());
    InstallWarAnswers();
    wb_Role1.Create();
    Commute.Create();
    MsgSender.Create();
    SceneCtrl.Create();
    // The map the headquarters entry is expected to ask for; 9605 appears again in the recorded
    // move and in the request bytes.
    Handler().TargetMap = 9605;
    SeedSharedRandom(130);
  }
  void TearDown() override {
    KitDrawTest::TearDown();
    // The clock is a global, so it goes back to 0 for the tests that follow.
    wb_NowTime = 0;
  }
  // Opens through the port, as other code does, and dereferences the menu at once, so it suits
  // only values the opener accepts.
  static Ttal_Pop_5& Open(int32_t lineCount, int32_t kind) {
    Reach<WarPort>().ShowChampionship(lineCount, kind);
    return *ChampionshipMenu;
  }
  // A click in the middle of line n's text.
  static void ClickLine(int32_t n) {
    Ttal_Pop_5& menu = *ChampionshipMenu;
    menu.MouseDown(0, menu.Left + 40, menu.Top + 50 + 25 * (n - 1));
  }
  // Taking the requests also empties the queue, so each call reports only what was sent since the
  // last one.
  static std::vector<std::string> Sent() { return TakeQueuedRequests(); }

  Pop5Fakes* fakes = nullptr;
};

TEST_F(ChampionshipMenuTest, EachKindsLinesSendTheirRequestsAndCloseAsTheKindSays) {
  struct Case {
    int32_t lineCount, kind, line;
    std::vector<std::string> sent;
    bool staysOpen;
  } cases[] = {
      {5, 255, 1, {"31 2B 64"}, false},
      {5, 255, 2, {"31 2B 00"}, false},
      {5, 255, 3, {"31 5A 01"}, false},
      {5, 255, 4, {"31 5A 02"}, false},
      {5, 255, 5, {"31 5A 03 00 00"}, false},
      {3, 0, 2, {"9B 04 00 00 02"}, false},
      {3, 2, 3, {"9B 05 03"}, false},
      {3, 1, 2, {}, false},  // the martial contest window opens instead
      {2, 251, 1, {"31 43"}, true},
      {2, 251, 2, {}, false},
      {2, 5, 2, {"9B 1C 02 02"}, false},
      {2, 29, 2, {"9B 1C 02 0A"}, false},
  };
  for (const Case& c : cases) {
    Open(c.lineCount, c.kind);
    ClickLine(c.line);
    EXPECT_EQ(Sent(), c.sent) << c.kind << " line " << c.line;
    EXPECT_EQ(bool(ChampionshipMenu), c.staysOpen) << c.kind << " line " << c.line;
    Handler().Tick();
    // Kind 251 can still be open here, and an open menu would be reused by the next case.
    CloseChampionshipMenu();
  }
}

TEST_F(ChampionshipMenuTest, TheHeroListLineIsKeptAsTheRolesChoice) {
  // Cleared first, so the 3 found below can only come from the click.
  wb_Role1->championshipChoice = 0;
  Open(3, 0);
  ClickLine(3);
  EXPECT_EQ(wb_Role1->championshipChoice, 3);
}

// Line i's click rectangle runs from Left + 18 to Left + 12 per byte of its text, and from
// Top + 42 to Top + 61 (exclusive), 25 pixels lower per line; 6 rows between two lines are no
// line's.
TEST_F(ChampionshipMenuTest, AClickSelectsALineOnlyInsideItsRectangle) {
  const Ttal_Pop_5& menu = Open(5, 255);
  // The right edge depends on the text's length: 18 bytes give 300 + 12 * 18 = 516, which is why x
  // 515 hits and 516 misses. A changed text fails here, before the coordinates mislead.
  ASSERT_EQ(std::string(ChampionshipLines(255)[0]).size(), 18u);
  struct Case {
    int32_t x, y, line;
  } cases[] = {
      {318, 242, 1}, {317, 250, 0}, {515, 250, 1}, {516, 250, 0}, {400, 241, 0}, {400, 260, 1},
      {400, 261, 0}, {400, 266, 0}, {400, 267, 2}, {400, 360, 5}, {400, 361, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(menu.LineAt(c.x, c.y), c.line) << c.x << "," << c.y;

  // The hover rectangle starts 3 rows lower.
  EXPECT_EQ(menu.HoveredLine(400, 244), 0);
  // The first hover row is 200 + 45 = 245, although a click already counts from 242.
  EXPECT_EQ(menu.HoveredLine(400, 245), 1);

  // A click between two lines sends nothing and keeps the menu.
  ChampionshipMenu->MouseDown(0, 400, 263);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(ChampionshipMenu);
}

TEST_F(ChampionshipMenuTest, TheLineCountCutsTheKindsLinesAndKindsWithoutLinesDoNothing) {
  Open(1, 255);
  ClickLine(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ChampionshipMenu->ShownLines(), 1);
  // More lines asked than the kind has: the kind's lines.
  EXPECT_EQ(Open(9, 12).ShownLines(), 2);
  for (int32_t kind : {16, 30, 100, 250}) {
    Open(3, kind);
    for (int32_t line = 1; line <= 3; ++line) ClickLine(line);
    // These kinds open a menu without lines: it stays open, and clicks where lines would be do
    // nothing.
    EXPECT_EQ(ChampionshipMenu->ShownLines(), 0) << kind;
    EXPECT_TRUE(ChampionshipMenu) << kind;
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(fakes->moves.empty());
}

// Compares the two openers: ShowChampionPage leaves an open menu untouched, while ShowChampionship
// gives the same menu object a new kind and line count.
TEST_F(ChampionshipMenuTest, OpenersShowTheMenuModalAndTheEventServicesLeaveAnOpenOneAlone) {
  Ttal_Pop_5& menu = Open(2, 251);
  EXPECT_TRUE(Handler().IsRegistered(&menu));
  EXPECT_EQ(Handler().Modal, &menu);
  EXPECT_EQ(Handler().Focus, &menu);
  EXPECT_EQ(menu.Left, 300);
  EXPECT_EQ(menu.Height, 240);

  Reach<WarPort>().ShowChampionPage(3, 1);
  EXPECT_EQ(menu.Kind, 251);
  EXPECT_EQ(menu.LineCount, 2);
  Reach<WarPort>().ShowChampionship(5, 255);
  // The same address shows that the menu was refilled, not replaced.
  EXPECT_EQ(ChampionshipMenu.get(), &menu);
  EXPECT_EQ(menu.Kind, 255);
  EXPECT_EQ(menu.LineCount, 5);

  Reach<WarPort>().CloseChampionshipMenu();
  EXPECT_FALSE(ChampionshipMenu);
  EXPECT_EQ(Handler().Modal, nullptr);
  // After the close, menu serves only as an address to look up and must not be read.
  EXPECT_FALSE(Handler().IsRegistered(&menu));
  Reach<WarPort>().CloseChampionshipMenu();  // nothing left to close

  Reach<WarPort>().ShowChampionPage(3, 2);
  // With no menu open, the call ignored above does open one.
  ASSERT_TRUE(ChampionshipMenu);
  EXPECT_EQ(ChampionshipMenu->Kind, 2);
  EXPECT_EQ(ChampionshipMenu->LineCount, 3);
}

TEST_F(ChampionshipMenuTest, TheCloseButtonAndAFrameKeepingItModal) {
  Ttal_Pop_5& menu = Open(2, 251);
  // Takes the modal state away by hand, so the check below proves that the frame restored it.
  Handler().SetModal(0, nullptr);
  Frame();
  EXPECT_EQ(Handler().Modal, &menu) << "each frame shows the page again";
  menu.CloseButton->OnClick();
  EXPECT_FALSE(ChampionshipMenu);
}

TEST_F(ChampionshipMenuTest, TheHeadquartersEntryMovesTheOwnManAndAsksForTheMapWithItsMode) {
  struct Case {
    int32_t lineCount, kind, line;
    bool blockingState;
    int32_t mode;  // -1: nothing entered
    std::vector<std::string> notices;
  } cases[] = {
      {3, 11, 1, false, 0, {}},
      {3, 11, 2, false, 1, {}},
      {3, 11, 3, false, 2, {}},
      {2, 12, 2, false, 1, {}},
      {2, 13, 2, false, 2, {}},
      {3, 11, 2, true, -1, {"状态中无法使用"}},
      {3, 11, 3, true, -1, {"状态中无法使用"}},
      {2, 13, 2, true, -1, {"状态中无法使用"}},
      {3, 11, 1, true, 0, {}},
  };
  for (const Case& c : cases) {
    // Condition 27 is the blocking state these cases switch on and off; it is set each time
    // because the role lives through the whole loop.
    wb_Role1->conditions[27] = c.blockingState ? 1 : 0;
    fakes->moves.clear();
    fakes->notices.clear();
    // An earlier case leaves this set, and the refused cases must find it false.
    SceneCtrl->sceneChangePending = false;
    Open(c.lineCount, c.kind);
    ClickLine(c.line);
    const std::string what = std::to_string(c.kind) + " line " + std::to_string(c.line);
    EXPECT_EQ(fakes->notices, c.notices) << what;
    EXPECT_TRUE(ChampionshipMenu) << what << ": the menu stays open";
    const std::vector<std::string> sent = Sent();
    if (c.mode < 0) {
      EXPECT_TRUE(sent.empty()) << what;
      EXPECT_TRUE(fakes->moves.empty()) << what;
      EXPECT_FALSE(SceneCtrl->sceneChangePending) << what;
      continue;
    }
    ASSERT_EQ(fakes->moves.size(), 1u) << what;
    EXPECT_EQ(fakes->moves[0].map, 9605);
    EXPECT_EQ(fakes->moves[0].facing, 7);
    // The target x has to be a multiple of 48; the exact position is left open.
    EXPECT_EQ(fakes->moves[0].x % 48, 0);
    ASSERT_EQ(sent.size(), 1u) << what;
    // [48][id 0][flag 1][E 2][N 1][M 5][L 0][K 5][D 9605]
    EXPECT_EQ(sent[0].substr(0, 44), "30 00 00 00 00 01 02 01 05 00 05 85 25 00 00") << what;
    // ...[C:4][B 0][A mode]
    EXPECT_EQ(sent[0].substr(57, 11), "00 00 0" + std::to_string(c.mode) + " 00") << what;
    EXPECT_TRUE(SceneCtrl->sceneChangePending) << what;
  }
}

TEST_F(ChampionshipMenuTest, TheTaskQuestionEndsTheTaskByItselfAtItsLastSecond) {
  // The countdown lasts 180 seconds, so a talk begun 170000 ms ago leaves 10.
  const uint32_t talkStart = kPop5TestNow - 170000;
  OpenTaskQuestion(3, talkStart);
  ASSERT_TRUE(ChampionshipMenu);
  EXPECT_EQ(ChampionshipMenu->RemainingSeconds, 10);
  EXPECT_EQ(ChampionshipMenu->Kind, 3);
  EXPECT_EQ(ChampionshipMenu->LineCount, 2);

  // Now 179999 ms have passed. Only the 179 full seconds count, so 1 is left and the task goes on;
  // one millisecond later it ends.
  wb_NowTime = kPop5TestNow + 9999;
  Frame();
  EXPECT_EQ(ChampionshipMenu->RemainingSeconds, 1);
  EXPECT_TRUE(Sent().empty());
  wb_NowTime = kPop5TestNow + 10000;
  Frame();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9B 1C 02 01"}));
  EXPECT_FALSE(ChampionshipMenu);

  // A talk older than the countdown: 0 seconds left, ended at the first frame.
  OpenTaskQuestion(28, kPop5TestNow - 400000);
  // The age of 400 seconds exceeds the 180 allowed, and the rest stops at 0 instead of going
  // negative.
  EXPECT_EQ(ChampionshipMenu->RemainingSeconds, 0);
  Frame();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9B 1C 02 0A"}));
}

TEST_F(ChampionshipMenuTest, CarryingOnWithATaskAsksForItsField) {
  struct Case {
    uint8_t kind;
    std::string answer, target;
  } cases[] = {
      {3, "9B 1C 01 01", "78 90 06 00"},   // 430200
      {23, "9B 1C 01 07", "94 24 1A 00"},  // 1713300
      {29, "9B 1C 01 0A", "44 8D 1A 00"},  // 1740100
  };
  for (const Case& c : cases) {
    OpenTaskQuestion(c.kind, kPop5TestNow);
    ClickLine(1);
    const std::vector<std::string> sent = Sent();
    // Must stop the test when it fails, because both entries are read below; the answer has to
    // come before the map request.
    ASSERT_EQ(sent.size(), 2u) << int(c.kind);
    EXPECT_EQ(sent[0], c.answer);
    // [48][id 0][flag 1][E 1][N 0][M 14][L 0][K 0][D T]
    EXPECT_EQ(sent[1].substr(0, 44), "30 00 00 00 00 01 01 00 0E 00 00 " + c.target);
    // ...[C below 113,465,536][B 0][A 0]
    const uint32_t random = uint32_t(std::stoul(sent[1].substr(54, 2) + sent[1].substr(51, 2) +
                                                    sent[1].substr(48, 2) + sent[1].substr(45, 2),
                                                nullptr, 16));
    // The four bytes arrive low byte first, so they were joined from the last to the first. The
    // limit itself is already out of range.
    EXPECT_LT(random, 113465536u);
    EXPECT_EQ(sent[1].substr(57, 11), "00 00 00 00");
    EXPECT_FALSE(ChampionshipMenu);
    Handler().Tick();
  }
}

TEST_F(ChampionshipMenuTest, OnlyTheTaskKindsAskTheQuestion) {
  for (uint8_t kind : {3, 10, 14, 15, 17, 29}) EXPECT_TRUE(ChampionshipTaskOf(kind)) << int(kind);
  for (uint8_t kind : {0, 2, 11, 13, 16, 30, 251, 255})
    EXPECT_FALSE(ChampionshipTaskOf(kind)) << int(kind);
  // A kind without a task opens no menu at all, so the caller need not test the kind first.
  OpenTaskQuestion(16, kPop5TestNow);
  EXPECT_FALSE(ChampionshipMenu);
}

TEST_F(ChampionshipMenuTest, PastResultsHideTheMenuWhileTheNumberPromptAsksForAnEdition) {
  // The prompt has to exist and be registered before the menu can hand the input over to it.
  Handler().AddForm(&TextInputForm.Create());
  struct Case {
    const char* typed;  // nullptr: cancelled
    std::vector<std::string> sent;
  } cases[] = {
      {"7", {"31 5A 03 07 00"}},
      {"65535", {"31 5A 03 FF FF"}},
      {"65536", {}},
      {"0", {}},
      {nullptr, {}},
  };
  ShowChampionshipNews(254, "", {"比赛已举办 9 届"}, 9, 3);
  Ttal_Pop_5& menu = *ChampionshipMenu;
  // Around "查询历届成绩" (60, 80) to (62 + 8 * 12, 96), right and bottom outside.
  const std::pair<int32_t, int32_t> misses[] = {{59, 85}, {158, 85}, {70, 79}, {70, 96}};
  for (const auto& [x, y] : misses) {
    menu.MouseDown(0, menu.Left + x, menu.Top + y);
    // ShownFlag stays 1 because a miss by a single pixel on each side must not open the prompt.
    EXPECT_EQ(menu.ShownFlag, 1) << x << "," << y;
  }
  ASSERT_EQ(Handler().Modal, &menu);
  int32_t round = 0;
  for (const Case& c : cases) {
    const std::string what = c.typed ? c.typed : "cancel";
    // The line's corners, top left and bottom right, in turn.
    const bool topLeft = round++ % 2 == 0;
    // The corners (60, 80) and (157, 95) are the outermost pixels that still count.
    menu.MouseDown(0, menu.Left + (topLeft ? 60 : 157), menu.Top + (topLeft ? 80 : 95));
    EXPECT_EQ(menu.ShownFlag, 0) << what;
    EXPECT_EQ(Handler().Modal, TextInputForm.get()) << what;
    // A visible menu makes itself modal again on each frame; while hidden it must not, or the
    // prompt would lose the input.
    Frame();
    EXPECT_EQ(Handler().Modal, TextInputForm.get()) << what << ": the hidden menu waits";
    if (c.typed) {
      // The digits go in one by one, as typed keys would.
      for (char ch : std::string(c.typed)) TextInputForm->TextEditor->CharInput(uint8_t(ch));
      TextInputForm->Confirm();
    } else {
      TextInputForm->Cancel();
    }
    // The menu returns after a good number, a refused one and a cancel alike.
    EXPECT_EQ(menu.ShownFlag, 1) << what;
    // The edition travels in two bytes, low byte first: 7 is 07 00 and 65535 is FF FF. 65536 no
    // longer fits and 0 names no edition, so neither is sent.
    EXPECT_EQ(Sent(), c.sent) << what;
    Frame();
    EXPECT_EQ(Handler().Modal, &menu) << what;
  }
}

// A scene entry closes the menu while the prompt is open: the late answer asks for nothing.
TEST_F(ChampionshipMenuTest, AnEditionTypedAfterTheMenuClosedIsNotAskedFor) {
  Handler().AddForm(&TextInputForm.Create());
  ShowChampionshipNews(254, "", {}, 9, 3);
  ChampionshipMenu->MouseDown(0, ChampionshipMenu->Left + 70, ChampionshipMenu->Top + 85);
  ASSERT_EQ(Handler().Modal, TextInputForm.get());
  Reach<WarPort>().CloseChampionshipMenu();
  // Lets the handler run once between the close and the late answer, so the prompt's callback
  // meets a menu that is gone.
  Handler().Tick();
  TextInputForm->TextEditor->CharInput('7');
  TextInputForm->Confirm();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChampionshipMenuTest, TheNewsPagesTakeTheLargeLayoutAndKeepWhatTheyAreGiven) {
  // Starts from a small menu, so the checks also show that the news page reuses it and changes its
  // layout.
  Open(2, 251);
  ShowChampionshipNews(252, "2024/5/6 , 20:30:00", {"对手甲"}, 0, 0);
  Ttal_Pop_5& menu = *ChampionshipMenu;
  EXPECT_EQ(menu.Kind, 252);
  EXPECT_EQ(menu.LineCount, 0);
  EXPECT_EQ(menu.DateText, "2024/5/6 , 20:30:00");
  EXPECT_EQ(menu.TextList, std::vector<std::string>{"对手甲"});
  // The small menu stood at x 300 with a height of 240; the page moves it to (250, 80) and
  // enlarges it to 300 by 400.
  EXPECT_EQ((std::vector<int32_t>{menu.Left, menu.Top, menu.Width, menu.Height}),
            (std::vector<int32_t>{250, 80, 300, 400}));
  EXPECT_EQ(menu.CloseButton->Left, 264);
  EXPECT_EQ(menu.CloseButton->Top, 16);
  ShowChampionshipNews(254, "", {"a", "b"}, 12, 4);
  EXPECT_EQ(menu.EditionsHeld, 12);
  EXPECT_EQ(menu.EditionShown, 4);
  // Nothing on these pages is a line.
  menu.MouseDown(0, menu.Left + 40, menu.Top + 50);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(ChampionshipMenu);
}

TEST_F(ChampionshipMenuTest, OpenersRefuseValuesOutsideTheirRanges) {
  struct Case {
    int32_t lineCount, kind;
  } cases[] = {{-1, 255}, {256, 255}, {2, -1}, {2, 256}, {2, 65791}};
  // The values sit just outside 0..255, and 65791 is 65536 + 255: cut to one byte it would pass as
  // kind 255, so the range must be tested before any narrowing.
  for (const Case& c : cases) {
    Reach<WarPort>().ShowChampionship(c.lineCount, c.kind);
    Reach<WarPort>().ShowChampionPage(c.lineCount, c.kind);
    EXPECT_FALSE(ChampionshipMenu) << c.lineCount << " " << c.kind;
  }
  // These kinds belong to line menus, not to news pages, and the news opener turns them away.
  for (uint8_t kind : {0, 251, 255}) ShowChampionshipNews(kind, "d", {"x"}, 1, 1);
  EXPECT_FALSE(ChampionshipMenu);
}

// ---- Drawing ----

class ChampionshipMenuDrawTest : public ChampionshipMenuTest {
 protected:
  void SetUp() override {
    ChampionshipMenuTest::SetUp();
    // Both backgrounds are one flat colour, so a single pixel tells whether the background was
    // painted there.
    OpenPictures({{"ash002", 254, 240, kBack, {}, 0, 0}, {"ash004", 300, 400, kBack}});
  }
  static constexpr uint16_t kBack = 0x2104;
};

TEST_F(ChampionshipMenuDrawTest, TheLineUnderTheMouseIsBlueOnGreen) {
  Open(5, 255);
  MoveMouse(400, 300);  // line 3
  Frame();
  constexpr uint16_t kGreen = 0x07E0, kInk = 0x0841;
  ExpectColours(300, 200,
                {{"line 3 marked", {18, 95, 200, 111}, kGreen, true},
                 {"line 2 plain", {18, 70, 200, 86}, kGreen, false},
                 {"line 2 ink", {18, 70, 200, 86}, kInk, true}});
  // The small menus show the background's top 100 rows and its last 80 below them.
  EXPECT_EQ(Pixel(310, 299), kBack);
  EXPECT_EQ(Pixel(310, 300), kBack);
  EXPECT_EQ(Pixel(310, 379), kBack);
  EXPECT_NE(Pixel(310, 380), kBack);
}

// The news pages paint the whole large background: 400 rows from (250, 80).
TEST_F(ChampionshipMenuDrawTest, TheNewsPagesShowTheirWholeBackground) {
  ShowChampionshipNews(253, "", {"甲"}, 0, 0);
  Frame();
  EXPECT_EQ(Pixel(260, 380), kBack);
  EXPECT_EQ(Pixel(260, 479), kBack);
  // 80 + 400 = 480 is the first row below the page.
  EXPECT_NE(Pixel(260, 480), kBack);
}

// Over a cart line of the headquarters entry the cart's large picture is drawn; over the walk-in
// line and in other kinds none.
TEST_F(ChampionshipMenuDrawTest, TheCartLinesShowTheirCartsPicture) {
  DXSurItemDB.Create(false);
  struct Case {
    int32_t lineCount, kind, line;
    uint16_t picture;  // 0: none drawn
  } cases[] = {
      {3, 11, 1, 0},     {3, 11, 2, 48038}, {3, 11, 3, 48039}, {2, 12, 2, 48038},
      {2, 13, 2, 48039}, {3, 0, 2, 0},      {5, 255, 3, 0},    {2, 3, 2, 0},
  };
  for (const Case& c : cases) {
    Open(c.lineCount, c.kind);
    // Cleared before each frame, so a picture left from an earlier case can't pass for a new one.
    DXSurItemDB->LargeItem = 0;
    MoveMouse(340, 250 + 25 * (c.line - 1));
    Frame();
    EXPECT_EQ(DXSurItemDB->LargeItem, c.picture) << c.kind << " line " << c.line;
    CloseChampionshipMenu();
    Handler().Tick();
  }
}

TEST_F(ChampionshipMenuDrawTest, TheCountdownTurnsRedInItsLastMinute) {
  constexpr uint16_t kGreen = 0x07E0, kRed = 0xF800;
  // 180 - 120 leaves exactly 60 seconds, which still counts as calm; red starts at 59.
  OpenTaskQuestion(7, kPop5TestNow - 120000);  // 60 s left
  Frame();
  ExpectColours(
      300, 200,
      {{"calm", {60, 20, 200, 36}, kGreen, true}, {"calm", {60, 20, 200, 36}, kRed, false}});
  wb_NowTime = kPop5TestNow + 1000;
  Frame();
  ExpectColours(
      300, 200,
      {{"urgent", {60, 20, 200, 36}, kRed, true}, {"urgent", {60, 20, 200, 36}, kGreen, false}});
  // The text stands at Left + 60 and Top + 20, the corner of the area whose colours were tested
  // above.
  EXPECT_TRUE(ShowsText("剩余思考时间:59秒", 0xFFFF, 360, 220));
  // The warning's four lines in dark red, 20 rows apart from (40, 93).
  EXPECT_TRUE(ShowsText("请于时间内决定是否 继续", 0xA800, 340, 293));
  // The fourth line lies three steps of 20 below the first: 293 + 60 = 353.
  EXPECT_TRUE(ShowsText("任务失败！", 0xA800, 340, 353));
}

}  // namespace
