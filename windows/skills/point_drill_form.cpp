/*
 * Lets the player spread a book's or pill's pool of points over his arts and sends the result in
 * one request. OpenPointDrill sets the pool and lists the arts; a click leads through ClickRow and
 * the number prompt to PointsEntered, which books the points, and ConfirmClicked leads to
 * SendAllocation. Entries of lines and assignments with the same index belong together, and points
 * move between remaining and assignments. The window hides while a prompt is open, because Paint
 * takes the modal place back whenever the window is visible.
 */
#include "windows/skills/point_drill_form.h"

#include <algorithm>
#include <array>
#include <span>

#include "gfx/simplified_chinese.h"
#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/practice_tables.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr std::array<uint16_t, 19> kHundredSchoolsArts = {1040, 1107, 1209, 1210, 1521, 1909, 2202,
                                                          2309, 2605, 2618, 2620, 3205, 3308, 3607,
                                                          3800, 3843, 3869, 3874, 3898};
constexpr std::array<uint16_t, 15> kInnerPillArts = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501,
                                                     2602, 3201, 3301, 3603, 3805, 3843, 3864};
constexpr std::array<uint16_t, 21> kSpecialAttacks = {5500, 5501, 5502, 5503, 5504, 5505, 5507,
                                                      5509, 5510, 5521, 5522, 5523, 5524, 5525,
                                                      5526, 5527, 5528, 5529, 5530, 5531, 5532};

// What one kind of book or pill allows: the pool is the number of points to spread, an empty arts
// list admits every art, subCode is the second byte of the request, and digits limits the number
// prompt to the length of the pool, such as 5 for 10000.
struct DrillBookKind {
  const char* title;
  int32_t pool;
  std::span<const uint16_t> arts;
  uint8_t subCode;
  int32_t digits;
  const char* sentNotice;
};
// Kind 0 spends skill value, the others proficiency.
const std::array<DrillBookKind, 11> kBookKinds{{
    {"武技天书", 10000, {}, 14, 5, "使用「武技天书(满)」"},
    {"武学全书", 2500000, kSpecialAttacks, 92, 7, "使用「武学全书(满)」"},
    {"武学秘本", 400000, {}, 94, 6, "使用「武学秘本(满)」"},
    {"武曲周天丹(小)", 50000, {}, 158, 5, "使用「武曲周天丹(小)」"},
    {"武曲周天丹(中)", 500000, {}, 159, 6, "使用「武曲周天丹(中)」"},
    {"武曲周天丹(大)", 2000000, {}, 160, 7, "使用「武曲周天丹(大)」"},
    {"武曲周天丹(特大)", 5000000, {}, 161, 7, "使用「武曲周天丹(特大)」"},
    {"使用「究极周天丹」", 500000, {}, 167, 6, "使用「究极周天丹」"},
    {"使用「独尊周天丹」", 6500, {}, 196, 4, "使用「独尊周天丹」"},
    {"使用「百家武学秘本」", 2000000, kHundredSchoolsArts, 198, 7, "使用「百家武学秘本」"},
    {"使用「旷世内功丹」", 5000000, kInnerPillArts, 199, 7, "使用「旷世内功丹」"},
}};
constexpr uint8_t kDrillSkillValueKind = 0;
constexpr int32_t kDrillRowTop = 80, kDrillRowStep = 21, kDrillRowHeight = 16, kDrillRowLeft = 10,
                  kDrillRowRight = 282;
constexpr int32_t kDrillCharWidth = 8, kDrillEditorLength = 16;
constexpr uint16_t kDrillWhite = 0xFFFF, kDrillYellow = 0xFFE0, kDrillRed = 0xF800,
                   kDrillGreen = 0x07E0, kDrillCyan = 0x07FF, kDrillDarkGreen = 0x0540,
                   kDrillBlue = 0x001F;

