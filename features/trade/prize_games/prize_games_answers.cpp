#include "features/trade/prize_games/prize_games_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/prize_games/ring_slot_form.h"
#include "world/ports/prize_games_port.h"

namespace {

class PrizeGamesAnswers final : public PrizeGamesPort {
 public:
  // ---- Ring slot machine ----
  bool Exists(PrizeGame game) const override {
    switch (game) {
      case PrizeGame::kLaba:
        return bool(TalLabaForm);
      default:
        return PrizeGamesPort::Exists(game);
    }
  }
  void Create(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kLaba:
        return TTal_Laba::Create();
      default:
        return PrizeGamesPort::Create(game);
    }
  }
  void BringToFront(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kLaba:
        if (TalLabaForm) TalLabaForm->BringToFront();
        return;
      default:
        return PrizeGamesPort::BringToFront(game);
    }
  }
  void StartSpin(PrizeGame game, uint8_t target, uint32_t now) override {
    switch (game) {
      case PrizeGame::kLaba:
        if (TalLabaForm) TalLabaForm->StartSpin(target, now);
        return;
      default:
        return PrizeGamesPort::StartSpin(game, target, now);
    }
  }
  void ShowDoubleUp(uint8_t result, uint32_t now) override {
    if (TalLabaForm) TalLabaForm->ShowDoubleUp(result, now);
  }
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
