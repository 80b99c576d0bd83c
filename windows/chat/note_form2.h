// The second message window in the bottom-right corner of the game screen: the server's
// announcements, at most 100 lines wrapped to its width, scrolled with two arrows and a thumb,
// made taller by dragging its top edge, with a clear button and a one-line strip above the
// lines in which queued short notices run from right to left.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

class Twb_NoteForm2 : public Twb_Form {
 public:
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kLowestTop = 402, kHighestTop = 492;
  static constexpr int32_t kStripColours = 5;

  struct LogLine {
    std::string text;
    uint8_t channel = 0;
    int32_t speaker = -1;
  };
  struct Notice {
    std::string text;
    uint16_t object = 0;  // indent x 256 + colour index
    int32_t Indent() const { return object >> 8; }
    uint8_t Colour() const { return uint8_t(object & 0xFF); }
  };
  // A part of the strip as it is drawn: pixels from the strip's left, the text, its colour.
  struct StripPiece {
    int32_t offset = 0;
    std::string text;
    uint8_t colour = 0;
    bool operator==(const StripPiece&) const = default;
  };

  Twb_NoteForm2();

  int32_t GetKind() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  // The stream holds the window's height alone, four bytes; a height the window cannot take
  // is left out with a log line.
  void LoadFromStream(WidgetReader& stream) override;
  void SaveToStream(std::string& stream) const override;
  Point GetClientOrigin() const override { return {Left, Top + TitleHeight}; }

  // ---- The log ----
  // Wraps the text to the window (four columns less on the notice channels above 9); the
  // pieces after the first are indented and carry no speaker. The view follows the new lines
  // only when the end of the log was in view.
  void AddLogLine(const std::string& text, uint8_t channel, int32_t speaker);
  void ClearLog();
  // The number of bytes of the text's first piece when it is longer than n bytes; 0 when it
  // fits. A piece never splits a double-byte character.
  static int32_t WrapLength(const std::string& text, int32_t n);

  // ---- The strip ----
  // Colour indexes above 4 run as colour 0.
  void AddNotice(const std::string& text, int32_t colour);
  // Moves the strip by at most one character and draws it.
  void TickNotices();
  std::vector<StripPiece> StripPieces() const;

  // ---- Geometry and scrolling ----
  void SetFontMode(uint8_t mode);
  // The y of a row inside the window; -1 for a row that is not shown.
  int32_t RowTop(int32_t row) const;
  int32_t RowUnderMouse() const;
  void DrawLines();
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void UpdateThumb();
  void ThumbReleased();
  void ClearClicked();
  // Takes the top edge to y (402..492; other values are ignored) and the height to the screen's
  // bottom.
  void MoveTopTo(int32_t y);

  int32_t TrackPicture = -1;
  uint32_t NoticeSince = 0;
  std::deque<Notice> Notices;
  int32_t NoticePos = 0;
  bool ShowNotices = true;
  bool ShowLines = true;
  int32_t TopLine = 0;
  int32_t LineCount = 0;
  int32_t Capacity = kCapacity;
  int32_t Columns = 0;
  int32_t VisibleRows = 0;
  uint8_t FontMode = 0;
  int32_t CharWidth = 8;
  int32_t RowHeight = 15;
  std::deque<LogLine> Lines;  // oldest first, at most Capacity
  int32_t TextLeft = 20;
  int32_t NoticeTop = 10;
  bool Resizing = false;
  uint8_t NoticeStep = 100;
  Twb_Button* ClearButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  // Fired after the top edge moved: the control bar keeps its two message-window buttons at
  // (761, Top - 657) and (743, Top - 652).
  TNotifyEvent OnTopMoved;

 private:
  void AppendLine(const std::string& text, uint8_t channel, int32_t speaker);
  void RecountRows();
  // Whether the point lies in the ten-pixel band below the edge, over the window's width.
  bool InEdgeBand(int32_t x, int32_t y, int32_t edge) const;
};

inline Global<Twb_NoteForm2> NoteForm2;
