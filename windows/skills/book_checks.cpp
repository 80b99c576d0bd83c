// The inventory window's skill-book checks: the two requirement chains of the books that teach
// a skill's higher grades, the school manuals' check, and the violet-oil answer that waives the
// learning points of the first chain.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/item_form.h"
#include "windows/items/use/use_piece.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

constexpr int32_t kBookACursorSlot = 65, kBookBCursorSlot = 67;
constexpr const char kBookCursor[] = "cursor\\cur50_02.ani";
constexpr uint16_t kVioletOil = 28408;
constexpr uint8_t kBookState = 7;

// The basic skills the books ask for, with their refusals, in the order they are checked.
struct BasicNeed {
  size_t skill;
  const char* refusal;
};
constexpr std::array<BasicNeed, 4> kBookBasicNeeds = {{{5, "基本内功等级不足"},
                                                       {7, "基本轻功等级不足"},
                                                       {13, "拆招卸力等级不足"},
                                                       {12, "闪躲踪跃等级不足"}}};

// The school each school manual belongs to.
struct SchoolManual {
  uint16_t item;
  uint16_t school;
};
constexpr SchoolManual kSchoolManuals[] = {{33542, 27}, {33617, 14}, {33781, 13}, {58184, 10},
                                           {58185, 11}, {58186, 12}, {58187, 15}, {58188, 23},
                                           {58189, 25}, {58190, 19}, {58191, 32}, {58192, 36},
                                           {58193, 33}, {58194, 26}, {64806, 21}, {64807, 22}};

// Returns true in every case, so that a check can read "condition && BookRefuses(text)": the
// notice appears just when the condition holds, and the caller then returns false.
bool BookRefuses(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
  return true;
}

const char* BasicRefusal(const Twb_Role& role) {
  for (const BasicNeed& need : kBookBasicNeeds) {
    // Each need is level 100. The first shortfall in table order is returned, not told, so the
    // callers decide when it comes up.
    if (role.basicSkills[need.skill].level <= 99) return need.refusal;
  }
  return nullptr;
}

// True means refused and already told.
bool SkillTooLow(const Twb_Role& role, uint16_t skill, int32_t level) {
  if (role.CheckSkillLevel(skill, level, 2)) return false;
  const std::string text = Reach<SkillsPort>().ArtName(skill) + "等级不足";
  Reach<ChatPort>().AddNotice(text, 0);
  return true;
}

bool OilAccepted() {
  return OKCancelForm && OKCancelForm->BookOilAccepted;
}

// Jing and shen are spent and the cursor waits for the book's target.
void StartBookCursor(Twb_Role& role, int32_t slot) {
  // Reached after the last check of either chain, so a refused book costs no jing or shen. Both
  // chains ask for full jing and shen, so another book has to wait until they are restored.
  role.jing = 0;
  role.shen = 0;
  if (Cursor) Cursor->LoadCursorFile(0, slot, kBookCursor);
}

}  // namespace

// The first failing check ends the chain and is the one told. The limits come to 10,000,000 combat
// experience, 65200 learning points, maxima of 888 for jing and shen and 8888 for qi, and school
// skill 100.
bool Twb_ItemForm::CheckBookA(uint16_t skill) {
  if (!wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  // Worked out early but told in its place, after the checks for full jing and shen.
  const char* basic = BasicRefusal(role);
  if (SkillTooLow(role, skill, 1)) return false;
  if (role.combatExp <= 9999999 && BookRefuses("实战不足")) return false;
  // Accepted violet oil lifts this one limit; the other checks still hold.
  if (role.studyPoints < 65200 && !OilAccepted() && BookRefuses("学点不足")) return false;
  if (role.jingMax <= 887 && BookRefuses("精最大值不够喔")) return false;
  if (role.qiMax <= 8887 && BookRefuses("气最大值不够喔")) return false;
  if (role.shenMax <= 887 && BookRefuses("神最大值不够喔")) return false;
  if (role.jing < role.jingMax && BookRefuses("精需要全满")) return false;
  if (role.shen < role.shenMax && BookRefuses("神需要全满")) return false;
  if (basic && BookRefuses(basic)) return false;
  if (role.schoolSkill <= 99 && BookRefuses("门派技能等级不足")) return false;
  StartBookCursor(role, kBookACursorSlot);
  return true;
}

// Asks for the skill at level 100 where the first chain asks for 1, for half its combat experience
// (5,000,000) and for a lifelong NPC school. The 65200 points cannot be waived here.
bool Twb_ItemForm::CheckBookB(uint16_t skill) {
  if (!wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  const char* basic = BasicRefusal(role);
  if (role.lifelongNpcSchool == 0 && BookRefuses("你不是NPC门派终身制人员")) return false;
  if (SkillTooLow(role, skill, 100)) return false;
  if (role.schoolSkill <= 99 && BookRefuses("门派技能等级不足")) return false;
  if (role.combatExp <= 4999999 && BookRefuses("实战经验不足")) return false;
  if (role.studyPoints <= 65199 && BookRefuses("学点不足")) return false;
  if (basic && BookRefuses(basic)) return false;
  if (role.jing < role.jingMax && BookRefuses("精需要全满")) return false;
  if (role.shen < role.shenMax && BookRefuses("神需要全满")) return false;
  StartBookCursor(role, kBookBCursorSlot);
  return true;
}

bool Twb_ItemForm::CheckSchoolManual(uint16_t id) {
  const auto* manual = std::find_if(std::begin(kSchoolManuals), std::end(kSchoolManuals),
                                    [id](const SchoolManual& m) { return m.item == id; });
  // The end test comes first because manual may be read only when an entry was found. Item 33542,
  // for example, passes for school 27 alone.
  if (manual == std::end(kSchoolManuals) || !wb_Role1 || wb_Role1->GetSchool() != manual->school) {
    BookRefuses("此抄本非所属门派的物品");
    return false;
  }
  if (auto* sender = RecreationSender()) sender->SendGunCommand(1, {});
  return true;
}

// Both answers run the pending book through CheckBookA; ok sets the waiver first and sends the
// oil's id along with the use.
void UseVioletOil(bool ok) {
  if (!OKCancelForm || !ItemForm || !wb_Role1) return;
  Twb_OKCancelForm& box = *OKCancelForm;
  uint16_t index = 0;
  const uint16_t skill = uint16_t(GetItemDef(box.PendingItemId, index).AntidoteForm());
  // CheckBookA reads this flag through OilAccepted, so it must be set before the call.
  if (ok) box.BookOilAccepted = true;
  if (!ItemForm->CheckBookA(skill)) {
    // Taken back on refusal, so that this acceptance does not waive the points of a later book.
    box.BookOilAccepted = false;
    return;
  }
  int32_t bag = 0, slot = -1;
  // The book is used just when it is found in bag 3; the piece is remembered below in either case.
  if (wb_Role1->FindItemSlot(box.PendingItemId, box.PendingItemValue, box.PendingItemKind, bag,
                             slot, 0) &&
      bag == 3) {
    wb_Role1->UseBagItem(kBookState, slot, ok ? kVioletOil : 0);
  }
  Reach<ChatPort>().RememberPiece(box.PendingItemId, box.PendingItemValue, box.PendingItemKind);
}
