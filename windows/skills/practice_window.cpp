/*
 * Runs the martial art practice window: it lists the role's arts and turns a click on a row into a
 * practice request. ShowSkillList copies the arts into lines; MouseDown applies the general
 * refusals, finds the row and passes it to PractiseLine, which picks the joint, special or
 * ordinary path. The click and scroll position are kept in the form for Replay and in
 * RememberedPractice for a window opened later. Sending may free the window, so each path updates
 * its state first and sends last. A separate toggle switches automatic jing refill through the
 * role's trainMode.
 */
#include "windows/skills/practice_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/now_time.h"
#include "base/port.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/pets/pet_widgets.h"
#include "windows/skills/practice_rules.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint16_t kHighPracticeLevel = 200;
// Tried in this order when the role has no learning points.
constexpr uint16_t kLearningPointItems[] = {58265, 63524, 58182, 48027};
constexpr uint16_t kFirstGardenMap = 9501, kLastGardenMap = 9522;
constexpr int32_t kBattleScene = 2, kComaCondition = 9, kComaLimit = 30;
constexpr uint32_t kSelfPracticeGroup = 1, kSelfPracticeBit = 7;
constexpr uint8_t kSpecialRoute = 5, kPracticeWork = 1;
constexpr int32_t kPickCursor = 6, kMinJing = 10;

constexpr int32_t kPracticeRowLeft = 10, kPracticeRowRight = 282, kPracticeRowTop = 80,
                  kPracticeRowStep = 21, kPracticeRowHeight = 16;
constexpr Rect kRefillBox{15, 25, 79, 45};
// The marked arts' ink is all but black: a text colour of 0 is the see-through one.
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kCyan = 0x07FF,
                   kDarkGreen = 0x0540, kBlack = 0x0841;

void PracticeNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

const Twb_Man* OwnMan() {
  return GetOwnMan();
}
int32_t OwnMapNumber() {
  return OwnMan() ? OwnMan()->map : 0;
}
int32_t OwnSect() {
  const Twb_Man* own = OwnMan();
  return own && own->player ? own->player->sectId : 0;
}

// Level 100 needs 50000. The product is widened before multiplying because a 16-bit level can push
// it past 32 bits: 65535 needs over 21 billion.
uint64_t ExperienceNeed(int32_t level) {
  return uint64_t(int64_t(level) * level * 5);
}

// Runs when the player picks a target after StartJointPractice. Empty ground, the own man and men
// unknown to PlayerManager are ignored; otherwise the partner's id goes out as a service request
// and stays in pendingValue.
void PickPracticePartner() {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man || man->IsOwnMan() || !PlayerManager || PlayerManager->GetIndexById(man->Id()) == -1)
    return;
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(1, man->Id());
  PracticeNotice("讯息已送出等待回应");
  Panel().pendingValue = man->Id();
}

void ShowAutoRefillNotice() {
  PracticeNotice("自动补精启动，若要停止请按「取消补精」");
}

// Right-aligned at `right`, eight pixels a character.
void DrawRightAligned(int32_t right, int32_t y, const std::string& text, uint16_t colour) {
  const int32_t width = int32_t(text.size()) * 8;
  DrawKitText(0, right - width, y, 1, text, 16, width, 0, colour, 0);
}

}  // namespace

// Created on first use and held in a static, so the remembered click outlives the window that
// recorded it.
PracticeMemory& RememberedPractice() {
  static Global<PracticeMemory> memory;
  if (!memory) memory.Create();
  return *memory;
}

TVorn_DrillWugon::TVorn_DrillWugon() {
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  UseFrameSet2();
  MakePetCloseButton(this, 277, 5, 16, 16, [this] { CloseForm(); });
  MakePetButton(this, "scr007", false, 284, 60, 12, 12, [this] { ScrollUp(); });
  MakePetButton(this, "scr008", false, 284, Height - 32, 12, 12, [this] { ScrollDown(); });
  thumb = MakePetThumb(this, 1, 285, kThumbTop, Height - 50);
  thumb->Picture = FindKitPicture("scr005");
  // Dragging changes the first line while the thumb follows the mouse; on release PlaceThumb moves
  // it to the position that belongs to that line.
  thumb->OnMove = [this] { ThumbMoved(); };
  thumb->OnRelease = [this] { PlaceThumb(); };
}

