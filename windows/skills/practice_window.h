// The practice window: the own role's martial arts with level and proficiency. A click on an art
// runs the practice rules and sends the practice request; the server's answer (message 112)
// updates the line and starts the practice cursor, whose work time replays the same click, so
// practice repeats until the player stops it. A switch turns on the automatic jing refill from
// the shortcut bar; art 2501 is practised with a partner the player picks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/art_line.h"
#include "windows/skills/drill_rows.h"

class Twb_ScrollButton;

class TVorn_DrillWugon : public Twb_Form {
 public:
  using Line = ArtLine;
  static constexpr int32_t kShownRows = kDrillShownRows;
  static constexpr int32_t kThumbTop = kDrillThumbTop;
  static constexpr uint32_t kRequestGapMs = 5000;

  TVorn_DrillWugon();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Surface coordinates, as the replays pass the stored click back.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The lines from the role's skill slots (on map 10718 only the arts of level 200 or more of its
  // list; none closes the window), then focused.
  void ShowSkillList();
  // Ends the practice and the window.
  void CloseForm();
  // After a reconnection: the refill on, the remembered list position and click again.
  void ResumeAutoPractice(bool refill);
  // The stored click again (the practice cycle's replay).
  void Replay();
  // Message 112: the art's line takes the level and proficiency.
  void SetProgress(uint16_t art, uint16_t level, int32_t proficiency);

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  std::vector<Line> lines;
  int32_t firstLine = 0;
  int32_t visibleLines = 0;
  int32_t selected = -1;
  uint32_t lastRequestTime = 0;
  uint16_t approvedArt = 0;
  int32_t clickX = 0, clickY = 0;
  bool idle = true;
  bool refill = false;
  std::string refillCaption = "自动补精";
  uint16_t practiceItem = 0;
  Twb_ScrollButton* thumb = nullptr;

 private:
  void ToggleRefill();
  // The line under a surface point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void PractiseLine(const Line& line);
  void PractiseOrdinary(const Line& line);
  void PractiseSpecial(const Line& line, uint8_t kind);
  void StartJointPractice(const Line& line);
  bool SpendLearningItem();
  void Send(uint16_t art, uint8_t route);
};

inline FormGlobal<TVorn_DrillWugon> DrillWindow;

// What the stage keeps of the practice for a reconnection: the list position and click of the
// last line clicked (the refill switch travels with the resumable action).
struct PracticeMemory {
  int32_t firstLine = 0, clickX = 0, clickY = 0;
};
PracticeMemory& RememberedPractice();

// The window made when absent and registered, the item that opened it (0 none) taken, the list
// filled and shown.
void OpenPracticeWindow(uint16_t item);
