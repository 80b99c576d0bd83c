#include <gtest/gtest.h>

#include "base/now_time.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/hosted_game.h"
#include "world/tests/services_fixture.h"

namespace {

// A game whose facts the end reads, and which counts what the host hands it.
struct CountingGame final : HostedGame {
  explicit CountingGame(HostedGameFacts f) : facts(f) {}
  void Tick(int32_t, int32_t) override { ++ticks; }
  void MouseDown(int32_t, int32_t, int32_t x, int32_t y) override { presses.push_back({x, y}); }
  HostedGameFacts Facts() const override { return facts; }
  HostedGameFacts facts;
  int ticks = 0;
  std::vector<std::pair<int32_t, int32_t>> presses;
};

struct ChatKit final : KitRelay, public SkillsPort {
  Twb_GrBasic* Window(GameWindow which) const override {
    if (which == GameWindow::kPracticeWindow) return practice;
    if (which == GameWindow::kStoveWindow) return stove;
    return which == GameWindow::kChatEditor ? chat : nullptr;
  }
  bool PracticeRunning() const override { return practiceRunning; }
  Twb_GrBasic* chat = nullptr;
  Twb_GrBasic* practice = nullptr;
  Twb_GrBasic* stove = nullptr;
  bool practiceRunning = false;
};

class MiniGameHostTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    HostedGames.Create();
    lastGame = nullptr;
    for (int32_t n : {2, 5, 11, 57}) {
      HostedGames->makers[n] = [this](int32_t) {
        auto game = std::make_unique<CountingGame>(facts);
        lastGame = game.get();
        return game;
      };
    }
  }
  // Game n started by a head effect of the kind, as the interpreter starts it.
  void StartFromEffect(uint8_t kind, int32_t n) {
    Push(kind);
    scene->effectBusy = true;
    scene->StartMiniGame(n);
  }
  // Ends the running game with the result, at ms after the start of the clock.
  void EndAt(uint32_t ms, int32_t result) {
    wb_NowTime = 100000 + ms;
    scene->miniGameResult = result;
    scene->EndMiniGame();
  }
  // The training results sent so far, as "kind value".
  std::vector<std::string> TrainingResults() {
    std::vector<std::string> results;
    for (const std::string& m : Sent()) {
      if (m.rfind("6E ", 0) == 0) results.push_back(m.substr(15, 5));
    }
    return results;
  }

  HostedGameFacts facts;
  CountingGame* lastGame = nullptr;
};

TEST_F(MiniGameHostTest, TrainingEndsPayBySchoolAndGame) {
  role->SetSchool(36);
  StartFromEffect(18, 2);
  EXPECT_EQ(scene->sceneMode, 3);
  EndAt(20000, 7);
  EXPECT_EQ(TrainingResults(), std::vector<std::string>{"01 03"});
  EXPECT_EQ(net->notices, std::vector<std::string>{"搏击格斗熟练度加12"});
  EXPECT_EQ(scene->sceneMode, 0);
  EXPECT_EQ(scene->EffectCount(), 0);
  EXPECT_FALSE(scene->effectBusy);

  facts.fishScore = 4;
  facts.fishCatches = 2;
  net->notices.clear();
  StartFromEffect(18, 11);
  EndAt(40000, 0);
  EXPECT_EQ(TrainingResults(), std::vector<std::string>{"0A 0A"});
  EXPECT_EQ(net->notices, std::vector<std::string>{"基本内功熟练度上升100点"});
}

TEST_F(MiniGameHostTest, ACountedGameEndingWithinTenSecondsPaysNothingButFinishes) {
  StartFromEffect(26, 5);
  EndAt(20000, 27);
  EXPECT_TRUE(RanEvents().empty()) << "game 5 reports no event result";
  Sent();
  StartFromEffect(18, 5);
  EndAt(28000, 27);
  EXPECT_TRUE(TrainingResults().empty());
  EXPECT_EQ(scene->EffectCount(), 0);
  EXPECT_EQ(scene->lastMiniGameEnd, 100000u + 28000u);
}

TEST_F(MiniGameHostTest, AGameWithoutAnObjectEndsOnTheNextTick) {
  StartFromEffect(26, 40);
  EXPECT_EQ(scene->sceneMode, 3);
  wb_NowTime = 120000;
  scene->Tick();
  EXPECT_EQ(scene->sceneMode, 0);
  EXPECT_EQ(scene->EffectCount(), 0);
  // One the hall started leaves the queue alone.
  Push(1);
  scene->StartMiniGame(41);
  scene->Tick();
  EXPECT_EQ(scene->sceneMode, 0);
  EXPECT_EQ(scene->EffectCount(), 1);
}

