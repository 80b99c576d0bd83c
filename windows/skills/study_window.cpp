/*
 * Lets the player spend study points on skills taught by an NPC, another player or a copy book,
 * and shows the taught and the own skills side by side. OpenStudyWindow fills the teaching column,
 * then ShowOwnSkills builds the own column and shows the form. A double click studies one point
 * and a right click asks for a number; both run the same checks before a request leaves. Delayed
 * and fast studies are stored and sent later by Tick, which Draw drives. ApplyStudyResult writes
 * the server's answer into the role and the list, and ready records whether an answer is still
 * awaited.
 */
#include "windows/skills/study_window.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/school_table.h"
#include "gfx/mouse_over.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_masters.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "net/requests_table_games.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint16_t kLiteracy = 55555, kFirstBasic = 8001, kLastBasic = 8015;
// The gap spaces single-point requests, the hold limits how long Close waits for an answer, and
// the last two are timers that Tick checks.
constexpr uint32_t kRequestGapMs = 500, kCloseHoldMs = 5000, kDelayedStudyMs = 60000,
                   kQuickEndMs = 480000;
constexpr int32_t kQuickMinimum = 1000, kLeaveKind = 2, kBookGunSub = 2, kDelayedJing = 200;
// Rows are 21 pixels apart but 20 high, so row 2 starts at 222 and one pixel separates it from row
// 3.
constexpr int32_t kStudyWindowRowTop = 180, kStudyWindowRowStep = 21, kStudyWindowRowHeight = 20,
                  kDigitWidth = 8;
// A thumb's top runs from 177 to 307.
constexpr int32_t kThumbTop = 177, kThumbSpan = 130;
// Text colours: the row under the mouse, a selected row, the others; the header's values go
// white in their near-black boxes (black glyphs would vanish in them).
constexpr uint16_t kHoverText = 0xF800, kHoverOutline = 0x07E0, kSelectedOutline = 0xFFE0,
                   kRowOutline = 0xFFFF, kHeaderText = 0xFFFF, kHeaderOutline = 0x0841,
                   kHeadingOutline = 0xFFE0;

bool IsBasic(uint16_t id) {
  return id >= kFirstBasic && id <= kLastBasic;
}
void Tell(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}
// The flag lives in the command panel, not in this window, so it can change between storing a
// study and sending it; Tick reads it afresh.
bool QuickSpending() {
  return Panel().quickPointSpending;
}
bool DelayedStudy() {
  return Reach<ShellPort>().DelayedStudy();
}
// The cursor of a request that waits (shape 11 in command mode), and back to the arrow.
void ShowWaitCursor() {
  if (!Cursor) return;
  Cursor->SetCursorKind(Twb_Cursor::kWaitingKind);
  Cursor->SetCommandMode(true);
}
void ResetCursor() {
  if (Cursor) Cursor->SetCommandMode(false);
}
std::string NameOf(uint16_t id) {
  return KFManager ? KFManager->GetKFName(id) : std::string();
}

// The row of a column under a window-relative point; -1 for none.
int32_t RowAt(int32_t x, int32_t y, int32_t left, int32_t right, int32_t first, int32_t count) {
  // Points above the first row need their own test: integer division rounds toward zero, so y =
  // 170 would give -10 / 21 = 0 and hit the first row.
  if (x < left || x > right || y < kStudyWindowRowTop) return -1;
  // For y = 225 this is 45 / 21 = 2; with first = 3 the result is row 5 of the list. The spare
  // pixel between rows counts toward the row above it.
  const int32_t row = (y - kStudyWindowRowTop) / kStudyWindowRowStep;
  if (row >= TVorn_StudyWugon::kRows || first + row >= count) return -1;
  return first + row;
}

// The own role's level and proficiency of an id, as the own list shows it.
bool RoleHolds(const Twb_Role& role, uint16_t id) {
  if (IsBasic(id)) {
    // The record index follows the server's numbering, so the window's id is swapped back first:
    // 8003 uses index 2, and 8014 becomes 8015 and uses index 14.
    const BasicSkill& b = role.basicSkills[size_t(SwapLastBasics(id) - 8001)];
    return b.level != 0 || b.exp != 0;
  }
  if (id == kLiteracy) return role.literacy != 0 || role.literacyExp != 0;
  // Every slot counts: a result stores a new art before the close sets the skill count.
  return std::ranges::any_of(role.skills, [id](const RoleSkill& s) { return s.id == id; });
}

