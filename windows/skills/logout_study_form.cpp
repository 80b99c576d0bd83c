/*
 * Lists the role's arts in a scrolling window and sends the one chosen for offline study.
 * OpenLogoutStudy makes the window if needed and FillSkillList loads the rows. A press goes
 * through MouseDown and ClickRow to CheckArt, which asks LogoutStudyRefusal, so selected holds an
 * index into lines just when the art passed. Confirm relies on that and does not check the rules
 * again. firstLine ties the rows, the arrow buttons and the thumb together and stays between 0 and
 * lastFirstLine.
 */
#include "windows/skills/logout_study_form.h"

#include <algorithm>

#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"
#include "world/role/rules/practice_tables.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint16_t kStudyItem = 37368;
constexpr uint32_t kStudyCombatNeed = 10000000;
constexpr int32_t kStudyRowTop = 67, kStudyRowStep = 20, kStudyRowLeft = 10, kStudyRowRight = 300;
constexpr int32_t kStudyItemBag = 3;
constexpr uint16_t kStudyWhite = 0xFFFF, kStudyRed = 0xF800, kStudyHot = 0xFE04,
                   kStudyYellow = 0xFFE0, kStudyCyan = 0x07FF, kStudyDarkGreen = 0x0540;

// The width given is 12 pixels a byte plus 16, so a text of 10 bytes gets 136.
void StudyText(int32_t font, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(font, x, y, 1, text, 16, int32_t(text.size()) * 12 + 16, 0, colour, 0);
}

}  // namespace

// The tests run from the general to the particular, and the first refusal wins. Kinds 1 and 2 have
// their own rules; another kind is judged by the basic skills behind the art. Without a role or
// the art manager the refusal is silent.
const char* LogoutStudyRefusal(uint16_t art, uint16_t level) {
  if (!wb_Role1 || !KFManager) return "";
  const Twb_Role& role = *wb_Role1;
  if (role.castrated && IsBarredForCastrated(art)) return "自宫者不能再自修此武功";
  if (art == kJointArt) return "";
  switch (KFManager->GetKFKind(art)) {
    case 1:
      if (!SectTranscriptHeld(role, role.GetSchool(), art, TranscriptTable::kSelfStudy))
        return "非自身门派武功";
      if (const char* refusal = KindOneRefusal(role)) return refusal;
      return LevelCapRefusal(art, level);
    case 2:
      return KindTwoRefusal(role, art, OnlineHours(Reach<ShellPort>().OnlineUnits()),
                            kStudyCombatNeed);
    default:
      break;
  }
  const std::vector<int32_t> basics = ArtBasicSkills(art);
  if (basics.empty()) return "";
  // The first basic skill in the list that the role knows decides; its level is the one compared,
  // even if a later one is known too.
  const auto route =
      std::ranges::find_if(basics, [&role](int32_t e) { return KnowsBasicSkill(role, e); });
  if (route == basics.end()) return "无符合的基本武功";
  return BasicLevelRefusal(role, *route, level);
}

TWex_LogoutStudy::TWex_LogoutStudy() {
  SetBounds(230, 85, 290, 300);
  BorderWidth = 8;
  UseFrameSet2();
  MakePetButton(this, "scr007", false, 296, 42, 12, 12, [this] { ScrollUp(); });
  MakePetButton(this, "scr008", false, 296, 232, 12, 12, [this] { ScrollDown(); });
  MakePetButton(this, "log011", false, 124, 260, 48, 20, [this] { Confirm(); });
  MakePetCloseButton(this, 294, 3, 16, 16, [this] { CloseForm(); });
  thumb = MakePetThumb(this, 1, 305, kThumbTop, kThumbBottom);
  thumb->Picture = FindKitPicture("scr005");
  thumb->OnMove = [this] { ThumbMoved(); };
  thumb->OnRelease = [this] { PlaceThumb(); };
}

void TWex_LogoutStudy::FillSkillList() {
  lines.clear();
  if (wb_Role1) {
    for (const RoleSkill& s : wb_Role1->skills) {
      // Id 0 marks an empty skill slot. The joint art is left out here and refused again in
      // LogoutStudyRefusal.
      if (s.id == 0 || s.id == kJointArt) continue;
      lines.push_back({SkillData().GetKFName(s.id), s.id, s.level, s.exp});
    }
  }
  // With 12 arts the last page starts at 3; with 9 or fewer it is 0 and nothing scrolls. The old
  // scroll position is kept where it still fits.
  lastFirstLine = std::max(int32_t(lines.size()) - kVisibleRows, 0);
  firstLine = std::min(firstLine, lastFirstLine);
  ShowModalForm(this);
}

void TWex_LogoutStudy::CloseForm() {
  lines.clear();
  DropForm(LogoutStudyWindow);
}

// Only nullptr counts as allowed; an empty text refuses without a notice.
bool TWex_LogoutStudy::CheckArt(uint16_t art, uint16_t level) {
  const char* refusal = LogoutStudyRefusal(art, level);
  if (refusal && *refusal) Reach<ChatPort>().AddNotice(refusal, 0);
  return refusal == nullptr;
}

