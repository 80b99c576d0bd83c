// The server's message 186 on the shipyard screen: the ship paid for, hire offers, entering the
// screen, builders, the hold list, discards, installs, take-offs and the end of the building.
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/sea/ship_item_table.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_ship_strip.h"
#include "features/sea/yard/desk_requests.h"
#include "features/sea/yard/part_checks.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "net/msg_fields.h"
#include "ui/form_global.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The attribute code under which PayForShip and Discarded write the role's new money; both pass
// the whole new amount, not the difference.
constexpr int32_t kYardMoneyCode = 60;
constexpr int64_t kYardMoneyCeiling = 6000000;
constexpr uint8_t kYardPlainState = 0, kYardQuickSlotState = 20;
// The answer byte AnswerHire sends. HireAnswer reads 2 and 3 with the same meaning when it words
// its notices.
constexpr uint8_t kHireAccepted = 1, kHireDeclined = 2, kHireUnable = 3;
constexpr uint8_t kYardLeftMode = 1;

// Which slots a ship type has: single slots, then two ranges (0, 0 none).
struct YardSlotLayout {
  // Filled from the left; the unused places stay 0, which MarkSlots skips because no slot has the
  // number 0.
  uint8_t singles[10];
  uint8_t range1[2], range2[2];
};
// Row shipType - 1, so type 2 reads the second row: 2, 5, 9, 10, 11, then 14..17 and 28..30,
// twelve slots. The cabin, slot 13, is in no row because MarkSlots adds it for every type.
constexpr YardSlotLayout kYardSlotLayouts[6] = {
    {{5, 10, 9}, {14, 17}, {0, 0}},
    {{2, 5, 10, 9, 11}, {14, 17}, {28, 30}},
    {{1, 4, 6, 10, 9, 11, 12}, {14, 19}, {28, 33}},
    {{1, 3, 4, 6, 10, 9, 11, 12}, {14, 22}, {28, 33}},
    {{1, 2, 3, 4, 5, 6, 10, 9, 11}, {14, 22}, {28, 37}},
    {{1, 3, 4, 5, 6, 10, 9, 11, 12}, {14, 23}, {28, 38}},
};
constexpr uint8_t kYardCabinSlot = 13, kYardCabinPart = 99;

// The part kind each ship slot accepts.
int32_t YardSlotKind(int32_t slot) {
  if (slot <= 3 || slot == 7 || slot == 8) return 1;
  if (slot <= 6) return 2;
  if (slot == 9) return 4;
  if (slot == 10) return 3;
  if (slot <= 12) return 5;
  return 6;
}

// What a new ship costs and what the server took from the bag for it.
struct YardShipPrice {
  int32_t price;
  struct {
    uint16_t item;
    int32_t count;
  } materials[3];
};
// Row type - 1. A type with fewer than three materials leaves the others at item 0, which
// RemoveYardItems ignores.
constexpr YardShipPrice kYardShipPrices[6] = {
    {50000, {{44155, 10}}},
    {80000, {{44154, 20}}},
    {150000, {{44153, 20}, {44152, 10}, {44019, 20}}},
    {200000, {{44153, 30}, {44152, 20}, {44018, 20}}},
    {500000, {{44151, 30}, {44169, 10}, {44017, 30}}},
    {800000, {{44151, 40}, {44169, 20}, {44016, 30}}},
};

void YardNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}


// Each unit leaves the bag as a plain piece, else as one shown in a quick slot. Matched by id
// and state alone: the check before making counts pieces of any kind byte.
void RemoveYardItems(uint16_t item, int32_t count) {
  if (!wb_Role1 || item == 0 || count <= 0) return;
  // How many plain pieces really left is found by counting before and after. With 10 to take and 7
  // plain ones held, the count falls by 7 and the second call asks for the remaining 3 in the
  // quick-slot state.
  const int32_t held = wb_Role1->CountItemById(item);
  wb_Role1->RemoveItemsById(item, kYardPlainState, count);
  const int32_t plainTaken = held - wb_Role1->CountItemById(item);
  wb_Role1->RemoveItemsById(item, kYardQuickSlotState, count - plainTaken);
}