// Kinds past the table use its last entry, so the index stays in range.
const DrillBookKind& DrillKindOf(uint8_t kind) {
  return kBookKinds[std::min<size_t>(kind, kBookKinds.size() - 1)];
}

bool DrillOffered(const DrillBookKind& book, uint16_t art) {
  return book.arts.empty() || std::ranges::find(book.arts, art) != book.arts.end();
}

void DrillTell(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void DrillText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour,
               int32_t width) {
  DrawKitText(font, x, y, 1, text, kDrillRowHeight, width, 0, colour, 0);
}

// A text right-aligned to x, 8 pixels a character, on an optional box.
void DrillRightText(int32_t right, int32_t y, const std::string& text, uint16_t colour,
                    uint16_t box) {
  // The width comes from the byte count: "1234" with right = 282 starts at x = 250. The text gets
  // one character more room than the box.
  const int32_t width = int32_t(text.size()) * kDrillCharWidth;
  if (box != 0) FillKitRect({right - width, y, right, y + kDrillRowHeight}, box);
  DrillText(0, right - width, y, text, colour, width + kDrillCharWidth);
}

}  // namespace

// The most points one art may take now, from 0 to remaining. Only an art of level 190 or more that
// stands one level below its cap is limited further; any other may take all that remains.
int32_t AllowedDrillPoints(uint8_t kind, int32_t remaining, uint16_t level, int32_t proficiency,
                           const DrillCap& cap) {
  int64_t allowed = remaining;
  const bool oneBelow = level + 1 == cap.level;
  if (oneBelow && level >= 190) {
    if (kind == kDrillSkillValueKind) {
      // One skill value counts as 100 proficiency here. With cap.points 10000 and proficiency 4000
      // this gives 6000 / 100 + 1 = 61, while kinds 1 to 8 get 6001 below. Kinds 9 and 10 have no
      // such limit.
      allowed = (int64_t(cap.points) - proficiency) / 100 + 1;
    } else if (kind <= 8) {
      allowed = int64_t(cap.points) - proficiency + 1;
    }
  }
  // Proficiency beyond the cap can make the result negative; 0 then leaves no number that
  // PointsEntered accepts.
  if (allowed <= 0) allowed = 0;
  if (allowed > remaining) allowed = remaining;
  return int32_t(allowed);
}

Ttal_DrillWugon::Ttal_DrillWugon() {
  SetBounds(230, 85, 290, 300);
  BorderWidth = 8;
  UseFrameSet2();
  MakePetCloseButton(this, 337, 5, 16, 16, [this] { CloseForm(); });
  MakePetButton(this, "scr007", false, 344, 60, 12, 12, [this] { ScrollUp(); });
  MakePetButton(this, "scr008", false, 344, Height - 32, 12, 12, [this] { ScrollDown(); });
  MakePetButton(this, IsSimplifiedChinese(0) ? "log011s" : "log011", false, 290, 260, 48, 20,
                [this] { ConfirmClicked(); });
  thumb = MakePetThumb(this, 1, 345, kThumbTop, kThumbBottom);
  thumb->Picture = FindKitPicture("scr005");
  thumb->OnMove = [this] { ThumbMoved(); };
  // While the thumb is dragged only the first visible line follows it; on release the thumb snaps
  // to the place that belongs to that line.
  thumb->OnRelease = [this] { PlaceThumb(); };
}

// Near the end of the list fewer rows remain than fit. Drawing and clicking both loop to this
// count, which keeps firstVisible + i inside lines.
int32_t Ttal_DrillWugon::VisibleLines() const {
  return std::min(kVisibleRows, int32_t(lines.size()) - firstVisible);
}

// Must run before ShowSkillList, which filters by kind. An unknown kind changes nothing and sends
// nothing.
void Ttal_DrillWugon::OpenForItem(uint8_t bookKind) {
  if (bookKind > kLastKind) return;
  remaining = kBookKinds[bookKind].pool;
  if (Commute) Commute->Send(std::string{'\x31', '\x10'});
  kind = bookKind;
}

