/*
 * Lists the buildable ship types, shows the needs of one of them and turns a click into an order.
 * Draw lets the mouse pick the shown type while no row is chosen; MouseDown fixes the choice,
 * CheckRequirements tests it against the own role, and OnNamed sends the request once a name is
 * given. ChosenRow and ShownType both count types from 1, in the order of TypeNames, while RowAt
 * counts rows from 0. ShowList has to run before rows can be drawn or hit.
 */
#include "features/sea/yard/do_new_boat.h"

#include "base/port.h"
#include "features/sea/ship_types.h"
#include "features/sea/yard/desk_requests.h"
#include "features/sea/yard/shipyard_entry.h"
#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Each material is an item id and a count, {0, 0} for an empty slot. RequirementLines gives the
// slots fixed roles: the first two stand under the wood label, the third under the iron one, so
// iron belongs in the third slot even when the second is empty.
struct NewBoatNeedRow {
  uint16_t money;
  std::array<std::pair<uint16_t, uint8_t>, 3> materials;
  uint8_t fishing, craftsman, durability, crew;
};

// Types 1..6.
constexpr std::array<NewBoatNeedRow, TVorn_DoNewBoat::kTypes> kNewBoatNeeds{{
    {5, {{{44155, 10}, {0, 0}, {0, 0}}}, 20, 0, 20, 1},
    {8, {{{44154, 20}, {0, 0}, {0, 0}}}, 30, 0, 25, 2},
    {15, {{{44153, 20}, {44152, 10}, {44019, 20}}}, 40, 10, 30, 4},
    {20, {{{44153, 30}, {44152, 20}, {44018, 20}}}, 50, 20, 40, 5},
    {50, {{{44151, 30}, {44169, 10}, {44017, 30}}}, 60, 30, 50, 7},
    {80, {{{44151, 40}, {44169, 20}, {44016, 30}}}, 70, 40, 60, 7},
}};
constexpr size_t kCraftsmanSkill = 1, kFishingSkillIndex = 9;  // life skills 2 and 10
constexpr uint16_t kOrderRowText = 0x0015, kOrderRowHot = 0x07FF;
constexpr uint16_t kNeedLabel = 0xFFE0, kNeedValue = 0xFFFF, kNeedBack = 0xFC00,
                   kNeedTitle = 0x07E0;
constexpr int32_t kStripCellW = 170, kStripCellH = 105;

std::string NewBoatMaterialText(const NewBoatMaterial& material) {
  return material.name + " " + std::to_string(material.count);
}

}  // namespace

TVorn_DoNewBoat::TVorn_DoNewBoat(uint8_t kind) : Kind(kind) {
  SetBounds(180, 100, 489, 331);
  Enabled = Visible = true;
  background_ = FindKitPicture("seaf09");
  Strip = FindKitPicture("seaf36");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("seaf08");
  CloseButton->SetBounds(463, 3, 23, 23);
  CloseButton->Visible = CloseButton->Enabled = true;
  CloseButton->OnClick = [this] { Close(); };
  for (size_t t = 0; t < Needs.size(); ++t) {
    const NewBoatNeedRow& row = kNewBoatNeeds[t];
    NewBoatNeeds& needs = Needs[t];
    needs.money = row.money;
    for (size_t m = 0; m < row.materials.size(); ++m) {
      const auto [item, count] = row.materials[m];
      needs.materials[m] = {item, item ? ItemName(item) : std::string(), count};
    }
    needs.fishing = row.fishing;
    needs.craftsman = row.craftsman;
    needs.durability = row.durability;
    needs.crew = row.crew;
  }
}

