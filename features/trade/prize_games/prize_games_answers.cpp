#include "features/trade/prize_games/prize_games_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/prize_games/happy_poke_form.h"
#include "features/trade/prize_games/online_laba_form.h"
#include "world/ports/prize_games_port.h"

namespace {

class PrizeGamesAnswers final : public PrizeGamesPort {
 public:
  // ---- Ring slot machine ----
  // ---- end of ring slot machine ----

  // ---- Online ring and lucky poke ----
  bool Exists(PrizeGame game) const override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        return bool(OnlineLabaForm);
      case PrizeGame::kHappyPoke:
        return bool(HappyPokeForm);
      default:
        return PrizeGamesPort::Exists(game);
    }
  }
  void Create(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        TRYV_Online_Laba::Open();
        return;
      case PrizeGame::kHappyPoke:
        TTal_HappyPoke::Open();
        return;
      default:
        return PrizeGamesPort::Create(game);
    }
  }
  void BringToFront(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) OnlineLabaForm->BringToFront();
        return;
      case PrizeGame::kHappyPoke:
        if (HappyPokeForm) HappyPokeForm->BringToFront();
        return;
      default:
        return PrizeGamesPort::BringToFront(game);
    }
  }
  void StartSpin(PrizeGame game, uint8_t target, uint32_t now) override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) OnlineLabaForm->StartSpin(target, now);
        return;
      default:
        return PrizeGamesPort::StartSpin(game, target, now);
    }
  }
  void RaiseSpinCount(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) ++OnlineLabaForm->Plays;
        return;
      default:
        return PrizeGamesPort::RaiseSpinCount(game);
    }
  }
  void HoverShowsPrizeInfo(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) {
          OnlineLabaForm->OnHover = [](int32_t cell) {
            if (OnlineLabaForm) OnlineLabaForm->ShowPrizeInfo(cell);
          };
        }
        return;
      default:
        return PrizeGamesPort::HoverShowsPrizeInfo(game);
    }
  }
  void LoadPokeBoard(uint16_t game, int32_t board, const std::array<uint8_t, 100>& cells) override {
    if (HappyPokeForm) HappyPokeForm->Load(game, board, cells);
  }
  int32_t PokeBoardNumber() const override {
    return HappyPokeForm ? HappyPokeForm->BoardNumber : 0;
  }
  void OpenPokeCell(uint8_t x, uint8_t y) override {
    if (HappyPokeForm) HappyPokeForm->MarkPoked(x, y);
  }
  void SetPokeCounters(uint8_t b, uint8_t c) override {
    if (!HappyPokeForm) return;
    HappyPokeForm->CounterB = b;
    HappyPokeForm->CounterC = c;
  }
  void AllowPoke() override {
    if (HappyPokeForm) HappyPokeForm->MayPoke = true;
  }
  void CloseGame() override { TTal_HappyPoke::CloseGame(); }
  // ---- end of online ring and lucky poke ----

  // ---- Treasure boxes and box ranking ----
  // ---- end of treasure boxes and box ranking ----
};

}  // namespace

void InstallPrizeGamesAnswers() {
  AdoptAnswer<PrizeGamesPort>(std::make_unique<PrizeGamesAnswers>());
}
