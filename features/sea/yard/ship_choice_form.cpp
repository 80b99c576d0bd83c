/*
 * Turns a server list into rows of ships, and a click on a row into one desk request. A table
 * entry for each mode says which fields its records carry, and both reading and filling follow it.
 * Reading ends before an open window is touched, so a broken list changes nothing on the screen. A
 * click stores its row; the mode then decides whether the request goes out at once or waits for a
 * dialog, whose answer comes back through the global window. Some requests name the ship by its
 * row number, others by its id.
 */
#include "features/sea/yard/ship_choice_form.h"

#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/ship_types.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/desk_requests.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

// Offsets from the window's corner. Row 1 covers 16 pixels from 80 down and row 2 starts at 105,
// so the 9 pixels between them belong to no row.
constexpr int32_t kChoiceRowLeft = 17, kChoiceRowRight = 264, kChoiceRowTop = 80;
constexpr int32_t kChoiceRowStep = 25, kChoiceRowHeight = 16;
constexpr int32_t kChoiceRefitMoney = 10000;
constexpr int32_t kChoiceMaxPrice = 12000000;
constexpr int32_t kChoicePriceDigits = 8, kChoiceInputBytes = 16;
constexpr int32_t kChoiceGhostShip = 7, kChoiceBlastShip = 8, kChoiceLastConsignable = 3;
constexpr uint16_t kChoiceTitleColour = 0x0540, kChoiceHeadColour = 0x0015;
constexpr uint16_t kChoiceRowColour = 0x001F, kChoiceRepairColour = 0xF800;
constexpr uint16_t kChoiceHotColour = 0x07FF, kChoiceValueColour = 0xFFFF;

// What a mode's records carry besides type and name, its title verb and its request.
struct ChoiceModeRow {
  bool id;          // a ship id byte before the type
  bool repairFlag;  // a byte after the name
  bool value;       // a 4-byte value after the name
  bool cost;        // a 4-byte repair cost after the name
  const char* verb;
  uint8_t request;
};

// Ordered by mode, with mode 1 at entry 0. Refit, thunder bombs and consignment send the row
// number; the other modes send the ship id. Consignment records carry an id all the same, and it
// must be read to reach the type after it.
constexpr ChoiceModeRow kChoiceModes[] = {
    {false, true, false, false, "改造", 10},     // 1 refit
    {true, false, false, false, "启航", 12},     // 2 set sail
    {true, false, false, false, "补给", 25},     // 3 supply
    {true, false, true, false, "变卖", 28},      // 4 sell
    {true, false, false, true, "修理", 45},      // 5 repair
    {false, true, false, false, "装霹雳弹", 53},  // 6 thunder bombs
    {true, false, true, false, "变卖", 65},      // 7 consign
};

// Holds only for modes 1 to 7. Read refuses other modes before it looks here, and Fill relies on
// having been given a mode that Read accepted.
const ChoiceModeRow& ChoiceMode(uint8_t mode) { return kChoiceModes[mode - 1]; }

void ChoiceNotice(const std::string& text) { Reach<ChatPort>().AddNotice(text, 0); }


std::string ChoiceByte(int32_t value) { return std::string(1, char(uint8_t(value))); }

// Without an own role the money counts as 0, so a refit is refused.
int32_t OwnMoney() { return wb_Role1 ? int32_t(wb_Role1->money) : 0; }

void SetChoiceInputLength(int32_t bytes) {
  if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(bytes);
}

// Used when a dialog ends without a request: the list becomes modal again and the player can pick
// another row.
void ChoiceModal(Twb_Form* window) {
  if (MenuHandler) MenuHandler->SetModal(1, window);
}

}  // namespace

TVorn_SelReBuildShip::TVorn_SelReBuildShip() {
  SetBounds(300, 144, 254, 240);
  SetBorderWidth(8);
  UseFrameSet2();
  background_ = FindKitPicture("ash002");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(219, 3, 16, 16);
  close->Visible = close->Enabled = true;
  close->OnClick = [] { CloseShipChoice(); };
  Visible = Enabled = true;
}

