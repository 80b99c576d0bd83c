/*
 * Shows the own role's personal data and its vital values on one page. Create makes the labels
 * once and keeps each in group_ for Show, with extra pointers to those whose text changes. Refresh
 * writes those texts and is more than a display step: it also stores the carried weight in the
 * role, so the load is as recent as the last refresh.
 */
#include "windows/skills/sheet_vitals_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "ui/wb_label.h"
#include "ui/wb_menu.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_labels.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

struct VitalRow {
  const char* caption;
  int32_t captionY, captionWidth, valueY;
};
// Each value stands on the line below its caption.
constexpr std::array<VitalRow, 5> kVitalRows = {{{"精/精Max", 170, 64, 187},
                                                 {"气/气Max", 204, 64, 221},
                                                 {"神/神Max", 238, 64, 255},
                                                 {"内力/内力Max", 272, 128, 289},
                                                 {"负重/负重Max", 306, 128, 323}}};

// Joins the two as "120/300"; a value above its maximum is shown as it is.
std::string OfMaximum(int64_t value, int64_t maximum) {
  return SheetNumber(value) + "/" + SheetNumber(maximum);
}

}  // namespace

void SheetVitalsPage::Create(Twb_Form& sheet) {
  // Returns the new label, so a value's pointer can be kept while a fixed caption's is dropped.
  auto add = [&](int32_t x, int32_t y, int32_t width, uint16_t colour, const char* caption) {
    group_.push_back(MakeSheetLabel(sheet, x, y, width, colour, caption));
    return group_.back();
  };
  add(217, 136, 32, colour::kYellow, "性别");
  sex_ = add(257, 136, 16, colour::kWhite, "");
  add(325, 136, 32, colour::kYellow, "生日");
  birthday_ = add(365, 136, 64, colour::kWhite, "");
  add(217, 153, 32, colour::kYellow, "外号");
  nickname_ = add(257, 153, 128, colour::kWhite, "");
  for (const VitalRow& row : kVitalRows) {
    add(217, row.captionY, row.captionWidth, colour::kYellow, row.caption);
    // vitals_ follows the order of kVitalRows, and Refresh writes by that index; change both
    // together.
    vitals_.push_back(add(247, row.valueY, 176, colour::kWhite, ""));
  }
}

void SheetVitalsPage::Refresh() {
  Twb_Role* role = wb_Role1.get();
  // sex_ is null until Create has run, which stands for all the labels here.
  if (!role || !sex_) return;
  // Another sex leaves the text as it was.
  if (role->sex == 1) sex_->SetCaption("男");
  if (role->sex == 2) sex_->SetCaption("女");
  birthday_->SetCaption(SheetNumber(role->birthday[4]) + "月" + SheetNumber(role->birthday[5]) +
                        "日");
  const Twb_Man* own = GetOwnMan();
  nickname_->SetCaption(own ? own->GetNickname() : "");
  const int32_t weight = role->GetItemsWeight();
  // The stored load has 16 bits, so it is clamped instead of wrapping: a weight of 70000 is kept
  // as 65535, while the page still shows 70000.
  role->load = uint16_t(std::clamp(weight, 0, int32_t(UINT16_MAX)));
  vitals_[0]->SetCaption(OfMaximum(role->jing, role->jingMax));
  vitals_[1]->SetCaption(OfMaximum(role->qi, role->qiMax));
  vitals_[2]->SetCaption(OfMaximum(role->shen, role->shenMax));
  vitals_[3]->SetCaption(OfMaximum(role->innerForce, role->innerForceMax));
  vitals_[4]->SetCaption(OfMaximum(weight, CarryCapacityOf(*role)));
}

void SheetVitalsPage::Show(bool visible) {
  ShowSheetLabels(group_, visible);
}
