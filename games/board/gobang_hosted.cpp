// Game 39 in the scene controller's host: the table lives in GoBangTable while the game runs.
#include <memory>

#include "games/board/gobang_table.h"
#include "world/scene/services/hosted_game.h"

namespace {

constexpr int32_t kGoBangGame = 39;

class HostedGoBang : public GlobalHostedGame<TB_GoBang> {
 public:
  HostedGoBang() : GlobalHostedGame(GoBangTable) {}
  void Draw() override {
    if (GoBangTable) GoBangTable->Draw();
  }
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override {
    if (GoBangTable) GoBangTable->MouseDown(button, shift, x, y);
  }
};

std::unique_ptr<HostedGame> MakeGoBang(int32_t) {
  GoBangTable.Free();
  GoBangTable.Create();
  return std::make_unique<HostedGoBang>();
}

}  // namespace

void RegisterGoBangGame(HostedGameTable& games) {
  games.makers[kGoBangGame] = MakeGoBang;
}
