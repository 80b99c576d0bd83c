#include "games/board_games_answers.h"

#include <memory>

#include "base/port.h"
#include "games/board/go_game.h"
#include "world/ports/board_games_port.h"

namespace {

// The player-left operation of each table, by the game kind of 184.198 (its whole body).
struct TableLeftEntry {
  uint8_t kind;
  void (*playerLeft)(std::string_view body);
};
constexpr TableLeftEntry kTablePlayerLeft[] = {
    {1, &GoPlayerLeft},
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
    GoGame->NewGame(starter, seat0Points, seat1Points);
  }
  void GoPlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) override {
    GoGame->PlaceStone(seat, column, row, colour);
  }
  void GoSetClock(uint8_t seat, uint16_t secondsUsed) override {
    GoGame->SetClock(seat, secondsUsed);
  }
  void GoRemoveCaptured(const std::string& pairs) override { GoGame->RemoveCaptured(pairs); }
  void GoOpponentPass(uint8_t passerSeatPlusOne) override {
    GoGame->OpponentPass(passerSeatPlusOne);
  }
  void GoHandleRequest(const std::string& body) override { GoGame->HandleRequest(body); }
  void GoShowResult() override { GoGame->ShowResult(); }
  void GoSetKoPoint(const std::string& body) override { GoGame->SetKoPoint(body); }
};

}  // namespace

void InstallBoardGamesAnswers() {
  AdoptAnswer<BoardGamesPort>(std::make_unique<BoardGamesAnswers>());
}
