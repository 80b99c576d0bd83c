/*
 * Keeps the school's fifteen notes as Titles and Texts while the window is open. Fill unpacks the
 * payload and stores each note's packed form in Loaded; edits change only Titles and Texts, and
 * CloseWindow packs the notes again and sends those that ChangedNotes finds different. Selected
 * names the note that the dialogs' answers act on. A dialog or editor takes over for a while, so
 * each path of answers ends in ModalAgain, which makes this window modal once more.
 */
#include "features/society/schools/faction_records.h"

#include "base/file_log.h"
#include "base/text_utils.h"
#include "features/society/org_rule_editor.h"
#include "features/society/schools/note_editor.h"
#include "features/society/schools/own_school.h"
#include "features/trade/unregister_window.h"
#include "net/requests_org.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

// Doubles as the mark of an unused slot: a note with this title is treated as having none.
constexpr const char* kNewNote = "新记事";
constexpr size_t kNoteText = TVorn_MyFactionRecord::kNoteBytes - 1;
constexpr size_t kLineBytes = 32;  // a display line takes 31 or 32 bytes
constexpr int32_t kRowsTop = 110, kTitleStep = 20, kTitlesLeft = 365;
// Both areas are relative to the window and start where Paint puts the button labels, so the
// labels and areas move together.
constexpr Rect kEditArea{363, 355, 427, 371}, kDeleteArea{457, 355, 521, 371};

bool Inside(const Rect& area, int32_t x, int32_t y) {
  // Right and bottom edges count as inside.
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

// Note n (0-based) of the fifteen: the bytes its length byte counts, at most 116.
std::string NoteAt(const std::string& notes, int32_t n) {
  // A record is its length byte and then 116 bytes of text, so note 2 starts at 234. The caller
  // has to pass a string that holds all the records.
  const size_t at = size_t(n) * TVorn_MyFactionRecord::kNoteBytes;
  size_t length = uint8_t(notes[at]);
  if (length > kNoteText) {
    WriteClientLog("school notes: note " + std::to_string(n + 1) + " claims " +
                   std::to_string(length) + " bytes; 116 kept");
    length = kNoteText;
  }
  return notes.substr(at + 1, length);
}

}  // namespace

TVorn_MyFactionRecord::TVorn_MyFactionRecord() {
  SetBounds(125, 80, 599, 422);
  Enabled = true;
  background_ = FindKitPicture("merc02");
  panels_ = FindKitPicture("teach04");
  buttons_ = FindKitPicture("myteam06");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(560, 27, 16, 16);
  CloseButton->OnClick = [this] { CloseWindow(); };
  ScrollBar = new TVorn_ScrollBar(*this);
  ScrollBar->SetBounds(516, 88, 25, 240);
}

TVorn_MyFactionRecord::~TVorn_MyFactionRecord() {
  // The menu handler was given a bare pointer to the editor, so it is unregistered before the
  // unique_ptr frees it.
  if (Editor) UnregisterWindow(Editor.get());
}

void TVorn_MyFactionRecord::Open(std::string_view payload) {
  if (!FactionRecord) {
    TVorn_MyFactionRecord& window = FactionRecord.Create();
    if (MenuHandler) MenuHandler->AddForm(&window);
  }
  // A window that is already open is filled anew, which replaces its notes and edits.
  FactionRecord->Fill(payload);
}

