#include "features/trade/prize_games/prize_games_answers.h"

#include <memory>

#include "base/port.h"
#include "world/ports/prize_games_port.h"

namespace {

class PrizeGamesAnswers final : public PrizeGamesPort {
 public:
  // ---- Ring slot machine ----
  // ---- end of ring slot machine ----

  // ---- Online ring and lucky poke ----
  // ---- end of online ring and lucky poke ----

  // ---- Treasure boxes and box ranking ----
  // ---- end of treasure boxes and box ranking ----
};

}  // namespace

void InstallPrizeGamesAnswers() {
  AdoptAnswer<PrizeGamesPort>(std::make_unique<PrizeGamesAnswers>());
}