// Stores a study result in the role: the basic record, the literacy fields, every skill slot
// holding the id, or the first free slot.
void StoreInRole(Twb_Role& role, uint16_t id, uint16_t received, uint16_t level, int32_t prof) {
  // Takes the skill id in both forms. id is the window's and picks the kind of record, while
  // received is the server's and gives the basic index: 8014 % 100 - 1 = 13, the record RoleHolds
  // finds for the swapped id 8015.
  if (IsBasic(id)) {
    BasicSkill& b = role.basicSkills[size_t(received % 100 - 1)];
    b.level = level, b.exp = prof;
    return;
  }
  if (id == kLiteracy) {
    role.literacy = level, role.literacyExp = prof;
    return;
  }
  bool found = false;
  for (RoleSkill& s : role.skills) {
    if (s.id != id) continue;
    s.level = level, s.exp = prof, found = true;
  }
  if (found) return;
  // Id 0 marks a free slot. If none is left the role stays unchanged, which is why RefusedByChecks
  // demands a free slot before a new art is studied.
  const auto free = std::ranges::find(role.skills, uint16_t(0), &RoleSkill::id);
  if (free != role.skills.end()) free->id = id, free->level = level, free->exp = prof;
}

// Reads the number before the next '@' and removes both from the text, so successive calls walk
// through the fields: "12@5@" yields 12 and leaves "5@". The last field needs its '@' as well. An
// empty field or stray characters throw; a minus sign is accepted and left to the caller's range
// check.
int32_t ParseNumber(std::string_view& text) {
  const size_t at = text.find('@');
  if (at == std::string_view::npos) throw std::invalid_argument("study result without '@'");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + at, value);
  if (error != std::errc() || end != text.data() + at)
    throw std::invalid_argument("study result with a bad number");
  text.remove_prefix(at + 1);
  return int32_t(value);
}

}  // namespace

// Maps the first visible row to a thumb position. With kRows + 10 rows and first = 5 the top is
// 177 + 130 * 5 / 10 = 242. A list that fits stays at the top, which also keeps the divisor above
// zero.
int32_t StudyThumbTop(int32_t first, int32_t count) {
  return count <= TVorn_StudyWugon::kRows
             ? kThumbTop
             : kThumbTop + kThumbSpan * first / (count - TVorn_StudyWugon::kRows);
}

// The reverse of StudyThumbTop: with kRows + 10 rows, 242 gives 65 * 10 / 130 = 5. Both divisions
// truncate, so a round trip may lose a row: with kRows + 7 rows, row 1 gives 195, which reads back
// as 0. Hence the row index is the leading value and the thumb is derived from it, except during a
// drag.
int32_t StudyFirstOfThumb(int32_t top, int32_t count) {
  if (count <= TVorn_StudyWugon::kRows) return 0;
  return std::clamp((top - kThumbTop) * (count - TVorn_StudyWugon::kRows) / kThumbSpan, 0,
                    count - TVorn_StudyWugon::kRows);
}

// The price in 精 of one study point: 20 at insight 0, 10 at insight 20, and the floor of 2 from
// insight 36 on.
int32_t StudyPointCost(uint8_t insight) {
  return std::max(2, 20 - insight / 2);
}

// Translates between the window's ids and the server's in either direction, because swapping twice
// gives the id back. An id must be swapped exactly once on its way in or out.
uint16_t SwapLastBasics(uint16_t id) {
  return id == 8014 ? 8015 : id == 8015 ? 8014 : id;
}