void TVorn_MyFactionRecord::Fill(std::string_view payload) {
  Master = OwnManLeadsOwnSchool();
  std::string notes(payload.substr(0, kNotes * kNoteBytes));
  // Padding with zeros lets NoteAt index every record of a short payload; a missing note has
  // length 0 and becomes an unused slot.
  notes.resize(kNotes * kNoteBytes, '\0');
  for (int32_t n = 0; n < kNotes; ++n) {
    const std::string note = NoteAt(notes, n);
    const std::string title = TrimBlanks(std::string_view(note).substr(0, kTitleBytes));
    Titles[size_t(n)] = title.empty() ? kNewNote : title;
    // The text starts at a fixed offset after the title field. Without a title, the text is
    // dropped too.
    Texts[size_t(n)] =
        title.empty() || note.size() <= kTitleBytes ? std::string() : note.substr(kTitleBytes);
    // The packed form is kept and not the received bytes, so differences in padding alone do not
    // count as a change.
    Loaded[size_t(n)] = NoteBody(size_t(n));
  }
  SelectNote(0);
  ScrollBar->SetCount(kNotes);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_MyFactionRecord::SplitText(const std::string& text) {
  ShownLines.clear();
  std::string_view rest = text;
  // A text of exactly 32 bytes stays on one line, but once cutting has begun a rest of 32 is cut
  // again. A hundred single-byte characters give lines of 31, 31, 31 and 7.
  if (rest.size() > kLineBytes) {
    do {
      const size_t cut = RuleCut(rest, kLineBytes);
      ShownLines.emplace_back(rest.substr(0, cut));
      rest.remove_prefix(cut);
    } while (rest.size() > kLineBytes - 1);
  }
  // The rest goes in even when empty, so an empty text still gives one line.
  ShownLines.emplace_back(rest);
  // Texts hold at most 100 bytes, which four lines always take.
  if (ShownLines.size() > kShownLines) ShownLines.resize(kShownLines);
}

void TVorn_MyFactionRecord::SelectNote(int32_t index) {
  // NoteAtRow's -1 is ignored here and the selection stays.
  if (index < 0 || index >= kNotes) return;
  Selected = index;
  ShownTitle = Titles[size_t(index)];
  SplitText(Texts[size_t(index)]);
}

void TVorn_MyFactionRecord::ModalAgain() {
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_MyFactionRecord::EditClicked() {
  if (!Master) return;
  // A titled note goes straight to the editor; an unused slot is asked for its title first, and
  // TitleEntered opens the editor.
  if (Titles[size_t(Selected)] != kNewNote) return OpenEditor();
  if (!TextInputForm) return;
  // The answer looks the window up through the global and captures no pointer, because the window
  // may be gone by then.
  TextInputForm->AskText("请输入记事的标题", [](bool ok, const std::string& title) {
    if (FactionRecord) FactionRecord->TitleEntered(ok, title);
  });
}

void TVorn_MyFactionRecord::DeleteClicked() {
  const std::string& title = Titles[size_t(Selected)];
  if (!Master || title == kNewNote || !OKCancelForm) return;
  OKCancelForm->Ask(0, "确定要删除" + title + "标题", [](bool ok, int32_t) {
    if (FactionRecord) FactionRecord->DeleteConfirmed(ok);
  });
}

void TVorn_MyFactionRecord::TitleEntered(bool ok, const std::string& title) {
  // A title longer than its 16 bytes would come back with its tail moved into the text.
  const std::string trimmed = TrimBlanks(title);
  // Nine two-byte characters, 18 bytes, keep the first eight.
  const std::string kept = trimmed.substr(0, WholeCharsCut(trimmed, kTitleBytes));
  // The title of an unused slot is refused, since a note under it would pass for an empty one.
  if (!ok || kept.empty() || kept == kNewNote) return ModalAgain();
  // The title is stored before the text is edited, so it stays even if the editor is then
  // cancelled.
  Titles[size_t(Selected)] = kept;
  ShownTitle = kept;
  OpenEditor();
}

void TVorn_MyFactionRecord::OpenEditor() {
  // The editor is made at the first use and reused. It belongs to this window, so its answer can
  // capture this.
  if (!Editor) {
    Editor = std::make_unique<TVorn_EditMemo>(1);
    if (MenuHandler) MenuHandler->AddForm(Editor.get());
  }
  Editor->LoadText(Texts[size_t(Selected)],
                   [this](bool ok, const std::string& text) { TextEdited(ok, text); });
}

void TVorn_MyFactionRecord::TextEdited(bool ok, const std::string& text) {
  if (ok) {
    Texts[size_t(Selected)] = text;
    SplitText(text);
  }
  ModalAgain();
}

void TVorn_MyFactionRecord::DeleteConfirmed(bool ok) {
  if (ok) {
    Titles[size_t(Selected)] = kNewNote;
    Texts[size_t(Selected)].clear();
    // Selecting the same note again refreshes ShownTitle and ShownLines.
    SelectNote(Selected);
  }
  ModalAgain();
}

std::string TVorn_MyFactionRecord::NoteBody(size_t n) const {
  std::string note = Titles[n];
  // Blanks fill the title to its 16 bytes, so the text begins where Fill cuts it: a 6-byte title
  // gets 10 blanks.
  note.resize(std::max(note.size(), kTitleBytes), ' ');
  return note + Texts[n];
}

std::string TVorn_MyFactionRecord::ChangedNotes() const {
  std::string records;
  for (int32_t n = 0; n < kNotes; ++n) {
    if (Titles[size_t(n)] == kNewNote) continue;
    const std::string note = NoteBody(size_t(n));
    if (note == Loaded[size_t(n)]) continue;
    // A record is the note's number from 1, its length and its body. A 16-byte title field and 100
    // bytes of text make 116, which fits the length byte.
    records += char(n + 1);
    records += char(note.size());
    records += note;
  }
  return records;
}

void TVorn_MyFactionRecord::CloseWindow() {
  // Only the school's leader sends anything, and nothing goes out when no record differs.
  if (Master) {
    const std::string records = ChangedNotes();
    if (!records.empty())
      if (auto* sender = OrgSender()) sender->SendFactionCommand(25, records);
  }
  UnregisterWindow(this);
  // The close button's handler, which belongs to this window, is still running, so the freeing is
  // put off.
  if (FactionRecord.get() == this) FactionRecord.FreeLater();
}

int32_t TVorn_MyFactionRecord::NoteAtRow(int32_t row) const {
  // With the bar at 7, row 2 shows index 9, the tenth note; rows past the last note give -1.
  const int32_t n = ScrollBar->Position + row;
  return row >= 0 && row < ScrollBar->ShownLines && n < kNotes ? n : -1;
}

bool TVorn_MyFactionRecord::OnTitleRow(int32_t row, int32_t wx, int32_t wy) const {
  const int32_t n = NoteAtRow(row);
  if (n < 0) return false;
  const int32_t top = kRowsTop + kTitleStep * row;
  // The clickable width follows the title, 8 pixels to the byte and 5 to spare: an 8-byte title
  // reaches from 365 to 434.
  const int32_t right = kTitlesLeft + 5 + 8 * int32_t(Titles[size_t(n)].size());
  return wx >= kTitlesLeft && wx <= right && wy >= top && wy <= top + 16;
}

void TVorn_MyFactionRecord::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t r = 0; r < ScrollBar->ShownLines; ++r) {
    if (OnTitleRow(r, wx, wy)) return SelectNote(NoteAtRow(r));
  }
  // These areas answer even when the buttons are not painted; EditClicked and DeleteClicked test
  // Master themselves.
  if (Inside(kEditArea, wx, wy)) return EditClicked();
  if (Inside(kDeleteArea, wx, wy)) DeleteClicked();
}

