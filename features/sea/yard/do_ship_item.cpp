/*
 * Lists the parts that the yard's table allows to be made and sends the request to make one.
 * CopyParts takes a snapshot of the Shipyard's table, and ChosenPart, FirstRow and the hit test
 * all index into that snapshot. A click chooses a part; MakeSelf then sends at once, while Hire
 * goes through two questions, answered in OnWorkerPicked and OnWage, before sending. Both paths
 * end in SendMakePart and Close. Shipyard and BuildStock are globals that may be empty, so each
 * use tests them first.
 */
#include "features/sea/yard/do_ship_item.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "features/sea/ship_item_table.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/part_checks.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_recreation.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kMakePartRequest = 2;
constexpr uint8_t kUnmadePart = 66;
// The players a captain may hire stand this far from him.
constexpr int32_t kHireReachX = 500, kHireReachY = 400;
constexpr size_t kHireListLimit = 1000;
constexpr uint8_t kHireNameList = 3;
constexpr int32_t kPartRowLeft = 55, kPartRowTop = 80, kPartRowStep = 22, kPartRowHeight = 16;
constexpr int32_t kPartCharWidth = 8;
constexpr uint16_t kPartRowColour = 0xFFE0, kPartHotColour = 0x07FF, kPartHotBack = 0x001F;
constexpr uint16_t kPartLabelColour = 0x07E0, kPartValueColour = 0xFFFF;
constexpr int32_t kPartDetailLine = 18, kPartDetailStep = 20;

// A back of 0 means no back colour, and the flag that goes with it is derived here so callers
// cannot pass a mismatched pair.
void PartText(int32_t x, int32_t y, const std::string& text, int32_t width, uint16_t colour,
              uint16_t back, int32_t lineHeight) {
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, lineHeight, width, back, colour, 0);
}

std::string PartNumber(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

// The data is ten bytes: maker id, yard, part id and wage, with the two 32-bit numbers low byte
// first. A wage of 300 ends the message as 2C 01 00 00.
void SendMakePart(int32_t maker, uint8_t partId, int32_t wage) {
  RecreationRequests* sender = RecreationSender();
  if (!sender || !Shipyard) return;
  std::string data;
  AppendLe32(data, uint32_t(maker));
  data += char(Shipyard->yard);
  data += char(partId);
  AppendLe32(data, uint32_t(wage));
  sender->SendShipCommand(kMakePartRequest, data);
}

}  // namespace

std::vector<PartDetailText> PartDetailTexts(const ShipItemRecord& part) {
  std::vector<PartDetailText> texts{{160, 208, 96, true, "耐久度："},
                                    {224, 208, 96, false, PartNumber(part.durability)},
                                    {160, 228, 160, true, "需要材料："}};
  // The running offset from 228, shared by the blocks so that each starts below the one before.
  // Two materials stand at 228 and 248, a single skill then at 268 and the power line at 288.
  int32_t d = 0;
  for (const ShipItemMaterial& material : part.materials) {
    if (material.item == 0) continue;
    texts.push_back(
        {240, 228 + d, 160, false, ItemName(material.item) + "x" + PartNumber(material.count)});
    d += kPartDetailStep;
  }
  // The first slot alone decides whether the skills block appears, so a record's skills must begin
  // there.
  if (part.skills[0].skill != 0) {
    texts.push_back({160, 228 + d, 160, true, "需要技能："});
    for (const ShipItemSkill& skill : part.skills) {
      if (skill.skill == 0) continue;
      texts.push_back({240, 228 + d, 160, false,
                       LifeSkillName(skill.skill) + " " + PartNumber(skill.level) + " 级"});
      d += kPartDetailStep;
    }
  }
  if (part.power != 0) {
    texts.push_back({160, 228 + d, 160, true, "影响动力："});
    texts.push_back({240, 228 + d, 160, false, PartNumber(part.power)});
    d += kPartDetailStep;
  }
  if (part.capacity != 0) {
    texts.push_back({160, 228 + d, 160, true, "置入量："});
    texts.push_back({224, 228 + d, 160, false, PartNumber(part.capacity)});
  }
  return texts;
}

