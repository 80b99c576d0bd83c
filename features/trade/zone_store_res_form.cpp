/*
 * Lets the player compose one purchase of four materials in a modal window. The constructor ties
 * each row's two buttons to StepAmount, which changes that row's amount and refreshes Total; Paint
 * shows both. Buy compares Total with the role's money, packs the nonzero amounts into one request
 * and closes the window. The buttons, the sum, the request and the painted rows are all driven by
 * kMaterialRows.
 */
#include "features/trade/zone_store_res_form.h"

#include <limits>
#include <string>
#include <utility>

#include "base/byte_order.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kMaterialSubCode = 15;
constexpr uint16_t kHeadColour = 0x07FF;
constexpr uint16_t kNameColour = 0xFFE0;
constexpr uint16_t kFigureColour = 0xFFFF;

using ZoneForm = TRusk_ZoneStoreResForm;

// Per material in the window's order: its name, its amount, the price of one unit, its code on
// the wire, and the row's top (buttons) and text line.
struct MaterialLine {
  const char* name;
  int32_t ZoneForm::*amount;
  uint8_t unitPrice;
  uint8_t code;
  int32_t buttonTop, textTop;
};
// StepAmount and the constructor index this table by Material, so its rows must stay in the order
// of that enum. The member pointer lets one loop reach the four separate amount fields.
constexpr MaterialLine kMaterialRows[ZoneForm::kMaterials] = {
    {"石头", &ZoneForm::StoneAmount, 1, 2, 33, 40},
    {"炭火", &ZoneForm::CharcoalAmount, 1, 4, 53, 60},
    {"钢铁", &ZoneForm::SteelAmount, 1, 3, 73, 80},
    {"木材", &ZoneForm::WoodAmount, 1, 1, 93, 100},
};

Twb_Button* MaterialButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                           int32_t width, int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(onClick);
  return button;
}

void DrawMaterialText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 20, 200, 0, colour, 0);
}

}  // namespace

TRusk_ZoneStoreResForm::TRusk_ZoneStoreResForm() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("add010");
  Enabled = true;
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Close(); };
  MaterialButton(this, "Buy002", 95, 280, 56, 30, [this] { Buy(); });
  for (int32_t m = 0; m < kMaterials; ++m) {
    const Material material = Material(m);
    const int32_t top = kMaterialRows[m].buttonTop;
    MaterialButton(this, "scr007", 120, top, 12, 12,
                   [this, material] { StepAmount(material, kStep); });
    MaterialButton(this, "scr008", 200, top, 12, 12,
                   [this, material] { StepAmount(material, -kStep); });
  }
}

void TRusk_ZoneStoreResForm::Open() {
  TRusk_ZoneStoreResForm& window = RegisteredForm(ZoneStoreResForm);
  window.Visible = true;
  window.ShowModal();
}

void TRusk_ZoneStoreResForm::ShowModal() {
  ShowModalForm(this);
}

void TRusk_ZoneStoreResForm::StepAmount(Material material, int32_t delta) {
  if (material < 0 || material >= kMaterials) return;
  int32_t& amount = this->*kMaterialRows[material].amount;
  // Worked out in 64 bits before anything changes. At a total of 2,147,480,000 a plus of 10,000
  // would give 2,147,490,000, above 2,147,483,647, and is dropped. With unit prices of 1 no amount
  // exceeds the total, so this also keeps amount + delta in range.
  const int64_t total =
      int64_t(ComputeTotal()) + int64_t(delta) * kMaterialRows[material].unitPrice;
  if (delta > 0 && total > std::numeric_limits<int32_t>::max()) return;
  amount = amount + delta < 0 ? 0 : amount + delta;
  Total = ComputeTotal();
}

int32_t TRusk_ZoneStoreResForm::ComputeTotal() const {
  int64_t total = 0;
  for (const MaterialLine& row : kMaterialRows) total += int64_t(this->*row.amount) * row.unitPrice;
  // The cast keeps the value as long as the amounts change only through StepAmount, which holds
  // the sum within 32 bits.
  return int32_t(total);
}

void TRusk_ZoneStoreResForm::Buy() {
  // Without an own role the money counts as 0. On refusal the window stays open and keeps its
  // amounts.
  if ((wb_Role1 ? wb_Role1->money : 0) < uint32_t(Total)) {
    return Reach<ChatPort>().AddNotice("金钱不足", 0);
  }
  std::string body;
  for (const MaterialLine& row : kMaterialRows) {
    const uint32_t amount = uint32_t(this->*row.amount);
    if (amount == 0) continue;
    // Each chosen material adds its code byte and a 32-bit amount: 20,000 of steel gives 3 and
    // then 20,000. Rows at 0 are left out.
    body += char(row.code);
    AppendLe32(body, amount);
  }
  if (WorkRequests* sender = WorkSender()) sender->SendComposeRequest(kMaterialSubCode, 0, body);
  Close();
}

void TRusk_ZoneStoreResForm::Close() {
  // A form that is not the registered one neither ends the scene effect nor is dropped.
  if (ZoneStoreResForm.get() != this) return;
  Reach<ScenePort>().FinishSceneEffect();
  // Kept last because it frees the window: no member may be used afterwards, neither here nor in
  // Buy after its call of Close.
  DropForm(ZoneStoreResForm);
}

void TRusk_ZoneStoreResForm::Paint() {
  const int32_t L = Left, T = Top;
  DrawKitPicture(Picture, L, T, true);
  DrawMaterialText(L + 20, T + 15, "材料   价格      数量", kHeadColour);
  for (const MaterialLine& row : kMaterialRows) {
    const int32_t y = T + row.textTop;
    DrawMaterialText(L + 20, y, row.name, kNameColour);
    DrawMaterialText(L + 85, y, std::to_string(row.unitPrice), kFigureColour);
    DrawMaterialText(L + 140, y, std::to_string(this->*row.amount), kFigureColour);
  }
  DrawMaterialText(L + 20, T + 130, "总价:  " + std::to_string(Total), kHeadColour);
  DrawMaterialText(L + 20, T + 160, "身上金钱:  " + std::to_string(wb_Role1 ? wb_Role1->money : 0),
                   kHeadColour);
}

void TRusk_ZoneStoreResForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
