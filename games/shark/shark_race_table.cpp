/*
 * Decodes a race table's report, shows it as a modal window and turns the player's clicks into
 * requests. Fill is the centre: it stores the record and derives from it the row texts, the host
 * flag, the ready flags and the seat count, which painting, hit testing, Act and Close then read.
 * A click on the action button changes none of these; the window waits for the next report. Draw
 * paints, blinks the action button and then looks up the hovered row.
 */
#include "games/shark/shark_race_table.h"

#include <algorithm>

#include "base/now_time.h"
#include "games/shark/shark_race_texts.h"
#include "games/shark/shark_requests.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kTableLeft = 250, kTableTop = 35, kTableWidth = 300, kTableHeight = 400;
// ResetRows, Paint and SeatRowAt share this pitch; changing it in one of them alone would make a
// press land on another seat than the one drawn.
constexpr int32_t kSeatPitch = 40;
constexpr uint16_t kTableInk = 0x0841, kTableRed = 0xF800, kTableGreen = 0x07E0;
constexpr uint16_t kTableTitle = 31, kReadyMark = 0xFFE0;
constexpr uint32_t kTableBlinkMs = 250;

// Start, start lit, ready, ready lit.
const char* ActionPicture(bool host, bool lit) {
  const bool simplified = IsSimplifiedChinese(0);
  if (host) return lit ? (simplified ? "amuse10" : "amuse08") : (simplified ? "amuse09" : "amuse07");
  return lit ? (simplified ? "WexCk2s" : "WexCk2") : (simplified ? "WexCk1s" : "WexCk1");
}

std::string SharkRecordText(uint16_t wins, uint16_t losses) {
  return std::to_string(wins) + "胜" + std::to_string(losses) + "负";
}

}  // namespace

// The reads follow the packed order: 14 bytes of head, then 26 for a seat (id 4, name 17, wins 2,
// losses 2, ready 1), which gives 14 + 5 * 26 = 144.
SharkTableRecord ReadSharkTableRecord(std::string_view data) {
  MsgFieldReader reader(data);
  SharkTableRecord record;
  record.head = ReadSharkTableHead(reader);
  for (SharkSeat& seat : record.seats) {
    seat.id = reader.Int();
    seat.sharkName = reader.Field(17);
    seat.wins = reader.Word();
    seat.losses = reader.Word();
    seat.ready = reader.Byte();
  }
  return record;
}

TWex_SmallMenu::TWex_SmallMenu() {
  SetBounds(kTableLeft, kTableTop, kTableWidth, kTableHeight);
  Picture = FindKitPicture("ash004");
  MakePictureButton(this, FindKitPicture("cls002"), 265, 13, 16, 16, [this] { Close(); });
  ActionButton = MakePictureButton(this, FindKitPicture(ActionPicture(false, false)), 92, 340, 48,
                                   20, [this] { Act(); });
  MakePictureButton(this, FindKitPicture("amuse06"), 160, 340, 48, 20, [this] { Close(); });
  // Must follow the button calls, since it reaches only the children made so far.
  for (int32_t i = 0; i < Children.Count(); ++i)
    Children.Get(i)->Visible = Children.Get(i)->Enabled = true;
  Enabled = true;
  ResetRows();
}

void TWex_SmallMenu::ResetRows() {
  for (size_t i = 0; i < Rows.size(); ++i) {
    const int32_t y = 80 + kSeatPitch * int32_t(i);
    // Row 0 starts at y 80 and row 4 at 240. These texts remain for a seat whose player Fill
    // cannot name.
    Rows[i] = {Cell{SharkNumeral(int32_t(i) + 1), 50, y}, Cell{"无", 50, y + 20},
               Cell{"无", 198, y + 20}};
  }
}

void TWex_SmallMenu::ShowAction(bool lit) {
  if (ActionButton) ActionButton->Picture = FindKitPicture(ActionPicture(IsHost, lit));
}

void TWex_SmallMenu::Fill(const SharkTableRecord& record) {
  ShowModalForm(this);
  AllReady = false;
  ResetRows();
  Table = record;
  // Close frees this copy when the player leaves a table, so the next report may have to create it
  // again.
  if (!SharkRaceSeating) SharkRaceSeating.Create();
  *SharkRaceSeating = record;
  if (SceneCtrl) {
    SceneCtrl->sharkChoice = Table.head.kind;
    SceneCtrl->sharkStake = Table.head.stake;
  }
  if (Table.head.number == 0) return;
  for (size_t k = 0; k < Table.seats.size(); ++k) {
    const SharkSeat& seat = Table.seats[k];
    std::string name;
    if (!SharkPlayerName(seat.id, name)) continue;
    Rows[k][0].text = name;
    Rows[k][1].text = seat.sharkName;
    Rows[k][2].text = SharkRecordText(seat.wins, seat.losses);
  }
  Rows[0][0].text += "(桌长)";
  const int32_t own = OwnRoleId();
  // An empty seat has id 0, so an own id of 0 must not match it and pass for the host.
  IsHost = own != 0 && Table.seats[0].id == own;
  if (IsHost) {
    AllReady = true;
    // The limit comes from the report and is clamped to the array's five seats. With a limit of 3,
    // seats 0 to 2 must all have a ready byte set, the host's included.
    const size_t limit = std::min<size_t>(Table.head.limit, Table.seats.size());
    for (size_t k = 0; k < limit; ++k) AllReady = AllReady && Table.seats[k].ready != 0;
  } else {
    NotReady = false;
    for (size_t k = 1; k < Table.seats.size(); ++k)
      if (Table.seats[k].id == own) NotReady = Table.seats[k].ready == 0;
  }
  SeatCount = 0;
  // The last taken seat decides, not how many are taken: players in seats 0 and 3 give 4, so the
  // gap between them keeps its rows.
  for (size_t k = 0; k < Table.seats.size(); ++k)
    if (Table.seats[k].id != 0) SeatCount = int32_t(k) + 1;
  // IsHost must be settled before this call, because it picks between the start and the ready
  // picture.
  ShowAction(false);
}

