#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "games/board/chess_mj_table.h"
#include "games/board/dice_games.h"
#include "games/board/go_game.h"
#include "games/board/gobang_table.h"
#include "games/board/poker_table.h"
#include "games/shark/shark_menu.h"
#include "games/shark/shark_race.h"
#include "games/shark/shark_race_hall.h"
#include "world/ports/board_games_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The player-left operation of each table, by the game kind of 184.198 (its whole body).
struct TableLeftEntry {
  uint8_t kind;
  void (*playerLeft)(std::string_view body);
};
constexpr TableLeftEntry kTablePlayerLeft[] = {
    {1, &GoPlayerLeft},
    {4, &GoBangPlayerLeft},
    {5, [](std::string_view body) { TWex_ChessMJ::PlayerLeft(RunningChessMj(), body); }},
    {6, &PokerPlayerLeft},
};

// Each table game adds the operations it answers as one block.
class BoardGamesAnswers : public BoardGamesPort {
 public:
  void TablePlayerLeft(uint8_t kind, const std::string& body) override {
    for (const TableLeftEntry& entry : kTablePlayerLeft)
      if (entry.kind == kind) return entry.playerLeft(body);
  }

  // The Go table (game 36).
  bool GoExists() const override { return bool(GoGame); }
  void GoNewGame(uint8_t starter, int32_t seat0Points, int32_t seat1Points) override {
    if (GoGame) GoGame->NewGame(starter, seat0Points, seat1Points);
  }
  void GoPlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) override {
    if (GoGame) GoGame->PlaceStone(seat, column, row, colour);
  }
  void GoSetClock(uint8_t seat, uint16_t secondsUsed) override {
    if (GoGame) GoGame->SetClock(seat, secondsUsed);
  }
  void GoRemoveCaptured(const std::string& pairs) override {
    if (GoGame) GoGame->RemoveCaptured(pairs);
  }
  void GoOpponentPass(uint8_t passerSeatPlusOne) override {
    if (GoGame) GoGame->OpponentPass(passerSeatPlusOne);
  }
  void GoHandleRequest(const std::string& body) override {
    if (GoGame) GoGame->HandleRequest(body);
  }
  void GoShowResult() override {
    if (GoGame) GoGame->ShowResult();
  }
  void GoSetKoPoint(const std::string& body) override {
    if (GoGame) GoGame->SetKoPoint(body);
  }

  // The five-in-a-row table (game 39).
  bool GoBangExists() const override { return bool(GoBangTable); }
  void GoBangNewGame(uint8_t starter, int32_t seat0Points, int32_t seat1Points) override {
    if (GoBangTable) GoBangTable->NewGame(starter, seat0Points, seat1Points);
  }
  void GoBangPlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) override {
    if (GoBangTable) GoBangTable->PlaceStone(seat, column, row, colour);
  }
  void GoBangSetClock(uint8_t seat, uint16_t secondsUsed) override {
    if (GoBangTable) GoBangTable->SetClock(seat, secondsUsed);
  }
  void GoBangGameWon(uint8_t seat) override {
    if (GoBangTable) GoBangTable->GameWon(seat);
  }
  void GoBangHandleRequest(const std::string& body) override {
    if (GoBangTable) GoBangTable->HandleRequest(body);
  }
  void GoBangShowResult() override {
    if (GoBangTable) GoBangTable->ShowResult();
  }
  // The chess-piece tile table (game 55).
  bool ChessMjExists() const override { return RunningChessMj() != nullptr; }
  void ChessMjOnServer(uint8_t sub, const std::string& body) override {
    if (TWex_ChessMJ* table = RunningChessMj()) table->OnServer(sub, body);
  }
  // The dice games of scene mode 4, by the scene's dice kind: 0 the banker game, 1 the group game.
  // A table that left during a call is freed once that call has returned.
  static bool GroupDice() { return SceneCtrl && SceneCtrl->diceKind == 1; }
  void DrawDiceGame() override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->Draw();
    } else if (MultiDiceGame) {
      MultiDiceGame->Draw();
    }
    FreeRetiredDiceTables();
  }
  void DiceMouseDown(int32_t button, int32_t y, int32_t x) override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->MouseDown(button, x, y);
    } else if (MultiDiceGame) {
      MultiDiceGame->MouseDown(x, y);
    }
    FreeRetiredDiceTables();
  }
  void DiceMouseUp(int32_t /*y*/, int32_t /*x*/) override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->MouseUp();
    } else if (MultiDiceGame) {
      MultiDiceGame->MouseUp();
    }
    FreeRetiredDiceTables();
  }
  void DiceMouseMove(int32_t /*shift*/, int32_t x, int32_t y) override {
    if (!GroupDice() && DiceGame) DiceGame->MouseMove(x, y);
    FreeRetiredDiceTables();
  }
  // The climbing card table (game 56).
  bool PokerExists() const override { return RunningPokerTable() != nullptr; }
  void PokerOnServer(uint8_t sub, const std::string& body) override {
    if (TWex_Poker* table = RunningPokerTable()) table->OnServer(sub, body);
  }

  // The pet-shark menu (NPC service 147) and what message 172 updates in it.
  bool MenuOpen() const override { return SharkMenuOpen(); }
  void ShowTraining(uint16_t training, uint8_t points) override {
    if (SharkMenu) SharkMenu->ShowTraining(training, points);
  }
  void ShowFullness(uint8_t fullness) override {
    if (SharkMenu) SharkMenu->ShowFullness(fullness);
  }
  void RefreshAttributes() override {
    if (SharkMenu) SharkMenu->ShowAttributes();
  }
  void HideMenu() override {
    if (SharkMenu) SharkMenu->Close();
  }
  void HandMenu(uint8_t sub, const std::string& body) override {
    if (SharkMenu) SharkMenu->OnServer(sub, body);
  }
  void OpenSharkMenu() override { ::OpenSharkMenu(); }
  // The shark race: the hall, its table window and the race (game 59).
  bool RaceRunning() const override { return RunningSharkRace() != nullptr; }
  void HandRaceMenu(uint8_t sub, const std::string& body) override {
    SharkRaceHall().HandleServerMessage(sub, body);
  }
  void CloseRaceMenu() override { CloseSharkRaceHall(); }
  void HandRace(uint8_t sub, const std::string& body) override {
    if (TWex_SharkRace* race = RunningSharkRace()) race->HandleServerMessage(sub, body);
  }
  void OpenSharkRaceMenu() override { OpenSharkRaceHall(); }
  bool SharkRaceShown() const override { return SharkRaceHallShown(); }
  // Sparring is refused while the race hall or its table window shows (the amusement hall's
  // lobby joins this once it exists).
  bool SparRefusedByScene() override { return SharkRaceHallShown(); }
  void CloseSharkRaceChildren() override { CloseSharkRaceHallOnMapLeave(); }
};

}  // namespace

void InstallBoardGamesAnswers() {
  AdoptAnswer<BoardGamesPort>(std::make_unique<BoardGamesAnswers>());
}
