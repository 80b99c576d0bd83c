/*
 * Shows the open cross-server battles and lets the player join one or create one. OpenWcgList
 * makes and registers the window; RefreshList copies the used entries of the battle table into
 * Rows, and painting, hit tests and joining work from that copy. Recount and PlaceThumb keep
 * Offset, ShownRows and the thumb in step, so a change to Rows or Offset in an open window has to
 * be followed by them. Creating passes through a text prompt and a question, whose callbacks check
 * again that the window still exists.
 */
#include "battle/tournaments/wcg_form.h"

#include <cstdio>
#include <string>

#include "base/port.h"
#include "base/text_utils.h"
#include "battle/tournaments/wcg_requests.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "world/men/man_manager.h"
#include "world/scene/wcg_battle_table.h"

namespace {

constexpr int32_t kWcgListRowTop = 80, kWcgListRowStep = 21, kWcgListRowHeight = 16;
constexpr int32_t kWcgListRowLeft = 45, kWcgListRowRight = 450;
constexpr size_t kWcgListServerBytes = 9;
constexpr size_t kWcgListNameMax = 16;
constexpr uint16_t kWcgListTitleColour = 0x07FF, kWcgListEmptyColour = 0xF81F,
                   kWcgListHeadingColour = 0xFE04, kWcgListYellow = 0xFFE0, kWcgListRed = 0xF800,
                   kWcgListWhite = 0xFFFF;
constexpr uint8_t kWcgListOutlined = 1;
constexpr const char* kWcgListNoBattles = "请创立新游戏...";

void WcgListNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The server of a creator text "server(name)"; a text without "(" gives its first 9 bytes.
std::string WcgListServer(std::string_view creator) {
  // "S1(Li)" gives "S1". Without a bracket a text shorter than 9 bytes is returned whole, since
  // substr stops at the end.
  const size_t paren = creator.find('(');
  return std::string(
      creator.substr(0, paren == std::string_view::npos ? kWcgListServerBytes : paren));
}

void WcgListText(const TTal_WCGForm& form, int32_t x, int32_t y, std::string_view text,
                 uint16_t colour, uint8_t style = 0, int32_t size = 0, uint16_t back = 0) {
  // A back of 0 doubles as "no background", so black cannot be asked for as a background colour.
  DrawKitText(size, form.Left + x, form.Top + y, back == 0 ? 1 : 0, text, 16, 400, back, colour,
              style);
}

// A number drawn to end at x, 8 pixels a digit.
void WcgListNumber(const TTal_WCGForm& form, int32_t endX, int32_t y, int32_t value,
                   uint16_t colour, uint16_t back) {
  // Room for the longest int32_t, "-2147483648", and its terminator. With endX 420 the value 12
  // starts at 404.
  char digits[12];
  const int n = std::snprintf(digits, sizeof digits, "%d", value);
  WcgListText(form, endX - 8 * n, y, digits, colour, 0, 0, back);
}

// The game name the player typed, masked; then the question that sends it.
void WcgListNameTyped(bool ok, const std::string& typed) {
  const std::string name = Reach<ShellPort>().MaskDirtyWords(typed, UpperCaseText(typed));
  // The length limit counts bytes of the masked name. Both windows are tested because either may
  // be missing when the prompt answers.
  if (!ok || name.empty() || name.size() > kWcgListNameMax || !WcgForm || !OKCancelForm) return;
  // The list is hidden while the question is up; the callback shows it again whichever answer
  // comes.
  ShowWindow(WcgForm.get(), false);
  OKCancelForm->AskWithString(name, "确定将游戏名称设定为: 「" + name + "」？",
                              [name](bool confirmed, const std::string&) {
                                // The answer comes later, so the list may have been closed
                                // meanwhile; then even a confirmed name is not sent. The name is
                                // captured by value because this function has returned by then.
                                if (!WcgForm) return;
                                ShowWindow(WcgForm.get(), true);
                                WcgForm->Selected = -1;
                                if (confirmed) SendWcgCreate(name);
                              });
}

}  // namespace

