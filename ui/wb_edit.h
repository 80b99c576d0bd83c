// The one-line text entry and its variants. The editor edits GBK text byte by byte without ever
// splitting a double-byte character, scrolls it sideways inside a fixed number of cells, anchors
// it at the left (text) or the right (numbers), and carries up to five item links: six-byte runs
// of the stored text shown as the item's name in yellow, moved over and deleted as one character.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/wb_menu.h"

// A widget that takes typed characters, one byte per call (editors and memos).
class TypedTextTarget {
 public:
  virtual ~TypedTextTarget() = default;
  virtual void CharInput(uint16_t code) = 0;
};

// One item link as the editor shows it: the name between the corner brackets, the five bytes
// after the run's 0x00, and the 0-based byte position of the name in the display text.
struct TItemLinkRecord {
  std::string Name;
  std::array<uint8_t, 5> Code{};
  uint16_t Position = 0;
};

inline constexpr int32_t kMaxItemLinks = 5;
inline constexpr size_t kItemLinkSize = 6;

class Twb_Editor : public Twb_GrBasic, public TypedTextTarget {
 public:
  explicit Twb_Editor(Twb_GrBasic* parent = nullptr);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void CharInput(uint16_t code) override;

  void SetLineMode(uint8_t mode) { AlignMode = mode; }
  // Sizes 0..2 take their cell; another size keeps the old cell. No Layout.
  void SetFontSize(uint8_t size);
  // n > 0 turns the limit on, 0 off; a negative n changes nothing.
  void SetMaxLength(int32_t n);
  void SetNumbersOnly(uint8_t flag) { NumbersOnly = flag; }
  // Takes the text as stored (item links included) and puts the caret at its end.
  void SetText(const std::string& text);
  void Clear();
  Twb_Editor& SetLeft(int32_t value);
  Twb_Editor& SetTop(int32_t value);
  void Layout();
  // The display text of a stored text; rebuilds the link records.
  std::string BuildDisplayText(const std::string& raw);
  // Inserts a six-byte link run at the caret unless the maximum length forbids it.
  void InsertItemLink(const std::string& run);
  // LinkCount as one byte, then the five code bytes of each link.
  std::string GetItemLinkData() const;
  // Whether byte n (1-based) of the display text ends a character: true outside the text and
  // for any byte that is not the lead byte of a double-byte character.
  bool EndsCharAt(int32_t n) const;
  // The size of the character (or link) before and after a caret position; 0 at the ends.
  int32_t SizeBefore(int32_t caret);
  int32_t SizeAfter(int32_t caret);

  uint8_t LinkCount = 0;
  uint32_t LastBlink = 0;
  int32_t DisplayLength = 0;
  int32_t RawLength = 0;
  int32_t Caret = 0;
  int32_t RawCaret = 0;
  int32_t ViewColumn = 0;
  int32_t TextX = 0;
  int32_t TextY = 0;
  int32_t MaxLength = 0;
  int32_t VisibleCells = 0;
  int32_t CaretPicture = -1;
  int32_t NumberMin = 0, NumberMax = 0;
  bool BlinkPhase = false;
  bool InsertMode = true;
  bool MaxLengthOn = false;
  bool AwaitTrail = false;
  bool Editable = true;
  bool HasLinks = false;
  bool InLink = false;
  bool MoreLinksAllowed = true;
  std::string RawText;
  std::string Pending;
  std::string DisplayText;
  uint8_t AlignMode = 0;
  uint8_t FontSize = 0;
  uint8_t NumbersOnly = 0;
  TNotifyEvent OnEnter, OnTab, OnPageUp, OnPageDown;
  std::array<TItemLinkRecord, kMaxItemLinks> Links{};
  int32_t CharWidth = 8, CharHeight = 15;

 protected:
  // The text half of Backspace, Delete, Left and Right: the size removed or stepped over, 0
  // when nothing happened.
  int32_t RemoveBefore();
  int32_t RemoveAfter();
  int32_t StepLeft();
  int32_t StepRight();
  void MoveHome();
  void MoveEnd();
  // View columns: the caret has left the view to the left, or to the right.
  int32_t ScrollBack();
  int32_t ScrollForward();
  // After Backspace or Left in mode 0.
  void ViewBackward(int32_t size);
  // Where the caret is drawn, relative to the parent's client origin.
  int32_t CaretX() const;
  void DrawCaret(int32_t x, int32_t y);

 private:
  void RebuildDisplay();
  void AllowLinksAfterRemoval();
  void ApplyNumberBounds();
  // The shown part of the display text, 0-based [from, to).
  void Slice(int32_t& from, int32_t& to) const;
};

// Shows one star per stored byte and no caption.
class Twb_PasswdEditor : public Twb_Editor {
 public:
  using Twb_Editor::Twb_Editor;
  void Paint() override;

  std::string MaskedText;
};

// The mail window's editor: no links, and plainer view rules for Backspace, Left and Delete;
// Tab and the page keys do nothing.
class TRusk_Editor : public Twb_Editor {
 public:
  explicit TRusk_Editor(Twb_GrBasic* parent = nullptr);
  void KeyDown(uint16_t& key, TShiftState shift) override;
};
