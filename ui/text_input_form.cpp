/*
 * Asks the user for a text or a number in a modal window and passes the answer to a callback. The
 * constructor builds the controls and fills Entries from the source that ListMode picks; AskText
 * then sets the callback and takes the focus and the modality. The drop-down keeps a pointer to
 * its form and reads Entries through it, and a click on a row puts that entry into the editor.
 * Confirm and Cancel lead to CloseWindow, which does its work once and may free the form.
 * TVorn_Editor is a separate digits-only field that keeps its value in step with its text.
 */
#include "ui/text_input_form.h"

#include <algorithm>
#include <limits>

#include "ui/kit_draw.h"
#include "ui/look_up_items.h"
#include "ui/place_names.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

// Rows in view at once; the last Offset is therefore EntryCount - 8, such as 12 for 20 entries.
constexpr int32_t kPopRows = 8;

// The digits as a number, saturating past the 32-bit range; none for another text.
bool ReadDecimal(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Capping at each digit keeps v * 10 + 9 inside 64 bits however long the text is: 2147483648
    // becomes 2147483647 and stays there.
    v = std::min<int64_t>(v * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
  }
  value = int32_t(v);
  return true;
}

// Eight pixels a character, so a four-letter label at x 10 reaches from 10 to 42. Paint and
// MouseDown share it, which keeps the click area on the drawn label.
Rect LabelRect(const PlaceGroup& c) {
  return {c.x, c.y, c.x + 8 * int32_t(std::char_traits<char>::length(c.label)), c.y + 14};
}

bool Inside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

// ---- TVorn_TextInputPop ----

TVorn_TextInputPop::TVorn_TextInputPop(TVorn_TextInputForm& owner)
    : TVorn_TextInputPop(&owner, 140, 122) {}

TVorn_TextInputPop::TVorn_TextInputPop(TVorn_TextInputForm* owner, int32_t width,
                                       int32_t scrollLeft)
    : owner_(owner) {
  Twb_GrBasic::SetBounds(90, 50, width, 199);
  Picture = FindKitPicture("mev001");
  TrackPicture = FindKitPicture("ash011");
  UpButton = new Twb_Button(this);
  UpButton->SetBounds(scrollLeft, 4, 15, 15);
  UpButton->Picture = FindKitPicture("npg001");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = new Twb_Button(this);
  DownButton->SetBounds(scrollLeft, 180, 15, 15);
  DownButton->Picture = FindKitPicture("npg002");
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(scrollLeft + 3, 20, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->MinPos = 20;
  Thumb->MaxPos = 168;
  Thumb->OnMove = [this] { TrackThumb(); };
  Thumb->OnRelease = [this] { PlaceThumb(); };
  Id = 0;
}

void TVorn_TextInputPop::SetItemCount(int32_t n) {
  EntryCount = n;
  // With Offset 0, 5 entries show 5 rows and 20 show 8. Offset is read but not changed here, so it
  // must be set first.
  ShownRows = n < Offset + kPopRows ? n : kPopRows;
}

void TVorn_TextInputPop::ScrollUp() {
  if (Offset < 1) return;
  --Offset;
  PlaceThumb();
}

void TVorn_TextInputPop::ScrollDown() {
  if (Offset >= EntryCount - kPopRows) return;
  ++Offset;
  PlaceThumb();
}

void TVorn_TextInputPop::TrackThumb() {
  if (EntryCount <= kPopRows) return;
  // With 20 entries the 148-pixel travel covers 12 offsets: Top 94 gives 74 * 12 / 148 = 6. Only
  // Offset changes during a drag; the release calls PlaceThumb to line the thumb up.
  Offset = ScaleSpan(int64_t{Thumb->Top} - Thumb->MinPos, int64_t{EntryCount} - kPopRows,
                     int64_t{Thumb->MaxPos} - Thumb->MinPos);
}

// The reverse of TrackThumb: Offset 6 of 20 entries gives 20 + 6 * 148 / 12 = 94. A list that fits
// rests at MinPos, which also avoids a zero or negative divisor.
void TVorn_TextInputPop::PlaceThumb() {
  Thumb->Top = EntryCount <= kPopRows
                   ? Thumb->MinPos
                   : Thumb->MinPos + ScaleSpan(Offset, int64_t{Thumb->MaxPos} - Thumb->MinPos,
                                               int64_t{EntryCount} - kPopRows);
}

int32_t TVorn_TextInputPop::EntryOfRow(int32_t row) const {
  const int64_t entry = int64_t(row) + Offset;
  // -1 stands for a row outside the list or a missing owner, so callers that check for it may then
  // use owner_ directly.
  return entry >= 0 && owner_ && entry < int64_t(owner_->Entries.size()) ? int32_t(entry) : -1;
}

bool TVorn_TextInputPop::InRow(int32_t row, int32_t x, int32_t y) const {
  // Rows are 16 pixels high at a spacing of 20: row 0 covers Top + 22 to Top + 37 and row 1 starts
  // at Top + 42, so a click in the gap picks nothing.
  return Inside(Rect{Left + 4, Top + 22 + 20 * row, Left + 132, Top + 38 + 20 * row}, x, y);
}

std::array<Twb_GrBasic*, 3> TVorn_TextInputPop::ScrollButtons() const {
  return {UpButton, DownButton, Thumb};
}

void TVorn_TextInputPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t row = FirstRow; row < ShownRows; ++row) {
    const int32_t entry = EntryOfRow(row);
    if (entry >= 0 && InRow(row, x, y)) owner_->SelectEntry(entry);
  }
}

