/*
 * Collects names from result messages and shows them with their outcome in a scrolling list of
 * twelve rows. A success payload empties the list, refills it and makes the window modal; a
 * failure payload only appends. Names and States run in parallel, one state for each name, and
 * FirstEntry says which entry stands in the top row. The arrows change FirstEntry and move the
 * thumb to match, while dragging the thumb works the other way round.
 */
#include "features/society/weddings/invitation_results.h"

#include <algorithm>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/society/forget_window.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

constexpr char kDelivered[] = "成功", kNotDelivered[] = "失败";
constexpr int32_t kRowTop = 80, kRowStep = 21;

Twb_Button* MakeArrow(Twb_GrBasic* parent, int32_t top, const char* picture) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(230, top, 12, 12);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

std::vector<std::string> ReadInvitationNames(std::string_view payload) {
  std::vector<std::string> names;
  MsgFieldReader reader(payload);
  try {
    while (!reader.AtEnd()) names.push_back(reader.TextL1());
  } catch (const RangeError&) {
    // Names read before the cut are kept: a payload holding "Bo" and then a length of 5 with one
    // byte behind it yields just "Bo".
    WriteClientLog("invitation result cut after " + std::to_string(names.size()) +
                   " names; the rest dropped");
  }
  return names;
}

TVorn_RcvInvit::TVorn_RcvInvit() {
  Twb_GrBasic::SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("add010");
  TrackPicture = FindKitPicture("scr004");

  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(223, 5, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  UpButton = MakeArrow(this, 60, "scr007");
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = MakeArrow(this, 318, "scr008");
  DownButton->OnClick = [this] { ScrollDown(); };

  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(231, kThumbTop, 10, 10);
  Thumb->Orientation = 1;
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->MinPos = kThumbTop;
  Thumb->MaxPos = kThumbBottom;
  Thumb->OnMove = [this] { ThumbMoved(); };
  // Dragging only changes FirstEntry and leaves the thumb where the mouse put it; the release then
  // snaps it to the exact place of that entry.
  Thumb->OnRelease = [this] { UpdateThumb(); };
}

TVorn_RcvInvit::~TVorn_RcvInvit() {
  ForgetWindow(this);
}

void TVorn_RcvInvit::AddNames(std::string_view payload, const char* state) {
  for (std::string& name : ReadInvitationNames(payload)) {
    Names.push_back(std::move(name));
    States.emplace_back(state);
  }
  // Both counts are taken again after each payload, so they are right even when a payload holds no
  // names.
  EntryCount = int32_t(Names.size());
  RowsShown = std::min(EntryCount, kRows);
}

void TVorn_RcvInvit::LoadSuccesses(std::string_view payload) {
  Names.clear();
  States.clear();
  FirstEntry = 0;
  SelectedEntry = -1;
  AddNames(payload, kDelivered);
  UpdateThumb();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_RcvInvit::AddFailures(std::string_view payload) {
  AddNames(payload, kNotDelivered);
}

void TVorn_RcvInvit::ScrollUp() {
  if (FirstEntry > 0) --FirstEntry;
  UpdateThumb();
}

void TVorn_RcvInvit::ScrollDown() {
  // The last start leaves twelve rows filled: 20 entries allow 0 to 8. With twelve or fewer the
  // bound is zero or negative and the list stays put.
  if (FirstEntry < EntryCount - kRows) ++FirstEntry;
  UpdateThumb();
}

void TVorn_RcvInvit::ThumbMoved() {
  if (EntryCount <= kRows) return;
  // Maps the thumb's 222 pixels of travel onto the possible starts, rounding down. With 20 entries
  // a thumb at 200 gives 8 * 122 / 222 = 4.
  FirstEntry =
      int32_t(int64_t{EntryCount - kRows} * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop));
}

void TVorn_RcvInvit::UpdateThumb() {
  // The reverse mapping: start 4 of 8 puts the thumb at 78 + 222 * 4 / 8 = 189. The test for a
  // short list also keeps the division from a zero divisor at exactly twelve entries.
  Thumb->Top = EntryCount <= kRows ? kThumbTop
                                   : kThumbTop + int32_t(int64_t{kThumbBottom - kThumbTop} *
                                                         FirstEntry / (EntryCount - kRows));
}

void TVorn_RcvInvit::CloseWindow() {
  Names.clear();
  States.clear();
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (RcvInvitForm.get() == this) RcvInvitForm.FreeLater();
}

int32_t TVorn_RcvInvit::RowAt(int32_t x, int32_t y) const {
  for (int32_t r = 0; r < RowsShown; ++r) {
    const int32_t top = Top + kRowTop + kRowStep * r;
    // Rows lie 21 pixels apart but take clicks on 17, so a point in the 4 pixels between two rows
    // hits neither.
    if (x >= Left + 10 && x <= Left + 224 && y >= top && y <= top + 16) return r;
  }
  return -1;
}

void TVorn_RcvInvit::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The entry is stored, not the row, so the selection moves with its name when the list scrolls.
  if (const int32_t row = RowAt(x, y); row >= 0) SelectedEntry = FirstEntry + row;
}

void TVorn_RcvInvit::DrawRow(int32_t row, uint16_t colour, uint16_t back) const {
  const size_t entry = size_t(FirstEntry + row);
  // CloseWindow empties the vectors but leaves RowsShown, so a draw before the window is freed
  // would otherwise read past their end.
  if (entry >= Names.size()) return;
  const int32_t y = Top + kRowTop + kRowStep * row;
  DrawKitText(0, Left + 18, y, back == 0, Names[entry], 20, 128, back, colour, 0);
  DrawKitText(0, Left + 170, y, back == 0, States[entry], 20, 48, back, colour, 0);
}

void TVorn_RcvInvit::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(TrackPicture, Left + 239, Top + 85, Rect{0, 0, 10, 40}, true);
  // The track is shortened: its picture rows 0 to 40 end at 85 + 40 = 125, where rows 100 to 296
  // go on.
  DrawKitPictureRect(TrackPicture, Left + 239, Top + 125, Rect{0, 100, 10, 296}, true);
  DrawKitText(2, Left + 22, Top + 15, 1, "成功收到喜帖名单", 20, 224, 0, 0x07FF, 0);
  DrawKitText(0, Left + 64, Top + 50, 1, "姓名", 20, 32, 0, 0xFFE0, 0);
}

void TVorn_RcvInvit::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t r = 0; r < RowsShown; ++r)
    DrawRow(r, r == hot ? 0xFFE0 : 0xFFFF, r == hot ? 0xF800 : 0);
  const int32_t selected = SelectedEntry - FirstEntry;
  // Drawn after the hover pass and without a background, so a selected row under the mouse keeps
  // its red box.
  if (selected >= 0 && selected < RowsShown) DrawRow(selected, 0xFFE0, 0);
  DrawChildren(handler);
}

void LoadInvitationSuccesses(const std::string& payload) {
  if (!RcvInvitForm) {
    RcvInvitForm.Create();
    if (MenuHandler) MenuHandler->AddForm(RcvInvitForm.get());
  }
  RcvInvitForm->LoadSuccesses(payload);
}

bool AddInvitationFailures(const std::string& payload) {
  if (!RcvInvitForm) return false;
  RcvInvitForm->AddFailures(payload);
  return true;
}
