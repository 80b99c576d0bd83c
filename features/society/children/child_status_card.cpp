// The status cards of the child window: kind 1 the child's particulars, kind 2 its skills, kept
// resources and pick-up list on three pages.
#include <cstdio>
#include <string>

#include "base/game_date_text.h"
#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/skills/random_path.h"

namespace {

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF;
constexpr int32_t kLineStep = 20;

// Positions are relative to the window's corner, so the texts move along with it.
void Text(const TVorn_ChildMenu& menu, int32_t x, int32_t y, const std::string& text,
          uint16_t colour) {
  DrawKitText(0, menu.Left + x, menu.Top + y, 1, text, kLineStep, 400, 0, colour, 0);
}

Twb_Button* MakeArrow(TVorn_ChildMenu& menu, int32_t left, const char* picture) {
  auto* arrow = new Twb_Button(&menu);
  arrow->SetBounds(left, 95, 36, 20);
  arrow->Picture = FindKitPicture(picture);
  return arrow;
}

// Slot 0 is skipped as unused and zero ids leave no gap, so the names are packed: ids in slots 2
// and 5 alone give two names at indices 0 and 1. At most ten come back.
std::vector<std::string> NamesOf(const std::array<uint16_t, 11>& ids) {
  std::vector<std::string> names;
  for (size_t i = 1; i < ids.size(); ++i) {
    uint16_t index = 0;
    if (ids[i] != 0) names.push_back(GetItemDef(ids[i], index).Name());
  }
  return names;
}

// Text of a number right-aligned in the width.
std::string Aligned(const char* format, uint32_t value) {
  // The number becomes text first so that a string width in `format` can pad it: 7 with "%3s"
  // gives two spaces and 7. A longer number widens the column instead of losing digits.
  char number[16], text[24];
  std::snprintf(number, sizeof number, "%u", value);
  std::snprintf(text, sizeof text, format, number);
  return text;
}

}  // namespace

// Names run down one column, 20 pixels apart, so index 8 lands at y 316. The tenth of ten moves to
// a second column beside the first name instead of going below that.
Point TVorn_ChildMenu::ListedNamePlace(size_t index, size_t count) {
  if (count == 10 && index == 9) return {327, 156};
  return {215, int32_t(156 + kLineStep * index)};
}

void TVorn_ChildMenu::CreateStatusCard() {
  MarkerPath = std::make_unique<Twb_RandomPath>();
  MarkerPath->speed = 0.004f;
  MarkerPath->Start();
  // Both kinds show the wandering marker, but only kind 2 has pages and needs arrows.
  if (Kind != 2) return;
  LeftArrow = MakeArrow(*this, 267, "arr201");
  LeftArrow->OnClick = [this] { PrevPage(); };
  RightArrow = MakeArrow(*this, 340, "arr202");
  RightArrow->OnClick = [this] { NextPage(); };
  Page = 1;
}

// Names and texts built here are painted as they are until the next fill. The parents' names, the
// minimum values and the skills are read from the manager at each painting instead.
void TVorn_ChildMenu::FillStatusCard() {
  if (!ChildManager) return;
  const TVorn_ChildManager& children = *ChildManager;
  if (Kind == 2) {
    KeptNames = NamesOf(children.KeepList);
    PickNames = NamesOf(children.PickList);
    return;
  }
  BirthdayText = GameDateText(children.Birthday);
  ItemCountText = std::to_string(children.ItemCount());
  WeightText = std::to_string(children.TotalWeight()) + "/" + std::to_string(ChildWeightLimit());
  if (children.GuardianId == children.MotherId) {
    GuardianText = children.MotherName;
  } else if (children.GuardianId == children.FatherId) {
    GuardianText = children.FatherName;
  } else {
    GuardianText.clear();
  }
}

