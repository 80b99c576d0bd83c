/*
 * Edits text kept in two forms: RawText, where an item link is a run starting with a zero byte,
 * and DisplayText, where that run is replaced by the item's name in brackets. Caret and RawCaret
 * mark the same place in each and must move together. Typed bytes and keys change the raw text,
 * the display is rebuilt from it, and ViewColumn, the caret's cell within the visible part, is
 * then adjusted. Painting cuts out the visible slice from Caret and ViewColumn. AlignMode 2
 * anchors the text at its right edge; other values anchor it at the left.
 */
#include "ui/wb_edit.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "base/gb_big5.h"
#include "base/item_table.h"
#include "gfx/simplified_chinese.h"
#include "platform/keys.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/markup.h"

namespace {

constexpr uint16_t kLinkColour = 0xFFE0;
constexpr uint32_t kEditBlinkMs = 250;
constexpr int32_t kPasswdBlinkPaints = 6;

// Removes up to `count` bytes at `at`, never past the text.
void EraseAt(std::string& text, int32_t at, int32_t count) {
  // Negative arguments count as 0. With 5 bytes of text, erasing 4 at position 3 removes the last
  // 2.
  const size_t from = std::min(size_t(std::max(at, 0)), text.size());
  text.erase(from, std::min(size_t(std::max(count, 0)), text.size() - from));
}

void InsertAt(std::string& text, int32_t at, const std::string& what) {
  // A position before the text inserts at the front, one past it at the end; std::string::insert
  // would throw for the latter.
  text.insert(std::min(size_t(std::max(at, 0)), text.size()), what);
}

// The stored digits as a number; digits past the 32-bit range saturate. False when the text is
// not a whole decimal number.
bool ReadNumber(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Clamping after each digit keeps the product far inside 64 bits however long the text is.
    value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
  }
  return true;
}

}  // namespace

Twb_Editor::Twb_Editor(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  // -1 stands for no picture; Paint and Draw test for it.
  Picture = -1;
  TextColor = 0x07E0;
  FontColor = 0xFFFF;
  BackColor = 0;
  CaretPicture = FindKitPicture("crt003");
}

void Twb_Editor::SetFontSize(uint8_t size) {
  // The layout is not recalculated here, so set the font before the bounds.
  FontSize = size;
  GetFontCellSize(size, CharWidth, CharHeight);
}

void Twb_Editor::SetMaxLength(int32_t n) {
  if (n < 0) return;
  MaxLength = n;
  // 0 switches the limit off and a negative length changes nothing. Text already stored is not
  // shortened.
  MaxLengthOn = n > 0;
}

std::string Twb_Editor::BuildDisplayText(const std::string& raw) {
  std::string display = raw;
  LinkCount = 0;
  Links = {};
  // At most five links are converted; later runs stay as stored.
  size_t at = 0;
  // Replaces runs from left to right. "ab", a run and "c" become "ab【name】c" with Position 2.
  while (LinkCount < kMaxItemLinks && (at = display.find('\0', at)) != std::string::npos) {
    TItemLinkRecord& link = Links[LinkCount++];
    // The record is already counted here, but its empty Name makes the caret and paint loops pass
    // over it.
    if (display.size() - at < kItemLinkSize) break;  // the run is cut short: it stays as stored
    for (size_t i = 0; i < link.Code.size(); ++i) link.Code[i] = uint8_t(display[at + 1 + i]);
    // The id is stored low byte first: 0x34, 0x12 gives 0x1234.
    const uint16_t id = uint16_t(link.Code[0] | link.Code[1] << 8);
    uint16_t index = 0;
    const ItemDef& item = GetItemDef(id, index);
    if (index > 30000) {
      link = {};
      break;
    }
    char name[64];
    std::snprintf(name, sizeof name, "【%s】", item.Name().c_str());
    link.Name = name;
    // Earlier runs are already replaced, so this is an offset into the finished display text. The
    // search then resumes behind the inserted name.
    link.Position = uint16_t(at);
    display.replace(at, kItemLinkSize, link.Name);
    at += link.Name.size();
  }
  MoreLinksAllowed = LinkCount < kMaxItemLinks;
  HasLinks = LinkCount != 0;
  return display;
}