// Rebuilds the list from the role's non-empty skill slots. The lines are copies, so later progress
// reaches them through SetProgress or another call of this method.
void TVorn_DrillWugon::ShowSkillList() {
  lines.clear();
  const bool highMap = IsMap10718(uint16_t(OwnMapNumber()));
  if (wb_Role1) {
    for (const RoleSkill& s : wb_Role1->skills) {
      if (s.id == 0) continue;
      // On the high map an art must be a trial map art at level 200 or above; one at 199 is left
      // out.
      if (highMap && (!IsTrialMapArt(s.id) || s.level < kHighPracticeLevel)) continue;
      lines.push_back(
          {KFManager ? KFManager->GetKFName(s.id) : std::string(), s.id, s.level, s.exp});
    }
  }
  if (highMap && lines.empty()) {
    PracticeNotice("『修练等级不符』！");
    // The form may be gone after this, so a caller must not touch it once ShowSkillList returns.
    return CloseForm();
  }
  // Scrolling does not recompute this count, which is why MouseDown and Draw check each index
  // against the list size again.
  visibleLines = std::min(kShownRows, int32_t(lines.size()) - firstLine);
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Ends automatic refill and forgets the resumed practice before letting the form go. DropForm
// stays last, since members must not be used after it.
void TVorn_DrillWugon::CloseForm() {
  if (wb_Role1) wb_Role1->trainMode = 0;
  idle = true;
  if (Cursor) Cursor->CancelCarry();
  Reach<ShellPort>().ForgetResumedPractice();
  lines.clear();
  DropForm(DrillWindow);
}

// Expects the list to be filled already. The refill flag is set directly, without the message box
// or the trainMode change of ToggleRefill.
void TVorn_DrillWugon::ResumeAutoPractice(bool on) {
  if (!on) return;
  refill = true;
  refillCaption = "取消补精";
  const PracticeMemory& memory = RememberedPractice();
  // Scrolling must come before the click, because the click point names a visible row: with 3
  // lines scrolled away, a click on the second row means line index 4.
  for (int32_t i = 0; i < memory.firstLine; ++i) ScrollDown();
  if (memory.clickX != 0 && memory.clickY != 0) MouseDown(0, memory.clickX, memory.clickY);
}

// Goes through MouseDown again, so a repeat meets the same refusals and request gap as a real
// click, and the point is resolved against the present firstLine.
void TVorn_DrillWugon::Replay() {
  MouseDown(0, clickX, clickY);
}

// An art that is not listed is ignored; this changes the displayed copy and leaves the role's
// record alone.
void TVorn_DrillWugon::SetProgress(uint16_t art, uint16_t level, int32_t proficiency) {
  const auto line = std::ranges::find(lines, art, &Line::id);
  if (line == lines.end()) return;
  line->level = level;
  line->proficiency = proficiency;
}

void TVorn_DrillWugon::ScrollUp() {
  firstLine = DrillStep(firstLine, int32_t(lines.size()), -1);
  PlaceThumb();
}

void TVorn_DrillWugon::ScrollDown() {
  firstLine = DrillStep(firstLine, int32_t(lines.size()), 1);
  PlaceThumb();
}

void TVorn_DrillWugon::ThumbMoved() {
  firstLine = DrillFirstOfThumb(firstLine, thumb->Top, int32_t(lines.size()));
}

void TVorn_DrillWugon::PlaceThumb() {
  thumb->SetTop(DrillThumbTop(firstLine, int32_t(lines.size())));
}

// Answers an index into lines, or -1. Rows are 21 pixels apart but accept 17, so the gaps hit
// nothing: with firstLine 2, form-relative y 105 falls in 101 to 117 and gives 3, while 98 gives
// -1.
int32_t TVorn_DrillWugon::RowAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < kPracticeRowLeft || rx > kPracticeRowRight) return -1;
  for (int32_t i = 0; i < visibleLines; ++i) {
    const int32_t top = kPracticeRowTop + kPracticeRowStep * i;
    if (ry >= top && ry <= top + kPracticeRowHeight) return firstLine + i;
  }
  return -1;
}

