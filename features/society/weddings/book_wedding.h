// TVorn_BookWedding: a couple books its wedding on a calendar of the next eight game days, four
// slots of three double hours a day. Each slot shows its booker (hovered: the couple's three
// prizes); in booking mode the player picks one free slot, confirms the deposit, may take the
// tentative choice back, and OK sends it. In view-only mode it only shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

// Whether the slot (column = days after the base day, row = third of the day) may still be
// booked, or a tentative booking there taken back, at the game clock's double hour.
bool WeddingBookingAllowed(int32_t column, int32_t row, int32_t doubleHour);
bool WeddingCancelAllowed(int32_t column, int32_t row, int32_t doubleHour);

// A booker's name on the cell's two lines: whole characters that start within the first 7 bytes
// go on a line; a name of 8 bytes or fewer takes one line.
std::array<std::string, 2> SplitBookerName(std::string_view name);

class TVorn_BookWedding : public Twb_Form {
 public:
  static constexpr int32_t kColumns = 8, kRows = 4;
  static constexpr size_t kRecordBytes = 37;  // slot number, then the wedding record
  static constexpr uint8_t kNone = 255;
  static constexpr uint8_t kBookingMode = 1, kViewMode = 2;

  struct CellRef {
    uint8_t column = kNone, row = kNone;
    bool Holds() const { return column != kNone; }
  };
  struct Cell {
    std::string name;  // empty = free
    std::array<std::string, 3> prizes;
  };

  TVorn_BookWedding();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Payload: base time (4 bytes, signed), then 37-byte records. False, with nothing filled,
  // when the base time is missing.
  bool LoadBookings(uint8_t mode, std::string_view payload);
  void ConfirmClick();
  void CloseWindow();

  void SetDates(uint32_t time);
  void SetCellName(int32_t column, int32_t row, const std::string& name);
  // True when a cell holds the own name; it becomes Selected.
  bool FindOwnBooking();
  void BookConfirmed(bool confirmed);
  void CancelConfirmed(bool confirmed);

  // The cell under the surface point; none outside the grid.
  CellRef CellAt(int32_t x, int32_t y) const;
  // Month + "月" + day + "日" over the column.
  std::string Heading(int32_t column) const;
  Cell& At(CellRef ref) { return Cells[ref.column][ref.row]; }

  std::array<std::string, kColumns> MonthText, DayText;
  std::array<std::array<Cell, kRows>, kColumns> Cells;
  std::array<std::array<std::string, kRows>, kColumns> PrizeText, NameLine1, NameLine2;
  CellRef Selected, OwnNow, OwnAtLoad;
  uint32_t BaseTime = 0;
  uint8_t HadOwnBooking = 0;
  uint8_t Mode = kBookingMode;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<TVorn_BookWedding> BookWedding;

// Message 174's bookings: the window made, registered and filled when none is open (an open one
// is left as it is); a payload without its base time opens nothing.
void OpenBookWedding(uint8_t mode, std::string_view payload);
