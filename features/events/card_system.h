// The card collection window (TCard_System): the card sets and which of their cards are filed,
// the role's cards, a set's reward and the bonus table; it files cards and claims rewards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/events/card_files.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/item_images.h"

class TScrollListBox;
class TVorn_ScrollBar;
class Twb_Button;
class Twb_Editor;

// A cell of the card window: a piece shown at a screen position, neither dragged nor used.
class TCard_ItemImage : public Twb_ItemImage {
 public:
  TCard_ItemImage(Twb_GrBasic* parent, bool ownedCard);
  ItemPiece ReadPiece() const override { return {ItemId, Value, Kind, 0}; }
  void Draw(Twb_MenuHandler& handler) override;
  void Paint() override;
  void DblClick() override;
  // A card is filed by its double click only: the inventory cell's drag and use stay off.
  void MouseDown(TShiftState, int32_t, int32_t) override {}
  void RightMouseDown(TShiftState, int32_t, int32_t) override {}

  // The piece and where its icon is drawn (the cell's place follows).
  void Show(int32_t slot, uint16_t id, uint16_t value, uint8_t kind);
  void Empty();
  void PlaceAt(int32_t x, int32_t y);

  int32_t BagSlot = -1;
  uint16_t ItemId = 0, Value = 0;
  uint8_t Kind = 0;
  int32_t DrawX = 0, DrawY = 0;
  bool Framed = false;
  bool OwnedCard = false;
};

class TCard_System : public Twb_Form {
 public:
  static constexpr int32_t kOwnedCells = 300;

  TCard_System();
  void Draw(Twb_MenuHandler& handler) override;

  void ShowForm();
  void CloseForm();
  void LoadCardFiles();
  void ShowSets();
  void ShowRewards();
  void ClaimReward();
  void SearchSets();
  void SortCards();
  void FillOwnedCards();
  void FillSetList();
  const TCard_Set* GetSelectedSet() const;
  int32_t CountCards(size_t position) const;
  int32_t CountCollected(size_t position) const;
  int32_t CountCompletedSets() const;
  std::string GetSetLine(size_t position) const;
  // The continuation of the question a double-clicked card asks.
  void AddCardToSet(bool confirmed, int32_t k);
  void CardDoubleClicked(TCard_ItemImage& cell);

  std::vector<TCard_Set> Sets;
  std::vector<TCard_SetBonus> Bonuses;
  std::vector<size_t> LineMap;
  int32_t Mode = 2;  // 2 the set view, 1 the bonus view
  std::vector<TCard_ItemImage*> OwnedCells;  // in the sort order
  std::array<TCard_ItemImage*, TCard_Set::kSlots> SlotCells{};
  std::array<TCard_ItemImage*, 2> RewardCells{};
  TScrollListBox* SetList = nullptr;
  TScrollListBox* BonusList = nullptr;
  Twb_Editor* SearchEditor = nullptr;
  TVorn_ScrollBar* CardScroll = nullptr;
  Twb_Button* ClaimButton = nullptr;
  Twb_Button* SortButton = nullptr;
  TCard_ItemImage* LastDoubleClicked = nullptr;

 private:
  bool SetCompleted(size_t position) const;
  void DrawBonusView(Twb_MenuHandler& handler);
  void DrawSetView();
  void ShowSetViewCells(bool visible);
  int32_t pictures_[12]{};
  std::vector<uint16_t> sortOrder_;  // ids the sort put first; empty: bag order
};

inline FormGlobal<TCard_System> CardSystem;

// Item use and the command panel: a new window made, registered and shown.
void OpenCardSystem();