// Refusals come before the hit test, so battle, coma and the self-practice effect block the refill
// toggle too.
void TVorn_DrillWugon::MouseDown(TShiftState, int32_t x, int32_t y) {
  // Tested before selected is cleared, so a click inside the gap changes nothing.
  if (wb_NowTime - lastRequestTime < kRequestGapMs) return;
  selected = -1;
  if (SceneCtrl && SceneCtrl->sceneMode == kBattleScene)
    return PracticeNotice("战斗中不得执行本指令");
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // A value of exactly 30 still lets the click through.
  if (role.conditions[kComaCondition] > kComaLimit) {
    idle = true;
    return PracticeNotice("昏迷中......");
  }
  if (EffectManager && EffectManager->HasRoleEffectBit(kSelfPracticeGroup, kSelfPracticeBit)) {
    idle = true;
    return PracticeNotice("[自修效果]使用期间内，无法自修");
  }
  const int32_t rx = x - Left, ry = y - Top;
  if (rx >= kRefillBox.left && rx <= kRefillBox.right && ry >= kRefillBox.top &&
      ry <= kRefillBox.bottom) {
    return ToggleRefill();
  }
  const int32_t row = RowAt(x, y);
  if (row < 0 || row >= int32_t(lines.size())) return;
  selected = row;
  // Stored before the art's own checks, so even a click they refuse can be repeated by Replay or a
  // resumed window.
  clickX = x, clickY = y;
  PracticeMemory& memory = RememberedPractice();
  memory.firstLine = firstLine, memory.clickX = x, memory.clickY = y;
  // Stays true unless the special or ordinary path gets as far as sending, which sets it to false.
  idle = true;
  // Must remain the last step: the request can free this form, and the line passed by reference
  // with it.
  PractiseLine(lines[size_t(row)]);
}

// The cheap refusals run first so that a learning item is not used up for a castrated role's
// barred art or for jing below 10.
void TVorn_DrillWugon::PractiseLine(const Line& line) {
  const Twb_Role& role = *wb_Role1;
  if (role.castrated && IsBarredForCastrated(line.id))
    return PracticeNotice("自宫者不能再自修此武功");
  if (role.jing < kMinJing) return PracticeNotice("精不足");
  if (role.studyPoints == 0 && !SpendLearningItem()) return PracticeNotice("学习点数不足");
  if (line.id == kJointArt) {
    StartJointPractice(line);
    // Set even when the joint practice was refused, so the next click waits out the gap as well.
    lastRequestTime = wb_NowTime;
    return;
  }
  // Without KFManager the kind is 0 and the art takes the ordinary path, as does every kind other
  // than 1 and 2.
  const uint8_t kind = KFManager ? KFManager->GetKFKind(line.id) : 0;
  if (kind == 1 || kind == 2) return PractiseSpecial(line, kind);
  PractiseOrdinary(line);
}

// Uses one item of bag 3 and reports whether one was found. The item order outranks the slot
// order: 58265 in the last slot is used before 63524 in the first.
bool TVorn_DrillWugon::SpendLearningItem() {
  Twb_Role& role = *wb_Role1;
  for (uint16_t item : kLearningPointItems) {
    for (int32_t slot = 0; slot < role.bagLen[3]; ++slot) {
      if (role.bags[3][size_t(slot)].id != item) continue;
      role.UseBagItem(3, slot, 0);
      return true;
    }
  }
  return false;
}