void TVorn_TextInputPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, 140, 199}, false);
  DrawKitPictureRect(TrackPicture, Left + 125, Top + 20, Rect{0, 0, 10, 150}, false);
  DrawKitPictureRect(TrackPicture, Left + 125, Top + 170, Rect{0, 286, 10, 296}, false);
  for (int32_t row = FirstRow; row < ShownRows; ++row) {
    const int32_t entry = EntryOfRow(row);
    if (entry < 0) break;
    const bool hot = InRow(row, handler.MouseX, handler.MouseY);
    DrawKitText(0, Left + 5, Top + 22 + 20 * row, 0, owner_->Entries[size_t(entry)], 15, 128,
                hot ? 0xF800 : 0, hot ? 0x07E0 : 0x001F, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// ---- TVorn_TextInputForm ----

TVorn_TextInputForm::TVorn_TextInputForm(uint8_t mode) {
  Twb_GrBasic::SetBounds(300, 170, 254, 240);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("ash002");
  ListMode = mode;

  ListButton = new Twb_Button(this);
  ListButton->SetBounds(182, 126, 17, 20);
  ListButton->Picture = FindKitPicture("ivt005");
  ListButton->OnClick = [this] { OpenList(); };

  Editor = new Twb_Editor(this);
  Editor->TextColor = 0xFFE0;
  Editor->CaretPicture = FindKitPicture("crt007");
  Editor->SetBounds(43, 120, 150, 32);
  Editor->SetMaxLength(mode == 4 ? 30 : 16);
  Editor->OnEnter = [this] { OkButton->MouseDown(0, 0, 0); };

  const auto makeButton = [this](int32_t left, const char* picture, TNotifyEvent click) {
    auto* button = new Twb_ModalButton(this);
    button->SetBounds(left, 180, 48, 20);
    button->FontColor = 0xFFE0;
    button->Picture = FindKitPicture(picture);
    button->OnClick = std::move(click);
    return button;
  };
  OkButton = makeButton(55, "yes001", [this] { Confirm(); });
  CancelButton = makeButton(137, "yes002", [this] { Cancel(); });

  FieldPicture = FindKitPicture("yes003");
  // The form owns the drop-down; the manager gets a raw pointer that has to be taken back before
  // the drop-down is freed.
  Pop = std::make_unique<TVorn_TextInputPop>(*this);
  if (MenuHandler) MenuHandler->AddForm(Pop.get());
  // In mode 5 FillList reads PlaceCategory, and the count comes from the filled list, so the order
  // matters.
  PlaceCategory = 0;
  FillList();
  Pop->SetItemCount(int32_t(Entries.size()));
}

TVorn_TextInputForm::~TVorn_TextInputForm() {
  if (!MenuHandler) return;
  // Freed without closing (its global freed): the manager must not keep it.
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, this);
  if (Pop) {
    if (MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
    MenuHandler->RemoveForm(Pop.get());
  }
  MenuHandler->RemoveForm(this);
}

void TVorn_TextInputForm::AskText(const std::string& prompt, TOkTextEvent procedure) {
  Editor->SetLineMode(0);
  Editor->SetNumbersOnly(0);
  Editor->Clear();
  OnText = std::move(procedure);
  Prompt = prompt;
  // Centres the prompt: each character short of PromptWidth adds 4 pixels, half of an 8-pixel
  // cell, so one 10 short starts at 58. A longer prompt starts at 18.
  PromptX =
      int32_t(prompt.size()) < PromptWidth ? (PromptWidth - int32_t(prompt.size())) * 4 + 18 : 18;
  PromptY = 24;
  OkButton->State = 0;
  if (MenuHandler) {
    MenuHandler->SetFocus(Editor);
    MenuHandler->SetModal(1, this);
  }
}

void TVorn_TextInputForm::Confirm() {
  // Copied first, like the callback below: CloseWindow may free this form, so its members must not
  // be used after that. Without a callback the window stays open.
  const std::string text = Editor->RawText;
  if (Editor->NumbersOnly == 1) {
    if (!OnNumber) return;
    int32_t number = -1;
    if (!ReadDecimal(text, number)) number = -1;
    const TOkNumberEvent event = OnNumber;
    CloseWindow();
    event(1, number);
    return;
  }
  if (!OnText) return;
  const TOkTextEvent event = OnText;
  CloseWindow();
  event(1, text);
}

void TVorn_TextInputForm::Cancel() {
  // The callback runs before the window closes, the reverse of Confirm, and gets 0 as its first
  // argument. The window closes even if no callback is set.
  const bool numbers = Editor->NumbersOnly == 1;
  const TOkNumberEvent onNumber = numbers ? OnNumber : nullptr;
  const TOkTextEvent onText = numbers ? nullptr : OnText;
  if (onNumber) onNumber(0, -1);
  if (onText) onText(0, std::string());
  CloseWindow();
}

void TVorn_TextInputForm::CloseWindow() {
  // A second call must stop here, since Pop has already been given away.
  if (closed_) return;
  closed_ = true;
  Entries.clear();
  if (MenuHandler) {
    MenuHandler->SetModal(0, this);
    MenuHandler->RemoveForm(Pop.get());
    // Ownership passes to the manager, which frees the drop-down later.
    MenuHandler->FreeLater(Pop.release());
    MenuHandler->RemoveForm(this);
  } else {
    Pop.reset();
  }
  // Last: without a window manager the global frees this window at once.
  if (ListTextInputForm.get() == this) ListTextInputForm.FreeLater();
}

void TVorn_TextInputForm::OpenList() {
  if (!Pop) return;
  Twb_PopForm::PopupAt(*Pop, Left + 51, Top + 153);
  // Other modes reuse the list from the constructor. Mode 5 depends on the chosen category, so it
  // refills and puts the first place into the editor; Offset must be 0 before SetItemCount works
  // out the rows.
  if (ListMode != 5) return;
  Pop->Offset = 0;
  FillList();
  SelectEntry(0);
  Pop->SetItemCount(int32_t(Entries.size()));
}

void TVorn_TextInputForm::SelectEntry(int32_t index) {
  if (index >= 0 && size_t(index) < Entries.size()) Editor->SetText(Entries[size_t(index)]);
}

void TVorn_TextInputForm::FillList() {
  Entries.clear();
  switch (ListMode) {
    case 1:
      Entries = Reach<MenPort>().OrganisationNames();
      break;
    case 2:
      Entries = Reach<ShellPort>().FriendNames();
      break;
    case 3:
      Entries = Reach<MenPort>().NearbyPlayerNames();
      break;
    case 4:
      Entries = LookUpItemLines();
      break;
    case 5:
      for (const char* place : GetPlaceCategory(PlaceCategory).places) Entries.emplace_back(place);
      break;
    case 6:
      if (Reach<SkillsPort>().AuthorisationMode() == 1) {
        Entries = Reach<ShellPort>().FriendNames();
      } else {
        // Empty names are left out, so an index into Entries need not match one into
        // AuthorisedNames.
        for (const std::string& name : Reach<SkillsPort>().AuthorisedNames()) {
          if (!name.empty()) Entries.push_back(name);
        }
      }
      break;
    default:
      break;
  }
}

void TVorn_TextInputForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(FieldPicture, Left + 43, Top + 128, Rect{0, 0, 130, 32}, true);
  DrawKitPictureRect(FieldPicture, Left + 173, Top + 128, Rect{118, 0, 158, 32}, true);
  // The back colour 0 is the glyph cells' key colour: keyed, the grey prompt lies on the
  // window's light body instead of on black boxes.
  DrawKitText(0, Left + PromptX, Top + PromptY, 1, Prompt, 18, 208, PromptBackColor, PromptColor,
              0);
  if (ListMode != 5) return;
  for (int32_t k = 0; k < kPlaceCategories; ++k) {
    // The labels lie at fixed surface coordinates, without Left and Top added, and are compared
    // with the mouse the same way.
    const PlaceGroup& c = GetPlaceCategory(k);
    const bool current = k == PlaceCategory;
    const bool hot = MenuHandler && Inside(LabelRect(c), MenuHandler->MouseX, MenuHandler->MouseY);
    const uint16_t font = current || hot ? 31 : 2113;
    const uint16_t back = current ? 2016 : hot ? 0xFFE0 : 0;
    DrawKitText(0, c.x, c.y, 0, c.label, 14, LabelRect(c).Width(), back, font, 0);
  }
}

void TVorn_TextInputForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (ListMode != 5) return;
  for (int32_t k = 0; k < kPlaceCategories; ++k) {
    if (!Inside(LabelRect(GetPlaceCategory(k)), x, y)) continue;
    PlaceCategory = uint8_t(k);
    OpenList();
    return;
  }
}