std::string YardKnownName(int32_t id) {
  return PlayerNameById(id);
}

void SetYardSceneMode(uint8_t mode) {
  if (SceneCtrl) SceneCtrl->sceneMode = mode;
}

void ShowYardControlBar(bool shown) {
  ShowWindow(ControlForm.get(), shown);
}

// The scene's two drawing pictures are made afresh for the screen and after it.
void RecreateYardDrawing() {
  if (FramePic) FramePic->SetSize(kFramePicWidth, kFramePicHeight);
  if (MaskLayerPic) MaskLayerPic->SetSize(kFramePicWidth, kFramePicHeight);
}

}  // namespace

// The handlers of the sub-codes; each reads its payload strictly.
struct BuildShipMessages {
  static void Paid(TVorn_BuildShip& s, MsgFieldReader& in) {
    if (in.Byte() != 1) return;  // the refusals are noticed by the message's handler
    s.captainId = OwnRoleId();
    const int32_t pending = Panel().pendingValue;
    // Checked before the narrowing to one byte, where 257 would turn into type 1. Values of 0..255
    // outside 1..6 pass here, but PayForShip then takes nothing.
    if (pending < 0 || pending > 255) throw RangeError("shipyard ship type " + std::to_string(pending));
    s.shipType = uint8_t(pending);
    Panel().pendingValue = 0;
    PayForShip(s.shipType);
  }

  // The money and bag follow what the server took; nothing when the money is short.
  static void PayForShip(uint8_t type) {
    // The money is compared in 64 bits and the whole payment is skipped when it is short, so
    // materials never leave without the price. Type 3 with 200000 money keeps 50000 and loses its
    // three materials.
    if (type < 1 || type > 6 || !wb_Role1) return;
    const YardShipPrice& price = kYardShipPrices[type - 1];
    if (int64_t(wb_Role1->money) < price.price) return;
    wb_Role1->SetAttribute(kYardMoneyCode, int64_t(wb_Role1->money) - price.price);
    for (const auto& material : price.materials) RemoveYardItems(material.item, material.count);
  }

  static void Offer(TVorn_BuildShip& s, MsgFieldReader& in) {
    const int32_t captain = in.Id();
    const uint8_t partId = in.Byte();
    const int32_t price = in.Int();
    // Yard and offer stay in the screen until the question is answered, since AnswerHire must send
    // them back with its answer.
    s.yard = in.Byte();
    s.offer = in.Byte();
    const std::string name = YardKnownName(captain);
    if (name.empty() || !OKCancelForm) return;
    s.captainId = captain;
    const std::string question = name + "愿意出价 " + std::to_string(price) + "元" +
                                 "聘雇你帮他制造" + s.PartName(partId) + "，你是否答应？";
    // Only the part id is captured. The screen is looked up again when the answer comes, so an
    // instance freed in the meantime is not touched.
    OKCancelForm->Ask(0, question, [partId](bool confirmed, int32_t) {
      if (Shipyard) AnswerHire(*Shipyard, confirmed, partId);
    });
  }

  static void AnswerHire(TVorn_BuildShip& s, bool confirmed, uint8_t partId) {
    // Copied first, because captainId goes back to -1 on a refusal while the request still has to
    // name the captain who asked.
    const int32_t captain = s.captainId;
    uint8_t answer = kHireDeclined;
    // Declined is the default and also stands for a confirmation given during a mini game. Only a
    // confirmed offer outside one reaches the check, which decides between accepted and unable.
    if (confirmed && !(SceneCtrl && SceneCtrl->MiniGame()))
      answer = MakePartCheck(s, partId) ? kHireAccepted : kHireUnable;
    if (answer != kHireAccepted) s.captainId = -1;
    SendDeskRequest(3, MsgPackInt(captain) + char(s.yard) + char(answer) + char(s.offer));
  }

