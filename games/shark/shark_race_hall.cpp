/*
 * Shows the list of race tables, keeps it current from server messages and lets the player join a
 * table or open one. Tables holds the records received and Cells the text that is painted;
 * WriteRow carries one into the other. A click goes through SelectRow, which settles what Join
 * will do. Opening a table asks for limit, kind and stake in a chain of callbacks, and only the
 * last one sends a request. Close drops the form, so callbacks and the free functions test
 * SharkRaceMenu before using it.
 */
#include "games/shark/shark_race_hall.h"

#include <algorithm>

#include "base/errors.h"
#include "base/now_time.h"
#include "games/shark/shark_race_table.h"
#include "games/shark/shark_race_texts.h"
#include "games/shark/shark_requests.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/table_games_select_form.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kHallLeft = 150, kHallTop = 35, kHallWidth = 500, kHallHeight = 400;
constexpr int32_t kHallFirstY = 100, kHallRowPitch = 20;
constexpr int32_t kHallColumnX[4] = {28, 120, 268, 408};
constexpr const char* kHallHeads[4] = {"场次", "桌长", "赌注大小", "目前人数/人数上限"};
constexpr int32_t kHallHeadX[4] = {20, 112, 244, 344};
constexpr uint16_t kHallInk = 0x0841, kHallRed = 0xF800, kHallGreen = 0x07E0, kHallTitle = 31;
constexpr uint32_t kHallBlinkMs = 250;
// These caps are also written out in the prompts of AskStake, so the two must change together.
constexpr int32_t kMoneyStakeCap = 6000000, kCoinStakeCap = 6000;

int32_t Bytes(const std::string& text) { return int32_t(text.size()); }
// Keeps text centred on one point at 8 pixels a byte. Two bytes give 0, and ten give (16 - 80) / 2
// = -32; negative offsets are normal.
int32_t NameOffset(const std::string& text) { return (16 - 8 * Bytes(text)) / 2; }
int32_t CountOffset(const std::string& text) { return (8 - 8 * Bytes(text)) / 2; }
// A row from the whole list starts 8 pixels further left than one from a single update: six bytes
// give -24 and -16.
int32_t StakeOffset(const std::string& text, bool wholeList) {
  return wholeList ? -4 * Bytes(text) : 8 - 4 * Bytes(text);
}


}  // namespace

SharkTableHead ReadSharkTableHead(MsgFieldReader& reader) {
  SharkTableHead head;
  // The reads follow the order of the record, 2 + 1 + 4 + 1 + 1 + 1 + 4 = 14 bytes, so these lines
  // cannot be rearranged.
  head.number = reader.Word();
  head.status = reader.Byte();
  head.host = reader.Int();
  head.seated = reader.Byte();
  head.limit = reader.Byte();
  head.kind = reader.Byte();
  head.stake = reader.Int();
  return head;
}

TWex_SharkRaceMenu::TWex_SharkRaceMenu() {
  SetBounds(kHallLeft, kHallTop, kHallWidth, kHallHeight);
  Picture = FindKitPicture("ash005");
  MakePictureButton(this, FindKitPicture("cls002"), 470, 13, 16, 16, [this] { Close(); });
  // This button is kept in a member because Draw swaps its picture to make it blink.
  JoinButton = MakePictureButton(this, FindKitPicture("amuse04"), 192, 340, 48, 20,
                                 [this] { Join(); });
  MakePictureButton(this, FindKitPicture("amuse06"), 260, 340, 48, 20, [this] { Close(); });
  for (int32_t i = 0; i < Children.Count(); ++i)
    Children.Get(i)->Visible = Children.Get(i)->Enabled = true;
  Enabled = true;
  ResetGrid();
}

// Row 0 holds the headings and rows 1 onwards the tables, so a table's number is also its index
// into Cells.
void TWex_SharkRaceMenu::ResetGrid() {
  for (size_t column = 0; column < 4; ++column)
    Cells[0][column] = Cell{kHallHeads[column], kHallHeadX[column], kHallFirstY, 0};
  for (int32_t row = 1; row <= kRows; ++row) {
    const int32_t y = kHallFirstY + kHallRowPitch * row;
    Cells[size_t(row)] = {Cell{SharkNumeral(row), kHallColumnX[0], y, 0},
                          Cell{"无", kHallColumnX[1], y, NameOffset("无")},
                          Cell{"无", kHallColumnX[2], y, StakeOffset("无", true)},
                          Cell{"/", kHallColumnX[3], y, CountOffset("/")}};
  }
  // Cleared with each new list, so that a later Close by the player tells the server again.
  ClosedByServer = false;
}