// PracticeRoute answers 1 to 15, or 0 when the art cannot be practised; the request counts from 0,
// so basic skill 7 is sent as 6.
void TVorn_DrillWugon::PractiseOrdinary(const Line& line) {
  const int32_t basic = PracticeRoute(*wb_Role1, line.id, line.level);
  if (basic == 0) return;
  lastRequestTime = wb_NowTime;
  idle = false;
  Send(line.id, uint8_t(basic - 1));
}

// approvedArt remembers the last special art that passed, so repeated practice of it skips the
// checks here.
void TVorn_DrillWugon::PractiseSpecial(const Line& line, uint8_t kind) {
  if (line.id != approvedArt) {
    // Cleared before checking, so after art A passes and art B fails, A is checked again.
    approvedArt = 0;
    const Twb_Role& role = *wb_Role1;
    const int32_t online = StageTables ? StageTables->onlineTime : 0;
    // The checks show their own refusal, and && stops at the first one, so the player sees a
    // single reason. Kind 2 is not tested for a transcript or a level cap.
    const bool passed = kind == 1 ? CheckSectTranscript(role, OwnSect(), line.id) &&
                                        CheckSpecialRequirements(role, kind, line.id, online) &&
                                        CheckLevelCap(line.id, line.level)
                                  : CheckSpecialRequirements(role, kind, line.id, online);
    if (!passed) return;
    approvedArt = line.id;
  }
  lastRequestTime = wb_NowTime;
  idle = false;
  Send(line.id, kSpecialRoute);
}

// Sends nothing itself: once the map, points, jing and experience suffice, it starts a pick whose
// target PickPracticePartner handles. At level 60 the experience needed is 18000.
void TVorn_DrillWugon::StartJointPractice(const Line& line) {
  const Twb_Role& role = *wb_Role1;
  const int32_t map = OwnMapNumber();
  if (map < kFirstGardenMap || map > kLastGardenMap)
    return PracticeNotice("在菜园场景内才可以练习");
  // Needed although PractiseLine has just looked: there a used learning item was enough, whatever
  // the points are now.
  if (role.studyPoints == 0) return PracticeNotice("没有学习点数不能学");
  if (role.jing < kMinJing) return PracticeNotice("精不足无法学习");
  if (role.combatExp < ExperienceNeed(line.level)) return PracticeNotice("实战经验不足");
  BeginPanelPick(kPickCursor, PickPracticePartner);
  PracticeNotice("请点选一起修练玉女心经的对象");
}

void TVorn_DrillWugon::Send(uint16_t art, uint8_t route) {
  // With a practice item the request frees the window: nothing of it is touched afterwards.
  if (WorkRequests* sender = WorkSender()) sender->SendDrillWugon(art, route);
}

// The explanation appears when switching on, so it is tested before the flag flips. Without a role
// the flag and caption still change, but no trainMode is set.
void TVorn_DrillWugon::ToggleRefill() {
  if (!refill && MessageForm)
    MessageForm->ShowMessageThen("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精",
                                 ShowAutoRefillNotice);
  refill = !refill;
  refillCaption = refill ? "取消补精" : "自动补精";
  if (!wb_Role1) return;
  if (!refill) {
    wb_Role1->trainMode = 0;
    return;
  }
  wb_Role1->trainMode = kPracticeWork;
  // Refills at once if jing is already low enough.
  if (wb_Role1->IsJingRefillDue(wb_Role1->jing)) wb_Role1->AutoRefillJing();
}

