// The text box of the mail windows: a letter being written, or read-only a received one. A
// letter's text is cut into full lines that end in " ", and an edited line ends in "\r".
#pragma once

#include "ui/memo_editor.h"

class TRusk_Memo : public TMemoEditor {
 public:
  explicit TRusk_Memo(Twb_GrBasic* parent = nullptr);
};