// Copies name, level and proficiency out of the role, so the rows keep their order and values
// while points are assigned. Empty skill slots and arts the book does not offer are left out.
void Ttal_DrillWugon::ShowSkillList() {
  lines.clear();
  if (wb_Role1) {
    const DrillBookKind& book = DrillKindOf(kind);
    for (const RoleSkill& s : wb_Role1->skills) {
      if (s.id == 0 || !DrillOffered(book, s.id)) continue;
      lines.push_back({SkillData().GetKFName(s.id), s.id, s.level, s.exp});
    }
  }
  ShowModalForm(this);
}

void Ttal_DrillWugon::CloseForm() {
  lines.clear();
  DropForm(PointDrillWindow);
}

void Ttal_DrillWugon::StoreCaps(const std::vector<DrillCap>& records) {
  // Records beyond the size of caps are dropped, and a shorter list leaves the later entries as
  // they were.
  for (size_t i = 0; i < records.size() && i < caps.size(); ++i) caps[i] = records[i];
}

// Returns a line's points to the pool and clears its assignment, so a second call for the same
// line adds nothing. Lines without a record are ignored.
void Ttal_DrillWugon::GiveBack(int32_t line) {
  if (line < 0 || line >= kRecords) return;
  remaining += assignments[size_t(line)].points;
  assignments[size_t(line)] = {};
}

void Ttal_DrillWugon::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  // Any press drops the selection first, so one that is refused or misses the rows leaves none
  // behind.
  selected = -1;
  if (SceneMode() == 2) return DrillTell("战斗中不得执行本指令");
  if (OwnRoleUnconscious()) return DrillTell("昏迷中......");
  const int32_t rx = x - Left, ry = y - Top;
  // Both edges belong to a row: row 0 takes y 80 to 96 and row 1 takes 101 to 117, with a gap
  // between them that selects nothing.
  for (int32_t i = 0; i < VisibleLines(); ++i) {
    if (rx >= kDrillRowLeft && rx <= kDrillRowRight && ry >= kDrillRowTop + kDrillRowStep * i &&
        ry <= kDrillRowTop + kDrillRowHeight + kDrillRowStep * i)
      return ClickRow(i);
  }
}

void Ttal_DrillWugon::ClickRow(int32_t row) {
  selected = -1;
  if (row < 0 || row >= VisibleLines() || !wb_Role1) return;
  selected = firstVisible + row;
  const Line& line = lines[size_t(selected)];
  if (wb_Role1->castrated && IsBarredForCastrated(line.id))
    return DrillTell("自宫者不能再自修此武功");
  allowed = 0;
  // The line's earlier points return before the pool is tested; otherwise an art that holds the
  // whole pool could not be changed, as remaining would be 0. The old amount is therefore gone
  // even if the prompt is cancelled.
  GiveBack(selected);
  if (remaining <= 0) return DrillTell("已无剩余点数！");
  // An art without a cap record is refused in the same way as one that has reached its cap.
  const auto cap = std::ranges::find(caps, line.id, &DrillCap::art);
  if (cap == caps.end() || line.id == 0 || line.level >= cap->level)
    return DrillTell("该武功等级已达上限..");
  allowed = AllowedDrillPoints(kind, remaining, line.level, line.proficiency, *cap);
  // Hidden before the prompt opens, or Paint would take the modal place back from it.
  // PointsEntered shows the window again.
  ShowWindow(this, false);
  if (!TextInputForm) return;
  const std::string prompt =
      std::string(kind == kDrillSkillValueKind ? "    请输入武技值    可输入点数:0.."
                                               : "    请输入熟练度    可输入点数:0..") +
      std::to_string(allowed);
  // The callback looks the window up again when the answer comes, since it may have been dropped
  // by then.
  TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t number) {
    if (PointDrillWindow) PointDrillWindow->PointsEntered(ok, number);
  });
  TextInputForm->TextEditor->SetMaxLength(DrillKindOf(kind).digits);
}

