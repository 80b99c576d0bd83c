// The storage window: the own role's four bags in tabs of 5 x 4 pictures, from which the player
// picks goods to store. Two variants share the layout and the grouping of pieces:
// Tmev_SaveStuffForm stores into the rented strongbox (each order asks the server for its fee
// first, and the same window hands up to three kinds of goods to a hired porter), and
// Ttal_SaveStuffForm stores at an NPC without a fee, sending the order with the context byte of
// the list that opened it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class Twb_ScrollBar;
class Twb_TabButton;
class Tmev_SaveStuffForm;
struct ItemSlot;

// Pieces of the chosen item gathered by count byte.
struct StoreGroup {
  uint16_t id = 0;  // 0 free
  uint16_t value = 0;
  uint8_t countByte = 0;
  uint16_t pieces = 0;
};

// One picture of the storage window: it shows the bag slot at its column and row of the
// current tab and hands presses to its window.
class Tmev_ItemImageForStrongBox : public Twb_BagGridCell {
 public:
  Tmev_ItemImageForStrongBox(Tmev_SaveStuffForm& owner, int32_t column, int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The plain picture press: the drag starts.
  void StartDrag(TShiftState shift, int32_t x, int32_t y);

 private:
  Tmev_SaveStuffForm& owner_;
};

class Tmev_SaveStuffForm : public Twb_Form {
 public:
  static constexpr int32_t kTabs = 4, kColumns = 5, kRows = 4;
  static constexpr uint8_t kLowestSubStart = 200;

  Tmev_SaveStuffForm();

  void Paint() override;
  // The tabs overlap: the others from tab 4 down, then the current one over them, then the
  // pictures, the scroll bar and the close button.
  void Draw(Twb_MenuHandler& handler) override;

  void ShowMode(uint8_t mode);
  void SelectTab(int32_t tab);
  void ScrollChanged();
  void UpdateScrollRange();
  // The close button.
  virtual void CloseForm();
  // Gathers the pieces of the item in the bag into Groups (a new order: empty groups, LowestSub
  // from 200); the number of pieces found.
  int32_t CollectGroups(uint16_t id, int32_t bag);
  // The bag slot a picture shows; nullptr outside the bag's slots.
  const ItemSlot* SlotAt(int32_t column, int32_t row) const;

  // The pictures' presses.
  virtual void LeftPress(Tmev_ItemImageForStrongBox& picture, TShiftState shift);
  virtual void RightPress(Tmev_ItemImageForStrongBox& picture);
  // The continuations of the number prompt and the OK/cancel question.
  void QuantityEntered(bool ok, int32_t n);
  virtual void StoreAnswered(bool ok, int32_t n);
  // The server's fee for one piece of the item being stored: the question that follows.
  void FeeAnswered(uint16_t id, int32_t fee);

  // Shown for a porter hire while the porter is hired.
  bool PorterActive() const;

  int32_t Tab = 1;
  std::array<int32_t, kTabs + 1> TabTop{};
  std::array<int32_t, kTabs + 1> TabLastTop{};
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;
  uint16_t StoreId = 0, StoreValue = 0;
  uint8_t StoreSub = 0;
  int32_t FeePerPiece = 0;
  std::string StoreItemName;
  std::vector<StoreGroup> Groups;
  int32_t StorePieces = 0;
  uint8_t LowestSub = kLowestSubStart;
  uint8_t PorterMode = 0;
  // 1 while the pending order is one piece picked with a left press.
  uint8_t StoreSingle = 0;
  int32_t Background = -1;

 protected:
  // The storability test with its notice; true when the item may be stored.
  static bool Storable(uint16_t id);
  // The picture's slot when it holds a piece the presses act on (not empty, not in a quick-use
  // slot); nullptr otherwise.
  const ItemSlot* PressedSlot(const Tmev_ItemImageForStrongBox& picture) const;
  // Unregisters and frees the window.
  void Release();
  // A left press: the drag starts and the picked piece becomes the one to store; false when it
  // may not be stored (or there is none).
  bool PickPressed(Tmev_ItemImageForStrongBox& picture, TShiftState shift);
  void AskQuantity();
  bool IsNpcVariant() const;
  // The OK/cancel question whose answer comes back to this window.
  void AskStore(int32_t tag, const std::string& question);
  // The question that confirms a typed number.
  virtual std::string QuantityQuestion(int32_t n) const;

 private:
  void SendStoreOrder(int32_t n);
  void SettlePorterAnswer(int64_t total);
};

class Ttal_SaveStuffForm : public Tmev_SaveStuffForm {
 public:
  void CloseForm() override;
  void LeftPress(Tmev_ItemImageForStrongBox& picture, TShiftState shift) override;
  void RightPress(Tmev_ItemImageForStrongBox& picture) override;
  void StoreAnswered(bool ok, int32_t n) override;

 protected:
  std::string QuantityQuestion(int32_t n) const override;
};

inline FormGlobal<Tmev_SaveStuffForm> StorageWindow;
inline FormGlobal<Ttal_SaveStuffForm> StorageWindow2;

// The openers: create and register the window when it is missing, then show it (the first
// variant with its porter mode).
void OpenStorageWindow(uint8_t porterMode);
void OpenStorageWindow2();
// The porter hire list's choice: line 1 to the bank, line 2 to the strongbox (refused without
// one); the window then opens in porter mode.
void ChoosePorterStorage(int32_t line);