// Records read before a cut stay in the vector, so the caller may use it only when the result is
// true. A sale record, for example, is read as id, type, name and then the 4-byte value.
bool TVorn_SelReBuildShip::Read(uint8_t mode, std::string_view ships,
                                std::vector<Record>& records) {
  records.clear();
  if (mode < kRefit || mode > kConsign) {
    WriteClientLog("ship choice: mode " + std::to_string(mode) + " unknown; no list");
    return false;
  }
  const ChoiceModeRow& layout = ChoiceMode(mode);
  MsgFieldReader reader(ships);
  try {
    while (!reader.AtEnd()) {
      Record record;
      if (layout.id) record.id = reader.Byte();
      record.type = reader.Byte();
      record.name = reader.TextL1();
      if (layout.repairFlag) record.repairFlag = reader.Byte();
      if (layout.value || layout.cost) record.number = reader.Int();
      // An unknown type is only logged and its record kept: leaving it out would move the later
      // ships up a row, and requests that send a row number would then name the wrong ship.
      if (record.type < 1 || record.type > 8) {
        WriteClientLog("ship choice: ship type " + std::to_string(record.type) + " has no name");
      }
      records.push_back(std::move(record));
    }
  } catch (const RangeError&) {
    WriteClientLog("ship choice: a record of mode " + std::to_string(mode) +
                   " is cut short; the list is dropped");
    return false;
  }
  return true;
}

// The lists are parallel, but ShipIds, RepairFlags, RepairCosts and ValueTexts stay empty in modes
// whose records lack the field. Code that indexes one of them must check the mode first.
void TVorn_SelReBuildShip::Fill(uint8_t mode, const std::vector<Record>& records) {
  Mode = mode;
  const ChoiceModeRow& layout = ChoiceMode(mode);
  for (const Record& record : records) {
    TypeNames.emplace_back(ShipTypeName(record.type));
    ShipNames.push_back(record.name);
    ShipTypes.push_back(record.type);
    if (layout.id) ShipIds.push_back(record.id);
    if (layout.repairFlag) RepairFlags.push_back(record.repairFlag);
    if (layout.cost) RepairCosts.push_back(record.number);
    if (layout.value) ValueTexts.push_back("价值:" + std::to_string(record.number) + " 两");
  }
  Title = std::string("请选择要") + layout.verb + "的船只";
  // The consignment option's marker has served its purpose.
  if (mode == kConsign && SelectionList) SelectionList->Values.clear();
  ShowModalForm(this);
}

void TVorn_SelReBuildShip::Close() { DropForm(SelReBuildShip); }

int32_t TVorn_SelReBuildShip::RowAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < ShipTypes.size(); ++i) {
    const int32_t top = Top + kChoiceRowTop + kChoiceRowStep * int32_t(i);
    const Rect row{Left + kChoiceRowLeft, top, Left + kChoiceRowRight, top + kChoiceRowHeight};
    if (row.Contains(x, y)) return int32_t(i) + 1;
  }
  return -1;
}

void TVorn_SelReBuildShip::MouseDown(TShiftState, int32_t x, int32_t y) {
  // Kept beyond the click because the sale and price dialogs answer later and read it. A click
  // outside the rows stores -1, which both answers treat like a cancel.
  ChosenRow = RowAt(x, y);
  if (ChosenRow > 0) Choose(size_t(ChosenRow - 1));
}

// A return straight after a notice leaves the list open for another pick. A refit without the
// money closes it, and repair and thunder bombs close it whether or not a request was sent.
void TVorn_SelReBuildShip::Choose(size_t row) {
  const int32_t type = ShipTypes[row];
  const uint8_t request = ChoiceMode(Mode).request;
  switch (Mode) {
    case kRefit:
      if (type == kChoiceGhostShip) return ChoiceNotice("幽灵船不能改造");
      if (RepairFlags[row] == 1) return ChoiceNotice("待修复，修理好才能改造");
      if (OwnMoney() < kChoiceRefitMoney) {
        ChoiceNotice("改造费要一万元，身上钱不够");
        return Close();
      }
      SendDeskRequest(request, ChoiceByte(ChosenRow));
      Panel().pendingValue = OwnRoleId();  // the shipyard screen's owner
      // Made now because HandleShipyardMessage ignores messages while there is no screen, and the
      // refit's answer would be lost.
      if (!Shipyard) Shipyard.Create();
      return Close();
    case kSetSail:
    case kSupply:
      SendDeskRequest(request, ChoiceByte(ShipIds[row]));
      Panel().pendingValue = type;  // the sea-supply window reads it
      return Close();
    case kSell:
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "你的船" + ValueTexts[row] + "，确定要卖吗？", [](bool ok, int32_t) {
          // Goes through the global and not a captured pointer, since the list may be closed
          // before the player answers.
          if (SelReBuildShip) SelReBuildShip->OnSellConfirmed(ok);
        });
      }
      return;
    case kRepair:
      if (type == kChoiceGhostShip) {
        ChoiceNotice("幽灵船不能修复");
      } else if (OwnMoney() < RepairCosts[row]) {
        // Money equal to the cost is enough: 500 pays a repair of 500.
        ChoiceNotice("修理费要" + std::to_string(RepairCosts[row]));
      } else {
        SendDeskRequest(request, ChoiceByte(ShipIds[row]));
      }
      return Close();
    case kThunderBombs:
      if (type == kChoiceGhostShip) {
        ChoiceNotice("幽灵船不能补给弹药");
      } else if (type == kChoiceBlastShip) {
        ChoiceNotice("爆炸船不能补给弹药");
      } else {
        SendDeskRequest(request, ChoiceByte(ChosenRow));
      }
      return Close();
    default:  // consign
      if (type > kChoiceLastConsignable) return ChoiceNotice("此等级的船不能寄卖");
      if (!TextInputForm) return;
      // Eight digits are needed for 12000000 but also admit 99999999, so OnConsignPrice still
      // checks the upper limit.
      SetChoiceInputLength(kChoicePriceDigits);
      TextInputForm->AskNumber("请输入要卖" + TypeNames[row] + "_" + ShipNames[row] + "」号的价钱",
                               0, [](bool ok, int32_t price) {
                                 // The shared input takes 16 again however the prompt ended.
                                 SetChoiceInputLength(kChoiceInputBytes);
                                 if (SelReBuildShip) SelReBuildShip->OnConsignPrice(ok, price);
                               });
      return;
  }
}

