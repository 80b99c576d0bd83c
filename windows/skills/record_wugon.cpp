/*
 * Turns a payload of art and level records into a scrolling list. OpenRecordedArts creates the
 * window and hands the payload to ShowRecords, which keeps the arts the role holds and collects
 * the others for one report to the server. names and levels run in parallel and are indexed by
 * line, which is the drawn row plus TopLine; drawing and clicking both rely on RowAt for the row
 * under the mouse.
 */
#include "windows/skills/record_wugon.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint8_t kRecordLostArtsReport = 181;
constexpr size_t kRecordSize = 4;
constexpr int32_t kRecordRowLeft = 15, kRecordRowRight = 224, kRecordRowTop = 70,
                  kRecordRowStep = 21, kRecordRowHeight = 16;
constexpr uint16_t kRecordBlue = 0x001F, kRecordLit = 0xFFE0, kRecordLitBox = 0xF800,
                   kRecordRowInk = 0x0015;

// False for every art while there is no own role.
bool RecordRoleHolds(uint16_t art) {
  return wb_Role1 &&
         std::ranges::any_of(wb_Role1->skills, [art](const RoleSkill& s) { return s.id == art; });
}

}  // namespace

TVorn_RecordWugon::TVorn_RecordWugon() {
  SetBounds(290, 85, 270, 350);
  Picture = FindKitPicture("ash001");
  CloseButton->SetBounds(233, 0, 16, 16);
  UpButton->SetBounds(237, 40, 12, 12);
  UpButton->Picture = FindKitPicture("scr007");
  DownButton->SetBounds(237, Height - 72, 12, 12);
  DownButton->Picture = FindKitPicture("scr008");
  Thumb->SetBounds(238, 58, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->SetMin(58);
  // Height comes from the SetBounds above, which therefore has to run first; with 350 the thumb
  // travels from 58 to 260.
  Thumb->SetMax(Height - 90);
  PageLines = kRows;
  trackPicture = FindKitPicture("scr004");
}

// Appends to names and levels without clearing them, so it expects a new window, as
// OpenRecordedArts provides.
void TVorn_RecordWugon::ShowRecords(std::string_view payload) {
  if (payload.size() % kRecordSize != 0) {
    WriteClientLog("recorded arts: " + std::to_string(payload.size() % kRecordSize) +
                   " trailing bytes ignored");
  }
  std::string lost;
  // Only whole records are read: 10 bytes give two records, and the last 2 bytes are left over.
  for (size_t at = 0; at + kRecordSize <= payload.size(); at += kRecordSize) {
    const uint16_t art = LoadLe16(payload.data() + at);
    const uint16_t level = LoadLe16(payload.data() + at + 2);
    if (!RecordRoleHolds(art)) {
      lost += MsgPackWord(art);
      continue;
    }
    names.push_back(SkillData().GetKFName(art));
    levels.push_back(level);
  }
  if (!lost.empty()) {
    if (RecreationRequests* sender = RecreationSender())
      sender->SendGameTableCommand(kRecordLostArtsReport, lost);
  }
  // Counts only the arts kept, so the lost ones take up no line.
  LineCount = int32_t(names.size());
  TopLine = 0;
  PlaceThumb();
  ShowModalForm(this);
}

int32_t TVorn_RecordWugon::RowAt(int32_t x, int32_t y) const {
  // Points above the first row must be refused before the division, which rounds towards zero and
  // would turn y 60 into row 0.
  if (x < kRecordRowLeft || x > kRecordRowRight || y < kRecordRowTop) return -1;
  const int32_t row = (y - kRecordRowTop) / kRecordRowStep;
  const int32_t drawn = std::min(LineCount - TopLine, kRows);
  // Rows are 21 apart but only y 70 to 86 belongs to row 0; 87 to 90 is a gap, and row 1 starts at
  // 91.
  if (row >= drawn || y > kRecordRowTop + kRecordRowStep * row + kRecordRowHeight) return -1;
  return row;
}

void TVorn_RecordWugon::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TVorn_ScrollForm::MouseDown(shift, x, y);
  const int32_t row = RowAt(x - Left, y - Top);
  if (row >= 0) Current = row + TopLine;
}

void TVorn_RecordWugon::CloseClicked() {
  DropForm(RecordWugonWindow);
}

void TVorn_RecordWugon::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(trackPicture, Left + 246, Top + 65, {0, 0, 10, 41}, true);
  DrawKitPictureRect(trackPicture, Left + 246, Top + 105, {0, 120, 10, 297}, true);
  DrawKitText(2, Left + 55, Top + 15, 1, "目前武功记录", 24, 200, 0, kRecordBlue, 0);
  DrawKitText(0, Left + 192, Top + 47, 1, "等级", 16, 60, 0, kRecordBlue, 0);
}

void TVorn_RecordWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX - Left, handler.MouseY - Top);
  // The same limit as in RowAt; it keeps line within names and levels when fewer than ten remain.
  const int32_t drawn = std::min(LineCount - TopLine, kRows);
  for (int32_t row = 0; row < drawn; ++row) {
    const size_t line = size_t(row + TopLine);
    const bool lit = row == hot || int32_t(line) == Current;
    const int32_t y = Top + kRecordRowTop + kRecordRowStep * row;
    if (lit)
      FillKitRect({Left + kRecordRowLeft, y, Left + kRecordRowRight, y + kRecordRowHeight},
                  kRecordLitBox);
    const uint16_t ink = lit ? kRecordLit : kRecordRowInk;
    DrawKitText(0, Left + kRecordRowLeft, y, 1, names[line], 16, 144, 0, ink, 0);
    const std::string level = std::to_string(levels[line]);
    DrawKitText(0, Left + kRecordRowRight - 8 * int32_t(level.size()), y, 1, level, 16, 90, 0, ink,
                0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void OpenRecordedArts(std::string_view payload) {
  // A payload that arrives while the window is open is dropped whole, without a report of lost
  // arts.
  if (RecordWugonWindow) return;
  TVorn_RecordWugon& window = RecordWugonWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.ShowRecords(payload);
}