void TWex_SmallMenu::Act() {
  const std::string table = MsgPackWord(Table.head.number);
  if (IsHost) {
    if (AllReady) SendSharkRequest(kSharkStartRaceRequest, table);
    return;
  }
  // The byte after the table number works as a toggle: 1 while the player is not ready, 2
  // otherwise.
  SendSharkRequest(kSharkReadyRequest, table + (NotReady ? "\x01" : "\x02"));
}

void TWex_SmallMenu::Close() {
  if (SharkRaceMenu) {
    ShowWindow(SharkRaceMenu.get(), true);
    if (SharkRaceMenu->JoinButton) SharkRaceMenu->JoinButton->Picture = FindKitPicture("amuse04");
  }
  // The server closes the table as the race starts; the race still names its sharks from the
  // last record. A table the player leaves keeps no record.
  if (ClosedByServer) {
    ClosedByServer = false;
  } else {
    // The host's request names the table; a guest's carries nothing after the sub-code.
    SendSharkRequest(IsHost ? kSharkCloseTableRequest : kSharkLeaveTableRequest,
                     IsHost ? MsgPackWord(Table.head.number) : std::string());
    SharkRaceSeating.Free();
  }
  // Stays last because it drops the form this method runs on; no member may be read after it.
  DropForm(SharkRaceTable);
}

int32_t TWex_SmallMenu::SeatRowAt(int32_t x, int32_t y) const {
  // Starting at 1 keeps the host's own row out of hovering and kicking. The strips are half open:
  // row 2 covers Top + 160 to Top + 199, so no point belongs to two rows.
  for (int32_t row = 1; row < SeatCount; ++row) {
    const int32_t top = Top + 80 + kSeatPitch * row;
    if (x >= Left + 50 && x < Left + 550 && y >= top && y < top + kSeatPitch) return row;
  }
  return -1;
}

void TWex_SmallMenu::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  if (!IsHost) return;
  const int32_t row = SeatRowAt(x, y);
  if (row < 1) return;
  const int32_t id = Table.seats[size_t(row)].id;
  std::string name;
  // An empty seat between two players has id 0 and thus no name, so a press on it ends here.
  if (!SharkPlayerName(id, name) || !OKCancelForm) return;
  const uint16_t number = Table.head.number;
  // The callback keeps its own copy of the table number and tests the global again, since the
  // window may be gone when the answer comes.
  OKCancelForm->Ask(id, "确定是踢除" + name + "?", [number](bool confirmed, int32_t kicked) {
    if (SharkRaceTable) ShowModalForm(SharkRaceTable.get());
    if (confirmed) SendSharkRequest(kSharkKickRequest, MsgPackWord(number) + MsgPackInt(kicked));
  });
}

void TWex_SmallMenu::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 114, Top + 40, 1, "第" + SharkNumeral(Table.head.number) + "桌", 20, 120,
              0, kTableTitle, 0);
  for (int32_t row = 0; row < SeatCount && row < int32_t(Rows.size()); ++row) {
    const bool hovered = row == HoveredSeatRow;
    for (const Cell& cell : Rows[size_t(row)])
      DrawKitText(0, Left + cell.x, Top + cell.y, 1, cell.text, 16,
                  12 * int32_t(cell.text.size()) + 12, hovered ? kTableRed : 0,
                  hovered ? kTableGreen : kTableInk, 0);
    if (row >= 1)
      DrawKitText(0, Left + 25, Top + 90 + kSeatPitch * row, 1,
                  Table.seats[size_t(row)].ready ? "?" : "  ", 16, 24, kTableRed, kReadyMark, 0);
  }
}

void TWex_SmallMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The blinking asks this player to act: the host once the seats are all ready, a guest until
  // marked ready.
  const bool blinks = IsHost ? AllReady : NotReady;
  if (blinks && wb_NowTime - BlinkTime >= kTableBlinkMs) {
    BlinkTime = wb_NowTime;
    BlinkLit = !BlinkLit;
    ShowAction(BlinkLit);
  }
  // Looked up after Paint, so the highlight shows one draw later.
  HoveredSeatRow = SeatRowAt(handler.MouseX, handler.MouseY);
  DrawChildren(handler);
}

TWex_SmallMenu& SharkRaceTableWindow() {
  if (!SharkRaceTable) {
    RegisteredForm(SharkRaceTable);
    ShowWindow(SharkRaceTable.get(), false);
  }
  return *SharkRaceTable;
}

void CloseSharkRaceTableByServer() {
  if (!SharkRaceTable) return;
  // Must be set before Close, which reads it to skip the request and to keep SharkRaceSeating.
  SharkRaceTable->ClosedByServer = true;
  SharkRaceTable->Close();
}
