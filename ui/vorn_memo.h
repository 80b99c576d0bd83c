// The multi-line entry of the windows where the player writes a few lines (wishes, rules,
// notes). Unlike the mail memo it keeps its lines without terminators, holds only as many lines
// as fit in the box, breaks a line by itself when the caret nears LineMax and re-flows all
// lines when one grows too long.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wb_edit.h"

class TVorn_Memo : public Twb_GrBasic, public TypedTextTarget {
 public:
  explicit TVorn_Memo(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void CharInput(uint16_t code) override;

  void SetFontSize(uint8_t size);
  // n > 0 turns the limit on, 0 off; a negative n changes nothing.
  void SetMaxLength(int32_t n);
  void Layout();
  // Makes the text the edited line with the caret at its end; Lines is not touched, so the
  // screen changes only when an edit writes the line back.
  void SetLineText(const std::string& text);
  // k = -1: all lines joined and cut again into chunks; k >= 0: lines k and k + 1 joined.
  void Reflow(int32_t k);

  uint32_t BlinkCount = 0;
  bool BlinkPhase = false;
  bool InsertMode = true;
  uint8_t AlignMode = 0;  // only mode 0 moves ViewColumn while typing
  uint8_t FontSize = 0;
  std::string CurrentLine;
  int32_t LineLength = 0;
  int32_t Column = 0;
  int32_t Row = 0;  // index of the edited line in Lines
  int32_t ViewColumn = 0;
  int32_t TextX = 0, TextY = 0;
  int32_t MaxLength = 0;
  int32_t MaxRow = 0;
  bool MaxLengthOn = false;
  int32_t VisibleCells = 0;
  bool AwaitTrail = false;
  std::string Pending;
  uint8_t NumbersOnly = 0;
  int32_t CaretPicture = -1;
  TNotifyEvent OnEnter;
  uint8_t LineMax = 30;
  int32_t CharWidth = 8, CharHeight = 15;
  std::vector<std::string> Lines{std::string()};
  bool TypingOff = false;
  int32_t TopLine = 0;

 private:
  bool ValidRow() const { return Row >= 0 && Row < int32_t(Lines.size()); }
  void WriteBack();
  void EditRow();
  // The bytes of a text up to the first character boundary at or after LineMax - 1.
  size_t ChunkSize(const std::string& text) const;
  // Removes the edited line, or empties it when it is the only one.
  void RemoveRow();
  void Backspace();
  void Enter();
  void Delete();
};
