/*
 * Offers the advanced grades the role holds in one craft and opens the composition chooser for the
 * grade clicked. OpenPracticeSkillForm checks the craft, then creates, registers and shows the
 * form; the constructor turns the role's records into up to three text entries. Painting and
 * hit-testing share those entries, and a click passes the entry's text to ChoosePractice, which
 * finds grade and recipe group from the same table that supplied the text.
 */
#include "windows/skills/practice_skill_form.h"

#include <algorithm>

#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/advanced_records.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kTopCraftLevel = 100, kEntryLeft = 55, kEntryTop = 50, kEntryStep = 30,
                  kEntryHeight = 20, kCraftLineHeight = 20;
constexpr uint16_t kTitleColour = 21, kEntryColour = 31, kHoverBox = 0xFFFF;

// The crafts that practise through compositions: each grade's entry text and recipe group.
struct CraftPractice {
  uint8_t lifeSkill;
  std::array<const char*, 3> texts;
  std::array<uint16_t, 3> groups;
};
// Array index i stands for grade i + 1 in both columns, so a text and its group must keep the same
// position. The texts must also stay distinct, because ChoosePractice searches by text alone.
constexpr CraftPractice kCrafts[] = {
    {2, {"练习日系进阶工匠", "练习月系进阶工匠", "练习星系进阶工匠"}, {61442, 61472, 61502}},
    {3, {"练习日系进阶织布", "练习月系进阶织布", "练习星系进阶织布"}, {61634, 61664, 61694}},
    {4, {"练习日系进阶裁缝", "练习月系进阶裁缝", "练习星系进阶裁缝"}, {61352, 61382, 61412}},
    {7, {"练习日系进阶打铁", "练习月系进阶打铁", "练习星系进阶打铁"}, {61544, 61574, 61604}},
    {8, {"练习日系进阶铸剑", "练习月系进阶铸剑", "练习星系进阶铸剑"}, {61262, 61292, 61322}}};

const CraftPractice* CraftPracticeOf(uint8_t lifeSkill) {
  for (const CraftPractice& craft : kCrafts) {
    if (craft.lifeSkill == lifeSkill) return &craft;
  }
  return nullptr;
}

void TellCraft(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Any advanced record of the craft, whatever its grade.
bool HasCraft(uint8_t lifeSkill) {
  // A record counts here even when its word is 0, while the constructor skips such a record, so
  // the window can open with no entry at all.
  if (!wb_Role1) return false;
  const auto& records = wb_Role1->practiceRecords;
  return std::any_of(records.begin(), records.end(),
                     [lifeSkill](const PracticeRecord& r) { return r.skill == lifeSkill; });
}

}  // namespace

// Entry positions are absolute screen coordinates worked out once from Left and Top, so SetBounds
// has to come first. A missing grade leaves its row blank and the other rows do not move up.
TB_PracticeSKillForm::TB_PracticeSKillForm(uint8_t lifeSkill) : LifeSkill(lifeSkill) {
  SetBounds(250, 100, 238, 150);
  Picture = FindKitPicture("add006");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(217, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  const CraftPractice* craft = CraftPracticeOf(lifeSkill);
  for (size_t i = 0; i < Entries.size() && craft; ++i) {
    const int32_t slot = FindAdvancedRecord(uint8_t(i + 1), lifeSkill);
    if (slot < 0 || AdvancedRecordAt(slot).word == 0) continue;
    Entry& entry = Entries[i];
    entry.text = craft->texts[i];
    entry.left = Left + kEntryLeft;
    entry.top = Top + kEntryTop + kEntryStep * int32_t(i);
    // Eight pixels for each byte of the text, plus 8 spare; this is the clickable width as well as
    // the drawn one.
    entry.width = 8 * int32_t(entry.text.size()) + 8;
    entry.height = kEntryHeight;
  }
}

void TB_PracticeSKillForm::ShowForm() {
  ShowModalForm(this);
}

// Drops the global window only while it still holds this form, so a stale call cannot close a
// successor.
void TB_PracticeSKillForm::CloseForm() {
  if (PracticeSkillWindow.get() == this) DropForm(PracticeSkillWindow);
}

void TB_PracticeSKillForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 47, Top + 20, 1, "请选择欲练习之技能", kCraftLineHeight, 160, 0,
              kTitleColour, 0);
  for (const Entry& entry : Entries) {
    if (entry.text.empty()) continue;
    const bool hover = entry.Holds(MouseX, MouseY);
    DrawKitText(0, entry.left, entry.top, 1, entry.text, kCraftLineHeight, entry.width,
                hover ? kHoverBox : 0, kEntryColour, 0);
  }
}

void TB_PracticeSKillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void TB_PracticeSKillForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Form::MouseDown(shift, x, y);
  for (const Entry& entry : Entries) {
    // Returning at once matters: the choice may close the form, and the loop must not read Entries
    // after that.
    if (entry.Holds(x, y)) return ChoosePractice(entry.text);
  }
}

// For "练习月系进阶织布" the match is craft 3 at i = 1, so grade 2 is looked up and group 61664 opened. A
// record at level 100 or more gets a notice instead and the form stays open.
void TB_PracticeSKillForm::ChoosePractice(const std::string& text) {
  for (const CraftPractice& craft : kCrafts) {
    for (size_t i = 0; i < craft.texts.size(); ++i) {
      if (text != craft.texts[i]) continue;
      const int32_t slot = FindAdvancedRecord(uint8_t(i + 1), craft.lifeSkill);
      if (slot >= 0 && AdvancedRecordAt(slot).word >= kTopCraftLevel)
        return TellCraft("技能等级已是最高级，无需再练习");
      OpenComposeChooser(craft.groups[i]);
      // text may refer to an entry of this form, so closing comes last and nothing is read from it
      // afterwards.
      return CloseForm();
    }
  }
}

void OpenPracticeSkillForm(uint8_t lifeSkill) {
  if (!HasCraft(lifeSkill)) return TellCraft("职业不符");
  if (PracticeSkillWindow) return;
  PracticeSkillWindow.Create(lifeSkill);
  if (MenuHandler) MenuHandler->AddForm(PracticeSkillWindow.get());
  PracticeSkillWindow->ShowForm();
}