void Twb_Editor::RebuildDisplay() {
  DisplayText = BuildDisplayText(RawText);
  // Both lengths are cached, so each change of RawText has to end here or set them itself.
  DisplayLength = int32_t(DisplayText.size());
  RawLength = int32_t(RawText.size());
}

void Twb_Editor::SetText(const std::string& text) {
  RawText = text;
  RebuildDisplay();
  MoveEnd();
}

void Twb_Editor::Clear() {
  RawText.clear();
  DisplayText.clear();
  DisplayLength = RawLength = 0;
  LinkCount = 0;
  HasLinks = InLink = false;
  MoreLinksAllowed = true;
  Links = {};
  // Returns both carets to 0 and the view to its starting column.
  Layout();
}

Twb_GrBasic& Twb_Editor::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  Layout();
  return *this;
}

Twb_Editor& Twb_Editor::SetLeft(int32_t value) {
  Twb_GrBasic::SetLeft(value);
  Layout();
  return *this;
}

Twb_Editor& Twb_Editor::SetTop(int32_t value) {
  Twb_GrBasic::SetTop(value);
  Layout();
  return *this;
}

void Twb_Editor::Layout() {
  const int32_t captionWidth = int32_t(Caption.size()) * CharWidth + 4;
  CaptionX = Left + 2;
  // With width 140, no caption and 8-pixel characters, 134 pixels remain: 16 cells and 6 left
  // over.
  const int32_t room = Width - captionWidth - 2;
  VisibleCells = room / CharWidth;
  const int32_t rest = room % CharWidth + 2;
  if (AlignMode == 2) {
    // TextX is the right end of the text here and its left start in the other branch. In the
    // example above it is Left + 132, so 16 cells again begin at Left + 4.
    TextX = Left + Width - rest;
    Caret = DisplayLength;
    RawCaret = RawLength;  // the same place in the stored text
    ViewColumn = VisibleCells;
  } else {
    TextX = Left + captionWidth;
    // The caret goes back to the start even when text is kept, so moving or resizing a
    // left-aligned editor loses the caret position.
    Caret = RawCaret = ViewColumn = 0;
  }
  TextY = CaptionY = Top + (Height - CharHeight) / 2;
}

// Tells whether the 1-based byte n finishes a character; places outside the text count as
// boundaries.
bool Twb_Editor::EndsCharAt(int32_t n) const {
  if (n < 1 || n > DisplayLength) return true;
  // Walks from the start because a trail byte may also be 0x80 or more and cannot be told from a
  // lead byte alone. For "a" plus a two-byte character, n = 1 and n = 3 give true and n = 2 gives
  // false.
  int32_t i = 1;
  while (i < n) i += uint8_t(DisplayText[size_t(i - 1)]) >= 0x80 ? 2 : 1;
  return i != n || uint8_t(DisplayText[size_t(n - 1)]) < 0x80;
}

int32_t Twb_Editor::SizeBefore(int32_t caret) {
  if (caret == 0 || caret > DisplayLength) return 0;
  // If the byte before the last one does not finish a character, the caret stands behind a
  // two-byte one.
  int32_t size = EndsCharAt(caret - 1) ? 1 : 2;
  InLink = false;
  for (int32_t i = 0; i < LinkCount && HasLinks; ++i) {
    const int32_t length = int32_t(Links[size_t(i)].Name.size());
    const int32_t position = Links[size_t(i)].Position;
    // True for a caret just behind a link name, which then counts as one step. InLink tells the
    // caller to move RawCaret by the stored run's size instead, so it must be read before the next
    // size query.
    if (length > 0 && position < caret - 1 && caret - 1 < position + length) {
      InLink = true;
      size = length;
      break;
    }
  }
  return caret < 0 ? 0 : size;
}

