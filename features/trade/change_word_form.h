// The lotto words' trade between two players, TB_ChangeWordForm: the own offer of words and
// money on the left, the partner's on the right; each side confirms, then trades.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/lotto_words.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_Image;
class TB_Label;
class TB_ListBox;
class Twb_Label;
struct LottoWord;

class TB_ChangeWordForm : public Twb_Form {
 public:
  struct Side {
    TB_ListBox* list = nullptr;
    Twb_Label* name = nullptr;
    Twb_Label* money = nullptr;
    TB_Label* moneyButton = nullptr;
    TB_Image* confirm = nullptr;
    TB_Image* trade = nullptr;
  };

  TB_ChangeWordForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Created and registered when there is none; true when it had to be created.
  static bool Open();
  // Shown, focused and modal.
  void ShowForm();
  // Unregistered and freed at the manager's next tick.
  static void CloseForm();

  void SetOwnCounts(const std::vector<LottoWord>& words);
  void SetPartner(const std::string& name);
  // Side 1's list rebuilt from "x 0" with the listed words.
  void ShowPartnerWords(const std::vector<LottoWord>& words);
  void ShowTraded(int32_t side);
  void ShowConfirmed(int32_t side);
  void SetMoney(int32_t side, int32_t money);

  void AskWordCount(int32_t line);
  void WordCountEntered(bool confirmed, int32_t n);
  void AskMoney();
  void MoneyEntered(bool confirmed, int32_t n);
  void Confirm(int32_t side);
  void Trade(int32_t side);
  void CloseClicked();

  std::array<Side, 2> Sides{};
  std::array<uint16_t, kWordCount> OwnCounts{};
  // At most the count held, so it keeps the count's unsigned 16 bits.
  std::array<uint16_t, kWordCount> OwnOffer{};
  int32_t SelectedLine = -1;
  int32_t Background = -1;
  int32_t OfferPicture = -1;
};

inline FormGlobal<TB_ChangeWordForm> ChangeWordForm;

// A word list's line: the character, "x " and the pieces.
std::string WordLine(size_t row, int32_t pieces);