  // The own role holds the part's materials and reaches its skill levels; an unknown part passes.
  static bool MakePartCheck(const TVorn_BuildShip& s, uint8_t partId) {
    const ShipItemRecord* record = s.PartRecord(partId);
    return !record || (HoldsPartMaterials(*record) && ReachesPartSkills(*record));
  }

  static void HireAnswer(TVorn_BuildShip&, MsgFieldReader& in) {
    const uint8_t result = in.Byte();
    const std::string name = YardKnownName(in.Id());
    if (name.empty()) return;
    if (result == 2) YardNotice(name + "不答应");
    if (result == 3) YardNotice(name + "条件不足");
  }

  static void EnterScreen(TVorn_BuildShip& s, MsgFieldReader& in) {
    s.yard = in.Byte();
    s.shipType = in.Byte();
    s.shipName = in.TextL1();
    // A captain already set by Paid or by an accepted offer is kept; only with -1 is the id taken
    // from the panel's pending value, which is then used up.
    if (s.captainId == -1) {
      s.captainId = Panel().pendingValue;
      Panel().pendingValue = 0;
    }
    s.LoadScreenPictures();
    // This order is needed: ClearModel wipes the slots, so MarkSlots must follow it, and Enter
    // hands the strip a model that is already empty. The slot entries are what remains of the
    // payload after yard, type and name.
    s.ClearModel(1);
    s.Enter();
    s.MarkSlots(in.Rest());
  }

  static void Builders(TVorn_BuildShip& s, MsgFieldReader& in) {
    while (!in.AtEnd()) {
      const uint8_t slot = in.Byte();
      if (slot < 1 || slot > kYardBuilders) throw RangeError("shipyard builder slot " + std::to_string(slot));
      // Read into its own variable: C++ does not fix the order in which arguments are evaluated,
      // so two reads inside the call could swap the fields.
      const int32_t id = in.Id();
      s.FillBuilder(slot, id, in.Byte());
    }
    // The pictures are loaded for all four slots after the list, so that slots the message did not
    // name show the empty picture.
    for (int32_t b = 1; b <= kYardBuilders; ++b) {
      const ShipPartRd& builder = s.builders[size_t(b)];
      s.LoadPicture(s.builderPictures[size_t(b)], builder.partId != 0 ? builder.picture : "BEmpty");
    }
  }

  static void HoldList(TVorn_BuildShip& s, MsgFieldReader& in) { s.LoadHold(in.Rest()); }

  static uint8_t BuilderSlot(MsgFieldReader& in) {
    const uint8_t slot = in.Byte();
    if (slot < 1 || slot > kYardBuilders) throw RangeError("shipyard builder slot " + std::to_string(slot));
    return slot;
  }

  static void Joined(TVorn_BuildShip& s, MsgFieldReader& in) {
    const int32_t id = in.Id();
    const uint8_t slot = BuilderSlot(in);
    s.FillBuilder(slot, id, in.Byte());
    s.LoadPicture(s.builderPictures[slot], s.builders[slot].picture);
    // The captain gets a bar for each builder who joins, a hired builder only for the own slot.
    if (s.IsCaptain() || id == OwnRoleId()) StartBuilderBar(slot);
  }

  static void Left(TVorn_BuildShip& s, MsgFieldReader& in) {
    const int32_t id = in.Id();
    const uint8_t slot = BuilderSlot(in);
    FreeBuilderBar(slot);
    // When the own role leaves, the whole screen is reset; when someone else does, only that
    // builder's slot is emptied.
    if (id == OwnRoleId()) return s.Reset();
    s.builders[slot] = ShipPartRd{};
  }

