// The window of one race table: the seated players with their sharks and records; players mark
// themselves ready, the host starts the race or kicks a player, anybody leaves. It hands the
// table's stake to the scene controller for the race's prize line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "games/shark/shark_race_hall.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

struct SharkSeat {
  int32_t id = 0;
  std::string sharkName;
  uint16_t wins = 0, losses = 0;
  uint8_t ready = 0;
};

// The 144-byte table report: the head and seats 1..5 (seat 1 the host).
struct SharkTableRecord {
  SharkTableHead head;
  std::array<SharkSeat, 5> seats;
};
inline constexpr size_t kSharkTableRecordBytes = 144;
// Throws RangeError when the text is shorter than a record.
SharkTableRecord ReadSharkTableRecord(std::string_view data);

class TWex_SmallMenu : public Twb_Form {
 public:
  struct Cell {
    std::string text;
    int32_t x = 0, y = 0;
  };

  TWex_SmallMenu();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Fill(const SharkTableRecord& record);
  void Act();
  void Close();
  uint16_t TableNumber() const { return Table.head.number; }
  // The seat row 1 .. SeatCount - 1 whose strip holds the point; -1 none.
  int32_t SeatRowAt(int32_t x, int32_t y) const;

  std::array<std::array<Cell, 3>, 5> Rows;
  SharkTableRecord Table;
  bool IsHost = false, AllReady = false, NotReady = false;
  int32_t HoveredSeatRow = -1, SeatCount = 0;
  bool BlinkLit = false;
  uint32_t BlinkTime = 0;
  bool ClosedByServer = false;
  Twb_Button* ActionButton = nullptr;

 private:
  void ResetRows();
  void ShowAction(bool lit);
};

inline FormGlobal<TWex_SmallMenu> SharkRaceTable;
// The last table report the window showed; the race names its sharks from it after the window
// has closed at the race's start.
inline Global<SharkTableRecord> SharkRaceSeating;

// The table window made and registered when missing.
TWex_SmallMenu& SharkRaceTableWindow();
// The server closed the table: the window closes without its leave request.
void CloseSharkRaceTableByServer();
