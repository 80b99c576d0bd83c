// The lottery windows of message 151 (the coloured-ball card windows and the number lottery's
// forms), not built yet: what the handlers tell them. Each operation opens its window when it
// is missing, as the handlers would; the defaults do nothing and report no window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "handlers/families/family_seams.h"

// A coloured-ball word: its number (1-based) and count.
struct LottoWord {
  uint8_t word = 0;
  uint16_t count = 0;
};
using LottoNumbers = std::array<uint8_t, 6>;

class LotterySeam {
 public:
  virtual ~LotterySeam() = default;

  // TB_ChangeGiftForm: every count reset to "0", then the listed ones; shown focused and modal.
  virtual void ShowGiftCounts(const std::vector<LottoWord>& /*words*/) {}
  virtual void AddGiftWord(uint8_t /*word*/) {}  // one more of word 1..17
  virtual void ShowWordChooser() {}              // TB_ChooseWordForm, focused and modal
  // TB_ChangeWordForm, the word swap.
  virtual void ShowOwnSwapWords(const std::vector<LottoWord>& /*words*/) {}
  virtual void OpenSwapWindow(const std::string& /*partnerName*/) {}
  virtual void ShowPartnerWords(const std::vector<LottoWord>& /*words*/) {}
  virtual bool SwapWindowOpen() const { return false; }
  virtual void MarkPartnerConfirmedAgain() {}
  virtual void MarkConfirmed(bool /*ownSide*/) {}
  virtual void CloseSwapWindow() {}
  virtual void ShowPartnerMoney(int32_t /*money*/) {}

  // TB_SelectNumForm, the number form.
  virtual void SetOwnPickGroups(uint16_t /*groups*/) {}
  virtual void SetComputerPickGroups(uint16_t /*groups*/) {}
  virtual void AddBoughtGroup(const LottoNumbers& /*numbers*/) {}
  virtual void OpenNumberForm() {}
  virtual uint16_t CurrentPeriod() const { return 0; }
  virtual void SetCurrentPeriod(uint16_t /*period*/) {}
  virtual void SetDrawn(bool /*drawn*/) {}
  // The current period was drawn: the drawn flag set, the prize window refreshed and the bought
  // groups checked against the numbers.
  virtual void MarkDrawn(const LottoNumbers& /*numbers*/, uint8_t /*special*/) {}
  // TB_LotteryAnim: the per-role draw-animation switch, and the animation of a draw.
  virtual bool DrawAnimationOn() const { return false; }
  virtual void StartDrawAnimation(uint16_t /*period*/, const LottoNumbers& /*numbers*/,
                                  uint8_t /*special*/) {}

  // TB_Num_Gift_Form and TB_DataForm.
  virtual void ShowPrizeList(uint16_t /*a*/, uint16_t /*b*/, const std::string& /*text*/) {}
  virtual void ShowPrizeDetail(uint16_t /*a*/, uint8_t /*b*/, uint16_t /*c*/,
                               const std::string& /*text*/) {}
  virtual void ShowPrizeClasses(uint16_t /*value*/, const std::string& /*text*/) {}
  // The control bar keeps the four values; TTal_Lotto2 is created when missing and refreshed.
  virtual void ShowLottoExchange(const std::array<int32_t, 4>& /*values*/) {}
};
inline Global<LotterySeam> LotteryLink;
inline LotterySeam& Lottery() {
  return SeamOf(LotteryLink);
}