  static void Finished(TVorn_BuildShip& s, MsgFieldReader& in) {
    const int32_t id = in.Id();
    const uint8_t slot = BuilderSlot(in);
    const uint8_t durability = in.Byte();
    // A copy, because Reset and the clearing of the slot below both wipe the entry while its part
    // id is still needed.
    ShipPartRd part = s.builders[slot];
    // A hired builder's own screen ends here: the materials go and the screen is reset, without
    // storing the part in the hold.
    if (id != s.captainId && id == OwnRoleId()) {
      RemovePartMaterials(s, part.partId);
      return s.Reset();
    }
    // Built anew rather than moved over, because a builder entry's kind is its slot number. The
    // hold needs the true part kind, which MouseUp compares on an install, and the durability sent
    // by the server.
    ShipPartRd stored = s.MakePart(part.partId, durability);
    if (s.StoreInHold(stored, true) == 0) WriteClientLog("shipyard hold has no room for a finished part");
    RemovePartMaterials(s, part.partId);
    s.builders[slot] = ShipPartRd{};
  }

  static void RemovePartMaterials(const TVorn_BuildShip& s, uint16_t partId) {
    const ShipItemRecord* record = s.PartRecord(partId);
    if (!record) return;
    for (const ShipItemMaterial& m : record->materials) RemoveYardItems(m.item, m.count);
  }

  static uint8_t ShipSlot(MsgFieldReader& in) {
    const uint8_t slot = in.Byte();
    if (slot < 1 || slot > kYardShipSlots) throw RangeError("shipyard ship slot " + std::to_string(slot));
    return slot;
  }

  static void Discarded(TVorn_BuildShip& s, MsgFieldReader& in) {
    const int32_t refund = in.Int();
    const uint8_t slot = in.Byte();
    // Zero is allowed here, unlike in ShipSlot: it means the part was thrown out of the hold, and
    // is then found there by id and durability.
    if (slot > kYardShipSlots) throw RangeError("shipyard ship slot " + std::to_string(slot));
    const uint8_t partId = in.Byte();
    const uint8_t durability = in.Byte();
    if (s.IsCaptain() && wb_Role1) {
      // Added in 64 bits so that the sum cannot overflow. A result below 0 or at the ceiling is
      // not written: 5990000 plus 10000 leaves the money at 5990000.
      const int64_t money = int64_t(wb_Role1->money) + refund;
      if (money >= 0 && money < kYardMoneyCeiling) wb_Role1->SetAttribute(kYardMoneyCode, money);
    }
    if (slot != 0) {
      s.ClearShipSlot(slot);
    } else {
      s.RemoveHoldPart(partId, durability);
    }
    YardNotice("船长已成功丢弃" + s.PartName(partId));
  }

  static void Installed(TVorn_BuildShip& s, MsgFieldReader& in) {
    const uint8_t slot = ShipSlot(in);
    const uint8_t partId = in.Byte();
    const uint8_t durability = in.Byte();
    // The new part leaves the hold before the replaced one enters, so the exchange also works with
    // a full hold. The replaced part is the copy MouseUp took into heldPart, so the slot can be
    // overwritten below.
    s.RemoveHoldPart(partId, durability);
    if (s.holding) s.ReturnHeldPart();
    // Set field by field, so that the slot keeps its present mark and its kind.
    ShipPartRd& target = s.slots[slot];
    target.partId = partId;
    target.durability = durability;
    target.name = s.PartName(partId);
    target.picture = YardPartPicture(partId);
    target.count = 1;
    s.LoadSlotPictures();
    // Ends the press that MouseUp leaves standing after an install request.
    s.pressed = 0;
  }

  // The captain's screen stays open on this message; Completed is the one that closes it for
  // everybody.
  static void Ended(TVorn_BuildShip& s, MsgFieldReader&) {
    if (!s.IsCaptain()) s.Close();
  }

  static void Completed(TVorn_BuildShip& s, MsgFieldReader& in) {
    // The result only chooses the notice; the screen closes either way.
    if (in.Byte() == 1) {
      YardNotice("恭喜你建造「" + s.shipName + "」号，大功告成");
    } else {
      YardNotice("建造「" + s.shipName + "」号，尚未完成，加油！");
    }
    s.Close();
  }