TTal_WCGForm::TTal_WCGForm() {
  SetBounds(280, 40, 500, 450);
  Visible = Enabled = true;
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("cser_1");
  headerPicture_ = FindKitPicture("cser_3");
  const bool simplified = TraditionalTextSetting == 0;
  JoinButton = MakeKitWidget<Twb_Button>(*this, simplified ? "cser_15" : "cser_9", 38, 390, 95, 32);
  // The handlers hold a bare this, so they must not be called once the window is gone.
  JoinButton->OnClick = [this] { JoinSelected(); };
  CreateButton =
      MakeKitWidget<Twb_Button>(*this, simplified ? "cser_16" : "cser_10", 202, 390, 95, 32);
  CreateButton->OnClick = [this] { AskGameName(); };
  CloseButton =
      MakeKitWidget<Twb_Button>(*this, simplified ? "cser_17" : "cser_11", 365, 390, 95, 32);
  CloseButton->OnClick = [this] { CloseWindow(); };
  UpButton = MakeKitWidget<Twb_Button>(*this, "scr007", 455, 32, 12, 12);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = MakeKitWidget<Twb_Button>(*this, "scr008", 455, 370, 12, 12);
  DownButton->OnClick = [this] { ScrollDown(); };
  Thumb = MakeKitWidget<Twb_ScrollButton>(*this, "cser_2", 453, kThumbTop, 15, 27);
  Thumb->Orientation = 1;
  // The same two limits scale the offset in PlaceThumb and ThumbMoved; a different range here
  // would put thumb and rows out of step.
  Thumb->SetMin(kThumbTop);
  Thumb->SetMax(kThumbBottom);
  Thumb->OnMove = [this] { ThumbMoved(); };
}

void TTal_WCGForm::RefreshList() {
  Rows.clear();
  // Table entries count from 1, and an id of 0 marks a free one.
  for (int32_t index = 1; index <= kWcgBattleCount; ++index) {
    const WcgBattle* battle = WcgBattleAt(index);
    if (!battle || battle->id == 0) continue;
    Row row;
    // The battle's id is also its creator's player id. A creator known to the client is shown by
    // player name; otherwise the record's whole creator text is used.
    const Twb_Man* creator = ManManager ? ManManager->GetManById(battle->id) : nullptr;
    row.player = creator ? creator->GetPlayerName() : std::string();
    if (row.player.empty()) row.player = battle->creator.Text();
    row.server = WcgListServer(battle->creator.View());
    row.name = battle->name.Text();
    row.count = battle->count;
    row.maximum = battle->maximum;
    row.id = battle->id;
    Rows.push_back(std::move(row));
  }
  // Selected is an index into Rows, so it is dropped when the new list no longer reaches it.
  if (Selected >= RowCount()) Selected = -1;
  // Recount may pull Offset back, so it has to run before the thumb is placed from it.
  Recount();
  PlaceThumb();
}

// The offset stays inside the list, so a list that shrank never shows rows past its end.
void TTal_WCGForm::Recount() {
  const int32_t lastOffset = RowCount() > kPageRows ? RowCount() - kPageRows : 0;
  if (Offset > lastOffset) Offset = lastOffset;
  // A list shorter than a page shows its own length, so an empty one gives 0 and the row loops do
  // nothing.
  ShownRows = RowCount() - Offset < kPageRows ? RowCount() - Offset : kPageRows;
}

void TTal_WCGForm::PlaceThumb() {
  // The condition also keeps ScaleSpan's last argument above zero when the rows fit on one page.
  Thumb->Top = RowCount() > kPageRows
                   ? kThumbTop + ScaleSpan(Offset, kThumbBottom - kThumbTop, RowCount() - kPageRows)
                   : kThumbTop;
}

