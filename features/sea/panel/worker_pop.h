// The crew-post pop-up (TVorn_WorkerPop): a small window over the sailing panel that lists who
// holds the masts, cannons, repair rooms or standby rows of the own ship, or where the ship (or
// the ferry the own role rides) is and the game time. Clicking a listed man makes him the
// panel's talk target. The panel keeps one; the ferry bar keeps its own in mode 7.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "ui/wb_menu.h"

struct GameCalendarPoint;

enum : uint8_t {
  kWorkerPopMasts = 1,
  kWorkerPopCannons = 2,
  kWorkerPopRepairRooms = 3,
  kWorkerPopStandby = 4,
  kWorkerPopPosition = 5,
  kWorkerPopAnchoring = 7,
};

// One text line of the pop-up, relative to it. A line with a row rectangle is highlighted while
// hovered, and a click in it makes its man (when not 0) the panel's talk target; a mast row also
// shows the row icon and its sail cell (frame 1..16, 0 none).
struct WorkerPopLine {
  int32_t x = 0, y = 0, width = 0;
  std::string text;
  bool hasRow = false;
  Rect row{};
  int32_t man = 0;
  uint8_t sailFrame = 0;
  bool mastRow = false;
};

class TVorn_WorkerPop final : public Twb_PopForm {
 public:
  // Create: the place (181, 340, 435 by 130) and the three pictures. The owner registers it
  // with the window manager and frees it.
  TVorn_WorkerPop();

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Opens it as the manager's pop-up at its own place; a click elsewhere closes it.
  void Open();
  // Whether it is the manager's open pop-up.
  bool IsOpen() const;
  // What the mode shows now.
  std::vector<WorkerPopLine> Lines() const;

  // 1 masts, 2 cannons, 3 repair rooms, 4 standby, 5 position, 7 anchoring place.
  uint8_t Mode = kWorkerPopMasts;
  // Mode 7: the ferry bar's text, set by the bar.
  std::string FerryText;

 private:
  int32_t background_ = -1;
  int32_t rowIcon_ = -1;
  int32_t sailStrip_ = -1;
};

// The game time as the pop-up shows it: month, day, double hour and quarter, the month and day
// padded with blanks (" 3月 15日 巳时 3刻").
std::string SeaDateText(const GameCalendarPoint& calendar);
// The cell of a sail frame (1..16) in the sail strip: frames 1..8 in the top row, 9..16 below.
Rect SailStripCell(uint8_t frame);