  static void TakenOff(TVorn_BuildShip& s, MsgFieldReader& in) {
    const uint8_t slot = ShipSlot(in);
    const uint8_t result = in.Byte();
    // The part returned to the hold is the copy taken by MouseUp before the request. Where nobody
    // dragged it, holding is false and only the slot is emptied. Other results than 1 and 2 change
    // nothing.
    if (result == 1) {
      s.ClearShipSlot(slot);
      if (s.holding) s.ReturnHeldPart();
    } else if (result == 2) {
      YardNotice("仓库已满");
      s.holding = false;  // the part stays on the ship; no copy of it may enter the hold later
    }
  }
};

namespace {

using YardCase = void (*)(TVorn_BuildShip&, MsgFieldReader&);
struct YardRow {
  uint8_t sub;
  YardCase run;
};
// Each sub-code has one row, as HandleMessage stops at the first match. A sub-code without a row
// is ignored.
constexpr YardRow kYardRows[] = {
    {1, BuildShipMessages::Paid},      {2, BuildShipMessages::Offer},
    {3, BuildShipMessages::HireAnswer}, {4, BuildShipMessages::EnterScreen},
    {5, BuildShipMessages::Builders},  {6, BuildShipMessages::HoldList},
    {7, BuildShipMessages::Joined},    {8, BuildShipMessages::Left},
    {9, BuildShipMessages::Finished},  {10, BuildShipMessages::Discarded},
    {11, BuildShipMessages::Installed}, {12, BuildShipMessages::Ended},
    {13, BuildShipMessages::Completed}, {40, BuildShipMessages::TakenOff},
};

}  // namespace

void TVorn_BuildShip::HandleMessage(const std::string& payload) {
  if (payload.empty()) return;
  const uint8_t sub = uint8_t(payload[0]);
  for (const YardRow& row : kYardRows) {
    if (row.sub != sub) continue;
    MsgFieldReader in(std::string_view(payload).substr(1));
    // A range error ends only this message, with a log line. What the handler changed before the
    // throw stays changed.
    try {
      row.run(*this, in);
    } catch (const RangeError& error) {
      WriteClientLog("shipyard message " + std::to_string(sub) + " ended: " + error.what());
    }
    return;
  }
}

bool TVorn_BuildShip::IsCaptain() const {
  return captainId == OwnRoleId();
}

ShipPartRd TVorn_BuildShip::MakePart(uint16_t partId, uint8_t durability) const {
  ShipPartRd part;
  part.partId = partId;
  part.kind = PartKind(partId);
  part.name = PartName(partId);
  part.picture = YardPartPicture(partId);
  part.durability = durability;
  part.count = 1;
  // Also makes a ship slot exist when MarkSlots puts an installed part into one that the type's
  // layout does not name.
  part.present = 1;
  return part;
}

void TVorn_BuildShip::LoadScreenPictures() {
  // Opened once and kept through a Reset, so entering again reuses it; Close drops it.
  if (!archive_) archive_ = OpenOptionalArchive("pic\\VornBoat.mrg");
  LoadPicture(background, "bsea001");
  LoadPicture(nameBar, "bname");
  LoadPicture(compBack, "bcomp1");
  LoadPicture(emptyFrame, "Empty");
  loaded = true;
}

// With 1 each page has its first place selected; with 0 StockPart finds no part on any page.
void TVorn_BuildShip::ClearModel(int32_t pageSelection) {
  builders.fill(ShipPartRd{});
  slots.fill(ShipPartRd{});
  for (auto& page : hold) page.fill(ShipPartRd{});
  animations.fill(YardBuilderAnimation{});
  selection.fill(pageSelection);
}

// Puts the view back to its first slots and page. The scene mode and the hidden control bar set
// here are undone by both Reset and Close.
void TVorn_BuildShip::Enter() {
  firstUpper = kYardUpperFirst;
  firstLower = kYardLowerFirst;
  firstPage = 1;
  SetYardSceneMode(kYardSceneMode);
  RecreateYardDrawing();
  ShowYardControlBar(false);
  OpenYardStrip(*this);
}

