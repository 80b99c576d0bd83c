/*
 * Draws and hit-tests the small chat windows and passes what the player picks to whichever window
 * takes it. Each pop-up finds the row under the mouse with the same function for highlighting and
 * for presses, so the lit row is the one that acts. A recent talker's name goes from the list into
 * the form's name field, and from there Confirm offers it to the sea windows, then to the war bar
 * or the control bar. The windows reach each other through globals, which are tested before use
 * because they can be empty.
 */
#include "windows/chat/talker_windows.h"

#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint16_t kRowText = 0x0841, kHotText = 0x07E0, kHotBox = 0xF800;
constexpr int32_t kNormalRows = 8, kMatchRows = 3;
constexpr int32_t kPopPictureHeight = 190;  // "add016": the pop-up's height and 20 rows more
constexpr int32_t kRowHeight = 18, kRowLineHeight = 15;
constexpr size_t kListedBytes = 11;

void DrawRowText(int32_t x, int32_t y, const std::string& text, bool hot) {
  DrawKitText(0, x, y, hot ? 0 : 1, text, kRowLineHeight, 200, hot ? kHotBox : 0,
              hot ? kHotText : kRowText, 0);
}

// The form's own frames and children, as a pop-up draws them.
void DrawOwnHit(Twb_Form& form, Twb_MenuHandler& handler) {
  // The form claims the mouse before its children are drawn, so a child's own claim comes after
  // the form's. SelectTalkerForm keeps the same order.
  if (form.MouseInside(handler)) handler.ClaimMouseOver(&form);
  for (int32_t i = form.Children.Count() - 1; i >= 0; --i) form.Children.Get(i)->Draw(handler);
}

}  // namespace

std::string ListedTalkerName(const std::string& name) {
  return name.size() > kListedBytes ? CutToColumns(name, int32_t(kListedBytes)) : name;
}

// ---- Twb_ChannelPop ----

Twb_ChannelPop::Twb_ChannelPop() {
  SetBounds(160, 412, 90, 170);
  SetBorderWidth(8);
  UseFrameSet3();
  Background = FindKitPicture("add016");
}

int32_t Twb_ChannelPop::RowCount() const {
  // The three maps 17334 to 17336 keep the eight normal rows even in the match server's chat mode.
  const int32_t map = Reach<MenPort>().OwnMan().map;
  return MatchServerChatMode() && !(map >= 17334 && map <= 17336) ? kMatchRows : kNormalRows;
}

int32_t Twb_ChannelPop::RowTop(int32_t row) const {
  // Three rows start 100 lower than eight, so the short list sits at the lower end of the same
  // bounds: its last row begins at 114 + 2 * 18 = 150 and ends at 166, inside the height of 170.
  return Top + (RowCount() == kNormalRows ? 14 : 114) + kRowHeight * row;
}

int32_t Twb_ChannelPop::RowAtMouse() const {
  if (!MenuHandler) return -1;
  for (int32_t row = 0; row < RowCount(); ++row) {
    // Rows are 18 apart but only 16 high, so the strip between two rows belongs to neither and a
    // press there does nothing.
    if (Rect{Left + 12, RowTop(row), Left + 76, RowTop(row) + 16}.Contains(MenuHandler->MouseX,
                                                                           MenuHandler->MouseY)) {
      return row;
    }
  }
  return -1;
}

void Twb_ChannelPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t rows = RowCount();
  const int32_t bottom = kPopPictureHeight;
  if (rows == kNormalRows) {
    // The two pieces meet without a seam: picture rows 0 to 130 go to the top and rows 130 to 190
    // follow at Top + 130, so the picture reaches 20 below the form's bounds.
    DrawKitPictureRect(Background, Left, Top, Rect{0, 0, Width, Height - 40}, true);
    DrawKitPictureRect(Background, Left, Top + Height - 40, Rect{0, bottom - 60, Width, bottom},
                       true);
  } else {
    // The second piece covers most of the first. Picture rows 0 to 70 start at Top + 100, then
    // rows 110 to 190 are laid over them from Top + 115, which leaves a short frame around the
    // three rows.
    DrawKitPictureRect(Background, Left, Top + 100, Rect{0, 0, Width, Height - 100}, true);
    DrawKitPictureRect(Background, Left, Top + Height - 55, Rect{0, bottom - 80, Width, bottom},
                       true);
  }
  const int32_t hot = RowAtMouse();
  for (int32_t row = 0; row < rows; ++row) {
    DrawRowText(Left + 12, RowTop(row), ChannelCaption(row, rows == kMatchRows, false), row == hot);
  }
  DrawOwnHit(*this, handler);
}

void Twb_ChannelPop::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t row = RowAtMouse();
  if (row < 0) return;
  const bool barShown = ControlForm && ControlForm->Visible;
  // Only the eight-row list is offered to the war bar, and only while the control bar is hidden.
  // If the war bar declines, the control bar gets the row even though it is hidden.
  if (RowCount() == kNormalRows && !barShown && Reach<WarPort>().WarBarTakesChannel(row)) return;
  if (ControlForm) ControlForm->SelectChannel(row);
}

// ---- Twb_SelectTalkerForm ----

