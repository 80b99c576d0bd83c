// Message 185: the men's states, the remembered places and the strong box with its porter.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/engine/fighter_updates.h"
#include "handlers/core/misc_messages.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/master_cases.h"
#include "handlers/families/master_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/store_lists.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/store_states.h"

namespace {

// The refusal text in case 34 spells this price out as 300万, so the two must change together.
constexpr int32_t kStrongBoxPrice = 3000000;
constexpr size_t kBoxNameBytes = 20;
constexpr uint8_t kMemoryPointList = 8;

// Records of 6 bytes up to the end of the body. Kinds 1 and 2 go to stateFlags 0 and 1, kind 3 is
// the battle mark, and kinds 4 to 10 go to numberedFlags 0 to 6; other kinds change nothing.
void ManStates(FamilyBody& body) {
  constexpr uint8_t kFirstNumbered = 4, kLastNumbered = 10, kStatusSlotOffset = 17;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t kind = body.Byte(), value = body.Byte();
    Twb_Man* man = ManOnMap(id);
    // The whole record has been read by now, so a man who is not on the map costs only his own
    // record.
    if (!man) continue;
    const bool own = id == OwnRoleId();
    if (kind == 1 || kind == 2) man->stateFlags[kind - 1] = value == 1;
    // The own man's battle flag is not taken from here.
    if (kind == 3 && !own) {
      man->battleStateFlag = value == 1;
      ApplyFighterMark(id, value);
    }
    if (kind >= kFirstNumbered && kind <= kLastNumbered) {
      man->numberedFlags[kind - kFirstNumbered] = value == 1;
      // The slot is the kind plus 17: kind 4 sets condition 21 and kind 10 sets 27. The own man
      // gets the flag above but no condition.
      if (!own) SetFighterCondition(id, value, kind + kStatusSlotOffset);
    }
  }
}

void GoToRememberedPlace(FamilyBody& body) {
  // A body under 6 bytes is dropped, although only the leading map number is used here.
  if (body.Remaining() < 6) return;
  const uint16_t map = body.Word();
  if (map == 0) return Notice("无记忆任何点");
  const std::string place = GetObjectName(map);
  // A map without a name gets a question that speaks of the last remembered point instead.
  const std::string question =
      place.empty() ? std::string("确定要传送到上一个记忆点吗？") : "确定要传送到〈" + place + "〉";
  if (OKCancelForm) OKCancelForm->Ask(2, question, OnRememberPlaceAnswer);
}

void KongFuEffect(FamilyBody& body) {
  if (body.Remaining() != 5) return;
  const int32_t id = body.Int();
  const uint8_t effect = body.Byte();
  // Effect 0 plays picture 3, and effects 1 to 3 play pictures 0 to 2. The check below keeps
  // larger values from indexing past the table.
  static constexpr uint8_t kPictures[] = {3, 0, 1, 2};
  Twb_Man* man = ManOnMap(id);
  // A man whose effect is still running keeps it; the new one is not started.
  if (!man || man->teleport.active != 0 || effect > 3) return;
  // The own man's interface takes no input until the effect ends; made modal first, so that an
  // effect that cannot start lifts it again at once.
  if (man->IsOwnMan() && MenuHandler) MenuHandler->SetModal(1, nullptr);
  PlayKongFuEffect(*man, 1, kPictures[effect]);
}

// [item:2][value:2][kind:1][count:2]
constexpr size_t kBoxRecordBytes = 7;

// One statement per field keeps the reads in wire order. The callers check for whole records
// first, so 7 bytes are there whenever the body is not at its end.
StrongBoxEntry ReadBoxRecord(FamilyBody& body) {
  StrongBoxEntry e;
  e.id = body.Word();
  e.value = body.Word();
  e.kind = body.Byte();
  e.count = body.Word();
  return e;
}

// False (logged) for a body that is not whole records: it changes nothing.
bool WholeBoxRecords(const FamilyBody& body, const char* what) {
  if (body.Remaining() % kBoxRecordBytes == 0) return true;
  WriteErrorLog(std::string("strong box ") + what + ": " + std::to_string(body.Remaining()) +
                " bytes are not whole 7-byte records");
  return false;
}