void TVorn_BuildShip::MarkSlots(std::string_view entries) {
  if (shipType >= 1 && shipType <= 6) {
    const YardSlotLayout& layout = kYardSlotLayouts[shipType - 1];
    for (uint8_t slot : layout.singles)
      if (slot != 0) slots[slot].present = 1;
    for (const uint8_t* range : {layout.range1, layout.range2})
      for (int32_t slot = range[0]; range[0] != 0 && slot <= range[1]; ++slot) slots[size_t(slot)].present = 1;
  } else {
    WriteClientLog("shipyard ship type " + std::to_string(shipType) + " has no slot layout");
  }
  slots[kYardCabinSlot].present = 1;
  for (int32_t slot = 1; slot <= kYardShipSlots; ++slot) slots[size_t(slot)].kind = YardSlotKind(slot);
  // Three bytes an entry: slot, part id, durability. The bytes 5, 12, 80 put part 12 with
  // durability 80 into slot 5. An incomplete entry at the end is left out, and a slot outside
  // 1..42 drops the rest of the list.
  for (size_t at = 0; at + 3 <= entries.size(); at += 3) {
    const uint8_t slot = uint8_t(entries[at]);
    if (slot < 1 || slot > kYardShipSlots) break;
    ShipPartRd part = MakePart(uint8_t(entries[at + 1]), uint8_t(entries[at + 2]));
    slots[slot] = part;
  }
  // Set after the entries so that none of them can replace the cabin's part. The picture is given
  // by name because the id would lead to "B099".
  slots[kYardCabinSlot].partId = kYardCabinPart;
  slots[kYardCabinSlot].picture = "B070";
  LoadSlotPictures();
}

// The captain's id must be known before, or captainSlot is not set. Loads only the worker's
// picture; Builders and Joined load the part's own.
void TVorn_BuildShip::FillBuilder(uint8_t slot, int32_t id, uint16_t partId) {
  ShipPartRd& builder = builders[slot];
  if (id == captainId) captainSlot = slot;
  const std::string name = YardKnownName(id);
  // An unknown name keeps the owner the slot already had.
  if (!name.empty()) builder.owner = name;
  builder.partId = partId;
  builder.kind = slot;
  builder.name = PartName(partId);
  builder.picture = YardPartPicture(partId);
  builder.count = 1;
  builder.present = 1;
  // Parts 10..19 and 60..69 get the one worker picture, the others the second: 65 / 10 is 6.
  const int32_t group = partId / 10;
  LoadPicture(workerPictures[slot], group == 1 || group == 6 ? "P004" : "P003");
}

void TVorn_BuildShip::ClearShipSlot(int32_t slot) {
  ShipPartRd& part = slots[size_t(slot)];
  // These two describe the slot, not the part. Without them MouseUp would refuse every later part
  // for the emptied slot.
  const uint8_t present = part.present;
  const int32_t kind = part.kind;
  part = ShipPartRd{};
  part.present = present;
  part.kind = kind;
  LoadSlotPictures();
}

// Leaves the screen but keeps the instance, its archive and its pictures, so a later EnterScreen
// can fill it again. Close instead marks the instance for its caller to free.
void TVorn_BuildShip::Reset() {
  ClearModel(0);
  firstUpper = kYardUpperFirst;
  firstLower = kYardLowerFirst;
  firstPage = 1;
  CloseYardStrip();
  SetYardSceneMode(kYardLeftMode);
  ShowYardControlBar(true);
}

void TVorn_BuildShip::Close() {
  CloseYardStrip();
  archive_.reset();
  loaded = false;
  // Only a mark: the handler that called Close is still running on this instance, so it cannot be
  // freed here.
  closed = true;
  RecreateYardDrawing();
  SetYardSceneMode(kYardLeftMode);
  ShowYardControlBar(true);
}
