// The race hall: five race tables from which a player opens a new table (player limit, stake
// kind and stake) or joins one; the server fills the list through message 172 and opens the
// table window when the player sits at a table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class MsgFieldReader;
class Twb_Button;

// The 14 bytes that head every table report.
struct SharkTableHead {
  uint16_t number = 0;  // 1..5; 0 none
  uint8_t status = 0;   // 1 the race is running
  int32_t host = 0;     // 0 the table is closed
  uint8_t seated = 0, limit = 0;
  uint8_t kind = 0;  // stake kind: 0 none, 1 money, 2 amusement coins
  int32_t stake = 0;
};
inline constexpr size_t kSharkTableHeadBytes = 14;
SharkTableHead ReadSharkTableHead(MsgFieldReader& reader);

class TWex_SharkRaceMenu : public Twb_Form {
 public:
  struct Cell {
    std::string text;
    int32_t x = 0, y = 0, offset = 0;
  };
  static constexpr int32_t kRows = 5;

  TWex_SharkRaceMenu();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Message 172's hall sub-codes with the payload after the sub-code.
  void HandleServerMessage(uint8_t sub, std::string_view data);
  // Shown and focused with the list of the data (empty: an empty list).
  void ShowList(std::string_view data);
  void UpdateTable(const SharkTableHead& table);
  void SelectRow(int32_t row);
  void Join();
  void Close();
  // The hall row (1..5) whose strip holds the point; 0 none.
  int32_t RowAt(int32_t x, int32_t y) const;

  std::array<std::array<Cell, 4>, kRows + 1> Cells;
  std::vector<SharkTableHead> Tables;
  int32_t HoveredRow = 0, SelectedRow = 0, TableIndex = -1;
  bool Armed = false;
  bool BlinkLit = false;
  uint32_t BlinkTime = 0;
  int32_t NewRow = 0, NewLimit = 0, NewKind = 0;
  bool ClosedByServer = false;
  Twb_Button* JoinButton = nullptr;

 private:
  void ResetGrid();
  void WriteRow(const SharkTableHead& table, bool wholeList);
  void AskLimit();
  void AskKind();
  void AskStake();
};

inline FormGlobal<TWex_SharkRaceMenu> SharkRaceMenu;

// The hall made and registered when missing (hidden until a list shows it).
TWex_SharkRaceMenu& SharkRaceHall();
// The NPC service's entry: the hall shown with an empty list.
void OpenSharkRaceHall();
// The race's start: the hall and its table window close without their leave requests.
void CloseSharkRaceHall();
// Leaving the race map for the hall's map: a shown hall closes as the player closes it, and so
// does a hall hidden behind its shown table window, closing that window too.
void CloseSharkRaceHallOnMapLeave();
// The hall or its table window is shown.
bool SharkRaceHallShown();
