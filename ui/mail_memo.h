// The multi-line text box of the mail windows. It keeps its text as display lines that each
// end in a one-byte terminator ("\r" for typed lines, " " for the full lines SetText cuts),
// wraps typed text at CharsPerLine bytes, limits the whole text (terminators included) to
// MaxTotal bytes, scrolls its rows and tells its window when it scrolled (ContentChanged), so
// that the window can move its thumb. Read-only, it shows a received letter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_edit.h"

class TRusk_Memo : public Twb_GrBasic, public TypedTextTarget {
 public:
  explicit TRusk_Memo(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Also empties the memo: windows set the bounds before the text.
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void CharInput(uint16_t code) override;

  void SetFontSize(uint8_t size);
  void ResetLines();
  void Clear();
  // Cuts the text into lines of 24 bytes (25 where a double-byte character ends there), each
  // with the terminator " "; the rest is the last line as it is, its last byte taken for its
  // terminator.
  void SetText(const std::string& text);
  void LoadText(const std::string& text) { SetText(text); }

  uint32_t LastBlink = 0;
  bool BlinkPhase = false;
  bool InsertMode = true;
  uint8_t FontSize = 0;
  std::string CurrentLine;  // the edited line without its terminator
  int32_t LineLength = 0;
  int32_t TotalLength = 1;
  int32_t LineCount = 1;
  int32_t Column = 0;
  int32_t Row = 0;  // caret row on screen: line index - TopLine
  int32_t VisibleRows = 0;
  int32_t TextLeft = 0, TextTop = 0;
  int32_t CharsPerLine = 0;
  int32_t MaxTotal = 225;
  bool WrapOn = false;
  bool AwaitTrail = false;
  std::string Pending;
  uint8_t NumbersOnly = 0;
  int32_t CaretPicture = -1;
  int32_t CharWidth = 8, CharHeight = 18;
  std::vector<std::string> Lines{"\r"};
  bool ReadOnly = false;
  int32_t TopLine = 0;

 private:
  int32_t LineIndex() const { return TopLine + Row; }
  bool ValidLine(int32_t index) const { return index >= 0 && index < int32_t(Lines.size()); }
  // The edited line back into the list with the typed terminator.
  void WriteBack();
  // Makes a listed line the edited one.
  void Edit(int32_t index);
  void BringRowIntoView();
  void ScrollBy(int32_t lines);
  void RowDown();
  // Cuts the first k bytes (k - 1 when a character would be split) off the edited line.
  std::string SplitAt(int32_t k);
  void Wrap(int32_t n, int32_t grown);
  void Backspace();
  void Enter();
  void Recount();
};
