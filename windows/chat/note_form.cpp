// The message window as the player sees and uses it: its display modes, its background and
// scroll track, the log rows in their channel colours with hovered item links, resizing by
// either edge, and the clicks on a speaker.
#include "windows/chat/note_form.h"

#include <algorithm>

#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "ui/widget_stream.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_form.h"
#include "windows/chat/talk_target.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kLogY = 32;
constexpr int32_t kGripHeight = 10;
constexpr int32_t kFullHeight = 368;  // the background picture's height
constexpr uint16_t kWindowColour = 0x001F;
constexpr uint16_t kLinkColour = 0xFFE0;

struct Colours {
  uint16_t text, back;
};

bool IsNoticeChannel(uint8_t channel) {
  return channel >= 10 && channel <= 12;
}

// The colour a chat channel's text is drawn in.
uint16_t ChannelColour(uint8_t channel) {
  // The per-role slot of each channel 0..16, or -1 for a fixed colour.
  static constexpr int8_t kSlots[17] = {-1, 0, -1, 1, 3, 4, 5, 2, -1, 6, -1, -1, -1, 6, -1, 7, -1};
  // Read only where kSlots holds -1, so the zeros at the other channels are fillers. Channel 2
  // takes 0xFFE0 from here, while channel 3 takes the role's slot 1; channels 9 and 13 share slot
  // 6.
  static constexpr uint16_t kFixed[17] = {0x07EB, 0, 0xFFE0, 0, 0, 0,      0, 0,     0xF816,
                                          0,      0, 0,      0, 0, 0xFFE0, 0, 0x07E0};
  // Has to come before the lookups, as both tables end at channel 16.
  if (channel > 16) return kLinkColour;
  return kSlots[channel] >= 0 ? Reach<ShellPort>().ChannelColour(kSlots[channel]) : kFixed[channel];
}

// The notice channels' own text and box colours, drawn outlined.
Colours NoticeChannelColours(uint8_t channel) {
  switch (channel) {
    case 10:
      return {0xFFE0, 0xF800};
    case 11:
      return {0x07E0, 0x001F};
    // DrawRow asks only for channels 10 to 12, so this is channel 12.
    default:
      return {0x07FF, 0xF800};
  }
}

Twb_Button* MakeNoteButton(Twb_GrBasic* parent, const char* picture, int32_t x, int32_t y,
                           TNotifyEvent action) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(x, y, 12, 12);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(action);
  return button;
}

}  // namespace

