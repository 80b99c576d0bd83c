/*
 * Builds a modal form of 26 number fields in which a master sets what a pupil must reach to learn
 * one art, checks them and sends them. Opening picks presets from the art's strength, then finds a
 * record in the shared teaching data, whose stored values replace the presets when it already
 * holds this art. Confirm reads the field texts, has CheckConditions judge them and sends the
 * packed result. Art, Coefficient, Related and Record are set on opening, and Confirm and Revert
 * rely on them, so OpenForArt has to run first.
 */
#include "windows/skills/learn_restriction_form.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/mouse_over.h"
#include "net/requests_masters.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kConditionRows = 7, kConditionRowStep = 33, kEditorWidth = 130,
                  kEditorHeight = 26, kEditorTop = 86, kLabelTop = 90;
constexpr std::array<int32_t, 4> kEditorColumns = {140, 290, 438, 585};
constexpr std::array<int32_t, 4> kLabelColumns = {63, 215, 363, 510};
// Only arts below it take their strength from the attribute table here.
constexpr uint16_t kConditionPlainBelow = 9999;
constexpr uint16_t kConditionTitleBack = 2016;
constexpr int32_t kConditionNoticeColour = 1;
constexpr const char* kConditionTitle = "传 授 武 功 学 习 条 件 设 定";

// Fields fill a column of seven downwards before the next one starts, so field 23 is column 23 / 7
// = 3, row 23 % 7 = 2, and its editor sits at x 585, y 86 + 33 * 2 = 152. With 26 fields the last
// column holds five.
int32_t ConditionColumn(size_t d) {
  return int32_t(d) / kConditionRows;
}
int32_t ConditionRow(size_t d) {
  return int32_t(d) % kConditionRows;
}

}  // namespace

Tmev_LearnRestriction::Tmev_LearnRestriction() {
  SetBounds(25, 52, 750, 408);
  Picture = FindKitPicture("teach01");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(685, 43, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseForm(); };
  ConfirmButton = new Twb_Button(this);
  ConfirmButton->SetBounds(195, 330, 74, 30);
  ConfirmButton->Picture = FindKitPicture("pad020");
  ConfirmButton->OnClick = [this] { Confirm(); };
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(495, 330, 74, 30);
  CancelButton->Picture = FindKitPicture("pad021");
  CancelButton->OnClick = [this] { Revert(); };
  for (size_t d = 0; d < kConditions; ++d) {
    auto* editor = new Twb_Editor(this);
    editor->SetBounds(kEditorColumns[size_t(ConditionColumn(d))],
                      kEditorTop + kConditionRowStep * ConditionRow(d), kEditorWidth,
                      kEditorHeight);
    editor->Picture = FindKitPicture(d >= 23 ? "seaf18" : "seaf19");
    editor->SetMaxLength(8);
    // Digits only: eight of them always fit the 32-bit value sent.
    editor->SetNumbersOnly(1);
    editor->FontColor = 0xFFE0;
    editor->SetText("0");
    editor->OnEnter = [this] { Confirm(); };
    editor->OnTab = [this] { NextEditor(); };
    Editors[d] = editor;
  }
}

std::array<std::string, kConditions> Tmev_LearnRestriction::Texts() const {
  std::array<std::string, kConditions> texts;
  for (size_t d = 0; d < kConditions; ++d) texts[d] = Editors[d]->RawText;
  return texts;
}

void Tmev_LearnRestriction::ShowRecord() {
  if (!Record) return;
  const TeachCondition& record = SkillData().Teaching.conditions[*Record];
  for (size_t d = 0; d < kConditions; ++d) Editors[d]->SetText(std::to_string(record.values[d]));
}

