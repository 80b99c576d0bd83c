// The lotto words' gift exchange window TB_ChangeGiftForm: the player's words on four pages of
// seven, pieces put forward for an exchange, and the 19 gifts, each exchanged when the pieces put
// forward meet its rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/trade/lotto_words.h"
#include "ui/wb_menu.h"

class TB_Label;
class Twb_AddButton;
class Twb_Button;
class Twb_Label;
struct LottoWord;

class TB_ChangeGiftForm : public Twb_Form {
 public:
  static constexpr int32_t kRowsPerPage = 7, kPageCount = 4;

  TB_ChangeGiftForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The gift row under the press is asked for.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Creates and registers the window when there is none; it is kept after closing.
  static void Open();
  // Hidden at the next tick, the object kept for the next opening.
  static void CloseForm();

  // Every count and allocation "0", then the listed words' counts.
  void SetCounts(const std::vector<LottoWord>& words);
  // Shown, focused, modal, on its current page.
  void ShowForm();
  void WordGained(uint8_t word);
  void LowerCount(size_t row);
  void PutForward(size_t row);
  void TakeBack(size_t row);
  void ResetAllocations();
  void ShowPage(int32_t page);
  void PreviousPage();
  void NextPage();

  // The gift row under a screen point; -1 when none.
  int32_t GiftAt(int32_t x, int32_t y) const;
  void ChooseGift(int32_t gift);
  void ToolChosen(bool confirmed, const std::string& text);
  void Exchange(bool confirmed, int32_t tag);

  int32_t Count(size_t row) const;
  int32_t Allocation(size_t row) const;
  WordCounts Allocations() const;

  struct Row {
    TB_Label* word = nullptr;
    TB_Label* count = nullptr;
    TB_Label* allocation = nullptr;
    Twb_AddButton* putForward = nullptr;
    Twb_AddButton* takeBack = nullptr;
  };
  std::array<Row, kWordCount> Rows{};
  int32_t Page = 0;
  Twb_Label* HintLabel = nullptr;
  Twb_Button* ResetButton = nullptr;
  int32_t Background = -1;

 private:
  void SetNumber(TB_Label* label, int32_t value);
};

inline Global<TB_ChangeGiftForm> ChangeGiftForm;