// The old choice goes first, so a click below the last art or on a refused one leaves nothing
// selected. With firstLine 3, row 2 is art 5.
void TWex_LogoutStudy::ClickRow(int32_t row) {
  selected = -1;
  if (row < 0 || row >= kVisibleRows || firstLine + row >= int32_t(lines.size())) return;
  selected = firstLine + row;
  const Line& line = lines[size_t(selected)];
  if (!CheckArt(line.id, line.level)) selected = -1;
}

void TWex_LogoutStudy::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  selected = -1;
  const int32_t rx = x - Left, ry = y - Top;
  // Heights above the rows must be dropped before the division, which rounds toward zero: 60 would
  // give -7 / 20 = 0 and pick the first row. A height of 110 gives row 2.
  if (rx < kStudyRowLeft || rx > kStudyRowRight || ry < kStudyRowTop) return;
  const int32_t row = (ry - kStudyRowTop) / kStudyRowStep;
  if (row < kVisibleRows) ClickRow(row);
}

void TWex_LogoutStudy::Confirm() {
  if (selected < 0 || selected >= int32_t(lines.size())) return;
  if (wb_Role1) {
    Twb_Role& role = *wb_Role1;
    const auto& bag = role.bags[kStudyItemBag];
    // The first matching item is used up, one per confirmation. Without one in the bag the art is
    // still sent.
    for (int32_t slot = 0; slot < role.bagLen[kStudyItemBag]; ++slot) {
      if (bag[size_t(slot)].id != kStudyItem) continue;
      role.UseBagItem(kStudyItemBag, slot, 0);
      break;
    }
  }
  const uint16_t art = lines[size_t(selected)].id;
  // The art goes low byte first: 1234 is sent as 0xD2, 0x04. It was copied out above because
  // CloseForm empties lines.
  if (Commute) Commute->Send(std::string{'\x31', char(168), char(art & 0xFF), char(art >> 8)});
  CloseForm();
}

void TWex_LogoutStudy::ScrollUp() {
  if (firstLine > 0) --firstLine;
  PlaceThumb();
}

void TWex_LogoutStudy::ScrollDown() {
  if (firstLine < lastFirstLine) ++firstLine;
  PlaceThumb();
}

// The 166 pixels of travel are split evenly among the lastFirstLine + 1 positions. With
// lastFirstLine 3, Top 98 gives 42 * 4 / 166 = 1; at the very bottom the result is 4, which the
// minimum brings back to 3.
void TWex_LogoutStudy::ThumbMoved() {
  firstLine = std::min((thumb->Top - kThumbTop) * (lastFirstLine + 1) / (kThumbBottom - kThumbTop),
                       lastFirstLine);
}

void TWex_LogoutStudy::PlaceThumb() {
  thumb->Top = lastFirstLine == 0
                   ? kThumbTop
                   : kThumbTop + (kThumbBottom - kThumbTop) * firstLine / lastFirstLine;
}

void TWex_LogoutStudy::Paint() {
  const int32_t background = FindKitPicture("add011");
  DrawKitPictureRect(background, Left, Top, {0, 0, Width - 10, Height}, true);
  // The picture's right 100 pixels are drawn again from 230 on, so the background reaches 330,
  // past the form's Width of 290, and takes in the scroll bar at 305.
  DrawKitPictureRect(background, Left + Width - 60, Top, {Width - 100, 0, Width, Height}, true);
  const int32_t track = FindKitPicture("scr004");
  DrawKitPictureRect(track, Left + 305, Top + 64, {0, 0, 10, 172}, true);
  // The track's end piece covers the last 10 pixels of the 172 drawn above.
  DrawKitPictureRect(track, Left + 305, Top + 226, {0, 286, 10, 296}, true);
  StudyText(2, Left + 125, Top + 15, "离线练功", kStudyCyan);
  StudyText(0, Left + 10, Top + 48, "武功名称", kStudyYellow);
  StudyText(0, Left + 170, Top + 48, "等级/熟练度", kStudyYellow);
  FillKitRect({Left + 10, Top + 250, Left + 310, Top + 266}, kStudyDarkGreen);
  StudyText(0, Left + 10, Top + 250, "※请选择一套武功", kStudyWhite);
}

void TWex_LogoutStudy::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t i = 0; i < kVisibleRows && firstLine + i < int32_t(lines.size()); ++i) {
    const size_t n = size_t(firstLine + i);
    const int32_t y = kStudyRowTop + kStudyRowStep * i;
    const bool hot =
        mx >= kStudyRowLeft && mx <= kStudyRowRight && my >= y && my < y + kStudyRowStep;
    if (hot) {
      FillKitRect({Left + kStudyRowLeft, Top + y, Left + kStudyRowRight, Top + y + kStudyRowStep},
                  kStudyRed);
    }
    // Hot comes before selected: the selected red would vanish on the red bar under the mouse.
    const uint16_t colour = hot ? kStudyHot : int32_t(n) == selected ? kStudyRed : kStudyWhite;
    StudyText(0, Left + 10, Top + y, lines[n].name, colour);
    StudyText(0, Left + 170, Top + y,
              std::to_string(lines[n].level) + "/" + std::to_string(lines[n].proficiency), colour);
  }
  DrawChildren(handler);
}

void OpenLogoutStudy() {
  if (!LogoutStudyWindow) {
    LogoutStudyWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(LogoutStudyWindow.get());
  }
  LogoutStudyWindow->FillSkillList();
}
