// The item transfer window, one class for four purposes chosen by its kind: donating building
// materials to the organisation's headquarters (1), pairing poisons (2), storing medicinal
// materials in the medicine chest (3) and storing items in the school's store (4). It lists the
// own role's items on up to four pages of 5 x 4 cells, copied once when it is shown; the player
// moves them into donation cells or names a count with a right press, and the window sends the
// result. At most one exists, in the global `ItemTransferForm`.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/society/item_transfer/transfer_materials.h"
#include "ui/form_global.h"
#include "windows/items/bag_grid.h"

class TVorn_ItemForm;
class Twb_Button;
class Twb_ScrollBar;
class Twb_TabButton;

// How far a listed piece has moved.
enum TransferState : uint8_t {
  kEntryFree = 1,
  kEntryPlaced = 2,  // in a donation cell
  kEntryLocked = 3,  // its bag slot is busy
  kEntrySent = 4,
};

// A page entry: a copy of a bag slot.
struct TransferEntry {
  uint16_t id = 0;  // 0: empty
  uint16_t value = 0;
  uint8_t sub = 0;
  uint8_t slotState = 0;
  uint8_t state = 0;  // TransferState
};

// One of the 20 cells over the current page.
class TVorn_ItemImage final : public Twb_ItemTipCell {
 public:
  TVorn_ItemImage(TVorn_ItemForm& owner, int32_t column, int32_t row, int32_t left, int32_t top);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The drop event first, then the piece is placed.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The entry of the current page the cell shows.
  int32_t Index() const;
  // An empty cell is locked against dragging and takes no presses.
  bool ShowsItem() const;

  int32_t Column = 0, Row = 0;

 private:
  TVorn_ItemForm& owner_;
};

// A donation cell: the piece placed in it and the page it came from.
class TVorn_PutOnImage final : public Twb_ItemTipCell {
 public:
  TVorn_PutOnImage(TVorn_ItemForm& owner, int32_t row, int32_t column, int32_t left, int32_t top);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // A press or a drag out of a filled cell gives its piece back to the list.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  bool Holds() const { return ItemId != 0; }
  // Id, value, sub-byte and page cleared.
  void Empty();

  uint16_t ItemId = 0, ItemValue = 0;
  uint8_t SourcePage = 0;  // 1-4; 0 none
  uint8_t Sub = 0;
  int32_t Row = 0, Column = 0;

 private:
  TVorn_ItemForm& owner_;
};

class TVorn_ItemForm final : public Twb_Form {
 public:
  enum Kind : uint8_t { kDonation = 1, kPoisons = 2, kMedicineChest = 3, kSchoolStore = 4 };
  static constexpr int32_t kPages = 4, kPageEntries = 310, kColumns = 5, kRows = 4;
  static constexpr uint8_t kNoSelection = 255;
  static constexpr uint32_t kRequestGapMs = 1000;

  // Kind 1-4 (others are refused by the opener).
  explicit TVorn_ItemForm(uint8_t kind);

  // ---- The window (item_form.cpp) ----
  // Bag 1 compacted (not for poisons), the stock taken, the pages filled, focused, not modal.
  void ShowStock(const std::vector<uint32_t>& amounts);
  // The headquarters' stock, as many of the four amounts as came.
  void UpdateStock(const std::vector<uint32_t>& amounts);
  void FillPages();
  void UpdateScrollRange();
  void TabClicked();
  void ScrollChanged();
  // Placed or marked pieces are not sent.
  void Close();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The current page, 1-4: a pressed tab writes its id into the window's.
  int32_t Page() const;
  // Nullptr outside the page.
  TransferEntry* EntryAt(int32_t page, int32_t index);
  bool EntryVisible(int32_t page, int32_t index) const;

  // ---- Moving pieces and the requests (item_moves.cpp) ----
  void CellDropped(Twb_GrBasic* target);
  // After a cell's drop: the entry goes to the selected donation cell or the first empty one.
  void PlaceFromCell(int32_t index);
  void PlaceEntry(int32_t row, int32_t column, int32_t index, int32_t page);
  // The right press: the kind's quantity prompt.
  void AskCount(int32_t index);
  // The current item := the entry; false for an empty one.
  bool SelectEntry(int32_t page, int32_t index);
  // The first placed entry equal to the piece on the page takes the new state; in a donation,
  // going back to free takes its weight off.
  void ReleaseEntry(uint16_t id, uint16_t value, uint8_t newState, int32_t page, uint8_t sub);
  void ReleaseEntryPlain(uint16_t id, uint16_t value, uint8_t newState, int32_t page, uint8_t sub);
  void AddMaterial(uint16_t id, int8_t count);
  bool PoisonPageAllowed(int32_t page) const;
  int32_t CountFree(int32_t page) const;
  // The first `count` free entries of the current page equal to the current item are sent.
  void MarkStored(int32_t count);
  void ClearDonationCells();
  // A filled donation cell's piece back to its page, the cell emptied.
  void GiveBack(TVorn_PutOnImage& cell);
  void DonateCount(bool confirmed, int32_t count);
  void StoreMedicineCount(bool confirmed, int32_t count);
  void StoreSchoolCount(bool confirmed, int32_t count);
  void Confirm();
  void Cancel();

  uint8_t Kind = kDonation;
  uint8_t SelectedRow = 0, SelectedColumn = 0;
  std::array<int32_t, kPages + 1> TopRow{};  // by page 1-4
  std::array<int32_t, kPages + 1> LargestTopRow{};
  std::array<std::array<TransferEntry, kPageEntries>, kPages + 1> Pages{};
  std::array<int32_t, kPages + 1> Counts{};
  std::array<uint64_t, kStockMaterials> HqAmounts{};
  std::array<int64_t, kStockMaterials> Donated{};
  uint32_t LastRequest = 0;
  uint16_t CurrentId = 0, CurrentValue = 0;
  uint8_t CurrentSub = 0;
  // The school store's largest count, as its prompt offered it.
  int32_t LargestCount = 0;

  std::array<Twb_TabButton*, kPages> Tabs{};  // by id - 1; the donation and chest only tab 4
  std::array<TVorn_ItemImage*, kColumns * kRows> Cells{};
  std::vector<TVorn_PutOnImage*> DonationCells;  // row by row
  Twb_ScrollBar* ScrollBar = nullptr;
  Twb_Button* OkButton = nullptr;  // none in the school store
  Twb_Button* CancelButton = nullptr;
  Twb_Button* CloseButton = nullptr;

 private:
  TVorn_PutOnImage* DonationCell(int32_t row, int32_t column);
  // Sets the entry's transfer state; without a weight change.
  bool SetFirstPlaced(uint16_t id, uint16_t value, uint8_t newState, int32_t page, uint8_t sub);
  int32_t Background = -1, SecondPicture = -1;
};

inline FormGlobal<TVorn_ItemForm> ItemTransferForm;

// The window of the kind made, registered and shown with the stock, unless one is open.
void OpenItemForm(uint8_t kind, const std::vector<uint32_t>& amounts);
