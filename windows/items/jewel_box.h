// The treasure box: a server-side store of at most 30 kinds of treasure items, 5 pieces each.
// The server opens the window with the box's contents; a right click on a treasure of bag 4 in
// the grid deposits it, a click on a line of the contents list withdraws from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;
class Twb_ScrollButton;

struct JewelBoxEntry {
  uint16_t id = 0;  // 0 free
  uint8_t count = 0;
  std::string name;
  int32_t weight = 0;  // of one piece
};

inline constexpr int32_t kJewelBoxEntries = 30;
using JewelBoxEntries = std::array<JewelBoxEntry, kJewelBoxEntries>;

// Reads the box's contents, 3-byte records [item id:2][count:1], into the entries; records past
// the 30th are ignored (logged). A body that is not whole records fills nothing (logged) and
// gives -1; otherwise the number of entries.
int32_t ParseJewelBoxList(std::string_view body, JewelBoxEntries& entries);

class Tmev_JewelBox : public Twb_Form {
 public:
  static constexpr int32_t kShownLines = 6;

  Tmev_JewelBox();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Fills the list with the box's parsed contents and shows the window modal.
  void ShowList(const JewelBoxEntries& entries, int32_t count);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // A right click on a treasure of the grid.
  void DepositClicked(uint16_t id);
  void DepositAmountEntered(bool ok, int32_t n);
  // A press on line 0..5 of the contents list.
  void WithdrawLine(int32_t line);
  void WithdrawAmountEntered(bool ok, int32_t n);
  void CloseForm();

  JewelBoxEntries Entries{};
  int32_t EntryCount = 0;
  int32_t TopEntry = 0;
  int32_t FirstLine = 0;
  int32_t LineCount = 0;
  int32_t ChosenEntry = -1;
  uint8_t StoredCount = 0;
  uint8_t EntryIndex = 0;
  TVorn_Grid* Grid = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<Tmev_JewelBox> JewelBoxWindow;

// The server's treasure box message: ignored while the window is open; otherwise the window is
// created, registered and filled (a malformed body opens nothing).
void OpenJewelBox(std::string_view body);