TEST_F(MiniGameHostTest, SharkGamesKeepTheEffectAndTheQuizKeepsTheMode) {
  StartFromEffect(26, 57);
  EndAt(50000, 1);
  EXPECT_EQ(scene->EffectCount(), 1);
  EXPECT_EQ(scene->lastMiniGameEnd, 0u);
  scene->FinishEffect();
  scene->sceneMode = 1;
  scene->StartMiniGame(17);
  EXPECT_EQ(scene->sceneMode, 1);
  EndAt(70000, 1);
  EXPECT_EQ(services->calls, std::vector<std::string>{"CloseQuizForm"});
}

TEST_F(MiniGameHostTest, APressOnTheChatLineFocusesIt) {
  MenuHandler.Create();
  auto* kit = &LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, SkillsPort>(
      std::make_unique<ChatKit>());
  RelayNotices(*net);
  RelayBattle(*battle);
  Twb_Editor chat;
  chat.Visible = true;
  kit->chat = &chat;
  StartFromEffect(26, 2);
  MenuHandler->Focus = nullptr;
  scene->MiniGameMouseDown(0, 0, 300, 590);
  EXPECT_EQ(MenuHandler->Focus, &chat);
  ASSERT_NE(lastGame, nullptr);
  EXPECT_EQ(lastGame->presses.size(), 1u) << "the game has the press first";
  scene->Tick();
  EXPECT_EQ(lastGame->ticks, 1);
}

TEST_F(MiniGameHostTest, TheCursorTakesUpItsToolAgainAfterTheGame) {
  Cursor.Create();
  auto* kit = &LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, SkillsPort>(
      std::make_unique<ChatKit>());
  RelayNotices(*net);
  RelayBattle(*battle);
  Twb_Form practice, stove;
  struct Case {
    uint8_t tool;
    uint8_t workState, workKind;
    int32_t kind;
    Twb_GrBasic *practice, *stove;
    bool running;
    std::vector<std::string> calls;
    int32_t shown;  // the cursor slot on the screen after the game
  };
  const Case cases[] = {
      {1, 0, 0, 0, &practice, nullptr, true, {"ShowPracticeWindow"}, 45},
      {1, 0, 0, 0, &practice, nullptr, false, {"ShowPracticeWindow"}, 0},
      {1, 0, 0, 0, nullptr, nullptr, true, {}, 0},
      {2, 5, 1, 0, nullptr, nullptr, false, {}, 22},
      {2, 5, 3, 0, nullptr, nullptr, false, {}, 22},  // the role's automatic work, held no tool
      {2, 4, 3, 0, nullptr, nullptr, false, {}, 0},
      {3, 0, 0, 47, nullptr, nullptr, false, {}, 47},
      {3, 0, 0, 0, nullptr, &stove, false, {"ShowGoldStoveWindow"}, 89},
  };
  for (const Case& c : cases) {
    kit->practice = c.practice;
    kit->stove = c.stove;
    kit->practiceRunning = c.running;
    role->workState = c.workState;
    role->workKind = c.workKind;
    Cursor->Kind = c.kind;
    Cursor->ApplyCursor(0);
    Cursor->CommandKind = c.tool;
    services->calls.clear();
    StartFromEffect(26, 40);
    EndAt(60000, 0);
    EXPECT_EQ(services->calls, c.calls) << int(c.tool);
    EXPECT_EQ(Cursor->Screen().Selected(), c.shown) << int(c.tool);
    EXPECT_EQ(Cursor->CommandKind, 0);
  }
  EXPECT_TRUE(Cursor->CommandMode) << "the practice cursor's command mode";
}

// A game takes the screen: the system buttons and the notice strip hide, the message window
// shows chat over the scene without its extended view; the end shows them again.
TEST_F(MiniGameHostTest, TheWindowsMakeWayForTheGameAndComeBackAfterIt) {
  struct Windows final : public ChatPort {
    void SetMessageDisplayMode(int32_t mode) override {
      log.push_back("mode " + std::to_string(mode));
    }
    void ClearMessageExtendedView() override { log.push_back("no extended view"); }
    void HideSystemButtons() override { log.push_back("hide"); }
    void ShowSystemButtons() override { log.push_back("show"); }
    std::vector<std::string> log;
  };
  Windows& windows = LayerAnswer<ChatPort>(std::make_unique<Windows>());
  StartFromEffect(26, 2);
  EXPECT_EQ(windows.log, (std::vector<std::string>{"hide", "mode 1", "no extended view"}));
  windows.log.clear();
  EndAt(20000, 0);
  EXPECT_EQ(windows.log, (std::vector<std::string>{"show", "mode 1"}));
}