void Ttal_DrillWugon::PointsEntered(bool ok, int32_t number) {
  // The text prompt is shared, so the digit limit set by ClickRow is undone here whatever the
  // answer was.
  if (TextInputForm) TextInputForm->TextEditor->SetMaxLength(kDrillEditorLength);
  const bool valid = number >= 1 && number <= allowed;
  if (!valid) {
    DrillTell("请输入正确数量");
    GiveBack(selected);
  }
  // Comes before the return below, so the list is back on screen after a cancelled or wrong entry
  // too.
  ShowModalForm(this);
  if (!ok || !valid || selected < 0 || selected >= int32_t(lines.size()) || selected >= kRecords)
    return;
  assignments[size_t(selected)] = {lines[size_t(selected)].id, number};
  // Keeps the sum of remaining and the assigned points equal to the pool; GiveBack is the reverse
  // step.
  remaining -= number;
}

// Two head bytes, then for each assigned art its id and points, low byte first. In kind 0, art
// 1040 with 300 points adds 10 04 2C 01 in hex. Without assignments the result is empty, which
// ConfirmClicked uses as its test.
std::string Ttal_DrillWugon::BuildRequest() const {
  std::string records;
  for (const Assignment& a : assignments) {
    if (a.art == 0 || a.points <= 0) continue;
    records += char(a.art & 0xFF);
    records += char(a.art >> 8);
    // The pool of kind 0 is 10000 and fits two bytes; other pools reach 5000000 and need more.
    const int32_t bytes = kind == kDrillSkillValueKind ? 2 : 4;
    for (int32_t b = 0; b < bytes; ++b) records += char(uint32_t(a.points) >> (8 * b) & 0xFF);
  }
  if (records.empty()) return {};
  return std::string{'\x31', char(DrillKindOf(kind).subCode)} + records;
}

void Ttal_DrillWugon::ConfirmClicked() {
  if (BuildRequest().empty()) return;
  // Only unspent points need the question whether to give them up; a fully spent pool is sent at
  // once.
  if (remaining == 0) return SendAllocation(true);
  ShowWindow(this, false);
  if (!OKCancelForm) return;
  OKCancelForm->Ask(
      0, kind == kDrillSkillValueKind ? "确定要放弃剩余武技值？" : "确定要放弃剩余熟练度？",
      [](bool ok, int32_t) {
        if (PointDrillWindow) PointDrillWindow->SendAllocation(ok);
      });
}

void Ttal_DrillWugon::SendAllocation(bool ok) {
  // ConfirmClicked may have hidden the window for its question, so it is shown again first; a
  // refusal then returns the player to his unchanged allocation.
  ShowModalForm(this);
  if (!ok) return;
  // Tested at sending time, because a fight may have begun while the window was open. The window
  // closes and no request goes out.
  if (BattleRunning()) {
    DrillTell("战斗中不能使用");
    return CloseForm();
  }
  // Built before CloseForm, since the assignments go with the window.
  const std::string request = BuildRequest();
  DrillTell(DrillKindOf(kind).sentNotice);
  if (Commute && !request.empty()) Commute->Send(request);
  CloseForm();
}

void Ttal_DrillWugon::ScrollUp() {
  firstVisible = DrillStep(firstVisible, int32_t(lines.size()), -1);
  PlaceThumb();
}

void Ttal_DrillWugon::ScrollDown() {
  firstVisible = DrillStep(firstVisible, int32_t(lines.size()), 1);
  PlaceThumb();
}

void Ttal_DrillWugon::ThumbMoved() {
  firstVisible = DrillFirstOfThumb(firstVisible, thumb->Top, int32_t(lines.size()));
}

void Ttal_DrillWugon::PlaceThumb() {
  thumb->Top = DrillThumbTop(firstVisible, int32_t(lines.size()));
}

