/*
 * Runs one reusable list window from filling to choice. SetBounds blanks the settings, the caller
 * adds lines, and ShowForm fixes the mode and computes positions through LayoutLines, so texts and
 * bounds must be in place before it. Drawing and clicking share LineRect, FirstRow, RowEnd and
 * LineOfRow, which keeps the line that is hit the same as the line that is drawn. A hit sets
 * ChosenLine and hands it to the installed procedure, by default after CloseList has freed the
 * window for another fill. Lines, LineLefts, Values and Texts2 are parallel, indexed by line.
 */
#include "windows/chat/lists/vorn_form.h"

#include <algorithm>

#include "base/now_time.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/colours.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_pop.h"
#include "windows/items/item_info_form.h"
#include "world/role/rules/text_checks.h"

namespace {

// Widths are per byte of text, not per character, since they are multiplied by std::string sizes.
constexpr int32_t kCharWidth = 8, kLargeCharWidth = 12;
constexpr int32_t kLineBoxHeight = 16;
constexpr int32_t kTextStep = 18, kTextWrap = 450;
constexpr int32_t kListLineHeight = 20;
constexpr uint32_t kTipDelayMs = 400;
constexpr uint16_t kZoneText = 65535, kZoneBlue = 31, kZoneNoteBack = 43680;
constexpr uint16_t kTabText = 31, kTabBack = 2016;
constexpr int32_t kTabLeft = 418, kTabStep = 60, kTabTop = 147, kTabBottom = 163;
constexpr const char* kTabTexts[] = {"武器", "防具", "其他", "原料"};
constexpr size_t kPlayerNameBytes = 16;

uint8_t ClampToByte(int32_t value) {
  return uint8_t(std::clamp(value, 0, 255));
}

// Right and bottom edges are outside, so two rectangles that touch never both hold a point.
bool Holds(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

TVorn_Form::TVorn_Form() {
  Picture = FindKitPicture("cwugon2");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(100, 8, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseList(); };
  OkButton = new Twb_Button(this);
  OkButton->SetBounds(50, 170, 48, 20);
  OkButton->Picture = FindKitPicture("yes001");
  // Fires a copy of the handler, so a handler that resets the form, which clears OnOk, does not
  // destroy the function being run.
  OkButton->OnClick = [this] { FireEvent(TNotifyEvent(OnOk)); };
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(140, 170, 48, 20);
  CancelButton->Picture = FindKitPicture("yes002");
  CancelButton->OnClick = [this] { FireEvent(TNotifyEvent(OnCancel)); };
  ScrollBar = new TVorn_ScrollBar(*this);
  NotePop = std::make_unique<TValentNotePop>();
  NotePop->CreateControls();
  if (MenuHandler) MenuHandler->AddForm(NotePop.get());
}

TVorn_Form::~TVorn_Form() {
  // The handler's list must drop the note window before the unique_ptr frees it.
  if (MenuHandler) MenuHandler->RemoveForm(NotePop.get());
}

Twb_GrBasic& TVorn_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // A list on screen refuses a new fill. A procedure that wants to build another list needs
  // CloseList to have run first, since that clears Shown.
  if (Shown) return *this;
  Twb_GrBasic::SetBounds(left, top, width, height);
  ResetLayout();
  return *this;
}

// SpecialView and the line locks are not touched here: ShowForm resets the first and CloseList the
// second.
void TVorn_Form::ResetLayout() {
  CloseButton->SetBounds(Width - 23, 8, 16, 16);
  ScrollBar->SetBounds(Width - 23, 70, 15, Height - 87);
  ScrollBar->SetUpButtonPicture("cwugon22");
  ScrollBar->SetDownButtonPicture("cwugon23");
  ScrollBar->SetThumbPicture("cwugon24");
  ScrollBar->Position = 0;
  LargeTitle = false;
  LineColor = TitleColor = 31;
  TextTop = 0;
  LineLeft = 0;
  Title.clear();
  Subtitle.clear();
  Note.clear();
  TitleTop = 30;
  SubtitleTop = 65;
  NoteTop = 65;
  HoverHighlight = true;
  OnChoose = OnRightChoose = OnHover = nullptr;
  OnOk = OnCancel = nullptr;
  CloseOnChoose = CloseOnRightChoose = true;
  HoverLine = -1;
  Context = 0;
  ClearLines();
}

void TVorn_Form::RemoveLine(int32_t line) {
  if (line < 1 || size_t(line) > Lines.size()) return;
  const size_t at = size_t(line - 1);
  // Each array is checked by itself because Values, Values2, Values3 and Texts2 may be shorter
  // than Lines. Erasing the same index in each keeps the remaining entries aligned.
  const auto erase = [at](auto& values) {
    if (at < values.size()) values.erase(values.begin() + ptrdiff_t(at));
  };
  erase(Lines);
  erase(LineLefts);
  erase(Texts2);
  erase(Values);
  erase(Values2);
  erase(Values3);
  if (ScrollBar) {
    if (ScrollBar->Position > 0) --ScrollBar->Position;
    ScrollBar->SetCount(int32_t(Lines.size()));
  }
}

void TVorn_Form::ClearLines() {
  Lines.clear();
  LineLefts.clear();
  Values.clear();
  Values2.clear();
  Values3.clear();
  Texts2.clear();
}

void TVorn_Form::AddLine(const std::string& text) {
  Lines.push_back(text);
  // The byte count is only a placeholder that keeps LineLefts as long as Lines; LayoutLines
  // indexes both together and replaces it with the centred offset.
  LineLefts.push_back(int32_t(text.size()));
}

void TVorn_Form::ShowForm(uint8_t mode) {
  if (Shown) return;
  SetVisible(true);
  Shown = true;
  // Mode must be set before LayoutLines, which branches on it, as does SetLineHeight below it.
  Mode = mode;
  // Showing clears the special view, so a caller sets SpecialView after ShowForm.
  SpecialView = 0;
  if (!BackPictureName.empty()) Picture = FindKitPicture(BackPictureName);
  LayoutLines();
  if (mode == 2) ScrollBar->SetCount(int32_t(Lines.size()));
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  if (mode != 2) ScrollBar->SetVisible(false);
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

void TVorn_Form::ShowTextRows(int16_t textTop, uint8_t lineHeight) {
  if (Shown) return;
  ShowForm(1);
  SetLineHeight(lineHeight);
  SetTextTop(textTop);
}

void TVorn_Form::CloseList() {
  LockLines = false;
  LineLocked.fill(false);
  Shown = false;
  // Modality is released only when this form holds it; another form that has taken it over stays
  // modal.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  ItemTips = false;
  SetVisible(false);
}

void TVorn_Form::LayoutLines() {
  for (size_t i = 0; i < Lines.size(); ++i) {
    // Centres by byte count: a 10-byte line in a window 256 wide starts at (256 - 80) / 2 = 88.
    LineLefts[i] = (Width - kCharWidth * int32_t(Lines[i].size())) / 2;
  }
  const int32_t titleWidth = (LargeTitle ? kLargeCharWidth : kCharWidth) * int32_t(Title.size());
  // A title wider than the window would give a negative offset; the clamp starts it at the left
  // edge instead.
  TitleLeft = ClampToByte((Width - titleWidth) / 2);
  if (Mode == 2) {
    // In mode 2 the caller's TextTop is an offset from the usual 90, so a second layout without a
    // reset would move the lines down again.
    TextTop = int16_t(TextTop + 90);
    SetLineHeight(kListLineHeight);
  } else {
    TextTop = 80;
    // Short menus spread their lines over the height: 270 high with 8 lines gives 160 / 8 = 20
    // each. The empty check avoids a division by zero, and the clamp keeps a lone line in a tall
    // window within a byte.
    LineHeight = Lines.empty() ? 0 : ClampToByte((Height - 110) / int32_t(Lines.size()));
  }
}

void TVorn_Form::SetLineHeight(uint8_t height) {
  LineHeight = height;
  if (Mode != 2) return;
  ScrollBar->LineHeight = height;
  ScrollBar->VisibleLines = height > 0 ? ScrollBar->TrackLength / height : 0;
  ScrollBar->SetCount(ScrollBar->Count);
}

void TVorn_Form::SetTextTop(int16_t y) {
  if (Mode == 1) TextTop = y;
}

void TVorn_Form::MoveScrollBar(int16_t dx, int16_t dy) {
  const Twb_Button& up = *ScrollBar->UpButton;
  const Twb_Button& down = *ScrollBar->DownButton;
  if (up.Left + dx <= 0) return;
  const int32_t count = ScrollBar->Count;
  ScrollBar->SetUpButtonBounds(up.Left + dx, up.Top + dy, up.Width, up.Height);
  // The down button keeps its Top, so a positive dy shortens the distance between the two buttons.
  ScrollBar->SetDownButtonBounds(down.Left + dx, down.Top, down.Width, down.Height);
  ScrollBar->SetCount(count);
  ScrollBar->PlaceThumb();
  TextTop = int16_t(TextTop + dy);
}

void TVorn_Form::TalkToLinePlayer(int32_t line) {
  if (line < 1 || size_t(line) > Lines.size()) return;
  KitPlayer player;
  // An unknown name leaves the present talk target as it was.
  if (Reach<MenPort>().FindPlayerByName(Lines[size_t(line - 1)], player) && ControlForm) {
    ControlForm->SetTalkTarget(player.id);
  }
}

void TVorn_Form::TalkToLinePlayer2(int32_t line) {
  if (line < 1 || size_t(line) > Lines.size()) return;
  std::string& text = Lines[size_t(line - 1)];
  // The shortened name overwrites the list line itself, because TalkToLinePlayer reads the name
  // back from Lines.
  text = NormaliseGbText(std::string_view(text).substr(0, kPlayerNameBytes));
  TalkToLinePlayer(line);
}

// The index must lie inside Lines. With Left 100, a centred offset of 88 and 10 bytes, the box
// runs from 188 to 268. A nonzero LineLeft replaces the centring for the whole list. The box stays
// 16 high whatever LineHeight is, so with rows 20 apart the 4 pixels between them hit nothing.
Rect TVorn_Form::LineRect(size_t index, int32_t row) const {
  const int32_t centred = index < LineLefts.size() ? LineLefts[index] : 0;
  const int32_t left = Left + (LineLeft != 0 ? LineLeft : centred);
  const int32_t top = Top + TextTop + row * LineHeight;
  return {left, top, left + kCharWidth * int32_t(Lines[index].size()), top + kLineBoxHeight};
}

int32_t TVorn_Form::FirstRow() const {
  return Mode == 2 ? ScrollBar->FirstShownLine : 0;
}

// Near the end fewer rows remain than fit: 25 lines at Position 20 with 10 shown give 5 rows,
// which LineOfRow maps to indices 20 to 24. This bound keeps those indices inside Lines.
int32_t TVorn_Form::RowEnd() const {
  const int32_t lines = int32_t(Lines.size());
  return Mode == 2 ? std::min(ScrollBar->ShownLines, lines - ScrollBar->Position) : lines;
}

size_t TVorn_Form::LineOfRow(int32_t row) const {
  return size_t(Mode == 2 ? row + ScrollBar->Position : row);
}

int32_t TVorn_Form::LineAt(int32_t x, int32_t y) const {
  for (int32_t row = FirstRow(); row < RowEnd(); ++row) {
    const size_t index = LineOfRow(row);
    if (Holds(LineRect(index, row), x, y)) return int32_t(index);
  }
  return -1;
}

// Tabs sit at fixed screen coordinates, not relative to the form, exactly as DrawTabs places them;
// tab 3 starts at 418 + 2 * 60 = 538. On a miss `tab` is left unchanged.
bool TVorn_Form::TabAt(int32_t x, int32_t y, uint8_t& tab) const {
  for (uint8_t k = 1; k <= 4; ++k) {
    const int32_t left = kTabLeft + kTabStep * (k - 1);
    const Rect r{left, kTabTop,
                 left + kCharWidth * int32_t(std::string_view(kTabTexts[k - 1]).size()),
                 kTabBottom};
    if (Holds(r, x, y)) {
      tab = k;
      return true;
    }
  }
  return false;
}

void TVorn_Form::Choose(const ListProcedure& procedure, bool closeFirst) {
  // The procedure may fill the list anew, replacing the one installed.
  const ListProcedure run = procedure;
  // ChosenLine survives the close, so the procedure still receives the clicked line.
  if (closeFirst) CloseList();
  run(ChosenLine);
}

void TVorn_Form::MouseDown(TShiftState, int32_t x, int32_t y) {
  ChosenLine = -1;
  uint8_t tab = 0;
  if (SpecialView == 2 && TabAt(x, y, tab)) {
    ChosenTab = tab;
    // The rebuild comes first, so the line lookup below works on the new tab's list.
    RebuildTabList(*this, tab);
  }
  const int32_t index = LineAt(x, y);
  if (index < 0) return;
  // Locks cover only the first ten lines, the size of LineLocked. A locked line returns with
  // ChosenLine still -1.
  if (Mode == 1 && LockLines && size_t(index) < LineLocked.size() && LineLocked[size_t(index)]) {
    return;
  }
  ChosenLine = index + 1;
  // With no procedure installed, the click just records ChosenLine and the list stays open.
  if (OnChoose) Choose(OnChoose, CloseOnChoose);
}

void TVorn_Form::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  ChosenLine = -1;
  const int32_t index = LineAt(x, y);
  if (index < 0) return;
  ChosenLine = index + 1;
  if (OnRightChoose) Choose(OnRightChoose, CloseOnRightChoose);
}

void TVorn_Form::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(LargeTitle ? 2 : 0, Left + TitleLeft, Top + TitleTop, 1, Title, kTextStep, kTextWrap,
              0, TitleColor, 0);
  DrawKitText(0, Left + SubtitleLeft, Top + SubtitleTop, 1, Subtitle, kTextStep, kTextWrap, 0,
              SubtitleColor, 0);
  DrawKitText(0, Left + NoteLeft, Top + NoteTop, 1, Note, kTextStep, kTextWrap, 0, NoteColor, 0);
}

