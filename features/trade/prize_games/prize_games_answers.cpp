#include "features/trade/prize_games/prize_games_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/prize_games/box_laba.h"
#include "features/trade/prize_games/happy_poke_form.h"
#include "features/trade/prize_games/key_king.h"
#include "features/trade/prize_games/online_laba_form.h"
#include "features/trade/prize_games/ring_slot_form.h"
#include "world/ports/prize_games_port.h"

namespace {

// The operations every prize game shares dispatch on the game; the rest belong to one window.
class PrizeGamesAnswers final : public PrizeGamesPort {
 public:
  // ---- Every window ----
  bool Exists(PrizeGame game) const override {
    switch (game) {
      case PrizeGame::kLaba:
        return bool(TalLabaForm);
      case PrizeGame::kOnlineLaba:
        return bool(OnlineLabaForm);
      case PrizeGame::kHappyPoke:
        return bool(HappyPokeForm);
      case PrizeGame::kBoxLaba:
        return bool(BoxLaba);
      case PrizeGame::kKeyKing:
        return bool(KeyKing);
    }
    return false;
  }
  void Create(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kLaba:
        TTal_Laba::Create();
        return;
      case PrizeGame::kOnlineLaba:
        TRYV_Online_Laba::Open();
        return;
      case PrizeGame::kHappyPoke:
        TTal_HappyPoke::Open();
        return;
      case PrizeGame::kBoxLaba:
        // Made for every ring the server lays, so a window already open loads the new pictures.
        OpenBoxLaba().RingChanged();
        return;
      case PrizeGame::kKeyKing:
        OpenKeyKing();
        return;
    }
  }
  void BringToFront(PrizeGame game) override {
    switch (game) {
      case PrizeGame::kLaba:
        if (TalLabaForm) TalLabaForm->BringToFront();
        return;
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) OnlineLabaForm->BringToFront();
        return;
      case PrizeGame::kHappyPoke:
        if (HappyPokeForm) HappyPokeForm->BringToFront();
        return;
      case PrizeGame::kBoxLaba:
        if (BoxLaba) BoxLaba->BringToFront();
        return;
      case PrizeGame::kKeyKing:
        return PrizeGamesPort::BringToFront(game);
    }
  }

  // ---- The spinning games ----
  void StartSpin(PrizeGame game, uint8_t target, uint32_t now) override {
    switch (game) {
      case PrizeGame::kLaba:
        if (TalLabaForm) TalLabaForm->StartSpin(target, now);
        return;
      case PrizeGame::kOnlineLaba:
        if (OnlineLabaForm) OnlineLabaForm->StartSpin(target, now);
        return;
      case PrizeGame::kBoxLaba:
        if (BoxLaba) BoxLaba->StartSpin(target, now);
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
      case PrizeGame::kBoxLaba:
        if (BoxLaba) ++BoxLaba->Plays;
        return;
      default:
        return PrizeGamesPort::RaiseSpinCount(game);
    }
  }
  void ResetSpin(PrizeGame game) override {
    if (game != PrizeGame::kBoxLaba) return PrizeGamesPort::ResetSpin(game);
    if (BoxLaba) BoxLaba->ResetSpin();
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
      case PrizeGame::kBoxLaba:
        if (TWOP_Laba* window = BoxLaba.get())
          window->HoverProcedure = [window](int32_t cell) { window->ShowPrizeInfo(cell); };
        return;
      default:
        return PrizeGamesPort::HoverShowsPrizeInfo(game);
    }
  }

  // ---- Ring slot machine ----
  void ShowDoubleUp(uint8_t result, uint32_t now) override {
    if (TalLabaForm) TalLabaForm->ShowDoubleUp(result, now);
  }

  // ---- Lucky poke ----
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

  // ---- Treasure boxes and box ranking ----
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
};

}  // namespace

void InstallPrizeGamesAnswers() {
  AdoptAnswer<PrizeGamesPort>(std::make_unique<PrizeGamesAnswers>());
}