TVorn_DoShipItem::TVorn_DoShipItem() {
  SetBounds(200, 25, 399, 507);
  const bool simplified = IsSimplifiedChinese(0);
  HireButton = MakePictureButton(this, FindKitPicture(simplified ? "seaf34s" : "seaf34"), 115, 387,
                                 64, 28, [this] { Hire(); });
  MakeButton = MakePictureButton(this, FindKitPicture(simplified ? "seaf35s" : "seaf35"), 225, 387,
                                 64, 28, [this] { MakeSelf(); });
  PageUpButton =
      MakePictureButton(this, FindKitPicture("seaf15"), 51, 423, 39, 37, [this] { PageUp(); });
  PageDownButton =
      MakePictureButton(this, FindKitPicture("seaf16"), 310, 423, 39, 37, [this] { PageDown(); });
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(317, 5, 23, 23);
  CloseButton->Picture = FindKitPicture("seaf20");
  CloseButton->OnClick = [this] { Close(); };
}

// Defined here because the header only declares ShipItemRecord, and destroying Parts needs the
// whole type.
TVorn_DoShipItem::~TVorn_DoShipItem() = default;

void TVorn_DoShipItem::CopyParts() {
  Parts.clear();
  if (Shipyard) {
    for (const ShipItemRecord& record : Shipyard->partTable) {
      if (record.id != 0 && record.id != kUnmadePart && record.durability != 0) {
        Parts.push_back(record);
      }
    }
  }
  // The -1 of an empty list keeps the row loops from running and makes the range checks reject
  // every part index.
  LastIndex = int32_t(Parts.size()) - 1;
}

void TVorn_DoShipItem::Open() {
  CopyParts();
  if (BuildStock) BuildStock->HideForPartMaking();
  ShowModalForm(this);
}

void TVorn_DoShipItem::Close() {
  if (DoShipItem.get() != this) return;
  if (Shipyard) {
    Shipyard->busy = false;
    Shipyard->FreePartPicture();
  }
  // No member is used past this point, as the window may be gone; BuildStock is a global.
  DropForm(DoShipItem);
  if (BuildStock) BuildStock->ShowAfterPartMaking();
}

int32_t TVorn_DoShipItem::RowAt(int32_t x, int32_t y) const {
  const int32_t last = std::min(FirstRow + kRowsPerPage - 1, LastIndex);
  for (int32_t i = FirstRow; i <= last; ++i) {
    const int32_t top = Top + kPartRowTop + kPartRowStep * (i % kRowsPerPage);
    const int32_t width = kPartCharWidth * int32_t(Parts[size_t(i)].name.size());
    if (Rect{Left + kPartRowLeft, top, Left + kPartRowLeft + width, top + kPartRowHeight}.Contains(
            x, y)) {
      return i;
    }
  }
  return -1;
}

void TVorn_DoShipItem::Paint() {
  if (ChosenPart < 0 || ChosenPart > LastIndex) return;
  for (const PartDetailText& text : PartDetailTexts(Parts[size_t(ChosenPart)])) {
    PartText(Left + text.x, Top + text.y, text.text, text.width,
             text.label ? kPartLabelColour : kPartValueColour, 0, kPartDetailLine);
  }
}

void TVorn_DoShipItem::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  const int32_t last = std::min(FirstRow + kRowsPerPage - 1, LastIndex);
  for (int32_t i = FirstRow; i <= last; ++i) {
    const bool marked = i == hot;
    PartText(Left + kPartRowLeft, Top + kPartRowTop + kPartRowStep * (i % kRowsPerPage),
             Parts[size_t(i)].name, 160, marked ? kPartHotColour : kPartRowColour,
             marked ? kPartHotBack : 0, kPartDetailLine);
  }
  // The chosen row is drawn again over the loop's text, and only while its page is shown; on
  // another page the same line belongs to a different part.
  if (ChosenPart >= FirstRow && ChosenPart <= last) {
    PartText(Left + kPartRowLeft, Top + kPartRowTop + kPartRowStep * (ChosenPart % kRowsPerPage),
             Parts[size_t(ChosenPart)].name, 160, kPartHotColour, kPartHotBack, kPartDetailLine);
  }
  DrawChildren(handler);
}

