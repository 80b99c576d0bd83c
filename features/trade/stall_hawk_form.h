// The stall's slogan window: the five lines other players see at the stall. OK sends each line
// that changed and keeps it in the own role; the count of lines written is kept either way.
#pragma once

#include <array>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;

class StallHawkForm : public Twb_Form {
 public:
  static constexpr size_t kLines = 5;

  explicit StallHawkForm(bool rented);

  void Paint() override;

  // The editors loaded from the own role's lines, the first focused, the window modal.
  void ShowFor(Twb_Form* goodsWindow);
  void OkClick();
  void CloseForm();

  const bool Rented;
  Twb_Form* GoodsWindow = nullptr;
  std::array<Twb_Editor*, kLines> Editors{};
};

class TB_SetHawkString : public StallHawkForm {
 public:
  TB_SetHawkString() : StallHawkForm(false) {}
};

class TK_SetHawkString : public StallHawkForm {
 public:
  TK_SetHawkString() : StallHawkForm(true) {}
};

inline FormGlobal<TB_SetHawkString> StallHawkFormB;
inline FormGlobal<TK_SetHawkString> StallHawkFormK;

// The variant's slogan window, nullptr when none is open.
StallHawkForm* StallHawkWindow(bool rented);
