/*
 * Fills the shared roster chooser with the hirelings and sends the hire request for the selected
 * one. The base form asks for records, price texts, headings and extras through the overrides,
 * which look everything up in the fixed roster. Confirming goes through Hire, which checks the own
 * role's war-loot money first and closes the window after the request.
 */
#include "battle/tournaments/famous_sel_npc.h"

#include <string>

#include "battle/tournaments/famous_rosters.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kHireFamily = 0x31, kHireFamous = 0x1C, kHireNpc = 0x02;
// Hireling n is item 57999 + n to the server.
constexpr uint16_t kHireItemBase = 57999;
constexpr uint16_t kHireTitleColour = 0xFFE0, kHireHeadingColour = 0xFD55, kHireGreen = 0x07E0;

// Without an own role the sum is 0, and since every price is above that, hiring is refused.
int32_t HireWarLoot() {
  return wb_Role1 ? wb_Role1->warLoot : 0;
}

}  // namespace

int32_t Ttal_FamousSelNpc::LastRecord() const {
  return kFamousHirelings;
}

std::optional<TRosterChooserForm::ShownRecord> Ttal_FamousSelNpc::Record(int32_t record) const {
  const FamousHireling* h = FamousHirelingOf(record);
  if (!h) return std::nullopt;
  return ShownRecord{h->name, h->art, h->portrait, h->life};
}

std::string Ttal_FamousSelNpc::ColumnText(int32_t record) const {
  const FamousHireling* h = FamousHirelingOf(record);
  return h ? std::to_string(h->price) : std::string();
}

void Ttal_FamousSelNpc::DrawHeadings() const {
  DrawKitText(1, Left + 240, Top + 50, 1, "名 门 之 战", 20, 400, 0, kHireTitleColour, 0);
  DrawKitText(0, Left + 170, Top + 92, 1, "所需战利金:", 16, 400, 0, kHireHeadingColour, 0);
}

void Ttal_FamousSelNpc::PaintExtras() const {
  const std::string money = "累计战利金:" + std::to_string(HireWarLoot());
  DrawKitText(0, 540, 420, 1, money, 16, 400, 0, kHireGreen, 0);
}

void Ttal_FamousSelNpc::ShowModal() {
  ShowModalForm(this);
}

// A selection outside the roster does nothing, and too little money leaves the window open for
// another choice. The money is only compared here, not deducted.
void Ttal_FamousSelNpc::Hire() {
  const FamousHireling* h = FamousHirelingOf(Selected);
  if (!h) return;
  if (HireWarLoot() < h->price) return Reach<ChatPort>().AddNotice("战利金金额不足", 0);
  RequestBytes request(kHireFamily);
  // Record 1 goes out as item 58000 and record 20 as 58019, which still fits the 16-bit word.
  request.Byte(kHireFamous).Byte(kHireNpc).Word(uint16_t(kHireItemBase + Selected));
  if (Commute) Commute->Send(request.str());
  CloseWindow();
}

void Ttal_FamousSelNpc::CloseWindow() {
  DropForm(FamousSelNpc);
}

// A repeated event while the chooser is open is ignored, so the current selection is kept.
void OpenFamousSelNpc() {
  if (FamousSelNpc) return;
  RegisteredForm(FamousSelNpc).ShowModal();
}