void TVorn_DoNewBoat::ShowList() {
  // The names are filled for kind 1 only; clearing first keeps a second call on an open window
  // from doubling the rows.
  if (Kind == 1) {
    TypeNames.clear();
    NameOffsets.clear();
    for (int32_t type = 1; type <= kTypes; ++type) {
      const std::string name = ShipTypeName(type);
      TypeNames.push_back(name);
      // Centres the name in a 200-pixel column at 8 pixels a byte: an 8-byte name is 64 wide and
      // starts at 68.
      NameOffsets.push_back((200 - 8 * int32_t(name.size())) / 2);
    }
  }
  RowPitch = 26;
  FirstRowOffset = 90;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
}

void TVorn_DoNewBoat::Close() {
  TypeNames.clear();
  NameOffsets.clear();
  UnregisterWindow(this);
  // Freed later, not here, because Close runs inside the close button's own handler and inside
  // OnNamed, which still goes on afterwards.
  if (DoNewBoat.get() == this) DoNewBoat.FreeLater();
}

int32_t TVorn_DoNewBoat::RowAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < TypeNames.size(); ++i) {
    // Only the name itself is hit, 16 pixels high, which leaves a 10-pixel gap between rows 26
    // apart. The third row covers 142 to 157 below the window's top.
    const int32_t left = Left + NameOffsets[i];
    const int32_t top = Top + FirstRowOffset + RowPitch * int32_t(i);
    if (x >= left && x < left + 8 * int32_t(TypeNames[i].size()) && y >= top && y < top + 16)
      return int32_t(i);
  }
  return -1;
}

std::vector<NewBoatLine> TVorn_DoNewBoat::RequirementLines(uint8_t type) const {
  if (type < 1 || type > kTypes) return {};
  const NewBoatNeeds& needs = Needs[type - 1];
  const auto& [wood, second, iron] = needs.materials;
  std::vector<NewBoatLine> lines{
      {220, 57, "【所需材料与技能等级】", kNeedTitle},
      {185, 183, "金钱：", kNeedLabel},
      {233, 183, std::to_string(needs.money) + "万", kNeedValue},
      {185, 203, "木材：", kNeedLabel},
      {233, 203, NewBoatMaterialText(wood), kNeedValue},
  };
  if (second.count) lines.push_back({233, 223, NewBoatMaterialText(second), kNeedValue});
  if (iron.count) {
    lines.push_back({185, 253, "铁：", kNeedLabel});
    lines.push_back({217, 253, NewBoatMaterialText(iron), kNeedValue});
  }
  lines.push_back({335, 92, "捕鱼：", kNeedLabel});
  lines.push_back({383, 92, std::to_string(needs.fishing) + " 级", kNeedValue});
  // The craftsman line is left out for level 0 and the lines below move up: type 1 has durability
  // at 112 and crew at 132, type 3 has them at 132 and 152.
  int32_t y = 112;
  if (needs.craftsman) {
    lines.push_back({335, 112, "工匠：", kNeedLabel});
    lines.push_back({383, 112, std::to_string(needs.craftsman) + " 级", kNeedValue});
    y = 132;
  }
  lines.push_back({335, y, "船耐久度：", kNeedLabel});
  lines.push_back({415, y, std::to_string(needs.durability), kNeedValue});
  lines.push_back({335, y + 20, "限乘人数：", kNeedLabel});
  lines.push_back({415, y + 20, std::to_string(needs.crew) + "人", kNeedValue});
  return lines;
}

void TVorn_DoNewBoat::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  if (ShownType == kNoType) return;
  // The strip holds the ship pictures side by side in type order, so type 3 is cut from x 340 to
  // 510.
  const int32_t cell = kStripCellW * (ShownType - 1);
  DrawKitPictureRect(Strip, Left + 150, Top + 85, Rect{cell, 0, cell + kStripCellW, kStripCellH},
                     true);
  // The labels and values stand on a back colour; the title is drawn over the background, where
  // its colour stays readable.
  for (const NewBoatLine& line : RequirementLines(ShownType)) {
    const bool title = line.colour == kNeedTitle;
    DrawKitText(0, Left + line.x, Top + line.y, title ? 1 : 0, line.text, 18, 256,
                title ? 0 : kNeedBack, line.colour, 0);
  }
}