void Deposited(FamilyBody& body) {
  // Read before the record check, because these 4 bytes are not part of a record: a deposit of two
  // items is 4 + 14 bytes, and only the 14 must divide by 7.
  const int32_t money = body.Int();
  if (!WholeBoxRecords(body, "deposit")) return;
  // The value replaces the own money; it is not an amount to subtract.
  if (wb_Role1) wb_Role1->money = uint32_t(money);
  while (!body.AtEnd()) {
    const StrongBoxEntry e = ReadBoxRecord(body);
    if (wb_Role1) wb_Role1->RemoveItemCount(e.id, e.value, e.kind, 0, e.count);
  }
}

// The list keeps at most 5000 entries; the records past them are ignored (logged).
void WithdrawalList(FamilyBody& body) {
  if (!WholeBoxRecords(body, "list")) return;
  StrongBoxRecords& box = StrongBoxValues();
  box.entries.clear();
  // The old index belongs to the list just cleared, so the choice goes with it.
  box.chosenEntry = -1;
  while (!body.AtEnd() && box.entries.size() < StrongBoxRecords::kCapacity) {
    StrongBoxEntry e = ReadBoxRecord(body);
    e.name = CutText(ItemName(e.id), kBoxNameBytes);
    box.entries.push_back(std::move(e));
  }
  if (!body.AtEnd()) {
    WriteErrorLog("strong box list: " + std::to_string(body.Remaining() / kBoxRecordBytes) +
                  " records past the list's 5000 ignored");
  }
  ShowStrongBoxList();
}

void StorageFee(FamilyBody& body) {
  // Read into locals because the order in which call arguments are evaluated is not fixed in C++.
  const uint16_t item = body.Word();
  const int32_t fee = body.Int();
  Reach<ItemsPort>().StorageFeeAnswered(item, fee);
}

void Withdrawn(FamilyBody& body) {
  if (!WholeBoxRecords(body, "withdrawal")) return;
  int32_t last = 0;
  while (!body.AtEnd()) {
    const StrongBoxEntry e = ReadBoxRecord(body);
    // Items are added one unit at a time, so a record with count 3 makes three AddItem calls.
    for (int32_t k = 0; k < e.count && wb_Role1; ++k) wb_Role1->AddItem(e.id, e.value, e.kind, 0);
    last = e.count;
  }
  if (StrongBoxEntry* chosen = StrongBoxValues().Chosen()) {
    chosen->count -= last;
    if (chosen->count < 0) throw RangeError("strong box entry withdrawn below 0");
    // A used-up entry is blanked in place and not erased, so the entries behind it keep their
    // indexes. With 5 in the box, withdrawing 2 leaves 3, and withdrawing 5 blanks it.
    if (chosen->count == 0) *chosen = StrongBoxEntry{};
  }
  if (SelectionList) SelectionList->CloseList();
}

void RentDue(FamilyBody& body) {
  const int32_t fee = body.Int();
  if (!OKCancelForm) return;
  // Large enough: at three bytes a character and 11 for the longest number, the text comes to 72
  // bytes.
  char text[128];
  std::snprintf(text, sizeof text, "保险箱的月租费将到期 你是否要续缴月租费%d元", int(fee));
  OKCancelForm->Ask(fee, text, PayMonthlyRent);
}

}  // namespace

void RunStrongBoxCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 29:
      return ManStates(body);
    case 31: {
      const uint8_t result = body.Byte();
      // Results other than 1 and 2 show nothing.
      if (result == 1) Notice("已成功记忆这个地点");
      if (result == 2) Notice("无法记忆这个地点");
      return;
    }
    case 32:
      return GoToRememberedPlace(body);
    case 33:
      return KongFuEffect(body);
    case 34:
      // Exactly 3000000 is enough. Without an own role the refusal below is shown.
      if (wb_Role1 && wb_Role1->money >= uint32_t(kStrongBoxPrice))
        return Reach<ItemsPort>().ShowStrongBoxDialog();
      return Notice("你的金钱不足 申请保险箱需要300万");
    case 35:
      return Deposited(body);
    case 36:
      return WithdrawalList(body);
    case 37:
      return StorageFee(body);
    case 38:
      return Withdrawn(body);
    case 39:
      return RentDue(body);
    case 40:
      return Reach<ItemsPort>().ShowPorter();
    case 48:
      return Reach<ChatPort>().ShowChoiceList(kMemoryPointList, std::string(body.Rest()));
    default:
      return;
  }
}