int32_t Twb_Editor::SizeAfter(int32_t caret) {
  if (caret < 0 || caret >= DisplayLength) return 0;
  int32_t size = EndsCharAt(caret + 1) ? 1 : 2;
  InLink = false;
  for (int32_t i = 0; i < LinkCount && HasLinks; ++i) {
    const int32_t length = int32_t(Links[size_t(i)].Name.size());
    const int32_t position = Links[size_t(i)].Position;
    // The mirror case: a caret standing right before a link name takes the whole name as one step.
    if (length > 0 && position < caret + 1 && caret + 1 < position + length) {
      InLink = true;
      size = length;
      break;
    }
  }
  return size;
}

int32_t Twb_Editor::ScrollBack() {
  // Keeps about five cells before the caret in view; 4 is used when 5 would cut a character at the
  // right edge.
  if (AlignMode == 2) return EndsCharAt(Caret + VisibleCells - 5) ? 5 : 4;
  if (Caret <= 4) return Caret;
  // Shows four cells before the caret, or three when the fourth is the second half of a character.
  return EndsCharAt(Caret - 4) ? 4 : 3;
}

int32_t Twb_Editor::ScrollForward() {
  if (AlignMode == 2) {
    // Near the end of the text the view is set so that its last cell shows the last byte.
    if (Caret >= DisplayLength - 4) return VisibleCells - DisplayLength + Caret;
    return EndsCharAt(Caret + 4) ? VisibleCells - 4 : VisibleCells - 5;
  }
  // Leaves four cells free behind the caret, or three when the left edge would split a character.
  // With 16 cells the column becomes 12 or 13.
  return EndsCharAt(Caret + 4 - VisibleCells) ? VisibleCells - 4 : VisibleCells - 3;
}

void Twb_Editor::AllowLinksAfterRemoval() {
  // Links are allowed again once 6 bytes are free: with a limit of 16, at 10 displayed bytes or
  // fewer. Without a limit the rebuild alone decides.
  if (MaxLengthOn && MaxLength - 6 >= DisplayLength && LinkCount < kMaxItemLinks) {
    MoreLinksAllowed = true;
  }
}

void Twb_Editor::ApplyNumberBounds() {
  int64_t value = 0;
  // A bound of 0 is off, and an empty field stays empty because ReadNumber rejects it. With a
  // minimum of 10, typing 5 turns into 10 at once.
  if (NumberMin != 0 && ReadNumber(RawText, value) && value < NumberMin) {
    SetText(std::to_string(NumberMin));
  }
  // Runs second and rereads the text, so the maximum wins if the bounds conflict. With a maximum
  // of 100, 250 becomes 100.
  if (NumberMax != 0 && ReadNumber(RawText, value) && value > NumberMax) {
    SetText(std::to_string(NumberMax));
  }
}