void TWex_SharkRaceMenu::WriteRow(const SharkTableHead& table, bool wholeList) {
  // The number comes from the message and indexes Cells directly, so it must be checked before the
  // row is touched.
  if (table.number < 1 || table.number > kRows) {
    SharkRaceLog("names a table outside 1..5, no row written", wholeList ? 23 : 25);
    return;
  }
  std::array<Cell, 4>& row = Cells[table.number];
  // The whole list starts from a reset grid, so "无" stands where nothing is known.
  row[1].text = "无";
  if (table.host != 0) SharkPlayerName(table.host, row[1].text);
  row[2].text = table.kind != 0 ? SharkCoinName(table.kind) + std::to_string(table.stake) : "无";
  // In a single update, an empty table shows a bare slash; in the whole list it shows its figures,
  // such as 0/5.
  row[3].text = !wholeList && table.seated == 0
                    ? "/"
                    : std::to_string(table.seated) + "/" + std::to_string(table.limit);
  // The offsets depend on the length of the text, so they are worked out after all three texts are
  // set.
  row[1].offset = NameOffset(row[1].text);
  row[2].offset = StakeOffset(row[2].text, wholeList);
  row[3].offset = CountOffset(row[3].text);
}

// Empty data is allowed and opens the window with a blank grid, as OpenSharkRaceHall does.
// Otherwise the records are read before the window changes, so a message without even its count
// throws and leaves the old list standing.
void TWex_SharkRaceMenu::ShowList(std::string_view data) {
  // Read first: a count without its records keeps the whole records that came.
  std::vector<SharkTableHead> tables;
  if (!data.empty()) {
    MsgFieldReader reader(data);
    const uint16_t count = reader.Word();
    for (uint16_t i = 0; i < count && tables.size() < size_t(kRows); ++i) {
      // Stops before a partial record would make the reader throw and lose the whole ones already
      // read.
      if (reader.Remaining() < kSharkTableHeadBytes) {
        SharkRaceLog("list shorter than its count, the whole records kept", 23);
        break;
      }
      tables.push_back(ReadSharkTableHead(reader));
    }
    if (count > kRows) SharkRaceLog("list longer than five tables, cut to five", 23);
  }
  ShowModalForm(this);
  // The old selection refers to the previous list, so it is dropped along with the grid.
  HoveredRow = SelectedRow = 0;
  Armed = false;
  ResetGrid();
  Tables = std::move(tables);
  for (const SharkTableHead& table : Tables)
    if (table.number != 0) WriteRow(table, true);
}

// Merges one table into the list. A host of 0 means the table is gone, so its entry is erased;
// otherwise the entry is replaced, or added while there is room. The row is rewritten in each of
// these cases, which is how an erased table loses its host on screen.
void TWex_SharkRaceMenu::UpdateTable(const SharkTableHead& table) {
  if (table.number == 0) return;
  auto same = std::find_if(Tables.begin(), Tables.end(), [&](const SharkTableHead& t) {
    return t.number == table.number && t.host != 0;
  });
  if (same != Tables.end()) {
    if (table.host == 0) {
      Tables.erase(same);
    } else {
      *same = table;
    }
  } else if (table.host != 0 && Tables.size() < size_t(kRows)) {
    Tables.push_back(table);
  }
  WriteRow(table, false);
}

void TWex_SharkRaceMenu::HandleServerMessage(uint8_t sub, std::string_view data) {
  MsgFieldReader reader(data);
  try {
    switch (sub) {
      case 23:
        return ShowList(data);
      case 24:
        if (!Visible) return;
        // Set before Close, so that no request to leave is sent in answer to the server's own
        // closing.
        ClosedByServer = true;
        return Close();
      case 25:
        return UpdateTable(ReadSharkTableHead(reader));
      case 26:
        if (SharkRaceTable && SharkRaceTable->Visible) CloseSharkRaceTableByServer();
        return;
      case 29: {
        const SharkTableRecord record = ReadSharkTableRecord(data);
        SharkRaceTableWindow().Fill(record);
        // The hall is only hidden while the table window is up, so its list and state survive.
        ShowWindow(this, false);
        return;
      }
      case 30:
        return CloseSharkRaceTableByServer();
      case 34:
        if (const uint16_t number = reader.Word(); number != 0)
          SharkNotice("你成功开启第" + SharkNumeral(number) + "桌");
        return;
      case 35: {
        const uint16_t number = reader.Word();
        // The message names one table, and a table window showing another number stays open.
        if (SharkRaceTable && SharkRaceTable->TableNumber() == number)
          CloseSharkRaceTableByServer();
        return;
      }
      default:
        return;
    }
  } catch (const RangeError&) {
    SharkRaceLog("cut short", sub);
  }
}

