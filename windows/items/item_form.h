// The inventory window: four bag pages as tabs over a 5 x 4 grid of item cells that one scroll
// bar scrolls by rows, eight equipment cells, the seven cells of the waist pouch (shown while
// the role holds the pouch), a close button, a sort button and the pouch-list button. It keeps
// the selection that the item action menu and item use work on, and the drop rules of its
// cells: onto equipment, into the pouch, onto the quick-use bar and to the ground.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/items/item_images.h"

class TVorn_ScrollBar;
class Twb_Button;
class Twb_CloseButton;
class Twb_TabButton;

class Twb_ItemForm : public Twb_Form {
 public:
  static constexpr int32_t kPages = 4;
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kCells = 20;
  static constexpr int32_t kEquipCells = 8;
  static constexpr int32_t kPocketCells = 7;
  static constexpr uint16_t kWaistPouch = 40943;
  static constexpr uint16_t kPouchListItem = 58276;
  static constexpr uint16_t kPouchCheckItem = 62803;
  // Layout 1 shows the waist pouch, layout 2 does not.
  static constexpr int32_t kPouchLayout = 1, kPlainLayout = 2;

  Twb_ItemForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // ---- Pages ----
  void SelectPage(int32_t page);
  void UpdatePages();
  // The scroll bar's position becomes the current page's first row.
  void ScrollChanged();
  void LayoutPage(int32_t kind);
  // The layout with its background picture ("Nfrm004" with the pouch, "frm004" without).
  void ShowLayout(int32_t kind);
  void ChooseLayout();
  void CheckPouchItem();

  // ---- Cells ----
  // The bag slot a cell shows on the current page.
  int32_t CellSlot(int32_t cell) const;
  ItemPiece ReadCellItem(int32_t cell) const;
  void SelectPiece(const ItemPiece& piece);
  bool CanPinSelected() const;
  // The selected item onto the quick-use bar, count pieces at most (the count prompt's answer).
  void PinSelectedCount(bool ok, int32_t count);

  // ---- Rules ----
  // 0 when nothing blocks; kind 1 (moving and travelling) 1 horse, 2 carriage, 3 sailing, 4 a
  // scene kind other than 0 or 1; kind 2 (carrying others) 1 a child with the role, 5
  // restricted goods.
  int32_t GetActionBlock(int32_t kind) const;
  // Whether the ground takes extra more items.
  bool CanDropHere(int32_t extra) const;
  // The end of a cell's drag, released over target (nullptr: no widget).
  void CellDropped(Twb_GrBasic* source, Twb_GrBasic* target);
  void EquipDropped(Twb_GrBasic* source, Twb_GrBasic* target);
  void PocketDropped(Twb_GrBasic* source, Twb_GrBasic* target);
  // The training book check of grade 0..2; true when the cursor was set for training.
  bool CheckTraining(int32_t grade);
  // The two skill-book requirement chains (jing and shen spent, the book cursor set) and the
  // school manual's check (its request sent); false after a refusal notice.
  bool CheckBookA(uint16_t skill);
  bool CheckBookB(uint16_t skill);
  bool CheckSchoolManual(uint16_t id);

  int32_t Page = 1;
  std::array<int32_t, kPages + 1> FirstRow{};
  std::array<int32_t, kPages + 1> LastRow{};
  uint16_t SelId = 0;
  uint16_t SelValue = 0;
  uint8_t SelCount = 0;
  int32_t SelPage = 0;
  int32_t SelOffered = 0;
  int32_t Layout = kPlainLayout;
  bool PouchHover = false;
  bool HoldsPouchCheckItem = false;
  uint16_t LastReadId = 0;
  TVorn_ScrollBar* ScrollBar = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* SortButton = nullptr;
  Twb_Button* PouchButton = nullptr;
  std::array<Twb_TabButton*, kPages> Tabs{};
  std::array<Twb_ItemImage*, kCells> Cells{};
  std::array<Twb_EquipImage*, kEquipCells> EquipCells{};
  std::array<TVorn_PocketImage*, kPocketCells> PocketCells{};

 private:
  void PlacePouchWidgets();
  void OpenPouchList();
  bool RefuseGroundDrop() const;
};

inline Global<Twb_ItemForm> ItemForm;

// Hides the inventory window when it exists.
void HideItemForm();
