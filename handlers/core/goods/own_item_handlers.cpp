/*
 * Applies the server's messages on the own role's items, equipment, money and attributes to
 * wb_Role1, and from there to the man on the map, the windows and the chat. Fields are read from
 * the payload at fixed offsets, and messages that are lists go through ForEachRecord, which
 * applies each record before it reads the next. Five bytes, read by ItemKeyAt, name an item in all
 * of them. The role may be absent, so each write to it is guarded, directly or through
 * IsOwnRoleId.
 */
#include "handlers/core/goods/own_item_handlers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/work_supplies.h"
#include "net/byte_helpers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr size_t kItemKeySize = 5;  // [id:2][value:2][variant:1]
// HandleItemUsed looks for a used piece in this state first and only then among the free ones.
constexpr uint8_t kUsedPieceState = 17;
constexpr uint8_t kRefusedPutOnSlot = 255;
// For another man this code clears all effects; for the own role it is the first code that goes to
// ApplyUnequipCode.
constexpr uint8_t kAllEquipEffectsCode = 10;
constexpr uint8_t kBaseWalkSpeed = 20;

ItemKey ItemKeyAt(std::string_view payload, size_t at) {
  return {U16At(payload, at), U16At(payload, at + 2), ByteAt(payload, at + 4)};
}

// A 32-bit amount, which must not be negative.
uint32_t OwnAmountAt(std::string_view payload, size_t at) {
  return uint32_t(IdAt(payload, at));
}

// The 5-byte value: a flag byte, then four bytes signed (flag 0) or unsigned.
int64_t FlaggedValueAt(std::string_view payload, size_t at) {
  // The result is 64 bits wide because an unsigned value may reach 4294967295, beyond a signed
  // 32-bit number.
  return SignedLongFromBytes(Slice(payload, at, 5));
}

void OwnItemNotice(const std::string& text, int32_t colour = 0) {
  Reach<ChatPort>().AddNotice(text, colour);
}

// False without a role, so a caller that gets true may use wb_Role1 without a check of its own.
bool IsOwnRoleId(int32_t id) {
  return wb_Role1 && id == wb_Role1->roleId;
}

// Whole records of `size` bytes from `at` on, each applied as it is read; a cut last record
// fails at its first missing field.
template <class Apply>
void ForEachRecord(std::string_view payload, size_t at, size_t size, Apply apply) {
  // With 14 bytes, a start of 4 and a size of 6, the record at 4 is applied and the one at 10
  // fails for lack of two bytes. What the first record changed stays changed.
  for (; at < payload.size(); at += size) apply(at);
}

// The markers of the timed items of kind 27.
bool HasTimedItemMarker(uint16_t id) {
  return id >= 37001 && id <= 37006;
}

bool IsAutoWorkTool(uint16_t id) {
  static constexpr uint16_t kTools[] = {45001, 45007, 45010, 45401, 45403, 45421, 45423};
  return std::find(std::begin(kTools), std::end(kTools), id) != std::end(kTools);
}

// The weapons whose attribute may ask for an art.
constexpr IdRange kArtAttributeWeapons[] = {{18120, 18124}, {11180, 11184}, {14095, 14099},
                                            {12181, 12185}, {15119, 15123}, {13105, 13109}};

void AddFreeItemPiece(const ItemKey& key) {
  if (wb_Role1) wb_Role1->AddItem(key.id, key.value, key.variant, 0);
}

// A loss keeps its minus sign, as in -30; a gain is written without a plus.
std::string SignedGainText(int64_t value) {
  return std::to_string(value);
}

// Message 176's window kinds: the window's mode and option (-1: left as it is).
struct PillWindowKind {
  uint8_t kind, mode;
  int8_t option;
};
// No kind is both here and in kPillResults, so HandleRebirthPill can search the two tables one
// after the other.
constexpr PillWindowKind kPillWindows[] = {{1, 1, -1}, {4, 2, -1},   {5, 5, 1},    {7, 3, 0},
                                           {9, 4, 0},  {11, 6, 1},   {13, 7, 1},   {15, 8, -1},
                                           {17, 9, 1}, {19, 10, -1}, {21, 11, -1}, {23, 12, -1}};

