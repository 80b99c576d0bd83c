/*
 * Edits the five phrases a stall calls out, for either variant. Opening it notes the form that was
 * modal and fills the editors from the own role's family values. OK sends the phrases that differ
 * and stores them, then closes like the cancel button, handing the noted window to
 * DropVariantForm.
 */
#include "features/trade/stall_hawk_form.h"

#include <string>

#include "features/trade/stall_editor.h"
#include "features/trade/stall_price_forms.h"
#include "features/trade/stall_sale_requests.h"
#include "features/trade/stall_variant_forms.h"
#include "ui/kit_draw.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kHawkTextColour = 21;
constexpr int32_t kHawkLineStep = 45;
constexpr const char* kHawkLineCaptions[StallHawkForm::kLines] = {
    "第一句：", "第二句：", "第三句：", "第四句：", "第五句："};

}  // namespace

StallHawkForm* StallHawkWindow(bool rented) {
  return VariantForm<StallHawkForm>(rented, StallHawkFormB, StallHawkFormK);
}

void OpenHawkStringForm(bool rented) {
  // Read before ShowFor, which makes this form the modal one.
  Twb_Form* goods = MenuHandler ? MenuHandler->Modal : nullptr;
  RegisteredVariantForm<StallHawkForm>(rented, StallHawkFormB, StallHawkFormK).ShowFor(goods);
}

StallHawkForm::StallHawkForm(bool rented) : Rented(rented) {
  SetBounds(100, 50, 522, 397);
  Visible = Enabled = true;
  Picture = FindKitPicture("market01");
  // The editors sit 45 pixels apart, from 80 to 260, which keeps the last one above the buttons at
  // 310. Each takes up to 20 bytes.
  for (size_t i = 0; i < kLines; ++i)
    Editors[i] =
        MakeStallEditor(this, "cwugon26", 200, 80 + kHawkLineStep * int32_t(i), 198, 32, 20);
  MakePictureButton(this, FindKitPicture("pad020"), 140, 310, 74, 30, [this] { OkClick(); });
  MakePictureButton(this, FindKitPicture("pad021"), 300, 310, 74, 30, [this] { CloseForm(); });
}

void StallHawkForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 150, Top + 30, 1, "《请输入叫卖对话》", 24, 250, 0, kHawkTextColour, 0);
  for (size_t i = 0; i < kLines; ++i) {
    DrawKitText(0, Left + 120, Top + 90 + kHawkLineStep * int32_t(i), 1, kHawkLineCaptions[i], 16,
                80, 0, kHawkTextColour, 0);
  }
}

void StallHawkForm::ShowFor(Twb_Form* goodsWindow) {
  // Shown again over itself, it keeps the goods window it gives modality back to.
  if (goodsWindow != this) GoodsWindow = goodsWindow;
  for (size_t i = 0; i < kLines; ++i)
    Editors[i]->SetText(wb_Role1 ? wb_Role1->family.stallPhrases[i] : std::string());
  ShowModalForm(this);
  if (MenuHandler) MenuHandler->SetFocus(Editors[0]);
}

void StallHawkForm::OkClick() {
  if (wb_Role1) {
    RoleFamilyValues& family = wb_Role1->family;
    uint8_t written = 0;
    // Counts filled phrases wherever they stand: the first and fourth alone give 2.
    for (const Twb_Editor* editor : Editors) written += editor->RawText.empty() ? 0 : 1;
    family.stallPhraseCount = written;
    for (size_t i = 0; i < kLines; ++i) {
      const std::string& text = Editors[i]->RawText;
      // Clearing a phrase is a change too, so its empty text is sent.
      if (text == family.stallPhrases[i]) continue;
      // Phrases are numbered from 1 in the request, from 0 in the array.
      SendStallSlogan(Rented, uint8_t(i + 1), text);
      family.stallPhrases[i] = text;
    }
  }
  CloseForm();
}

void StallHawkForm::CloseForm() {
  DropVariantForm(this, StallHawkFormB, StallHawkFormK, GoodsWindow);
}