// An abort frees the action games' objects; a table game keeps its own for the next start.
TEST_F(MiniGameHostTest, AnAbortFreesTheActionGameButNotTheTableGame) {
  struct Game final : HostedGame {
    explicit Game(int& freed) : freed_(freed) {}
    ~Game() override { ++freed_; }
    int& freed_;
  };
  int made = 0, freed = 0;
  for (int32_t n : {2, 56}) {
    HostedGames->makers[n] = [&](int32_t) {
      ++made;
      return std::make_unique<Game>(freed);
    };
  }
  StartFromEffect(26, 2);
  scene->AbortMiniGame();
  scene->DrawMiniGame();
  EXPECT_EQ(freed, 1);
  made = 0;
  scene->StartMiniGame(56);
  scene->AbortMiniGame();
  scene->StartMiniGame(56);
  EXPECT_EQ(made, 1) << "the table game's object stayed";
  EXPECT_EQ(freed, 1);
  EndAt(60000, 0);
  scene->DrawMiniGame();
  EXPECT_EQ(freed, 2) << "the end frees it";
}

TEST_F(MiniGameHostTest, TheBirdGamesShowTheirOwnCursor) {
  Cursor.Create();
  StartFromEffect(26, 25);
  EXPECT_EQ(Cursor->Screen().Selected(), 16);
  EXPECT_EQ(Cursor->Kind, 0) << "the cursor's kind stays";
}

}  // namespace

namespace {

// A game started while the home game board is open ends without its reward: only the end
// request goes out and the board's flag is cleared, so the next game pays again.
TEST_F(MiniGameHostTest, AGameOfTheHomeBoardEndsWithoutRewardAndClearsTheFlag) {
  role->SetSchool(36);
  HomeHandle.Create();
  HomeHandle->BoardOpen = true;
  scene->sceneMode = 8;
  scene->StartMiniGame(11);
  Sent();
  facts.fishScore = 4;
  facts.fishCatches = 2;
  EndAt(40000, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"24 05 01"});
  EXPECT_TRUE(net->notices.empty());
  EXPECT_FALSE(HomeHandle->BoardOpen);
  EXPECT_EQ(scene->sceneMode, 8);
  StartFromEffect(18, 11);
  EndAt(80000, 0);
  EXPECT_EQ(TrainingResults(), std::vector<std::string>{"0A 0A"}) << "the next game pays";
}

// A board game stopped through the chat ends the board's road as well: the next game, from
// anywhere, pays its reward.
TEST_F(MiniGameHostTest, AStoppedBoardGameClearsTheFlagSoTheNextGamePays) {
  role->SetSchool(36);
  HomeHandle.Create();
  HomeHandle->BoardOpen = true;
  scene->sceneMode = 8;
  scene->StartMiniGame(11);
  services->gameStop = true;
  EndAt(40000, 0);
  EXPECT_FALSE(services->gameStop) << "the stop was taken";
  EXPECT_FALSE(HomeHandle->BoardOpen);
  EXPECT_EQ(scene->sceneMode, 8);
  Sent();
  facts.fishScore = 4;
  facts.fishCatches = 2;
  StartFromEffect(18, 11);
  EndAt(80000, 0);
  EXPECT_EQ(TrainingResults(), std::vector<std::string>{"0A 0A"}) << "the next game pays";
}

}  // namespace

