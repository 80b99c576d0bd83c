// What the dice messages reach of windows above handlers/: the six main windows and the
// important-message window that a dice game hides while it runs. See family_seams.h.
#pragma once

#include "handlers/family_seams.h"

class DiceWindowsSeam {
 public:
  virtual ~DiceWindowsSeam() = default;
  // Twb_MenuHandler.HideLater / ShowLater on the six main windows and Tmev_ImportantMes.
  virtual void HideMainWindows() {}
  virtual void ShowMainWindows() {}
};
inline Global<DiceWindowsSeam> DiceWindowsLink;
inline DiceWindowsSeam& DiceWindows() { return SeamOf(DiceWindowsLink); }
