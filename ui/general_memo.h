// A multi-line editor for short GBK texts: screen lines that each end in a line-end byte, typed
// text wrapped at CharsPerLine bytes, the whole text (line ends included) limited to MaxLength
// bytes, and a blinking caret. The owning window reads Lines to build what it sends and hears
// of scrolling through its ContentChanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_edit.h"

class Tvwo_GeneralMemo : public Twb_GrBasic, public TypedTextTarget {
 public:
  explicit Tvwo_GeneralMemo(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Also resets the text; wrapping works only once bounds are set.
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void CharInput(uint16_t code) override;

  void SetFontSize(uint8_t kind);
  void Reset();
  void Clear();
  // Lines up to and including each carriage return (at most CharsPerLine + 1 bytes); a rest
  // without one is the last line as it is. Every line's last byte serves as its line end.
  void SetText(const std::string& text);
  void CaretToLineEnd() { CaretColumn = LineLength; }

  uint32_t BlinkTime = 0;
  bool CaretOn = false;
  bool InsertMode = true;
  std::string Line;  // the caret's line without its line end
  int32_t LineLength = 0;
  int32_t TotalLength = 1;
  int32_t LineCount = 1;
  int32_t CaretColumn = 0;
  int32_t CaretRow = 0;  // 0 = the first visible row
  int32_t VisibleRows = 0;
  int32_t TextLeft = 0, TextTop = 0;
  int32_t CharsPerLine = 0;
  int32_t MaxLength = 225;
  bool BoundsSet = false;
  bool LeadPending = false;
  std::string Pending;
  uint8_t NumbersOnly = 0;
  int32_t CaretPicture = -1;
  int32_t CharWidth = 8, LineHeight = 18;
  std::vector<std::string> Lines{"\r"};
  bool ReadOnly = false;
  int32_t FirstLine = 0;

 private:
  int32_t LineIndex() const { return FirstLine + CaretRow; }
  bool ValidLine(int32_t index) const { return index >= 0 && index < int32_t(Lines.size()); }
  std::string& ListLine() { return Lines[size_t(LineIndex())]; }
  // The list line from the edited one, keeping its line end.
  void WriteBack();
  void TakeLine();
  void ScrollBy(int32_t lines);
  void KeepCaretVisible();
  void Backspace();
  void Enter();
  void Recount();
};
