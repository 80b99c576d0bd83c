// The message window: the notice strip through which the client tells the player anything, and
// the 200-line log of chat and server lines with their channel colours, item links and speakers;
// its three display modes, resizing, scrolling and mouse answers. The second message window
// stays a stand-in until its own subsystem is built.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/item_links.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_ScrollButton;

// The longest prefix of at most n bytes that ends on a whole character; empty for n <= 0.
std::string CutToColumns(const std::string& text, int32_t n);
// The advanced skill (1..10) a work tool code stands for; 0 for any other code.
int32_t HighSkillToolSlot(int16_t toolCode);

class Twb_NoteForm : public Twb_Form {
 public:
  static constexpr size_t kCapacity = 200;
  static constexpr size_t kHistoryBytes = 90;
  static constexpr size_t kLinksPerLine = 4;
  static constexpr int32_t kNoticeColours = 5;
  static constexpr int32_t kTextLeft = 20;  // the strip and the log rows, from the left edge

  struct NoticeEntry {
    std::string text;
    uint16_t tag = 0;  // gap x 256 + colour
  };
  // A part of the strip as it is drawn: pixels from the strip's left, the text, its colour.
  struct NoticePiece {
    int32_t offset = 0;
    std::string text;
    uint8_t colour = 0;
    bool operator==(const NoticePiece&) const = default;
  };
  // A link shown in a display line; an empty text marks an unused slot.
  struct LinkHotspot {
    std::string text;
    ItemLinkRef ref;
    int32_t offset = 0;  // pixels from the line's start
  };
  struct LogLine {
    std::string text;  // as shown, the links expanded
    uint8_t channel = 0;
    int32_t speaker = -1;
    int32_t message = 0;  // the History entry the line came from
    std::array<LinkHotspot, kLinksPerLine> links{};
  };
  // A link of the message being added: its shown text, where it stands in the expanded text
  // and where its marker stood in the text as given.
  struct MessageLink {
    std::string text;
    uint16_t item = 0;
    int32_t expandedAt = 0;
    int32_t rawAt = 0;
  };

  Twb_NoteForm();

  // ---- The notice strip and the log ----
  // Colours above 4 draw as colour 0.
  void AddNotice(const std::string& text, int32_t colour);
  // Moves the strip by at most one character and draws it.
  void TickNotices();
  // What the strip shows now, cut at its right edge.
  std::vector<NoticePiece> NoticePieces() const;
  // With the link check only the links announced by the current chat line are shown; the
  // others vanish with their five bytes.
  void AddLogLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker);
  // Empties the log and the message history; the notice strip runs on.
  void ClearLog();
  void ShowFriendOnline(int32_t playerId, uint8_t online);
  // The right-clicked speaker joins the refused talkers or the friends, and both the per-role
  // list and the role's contact file; the right-clicked line's message goes to the clipboard.
  void RefuseSpeaker();
  void SaveFriendList();
  void CopyMessage();
  // The text with at most five links shown as their item names; fills CurrentLinks.
  std::string ExpandItemLinks(const std::string& text, bool linkCheck);
  // Where the message of the expanded text E splits, as an offset into the text as given; 0
  // for no split. A link never straddles the split.
  int32_t ChatWrapPoint(const std::string& expanded) const;
  int32_t PlainWrapPoint(const std::string& raw) const;
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void ThumbMoved();
  void PlaceScrollThumb();

  // ---- The window ----
  int32_t GetKind() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;
  // The window's height as a 32-bit value.
  void LoadFromStream(WidgetReader& stream) override;
  void SaveToStream(std::string& stream) const override;
  Point GetClientOrigin() const override { return {Left, Top}; }

  // Mode 1 -> 2 -> 3 -> 1; in a battle mode 2 is skipped and the background flag kept.
  void CycleDisplayMode();
  void ClearButtonClick();
  // Drawn after all windows: the notice strip while the background is off.
  void DrawNoticesOverlay();
  // The system menu's screen-dialogue switch.
  void SetScreenDialogue(bool on);
  // A chat line was sent: the chat shows again as at the window's creation.
  void ShowChatAgain();
  // The row under the mouse, -1 outside the rows.
  int32_t RowAtMouse() const;
  // The display line a row shows, -1 for none; hidden system lines take no row.
  int32_t LineOfRow(int32_t row) const;
  void DrawLog();

  // Geometry, fixed at creation except the rows.
  int32_t CharWidth = 8, CharHeight = 15;
  int32_t Columns = 0;  // W: bytes per strip and log line
  int32_t Rows = 0;     // R: visible log rows

  std::deque<NoticeEntry> NoticeQueue;
  int32_t ScrollPosition = 0;
  uint32_t StepStart = 0;
  uint8_t StepTime = 100;

  std::deque<LogLine> Lines;
  int32_t FirstShown = 0;
  std::deque<std::string> History;  // each message's first 90 bytes
  uint8_t CurrentLinkCount = 0;
  std::array<MessageLink, kMaxItemRefs> CurrentLinks{};
  ItemLinkSet AnnouncedLinks;

  uint8_t DisplayMode = 1;
  bool BackgroundOn = false;
  bool LogShown = true;
  uint8_t ResizeKind = 2;  // 1 the top edge moved last, 2 the bottom edge
  bool Resizing = false;
  int32_t CutOffset = 10;  // rows of the 368-row background hidden

  bool LinkHovered = false, PopupPending = false, MouseIn = false, RightClickPending = false;
  int32_t HoverLine = 0, HoverLink = 0, HoverX = 0, HoverY = 0;
  int32_t RightClickedLine = -1, RightClickedSpeaker = -1;

  int32_t Background = -1, Track = -1;
  Twb_Button* ModeButton = nullptr;
  Twb_Button* ClearButton = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  // Where each marker of the current message went: its place in the expanded text, the length
  // it took there (0 when it vanished) and its place in the text as given.
  struct Replacement {
    int32_t expandedAt, expandedLength, rawAt;
  };
  void AppendLine(const std::string& raw, uint8_t channel, bool linkCheck, int32_t speaker);
  std::string ExpandLineLinks(const std::string& raw, bool linkCheck, LogLine& line) const;
  // The raw offset of an expanded offset that lies outside every link.
  int32_t RawOffset(int32_t expanded) const;
  void DrawRow(int32_t index, int32_t row, int32_t x, int32_t y);
  void DrawRowLinks(const LogLine& line, int32_t lineIndex, bool highlighted, int32_t x, int32_t y);
  void SetHeightFromCut();
  void Remind();
  void DrawSkillProgress();

  std::vector<Replacement> replacements_;
  uint32_t reminderStart_ = 0;
  bool reminderArmed_ = false;
};

inline Global<Twb_NoteForm> NoteForm;