TVorn_StudyWugon::TVorn_StudyWugon() {
  SetBounds(40, 100, 735, 407);
  // The place where the window was opened is kept for OwnManStayed, which compares against it to
  // notice that the player walked off.
  if (const Twb_Man* man = GetOwnMan())
    originX = man->GetX(), originY = man->GetY(), originMap = man->map;
  // Counting from the opening means that a single-point study is possible only after kRequestGapMs
  // has passed.
  lastRequestTime = wb_NowTime;
  // The arrows step a column's first row within what it holds.
  const auto step = [](int32_t& first, int32_t count, int32_t by) {
    // The inner max keeps the upper bound from falling below 0 for a short list; std::clamp
    // requires ordered bounds.
    first = std::clamp(first + by, 0, std::max(0, count - kRows));
  };
  MakePetButton(this, "lrn001", false, 312, 154, 18, 20,
                [this, step] { step(teachFirst, int32_t(teach.size()), -1); });
  MakePetButton(this, "lrn002", false, 312, 330, 18, 20,
                [this, step] { step(teachFirst, int32_t(teach.size()), 1); });
  MakePetButton(this, "lrn001", false, 646, 154, 18, 20,
                [this, step] { step(ownFirst, int32_t(own.size()), -1); });
  MakePetButton(this, "lrn002", false, 646, 330, 18, 20,
                [this, step] { step(ownFirst, int32_t(own.size()), 1); });
  MakePetButton(this, "cls002", false, 668, 45, 16, 16, [this] { Close(); });
  // Dragging a thumb scrolls its column; letting it go sets it on the row shown.
  const auto thumb = [this](int32_t x, int32_t& first, const auto& count) {
    auto* t = new Twb_ScrollButton(this);
    t->SetBounds(x, kThumbTop, 24, 20);
    t->Picture = FindKitPicture("lrn003");
    t->Orientation = 1;
    t->SetMin(kThumbTop);
    t->SetMax(kThumbTop + kThumbSpan);
    // count is a callable and not a number because the lists are filled and changed after
    // construction; first refers to the window's own scroll member.
    t->OnMove = [t, &first, count] { first = StudyFirstOfThumb(t->Top, count()); };
    t->OnRelease = [t, &first, count] { t->Top = StudyThumbTop(first, count()); };
    return t;
  };
  teachThumb = thumb(308, teachFirst, [this] { return int32_t(teach.size()); });
  ownThumb = thumb(642, ownFirst, [this] { return int32_t(own.size()); });
}

void TVorn_StudyWugon::PlaceThumbs() {
  // A thumb being dragged is left where the mouse holds it, since during a drag the row follows
  // the thumb and not the reverse.
  if (!teachThumb->Dragging) teachThumb->Top = StudyThumbTop(teachFirst, int32_t(teach.size()));
  if (!ownThumb->Dragging) ownThumb->Top = StudyThumbTop(ownFirst, int32_t(own.size()));
}

bool TVorn_StudyWugon::OwnManStayed() const {
  const Twb_Man* man = GetOwnMan();
  // With no own man there is nothing to compare, so he counts as having stayed and the window
  // remains open.
  return !man || (man->GetX() == originX && man->GetY() == originY && man->map == originMap);
}

// Rebuilds the own column from the role and shows the window. The argument can only switch the
// mode to kPlayerTeacher; with another value, the mode set by OpenStudyWindow stays.
void TVorn_StudyWugon::ShowOwnSkills(int32_t teacherMode) {
  if (teacherMode == kPlayerTeacher) mode = kPlayerTeacher;
  own.clear();
  if (wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    schoolName = std::string(SchoolNameOf(role.GetSchool()));
    for (uint16_t n = 1; n <= 15; ++n) {
      const BasicSkill& b = role.basicSkills[n - 1u];
      if (b.level == 0 && b.exp == 0) continue;
      // Records are numbered the server's way, so record 14 is listed under id 8015 and record 15
      // under 8014.
      const uint16_t id = SwapLastBasics(uint16_t(8000 + n));
      own.push_back({NameOf(id), id, b.level, b.exp});
    }
    if (role.literacy != 0 || role.literacyExp != 0)
      own.push_back({"读书识字", kLiteracy, role.literacy, role.literacyExp});
    for (const RoleSkill& s : role.skills) {
      // An art with neither level nor proficiency is left out here although RoleHolds counts it,
      // so a held art may have no row in own.
      if (s.id != 0 && (s.level != 0 || s.exp != 0))
        own.push_back({NameOf(s.id), s.id, s.level, s.exp});
    }
  }
  PlaceThumbs();
  ShowModalForm(this);
}