void Ttal_DrillWugon::Paint() {
  const int32_t background = FindKitPicture("add011");
  DrawKitPictureRect(background, Left, Top, {0, 0, Width - 10, Height}, true);
  // The picture's last 100 columns are drawn again from x = 280, which widens the panel to 380
  // pixels. The close button, scroll bar and confirm button reach into that added part.
  DrawKitPictureRect(background, Left + Width - 10, Top, {Width - 100, 0, Width, Height}, true);
  const int32_t track = FindKitPicture("scr004");
  // The track is joined from two pieces of one picture, 40 rows from its top and rows 150 to 296,
  // and so runs from y = 85 to 271.
  DrawKitPictureRect(track, Left + 353, Top + 85, {0, 0, 10, 40}, true);
  DrawKitPictureRect(track, Left + 353, Top + 125, {0, 150, 10, 296}, true);
  DrillText(0, Left + 10, Top + 50, "武功名称", kDrillYellow, 100);
  DrillText(0, Left + 170, Top + 50, "等级/熟练度", kDrillYellow, 100);
  DrillText(0, Left + 290, Top + 50, "已分配/点", kDrillYellow, 100);
  DrillText(0, Left + 245, Top + 30, "剩余点数:" + std::to_string(remaining), kDrillGreen, 160);
  DrillText(2, Left + (kind >= 8 ? 23 : 135), Top + 15, DrillKindOf(kind).title, kDrillCyan, 300);
  const char* hint = kind == kDrillSkillValueKind ? "※请选择要将武技值增加到那一套武功"
                                                  : "※请选择要将「熟练度」增加到那一套武功";
  const int32_t hintWidth = int32_t(std::string(hint).size()) * kDrillCharWidth;
  FillKitRect({Left + 10, Top + 270, Left + 10 + hintWidth, Top + 270 + kDrillRowHeight},
              kDrillDarkGreen);
  DrillText(0, Left + 10, Top + 270, hint, kDrillWhite, hintWidth + kDrillCharWidth);
  if (MenuHandler && Visible && MenuHandler->Modal != this) MenuHandler->SetModal(1, this);
}

void Ttal_DrillWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t i = 0; i < VisibleLines(); ++i) {
    // From the row on screen to the index in lines: with firstVisible = 3, row 2 shows entry 5.
    // The same index finds the assignment.
    const size_t n = size_t(firstVisible + i);
    const Line& line = lines[n];
    const int32_t y = kDrillRowTop + kDrillRowStep * i;
    const bool hot =
        mx >= kDrillRowLeft && mx <= kDrillRowRight && my >= y && my <= y + kDrillRowHeight;
    const uint16_t colour = hot || int32_t(n) == selected ? kDrillYellow : kDrillWhite;
    if (hot)
      FillKitRect({Left + kDrillRowLeft, Top + y, Left + kDrillRowRight, Top + y + kDrillRowHeight},
                  kDrillRed);
    DrillText(0, Left + 10, Top + y, line.name, colour, 192);
    DrillRightText(Left + 194, Top + y, std::to_string(line.level), colour, 0);
    DrillRightText(Left + 282, Top + y, std::to_string(line.proficiency), colour, 0);
    // There can be more lines than assignment records, so the index is checked before the assigned
    // points are read.
    if (n < assignments.size() && assignments[n].art != 0)
      DrillRightText(Left + 342, Top + y, std::to_string(assignments[n].points), kDrillWhite,
                     kDrillBlue);
  }
  DrawChildren(handler);
}

void OpenPointDrill(uint8_t kind) {
  // Created and registered only when absent. The kind is set before the list is built, because it
  // decides which arts appear.
  if (!PointDrillWindow) {
    PointDrillWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(PointDrillWindow.get());
  }
  PointDrillWindow->OpenForItem(kind);
  PointDrillWindow->ShowSkillList();
}