// Message 176's result kinds: the notices of results 1 to 4 (nullptr none, "" closes silently)
// and whether results 4, 0 and beyond close the window.
struct PillResultKind {
  uint8_t kind;
  const char* first;
  const char* fourth;
  bool closesLater;
  // The second and third texts stand last with defaults, so a row can leave them out; only kind 25
  // brings its own.
  const char* second = "您所设定的属性值不符合规定";
  const char* third = "设定属性成功";
};
constexpr PillResultKind kPillResults[] = {
    {2, "您已经使用过脱胎换骨丹", nullptr, false},
    {3, "您已经使用过易筋洗髓丹", nullptr, false},
    {6, "吃红蛋的数量太多", "", true},
    {8, "一生最多吃10颗", "", true},
    {10, "使用超过次数", "", true},
    {12, "使用超过次数", "", true},
    {14, "使用超过次数", "", true},
    {18, "使用超过次数", "", true},
    {20, "使用超过次数", "", true},
    {16, "", "", true},
    {22, "", "", true},
    {24, "", "", true},
    {25, "已使用过完美属性丹", "已佩戴用于属性的装备，无法使用此物品", true,
     "已拥有基本武功，无法使用此物品", "初始属性错误，不能使用"},
};

}  // namespace

void HandleItemUsed(const std::string& payload) {
  const ItemKey key = ItemKeyAt(payload, 0);
  const uint8_t n = ByteAt(payload, kItemKeySize);
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const uint8_t kind = ItemKindOf(key.id);
  // For this kind a count of 0 means that a piece is added to the free items instead of being
  // taken.
  if (kind == 18 && n == 0) AddFreeItemPiece(key);
  for (int i = 0; i < n; ++i) {
    // Each piece is looked for on its own. With n = 3 and two pieces in the used state, those two
    // go first and the third comes from the free items.
    if (!role.RemoveItem(key.id, key.value, key.variant, kUsedPieceState)) {
      role.RemoveItem(key.id, key.value, key.variant, 0);
    }
  }
  Twb_Man* own = GetOwnMan();
  if (kind == 27 && own && HasTimedItemMarker(key.id)) own->SetTimedMarkByItem(key.id);
  const AdvancedSkillState* skill = Reach<SkillsPort>().State();
  // The rest tops up supplies, which applies only while the own man has status 3 to 5 and
  // automatic work is on. It follows the removal above, so the used piece is already gone.
  if (!own || own->status < 3 || own->status > 5 || !skill || skill->autoWorkKind == 0) return;
  if (key.id == kWorkFood) TopUpWorkFood();
  if (IsAutoWorkTool(key.id)) TopUpStateTool(own->status);
}

void HandleEquipWorn(const std::string& payload) {
  const int32_t manId = IdAt(payload, 0);
  const bool own = IsOwnRoleId(manId);
  // Each record is a slot byte and an item key, six bytes.
  ForEachRecord(payload, 4, 1 + kItemKeySize, [&](size_t at) {
    const uint8_t slot = ByteAt(payload, at);
    const ItemKey key = ItemKeyAt(payload, at + 1);
    // The server refused to put the item on: the own role takes back its pending change, and for
    // another man nothing happens. The return ends only this record, not the message.
    if (slot == kRefusedPutOnSlot) {
      if (own) wb_Role1->RevertPendingEquip(key.id, key.value, key.variant);
      return;
    }
    if (own) {
      // A contest uniform is put on directly, while other items confirm a change that is already
      // pending.
      if (Twb_Role::IsContestUniform(key.id)) {
        wb_Role1->WearItem(key.id, key.value, slot, key.variant);
      } else {
        wb_Role1->ConfirmWornItem(slot, key.id, key.value, key.variant);
      }
    }
    // The man may be missing from the map; the role's own equipment has been updated by then all
    // the same.
    Twb_Man* man = own ? GetOwnMan() : ManManager ? ManManager->GetManById(manId) : nullptr;
    if (man) man->SetManEquipEffect(slot, key.id, key.value, key.variant);
    if (own && InRanges(kArtAttributeWeapons, key.id)) AskWeaponArtIfUnset();
  });
}

void HandleEquipRemoved(const std::string& payload) {
  const int32_t manId = IdAt(payload, 0);
  if (IsOwnRoleId(manId)) {
    ForEachRecord(payload, 4, 1, [&](size_t at) {
      const uint8_t code = ByteAt(payload, at);
      // Codes 0 to 9 are slots, confirmed as taken off and cleared from the man's look. From 10 on
      // the code goes to the role whole, and the lines below are skipped for this record.
      if (code >= kAllEquipEffectsCode) return wb_Role1->ApplyUnequipCode(code);
      wb_Role1->ConfirmTakeOff(code);
      if (Twb_Man* own = GetOwnMan()) own->ClearManEquipEffect(code);
    });
    return;
  }
  Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr;
  if (!man) return;
  ForEachRecord(payload, 4, 1, [&](size_t at) {
    const uint8_t code = ByteAt(payload, at);
    if (code == kAllEquipEffectsCode) return man->ClearAllManEquipEffects();
    // Codes from 21 on name a slot plus 20, so 25 clears slot 5, while 20 is used as it stands.
    man->ClearManEquipEffect(code < 21 ? code : code - 20);
  });
}