int32_t TVorn_StudyWugon::FindOwn(uint16_t id) const {
  const auto found = std::ranges::find(own, id, &OwnRow::id);
  return found == own.end() ? -1 : int32_t(found - own.begin());
}

// Leaves the same state as a left press on a teaching row, so the studies that follow a right
// click find a valid selection.
void TVorn_StudyWugon::SelectTeachRow(int32_t row) {
  if (row < 0 || row >= int32_t(teach.size())) return;
  teachSelected = int16_t(row);
  teachClicked = true, ownClicked = false, teachArea = true;
}

void TVorn_StudyWugon::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  const int32_t rx = x - Left, ry = y - Top;
  if (const int32_t row = RowAt(rx, ry, 100, 296, teachFirst, int32_t(teach.size())); row >= 0) {
    // Only one column counts as clicked at a time. A press outside both columns' rows leaves the
    // selection as it was.
    teachSelected = int16_t(row), teachClicked = true, ownClicked = false;
  } else if (const int32_t r = RowAt(rx, ry, 414, 610, ownFirst, int32_t(own.size())); r >= 0) {
    ownSelected = int16_t(r), ownClicked = true, teachClicked = false;
  }
  // A press on a thumb's track moves its column one row toward the press.
  const auto track = [&](int32_t thumbX, int32_t& first, int32_t count) {
    // A column that fits entirely does not scroll, and leaving here also keeps the upper bound of
    // the clamp below from being negative.
    if (rx < thumbX || rx >= thumbX + 24 || ry < 177 || ry > 325 || count <= kRows) return;
    first = std::clamp(first + (ry < StudyThumbTop(first, count) ? -1 : 1), 0, count - kRows);
  };
  track(308, teachFirst, int32_t(teach.size()));
  track(642, ownFirst, int32_t(own.size()));
  PlaceThumbs();
  // Wider than the rows themselves, this area decides whether a double click studies: a press
  // outside it keeps the selection but turns studying off.
  teachArea = rx >= 87 && rx <= 300 && ry >= 154 && ry <= 347;
}

void TVorn_StudyWugon::DblClick() {
  // The double click brings no position, so StudyOnePoint relies on teachArea and teachClicked as
  // MouseDown left them.
  StudyOnePoint();
}

void TVorn_StudyWugon::LeaveByWalking() {
  // Setting ready first gets past the hold in Close, which would otherwise keep the window open
  // while an answer is awaited. Callers must return at once, because the window has been dropped
  // by then.
  ready = true;
  Close();
  if (WorkRequests* sender = WorkSender()) sender->SendStudyRequest(kLeaveKind);
}

// The learning condition (literacy has none that the client checks). True when it refused.
bool TVorn_StudyWugon::ConditionRefuses(uint16_t id) {
  if (id == kLiteracy || !KFManager) return false;
  // CheckLearn answers with the reason for a refusal, and an empty text means that the skill may
  // be learnt.
  const std::string text = KFManager->CheckLearn(id);
  if (!text.empty()) Reach<ChatPort>().AddNotice(text, 0);
  return !text.empty();
}

// The checks both studies share after it: the free slot, the mode-2 limit, 精 and the level
// limits. True when one refused (and told why).
bool TVorn_StudyWugon::RefusedByChecks(uint16_t id, bool fast) {
  // Callers must have made sure that wb_Role1 is set and teachSelected is a valid row, as both are
  // used here untested.
  const Twb_Role& role = *wb_Role1;
  const bool known = RoleHolds(role, id);
  // Basics and literacy have their own fields in the role, so only other new arts need a free
  // slot.
  if (!known && !IsBasic(id) && id != kLiteracy &&
      std::ranges::none_of(role.skills, [](const RoleSkill& s) { return s.id == 0; })) {
    Tell("学习项目已满");
    return true;
  }
  // A copy book serves only for skills the role does not hold yet.
  if (known && mode == kCopyBook) {
    Tell("已学到该武功");
    return true;
  }
  // Fast spending skips this test; StudyPoints sets the role's 精 to 0 in that case instead of
  // charging per point.
  if (!fast && role.jing < StudyPointCost(role.insight)) {
    Tell("精不足无法学习");
    return true;
  }
  if (known) {
    const int32_t row = FindOwn(id);
    // A held art without a row in own counts as level 0 and so passes the experience test below.
    const int64_t level = row >= 0 ? own[size_t(row)].level : 0;
    if (level >= teach[size_t(teachSelected)].highest) {
      Tell("学习的技能等级已达极限");
      return true;
    }
    // The combat experience needed grows with the fourth power of the level: level 30 needs 810000
    // / 300 = 2700, while level 4 gives 256 / 300 = 0 and needs none. The product is taken in 64
    // bits because it outgrows 32 signed bits from level 216 on.
    if (int64_t(role.combatExp) < level * level * level * level / 300) {
      Tell("实战经验不足");
      return true;
    }
  }
  return false;
}