// The texts first, then the portrait and the small map with its wandering marker.
void TVorn_ChildMenu::PaintStatusCard() {
  PaintStatusTexts();
  DrawKitPicture(Portrait, Left + 103, Top + 130, true);
  // Stepped before its frame and position are read, so the marker is drawn at its new place.
  MarkerPath->Step();
  DrawKitPicture(SmallMap, Left + 86, Top + 239, true);
  // The marker picture holds two frames of 12 pixels side by side, and any frame but 0 uses the
  // second. Taking 6 off both coordinates centres it on the path point.
  const int32_t frame = MarkerPath->Frame() != 0 ? 12 : 0;
  DrawKitPictureRect(Marker, Left + 86 + MarkerPath->X() - 6, Top + 239 + MarkerPath->Y() - 6,
                     Rect{frame, 0, frame + 12, 12}, true);
}

void TVorn_ChildMenu::PaintStatusTexts() {
  const TVorn_ChildMan* own = ChildManager ? ChildManager->OwnChild : nullptr;
  // Without an own child no text is drawn, though the portrait and map still are. A child here
  // also means that ChildManager is set, which the dereference below relies on.
  if (!own) return;
  const std::string& name = own->Name;
  // Centres the name in 130 pixels, counting 8 for each byte: 6 bytes give 72 + (130 - 48) / 2 =
  // 113. The cast keeps the sum signed, since a name over 16 bytes makes the difference negative.
  Text(*this, 72 + (130 - 8 * int32_t(name.size())) / 2, 208, name, kWhite);
  const TVorn_ChildManager& children = *ChildManager;
  if (Kind == 1) {
    static constexpr const char* kLabels[] = {
        "姓名:",   "性别:",         "生日:",         "父亲名字:",     "母亲名字:",
        "监护人:", "身上物品数量:", "负重/负重Max:", "补气的最低值:", "补内力的最低值:"};
    // Label i stands at 136 + 20 * i, so the tenth is at 316. The values below have fixed rows,
    // and a new or moved label means shifting them too.
    for (size_t i = 0; i < std::size(kLabels); ++i)
      Text(*this, 215, 136 + kLineStep * int32_t(i), kLabels[i], kYellow);
    Text(*this, 263, 136, name, kWhite);
    Text(*this, 263, 156, SexText, kWhite);
    Text(*this, 263, 176, BirthdayText, kWhite);
    Text(*this, 295, 196, children.FatherName, kWhite);
    Text(*this, 295, 216, children.MotherName, kWhite);
    Text(*this, 279, 236, GuardianText, kWhite);
    Text(*this, 327, 256, ItemCountText, kWhite);
    Text(*this, 335, 276, WeightText, kWhite);
    Text(*this, 327, 296, std::to_string(children.MinLife), kWhite);
    Text(*this, 343, 316, std::to_string(children.MinInnerForce), kWhite);
    return;
  }
  if (Page == 1) {
    Text(*this, 215, 136, "一般技能  等级    熟练度", kYellow);
    static constexpr const char* kSkills[] = {"伐木", "捕鱼", "采矿", "农夫"};
    for (size_t i = 0; i < std::size(kSkills); ++i) {
      const int32_t y = 156 + kLineStep * int32_t(i);
      Text(*this, 231, y, kSkills[i], kYellow);
      const ChildSkill& skill = children.Skills[i];
      // Fixed widths of 3 and 12 characters keep level and proficiency in columns under the
      // heading.
      Text(*this, 304, y, Aligned("%3s", skill.level) + Aligned("%12s", skill.proficiency), kWhite);
    }
    return;
  }
  // Page 2 lists the kept resources; any page other than 1 and 2 shows the pick-up list.
  const bool kept = Page == 2;
  Text(*this, 285, 136, kept ? "保留资源" : "设定捡取物品", kYellow);
  // A set "all" flag replaces the list, even when names are stored.
  if ((kept ? children.KeepAll : children.PickAll) != 0) {
    Text(*this, 230, 156, kept ? "全部保留" : "全部捡取", kWhite);
    return;
  }
  const std::vector<std::string>& names = kept ? KeptNames : PickNames;
  for (size_t i = 0; i < names.size(); ++i) {
    const Point at = ListedNamePlace(i, names.size());
    Text(*this, at.x, at.y, names[i], kWhite);
  }
}