void Twb_Editor::CharInput(uint16_t code) {
  if (!Editable) return;
  const char ch = char(code & 0xFF);
  const uint8_t byte = uint8_t(ch);
  // Characters arrive byte by byte. The control bytes are filtered only at the start of a
  // character, because a second byte belongs to the one begun before.
  if (!AwaitTrail) {
    // Backspace, Tab, Enter and Escape act through KeyDown and would otherwise also be stored as
    // text.
    if (byte == 8 || byte == 9 || byte == 13 || byte == 27) return;
    // A typed zero byte would be taken for the start of an item link.
    if (byte == 0) return;
  }
  if (NumbersOnly == 1 && (byte < '0' || byte > '9')) return;
  if (AwaitTrail) {
    Pending += ch;
    // The stored text is GB, so a Big5 pair is converted once complete, before its length is
    // measured.
    if (!IsSimplifiedChinese(1)) Pending = Big5ToGBText(Pending);
    AwaitTrail = false;
  } else {
    Pending.assign(1, ch);
    // A lead byte waits in Pending; nothing is inserted until its partner comes.
    if (byte >= 0x80) {
      AwaitTrail = true;
      return;
    }
  }
  const int32_t n = int32_t(Pending.size());
  if (InsertMode || Caret == DisplayLength) {
    // The limit counts displayed bytes, so a link weighs as much as its bracketed name. A refused
    // character leaves text and carets unchanged.
    if (MaxLengthOn && DisplayLength + n > MaxLength) return;
    if (HasLinks) {
      InsertAt(RawText, RawCaret, Pending);
      RebuildDisplay();
    } else {
      // Without links both forms are identical, so Caret can index the raw text directly.
      InsertAt(RawText, Caret, Pending);
      DisplayText = RawText;
      DisplayLength = RawLength = int32_t(RawText.size());
    }
    Caret += n;
    RawCaret += n;
    if (AlignMode == 2) {
      // In right alignment the caret keeps its cell while the text before it slides left; it
      // scrolls only when the new character would not fit there.
      if (n > ViewColumn) ViewColumn = ScrollBack();
    } else {
      ViewColumn = ViewColumn + n > VisibleCells ? ScrollForward() : ViewColumn + n;
    }
  } else {
    // Overwriting replaces one whole character or link. Its displayed size m and its stored size
    // differ for a link.
    const int32_t m = SizeAfter(Caret);
    const bool link = InLink;
    // Only a one-byte character can grow by being overwritten, from one byte to two, so only that
    // case is checked against the limit.
    if (m == 1 && MaxLengthOn && DisplayLength + n - 1 > MaxLength) return;
    EraseAt(RawText, RawCaret, link ? int32_t(kItemLinkSize) : m);
    InsertAt(RawText, RawCaret, Pending);
    Caret += n;
    RawCaret += n;
    DisplayLength += n - m;
    if (m > 1 && MaxLengthOn && MaxLength - 6 >= DisplayLength && LinkCount < kMaxItemLinks) {
      MoreLinksAllowed = true;
    }
    RebuildDisplay();
    if (AlignMode == 2) {
      const int32_t k = m == 1 ? 1 : 2;
      if (n > ViewColumn + k) {
        ViewColumn = ScrollBack();
      } else if (ViewColumn + k > VisibleCells) {
        ViewColumn = ScrollForward();
      } else {
        ViewColumn += k;
      }
    } else {
      ViewColumn = ViewColumn + n > VisibleCells ? ScrollForward() : ViewColumn + n;
    }
  }
  if (NumbersOnly == 1) ApplyNumberBounds();
}

int32_t Twb_Editor::RemoveBefore() {
  // The result is the number of displayed bytes removed, which the key handlers use to shift the
  // view; 0 means nothing changed.
  const int32_t b = DisplayLength > 0 ? SizeBefore(Caret) : 0;
  if (b <= 0) return 0;
  Caret -= b;
  if (HasLinks) {
    // Read before RebuildDisplay: a link gives up its stored run here, while Caret has moved by
    // the length of its name.
    const int32_t raw = InLink ? int32_t(kItemLinkSize) : b;
    RawCaret = std::max(RawCaret - raw, 0);
    EraseAt(RawText, RawCaret, raw);
    RebuildDisplay();
  } else {
    EraseAt(RawText, Caret, b);
    DisplayText = RawText;
    RawCaret = Caret;
  }
  DisplayLength = int32_t(DisplayText.size());
  RawLength = int32_t(RawText.size());
  AllowLinksAfterRemoval();
  return b;
}

int32_t Twb_Editor::RemoveAfter() {
  const int32_t b = DisplayLength > 0 ? SizeAfter(Caret) : 0;
  if (b <= 0) return 0;
  if (HasLinks) {
    // Neither caret moves, since only text behind them goes.
    EraseAt(RawText, RawCaret, InLink ? int32_t(kItemLinkSize) : b);
  } else {
    EraseAt(RawText, Caret, b);
  }
  RebuildDisplay();
  AllowLinksAfterRemoval();
  return b;
}

