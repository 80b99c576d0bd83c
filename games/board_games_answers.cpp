#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "games/board/dice_games.h"
#include "world/ports/board_games_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Each table game adds the operations it answers as one block.
class BoardGamesAnswers : public BoardGamesPort {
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
