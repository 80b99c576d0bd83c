// The number lottery's prize window TB_Num_Gift_Form: one of the last four periods is queried
// and the server's listings (draws, purchases with their prizes, the prize summary) are written
// into its text list; a claim choice leads to the prize claim menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/trade/lotto_listing.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_ComboBox;
class TB_ListBox;

class TB_Num_Gift_Form : public Twb_Form {
 public:
  static constexpr size_t kWinners = 10, kWinnerSize = 19;
  struct Winner {
    std::string name;
    uint16_t groups = 0;
  };

  TB_Num_Gift_Form();

  void Paint() override;

  // Creates and registers the window when there is none; creation asks for the draws.
  static void Open();
  // Modal, shown and focused; `forEffect` when an NPC service opened it, whose effect the
  // closing then finishes.
  void Show(bool forEffect);
  // The effect of a showing is finished once; an absent window finishes nothing.
  static void CloseForm();

  void SetDrawResults(uint16_t count, std::string_view bytes);
  void ShowPurchases(uint8_t kind, uint16_t count, std::string_view bytes);
  void ShowPrizeSummary(uint16_t period, std::string_view bytes);
  void ShowDrawResult();
  void QueryClicked();
  void ClaimClicked();
  void ClaimChosen(bool confirmed, int32_t index);

  // The period box's text as a period; -1 when it is none of the box's items.
  int32_t ChosenPeriod() const;
  void AddLine(const std::string& text);

  TB_ComboBox* PeriodBox = nullptr;
  TB_ListBox* TextList = nullptr;
  std::vector<std::string> PeriodItems;  // the box's items, oldest first
  std::vector<std::array<uint8_t, 7>> Draws;
  std::vector<PrizeCounts> WinnerCounts;
  std::array<std::vector<std::string>, kLastPurchaseKind> Purchases;  // records by kind
  PrizeCounts PrizeTotals{};
  std::array<Winner, kWinners> Winners{};
  int32_t SelectedIndex = -1;
  uint8_t ClaimKind = 0;
  bool EffectPending = false;
  int32_t Background = -1;
};

inline FormGlobal<TB_Num_Gift_Form> NumGiftForm;