void TVorn_Form::DrawLines(Twb_MenuHandler& handler, int32_t& tipLine) {
  const bool zones = SpecialView == 1 && Mode == 1 && LineLeft != 0 && HoverHighlight;
  const auto text = [](const Rect& r, const std::string& line, uint16_t back, uint16_t colour) {
    DrawKitText(0, r.left, r.top, back == 0 ? 1 : 0, line, kTextStep, kTextWrap, back, colour, 0);
  };
  for (int32_t row = FirstRow(); row < RowEnd(); ++row) {
    const size_t index = LineOfRow(row);
    const Rect r = LineRect(index, row);
    // Tested before the zone colours, so the line under the mouse shows the hover colours even
    // inside a zone.
    if (HoverHighlight && Holds(r, handler.MouseX, handler.MouseY)) {
      text(r, Lines[index], colour::kRed, colour::kGreen);
      if (OnHover) {
        // The copy keeps the procedure alive if it replaces OnHover. It runs on each draw while
        // the mouse rests on the line, and HoverLine still holds the previous call's line while it
        // runs.
        const ListProcedure hover = OnHover;
        hover(int32_t(index));
        HoverLine = int16_t(index);
      }
      if (Mode == 2 && LineLeft == 0) tipLine = int32_t(index);
    } else if (zones && (index == 2 || index == 3)) {
      text(r, Lines[index], colour::kRed, kZoneText);
    } else if (zones && index >= 5 && index <= 7) {
      text(r, Lines[index], kZoneBlue, kZoneText);
    } else {
      text(r, Lines[index], 0, LineColor);
    }
  }
  if (zones) {
    // Placed below the first eleven rows: with TextTop 80 and LineHeight 20 it starts 80 + 220 + 5
    // = 305 under the form's top.
    DrawKitText(0, Left, Top + TextTop + 11 * LineHeight + 5, 0,
                "※(红,蓝)两区效用互斥,同区域只能择一", kTextStep, kTextWrap, kZoneNoteBack,
                kZoneText, 0);
  }
}

