/*
 * Lets the player choose up to one art in each of three columns and sends the choice. The
 * constructor fills the columns from the own role's skills, clicks change the chosen rows, and
 * SendChoice turns them into ids for the server and the command panel before closing. The column
 * index ties everything together: kSetupColumns, columns, chosen, the stored ids and the order in
 * the request all use it. Both ways of closing, with or without sending, go through CloseForm.
 */
#include "windows/skills/rebirth_setup_form.h"

#include <algorithm>
#include <span>

#include "base/now_time.h"
#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"
#include "world/role/rules/practice_tables.h"
#include "world/skills/kf_manager.h"

namespace {

// minimum is the level from which an art is listed at all; the column's cap is the level from
// which it can no longer be picked. Art 5500 is missing at level 341, can be picked from 342 to
// 499, and at 500 is listed but refuses the click.
struct SetupArt {
  uint16_t id, minimum;
};
constexpr SetupArt kUltimateArts[] = {
    {5500, 342}, {5501, 342}, {5504, 342}, {5502, 342}, {5510, 342}, {5507, 342},
    {5522, 342}, {5524, 342}, {5526, 342}, {5525, 342}, {5527, 342}, {5509, 350},
    {5503, 350}, {5521, 350}, {5516, 350}, {5523, 350}, {5528, 350}, {5505, 350},
    {5529, 342}, {5530, 342}, {5531, 342}, {5532, 342}};
constexpr SetupArt kUltimateInnerArts[] = {{4023, 138}, {4024, 138}, {4025, 138}, {4026, 138},
                                           {4027, 138}, {4028, 138}, {4029, 138}, {4030, 138},
                                           {4031, 138}, {4027, 138}, {3843, 138}, {2202, 138}};
constexpr SetupArt kBlockingArts[] = {{3827, 270}, {4010, 270}, {4018, 270}, {4019, 270},
                                      {4020, 270}, {4021, 270}, {4247, 270}};

struct SetupColumn {
  std::span<const SetupArt> arts;
  int32_t cap;
  const char* heading;
  const char* capText;
  int32_t headingX, capX;
  int32_t left, right;  // the rows' x range
  int32_t levelRight;   // the level is right-aligned to it
};
// The order is part of the request format and of the panel's stored ids, so moving a column
// changes what both mean. The x ranges must not overlap, because a click goes to the first column
// that contains it.
const SetupColumn kSetupColumns[] = {
    {kUltimateArts, 500, "绝学:", "LV500", 20, 150, 20, 184, 186},
    {kUltimateInnerArts, 250, "绝内:", "LV250", 205, 335, 208, 372, 372},
    {kBlockingArts, 400, "格档武功:", "LV400", 390, 520, 396, 560, 560},
};

constexpr int32_t kSetupRowTop = 70, kSetupRowStep = 20, kSetupRowHeight = 16, kSetupCharWidth = 8;
constexpr uint16_t kSetupYellow = 0xFFE0, kSetupRed = 0xF800, kSetupBlue = 0x001F,
                   kSetupInk = 0x0841, kSetupOrange = 0xFC00, kSetupGreen = 0x07E0,
                   kSetupWhite = 0xFFFF;

void SetupText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour,
               uint8_t style = 0) {
  DrawKitText(font, x, y, 1, text, kSetupRowHeight, int32_t(text.size()) * 12 + 16, 0, colour,
              style);
}

}  // namespace

TTal_ThreeTurnRoleWugon::TTal_ThreeTurnRoleWugon() {
  SetBounds(150, 60, 600, 400);
  BorderWidth = 8;
  Picture = FindKitPicture("ash005");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(565, 0, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  auto* confirm = new Twb_Button(this);
  confirm->SetBounds(500, 345, 70, 30);
  confirm->Picture = FindKitPicture("famark24");
  confirm->Visible = confirm->Enabled = true;
  confirm->OnClick = [this] { SendChoice(); };
  FillGroups();
}

// Rows follow the order of the role's skills, not that of the tables. Without an own role the
// columns stay empty and nothing is chosen.
void TTal_ThreeTurnRoleWugon::FillGroups() {
  for (auto& column : columns) column.clear();
  chosen.fill(kNone);
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  const auto& stored = Panel().autoPracticeArts;
  for (const RoleSkill& s : role.skills) {
    if (s.id == 0 || (role.castrated && IsBarredForCastrated(s.id))) continue;
    for (int32_t c = 0; c < kColumns; ++c) {
      const auto& arts = kSetupColumns[c].arts;
      const auto found = std::ranges::find(arts, s.id, &SetupArt::id);
      if (found == arts.end() || s.level < found->minimum) continue;
      // The size before the push is the index the new row is about to get, so this line has to
      // come before push_back. A stored id of 0 never matches, since empty skill slots were
      // skipped above.
      if (s.id == stored[size_t(c)]) chosen[size_t(c)] = uint8_t(columns[size_t(c)].size());
      columns[size_t(c)].push_back({SkillData().GetKFName(s.id), s.id, s.level});
      // An art goes into the first column that accepts it and no other.
      break;
    }
  }
}

void TTal_ThreeTurnRoleWugon::ShowForm() {
  ShowModalForm(this);
}

void TTal_ThreeTurnRoleWugon::ClickRow(int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= int32_t(columns[size_t(column)].size()))
    return;
  // A refused click leaves the column's earlier choice as it was.
  if (columns[size_t(column)][size_t(row)].level >= kSetupColumns[column].cap)
    return Reach<ChatPort>().AddNotice("该武功等级已达上限..", 0);
  uint8_t& choice = chosen[size_t(column)];
  // A second click on the chosen row clears the column; a click on another row replaces the
  // choice.
  choice = choice == row ? kNone : uint8_t(row);
}