// ---- TVorn_Editor ----

void TVorn_Editor::UpdateNumber() {
  std::string text = RawText;
  // Spaces are cut at both ends only: "  42 " gives 42, while "4 2" is no number and gives 0. A
  // text of spaces alone becomes empty, since erase accepts npos as a count.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  int32_t value = 0;
  NumberValue = ReadDecimal(text, value) ? value : 0;
}

void TVorn_Editor::CharInput(uint16_t code) {
  const uint8_t byte = uint8_t(code & 0xFF);
  if (byte >= '0' && byte <= '9') Twb_Editor::CharInput(code);
  // Runs for a refused character too; KeyDown also calls it after the base has changed the text.
  UpdateNumber();
}

void TVorn_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  Twb_Editor::KeyDown(key, shift);
  UpdateNumber();
}

void TVorn_Editor::MouseDown(TShiftState, int32_t, int32_t) {
  int32_t* current = Reach<SeaPort>().SeaSupplyCurrentEditor();
  if (!current) return;
  // The editor being left is committed before this one becomes current; -1 means there is none,
  // and a click in the current one commits nothing.
  if (*current != Id && *current != -1) Reach<SeaPort>().SeaSupplyCommit(*current);
  // Fetched again because the pointer from before the commit may no longer hold.
  if ((current = Reach<SeaPort>().SeaSupplyCurrentEditor())) *current = Id;
}
