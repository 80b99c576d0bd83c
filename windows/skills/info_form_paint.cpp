// What the character sheet paints each frame: the chart side, page 3's attribute-gun rows, page
// 4's special skills and the two title lines; they read the role at every paint.
#include "windows/skills/info_form.h"

#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "windows/chat/colours.h"
#include "windows/skills/resistance_names.h"
#include "windows/skills/sheet_standing.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// Both ends belong to the range, so ids 15901 to 15906 count as attribute guns.
constexpr uint16_t kFirstGun = 15901, kLastGun = 15906;
constexpr int32_t kNoSchoolShift = 17;

// The record of the worn attribute gun; none without one.
const GunPointsRecord* WornGunRecord(const Twb_Role& role) {
  // The slot's id decides whether the weapon is an attribute gun, while its value picks the
  // record. Entry 0 of the table is skipped, and a gun with no matching record gives null just as
  // another weapon does.
  const EquipSlot& weapon = role.equip[Twb_Role::kWeaponSlot];
  if (!StageTables || weapon.id < kFirstGun || weapon.id > kLastGun) return nullptr;
  for (size_t r = 1; r < StageTables->gunPoints.size(); ++r)
    if (StageTables->gunPoints[r].weaponNumber == weapon.value) return &StageTables->gunPoints[r];
  return nullptr;
}

}  // namespace

void DrawSheetTexts(const std::vector<SheetText>& texts, int32_t left, int32_t top) {
  for (const SheetText& t : texts) {
    const int32_t line = t.fontSize == 2 ? 24 : 16;
    DrawKitText(t.fontSize, left + t.x, top + t.y, 1, t.text, line, 300, 0, t.colour, t.style);
  }
}

// GunPlus is hidden at the start of each paint and GunRowTexts shows it again while the gun has
// points to spend, so it disappears by itself once the points are gone or page 3 is left.
void Twb_InfoForm::Paint() {
  chart_.Paint(Left, Top);
  GunPlus->SetVisible(false);
  if (wb_Role1) {
    if (Page == 3) DrawSheetTexts(GunRowTexts(), Left, Top);
    if (Page == 4) {
      for (int32_t i = 1; i <= 5; ++i) PointPlus[size_t(i)]->SetVisible(true);
      PrevArrow->SetVisible(true);
      NextArrow->SetVisible(true);
      DrawSheetTexts(SpecialSkillTexts(*wb_Role1), Left, Top);
    }
    DrawSheetTexts(TitleTexts(*wb_Role1), Left, Top);
  }
}

// Paint has to run before the children are drawn, because it sets the visibility of the plus
// buttons and arrows for this same frame. The chart is tested in window-relative coordinates.
void Twb_InfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (chart_.Covers(handler.MouseX - Left, handler.MouseY - Top)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// Besides building the texts this places and shows GunPlus, so calling it changes the window.
// Without a school the rows move down 17 pixels, from 272 and 289 to 289 and 306, and the button
// moves with them even when no gun is worn.
std::vector<SheetText> Twb_InfoForm::GunRowTexts() {
  std::vector<SheetText> texts;
  if (!wb_Role1) return texts;
  int32_t shift = 0;
  if (wb_Role1->GetSchool() == 0) {
    shift = kNoSchoolShift;
    GunPlus->SetBounds(348, 290 + kNoSchoolShift, 15, 15);  // it stays there
  }
  const GunPointsRecord* gun = WornGunRecord(*wb_Role1);
  if (!gun) return texts;
  texts = {{218, 272 + shift, "熟练值", colour::kYellow},
           {218, 289 + shift, "属性点", colour::kYellow},
           {308, 272 + shift, std::to_string(gun->proficiency), colour::kWhite},
           {308, 289 + shift, std::to_string(gun->unspentPoints), colour::kWhite}};
  if (gun->unspentPoints > 0) {
    // The button carries the number of the gun it stands for, renewed at each paint so that it
    // follows a change of weapon.
    GunPlus->Tag = gun->weaponNumber;
    GunPlus->SetVisible(true);
  }
  return texts;
}

std::vector<SheetText> Twb_InfoForm::SpecialSkillTexts(const Twb_Role& role, int32_t remainingX) {
  std::vector<SheetText> texts = {{220, 140, "绝技", colour::kYellow, 0, 1}};
  // Skills count from 1, so element 0 of uniquePoints is not shown; the rows run from y 165 to 245
  // in steps of 20.
  for (int32_t i = 1; i <= 5; ++i) {
    texts.push_back({230, 145 + 20 * i, ResistanceName(i), colour::kYellow});
    texts.push_back({360, 145 + 20 * i, std::to_string(role.uniquePoints[size_t(i)]), colour::kWhite});
  }
  texts.push_back({230, 305, "-------------------", colour::kYellow});
  texts.push_back({230, 320, "剩余点数", colour::kYellow});
  texts.push_back({remainingX, 320, std::to_string(role.uniquePointsLeft), colour::kWhite});
  texts.push_back({380, 320, role.thirdRebirthDone ? "/250" : "/210", colour::kYellow});
  return texts;
}

std::vector<SheetText> Twb_InfoForm::TitleTexts(const Twb_Role& role) {
  std::vector<SheetText> texts;
  // A null name means there is no rank to show, and the line is then left out.
  if (const char* rank = OfficialRankName(role.officialRank)) {
    texts.push_back({78, 72, std::string("官衔:") + rank, colour::kWhite, 2});
  }
  texts.push_back({78, 370, "学识点数:" + std::to_string(role.knowledgePoints), colour::kWhite});
  return texts;
}