void TVorn_DoShipItem::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  ChosenPart = row;
  if (Shipyard) Shipyard->ShowPartPicture(Parts[size_t(row)].id);
}

void TVorn_DoShipItem::PageUp() {
  // FirstRow moves in steps of 13 from 0, so being at least 1 means being at least 13 and the
  // result cannot go below 0.
  if (FirstRow >= 1) FirstRow -= kRowsPerPage;
}

void TVorn_DoShipItem::PageDown() {
  // Moves on only when a part lies past this page: 14 parts give LastIndex 13 and 12 < 13 turns
  // the page, 13 parts give 12 and it stays.
  if (FirstRow + kRowsPerPage - 1 < LastIndex) FirstRow += kRowsPerPage;
}

bool TVorn_DoShipItem::HasMaterials() const {
  // True when no part is chosen, so a caller must test ChosenPart itself, as MakeSelf does.
  return ChosenPart < 0 || ChosenPart > LastIndex || HoldsPartMaterials(Parts[size_t(ChosenPart)]);
}

bool TVorn_DoShipItem::HasSkills() const {
  return ChosenPart < 0 || ChosenPart > LastIndex || ReachesPartSkills(Parts[size_t(ChosenPart)]);
}

void TVorn_DoShipItem::MakeSelf() {
  if (ChosenPart < 0 || ChosenPart > LastIndex || !Shipyard || Shipyard->captainSlot != 0) return;
  if (!HasMaterials() || !HasSkills()) return;
  SendMakePart(OwnRoleId(), Parts[size_t(ChosenPart)].id, 0);
  Close();
}

void TVorn_DoShipItem::Hire() {
  if (ChosenPart < 0 || ChosenPart > LastIndex) return;
  // The ids only answer whether anyone is near enough; with none, the question is not asked.
  if (Reach<MenPort>().ManIdsAround(kHireReachX, kHireReachY, kHireListLimit).empty()) {
    Reach<ChatPort>().AddNotice("码头附近无人可邀请", 0);
    return;
  }
  if (ListTextInputForm) return;
  TVorn_TextInputForm& form = ListTextInputForm.Create(kHireNameList);
  if (MenuHandler) MenuHandler->AddForm(&form);
  // The worker is picked from the list of players near the dock, not typed.
  if (form.Editor) form.Editor->Editable = false;
  form.AskText("请选择要帮你做「" + Parts[size_t(ChosenPart)].name + "」物件的人？",
               [](uint8_t ok, const std::string& name) {
                 if (DoShipItem) DoShipItem->OnWorkerPicked(ok != 0, name);
               });
}

void TVorn_DoShipItem::OnWorkerPicked(bool ok, const std::string& name) {
  if (!ok || name.empty() || !TextInputForm) return;
  // Kept because the wage answer brings back only a number, and OnWage needs the name to find the
  // player.
  WorkerName = name;
  TextInputForm->AskNumber("请输入你愿意付给" + name + "多少薪水？", 0,
                           [](bool confirmed, int32_t amount) {
                             if (DoShipItem) DoShipItem->OnWage(confirmed, amount);
                           });
}

void TVorn_DoShipItem::OnWage(bool ok, int32_t amount) {
  // Tested before ok, so a negative amount closes the window even when the question was not
  // confirmed.
  if (amount < 0) return Close();
  if (!ok || ChosenPart < 0 || ChosenPart > LastIndex) return;
  KitPlayer worker;
  // The name is turned into an id only now, so a player who can no longer be found ends the hire
  // with nothing sent and the window still open.
  if (!Reach<MenPort>().FindPlayerByName(WorkerName, worker)) return;
  SendMakePart(worker.id, Parts[size_t(ChosenPart)].id, amount);
  Close();
}

TVorn_DoShipItem& OpenDoShipItem() {
  TVorn_DoShipItem& window = RegisteredForm(DoShipItem);
  window.Open();
  return window;
}
