// The battle screen's small widget family: plain objects, not kit widgets, that their panel owns,
// draws in every frame and feeds with the events of the battle input root, whose position they
// hit-test. Pictures are drawn by their global index in the named picture database; all
// positions are screen positions. Hidden widgets neither draw nor react.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rect.h"

inline constexpr size_t kBattleListEntries = 9;

// The rectangle and the picture rectangle every battle widget has.
struct TLUMEK_Box {
  // Strictly inside: a point on the left or top edge is outside.
  bool Contains() const;
  void SetBounds(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);

  Rect SourceRect{};
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

// A picture part of the larger widgets: drawn with PressedRect while pressed.
class TBasicObj : public TLUMEK_Box {
 public:
  void Press();
  // Released once more than 100 ms have passed since the press.
  void ReleaseIfDue();
  void Draw() const;

  Rect PressedRect{};
  int32_t Picture = 0;
  bool Pressed = false;
  int64_t PressTime = 0;  // local time in ms
};

class TLUMEK_Button : public TBasicObj {
 public:
  // A picture index, or with index -1 a picture name; neither gives picture 0.
  TLUMEK_Button(int32_t pictureIndex, std::string_view pictureName);

  void Show();
  // True when the press was on the visible button.
  bool Press();
  void Draw();

  bool Visible = false;
  int32_t OffsetX = 0, OffsetY = 0;
};

// Takes capital letters, digits and blanks up to 17 characters, right-aligned.
class TLUMEK_EditBox : public TLUMEK_Box {
 public:
  void SetBounds(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t w, int32_t h);
  void MouseDown();
  // The input root's key.
  void KeyDown();
  void Draw();

  bool Visible = false;
  Rect CaretRect{};
  int32_t BoxPicture = 702;
  int32_t CaretPicture = 187;
  int32_t OffsetX = 0, OffsetY = 0;
  bool Focused = false;
  bool CaretOn = false;
  std::string Text;
  int32_t TextLength = 0;
  int32_t TextWidth = 0;
  int64_t BlinkStart = 0;
};

// Up to nine entries: cut or padded to the list's width in bytes.
using TBattleEntries = std::array<std::string, kBattleListEntries>;
void FitBattleEntries(TBattleEntries& entries, int32_t count, int32_t width);

class TLUMEK_ComboBox {
 public:
  TLUMEK_ComboBox();

  void FitEntries() { FitBattleEntries(Entries, EntryCount, List.Width); }
  // The row of the list under the input root's position, -1 when none.
  int32_t RowAt() const;
  void MouseDown();
  void MouseMove();
  void Draw();

  bool Visible = false;
  int32_t OffsetX = 0, OffsetY = 0;
  TBasicObj DropButton, Field, List;
  bool Consumed = false;  // the last press was taken by the box
  int32_t ListOffsetX = 0, ListOffsetY = 0;
  bool Open = false;
  int32_t EntryCount = 0;
  int32_t RowHeight = 0;
  TBattleEntries Entries;
  int32_t HoverRow = -1, SelectedRow = -1;
};

// The thumb's Y is the bar's only state.
class TLUMEK_ScrollBar {
 public:
  TLUMEK_ScrollBar();

  void MouseDown();
  void MouseMove();
  void MouseUp();
  void Draw();

  bool Visible = false;
  int32_t OffsetX = 0, OffsetY = 0;
  TBasicObj UpButton, DownButton, Thumb, Track;
  int32_t ThumbStep = 0;

 private:
  int32_t ThumbTopLimit() const { return Track.Y + 20; }
  int32_t ThumbBottomLimit() const { return Track.Y + Track.Height - 42; }
};

class TLUMEK_ListBox : public TLUMEK_Box {
 public:
  void Show();
  void Hide() { Visible = false; }
  int32_t RowAt() const;
  // True when the press hit a row.
  bool Press();
  void Hover();
  void FitEntries() { FitBattleEntries(Entries, EntryCount, Width); }
  void Draw() const;

  bool Visible = false;
  int32_t OffsetX = 0, OffsetY = 0;
  uint16_t TextColor = 0, HoverBackColor = 0, HoverTextColor = 0;
  int32_t EntryCount = 0;
  int32_t RowHeight = 0;
  TBattleEntries Entries;
  int32_t HoverRow = -1, PressedRow = -1;
};
