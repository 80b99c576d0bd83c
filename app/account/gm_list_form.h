// The game-master tools' list windows: twelve lines of a longer list with a scroll bar. The
// command window lists the commands; the locked-account and attribute windows list what the
// server answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class GmListForm : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kShownLines = 12;

  explicit GmListForm(int32_t closeLeft);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Shows as many lines as there are, at most twelve, focused and modal.
  void Open();
  // The list line (0-based) drawn at the surface point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // Run when a line is pressed, after it became the selected one.
  virtual void LinePressed(int32_t /*line*/) {}

  std::vector<std::string> Lines;

 protected:
  virtual void PaintTitle() {}
};

class NQV_LockForm : public GmListForm {
 public:
  NQV_LockForm() : GmListForm(253) {}

 protected:
  void PaintTitle() override;
};

class NQV_ShowAtrForm : public GmListForm {
 public:
  NQV_ShowAtrForm() : GmListForm(253) {}
  // Takes that character of the own map as the command window's chosen player and asks what to
  // do with him.
  void LinePressed(int32_t line) override;
};

inline FormGlobal<NQV_LockForm> LockForm;
inline FormGlobal<NQV_ShowAtrForm> ShowAtrForm;

// The reply handlers' way in: the window, made and registered when needed, takes the lines and
// opens.
void ShowLockList(const std::vector<std::string>& lines);
// The attribute window's line count may differ from its lines (a player's record counts its own
// way); the window draws lines up to the count, an empty line past the list.
void ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount);