void TVorn_SelReBuildShip::OnSellConfirmed(bool ok) {
  // The row is checked again before it is used as an index: row 2 sends ShipIds[1].
  if (!ok || ChosenRow < 1 || size_t(ChosenRow) > ShipIds.size()) return ChoiceModal(this);
  SendDeskRequest(ChoiceMode(Mode).request, ChoiceByte(ShipIds[size_t(ChosenRow - 1)]));
  Close();
}

void TVorn_SelReBuildShip::OnConsignPrice(bool ok, int32_t price) {
  if (!ok || ChosenRow < 1) return ChoiceModal(this);
  // Both limits are accepted: 0 and 12000000 are sent, 12000001 is refused and the list stays
  // open.
  if (price < 0 || price > kChoiceMaxPrice) {
    ChoiceNotice("金额不正确");
    return ChoiceModal(this);
  }
  SendDeskRequest(ChoiceMode(Mode).request, ChoiceByte(ChosenRow) + MsgPackInt(price));
  Close();
}

void TVorn_SelReBuildShip::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(0, Left + 50, Top + 25, 1, Title, 16, 300, 0, kChoiceTitleColour, 0);
  DrawKitText(0, Left + 50, Top + 50, 1, "船类", 16, 100, 0, kChoiceHeadColour, 0);
  DrawKitText(0, Left + 162, Top + 50, 1, "船号", 16, 100, 0, kChoiceHeadColour, 0);
}

void TVorn_SelReBuildShip::DrawRows(Twb_MenuHandler& handler) {
  // The same test as for a click, so the highlighted row is the one a press would choose.
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  for (size_t i = 0; i < ShipTypes.size(); ++i) {
    const int32_t y = Top + kChoiceRowTop + kChoiceRowStep * int32_t(i);
    if (int32_t(i) + 1 == hot) {
      DrawKitText(0, Left + 17, y, 0, TypeNames[i], 20, 128, kChoiceRowColour, kChoiceHotColour,
                  0);
      DrawKitText(0, Left + 112, y, 0, ShipNames[i], 20, 128, kChoiceRowColour, kChoiceHotColour,
                  0);
      // The value follows the mouse only for a sale; a consignment has values too but does not
      // show them.
      if (Mode == kSell) {
        DrawKitText(0, handler.MouseX + 20, handler.MouseY, 0, ValueTexts[i], 20, 128,
                    kChoiceRepairColour, kChoiceValueColour, 0);
      }
      continue;
    }
    // The mode is tested first because RepairFlags is empty in most modes and could not be
    // indexed.
    const bool waits = Mode == kRefit && RepairFlags[i] == 1;
    DrawKitText(0, Left + 17, y, 1, TypeNames[i], 20, 128, 0, kChoiceRowColour, 0);
    DrawKitText(0, Left + 112, y, 1, ShipNames[i], 20, 128, 0,
                waits ? kChoiceRepairColour : kChoiceRowColour, 0);
  }
}

void TVorn_SelReBuildShip::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawRows(handler);
  // Drawn last, so the close button lies over the background picture.
  DrawChildren(handler);
}

void FillShipChoice(uint8_t mode, std::string_view ships) {
  std::vector<TVorn_SelReBuildShip::Record> records;
  if (!TVorn_SelReBuildShip::Read(mode, ships, records)) return;
  // Fill appends to its lists, so it needs a new window; refilling the open one would mix old and
  // new ships.
  CloseShipChoice();
  RegisteredForm(SelReBuildShip).Fill(mode, records);
}

void CloseShipChoice() {
  if (SelReBuildShip) SelReBuildShip->Close();
}