void TVorn_Form::DrawTabs() const {
  for (uint8_t k = 1; k <= 4; ++k) {
    const bool chosen = k == ChosenTab;
    DrawKitText(0, kTabLeft + kTabStep * (k - 1), kTabTop, 0, kTabTexts[k - 1], kTextStep,
                kTextWrap, chosen ? colour::kRed : kTabBack, chosen ? kZoneText : kTabText, 0);
  }
}

// Leaving the lines cancels a waiting tip and closes the popup. Otherwise a pending tip opens once
// the delay has passed: with TipSince 1000, time 1400 still waits and 1401 shows it.
void TVorn_Form::UpdateItemTip(Twb_MenuHandler& handler, int32_t tipLine) {
  if (tipLine == -1) {
    TipLine = -1;
    TipPending = false;
    handler.SetPopup(nullptr);
  }
  if (!TipPending || wb_NowTime - TipSince <= kTipDelayMs) return;
  // Cleared before the checks, so one pending tip makes one attempt, even when the line has no
  // entry in TipItems.
  TipPending = false;
  if (TipLine < 0 || size_t(TipLine) >= TipItems.size() || !ItemInfoForm) return;
  const ListItemSlot& item = TipItems[size_t(TipLine)];
  ItemInfoForm->ShowItemInfo(item.id, item.value, -1, handler.MouseX, handler.MouseY, item.count);
}

void TVorn_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  int32_t tipLine = -1;
  DrawLines(handler, tipLine);
  if (SpecialView == 2) DrawTabs();
  if (ItemTips) UpdateItemTip(handler, tipLine);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  // Children are drawn after the lines and so lie over them; going backwards paints the first
  // child last.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