namespace {

// A game that ends inside its own drawing and then still reads its fields, as a game may
// before it returns; its destructor marks it freed.
struct EndingInDraw final : HostedGame {
  explicit EndingInDraw(int& freed) : freed_(freed) {}
  ~EndingInDraw() override { ++freed_; }
  void Tick(int32_t, int32_t) override { ++ticks; }
  void Draw() override {
    SceneCtrl->miniGameResult = result;
    SceneCtrl->EndMiniGame();
    aliveAfterEnd = freed_ == 0 && SceneCtrl->MiniGame() == nullptr;
  }
  int& freed_;
  int32_t result = 1;
  int ticks = 0;
  bool aliveAfterEnd = false;
};

TEST_F(MiniGameHostTest, AGameEndingInItsDrawingLivesUntilTheDrawingReturns) {
  int freed = 0;
  EndingInDraw* game = nullptr;
  HostedGames->makers[1] = [&](int32_t) {
    auto made = std::make_unique<EndingInDraw>(freed);
    game = made.get();
    return made;
  };
  StartFromEffect(26, 1);
  wb_NowTime = 200000;
  scene->DrawMiniGame();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->aliveAfterEnd) << "not freed under its own call, and no longer the game";
  EXPECT_EQ(game->ticks, 0);
  EXPECT_EQ(scene->sceneMode, 0) << "the end ran";
  EXPECT_EQ(scene->EffectCount(), 0);
  scene->Tick();
  EXPECT_EQ(freed, 1) << "the next tick frees it";
  EXPECT_EQ(scene->MiniGame(), nullptr);
}

// Presses, releases, moves and keys reach only the games that use them.
TEST_F(MiniGameHostTest, InputReachesOnlyTheGamesThatTakeIt) {
  struct Inputs final : HostedGame {
    explicit Inputs(std::string& log) : log_(log) {}
    void MouseDown(int32_t, int32_t, int32_t, int32_t) override { log_ += "down "; }
    void MouseUp(int32_t, int32_t, int32_t, int32_t) override { log_ += "up "; }
    void MouseMove(int32_t, int32_t, int32_t) override { log_ += "move "; }
    void KeyDown(int32_t&, int32_t) override { log_ += "key "; }
    void KeyUp(int32_t&, int32_t) override { log_ += "keyup "; }
    std::string& log_;
  };
  std::string log;
  const std::pair<int32_t, const char*> cases[] = {
      {1, "down up "},       {2, "down "},
      {3, ""},               {6, "down up "},
      {9, "down up key "},   {15, "down up move key keyup "},
      {20, "key "},          {27, "key keyup "},
      {28, "key "},          {36, "down "},
      {37, "down up move "}, {38, "down up move "},
      {51, "down up "},      {55, "down move "},
      {56, "down "},         {57, "move "},
      {58, "move "},         {59, ""},
      {63, "down up "},
  };
  for (const auto& [n, expected] : cases) {
    HostedGames->makers[n] = [&](int32_t) { return std::make_unique<Inputs>(log); };
    scene->StartMiniGame(n);
    log.clear();
    int32_t key = 65;
    scene->MiniGameMouseDown(0, 0, 400, 300);
    scene->MiniGameMouseUp(0, 0, 400, 300);
    scene->MiniGameMouseUp(1, 0, 400, 300);
    scene->MiniGameMouseMove(0, 400, 300);
    scene->MiniGameKeyDown(key, 0);
    scene->MiniGameKeyUp(key, 0);
    EXPECT_EQ(log, expected) << "game " << n;
    scene->AbortMiniGame();
  }
}

// A number past the last game, or one whose game is not there, makes nothing and ends on the
// next tick without reading a result (game 1 would otherwise pay a failed training).
TEST_F(MiniGameHostTest, ANumberWithoutAGameEndsOnTheNextTickWithoutAResult) {
  for (int32_t n : {70, 1}) {
    StartFromEffect(18, n);
    EXPECT_EQ(scene->MiniGame(), nullptr);
    scene->miniGameResult = 0;
    wb_NowTime += 300000;
    scene->Tick();
    EXPECT_EQ(scene->sceneMode, 0) << n;
    EXPECT_EQ(scene->EffectCount(), 0) << n;
    EXPECT_TRUE(TrainingResults().empty()) << n;
    EXPECT_TRUE(net->notices.empty()) << n;
  }
}

// A game that ends, and then a second started and ended before the next tick, both stay until
// the tick: the second end does not free the first under its call.
TEST_F(MiniGameHostTest, TwoEndsBeforeATickFreeBothOnTheTick) {
  int freed = 0;
  struct Game final : HostedGame {
    explicit Game(int& freed) : freed_(freed) {}
    ~Game() override { ++freed_; }
    int& freed_;
  };
  HostedGames->makers[2] = [&](int32_t) { return std::make_unique<Game>(freed); };
  StartFromEffect(26, 2);
  EndAt(20000, 0);
  StartFromEffect(26, 2);
  EndAt(40000, 0);
  EXPECT_EQ(freed, 0);
  scene->Tick();
  EXPECT_EQ(freed, 2);
}

}  // namespace