int32_t Twb_Editor::StepLeft() {
  const int32_t b = SizeBefore(Caret);
  if (b == 0) return 0;
  // The two carets cross a link by different distances, the stored run here and the displayed name
  // below, and so stay paired.
  RawCaret = std::max(RawCaret - (InLink ? int32_t(kItemLinkSize) : b), 0);
  Caret -= b;
  return b;
}

int32_t Twb_Editor::StepRight() {
  const int32_t b = SizeAfter(Caret);
  if (b == 0) return 0;
  RawCaret = std::min(RawCaret + (InLink ? int32_t(kItemLinkSize) : b), RawLength);
  Caret += b;
  return b;
}

void Twb_Editor::MoveHome() {
  Caret = RawCaret = 0;
  if (AlignMode == 2) {
    // Text that fits is pushed against the right edge: 6 bytes in 16 cells put the caret at column
    // 10. For longer text, column 1 avoids half a character at the right edge.
    ViewColumn = DisplayLength > VisibleCells ? (EndsCharAt(VisibleCells) ? 0 : 1)
                                              : VisibleCells - DisplayLength;
  } else {
    ViewColumn = 0;
  }
}

void Twb_Editor::MoveEnd() {
  Caret = DisplayLength;
  RawCaret = RawLength;
  if (AlignMode == 2) {
    ViewColumn = VisibleCells;
  } else if (DisplayLength < VisibleCells) {
    ViewColumn = DisplayLength;
  } else {
    // When the leftmost cell would show half a character, the view begins one byte later and the
    // caret stands one cell earlier.
    ViewColumn = VisibleCells >= DisplayLength              ? DisplayLength
                 : EndsCharAt(DisplayLength - VisibleCells) ? VisibleCells
                                                            : VisibleCells - 1;
  }
}

void Twb_Editor::ViewBackward(int32_t size) {
  // Call it after Caret has moved, because ScrollBack reads the new position. From column 2, a
  // step of 2 to Caret 10 would reach the edge, so the column becomes 4, or 3 beside a split
  // character.
  ViewColumn = ViewColumn - size > 0 ? ViewColumn - size : ScrollBack();
}

void Twb_Editor::KeyDown(uint16_t& key, TShiftState) {
  if (!Editable) return;
  switch (key) {
    case platform::kVkBack:
      if (const int32_t b = RemoveBefore()) {
        if (AlignMode != 2) {
          ViewBackward(b);
        } else if (b > ViewColumn) {
          ViewColumn = ScrollBack();
        }
      }
      break;
    case platform::kVkDelete:
      // Left-aligned text closes up behind a still caret. Right-aligned text has less behind the
      // caret, so the caret moves right by the removed size.
      if (const int32_t b = RemoveAfter(); b && AlignMode == 2) {
        ViewColumn = ViewColumn < VisibleCells ? ViewColumn + b : ScrollForward();
      }
      break;
    case platform::kVkLeft:
      if (const int32_t b = StepLeft()) {
        if (AlignMode != 2) {
          ViewBackward(b);
        } else {
          ViewColumn = b > ViewColumn ? ScrollBack() : ViewColumn - b;
        }
      }
      break;
    case platform::kVkRight:
      if (const int32_t b = StepRight()) {
        if (AlignMode != 2) {
          ViewColumn = ViewColumn + b > VisibleCells ? ScrollForward() : ViewColumn + b;
        } else {
          ViewColumn = ViewColumn < VisibleCells ? ViewColumn + b : ScrollForward();
        }
      }
      break;
    case platform::kVkHome:
      MoveHome();
      break;
    case platform::kVkEnd:
      MoveEnd();
      break;
    case platform::kVkInsert:
      InsertMode = !InsertMode;
      break;
    case platform::kVkReturn:
      FireEvent(OnEnter);
      break;
    case platform::kVkTab:
      FireEvent(OnTab);
      break;
    case platform::kVkEscape:
      Clear();
      break;
    case platform::kVkPrior:
      FireEvent(OnPageUp);
      break;
    case platform::kVkNext:
      FireEvent(OnPageDown);
      break;
    default:
      break;
  }
}

