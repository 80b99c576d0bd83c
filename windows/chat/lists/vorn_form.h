// The shared selection list: the one window in which the player picks a line of a list that
// another part of the game fills. A builder sets the bounds (which clears the previous fill),
// the texts, colours and procedures, adds the lines and shows it as a short text menu (mode 1)
// or a scrolling list (mode 2); a left or right click on a line runs the installed procedure
// with the 1-based line number.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class TVorn_ScrollBar;
class TValentNotePop;

// An option procedure: called with the 1-based line number (a hover procedure with the 0-based
// line index).
using ListProcedure = std::function<void(int32_t line)>;

// A line's item as the stores keep it: id, 16-bit value and the count byte.
struct ListItemSlot {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
};

// Writes store[index] when the index lies inside the store; false (nothing written) otherwise.
template <class T, size_t N>
bool StoreAt(std::array<T, N>& store, int32_t index, const T& value) {
  if (index < 0 || size_t(index) >= N) return false;
  store[size_t(index)] = value;
  return true;
}

class TVorn_Form : public Twb_Form {
 public:
  TVorn_Form();
  ~TVorn_Form() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Nothing while shown; otherwise the bounds, and every setting back to its blank state.
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void ResetLayout();
  void ClearLines();
  // Line n (1-based) leaves the list with its values; the scroll bar steps back by one line
  // when it was scrolled and takes the new count.
  void RemoveLine(int32_t line);
  void AddLine(const std::string& text);
  // Mode 1 short centred lines, 2 a scrolling list; nothing while shown.
  void ShowForm(uint8_t mode);
  // Mode 1 with the rows placed by the caller: showing lays the rows out, so they are placed
  // after it.
  void ShowTextRows(int16_t textTop, uint8_t lineHeight);
  void CloseList();
  void LayoutLines();
  // In mode 2 also the scroll bar's page.
  void SetLineHeight(uint8_t height);
  // Only in mode 1.
  void SetTextTop(int16_t y);
  // Moves the up button by (dx, dy), the down button by dx and the lines by dy; nothing when
  // the up button would leave the window's left edge.
  void MoveScrollBar(int16_t dx, int16_t dy);
  // The named player (line n, or its first 16 bytes normalised) becomes the whisper partner.
  void TalkToLinePlayer(int32_t line);
  void TalkToLinePlayer2(int32_t line);

  uint8_t Mode = 0;
  uint8_t LineHeight = 0;
  uint8_t TitleTop = 30;
  uint8_t SubtitleTop = 65;
  uint8_t TitleLeft = 0;
  uint8_t SubtitleLeft = 0;
  uint8_t NoteLeft = 0;
  uint8_t LineLeft = 0;  // 0: each line centred
  uint16_t LineColor = 31;
  uint16_t TitleColor = 31;
  uint16_t SubtitleColor = 0;
  uint16_t NoteColor = 0;
  uint16_t NoteTop = 65;
  uint16_t Context16 = 0;
  int16_t TextTop = 0;
  int16_t HoverLine = -1;
  int32_t ChosenLine = -1;
  bool LargeTitle = false;
  bool HoverHighlight = true;
  bool Shown = false;
  bool CloseOnChoose = true;
  bool CloseOnRightChoose = true;
  std::string Title;
  std::string Subtitle;
  std::string Note;
  std::string BackPictureName;
  std::vector<int32_t> LineLefts;
  ListProcedure OnChoose;
  ListProcedure OnRightChoose;
  TNotifyEvent OnOk;
  TNotifyEvent OnCancel;
  ListProcedure OnHover;
  std::vector<int32_t> Values;
  std::vector<int32_t> Values2;
  std::vector<int32_t> Values3;
  std::vector<std::string> Texts2;
  std::vector<std::string> Lines;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  TVorn_ScrollBar* ScrollBar = nullptr;
  uint32_t Context = 0;
  int32_t Context2 = 0;
  uint32_t Context3 = 0;
  uint32_t Context4 = 0;
  std::array<uint16_t, 500> LineWords{};
  std::array<ListItemSlot, 500> LineSlots{};
  std::array<ListItemSlot, 500> LineSlots2{};
  std::array<ListItemSlot, 300> TipItems{};
  bool LockLines = false;
  std::array<bool, 10> LineLocked{};
  uint8_t SpecialView = 0;  // 0 none, 1 zone colours, 2 tab row
  uint8_t ChosenTab = 0;
  std::string RawListText;
  std::array<std::array<std::string, 2>, 100> ServerPairs;
  std::string ServerText;
  std::unique_ptr<TValentNotePop> NotePop;
  bool TipPending = false;
  uint32_t TipSince = 0;
  int32_t TipLine = -1;
  bool ItemTips = false;
  std::array<uint32_t, 3> LineIds{};

 private:
  // The screen rectangle of line `index` drawn in row `row`.
  Rect LineRect(size_t index, int32_t row) const;
  // The rows on show and the line index of a row.
  int32_t FirstRow() const;
  int32_t RowEnd() const;
  size_t LineOfRow(int32_t row) const;
  // The line under (x, y), or -1.
  int32_t LineAt(int32_t x, int32_t y) const;
  bool TabAt(int32_t x, int32_t y, uint8_t& tab) const;
  void DrawLines(Twb_MenuHandler& handler, int32_t& tipLine);
  void DrawTabs() const;
  void UpdateItemTip(Twb_MenuHandler& handler, int32_t tipLine);
  // Runs a procedure after closing the list when `closeFirst` says so.
  void Choose(const ListProcedure& procedure, bool closeFirst);
};

inline Global<TVorn_Form> SelectionList;