void TVorn_MyFactionRecord::Paint() {
  const int32_t L = Left, T = Top;
  DrawKitPicture(background_, L, T, true);
  // Three slices of one picture, 85, 79 and 76 high, join without a gap into a panel of 240, the
  // height of the scroll bar beside it.
  DrawKitPictureRect(panels_, L + 71, T + 88, Rect{0, 0, 285, 85}, true);
  DrawKitPictureRect(panels_, L + 71, T + 173, Rect{0, 6, 285, 85}, true);
  DrawKitPictureRect(panels_, L + 71, T + 252, Rect{0, 17, 285, 93}, true);
  if (Master) {
    DrawKitPictureRect(buttons_, L + 351, T + 350, Rect{0, 0, 88, 24}, true);
    DrawKitPictureRect(buttons_, L + 445, T + 350, Rect{0, 0, 88, 24}, true);
    DrawKitText(0, L + 363, T + 355, 1, "掌门编辑", 15, 80, 0, 0xFFFF, 0);
    DrawKitText(0, L + 457, T + 355, 1, "删除记事", 15, 80, 0, 0xFFFF, 0);
  }
  DrawKitText(0, L + 404, T + 90, 1, "记事标题", 15, 80, 0, 0xFFE0, 0);
  DrawKitText(2, L + 236, T + 50, 1, "门派记事", 24, 120, 0, 0xFFFF, 0);
  DrawKitText(0, L + 85, T + 100, 1, "标题_", 15, 48, 0, 0x001F, 0);
  DrawKitText(0, L + 85, T + 120, 1, "内容_", 15, 48, 0, 0x001F, 0);
  DrawKitText(0, L + 133, T + 100, 1, ShownTitle, 15, 200, 0, 0x0841, 0);
  for (size_t i = 0; i < ShownLines.size(); ++i) {
    // Lines begin one step below the content label, at 140 for the first and 200 for the fourth.
    DrawKitText(0, L + 85, T + 120 + 20 * int32_t(i + 1), 1, ShownLines[i], 15, 270, 0, 0x0841, 0);
  }
}

void TVorn_MyFactionRecord::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t wx = handler.MouseX - Left, wy = handler.MouseY - Top;
  if (Master) {
    // The label of the button under the mouse lights up.
    if (Inside(kEditArea, wx, wy))
      DrawKitText(0, Left + 363, Top + 355, 1, "掌门编辑", 15, 80, 0, 0xFFE0, 0);
    if (Inside(kDeleteArea, wx, wy))
      DrawKitText(0, Left + 457, Top + 355, 1, "删除记事", 15, 80, 0, 0xFFE0, 0);
  }
  for (int32_t r = 0; r < ScrollBar->ShownLines; ++r) {
    const int32_t n = NoteAtRow(r);
    if (n < 0) continue;
    const std::string& title = Titles[size_t(n)];
    uint16_t colour = 0xFFFF, back = 0;
    // Selection is tested before hovering, so the selected title keeps its colours under the
    // mouse.
    if (n == Selected) {
      colour = 0x0841;
      back = 0xFFFF;
    } else if (OnTitleRow(r, wx, wy)) {
      colour = 0xF800;
      back = 0x07E0;
    }
    // The mode argument is 0 only when a back colour was chosen above.
    DrawKitText(0, Left + kTitlesLeft, Top + kRowsTop + kTitleStep * r, back == 0 ? 1 : 0, title,
                15, 140, back, colour, 0);
  }
  DrawChildren(handler);
}
