// The stored-items list of the storage boxes, the flag sets and daily data of the card
// collection and the events, and the choice lists the server opens with its own text.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "net/byte_helpers.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "windows/items/box_store_list.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

// A limit in bytes, not characters, applied to the looked-up name when the list is built.
constexpr size_t kItemNameBytes = 20;

// One record layout serves the list, the withdrawal and the update. The name is not on the wire
// and stays empty here; ShowStoreList looks it up by id.
BoxStoredItem ReadStoredItem(FamilyBody& body) {
  BoxStoredItem item;
  item.id = body.Word();
  item.value = body.Word();
  item.kind = body.Byte();
  item.count = body.Word();
  return item;
}

void ShowStoreList(FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  // An empty body is valid: it gives kind 0 and an empty list.
  const uint8_t boxKind = body.AtEnd() ? 0 : body.Byte();
  std::vector<BoxStoredItem>& list = family.boxStoreList;
  list.clear();
  family.storeBoxKind = boxKind;
  while (!body.AtEnd()) {
    // Tested before the next record is read, so a full list throws only if more bytes follow. The
    // entries already inserted stay.
    if (list.size() == RaceFamilyState::kStoredItems) throw RangeError("a 101st stored item");
    BoxStoredItem item = ReadStoredItem(body);
    item.name = ItemName(item.id).substr(0, kItemNameBytes);
    // Before the first greater id: equal ids stay in arrival order.
    const auto at = std::ranges::upper_bound(list, item.id, {}, &BoxStoredItem::id);
    // The list is therefore sorted by id: after 5 and 9, another 5 lands at index 1. A player's
    // choice counts positions in this order, so ShowWithdrawn depends on it.
    list.insert(at, std::move(item));
  }
  // The list is the server's even when its header names no box.
  if (boxKind > 2) throw RangeError("box kind " + std::to_string(boxKind));
  Reach<ItemsPort>().ShowBoxStoreList(boxKind, list);
}

void ShowWithdrawn(FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  // The leading byte is read only to reach the first record; its value is not used.
  body.Byte();
  int32_t lastCount = -1;
  while (!body.AtEnd()) {
    const BoxStoredItem record = ReadStoredItem(body);
    // The choice counts from 1 and 0 means none, so choice 3 is element 2. The name in the notice
    // comes from the chosen entry, not from the record's id.
    const int32_t selected = BoxStoreTakes ? BoxStoreTakes->choice : 0;
    const std::string name = selected >= 1 && size_t(selected) <= family.boxStoreList.size()
                                 ? family.boxStoreList[size_t(selected - 1)].name
                                 : std::string();
    if (wb_Role1) {
      // AddItem is called once per unit, so a count of 3 makes three calls.
      for (int32_t i = 0; i < record.count; ++i)
        wb_Role1->AddItem(record.id, record.value, record.kind, 0);
    }
    RaceLine("已成功提领出:" + name + "x " + std::to_string(record.count));
    lastCount = record.count;
  }
  // -1 means that no record came, which differs from a record with count 0; without one there is
  // nothing to deduct.
  if (lastCount < 0) return;
  const int32_t selected = BoxStoreTakes ? BoxStoreTakes->choice : 0;
  if (selected < 1 || size_t(selected) > family.boxStoreList.size())
    throw RangeError("withdrawn from no selected entry");
  BoxStoredItem& entry = family.boxStoreList[size_t(selected - 1)];
  // Without this check the subtraction would wrap in the cast: 2 minus 3 would be stored as 65535.
  if (entry.count < lastCount) throw RangeError("more withdrawn than stored");
  entry.count = uint16_t(entry.count - lastCount);
  // An entry that falls to 0 stays in the list, so the positions of the others do not shift; only
  // this count leaves it out.
  int32_t listed = 0;
  for (const BoxStoredItem& item : family.boxStoreList)
    if (item.count > 0) ++listed;
  Reach<ItemsPort>().RewriteBoxStoreLine(selected, entry, listed);
}

void UpdateStore(FamilyBody& body) {
  body.Byte();
  while (!body.AtEnd()) {
    const BoxStoredItem record = ReadStoredItem(body);
    if (wb_Role1) wb_Role1->RemoveItemCount(record.id, record.value, record.kind, 0, record.count);
  }
}