void TVorn_DoNewBoat::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Paint has already drawn with the type the last Draw left, so a newly pointed row shows its
  // needs one frame later. Once a row is chosen the pointer no longer changes the shown type.
  if (ChosenRow == -1) ShownType = kNoType;
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < int32_t(TypeNames.size()); ++i) {
    const int32_t x = Left + NameOffsets[size_t(i)], y = Top + FirstRowOffset + RowPitch * i;
    const std::string& name = TypeNames[size_t(i)];
    const bool lit = i == hot || i + 1 == ChosenRow;
    if (i == hot && ChosenRow == -1) ShownType = uint8_t(i + 1);
    DrawKitText(0, x, y, lit ? 0 : 1, name, 18, 256, lit ? kOrderRowText : 0,
                lit ? kOrderRowHot : kOrderRowText, 0);
  }
  DrawChildren(handler);
}

void TVorn_DoNewBoat::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  ChosenRow = row + 1;
  ShownType = uint8_t(row + 1);
  if (!CheckRequirements()) return;
  ShownType = uint8_t(ChosenRow);
  if (!TextInputForm) return;
  // The answer reaches the window through the global instead of a captured this, so one that comes
  // after the window is gone calls nothing.
  TextInputForm->AskText("请为你的「" + TypeNames[size_t(row)] + "」命名",
                         [](bool ok, const std::string& text) {
                           if (DoNewBoat) DoNewBoat->OnNamed(ok, text);
                         });
}

// Returns false so that a failed check can give its notice and leave in one statement. Dropping
// the choice lets the pointer pick the shown type again.
bool TVorn_DoNewBoat::Refuse(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
  ChosenRow = -1;
  return false;
}

bool TVorn_DoNewBoat::CheckRequirements() {
  if (ShownType < 1 || ShownType > kTypes || !wb_Role1) return false;
  const NewBoatNeeds& needs = Needs[ShownType - 1];
  const Twb_Role& role = *wb_Role1;
  // The table counts money in ten-thousands: type 3 needs 15, that is 150000. The checks run
  // money, materials, fishing, craftsman, and the first failure gives the only notice.
  if (role.money < uint32_t(needs.money) * 10000) return Refuse("钱不够");
  for (const NewBoatMaterial& material : needs.materials) {
    if (material.item && !role.HasItem(material.item, 0, material.count))
      return Refuse(material.name + "数量不够");
  }
  if (role.lifeSkills[kFishingSkillIndex].level < needs.fishing) return Refuse("捕鱼技能等级不足");
  if (role.lifeSkills[kCraftsmanSkill].level < needs.craftsman) return Refuse("工匠技能等级不足");
  return true;
}

void TVorn_DoNewBoat::OnNamed(bool ok, const std::string& text) {
  if (!ok) {
    ChosenRow = -1;
    if (MenuHandler) MenuHandler->SetModal(1, this);
    return;
  }
  if (text.empty()) return;
  if (!Reach<ShellPort>().CheckNameAllowed(text)) {
    Reach<ChatPort>().AddNotice("请输入适当的文字", 0);
    return;
  }
  const uint8_t type = uint8_t(ChosenRow);
  // The type byte comes first and the name runs to the end without a length: type 3 named AB is
  // sent as 03 41 42.
  SendDeskRequest(kNewShipOrder, std::string(1, char(type)) + text);
  Panel().pendingValue = type;
  Close();
  CreateShipyard();
}

void OpenNewBoatOrder() {
  // An open window is reused; ShowList then rebuilds its names and takes focus and modality again.
  if (!DoNewBoat) {
    TVorn_DoNewBoat& window = DoNewBoat.Create(uint8_t(1));
    if (MenuHandler) MenuHandler->AddForm(&window);
  }
  DoNewBoat->ShowList();
}
