// NQV_SellsSelectObjForm: composes a batch for one auction channel. It shows one of the own bags
// 1-4 (tabs, 5 x 4 cells and a scroll bar of rows) and the batch of up to 24 identical pieces;
// a bag item dropped puts one piece in, a right click asks how many, a batch item dropped goes
// back, and the confirm button asks the price and sends the batch. Every piece in the batch
// holds its bag slot in state 21. Made by an offer button of the main window, hidden between
// uses, freed when the auction house closes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class NQV_SellsItemImage;
class Twb_ScrollBar;

class NQV_SellsSelectObjForm : public Twb_Form {
 public:
  static constexpr int32_t kBags = 4, kColumns = 5, kRows = 4;
  static constexpr int32_t kBatchGroups = 4, kBatchPlaces = 6, kBatchSize = 24;
  static constexpr int32_t kPriceLimit = 12000000;  // prices must stay below it
  static constexpr uint16_t kBeltBag = 40943;

  NQV_SellsSelectObjForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The slot a bag cell shows in the current bag; -1 past the bag's used slots.
  int32_t SlotOf(int32_t column, int32_t row) const;
  // Every bag's largest top row from its used length; the bar follows the current bag.
  void UpdateBagRange();
  void ShowBag(int32_t tab);
  void ScrollChanged();

  // A cell's drop: a batch cell's piece back, a bag cell's piece in.
  void CellDropped(const NQV_SellsItemImage& cell);
  // One piece of the slot into the batch after the bag's checks; its slot goes to state 21.
  void OfferSlot(int32_t bag, int32_t slot);
  // The first empty entry takes the piece; false when the batch is full.
  bool AddOffer(uint16_t item, uint16_t value, uint8_t kind);
  // A bag cell's right click: how many identical pieces to put in.
  void AskOfferCount(int32_t bag, int32_t slot);
  void OfferCountEntered(bool ok, int32_t count);
  // The confirm button: the price asked, the window hidden.
  void AskPrice();
  // The price's continuation: the batch sent, or every piece given back.
  static void AuctionPriceEntered(bool ok, int32_t price);
  // The close button: the main window modal again, every piece given back.
  void AuctionChoiceClose();
  // The cancel button: every piece given back; the window stays.
  void AuctionChoiceCancel();

  int32_t Bag = 1;  // 1..4, the tab pressed
  std::array<int32_t, kBags + 1> TopRow{};
  std::array<int32_t, kBags + 1> LargestTopRow{};
  uint16_t ChosenItem = 0, ChosenValue = 0;
  uint8_t ChosenKind = 0;
  uint8_t PromptBag = 0, PromptMax = 0;
  std::vector<int32_t> Candidates;  // slots of the quantity prompt, in slot order
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;

 private:
  // The bag's slots with the chosen piece that may be offered, 24 at most.
  void CollectCandidates(int32_t bag);
};

inline FormGlobal<NQV_SellsSelectObjForm> SellsSelectObjWindow;
