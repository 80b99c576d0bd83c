#include "features/trade/trade_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/player_trade_form.h"
#include "features/trade/player_trade_handle.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/inlay_form.h"
#include "windows/skills/practice_window.h"
#include "windows/skills/study_window.h"
#include "world/ports/trade_port.h"

namespace {

class TradeAnswers final : public TradePort {
 public:
  // ---- Player-to-player trade ----
  bool BlockingWindowOpen(bool inlay) const override {
    return StudyWindow || DrillWindow || Reach<TradePort>().StoreWindowOpen() || ComposeChooser ||
           (inlay && InlayWindow);
  }
  bool TradeRunning() const override { return bool(PlayerTradeHandle); }
  void CreatePlayerTrade() override { NQV_PlayerTradeHandle::Create(); }
  void SetParties(int32_t fromId, int32_t toId) override {
    if (PlayerTradeHandle) PlayerTradeHandle->SetParties(fromId, toId);
  }
  void FreePlayerTrade() override { NQV_PlayerTradeHandle::Free(); }
  void CancelTrade() override { NQV_PlayerTradeHandle::CancelTrade(); }
  void AskFinalConfirm() override { NQV_PlayerTradeHandle::AskFinalConfirm(); }
  void FinalConfirmAnswer(bool yes) override { NQV_PlayerTradeHandle::FinalConfirmAnswer(yes); }
  void SetStatusText(const std::string& text) override {
    if (PlayerTradeHandle) PlayerTradeHandle->StatusText = text;
  }
  void AddOwnItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->AddOwnItem(item, value, kind);
  }
  void RemoveOwnItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->RemoveOwnItem(item, value, kind);
  }
  void AddPartnerItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->AddPartnerItem(item, value, kind);
  }
  void RemovePartnerItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->RemovePartnerItem(item, value, kind);
  }
  void SetPartnerMoney(uint32_t money) override {
    if (PlayerTradeHandle) PlayerTradeHandle->PartnerMoneyOffer = money;
  }
  void ReceivePartnerOffer() override {
    if (PlayerTradeHandle) PlayerTradeHandle->ReceivePartnerOffer();
  }
  void ShowTradeValue(bool ownSide, int32_t value) override {
    if (PlayerTradeWindow)
      (ownSide ? PlayerTradeWindow->OwnCoins : PlayerTradeWindow->PartnerCoins) = value;
  }
  void SetTradePoints(bool ownSide, uint16_t points) override {
    if (PlayerTradeWindow)
      (ownSide ? PlayerTradeWindow->OwnTrainPoints : PlayerTradeWindow->PartnerTrainPoints) =
          points;
  }
  // ---- end of player-to-player trade ----
};

}  // namespace

void InstallTradeAnswers() {
  AdoptAnswer<TradePort>(MakeTradeAnswers());
}

std::unique_ptr<TradePort> MakeTradeAnswers() {
  return std::make_unique<TradeAnswers>();
}