Twb_SelectTalkerForm::Twb_SelectTalkerForm() {
  SetBounds(300, 150, 205, 142);
  Picture = FindKitPicture("ivt002");
  const bool simplified = IsSimplifiedChinese(0);
  NameField = new Twb_Editor(this);
  NameField->SetBounds(43, 50, 100, 20);
  NameField->SetMaxLength(16);
  NameField->OnEnter = [this] { EnterPressed(); };
  OkButton = new Twb_ModalButton(this);
  OkButton->SetBounds(46, 93, 48, 20);
  OkButton->Picture = FindKitPicture(simplified ? "ivt003s" : "ivt003");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = new Twb_ModalButton(this);
  CancelButton->SetBounds(115, 93, 48, 20);
  // Cancel gets no handler here, so pressing it hands the typed name to no window.
  CancelButton->Picture = FindKitPicture(simplified ? "ivt004s" : "ivt004");
  ListButton = new Twb_Button(this);
  ListButton->SetBounds(148, 50, 17, 20);
  ListButton->Picture = FindKitPicture("ivt005");
  ListButton->OnClick = [this] { OpenTalkerPop(); };
}

void Twb_SelectTalkerForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 40, Top + 24, 1, "请输入传音对象", 18, 200, 0, kRowText, 0);
}

void Twb_SelectTalkerForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The form claims the mouse by its picture, with the position taken relative to its corner, and
  // not by its bounding rectangle.
  if (KitHitTest(Picture, handler.MouseX - Left, handler.MouseY - Top)) {
    handler.ClaimMouseOver(this);
  }
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void Twb_SelectTalkerForm::FocusEditor() {
  NameField->Clear();
  if (MenuHandler) MenuHandler->SetFocus(NameField);
}

void Twb_SelectTalkerForm::EnterPressed() {
  // Enter presses the OK button and does not call Confirm directly, so whatever a modal button
  // does on a press happens for the key too.
  if (MenuHandler) OkButton->MouseDown(0, MenuHandler->MouseX, MenuHandler->MouseY);
}

void Twb_SelectTalkerForm::Confirm() {
  // A copy, so the name stays the same for the later windows even if an earlier one changes the
  // field.
  const std::string name = NameField->RawText;
  if (Reach<SeaPort>().ShipHoldTakesName(name) || Reach<SeaPort>().SailingPanelTakesName(name))
    return;
  const bool barShown = ControlForm && ControlForm->Visible;
  if (!barShown) {
    // The war bar is the last resort while the control bar is hidden. Its answer is not looked at,
    // and the name goes no further.
    Reach<WarPort>().WarBarTakesName(name);
    return;
  }
  ControlForm->SetTalkTargetByName(true, name);
}

void Twb_SelectTalkerForm::OpenTalkerPop() {
  if (TalkerPop) Twb_PopForm::PopupAt(*TalkerPop, 0, 0);
}

// ---- Twb_TalkerPop ----

Twb_TalkerPop::Twb_TalkerPop() {
  // At the starting positions this lies just under the form's name field, which ends at y = 150 +
  // 50 + 20 = 220.
  SetBounds(341, 222, 106, 200);
  Picture = FindKitPicture("ivt006");
}

void Twb_TalkerPop::AddRecentTalker(int32_t id, const std::string& name) {
  for (int32_t i = 0; i < Count; ++i) {
    // A known id returns before anything is written, so its stored name is not refreshed either.
    if (Ids[size_t(i)] == id) return;
  }
  if (Count == kCapacity) {
    // Ids and Names move together, because an entry is the same index in both. With ten entries, 1
    // to 9 move to 0 to 8, Count drops to 9, the new talker is written at 9 and Count is 10 again.
    for (size_t i = 1; i < size_t(kCapacity); ++i) {
      Ids[i - 1] = Ids[i];
      Names[i - 1] = std::move(Names[i]);
    }
    --Count;
  }
  Ids[size_t(Count)] = id;
  Names[size_t(Count)] = name;
  ++Count;
}

int32_t Twb_TalkerPop::EntryAtMouse() const {
  if (!MenuHandler) return -1;
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t top = Top + 12 + kRowHeight * i;
    if (Rect{Left + 8, top, Left + 96, top + 16}.Contains(MenuHandler->MouseX,
                                                          MenuHandler->MouseY)) {
      return i;
    }
  }
  return -1;
}

void Twb_TalkerPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, true);
  const int32_t hot = EntryAtMouse();
  for (int32_t i = 0; i < Count; ++i) {
    // Only the drawn text is shortened; the stored name stays whole for MouseDown.
    DrawRowText(Left + 8, Top + 12 + kRowHeight * i, ListedTalkerName(Names[size_t(i)]), i == hot);
  }
  DrawOwnHit(*this, handler);
}

void Twb_TalkerPop::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t entry = EntryAtMouse();
  if (entry < 0 || !SelectTalkerForm) return;
  SelectTalkerForm->NameField->Clear();
  // The full name goes into the field, not the shortened one on screen. Nothing is sent yet: the
  // form still has to be confirmed.
  SelectTalkerForm->NameField->SetText(Names[size_t(entry)]);
}