int32_t TWex_SharkRaceMenu::RowAt(int32_t x, int32_t y) const {
  for (int32_t row = 1; row <= kRows; ++row) {
    // Each row takes in its top edge but not its bottom one, so neighbours never overlap. With Top
    // at 35, row 1 covers y 155 to 174.
    const int32_t top = Top + kHallFirstY + kHallRowPitch * row;
    if (x >= Left + 20 && x < Left + 520 && y >= top && y < top + kHallRowPitch) return row;
  }
  return 0;
}

void TWex_SharkRaceMenu::MouseDown(TShiftState, int32_t, int32_t) {
  // A click outside the rows keeps the earlier selection but checks it again, since the list may
  // have changed meanwhile.
  if (HoveredRow != 0) SelectedRow = HoveredRow;
  SelectRow(SelectedRow);
}

// Leaves one of three outcomes for Join. Not armed means the row cannot be used: none is selected,
// its race is running or it is full. Armed with TableIndex -1 means a free row where a new table
// can be opened. Armed with an index means that table can be joined.
void TWex_SharkRaceMenu::SelectRow(int32_t row) {
  Armed = false;
  TableIndex = -1;
  if (row == 0) return;
  for (size_t i = 0; i < Tables.size(); ++i) {
    const SharkTableHead& table = Tables[i];
    if (table.number != row || table.host == 0) continue;
    if (table.status == 1) return SharkNotice("比赛尚在进行中，无法加入...");
    if (table.seated >= table.limit) return;
    TableIndex = int32_t(i);
    break;
  }
  Armed = true;
}

void TWex_SharkRaceMenu::Join() {
  if (!Armed) return;
  // Disarmed at once, so a second press does nothing until a row is selected again.
  Armed = false;
  if (TableIndex < 0 || size_t(TableIndex) >= Tables.size()) {
    // The row is saved before the selection is cleared, because AskStake needs it several prompts
    // later.
    NewRow = SelectedRow;
    SelectedRow = 0;
    // Blinking ends with Armed and could stop on the lit picture, so the plain one is put back
    // here.
    if (JoinButton) JoinButton->Picture = FindKitPicture("amuse04");
    return AskLimit();
  }
  const SharkTableHead& table = Tables[size_t(TableIndex)];
  if (table.kind == 1 || table.kind == 2) {
    // With no role the holding counts as 0, so any stake above 0 is refused. A holding equal to
    // the stake is enough.
    const int64_t held = !wb_Role1 ? 0
                         : table.kind == 1 ? int64_t(wb_Role1->money)
                                           : int64_t(wb_Role1->funCoins);
    if (held < table.stake)
      return SharkNotice(SharkCoinName(table.kind) + "筹码不足，无法加入游戏");
  }
  SendSharkRequest(kSharkJoinTableRequest, MsgPackWord(table.number));
}

void TWex_SharkRaceMenu::AskLimit() {
  if (!TextInputForm) return;
  TextInputForm->AskNumber("请输入人数上限(2~5人)", 5, [](bool confirmed, int32_t limit) {
    // Cancelling ends the chain here. The form may also have been dropped while the prompt was
    // open, hence the test.
    if (!confirmed || !SharkRaceMenu) return;
    if (limit < 2 || limit > 5) return SharkRaceMenu->AskLimit();
    SharkRaceMenu->NewLimit = limit;
    SharkRaceMenu->AskKind();
  });
}

void TWex_SharkRaceMenu::AskKind() {
  if (!TableGamesSelectForm) return;
  TableGamesSelectForm->ShowChoices({"选择筹码类型", "Tarvel币", "娱乐币"}, [](uint8_t, int32_t kind) {
    if (!SharkRaceMenu) return;
    // Any other choice asks again, so AskStake can rely on the kind being 1 or 2.
    if (kind != 1 && kind != 2) return SharkRaceMenu->AskKind();
    SharkRaceMenu->NewKind = kind;
    SharkRaceMenu->AskStake();
  });
}