void HandleItemsReceived(const std::string& payload) {
  constexpr size_t kHeadSize = 9;
  // The result is not used; the call is there for its length check. A payload under nine bytes
  // would otherwise run the loop zero times and pass unnoticed.
  Slice(payload, 0, kHeadSize);
  ForEachRecord(payload, kHeadSize, kItemKeySize,
                [&](size_t at) { AddFreeItemPiece(ItemKeyAt(payload, at)); });
}

void HandleWorkItemGained(const std::string& payload) {
  const ItemKey key = ItemKeyAt(payload, 0);
  AddFreeItemPiece(key);
  OwnItemNotice("获得打工物品" + ItemName(key.id));
}

void HandleWorkItemGained2(const std::string& payload) {
  const ItemKey key = ItemKeyAt(payload, 0);
  // Read before the item is added, so a message cut off here changes nothing. The amount is the
  // new total and replaces the role's money.
  const uint32_t money = OwnAmountAt(payload, kItemKeySize);
  AddFreeItemPiece(key);
  if (wb_Role1) wb_Role1->money = money;
  if (Reach<TradePort>().JobOpen(DeliveryJob::kEscort))
    Reach<TradePort>().FreeJob(DeliveryJob::kEscort);
  OwnItemNotice("获得打工物品" + ItemName(key.id));
}

void HandleItemsCollected(const std::string& payload) {
  ForEachRecord(payload, 0, kItemKeySize,
                [&](size_t at) { AddFreeItemPiece(ItemKeyAt(payload, at)); });
  OwnItemNotice("您已成功领取物品");
}

void HandleRewards(const std::string& payload) {
  const uint32_t money = OwnAmountAt(payload, 0);
  const uint32_t worldExp = OwnAmountAt(payload, 4);
  const uint32_t fame = OwnAmountAt(payload, 8);
  Reach<EventsPort>().HideTalkForm();
  for (const DeliveryJob job : {DeliveryJob::kEscort, DeliveryJob::kPost}) {
    if (!Reach<TradePort>().JobOpen(job)) continue;
    // The consigned item has to be fetched before FreeJob ends the job it belongs to.
    const ItemKey consigned = Reach<TradePort>().ConsignedItem(job);
    if (wb_Role1) wb_Role1->RemoveItem(consigned.id, consigned.value, consigned.variant, 0);
    Reach<TradePort>().FreeJob(job);
  }
  // Open jobs are closed above even when there is no role to reward.
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // The gain below is unsigned, so a smaller total would wrap to a huge number. With 900 held and
  // 1000 reported the gain is 100.
  if (money < role.money) throw RangeError("message 72: less money than the role holds");
  const uint32_t gain = money - role.money;
  role.money = money;
  OwnItemNotice("获得金钱" + std::to_string(gain));
  // Experience and fame may fall, so their difference is signed. Both old values are still needed
  // for the notices, which is why the new ones are stored last.
  OwnItemNotice("获得江湖历练" + SignedGainText(int64_t(worldExp) - role.worldExp));
  OwnItemNotice("获得名声" + SignedGainText(int64_t(fame) - role.fame));
  role.fame = fame;
  role.worldExp = worldExp;
}

// All four fields are read before the role is touched, so a short message does not leave it half
// updated.
void HandleRoleNumbers(const std::string& payload) {
  const uint16_t jingMax = U16At(payload, 0);
  const int32_t qiMax = IdAt(payload, 2);
  const uint16_t shenMax = U16At(payload, 6);
  const uint8_t attr251 = ByteAt(payload, 8);
  if (!wb_Role1) return;
  wb_Role1->jingMax = jingMax;
  wb_Role1->qiMax = qiMax;
  wb_Role1->shenMax = shenMax;
  wb_Role1->attr251 = attr251;
}

void HandleRoleValues114(const std::string& payload) {
  // A record is a code, an index and a five-byte value, seven bytes in all.
  ForEachRecord(payload, 0, 7, [&](size_t at) {
    const uint8_t code = ByteAt(payload, at), index = ByteAt(payload, at + 1);
    const int64_t value = FlaggedValueAt(payload, at + 2);
    if (wb_Role1) wb_Role1->SetIndexedAttribute(code, index, value);
  });
}