void TTal_WCGForm::RefreshAndFocus() {
  RefreshList();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TTal_WCGForm::ScrollUp() {
  if (Offset > 0) --Offset;
  Recount();
  PlaceThumb();
}

void TTal_WCGForm::ScrollDown() {
  // For a list that fits on one page the difference is zero or negative, so Offset stays at 0.
  if (Offset < RowCount() - kPageRows) ++Offset;
  Recount();
  PlaceThumb();
}

void TTal_WCGForm::ThumbMoved() {
  if (RowCount() <= kPageRows) return;
  // Turns PlaceThumb's scaling round. The thumb itself is not placed again, so it stays where it
  // was dragged instead of jumping to the nearest row's position.
  Offset = ScaleSpan(RowCount() - kPageRows, Thumb->Top - kThumbTop, kThumbBottom - kThumbTop);
  Recount();
}

void TTal_WCGForm::JoinSelected() {
  if (Rows.empty()) return WcgListNotice(kWcgListNoBattles);
  if (Selected < 0 || Selected >= RowCount()) return WcgListNotice("请选择欲加入的战役");
  const Row& row = Rows[size_t(Selected)];
  // A full battle is still asked for: the server decides.
  if (row.count > row.maximum) return WcgListNotice("此战役上限人数已满");
  // The reference row points into Rows, not at the selection, so row.id is still good after this
  // reset.
  Selected = -1;
  SendWcgJoin(row.id);
}

void TTal_WCGForm::AskGameName() {
  if (TextInputForm) TextInputForm->AskText("请输入游戏名称", WcgListNameTyped);
}

void TTal_WCGForm::CloseWindow() {
  Rows.clear();
  if (Cursor) Cursor->CancelCarry();
  if (MenuHandler) MenuHandler->RemoveForm(this);
  // The close button calls this from its own handler, so the window is released later rather than
  // under the running call.
  WcgForm.FreeLater();
}

// Takes screen coordinates and returns the row's place on the visible page, without Offset. Rows
// are 16 pixels high in steps of 21, so the first covers 80 to 95 and a point at 98 falls in the
// gap and gives -1.
int32_t TTal_WCGForm::RowUnder(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t i = 0; i < ShownRows; ++i) {
    const int32_t top = kWcgListRowTop + kWcgListRowStep * i;
    if (rx >= kWcgListRowLeft && rx < kWcgListRowRight && ry >= top && ry < top + kWcgListRowHeight)
      return i;
  }
  return -1;
}

void TTal_WCGForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // Cleared first, so a press beside the rows deselects.
  Selected = -1;
  const int32_t row = RowUnder(x, y);
  // With Offset 5, pressing the third visible row (2) selects entry 7.
  if (row >= 0) Selected = row + Offset;
}

void TTal_WCGForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(headerPicture_, Left + 24, Top + 40, true);
  WcgListText(*this, 150, 15, "跨伺服器对战选单", kWcgListTitleColour, 0, 2);
  // An empty list shows the hint alone and leaves out the headings.
  if (Rows.empty()) {
    WcgListText(*this, 180, 130, kWcgListNoBattles, kWcgListEmptyColour, kWcgListOutlined);
    return;
  }
  WcgListText(*this, 45, 55, "伺服器", kWcgListHeadingColour, kWcgListOutlined);
  WcgListText(*this, 135, 55, "玩家名称", kWcgListHeadingColour, kWcgListOutlined);
  WcgListText(*this, 280, 55, "游戏名称", kWcgListHeadingColour, kWcgListOutlined);
  WcgListText(*this, 405, 55, "人数", kWcgListHeadingColour, kWcgListOutlined);
  const int32_t shift = TraditionalTextSetting == 0 ? 10 : 0;
  const int32_t hovered = MenuHandler ? RowUnder(MenuHandler->MouseX, MenuHandler->MouseY) : -1;
  for (int32_t i = 0; i < ShownRows; ++i) {
    const Row& row = Rows[size_t(i + Offset)];
    const bool hover = i == hovered;
    // Hover compares the visible row, selection the row plus Offset, because RowUnder and Selected
    // count differently.
    const uint16_t colour = hover || i + Offset == Selected ? kWcgListYellow : kWcgListWhite;
    const uint16_t back = hover ? kWcgListRed : 0;
    const int32_t y = kWcgListRowTop + kWcgListRowStep * i;
    WcgListText(*this, 45 - shift, y, row.server, colour, 0, 0, back);
    WcgListText(*this, 115 + shift, y, row.player, colour, 0, 0, back);
    WcgListText(*this, 260, y, row.name, colour, 0, 0, back);
    // The count ends where the slash begins: for 2/16 the 2 starts at 412, the slash at 420 and
    // the 16 at 429.
    WcgListNumber(*this, 420, y, row.count, colour, back);
    WcgListText(*this, 420, y, "/", colour, 0, 0, back);
    WcgListNumber(*this, 445, y, row.maximum, colour, back);
  }
}

void OpenWcgList() {
  // An open list is left as it is: neither refreshed nor given the focus.
  if (WcgForm) return;
  WcgForm.Create();
  if (MenuHandler) MenuHandler->AddForm(WcgForm.get());
  WcgForm->RefreshAndFocus();
}