// Marks an answer as outstanding and starts both the gap before the next single-point request and
// the hold in Close.
void TVorn_StudyWugon::Sent() {
  ready = false;
  lastRequestTime = wb_NowTime;
}

// The master studied from: the one the command panel picked, when asked for and it has one,
// else the window's.
int32_t TVorn_StudyWugon::Master(bool panelTeacher) const {
  return panelTeacher && Panel().studyPartner != 0 ? Panel().studyPartner : teacherId;
}

void TVorn_StudyWugon::SendToNpc(uint16_t wire, int32_t points) {
  if (WorkRequests* sender = WorkSender())
    sender->SendStudyWugon(uint16_t(teacherId), wire, uint16_t(points));
}

// The request of this window's mode.
void TVorn_StudyWugon::SendPoints(uint16_t id, int32_t points, bool panelTeacher) {
  // The swap to the server's id happens here, so callers pass the window's id. storedId is already
  // swapped and therefore goes to SendToNpc or the master request directly.
  const uint16_t wire = SwapLastBasics(id);
  if (mode == kPlayerTeacher) {
    if (MasterRequests* sender = MasterSender())
      sender->SendStudyFromMaster(Master(panelTeacher), wire, uint16_t(points));
  } else if (mode == kCopyBook) {
    // The id travels low byte first: 8001, which is 0x1F41, goes out as 0x41, 0x1F. A book request
    // carries no point count.
    const char data[] = {char(wire & 0xFF), char(wire >> 8)};
    if (RecreationRequests* sender = RecreationSender())
      sender->SendGunCommand(kBookGunSub, {data, sizeof data});
  } else {
    SendToNpc(wire, points);
  }
}

void TVorn_StudyWugon::StudyOnePoint() {
  // A single point can never reach the minimum that fast spending requires, so this is refused
  // before anything else is looked at.
  if (QuickSpending()) return Tell("在快速消点状态下 至少要1000点才能消");
  if (DelayedStudy() && mode != kCopyBook) return;
  if (!teachArea) return;
  // This check precedes the selection tests, so walking off closes the window even when no row has
  // been chosen.
  if (!OwnManStayed()) return LeaveByWalking();
  if (!teachClicked || teach.empty() || teachSelected < 0 || !wb_Role1) return;
  const uint16_t id = teach[size_t(teachSelected)].id;
  if (ConditionRefuses(id)) return;
  if (wb_Role1->studyPoints == 0) return Tell("没有学习点数不能学");
  if (RefusedByChecks(id, false)) return;
  // Tested last, so notices of refusal still appear; a double click that merely comes too soon is
  // dropped without one.
  if (wb_NowTime - lastRequestTime <= kRequestGapMs) return;
  SendPoints(id, 1, true);
  Sent();
}

void TVorn_StudyWugon::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::RightMouseDown(shift, x, y);
  const int32_t row = RowAt(x - Left, y - Top, 100, 312, teachFirst, int32_t(teach.size()));
  if (row < 0) return;
  if (!OwnManStayed()) return LeaveByWalking();
  // Copy books are studied by double click only, since their request has no room for a number of
  // points.
  if (mode == kCopyBook || !TextInputForm) return;
  SelectTeachRow(row);
  counted = 0;
  TextInputForm->AskNumber("请输入要学习'" + teach[size_t(row)].name + "'" + "的点数", 0,
                           [](bool confirmed, int32_t number) {
                             // The lambda captures nothing and looks the window up again, because
                             // it may have been closed while the prompt was open. The window
                             // becomes modal again whether or not a number was confirmed.
                             if (!StudyWindow) return;
                             ShowModalForm(StudyWindow.get());
                             if (confirmed) StudyWindow->StudyPoints(number);
                           });
}

