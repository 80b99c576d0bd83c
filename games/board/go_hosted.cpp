// Game 36 in the host: the Go table lives exactly as long as its hosted game.
#include <memory>

#include "games/board/go_game.h"
#include "ui/wb_menu.h"
#include "world/scene/services/hosted_game.h"

namespace {

constexpr int32_t kGoGameNumber = 36;

class HostedGoGame : public GlobalHostedGame<TB_GoGame> {
 public:
  HostedGoGame() : GlobalHostedGame(GoGame) { GoGame.Create(); }
  void Draw() override {
    if (GoGame && MenuHandler) GoGame->Draw(*MenuHandler);
  }
  void MouseDown(int32_t button, int32_t, int32_t x, int32_t y) override {
    if (GoGame) GoGame->MouseDown(button, x, y);
  }
};

}  // namespace

void RegisterGoGame(HostedGameTable& games) {
  games.makers[kGoGameNumber] = [](int32_t) { return std::make_unique<HostedGoGame>(); };
}
