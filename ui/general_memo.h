// The memo of the batch top-up window, where the player lists card numbers and passwords. It
// takes a text as lines ending in carriage returns and keeps each line's own end when the line
// is edited.
#pragma once

#include <cstdint>
#include <string>

#include "ui/memo_editor.h"

class Tvwo_GeneralMemo : public TMemoEditor {
 public:
  explicit Tvwo_GeneralMemo(Twb_GrBasic* parent = nullptr);

  // This memo's names for the edited line, the caret and the limit of the whole text.
  std::string& Line = CurrentLine;
  int32_t& CaretColumn = Column;
  int32_t& CaretRow = Row;  // 0 = the first visible row
  int32_t& MaxLength = MaxTotal;
};