void TVorn_StudyWugon::StudyPoints(int32_t points) {
  // The row is tested anew because this runs when the prompt is answered, later than the click
  // that selected it.
  if (teachSelected < 0 || teachSelected >= int16_t(teach.size()) || !wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const bool fast = QuickSpending();
  if (fast && points < kQuickMinimum) return Tell("在快速消点状态下 至少要1000点才能消");
  if (points > role.studyPoints) return Tell("学习点数不足");
  const uint16_t id = teach[size_t(teachSelected)].id;
  if (ConditionRefuses(id)) return;
  storedPoints = points;
  // A rate of 0 waits nothing rather than dividing by it.
  const int32_t rate = Panel().quickRate;
  // The division comes first and drops the remainder: 2500 points at a rate of 1000 wait 2 * 1000
  // = 2000 ms, and fewer points than the rate wait 0. Only fast spending uses the result.
  wait = rate == 0 ? 0 : points / rate * 1000;
  if (RefusedByChecks(id, fast)) return;
  if (!fast) {
    const int32_t cost = StudyPointCost(role.insight);
    int32_t jing = role.jing - cost;
    // Counts how many of the wanted points the role's 精 can pay for. The first is already covered
    // by RefusedByChecks. With 50 精, a cost of 20 and 5 points wanted, the remainder goes 30, then
    // 10, and two points are requested.
    counted = 1;
    while (counted < points && jing >= cost) ++counted, jing -= cost;
  }
  // Kept in the server's numbering for Tick, which sends it without another swap.
  storedId = SwapLastBasics(id);
  if (fast) {
    // Only the announcement goes out now. The points follow from Tick once the panel's waitStart
    // is set and the wait is over, and Tick then calls Sent, which is why this branch returns
    // before it.
    fastPending = true;
    if (TableGameRequests* sender = TableGameSender()) sender->SendStudyQuickSpend();
    role.jing = 0, role.shen = 0, role.innerForce = 0;
    return;
  }
  if (mode != kPlayerTeacher && DelayedStudy()) {
    // The delayed study goes out a minute later (Tick), with the points asked for.
    if (role.jing < kDelayedJing) return Tell("精不足无法学习");
    // A nonzero delayedStart marks a pending delayed study; Tick clears it after sending, so it
    // goes out once.
    delayedStart = wb_NowTime;
    ShowWaitCursor();
  } else {
    SendPoints(id, counted, true);
  }
  Sent();
}

// Runs once per Draw, so the delayed study, the end of fast spending and the stored fast points
// all depend on the window being drawn.
void TVorn_StudyWugon::Tick() {
  if (delayedStart != 0 && wb_NowTime - delayedStart > kDelayedStudyMs) {
    SendToNpc(storedId, storedPoints);
    ResetCursor();
    delayedStart = 0;
    ready = false;
  }
  CommandPanelValues& panel = Panel();
  // Eight minutes after quickEnd the shell is told that fast spending is over; clearing quickEnd
  // keeps this from repeating with the next frame.
  if (QuickSpending() && panel.quickEnd != 0 && wb_NowTime - panel.quickEnd > kQuickEndMs) {
    Reach<ShellPort>().HandleQuickPointsEnded();
    panel.quickEnd = 0;
  }
  // The server's wait for fast spending: the stored points go out once it has passed.
  if (panel.waitStart == 0) return;
  // Read again here because the call above may have ended fast spending. If the flag is off, the
  // stored points go out without waiting, and to the window's own teacher instead of the panel's.
  const bool fast = QuickSpending();
  if (fast && wb_NowTime - panel.waitStart <= uint32_t(wait)) return;
  if (mode == kPlayerTeacher) {
    if (MasterRequests* sender = MasterSender())
      sender->SendStudyFromMaster(Master(fast), storedId, uint16_t(storedPoints));
  } else {
    SendToNpc(storedId, storedPoints);
  }
  // Clearing waitStart ends the pending study, otherwise the next frame would send the same points
  // again.
  panel.waitStart = 0, panel.waitRunning = false;
  fastPending = false;
  ResetCursor();
  Sent();
}

// Takes five '@'-terminated numbers in the order id, level, proficiency, remaining study points,
// 精, for instance "8003@12@450@900@60@". All are parsed and checked before the role is touched, so
// a malformed text throws without leaving a half-applied result.
void TVorn_StudyWugon::ApplyStudyResult(std::string_view text) {
  if (!wb_Role1) return;
  std::string_view rest = text;
  // Declarators in one declaration are evaluated from left to right, so the fields are taken in
  // this order; as arguments of one function call they would have no fixed order.
  const int32_t received = ParseNumber(rest), level = ParseNumber(rest), prof = ParseNumber(rest),
                points = ParseNumber(rest), jing = ParseNumber(rest);
  if (received < 0 || received > 0xFFFF || level < 0 || level > 0xFFFF || points < 0 ||
      points > 0xFFFF || jing < 0 || jing > 0xFFFF)
    throw RangeError("study result outside its fields");
  Twb_Role& role = *wb_Role1;
  role.studyPoints = uint16_t(points), role.jing = uint16_t(jing);
  // From here on the list works with the window's id, while StoreInRole is given both forms.
  const uint16_t id = SwapLastBasics(uint16_t(received));
  const int32_t row = FindOwn(id);
  if (row < 0) {
    // The teaching row supplies the name if the skill is listed there; otherwise it is looked up
    // by id.
    const auto taught = std::ranges::find(teach, id, &TeachRow::id);
    own.push_back({taught != teach.end() ? taught->name : NameOf(id), id, uint16_t(level), prof});
    const int32_t count = int32_t(own.size());
    // A new row is added at the end, so the column scrolls to its last page to bring it into view.
    ownFirst = count > kRows ? count - kRows : 0;
  } else {
    ownSelected = int16_t(row);
    own[size_t(row)].level = uint16_t(level), own[size_t(row)].proficiency = prof;
    // Scrolls so that the studied row is the lowest one visible: row kRows + 2 gives first = 3.
    // Rows on the first page bring the column back to the top.
    ownFirst = row < kRows ? 0 : row - (kRows - 1);
  }
  StoreInRole(role, id, uint16_t(received), uint16_t(level), prof);
  PlaceThumbs();
  // The answer has arrived, so Close no longer has to hold the window open.
  ready = true;
}

void TVorn_StudyWugon::Close() {
  // While an answer is outstanding, closing is refused for up to five seconds after the last
  // request, so that the result still finds the window; after that it may close without one.
  if (!ready && wb_NowTime - lastRequestTime < kCloseHoldMs) return;
  if (wb_Role1) {
    // StoreInRole fills slots without touching the count, so it is recomputed here from the slots
    // in use.
    wb_Role1->skillCount = uint8_t(
        std::ranges::count_if(wb_Role1->skills, [](const RoleSkill& s) { return s.id != 0; }));
  }
  // What follows uses only globals, because the window's members must not be relied on after the
  // drop.
  DropForm(StudyWindow);
  if (ServiceRequests* sender = ServiceSender()) sender->SendFlag36(5, 1);
  if (CommandForm) CommandForm->StudyingFromMaster = false;
}

namespace {

// Medium text, outlined, in a 20-pixel row.
void StudyText(int32_t x, int32_t y, const std::string& text, uint16_t colour, uint16_t outline,
               int32_t width) {
  DrawKitText(1, x, y, 1, text, kStudyWindowRowHeight, width, outline, colour, 1);
}
// A number placed to end at `right`, 8 pixels a digit (drawn in a box wide enough to never
// wrap).
void StudyNumber(int32_t right, int32_t y, int64_t value, uint16_t colour, uint16_t outline) {
  // 120 is three digits wide, so with right = 245 it starts at 245 - 24 = 221.
  const std::string digits = std::to_string(value);
  StudyText(right - kDigitWidth * int32_t(digits.size()), y, digits, colour, outline, 120);
}

}  // namespace

void TVorn_StudyWugon::Paint() {
  DrawKitPicture(FindKitPicture(IsSimplifiedChinese(0) ? "lrn004s" : "lrn004"), Left, Top, true);
  DrawKitPicture(FindKitPicture("teach07"), Left + 363, Top + 147, true);
  const auto header = [this](int32_t x, int32_t y, const std::string& s, int32_t w) {
    StudyText(Left + x, Top + y, s, kHeaderText, kHeaderOutline, w);
  };
  if (wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    StudyNumber(Left + 245, Top + 114, role.studyPoints, kHeaderText, kHeaderOutline);
    header(552, 56, std::to_string(role.jing), 40);
    // Current value and maximum are separate texts, so the slash stays in one place whatever the
    // number of digits.
    header(592, 56, "/" + std::to_string(role.jingMax), 60);
    header(552, 89, std::to_string(role.qi), 40);
    header(592, 89, "/" + std::to_string(role.qiMax), 60);
    header(552, 122, std::to_string(role.shen), 40);
    header(592, 122, "/" + std::to_string(role.shenMax), 60);
  }
  header(157, 70, schoolName, 85);
  header(342, 70, teacherName, 87);
  for (const auto& [x, heading] : {std::pair{250, "等级"}, {493, "等级"}, {581, "熟练度"}})
    StudyText(Left + x, Top + 155, heading, 0, kHeadingOutline, 80);
  // The mouse position is global and is made relative to the window, as the column bounds in
  // DrawRows are.
  DrawRows(::MouseX - Left, ::MouseY - Top);
}

// The rows of both columns; the row under the mouse and the selected rows stand out.
void TVorn_StudyWugon::DrawRows(int32_t mouseX, int32_t mouseY) {
  const auto colours = [&](int32_t r, int32_t left, int32_t right, bool selected) {
    const int32_t y = kStudyWindowRowTop + kStudyWindowRowStep * r;
    // Tested before the selection, so a selected row under the mouse takes the hover colours.
    if (mouseX >= left && mouseX <= right && mouseY >= y && mouseY < y + kStudyWindowRowHeight)
      return std::pair{kHoverText, kHoverOutline};
    return std::pair{uint16_t(0), selected ? kSelectedOutline : kRowOutline};
  };
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t y = Top + kStudyWindowRowTop + kStudyWindowRowStep * r;
    // Comparing with the list size ends a column that has fewer rows than the window shows.
    if (const size_t i = size_t(teachFirst + r); i < teach.size()) {
      const auto [text, outline] = colours(r, 92, 278, int32_t(i) == teachSelected);
      StudyText(Left + 92, y, teach[i].name, text, outline, 192);
      StudyNumber(Left + 280, y, teach[i].highest, text, outline);
    }
    if (const size_t i = size_t(ownFirst + r); i < own.size()) {
      const auto [text, outline] = colours(r, 406, 605, int32_t(i) == ownSelected);
      StudyText(Left + 374, y, own[i].name, text, outline, 150);
      StudyNumber(Left + 524, y, own[i].level, text, outline);
      StudyNumber(Left + 629, y, own[i].proficiency, text, outline);
    }
  }
}

void TVorn_StudyWugon::Draw(Twb_MenuHandler& handler) {
  // Checked at each draw, before anything else: LeaveByWalking drops the window, so neither Tick
  // nor the base Draw may run afterwards.
  if (!OwnManStayed()) return LeaveByWalking();
  Tick();
  Twb_Form::Draw(handler);
}

// Creates the window if needed and fills only the teaching side. It does not show anything;
// ShowOwnSkills does that after building the own column.
void OpenStudyWindow(std::vector<TVorn_StudyWugon::TeachRow> rows, int32_t teacherId,
                     const std::string& teacherName, uint8_t mode) {
  // An open window is reused and gets the new teacher's rows, so only a freshly created one is
  // added to the menu handler.
  if (!StudyWindow) {
    StudyWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(StudyWindow.get());
  }
  TVorn_StudyWugon& window = *StudyWindow;
  window.teach = std::move(rows);
  window.teacherId = teacherId;
  window.teacherName = teacherName;
  window.mode = mode;
}
