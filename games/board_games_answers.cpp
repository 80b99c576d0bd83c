#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "games/board/chess_mj_table.h"
#include "games/board/dice_games.h"
#include "games/board/gobang_table.h"
#include "world/ports/board_games_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Each table game adds the operations it answers as one block.
class BoardGamesAnswers : public BoardGamesPort {
 public:
  // The five-in-a-row table (game 39).
  bool GoBangExists() const override { return bool(GoBangTable); }
  void GoBangNewGame(uint8_t starter, int32_t first, int32_t second) override {
    if (GoBangTable) GoBangTable->NewGame(starter, first, second);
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
  void TablePlayerLeft(uint8_t kind, const std::string& body) override {
    if (kind == 4) return GoBangPlayerLeft(body);
    BoardGamesPort::TablePlayerLeft(kind, body);
  }
  // The chess-piece tile table (game 55).
  bool ChessMjExists() const override { return RunningChessMj() != nullptr; }
  void ChessMjOnServer(uint8_t sub, const std::string& body) override {
    if (TWex_ChessMJ* table = RunningChessMj()) table->OnServer(sub, body);
  }
  void ChessMjPlayerLeft(const std::string& body) override {
    TWex_ChessMJ::PlayerLeft(RunningChessMj(), body);
  }
  // The dice games of scene mode 4, by the scene's dice kind: 0 the banker game, 1 the group game.
  static bool GroupDice() { return SceneCtrl && SceneCtrl->diceKind == 1; }
  void DrawDiceGame() override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->Draw();
    } else if (MultiDiceGame) {
      MultiDiceGame->Draw();
    }
  }
  void DiceMouseDown(int32_t button, int32_t y, int32_t x) override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->MouseDown(button, x, y);
    } else if (MultiDiceGame) {
      MultiDiceGame->MouseDown(x, y);
    }
  }
  void DiceMouseUp(int32_t /*y*/, int32_t /*x*/) override {
    if (!GroupDice()) {
      if (DiceGame) DiceGame->MouseUp();
    } else if (MultiDiceGame) {
      MultiDiceGame->MouseUp();
    }
  }
  void DiceMouseMove(int32_t /*shift*/, int32_t x, int32_t y) override {
    if (!GroupDice() && DiceGame) DiceGame->MouseMove(x, y);
  }
};

}  // namespace

void InstallBoardGamesAnswers() {
  AdoptAnswer<BoardGamesPort>(std::make_unique<BoardGamesAnswers>());
}