void TTal_ThreeTurnRoleWugon::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t c = 0; c < kColumns; ++c) {
    const SetupColumn& column = kSetupColumns[c];
    for (int32_t i = 0; i < int32_t(columns[size_t(c)].size()); ++i) {
      // Rows are 20 apart but 16 high with both edges counted: row 0 takes y 70 to 86 and row 1
      // takes 90 to 106, so a click at 88 hits nothing. Draw repeats this test for the highlight,
      // and the two must stay alike.
      const int32_t top = kSetupRowTop + kSetupRowStep * i;
      if (rx >= column.left && rx <= column.right && ry >= top && ry <= top + kSetupRowHeight)
        return ClickRow(c, i);
    }
  }
}

void TTal_ThreeTurnRoleWugon::SendChoice() {
  std::array<uint16_t, kColumns> ids{};
  // The braces make a string of these two bytes; parentheses would mean 49 copies of the second.
  std::string request{'\x31', char(91)};
  for (int32_t c = 0; c < kColumns; ++c) {
    const uint8_t row = chosen[size_t(c)];
    // A column without a choice keeps id 0 and is still sent, so the request is always 8 bytes
    // long.
    if (row != kNone && row < columns[size_t(c)].size())
      ids[size_t(c)] = columns[size_t(c)][row].id;
    // Low byte first: id 5500 is 0x157C and goes out as 7C 15.
    request += char(ids[size_t(c)] & 0xFF);
    request += char(ids[size_t(c)] >> 8);
  }
  if (Commute) Commute->Send(request);
  CommandPanelValues& panel = Panel();
  panel.autoPracticeArts = ids;
  const bool any = std::ranges::any_of(ids, [](uint16_t id) { return id != 0; });
  // Zero marks that no art is chosen in any column.
  panel.autoPracticeChosenAt = any ? wb_NowTime : 0;
  // Must come last, as it empties the columns the ids were read from.
  CloseForm();
}

void TTal_ThreeTurnRoleWugon::CloseForm() {
  for (auto& column : columns) column.clear();
  DropForm(RebirthSetupWindow);
  Reach<SkillsPort>().OpenDrillWindow(0);
}

void TTal_ThreeTurnRoleWugon::Paint() {
  DrawKitPictureRect(Picture, Left, Top, {0, 0, Width - 200, Height}, true);
  DrawKitPictureRect(Picture, Left + 400, Top, {300, 0, 550, Height}, true);
  SetupText(2, Left + 230, Top + 12, "领悟武功设定", kSetupOrange, 1);
  for (const SetupColumn& column : kSetupColumns) {
    SetupText(0, Left + column.headingX, Top + 50, column.heading, kSetupInk);
    SetupText(0, Left + column.capX, Top + 50, column.capText, kSetupRed);
  }
  const std::string hint = "＊ 三种类型武功,请各选一套设定为「自动修习」";
  FillKitRect({280, 420, 280 + int32_t(hint.size()) * kSetupCharWidth, 420 + kSetupRowHeight},
              kSetupGreen);
  SetupText(0, 280, 420, hint, kSetupWhite);
}

void TTal_ThreeTurnRoleWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t c = 0; c < kColumns; ++c) {
    const SetupColumn& column = kSetupColumns[c];
    for (int32_t i = 0; i < int32_t(columns[size_t(c)].size()); ++i) {
      const Row& row = columns[size_t(c)][size_t(i)];
      const int32_t y = kSetupRowTop + kSetupRowStep * i;
      const std::string level = std::to_string(row.level);
      // Right-aligned by digit count: level 342 in the first column starts at 186 - 3 * 8 = 162.
      const int32_t levelX = column.levelRight - int32_t(level.size()) * kSetupCharWidth;
      const bool hot =
          mx >= column.left && mx <= column.right && my >= y && my <= y + kSetupRowHeight;
      if (hot) {
        FillKitRect({Left + column.left, Top + y, Left + column.right, Top + y + kSetupRowHeight},
                    kSetupRed);
      }
      const uint16_t levelColour = hot                       ? kSetupYellow
                                   : row.level >= column.cap ? kSetupRed
                                                             : kSetupBlue;
      SetupText(0, Left + column.left, Top + y, row.name, hot ? kSetupYellow : kSetupBlue);
      SetupText(0, Left + levelX, Top + y, level, levelColour);
      // Painted over the ordinary name, so a chosen row has only its name boxed while a hovered
      // one is boxed across the whole column.
      if (chosen[size_t(c)] == i) {
        const int32_t nameWidth = int32_t(row.name.size()) * kSetupCharWidth;
        FillKitRect({Left + column.left, Top + y, Left + column.left + nameWidth,
                     Top + y + kSetupRowHeight},
                    kSetupRed);
        SetupText(0, Left + column.left, Top + y, row.name, kSetupYellow);
      }
    }
  }
  DrawChildren(handler);
}

// The columns are filled on creation only, so calling this with the window open shows it again
// with its present rows and choices.
void OpenThreeTurnSetup() {
  if (!RebirthSetupWindow) {
    RebirthSetupWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(RebirthSetupWindow.get());
  }
  RebirthSetupWindow->ShowForm();
}
