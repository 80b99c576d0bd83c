/*
 * Fills the attribute block of a character sheet from one table of captions, positions and
 * getters. Create makes a caption label and a value label for each row, and Refresh writes the
 * role's current numbers into the value labels. Both walk the table in the same order, so the
 * position in values_ is the row number.
 */
#include "windows/skills/sheet_attribute_rows.h"

#include <array>
#include <cstdint>

#include "ui/wb_label.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_labels.h"
#include "world/role/own_role.h"

namespace {

struct AttributeRow {
  const char* caption;
  int32_t captionX, captionWidth, y, valueX, valueWidth;
  SheetAlign align;
  int64_t (*value)(const Twb_Role&);
};

// Turns a member pointer into a plain function returning int64_t, so that fields whose types may
// differ fit one table column.
template <auto Field>
int64_t AttributeOf(const Twb_Role& role) {
  return role.*Field;
}

constexpr std::array<AttributeRow, 11> kAttributeRows = {{
    {"饱食度", 217, 48, 136, 277, 32, SheetAlign::kLeft, AttributeOf<&Twb_Role::satiety>},
    {"饮水度", 217, 48, 153, 277, 32, SheetAlign::kLeft, AttributeOf<&Twb_Role::hydration>},
    {"金钱", 217, 32, 170, 267, 80, SheetAlign::kLeft, AttributeOf<&Twb_Role::money>},
    {"臂力", 217, 32, 187, 267, 80, SheetAlign::kLeft, AttributeOf<&Twb_Role::strength>},
    {"胆识", 217, 32, 204, 267, 80, SheetAlign::kLeft, AttributeOf<&Twb_Role::courage>},
    {"悟性", 217, 32, 221, 267, 80, SheetAlign::kLeft, AttributeOf<&Twb_Role::insight>},
    {"福缘", 217, 32, 238, 267, 80, SheetAlign::kLeft, AttributeOf<&Twb_Role::fortune>},
    {"定力", 300, 32, 187, 340, 72, SheetAlign::kCentre, AttributeOf<&Twb_Role::composure>},
    {"机敏", 300, 32, 204, 340, 72, SheetAlign::kCentre, AttributeOf<&Twb_Role::agility>},
    {"根骨", 300, 32, 221, 340, 72, SheetAlign::kCentre, AttributeOf<&Twb_Role::constitution>},
    {"名声", 300, 32, 238, 340, 72, SheetAlign::kRight, AttributeOf<&Twb_Role::fame>},
}};

}  // namespace

void SheetAttributeRows::Create(Twb_Form& sheet, std::vector<Twb_FixedLabel*>& group) {
  for (const AttributeRow& row : kAttributeRows) {
    group.push_back(
        MakeSheetLabel(sheet, row.captionX, row.y, row.captionWidth, colour::kYellow, row.caption));
    // Create has to run once per object: a second run would append 11 more labels, and Refresh
    // would index past the table's 11 rows.
    values_.push_back(
        MakeSheetLabel(sheet, row.valueX, row.y, row.valueWidth, colour::kWhite, "", row.align));
    group.push_back(values_.back());
  }
}

void SheetAttributeRows::Refresh() {
  const Twb_Role* role = wb_Role1.get();
  if (!role) return;
  for (size_t i = 0; i < values_.size(); ++i) {
    values_[i]->SetCaption(SheetNumber(kAttributeRows[i].value(*role)));
  }
}
