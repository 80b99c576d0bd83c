#include "features/trade/prize_games/prize_games_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/prize_games/box_laba.h"
#include "features/trade/prize_games/key_king.h"
#include "world/ports/prize_games_port.h"

namespace {

class PrizeGamesAnswers final : public PrizeGamesPort {
 public:
  // ---- Ring slot machine ----
  // ---- end of ring slot machine ----

  // ---- Online ring and lucky poke ----
  // ---- end of online ring and lucky poke ----

  // ---- Treasure boxes and box ranking ----
  bool Exists(PrizeGame game) const override {
    switch (game) {
      case PrizeGame::kBoxLaba:
        return bool(BoxLaba);
      case PrizeGame::kKeyKing:
        return bool(KeyKing);
      default:
        return PrizeGamesPort::Exists(game);
    }
  }
  // Made for every ring the server lays, so a window already open loads the new ring's pictures.
  void Create(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kBoxLaba:
        OpenBoxLaba().RingChanged();
        return;
      case PrizeGame::kKeyKing:
        OpenKeyKing();
        return;
      default:
        return PrizeGamesPort::Create(game);
    }
  }
  void BringToFront(PrizeGame game) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::BringToFront(game);
    if (BoxLaba) BoxLaba->BringToFront();
  }
  void StartSpin(PrizeGame game, uint8_t target, uint32_t now) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::StartSpin(game, target, now);
    if (BoxLaba) BoxLaba->StartSpin(target, now);
  }
  void RaiseSpinCount(PrizeGame game) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::RaiseSpinCount(game);
    if (BoxLaba) ++BoxLaba->Plays;
  }
  void ResetSpin(PrizeGame game) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::ResetSpin(game);
    if (BoxLaba) BoxLaba->ResetSpin();
  }
  void HoverShowsPrizeInfo(PrizeGame game) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::HoverShowsPrizeInfo(game);
    if (TWOP_Laba* window = BoxLaba.get())
      window->HoverProcedure = [window](int32_t cell) { window->ShowPrizeInfo(cell); };
  }
  void SetKeyCount(int32_t key, int32_t count) override {
    if (BoxLaba && key >= 1 && key <= TWOP_Laba::kKeys) BoxLaba->KeyCounts[size_t(key - 1)] = count;
  }
  // The special box's notice, shown when the window closes without opening it.
  void SetBoxResult(const std::string& text, uint8_t) override {
    if (BoxLaba) BoxLaba->ClosingNotice = text;
  }
  void SetOwnBoxCount(uint16_t count) override {
    if (KeyKing) KeyKing->OwnCount = count;
  }
  void Show() override {
    if (KeyKing) KeyKing->Show();
  }
  // ---- end of treasure boxes and box ranking ----
};

}  // namespace

void InstallPrizeGamesAnswers() {
  AdoptAnswer<PrizeGamesPort>(std::make_unique<PrizeGamesAnswers>());
}
