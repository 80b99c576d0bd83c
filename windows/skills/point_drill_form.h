// The point-spending window of eleven books and pills: the item's pool of points is shared out
// over the role's arts (some items offer only certain arts) through a number prompt per line,
// within the caps the server sends after opening; the confirm button sends one request naming
// the item kind and the assignments, and the window closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_menu.h"
#include "windows/skills/art_line.h"
#include "windows/skills/drill_rows.h"

class Twb_ScrollButton;

class Ttal_DrillWugon : public Twb_Form {
 public:
  using Line = ArtLine;
  struct Assignment {
    uint16_t art = 0;  // 0 nothing assigned
    int32_t points = 0;
  };
  static constexpr int32_t kVisibleRows = kDrillShownRows, kRecords = 50, kLastKind = 10;
  static constexpr int32_t kThumbTop = kDrillThumbTop, kThumbBottom = kDrillThumbBottom;

  Ttal_DrillWugon();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The pool of the kind, the cap table asked for ([49][16]); kinds above 10 are ignored.
  void OpenForItem(uint8_t kind);
  // The lists from the role's skill slots; shown and modal.
  void ShowSkillList();
  void CloseForm();
  // A click on visible row i (0-8), as MouseDown hit-tests it.
  void ClickRow(int32_t row);
  void PointsEntered(bool ok, int32_t number);
  void ConfirmClicked();
  void SendAllocation(bool ok);
  // Server message 50 sub-code 23: the records from entry 0 on.
  void StoreCaps(const std::vector<DrillCap>& caps);

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  uint8_t kind = 0;
  int32_t remaining = 0;
  int32_t allowed = 0;
  std::vector<Line> lines;
  int32_t firstVisible = 0;
  int32_t selected = -1;
  std::array<Assignment, kRecords> assignments{};
  std::array<DrillCap, kRecords> caps{};
  Twb_ScrollButton* thumb = nullptr;

 private:
  int32_t VisibleLines() const;
  // The line's assignment back into the pool, the record cleared.
  void GiveBack(int32_t line);
  // The request [49][sub-code][records]; empty when nothing is assigned.
  std::string BuildRequest() const;
};

inline FormGlobal<Ttal_DrillWugon> PointDrillWindow;

// Item use: the window made and registered when absent, opened for the kind and shown.
void OpenPointDrill(uint8_t kind);
// The points a line may take, from the pool, the cap record and the kind (Algorithms step 9).
int32_t AllowedDrillPoints(uint8_t kind, int32_t remaining, uint16_t level, int32_t proficiency,
                           const DrillCap& cap);
