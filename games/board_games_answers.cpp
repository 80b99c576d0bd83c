#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "world/ports/board_games_port.h"

namespace {

// Each table game adds the operations it answers as one block.
class BoardGamesAnswers : public BoardGamesPort {};

}  // namespace

void InstallBoardGamesAnswers() {
  AdoptAnswer<BoardGamesPort>(std::make_unique<BoardGamesAnswers>());
}