void HandleRoleValues118(const std::string& payload) {
  // One byte longer than in message 114: a field byte stands before the value here, though
  // SetSkillAttribute takes it after the value.
  ForEachRecord(payload, 0, 8, [&](size_t at) {
    const uint8_t code = ByteAt(payload, at), index = ByteAt(payload, at + 1);
    const uint8_t field = ByteAt(payload, at + 2);
    const int64_t value = FlaggedValueAt(payload, at + 3);
    if (wb_Role1) wb_Role1->SetSkillAttribute(code, index, value, field);
  });
}

void HandleRoleValues123(const std::string& payload) {
  // The shortest form, a code and a value without an index.
  ForEachRecord(payload, 0, 6, [&](size_t at) {
    const uint8_t code = ByteAt(payload, at);
    const int64_t value = FlaggedValueAt(payload, at + 1);
    if (wb_Role1) wb_Role1->SetAttribute(code, value);
  });
}

void HandleRoleValue128(const std::string& payload) {
  const uint16_t skill = U16At(payload, 0), level = U16At(payload, 2);
  const int32_t experience = IdAt(payload, 4);
  if (wb_Role1) wb_Role1->SetSkill(skill, level, experience);
}

void HandleEquipWear(const std::string& payload) {
  const ItemKey key = ItemKeyAt(payload, 0);
  const uint8_t durability = ByteAt(payload, kItemKeySize);
  if (wb_Role1) wb_Role1->WearDownItem(key.id, key.value, key.variant, durability);
}

void HandleRoleBlock159(const std::string& payload) {
  // The payload goes on undivided; its layout is known only to ReadAttributeRecord.
  if (wb_Role1) wb_Role1->ReadAttributeRecord(payload);
}

void HandleItemEffect(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  // A case that ends in break reaches UpdateConditionLook after the switch, as does an unknown
  // kind. Kinds 4 to 6 return and skip it.
  switch (kind) {
    case 1:
      if (wb_Role1) wb_Role1->effectMark = 1;
      OwnItemNotice("使用守护者之烟");
      break;
    case 2:
      if (wb_Role1) wb_Role1->effectMark = 0;
      OwnItemNotice("守护者之烟失效了");
      break;
    case 3:
      if (StageTables) StageTables->inContest = true;
      break;
    case 4:
      return;
    case 5:
    case 6: {
      const int32_t manId = IdAt(payload, 1);
      const uint8_t speed = ByteAt(payload, 5);
      // Only kind 5 on the own role brings a notice: above 20 the effect has begun, at exactly 20
      // it has ended, and below 20 nothing is said. The speed itself is set for whichever man the
      // id names.
      if (kind == 5 && IsOwnRoleId(manId)) {
        if (speed > kBaseWalkSpeed) OwnItemNotice("你感到身轻如燕...", 1);
        if (speed == kBaseWalkSpeed) OwnItemNotice("轻功效果已结束", 1);
      }
      if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr) {
        man->UpdateWalkTime();
        man->SetSpeed(speed);
      }
      return;
    }
    default:
      break;
  }
  if (wb_Role1 && GetOwnMan()) wb_Role1->UpdateConditionLook();
}

// A kind from kPillWindows opens the window and fills it; one from kPillResults reports how the
// use went and may close it. A kind in neither table does nothing.
void HandleRebirthPill(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  for (const PillWindowKind& w : kPillWindows) {
    if (w.kind != kind) continue;
    Reach<SkillsPort>().OpenPillWindow();
    // Bytes 1 to 7 of the payload become values 0 to 6.
    for (int32_t i = 0; i < 7; ++i)
      Reach<SkillsPort>().SetPillValue(i, ByteAt(payload, 1 + size_t(i)));
    Reach<SkillsPort>().SetPillMode(w.mode);
    if (w.option >= 0) Reach<SkillsPort>().SetPillOption(uint8_t(w.option));
    return;
  }
  for (const PillResultKind& k : kPillResults) {
    if (k.kind != kind) continue;
    const uint8_t result = ByteAt(payload, 1);
    // In the order of results 1 to 4, so result 3 is texts[2].
    const char* texts[] = {k.first, k.second, k.third, k.fourth};
    // Results outside 1 to 4 (0 among them) close only where later results close.
    const char* text = result >= 1 && result <= 4 ? texts[result - 1]
                       : k.closesLater            ? ""
                                                  : nullptr;
    // No text and an empty text differ: for kind 2, result 4 has none and the window stays open,
    // while for kind 6, result 0 gives an empty one, which closes the window without a notice.
    if (!text) return;
    if (*text) OwnItemNotice(text);
    Reach<SkillsPort>().ClosePillWindow();
    return;
  }
}