void Twb_Editor::InsertItemLink(const std::string& run) {
  // Stored bytes are measured here, while typing measures displayed ones. Refusal also clears
  // MoreLinksAllowed.
  if (MaxLengthOn && RawLength + int32_t(run.size()) > MaxLength) {
    MoreLinksAllowed = false;
    return;
  }
  // Noted before the insertion, because the rebuild changes RawLength.
  const bool atEnd = RawCaret >= RawLength;
  InsertAt(RawText, RawCaret, run);
  RebuildDisplay();
  if (atEnd) {
    // Elsewhere in the text, StepRight below carries both carets over the new link as one unit.
    MoveEnd();
  } else if (const int32_t b = StepRight()) {
    ViewColumn = AlignMode != 2 ? (ViewColumn + b > VisibleCells ? ScrollForward() : ViewColumn + b)
                                : (ViewColumn < VisibleCells ? ViewColumn + b : ScrollForward());
  }
}

std::string Twb_Editor::GetItemLinkData() const {
  // One count byte, then the code bytes of each link in text order; without links the result is a
  // single zero byte.
  std::string data(1, char(LinkCount));
  for (int32_t i = 0; i < LinkCount; ++i) {
    for (uint8_t b : Links[size_t(i)].Code) data.push_back(char(b));
  }
  return data;
}

void Twb_Editor::Slice(int32_t& from, int32_t& to) const {
  int32_t f, t;  // 1-based, inclusive
  if (AlignMode == 2) {
    // The view's right edge is found first and a split character is dropped at the left; the other
    // branch works the opposite way.
    t = Caret + VisibleCells - ViewColumn;
    f = t + 1 - VisibleCells;
    if (!EndsCharAt(f - 1)) ++f;
  } else {
    // With 16 cells, Caret 20 and ViewColumn 16, f is 5 and t is 20, which gives the half-open
    // range 4 to 20.
    f = Caret - ViewColumn + 1;
    t = f + VisibleCells - 1;
    if (!EndsCharAt(t)) --t;
  }
  from = std::clamp(f - 1, 0, DisplayLength);
  // Clamping to at least from keeps the length that Paint passes to substr from going negative.
  to = std::clamp(t, from, DisplayLength);
}

int32_t Twb_Editor::CaretX() const {
  // Right alignment counts back from the right end: with 16 cells, column 10 lies 6 cells left of
  // TextX.
  return AlignMode == 2 ? TextX - (VisibleCells - ViewColumn) * CharWidth
                        : TextX + ViewColumn * CharWidth;
}

void Twb_Editor::DrawCaret(int32_t x, int32_t y) {
  if (BlinkPhase) DrawKitPictureRect(CaretPicture, x, y, Rect{0, 0, 1, CharHeight}, false);
}

void Twb_Editor::Paint() {
  const Point origin = Origin();
  int32_t from = 0, to = 0;
  Slice(from, to);
  const std::string slice = DisplayText.substr(size_t(from), size_t(to - from));
  if (Picture != -1) DrawKitPicture(Picture, origin.x + Left - 10, origin.y + Top, true);
  if (!Caption.empty()) {
    DrawKitText(FontSize, origin.x + CaptionX, origin.y + CaptionY, 1, Caption, CharHeight, Width,
                0, TextColor, 0);
  }
  if (!slice.empty()) {
    // Right-aligned text starts its own length before TextX.
    const int32_t x = origin.x + TextX - (AlignMode == 2 ? int32_t(slice.size()) * CharWidth : 0);
    const int32_t y = origin.y + TextY;
    DrawKitText(FontSize, x, y, 1, slice, CharHeight, Width, BackColor, FontColor, 0);
    // Link names are drawn again over the plain slice in their own colour, so their cells must
    // match exactly.
    for (int32_t i = 0; i < LinkCount && HasLinks; ++i) {
      const TItemLinkRecord& link = Links[size_t(i)];
      const int32_t start = link.Position, end = start + int32_t(link.Name.size());
      if (link.Name.empty() || end <= from || start >= to) continue;
      // Only the visible part is redrawn. With a slice of 4 to 20 and a link at 2 to 10, six bytes
      // from the name's third byte are drawn at x.
      const int32_t shownFrom = std::max(start, from), shownTo = std::min(end, to);
      DrawKitText(FontSize, x + (shownFrom - from) * CharWidth, y, 1,
                  link.Name.substr(size_t(shownFrom - start), size_t(shownTo - shownFrom)),
                  CharHeight, Width, BackColor, kLinkColour, 0);
    }
  }
  if (Focused) {
    if (MainLoopClock - LastBlink > kEditBlinkMs) {
      LastBlink = MainLoopClock;
      BlinkPhase = !BlinkPhase;
    }
    DrawCaret(origin.x + CaretX(), origin.y + TextY);
  }
}