void TVorn_DrillWugon::Paint() {
  const int32_t background = FindKitPicture("add011");
  // The background is drawn in two parts to widen it: at width 290, source columns 0 to 280, then
  // columns 256 to 290 placed from 280, reaching 314 and leaving room for the scroll bar.
  DrawKitPictureRect(background, Left, Top, Rect{0, 0, Width - 10, Height}, true);
  DrawKitPictureRect(background, Left + Width - 10, Top, Rect{Width - 34, 0, Width, Height}, true);
  const int32_t track = FindKitPicture("scr004");
  // The track is shortened by leaving out source rows 41 to 150; the lower part starts at 125, one
  // row inside the upper part's end at 126.
  DrawKitPictureRect(track, Left + 293, Top + 85, Rect{0, 0, 10, 41}, true);
  DrawKitPictureRect(track, Left + 293, Top + 125, Rect{0, 150, 10, 297}, true);
  DrawKitText(2, Left + 95, Top + 15, 1, "练习武功", 20, 120, 0, kCyan, 0);
  DrawKitText(0, Left + 170, Top + 50, 1, "等级/熟练度", 16, 110, 0, kYellow, 0);
  DrawKitText(0, Left + 10, Top + 50, 1, "(可自动修练且边聊天)", 16, 160, 0, kWhite, 0);
}

// Mouse tests use form-relative coordinates and the same inclusive edges as MouseDown and RowAt,
// so the highlighted row is the one a click would hit.
void TVorn_DrillWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  const bool overRefill = mx >= kRefillBox.left && mx <= kRefillBox.right && my >= kRefillBox.top &&
                          my <= kRefillBox.bottom;
  const Rect box{Left + kRefillBox.left, Top + kRefillBox.top, Left + kRefillBox.left + 64,
                 Top + kRefillBox.bottom};
  FillKitRect(box, overRefill ? kYellow : kDarkGreen);
  DrawKitText(0, box.left + 2, box.top + 2, 1, refillCaption, 16, 64, 0,
              overRefill ? kDarkGreen : kWhite, 0);
  const std::array<uint16_t, 3>& autoArts = Panel().autoPracticeArts;
  for (int32_t i = 0; i < visibleLines; ++i) {
    const int32_t index = firstLine + i;
    if (index < 0 || index >= int32_t(lines.size())) break;
    const Line& line = lines[size_t(index)];
    const int32_t y = Top + kPracticeRowTop + kPracticeRowStep * i;
    const bool over = mx >= kPracticeRowLeft && mx <= kPracticeRowRight && my >= y - Top &&
                      my <= y - Top + kPracticeRowHeight;
    const uint16_t colour = over || index == selected ? kYellow : kWhite;
    if (over)
      FillKitRect(
          Rect{Left + kPracticeRowLeft, y, Left + kPracticeRowRight, y + kPracticeRowHeight}, kRed);
    const bool automatic = std::ranges::find(autoArts, line.id) != autoArts.end();
    DrawKitText(0, Left + kPracticeRowLeft, y, 1, line.name, 16, 192, 0, colour, 0);
    // An art in autoPracticeArts gets a red box as wide as its name, then the name again in near
    // black. The box would hide the earlier text, so the second drawing must follow it.
    if (automatic) {
      const int32_t width = int32_t(line.name.size()) * 8;
      FillKitRect(
          Rect{Left + kPracticeRowLeft, y, Left + kPracticeRowLeft + width, y + kPracticeRowHeight},
          kRed);
      DrawKitText(0, Left + kPracticeRowLeft, y, 1, line.name, 16, 192, 0, kBlack, 0);
    }
    // Drawn after the red box, so a long name's box cannot cover the numbers.
    DrawRightAligned(Left + 194, y, std::to_string(line.level), colour);
    DrawRightAligned(Left + 282, y, std::to_string(line.proficiency), colour);
  }
  DrawChildren(handler);
}

// An open window is reused and takes the new item. ShowSkillList comes last because on the high
// map it may close the window, after which DrillWindow must not be used here.
void OpenPracticeWindow(uint16_t item) {
  if (!DrillWindow) {
    DrillWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(DrillWindow.get());
  }
  DrillWindow->practiceItem = item;
  DrillWindow->ShowSkillList();
}