// The kinds whose case cuts a block straight from the text. This must agree with the TakeBlock
// cases in RaceFlagSets, since these kinds skip the step there that replaces the text with the
// unread fields.
bool IsBlockKind(uint8_t kind) {
  return kind == 46 || kind == 48 || kind == 52 || kind == 54 || kind == 57;
}

// The length follows from the array type, so resizing an array also changes how many bytes its
// message takes.
template <size_t N>
void TakeBlock(std::string& rest, std::array<uint8_t, N>& block) {
  TakeBytes(rest, block.data(), int32_t(N));
}

}  // namespace

void RaceChoiceList(uint8_t sub, FamilyBody& body) {
  // 97 gives kind 1, 114 gives 15, 153 gives 19, and another sub-code falls to 46.
  const uint8_t kind = sub == 97 ? 1 : sub == 114 ? 15 : sub == 153 ? 19 : 46;
  Reach<ChatPort>().ShowChoiceList(kind, std::string(body.Rest()));
}

void RaceFlagSets(uint8_t, FamilyBody& body) {
  RaceFamilyState& family = RaceFamily();
  std::string rest(body.Rest());
  // The kind is only looked at here. Outside 46 to 60 the text goes on to the choice list whole,
  // with this byte still in front.
  const uint8_t kind = rest.empty() ? 0 : uint8_t(rest[0]);
  if (kind >= 46 && kind <= 60) {
    rest.erase(0, 1);
    FamilyBody fields(rest);
    switch (kind) {
      case 46:
        TakeBlock(rest, family.eventFlags.bytes);
        break;
      case 47: {
        // Read in its own statement because C++ does not fix the order in which call arguments are
        // evaluated, and the flag number precedes its value.
        const uint16_t flag = fields.Word();
        SetEventFlag(flag, fields.Byte() != 0);
        break;
      }
      case 48: {
        std::array<uint8_t, 15> block{};
        TakeBlock(rest, block);
        // Five records of three bytes: one byte, then a word with its low byte first, so 0x2C 0x01
        // gives 300.
        for (size_t i = 0; i < family.dailyRecords.size(); ++i)
          family.dailyRecords[i] = {block[i * 3],
                                    uint16_t(block[i * 3 + 1] | block[i * 3 + 2] << 8)};
        break;
      }
      case 49: {
        const uint8_t record = fields.Byte();
        // Returning instead of breaking also skips the choice list at the end of the function.
        if (record == 0 || record > 5) return;
        const uint8_t byte = fields.Byte();
        // Braces evaluate from left to right, and the byte was read above, so the word is the last
        // field taken.
        family.dailyRecords[record - 1] = {byte, fields.Word()};
        break;
      }
      case 50:
        if (fields.Byte() == 1) RaceLine("你已经拿过了!!");
        break;
      case 51:
        for (int32_t flag = 1; flag <= 32; ++flag) SetEventFlag(flag, false);
        break;
      case 52:
        TakeBlock(rest, family.cards.bytes);
        break;
      case 53:
        SetCard(fields.Word(), true);
        break;
      case 54:
        TakeBlock(rest, family.cardSets.bytes);
        break;
      case 55:
        SetCardSetClaimed(fields.Word(), true);
        break;
      case 56:
        if (fields.Byte() == 0) RaceLine("领取成功");
        break;
      case 57:
        TakeBlock(rest, family.dailyBlock);
        break;
      case 58:
        Reach<TradePort>().ShowLabaResult(fields.Word());
        break;
      case 59:
        if (fields.Byte() == 0) RaceLine("使用成功");
        break;
      case 60:
        // The tick count records when the date arrived. The date itself stays in the text that
        // goes to the choice list.
        family.dateStampTime = platform::GetTickCount();
        family.dateStamp = fields.Real();
        break;
      default:
        break;
    }
    // The blocks were taken from the text; the fields read go too, except the date's.
    if (!IsBlockKind(kind) && kind != 60) {
      // The fields were built on this text, so what they left unread is copied out before the text
      // is replaced.
      std::string left(fields.Rest());
      rest = std::move(left);
    }
  }
  Reach<ChatPort>().ShowChoiceList(kind, rest);
}

void RaceStore(uint8_t sub, FamilyBody& body) {
  if (sub == 177) return ShowStoreList(body);
  if (sub == 178) return ShowWithdrawn(body);
  UpdateStore(body);
}
