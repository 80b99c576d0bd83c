#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "games/board/chess_mj_table.h"
#include "games/board/poker_table.h"
#include "world/ports/board_games_port.h"

namespace {

// Each table game adds the operations it answers as one block.
class BoardGamesAnswers : public BoardGamesPort {
 public:
  // The chess-piece tile table (game 55).
  bool ChessMjExists() const override { return RunningChessMj() != nullptr; }
  void ChessMjOnServer(uint8_t sub, const std::string& body) override {
    if (TWex_ChessMJ* table = RunningChessMj()) table->OnServer(sub, body);
  }
  void ChessMjPlayerLeft(const std::string& body) override {
    TWex_ChessMJ::PlayerLeft(RunningChessMj(), body);
  }
  // The climbing card table (game 56).
  bool PokerExists() const override { return RunningPokerTable() != nullptr; }
  void PokerOnServer(uint8_t sub, const std::string& body) override {
    if (TWex_Poker* table = RunningPokerTable()) table->OnServer(sub, body);
  }
  void TablePlayerLeft(uint8_t kind, const std::string& body) override {
    if (kind == 6) PokerPlayerLeft(body);
  }
};

}  // namespace

void InstallBoardGamesAnswers() {
  AdoptAnswer<BoardGamesPort>(std::make_unique<BoardGamesAnswers>());
}
