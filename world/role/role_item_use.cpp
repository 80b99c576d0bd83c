// Item use by the own role: the use request for a bag piece, with the busy marks some
// operations put on the piece first, use by item id, the pieces shown in quick-use slots, and
// studying from a book.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int16_t kComaLimit = 30;
constexpr size_t kComaCondition = 9;
constexpr uint8_t kBusyMark = 0x11;
constexpr uint8_t kUsedUpState = 0xFF;
constexpr uint8_t kUseMode = 1;

constexpr int32_t kStudyCursorSlot = 15;
constexpr const char kStudyCursor[] = "cursor\\cur29_02.ani";

void RoleNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// A RangeError from GetCarryWeight becomes 65535 here, so a caller gets a number instead of an
// exception.
int32_t CarryCapacityOf(const Twb_Role& role) {
  try {
    return role.GetCarryWeight();
  } catch (const RangeError&) {
    return UINT16_MAX;
  }
}

void Twb_Role::UseBagItem(int32_t operation, int32_t slot, int32_t number) {
  // The limit itself still passes: a condition value of 30 goes on, 31 is refused with the notice.
  if (conditions[kComaCondition] > kComaLimit) return RoleNotice("昏迷中......");
  int32_t bag = 0;
  // The operation picks the bag: 1 and 5 take bag 1, 3 and 7 bag 3, 4 and 8 bag 4. Any other code,
  // 2 and 6 included, ends the call silently.
  switch (operation) {
    case 1:
    case 5:
      bag = 1;
      break;
    case 3:
    case 7:
      bag = 3;
      break;
    case 4:
    case 8:
      bag = 4;
      break;
    default:
      return;
  }
  if (slot < 0 || slot >= kBagSlots) return;
  // This has to be a reference, because the marks below are written into the role's own bag.
  ItemSlot& piece = bags[size_t(bag)][size_t(slot)];
  // Operations 1 and 4 add the busy bits to the state already there, 5 and 8 replace the whole
  // state, and 3 and 7 leave it alone.
  if (operation == 1 || operation == 4) piece.state |= kBusyMark;
  if (operation == 5 || operation == 8) piece.state = kUsedUpState;
  if (!RoleSender()) return;
  try {
    RoleSender()->SendUseItem(piece.id, piece.value, piece.variant, kUseMode,
                              operation == 7 ? number : 0);
  } catch (const RangeError& error) {  // a negative number: the request builder sends nothing
    WriteClientLog(std::string("Twb_Role.UseBagItem: ") + error.what());
  }
}

void Twb_Role::StudyBook(uint16_t id, uint16_t slot, uint16_t count) {
  // The request carries the count in one byte, so a larger one is refused before the cast below
  // could wrap it.
  if (count > 255) throw RangeError("Twb_Role.StudyBook: count above 255");
  bool studyCursor = true;
  switch (id) {
    case 35041:
      if (shen < 15) return RoleNotice("神不足");
      if (literacy > 50) return RoleNotice("此书已阅读完毕");
      break;
    case 35048:
      if (shen < 20) return RoleNotice("神不足");
      if (baleful <= 0) return RoleNotice("煞气已除");
      break;
    case 35052:
      if (jing < 20) return RoleNotice("精不足");
      if (shen < 20) return RoleNotice("神不足");
      if (studyPoints < 1) return RoleNotice("学习点数不足");
      if (!CheckSkillLevel(1007, 30, 1)) return RoleNotice("武功等级过高，无法再练");
      studyCursor = false;
      break;
    default: {
      if (skillCount >= 50) return RoleNotice("可以学习的特殊武功已经满了");
      // Insight lowers the cost by half its value: 30 gives 20 - 15 = 5. From 38 on the formula
      // gives 1 or less, and the separate test against 2 becomes the floor.
      const int32_t needed = 20 - insight / 2;
      if (shen < needed || shen < 2) return RoleNotice("神不足");
      slot = 0;
      count = 0;
      studyCursor = false;
    }
  }
  if (auto* sender = WorkSender()) sender->SendReadBook(id, slot, uint8_t(count));
  // Books 35041 and 35048 are the ones that still have studyCursor set here.
  if (studyCursor && Cursor) {
    Cursor->LoadCursorFile(0, kStudyCursorSlot, kStudyCursor);
    Cursor->TimedStart = wb_NowTime;
  }
}

bool Twb_Role::UseItemById(int32_t kind, uint16_t id) {
  if (kind < 1 || kind > 3) return false;
  for (const int32_t bag : {3, 4}) {
    // Kind 1 searches bag 3 alone, kind 2 bag 4 alone, and kind 3 both, with bag 3 first.
    if ((kind == 1 && bag == 4) || (kind == 2 && bag == 3)) continue;
    const auto& slots = bags[size_t(bag)];
    const auto found =
        std::find_if(slots.begin(), slots.end(), [id](const ItemSlot& s) { return s.id == id; });
    if (found == slots.end()) continue;
    // Operation 4 puts the busy mark on the piece, operation 3 does not. The result is true once a
    // piece is found, even if UseBagItem then refuses it.
    UseBagItem(bag == 3 ? 3 : 4, int32_t(found - slots.begin()), 0);
    return true;
  }
  return false;
}

uint16_t Twb_Role::CountQuickSlotPieces(uint16_t id) const {
  const int32_t bag = ItemBagOf(id);
  if (bag < 1 || bag > 4) return 0;
  // Slots are counted, not amounts, and a piece whose state bits differ from kShownState is left
  // out.
  return uint16_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [id](const ItemSlot& s) {
    return s.id == id && StateBits(s) == kShownState;
  }));
}

uint16_t Twb_Role::CountQuickSlotPiecesEx(uint16_t id, uint16_t value, uint8_t variant) const {
  const int32_t bag = ItemBagOf(id);
  if (bag < 1 || bag > 4) return 0;
  return uint16_t(std::count_if(UsedBegin(bag), UsedEnd(bag), [&](const ItemSlot& s) {
    return s.id == id && s.value == value && s.variant == variant && StateBits(s) == kShownState;
  }));
}
