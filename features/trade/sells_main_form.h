// NQV_SellsMainForm: the auction house's screen-wide window. The four channels side by side,
// each with its current sale and the names of its next five, a bid and an offer button under
// each; a text line asks the server for the ranks of the own items in the queues, shown in a
// small pop-up grouped by channel that the window keeps up to date while sales change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"

// The rank pop-up; its selected line is its Id (-1 none).
class TVorn_MySellPop : public TVorn_PopForm {
 public:
  TVorn_MySellPop();

  void CreateControls() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  const std::vector<std::string>* Lines = nullptr;  // the main window's merged list
  const std::array<int32_t, 4>* HeaderIndex = nullptr;
};

class NQV_SellsMainForm : public Twb_Form {
 public:
  static constexpr uint32_t kRankQueryGapMs = 3000;

  NQV_SellsMainForm();
  ~NQV_SellsMainForm() override;

  // The open window made modal and focused.
  static void ShowModal();
  // Ends the auction house: the leave request, the windows and the handler freed.
  static void CloseAuction();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void DrawSales();
  // Offer buttons: the choice window (made once) for channel 0..3.
  void OfferChannel(int32_t channel);

  // ---- Ranks of the own items ----
  // A rank line: the name padded to 22 characters, the rank right-aligned in 3.
  static std::string RankLine(std::string_view name, int32_t rank);
  // The four channel lists emptied (the answer's start); BuildRankList empties the merged one.
  void ClearRanks();
  // Channel 1..4; others ignored.
  void AddRank(int32_t channel, std::string_view name, int32_t rank);
  void BuildRankList();
  void ShowRankPopup();
  // The merged list rebuilt and the pop-up's count set, scrolled to the top.
  void RefreshRankPopup();
  // Whether the rank pop-up is showing.
  bool RankPopupOpen() const;
  // Channel 1..4: with a name, that item's rank becomes 1; without, the channel's ranks
  // advance. Another channel does nothing.
  void UpdateRanks(int32_t channel, std::string_view name);
  // The place 0..4 of the channel's single queue entry named so; 0 when none or several are.
  static int32_t QueuePositionOf(int32_t channel, std::string_view name);

  std::array<std::vector<std::string>, 4> ChannelRanks;
  std::vector<std::string> MergedRanks;
  std::array<int32_t, 4> HeaderIndex{-1, -1, -1, -1};
  uint32_t LastRankQuery = 0;
  TVorn_MySellPop* RankPop = nullptr;  // registered while the window lives

 private:
  // Whether the screen point lies on the rank query text.
  bool OnRankQueryText(int32_t x, int32_t y) const;
  int32_t background_ = -1;
};

inline FormGlobal<NQV_SellsMainForm> SellsMainWindow;