void TWex_SharkRaceMenu::AskStake() {
  if (!TextInputForm) return;
  const bool money = NewKind == 1;
  // The kind is captured by value, so the check in the callback uses the currency and cap shown in
  // this prompt.
  TextInputForm->AskNumber(
      money ? "  请输入此局筹码      0~6000000两" : "  请输入此局筹码       0~6000两",
      money ? kMoneyStakeCap : kCoinStakeCap, [money](bool confirmed, int32_t stake) {
        if (!confirmed || !SharkRaceMenu) return;
        TWex_SharkRaceMenu& hall = *SharkRaceMenu;
        const int64_t held =
            !wb_Role1 ? 0 : money ? int64_t(wb_Role1->money) : int64_t(wb_Role1->funCoins);
        // A stake must lie between 0 and the smaller of holding and cap; a stake of 0 passes even
        // without money.
        if (stake < 0 || stake > held || stake > (money ? kMoneyStakeCap : kCoinStakeCap)) {
          SharkNotice(money ? "金钱不足！" : "你没这么多娱乐币喔!");
          return hall.AskStake();
        }
        // The request is the row as a word, one byte each for limit and kind, then the stake.
        // Limits of 2..5 and kinds of 1..2 fit their bytes.
        SendSharkRequest(kSharkOpenTableRequest, MsgPackWord(uint16_t(hall.NewRow)) +
                                                     char(hall.NewLimit) + char(hall.NewKind) +
                                                     MsgPackInt(stake));
      });
}

// Dependent windows and prompts are closed first, because their callbacks lead back to the hall.
// The form is dropped last, and nothing may use its members after that.
void TWex_SharkRaceMenu::Close() {
  if (SharkRaceTable && SharkRaceTable->Visible) SharkRaceTable->Close();
  if (TableGamesSelectForm && TableGamesSelectForm->Shown) {
    TableGamesSelectForm->Shown = false;
    ShowWindow(TableGamesSelectForm.get(), false);
  }
  if (TextInputForm && TextInputForm->Visible) TextInputForm->Cancel();
  if (!ClosedByServer) SendSharkRequest(kSharkLeaveHallRequest);
  DropForm(SharkRaceMenu);
}

void TWex_SharkRaceMenu::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 190, Top + 45, 1, "斗鱼场比赛", 20, 200, 0, kHallTitle, 0);
  for (size_t row = 0; row < Cells.size(); ++row) {
    uint16_t colour = kHallInk, second = 0;
    // A selection of 0 means none, so the heading row is kept out of both tests. A selected row
    // stays red even under the mouse.
    if (row != 0 && int32_t(row) == SelectedRow) {
      colour = kHallRed;
    } else if (row != 0 && int32_t(row) == HoveredRow) {
      colour = kHallGreen;
      second = kHallRed;
    }
    for (const Cell& cell : Cells[row])
      DrawKitText(0, Left + cell.x + cell.offset, Top + cell.y, 1, cell.text, 16,
                  12 * Bytes(cell.text) + 12, second, colour, 0);
  }
}

void TWex_SharkRaceMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The hover is worked out after painting, so the highlight follows the mouse one frame later.
  HoveredRow = RowAt(handler.MouseX, handler.MouseY);
  if (Armed && JoinButton && wb_NowTime - BlinkTime >= kHallBlinkMs) {
    BlinkTime = wb_NowTime;
    BlinkLit = !BlinkLit;
    JoinButton->Picture = FindKitPicture(BlinkLit ? "amuse05" : "amuse04");
  }
  DrawChildren(handler);
}

TWex_SharkRaceMenu& SharkRaceHall() {
  // The hall is created hidden, so a message can use it before it is shown. ShowList is what
  // brings it up.
  if (!SharkRaceMenu) {
    RegisteredForm(SharkRaceMenu);
    ShowWindow(SharkRaceMenu.get(), false);
  }
  return *SharkRaceMenu;
}

void OpenSharkRaceHall() { SharkRaceHall().ShowList({}); }

void CloseSharkRaceHall() {
  if (SharkRaceTable) CloseSharkRaceTableByServer();
  if (!SharkRaceMenu) return;
  // Marks the closing as the server's, so Close sends no request to leave.
  SharkRaceMenu->ClosedByServer = true;
  SharkRaceMenu->Close();
}

void CloseSharkRaceHallOnMapLeave() {
  // The mark is not set here, so leaving the map counts as the player's own closing and normally
  // sends the request to leave.
  if (SharkRaceMenu && SharkRaceHallShown()) SharkRaceMenu->Close();
}

bool SharkRaceHallShown() {
  // The hall hides itself while its table window is shown, so either window counts as the hall
  // being open.
  return (SharkRaceMenu && SharkRaceMenu->Visible) || (SharkRaceTable && SharkRaceTable->Visible);
}
