// A multi-line editor for short GBK texts, shared by the general and the mail memo. It keeps its
// text as listed lines that each end in a one-byte line end, wraps typed text at CharsPerLine
// bytes, limits the whole text (line ends included) to MaxTotal bytes, blinks its caret, scrolls
// its rows and tells its window when it scrolled (ContentChanged), so that the window can move
// its thumb. Read-only, it only shows its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wb_edit.h"

// What tells the memos apart.
struct MemoRules {
  // Cuts the text given to SetText into listed lines, the last byte of each taken for its end.
  std::vector<std::string> (*cutText)(std::string_view text, int32_t charsPerLine);
  // An edited line keeps the end it was listed with; otherwise it ends in "\r".
  bool keepsLineEnds;
  // A wrapped line keeps CharsPerLine bytes only when it held that many before the typed
  // character; otherwise one byte less. Either way a character that would be split moves on.
  bool fullCutNeedsFullLine;
};

class TMemoEditor : public Twb_GrBasic, public TypedTextTarget {
 public:
  TMemoEditor(Twb_GrBasic* parent, const MemoRules& rules);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Also empties the memo: windows set the bounds before the text; wrapping starts here.
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void CharInput(uint16_t code) override;

  void Clear();
  // The lines the memo's rules cut from the text; the caret on the first one.
  void SetText(const std::string& text);

  bool InsertMode = true;
  std::string CurrentLine;  // the edited line without its line end
  int32_t LineLength = 0;
  int32_t TotalLength = 1;
  int32_t LineCount = 1;
  int32_t Column = 0;
  int32_t Row = 0;  // caret row on screen: line index - TopLine
  int32_t VisibleRows = 0;
  int32_t TextLeft = 0, TextTop = 0;
  int32_t CharsPerLine = 0;
  int32_t MaxTotal = 225;
  uint8_t NumbersOnly = 0;
  int32_t CaretPicture = -1;
  int32_t CharWidth = 8, CharHeight = 18;
  std::vector<std::string> Lines{"\r"};
  bool ReadOnly = false;
  int32_t TopLine = 0;

 private:
  int32_t LineIndex() const { return TopLine + Row; }
  bool ValidLine(int32_t index) const { return index >= 0 && index < int32_t(Lines.size()); }
  // The end an edited line takes in place of the one it is listed with.
  char LineEndFor(const std::string& listed) const;
  void ResetLines();
  void Recount();
  // The edited line back into the list.
  void WriteBack();
  // Makes a listed line the edited one.
  void Edit(int32_t index);
  void ScrollBy(int32_t lines);
  void BringRowIntoView();
  void RowDown();
  // The edited line has grown past CharsPerLine by the n typed bytes that replaced `replaced`
  // bytes of a line that held `before` bytes.
  void Wrap(int32_t n, int32_t replaced, int32_t before);
  void Backspace();
  void Enter();

  MemoRules rules_;
  uint32_t lastBlink_ = 0;
  bool blinkPhase_ = false;
  bool wrapOn_ = false;
  bool awaitTrail_ = false;
  std::string pending_;
};
