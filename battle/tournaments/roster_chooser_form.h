// The layout the hireling chooser and the duel-role chooser share: nine rows of a roster per
// page with arrows turning through three pages, the selected record's name, art, portrait and
// life beside them, and the OK and close buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rect.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TRosterChooserForm : public Twb_Form {
 public:
  static constexpr int32_t kRowsPerPage = 9, kPagedPages = 3;

  // Page 1, record 1 selected, the portrait's frame clock started now.
  TRosterChooserForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Screen coordinates: the arrows turn the page (not on a single page), then a row of the page
  // now shown selects its record.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The record on row 1..9 of the page shown; 0 for a row past the roster's end.
  int32_t RecordOnRow(int32_t row) const;
  // From the row's name to Left + 16 per byte of the name: short names leave a narrow (or no)
  // rectangle, as the choosers always had.
  Rect RowRect(int32_t row) const;

  Twb_Button* OkButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  int32_t UpArrow = -1, DownArrow = -1;
  int32_t Page = 1;
  int32_t Selected = 1;
  uint32_t PortraitFrame = 0;
  uint32_t PortraitTick = 0;

 protected:
  struct ShownRecord {
    std::string_view name, art;
    uint16_t portrait;
    int32_t life;
  };

  // The records the window pages through: rows show FirstRecord() onwards, nine a page.
  virtual int32_t FirstRecord() const = 0;
  virtual int32_t LastRecord() const = 0;
  // Whether the arrows turn through three pages; otherwise the roster is one page.
  virtual bool Paged() const = 0;
  virtual std::optional<ShownRecord> Record(int32_t record) const = 0;
  // The row's second column (price or type).
  virtual std::string ColumnText(int32_t record) const = 0;
  // The title, the second column's heading and what else the window writes above the rows.
  virtual void DrawHeadings() const = 0;
  virtual void DrawSelectedExtras(int32_t /*record*/) const {}
  virtual void PaintExtras() const {}
  virtual void Confirm() = 0;
  virtual void CloseWindow() = 0;

 private:
  void DrawRows() const;
  void DrawSelected();
};