void Twb_Editor::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Picture == -1) {
    if (MouseInside(handler)) handler.ClaimMouseOver(this);
    return;
  }
  const Point origin = Origin();
  // The 10-pixel shift must match the one Paint uses for the picture, or the mouse would hit
  // beside what is drawn.
  if (KitHitTest(Picture, handler.MouseX - (origin.x + Left - 10),
                 handler.MouseY - (origin.y + Top))) {
    handler.ClaimMouseOver(this);
  }
}

// ---- Twb_PasswdEditor ----

void Twb_PasswdEditor::Paint() {
  const Point origin = Origin();
  // One star per stored byte keeps the mask in step with the caret column.
  MaskedText.assign(RawText.size(), '*');
  if (Picture != -1) DrawKitPicture(Picture, origin.x + Left - 10, origin.y + Top, true);
  const int32_t x =
      origin.x + TextX - (AlignMode == 2 ? int32_t(MaskedText.size()) * CharWidth : 0);
  DrawKitText(FontSize, x, origin.y + TextY, 1, MaskedText, CharHeight, Width, BackColor, FontColor,
              0);
  if (Focused) {
    // Blinks by paints rather than by the clock.
    if (++LastBlink >= kPasswdBlinkPaints) {
      // LastBlink holds a count of paints here, not a clock time as in the base editor.
      LastBlink = 0;
      BlinkPhase = !BlinkPhase;
    }
    DrawCaret(origin.x + CaretX(), origin.y + TextY);
  }
}

// ---- TRusk_Editor ----

TRusk_Editor::TRusk_Editor(Twb_GrBasic* parent) : Twb_Editor(parent) {
  CaretPicture = FindKitPicture("crt001");
}

void TRusk_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  if (!Editable) return;
  switch (key) {
    case platform::kVkBack:
    case platform::kVkLeft: {
      // Both keys move the caret back and return the distance in displayed bytes, so they share
      // the view handling below.
      const int32_t b = key == platform::kVkBack ? RemoveBefore() : StepLeft();
      if (b == 0) return;
      if (AlignMode != 2) {
        // The column may reach 0 or below.
        ViewColumn = ViewColumn > 0 ? ViewColumn - b : ScrollBack();
      } else if (key == platform::kVkBack) {
        if (b > ViewColumn) ViewColumn = ScrollBack();
      } else {
        ViewColumn = b > ViewColumn ? ScrollBack() : ViewColumn - b;
      }
      return;
    }
    case platform::kVkDelete: {
      const int32_t b = RemoveAfter();
      if (b == 0) return;
      if (AlignMode != 2) {
        // Scrolls when the caret is closer to the right edge than the size just removed, which
        // brings following text into view.
        if (ViewColumn + b > VisibleCells) ViewColumn = ScrollForward();
      } else {
        ViewColumn = ViewColumn < VisibleCells ? ViewColumn + b : ScrollForward();
      }
      return;
    }
    // Swallowed here, so OnTab, OnPageUp and OnPageDown do not fire from these keys; the remaining
    // keys go to the base editor.
    case platform::kVkTab:
    case platform::kVkPrior:
    case platform::kVkNext:
      return;
    default:
      Twb_Editor::KeyDown(key, shift);
  }
}