Twb_NoteForm::Twb_NoteForm() {
  SetBounds(0, 64, 280, kFullHeight);
  SetBorderWidth(8);
  // At creation this gives (280 - 32) / 8 = 31 columns and (368 - 44) / 16 = 20 rows; each row is
  // one pixel higher than its characters.
  Columns = (Width - 32) / CharWidth;
  Rows = (Height - 44) / (CharHeight + 1);
  Background = FindKitPicture("add015");
  Track = FindKitPicture("scr004");
  ModeButton = MakeNoteButton(this, "scr009", 0, 4, [this] { CycleDisplayMode(); });
  // Sits above the window's top edge; Draw puts the letter "c" over it.
  ClearButton = MakeNoteButton(this, "scr009", 0, -23, [this] { ClearButtonClick(); });
  UpButton = MakeNoteButton(this, "scr007", 0, 20, [this] { ScrollUp(); });
  DownButton = MakeNoteButton(this, "scr008", 0, Height - 32, [this] { ScrollDown(); });
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(1, 36, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetMin(36);
  // The thumb's travel follows the height, here 36 to 322, so SetHeightFromCut has to set its end
  // again.
  Thumb->SetMax(Height - 46);
  Thumb->OnMove = [this] { ThumbMoved(); };
}

// ---- Modes and switches ----

void Twb_NoteForm::CycleDisplayMode() {
  const bool battle = Reach<ScenePort>().SceneMode() == kBattleSceneMode;
  DisplayMode = DisplayMode == 1 ? (battle ? 3 : 2) : DisplayMode == 2 ? 3 : 1;
  // Outside a battle the background is on in mode 2 alone. Going on to mode 3 turns it off, and
  // DrawRow then leaves out all but the notice channels.
  if (!battle) BackgroundOn = DisplayMode == 2;
}

void Twb_NoteForm::ClearButtonClick() {
  ClearLog();
  AddNotice("荧幕对话清除", 0);
}

void Twb_NoteForm::DrawNoticesOverlay() {
  // Paint ticks the strip while the background is on. The opposite test here keeps a frame from
  // moving and drawing it twice.
  if (!BackgroundOn) TickNotices();
}

void Twb_NoteForm::SetScreenDialogue(bool on) {
  LogShown = BackgroundOn = on;
}

void Twb_NoteForm::ShowChatAgain() {
  DisplayMode = 1;
  LogShown = true;
}

// ---- Rows ----

int32_t Twb_NoteForm::RowAtMouse() const {
  if (!MenuHandler) return -1;
  const int32_t dx = MenuHandler->MouseX - Left - kTextLeft;
  const int32_t dy = MenuHandler->MouseY - Top - kLogY;
  if (dx < 0 || dx >= Columns * CharWidth || dy < 0 || dy >= Rows * (CharHeight + 1)) return -1;
  // The spacing pixel belongs to the row above it: with 16 pixels a row, a dy of 35 is row 2.
  return dy / (CharHeight + 1);
}

int32_t Twb_NoteForm::LineOfRow(int32_t row) const {
  if (row < 0) return -1;
  const bool systemShown = Reach<ShellPort>().ShowSystemMessages();
  const int32_t end = FirstShown + std::min<int32_t>(Rows, int32_t(Lines.size()) - FirstShown);
  for (int32_t line = std::max(FirstShown, 0); line < end; ++line) {
    if (!systemShown && Lines[size_t(line)].channel == 12) continue;
    if (row-- == 0) return line;
  }
  return -1;
}

// ---- Drawing ----

void Twb_NoteForm::Paint() {
  if (BackgroundOn) {
    // Both cases hide a band of the picture but keep a 10-row border at each end; the edge moved
    // last decides where the band lies. At height 310 (CutOffset 68), a moved top edge draws rows
    // 0-9 and then 68-367, a moved bottom edge rows 0-299 and then 358-367.
    if (ResizeKind == 1) {
      DrawKitPictureRect(Background, Left, Top, Rect{0, 0, Width, kGripHeight}, true);
      DrawKitPictureRect(Background, Left, Top + kGripHeight,
                         Rect{0, kFullHeight - Height + kGripHeight, Width, kFullHeight}, true);
    } else {
      DrawKitPictureRect(Background, Left, Top, Rect{0, 0, Width, kFullHeight - CutOffset}, true);
      DrawKitPictureRect(Background, Left, Top + kFullHeight - CutOffset,
                         Rect{0, kFullHeight - kGripHeight, Width, kFullHeight}, true);
    }
  }
  // The track's length is Height - 80, so it ends at Top + Height - 36, where the 8-row end piece
  // on the next line joins it.
  DrawKitPictureRect(Track, Left + 1, Top + 44, Rect{0, 0, 10, Height - 80}, true);
  DrawKitPictureRect(Track, Left + 1, Top + Height - 36, Rect{0, 288, 10, 296}, true);
  if (BackgroundOn) TickNotices();
  if (LogShown) DrawLog();
  DrawSkillProgress();

  if (!MenuHandler) return;
  // Runs after DrawLog, which finds the hovered link and drops a stale one. Clearing PopupPending
  // opens the pop-up once per hover instead of on each frame.
  if (LinkHovered && PopupPending) {
    const LogLine& line = Lines[size_t(HoverLine)];
    ShowItemRef(line.links[size_t(HoverLink)].ref, HoverX, MenuHandler->MouseY);
    PopupPending = RightClickPending = false;
  } else if (MouseIn && LinkHovered) {
    const LinkHotspot& link = Lines[size_t(HoverLine)].links[size_t(HoverLink)];
    const int32_t mx = MenuHandler->MouseX, my = MenuHandler->MouseY;
    const int32_t right = HoverX + int32_t(link.text.size()) * CharWidth;
    // Once the mouse is off the link's box the next link may open its pop-up. A pending right
    // click keeps the present pop-up, which may be the name pop-up opened by that click.
    if (mx < HoverX || mx >= right || my < HoverY || my >= HoverY + CharHeight) {
      LinkHovered = false;
      PopupPending = true;
      if (!RightClickPending) MenuHandler->SetPopup(nullptr);
    }
  }
}

void Twb_NoteForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Tested after Paint, which updates LinkHovered. With the background off, the window claims the
  // mouse only while a link is hovered.
  if ((BackgroundOn || LinkHovered) && MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  // Drawn after the children so that the letter lies on top of the clear button.
  DrawKitText(0, Left + 1, Top - 19, 1, "c", 16, 16, 0, 0x528A, 0);
  Remind();
}

void Twb_NoteForm::DrawLog() {
  // A link hovered in a line that has since scrolled away or been dropped is forgotten.
  if (LinkHovered && size_t(HoverLine) >= Lines.size()) LinkHovered = false;
  // LineOfRow gives -1 past the last row to show, which is what ends the loop.
  for (int32_t row = 0;; ++row) {
    const int32_t index = LineOfRow(row);
    if (index < 0) break;
    DrawRow(index, row, Left + kTextLeft, Top + kLogY + row * (CharHeight + 1));
  }
}

void Twb_NoteForm::DrawRow(int32_t index, int32_t row, int32_t x, int32_t y) {
  const LogLine& line = Lines[size_t(index)];
  const uint8_t channel = line.channel;
  const bool underMouse = BackgroundOn && row == RowAtMouse();
  const bool notice = IsNoticeChannel(channel);
  const int32_t width = Width;
  // Notice channels are drawn in each display mode, without highlight or links, and so are handled
  // before the mode is tested.
  if (notice) {
    const Colours c = NoticeChannelColours(channel);
    DrawKitText(0, x, y, 0, line.text, CharHeight, width, c.back, c.text, 1);
    return;
  }
  // Mode 3 shows chat rows only over the background, and there leaves out the row under the mouse.
  if (DisplayMode == 3 && (!BackgroundOn || underMouse)) return;
  const bool highlighted = underMouse && DisplayMode != 3;
  if (highlighted) {
    // Channels 14 and 16 swap their text and box colours under the mouse; the other channels keep
    // their text colour and gain a box in the window colour.
    const Colours c = channel == 14   ? Colours{0x001F, 0xFFE0}
                      : channel == 16 ? Colours{0x001F, 0x07E0}
                                      : Colours{ChannelColour(channel), kWindowColour};
    DrawKitText(0, x, y, 0, line.text, CharHeight, width, c.back, c.text, 0);
  } else if (channel == 14) {
    DrawKitText(0, x, y, 0, line.text, CharHeight, width, kWindowColour, 0xFFE0, 1);
  } else if (channel == 16) {
    DrawKitText(0, x, y, 0, line.text, CharHeight, width, kWindowColour, 0x07E0, 0);
  } else {
    DrawKitText(0, x, y, 1, line.text, CharHeight, width, 0, ChannelColour(channel), 0);
  }
  // The row's text already holds the link names; they are drawn a second time on top, in the link
  // colour.
  if (DisplayMode != 3) {
    DrawRowLinks(line, index, highlighted, x, y);
  }
}

// Draws the links of one row and looks for the one under the mouse. The hit's line, slot and
// position are kept for Paint, which opens the pop-up and later tests whether the mouse has left
// the link. A newly found link gets its hover colours from the next frame on.
void Twb_NoteForm::DrawRowLinks(const LogLine& line, int32_t lineIndex, bool highlighted, int32_t x,
                                int32_t y) {
  const bool hoveredHere = LinkHovered && HoverLine == lineIndex;
  // While one link is hovered no other is looked for; Paint has to release it first.
  const bool testMouse =
      !LinkHovered && MenuHandler && LineOfRow(RowAtMouse()) == lineIndex && RowAtMouse() >= 0;
  for (size_t k = 0; k < kLinksPerLine; ++k) {
    const LinkHotspot& link = line.links[k];
    if (link.text.empty()) continue;
    const int32_t lx = x + link.offset;
    if (hoveredHere && HoverLink == int32_t(k)) {
      DrawKitText(0, lx, y, 0, link.text, CharHeight, Width, highlighted ? 0x0015 : kWindowColour,
                  kLinkColour, 0);
      continue;
    }
    DrawKitText(0, lx, y, highlighted ? 0 : 1, link.text, CharHeight, Width,
                highlighted ? kWindowColour : 0, kLinkColour, 0);
    // testMouse was taken before the loop, so LinkHovered is tested again to stop at the first
    // hit.
    if (!testMouse || LinkHovered) continue;
    const int32_t mx = MenuHandler->MouseX, my = MenuHandler->MouseY;
    // The width is counted in bytes, as a two-byte character fills two columns: a name of 10 bytes
    // is 80 pixels wide.
    const int32_t right = lx + int32_t(link.text.size()) * CharWidth;
    if (mx >= lx && mx < right && my >= y && my < y + CharHeight) {
      LinkHovered = true;
      HoverLine = lineIndex;
      HoverLink = int32_t(k);
      HoverX = lx;
      HoverY = y;
    }
  }
}

// ---- Input ----

int32_t Twb_NoteForm::GetKind() {
  if (!MenuHandler) return Kind;
  const int32_t y = MenuHandler->MouseY;
  // The same 10-pixel bands in which MouseDown starts a resize, so the two must be changed
  // together.
  return y < Top + kGripHeight || y >= Top + Height - kGripHeight ? -7 : Kind;
}

void Twb_NoteForm::MouseEnter() {
  // Arms the pop-up for the first link the mouse meets. MouseLeave clears both flags again.
  if (!PopupPending) PopupPending = MouseIn = true;
}

void Twb_NoteForm::MouseLeave() {
  LinkHovered = PopupPending = MouseIn = false;
  if (!RightClickPending && MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Twb_NoteForm::DblClick() {
  if (MaskedChatMode()) return;
  const int32_t line = LineOfRow(RowAtMouse());
  if (line < 0) return;
  const int32_t speaker = Lines[size_t(line)].speaker;
  // Lines without a speaker hold -1, and ids below 1 are not taken as a talk target.
  if (speaker >= 1) TakeTalkTarget(speaker);
}

void Twb_NoteForm::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (MaskedChatMode()) return;
  const int32_t line = LineOfRow(RowAtMouse());
  if (line >= 0 && MenuHandler) {
    // Line and speaker are kept because the mouse has moved on to the pop-up by the time
    // RefuseSpeaker, SaveFriendList or CopyMessage needs them.
    RightClickedLine = line;
    RightClickedSpeaker = Lines[size_t(line)].speaker;
    Reach<ChatPort>().OpenNamePopup(MenuHandler->MouseX, MenuHandler->MouseY - 20);
  }
  RightClickPending = true;
}

void Twb_NoteForm::MouseDown(TShiftState, int32_t, int32_t y) {
  if (y < Top + kGripHeight) {
    // ResizeKind outlives the drag, as Paint goes on using it to choose the hidden part of the
    // background.
    ResizeKind = 1;
    Resizing = true;
  } else if (y >= Top + Height - kGripHeight) {
    ResizeKind = 2;
    Resizing = true;
  }
}

void Twb_NoteForm::MouseUp(TShiftState, int32_t, int32_t) {
  Resizing = false;
  Reach<KitPort>().SetCursorCarrying(false, false);
}

void Twb_NoteForm::MouseDrag(TShiftState, int32_t, int32_t y) {
  if (!Resizing) return;
  if (ResizeKind == 1) {
    // The values let through, 74 to 342, give a CutOffset of 10 to 278 and so heights of 368 down
    // to 100. Top grows as Height shrinks, which puts the bottom edge at 442 for each of them.
    if (y <= 73 || y > 342) return;
    CutOffset = y - 64;
    Top = y;
  } else {
    // Here the height becomes y - Top + 10, from 110 to 368: at y = Top + 200 CutOffset is 168 and
    // the height 210, so the edge lies a grip's height below the mouse.
    if (y < Top + 100 || y > Top + 358) return;
    CutOffset = Top + kFullHeight - y;
  }
  SetHeightFromCut();
}

// CutOffset is the source and Height follows from it, so callers set CutOffset first. Rows, the
// down button and the thumb's end are then taken from the new Height: a CutOffset of 100 gives
// height 278 and 14 rows. Columns stay, as the width does not change.
void Twb_NoteForm::SetHeightFromCut() {
  Height = kFullHeight + kGripHeight - CutOffset;
  Rows = (Height - 44) / (CharHeight + 1);
  DownButton->Top = Height - 32;
  Thumb->SetMax(Height - 46);
  PlaceScrollThumb();
}

void Twb_NoteForm::LoadFromStream(WidgetReader& stream) {
  // The value is read before it is judged, so a rejected height is still consumed from the stream.
  const int32_t height = stream.I32();
  // Only the heights resizing can give; another keeps the window as it is.
  if (height < 100 || height > kFullHeight) return;
  // Inverts SetHeightFromCut: a height of 300 gives a CutOffset of 78, from which 300 is computed
  // again.
  CutOffset = kFullHeight + kGripHeight - height;
  SetHeightFromCut();
}

void Twb_NoteForm::SaveToStream(std::string& stream) const {
  WriteI32(stream, Height);
}