void Tmev_LearnRestriction::OpenForArt(uint16_t art, const std::string& name) {
  ArtName = name;
  Art = art;
  TeachingData& data = SkillData().Teaching;
  // A self-created art without a strength record counts as the weakest.
  Coefficient = ArtCoefficient(data, art, kConditionPlainBelow).value_or(0);
  Related = RelatedBasicArt(art);
  const int32_t tier = StrengthTier(Coefficient);
  // Presets go in before the records are searched, so that a record already held by this art can
  // overwrite them in ShowRecord. Tier 0 writes no preset and leaves the texts as they stand.
  if (tier > 0) Editors[kCombatCondition]->SetText(std::to_string(TierCombatExp(tier)));
  if (tier == 3) Editors[Related]->SetText("80");
  Record.reset();
  // The scan ends at the first record that is free or already holds this art. A free one is
  // claimed at once by writing the art into it, before anything is confirmed, and its old values
  // aren't shown.
  for (size_t i = 0; i < data.conditions.size(); ++i) {
    TeachCondition& record = data.conditions[i];
    if (record.art == 0) {
      Record = i;
      record.art = art;
      // In a newly claimed record a finishing move replaces the tier presets with this fixed pair.
      if (IsFinishingMove(art)) {
        Editors[kCombatCondition]->SetText("8000000");
        Editors[Related]->SetText("80");
      }
      break;
    }
    if (record.art == art) {
      Record = i;
      ShowRecord();
      break;
    }
  }
  if (!Record) {
    WriteErrorLog("learning conditions: all 16 condition records hold other arts, those of art " +
                  std::to_string(art) + " are sent but not kept");
  }
  // Modal first: focusing the window would take the focus from the editor.
  ShowModalForm(this);
  if (MenuHandler) MenuHandler->SetFocus(Editors[Current]);
}

void Tmev_LearnRestriction::Confirm() {
  std::array<std::string, kConditions> texts = Texts();
  TeachCondition unkept;
  // CheckConditions takes the record by reference. With none kept, a local one stands in, so the
  // check runs the same and whatever it stores there is dropped on return.
  TeachCondition& record = Record ? SkillData().Teaching.conditions[*Record] : unkept;
  const ConditionCheck check =
      CheckConditions(texts, uint16_t(Art), StrengthTier(Coefficient), Related, record);
  // The check may alter the texts. Only changed ones go back to their editors, and this comes
  // before the refusal test so that the player sees the altered values even when refused.
  for (size_t d = 0; d < kConditions; ++d) {
    if (texts[d] != Editors[d]->RawText) Editors[d]->SetText(texts[d]);
  }
  if (!check.refusal.empty()) {
    return Reach<ChatPort>().AddNotice(check.refusal, kConditionNoticeColour);
  }
  std::string body;
  AppendLe32(body, Art);
  if (auto* sender = MasterSender()) sender->SendLearnCondition(body + check.body);
  Reach<ChatPort>().AddNotice("你要传授的武功学习条件已经设定成功", kConditionNoticeColour);
}

void Tmev_LearnRestriction::Revert() {
  if (!Record) return;
  SkillData().Teaching.conditions[*Record].art = 0;
  ShowRecord();
}

void Tmev_LearnRestriction::CloseForm() {
  DropForm(LearnRestrictionWindow);
}

void Tmev_LearnRestriction::NextEditor() {
  // Wraps from the last field, 25, to 0.
  Current = (Current + 1) % kConditions;
  if (MenuHandler) MenuHandler->SetFocus(Editors[Current]);
}

void Tmev_LearnRestriction::EditorEntered(int32_t x, int32_t y) {
  int32_t under = -1;
  for (size_t d = 0; d < kConditions && under < 0; ++d) {
    const Twb_Editor& e = *Editors[d];
    if (x >= Left + e.Left && x < Left + e.Left + e.Width && y >= Top + e.Top &&
        y < Top + e.Top + e.Height) {
      under = int32_t(d);
    }
  }
  // Only Current changes here, not the focus; the next Tab counts on from it.
  if (under >= 0 && under != EditorUnderPointer) Current = size_t(under);
  EditorUnderPointer = under;
}

void Tmev_LearnRestriction::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 68, Top + 50, 1, ArtName, 16, 14 * int32_t(ArtName.size()),
              kConditionTitleBack, 0, 0);
  DrawKitText(2, Left + 208, Top + 50, 1, kConditionTitle, 16, 406, kConditionTitleBack, 0, 0);
  for (size_t d = 0; d < kConditions; ++d) {
    const std::string label = ConditionLabel(d);
    DrawKitText(0, Left + kLabelColumns[size_t(ConditionColumn(d))],
                Top + kLabelTop + kConditionRowStep * ConditionRow(d), 1, label, 16,
                14 * int32_t(label.size()), 0xFFFF, 0, 0);
  }
}

void Tmev_LearnRestriction::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  EditorEntered(MouseX, MouseY);
  Paint();
  DrawChildren(handler);
}

void OpenLearnRestriction(uint16_t art, const std::string& name) {
  // Registered with the menu handler only when made, so opening for another art reuses the window
  // without adding it twice.
  if (!LearnRestrictionWindow) {
    LearnRestrictionWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(LearnRestrictionWindow.get());
  }
  LearnRestrictionWindow->OpenForArt(art, name);
}
