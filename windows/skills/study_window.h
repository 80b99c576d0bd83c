// The study window: the left column lists what a teacher teaches (an NPC, a book of recorded
// arts or the player's master) up to the highest level he teaches, the right column what the own
// role knows. The player studies one point with a double click or a number of points through a
// prompt; the window checks what the client can know, spends 精 in its own count and sends the
// request; the server's study result updates both the window and the role.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ScrollButton;

class TVorn_StudyWugon : public Twb_Form {
 public:
  enum Mode : uint8_t { kNpcTeacher = 0, kPlayerTeacher = 1, kCopyBook = 2 };
  struct TeachRow {
    std::string name;
    uint16_t id = 0;
    int32_t highest = 0;  // the highest level taught
  };
  struct OwnRow {
    std::string name;
    uint16_t id = 0;
    uint16_t level = 0;
    int32_t proficiency = 0;
  };
  static constexpr int32_t kRows = 8;

  TVorn_StudyWugon();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The own list from the role; teacher mode 1 makes the window the master's. Then focused and
  // modal.
  void ShowOwnSkills(int32_t teacherMode);
  // "skill@level@proficiency@learning points@精@".
  void ApplyStudyResult(std::string_view text);
  // Nothing within 5 s of an unanswered request.
  void Close();
  void StudyOnePoint();
  // The number prompt's answer for the selected teach row.
  void StudyPoints(int32_t points);
  void Tick();
  // Selects a teach row as a press on it does.
  void SelectTeachRow(int32_t row);
  // The own man stands where the window was opened, on the same map.
  bool OwnManStayed() const;
  // Closes as walking away does, and tells the server.
  void LeaveByWalking();
  // Both thumbs at the rows their columns show.
  void PlaceThumbs();

  int32_t originX = 0, originY = 0, originMap = 0;
  int16_t teachSelected = -1, ownSelected = -1;
  int32_t teachFirst = 0, ownFirst = 0;
  int16_t counted = 0;  // points counted by the last number study
  bool teachClicked = false, ownClicked = false, teachArea = false;
  uint32_t lastRequestTime = 0;
  uint32_t delayedStart = 0;
  std::string schoolName;
  int32_t storedPoints = 0;
  int32_t wait = 0;
  uint16_t storedId = 0;
  bool fastPending = false;
  uint8_t mode = kNpcTeacher;
  int32_t teacherId = 0;
  bool ready = true;
  std::string teacherName;
  std::vector<TeachRow> teach;
  std::vector<OwnRow> own;
  Twb_ScrollButton* teachThumb = nullptr;
  Twb_ScrollButton* ownThumb = nullptr;

 private:
  bool ConditionRefuses(uint16_t id);
  bool RefusedByChecks(uint16_t id, bool fast);
  void SendPoints(uint16_t id, int32_t points, bool panelTeacher);
  void SendToNpc(uint16_t wire, int32_t points);
  int32_t Master(bool panelTeacher) const;
  void DrawRows(int32_t mouseX, int32_t mouseY);
  void Sent();
  int32_t FindOwn(uint16_t id) const;
};

inline FormGlobal<TVorn_StudyWugon> StudyWindow;

// The top of a column's slider thumb: 177 with 8 rows or fewer, else 177 + 130 x first /
// (count - 8); a dragged thumb's top gives back (top - 177) x (count - 8) / 130.
int32_t StudyThumbTop(int32_t first, int32_t count);
int32_t StudyFirstOfThumb(int32_t top, int32_t count);
// The jing one point costs: 20 - 悟性 / 2, at least 2.
int32_t StudyPointCost(uint8_t insight);
// 8014 and 8015 change places between the window and the server.
uint16_t SwapLastBasics(uint16_t id);
// The openers' first steps: the window made when absent, registered and filled; the openers then
// send [36][5][2] and show the own list.
void OpenStudyWindow(std::vector<TVorn_StudyWugon::TeachRow> rows, int32_t teacherId,
                     const std::string& teacherName, uint8_t mode);
