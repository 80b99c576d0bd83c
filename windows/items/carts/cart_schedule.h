// The timetable window of a station: the player picks a line (the two capital lines by their
// departure double-hour) and sees each stop with its arrival in double-hours and eighths, the
// station itself lit. Everything comes from fixed tables; nothing is sent.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/carts/cart_schedule_pop.h"

class Twb_Button;
class Twb_ScrollButton;

class TVorn_CartSchedule : public Twb_Form {
 public:
  static constexpr int32_t kShownLines = 7;
  static constexpr int32_t kThumbTop = 158, kThumbBottom = 300;

  TVorn_CartSchedule();
  ~TVorn_CartSchedule() override;

  void Paint() override;

  void Open(int32_t station);
  // The line list's entry (its row plus ten a page).
  void ChooseEntry(int32_t entry);
  // Kind 3 the line "西高上行线", 4 "西雁下行线" (both by the current double-hour), 5 and 6 the
  // two ferries.
  void ShowLine(int32_t kind);
  // Entries 0 to 8: the first capital line leaving in double-hours 1 to 9; 9 to 17 the second.
  void ShowTimed(int32_t entry);
  void ScrollUp();
  void ScrollDown();
  // The thumb was dragged: the first line follows it.
  void TrackThumb();
  void Close();

  bool AtPort() const { return Station >= 14 && Station <= 16; }
  int32_t LineCount() const { return int32_t(StopLines.size()); }
  std::array<Twb_GrBasic*, 1> Lists() const { return {LineList.get()}; }

  int32_t Station = 0;
  int32_t Highlight = 0;  // the station's position on the shown line, 0 none
  std::string Title;
  std::string Note;
  int32_t Shown = 0;  // the route shown, 0 before one is
  std::vector<std::string> StopLines, TimeLines;
  int32_t FirstLine = 0;
  std::unique_ptr<TVorn_CartSchedulePop> LineList;
  Twb_Button* ArrowButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  // Fills the stop and time lines of a coach route leaving in double-hour h.
  void FillCoachLines(int32_t route, int32_t h);
  void ResetScroll();
  void PlaceThumb();
};

inline FormGlobal<TVorn_CartSchedule> CartSchedule;

// The station's timetable service: made, registered and opened when no timetable is open.
void OpenCartSchedule(int32_t station);
