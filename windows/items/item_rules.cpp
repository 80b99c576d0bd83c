/*
 * Decides whether an item may be stored or used, and carries on once a confirmation box is
 * answered. The use checks read the role behind wb_Role1 and the item table, and most id-specific
 * refusals post a chat notice on the way out. Some of these checks also change state, so passing
 * one is part of using the item and not a mere question. Package items take another path: their
 * contents are listed, and the chosen line goes out as a message. The box continuations share one
 * step that uses the bag-3 piece, and adjust the role's own figures only after it.
 */
#include "windows/items/item_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/rename_item.h"
#include "windows/items/show_bmp.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/use_piece.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"

namespace {

constexpr int32_t kFoodCode = 40, kSatietyCode = 52, kSatietyLimit = 100;
constexpr int32_t kGiftPackHeldLimit = 301, kHeldLimit = 300;
constexpr int32_t kLearnPointsTop = 65200;
constexpr int32_t kAuraStep = 500000;

// Returning false lets a check end in "condition || RuleRefusal(text)": the notice is posted only
// when the condition fails, and the whole expression is then false.
bool RuleRefusal(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
  return false;
}

// Searched before the switch in CheckItemUsable, so an id placed here never reaches a case of its
// own. That is why 37217, which has a case, is left out between 37216 and 37218.
constexpr IdRange kAlwaysUsable[] = {
    {28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209}, {37216, 37216},
    {37218, 37224}, {37227, 37253}, {37258, 37267}, {37278, 37278}, {37282, 37282}, {37285, 37286},
    {37288, 37288}, {37290, 37292}, {37294, 37295}, {37420, 37420}, {37762, 37762}, {40937, 40941},
    {40953, 40953}, {40975, 40978}, {48011, 48011}, {48044, 48103}, {58133, 58135}, {58213, 58213},
    {58424, 58424}, {58496, 58501}, {58504, 58506}, {58583, 58584}, {58996, 58997}, {63560, 63560}};

struct PackEntry {
  uint16_t id;
  int32_t count;
};
// The pack itself stands in its list with -1, because using it up frees its own weight and place.
// Here the net count is 10 + 3 + 5 + 1 - 1 = 18.
constexpr PackEntry kPack28315[] = {{58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
constexpr PackEntry kPack28316[] = {{58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}};

bool GiftPackFits(const Twb_Role& role, uint16_t id) {
  std::vector<std::pair<uint16_t, int32_t>> pairs;
  const auto add = [&pairs](const auto& pack) {
    for (const PackEntry& e : pack) pairs.emplace_back(e.id, e.count);
  };
  if (id == 28315)
    add(kPack28315);
  else
    add(kPack28316);
  int32_t weight = 0, count = 0;
  SumItemList(pairs, weight, count);
  // The new pieces are already in the sum, so the total may reach 300 but not 301. With pack 28315
  // (net 18) a role carrying 282 pieces passes and one carrying 283 does not.
  return CarryCapacityOf(*wb_Role1) >= role.GetItemsWeight() + weight &&
         role.CountCarriedPieces(false) + count < kGiftPackHeldLimit;
}

bool UseGiftPack(const Twb_Role& role, uint16_t id) {
  // Both bounds are inclusive: exactly 20000000 still passes for either pack, and 28316 also needs
  // at least 5000000.
  if (role.combatExp > 20000000) return RuleRefusal("已超过使用之实战上限");
  if (id == 28316 && role.combatExp < 5000000) return RuleRefusal("未达使用之实战上限");
  return GiftPackFits(role, id) || RuleRefusal("空间或负重不足");
}

// The counter is taken by reference and set here, so a second check while it is not 0 refuses.
bool UseHammer(int32_t& counter, const char* refusal) {
  if (counter != 0) return RuleRefusal(refusal);
  counter = 1;
  return true;
}

// The advanced-skill window's pending-item slot k takes the piece.
bool FillPendingSlot(int32_t k, uint16_t id, uint16_t value, uint8_t count) {
  if (!Reach<SkillsPort>().PendingSlotFree(k)) {
    return RuleRefusal(k == 0 ? "进阶技能的第一个物品栏已有物品"
                              : "进阶技能的第二个物品栏已有物品");
  }
  Reach<SkillsPort>().FillPendingSlot(k, id, value, count);
  return true;
}

bool MeetsNeed(const Twb_Role& role, const ItemDef& def) {
  const int32_t code = def.NeedKind();
  const int32_t value = def.NeedValue();
  // 170 and 172 must be tested before the digits are split, or 172 would be read as basic skill
  // 17, experience.
  if (code == 170) return role.literacy >= value;
  if (code == 172) return role.trading >= value;
  // The last digit picks level (1) or experience (2), and the two digits before it the skill: code
  // 31 asks for the level of skill 3. Code 0 and skills beyond the table set no need.
  const size_t skill = size_t((code / 10) % 100);
  if (skill >= role.basicSkills.size()) return true;
  switch (code % 10) {
    case 1:
      return role.basicSkills[skill].level >= value;
    case 2:
      return role.basicSkills[skill].exp >= value;
    default:
      return true;
  }
}

// Uses the bag-3 piece at the slot when the box was confirmed.
bool UseConfirmed(bool ok, int32_t slot) {
  // A true result also tells the continuations that wb_Role1 exists, so they use it without
  // another test.
  if (!ok || !wb_Role1) return false;
  wb_Role1->UseBagItem(3, slot, 0);
  return true;
}

void AddLearnPoints(int32_t delta) {
  uint16_t& points = wb_Role1->studyPoints;
  // The sum is clamped as a 32-bit number before it is narrowed: 5000 - 10000 gives 0, where 16
  // bits alone would wrap to 60536.
  points = uint16_t(std::clamp(int32_t(points) + delta, 0, 65535));
}

}  // namespace

bool IsItemKindStorable(uint16_t id, int32_t mode) {
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  const bool barred = itemClass == 4 || itemClass == 5 || itemClass == 8 || itemClass == 12;
  if (mode == 0) return !(barred || itemClass == 9);
  if (mode == 1) return !barred;
  return true;
}

bool CanRoleUseItem(uint16_t id) {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  // Only items with both codes in these two places are tested. Reaching the limit exactly is
  // allowed: satiety 85 plus 15 passes, plus 16 is refused.
  if (def.AttrCode(1) == kFoodCode && def.AttrCode(2) == kSatietyCode &&
      def.AttrValue(2) + int32_t(role.satiety) > kSatietyLimit) {
    return RuleRefusal("饱食度太高，无法食用");
  }
  uint16_t skill = def.NeedSkill();
  uint16_t level = def.NeedSkillLevel();
  // Skill 3616 can stand in for 3607. The requirement itself is swapped, so the level test below
  // reads 3616 against 60.
  if (skill == 3607 && !role.CheckSkillLevel(3607, 60, 2) && role.CheckSkillLevel(3616, 60, 2)) {
    skill = 3616;
    level = 60;
  }
  if (skill != 0 && role.HasSkill(skill) && role.GetSkillLevel(skill) < level) return false;
  if (!MeetsNeed(role, def)) return false;
  return def.NeedRoleKind() == 0 || def.NeedRoleKind() == role.roleKind;
}

void SumItemList(const std::vector<std::pair<uint16_t, int32_t>>& pairs, int32_t& weight,
                 int32_t& count) {
  // Counts may be negative for pieces that go away. Totals are clamped only at the end, so a loss
  // offsets gains wherever it stands in the list.
  int64_t w = 0, c = 0;
  for (const auto& [id, n] : pairs) {
    uint16_t index = 0;
    w += int64_t(GetItemDef(id, index).Weight()) * n;
    c += n;
  }
  weight = int32_t(std::max<int64_t>(w, 0));
  count = int32_t(std::max<int64_t>(c, 0));
}

// Call it once per use: the hammers set their counter and 37339/37340 fill a pending slot, so a
// repeated call for the same item would be refused.
bool CheckItemUsable(uint16_t id, uint16_t value, uint8_t count) {
  if (!wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  if (InRanges(kAlwaysUsable, id)) return true;
  switch (id) {
    case 28315:
    case 28316:
      return UseGiftPack(role, id);
    case 37217:
    case 37296:
    case 37301:
    case 37302:
      // At most 299 pieces may be carried here, which leaves a place for one more; unlike the gift
      // packs, no contents are added in.
      return (CarryCapacityOf(*wb_Role1) >= role.GetItemsWeight() &&
              role.CountCarriedPieces(false) < kHeldLimit) ||
             RuleRefusal("空间或负重不足");
    case 37299:
      return UseHammer(role.itemUse.fateHammer, "天命锤效果仍在");
    case 37306:
      return UseHammer(role.itemUse.goldHammer, "黄金锤效果仍在");
    case 37307:
      return !BattleRunning() || RuleRefusal("战斗中不能使用此物品");
    case 37321:
      return role.money <= 5800000 || RuleRefusal("身上金钱空间不足。不可使用");
    case 37339:
    case 37340:
      return FillPendingSlot(id - 37339, id, value, count);
    case 37466:
      Reach<ItemsPort>().UseFamily(ItemFamily::kPanelFunction8019, {3, 0, id, value, count, 0});
      // False here is no refusal: the piece has been handed to the items port, and no notice is
      // posted. The rename item 37750 ends the same way.
      return false;
    case 37589:
      return role.GetOrgId() != 0 || RuleRefusal("你未加入组织");
    case 33777:
    case 37729:
    case 37730:
    case 37731: {
      const uint8_t kind = id == 33777 || id == 37731 ? 1 : 2;
      return (role.GetSchool() == 0 && role.roleKind == kind) || RuleRefusal("使用条件不符");
    }
    case 37750:
      AskRename(id);
      return false;
    case 64819:
      return role.GetOrgId() != 0 || RuleRefusal("没有组织不能使用");
    default:
      return false;
  }
}

void ShowItemContents(TVorn_Form& list, uint8_t mode, uint16_t id) {
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  for (int entry = 1; entry <= kItemContents; ++entry) {
    const uint16_t content = def.ContentId(entry);
    // The first empty entry ends the list, so listed lines stay in step with the content entries.
    if (content == 0) break;
    uint16_t contentIndex = 0;
    const std::string name = GetItemDef(content, contentIndex).Name();
    char line[96];
    std::snprintf(line, sizeof line, "%sx%d", name.c_str(), int(def.ContentCount(entry)));
    list.AddLine(line);
  }
  // The id is captured by value because the choice comes after this method has returned.
  list.OnChoose = [id](int32_t line) { SendContentChoice(id, line); };
  list.ShowForm(mode);
}

void SendContentChoice(uint16_t id, int32_t line) {
  if (!MsgSender) return;
  // The id goes low byte first: 28315 (0x6E9B) is sent as 9B 6E. The line is cut to one byte.
  MsgSender->SendRaw({char(0xA2), char(0x33), char(id & 0xFF), char(id >> 8), char(uint8_t(line))});
}

void ConfirmUse(bool ok, int32_t slot) {
  UseConfirmed(ok, slot);
}

void ConfirmUseStoreAura(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) wb_Role1->baleful -= kAuraStep;
}

void ConfirmUseDrawAura(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) wb_Role1->baleful += kAuraStep;
}

void ConfirmUseFromPanel(bool ok, int32_t) {
  // The slot handed in is ignored; the one remembered by the chat port is used instead.
  UseConfirmed(ok, Reach<ChatPort>().RememberedSlot());
}

void ConfirmUseLearnPoints(bool ok, int32_t slot) {
  if (!UseConfirmed(ok, slot)) return;
  uint16_t& points = wb_Role1->studyPoints;
  // Switches between empty and full: 0 becomes 65200, and 65200 or more becomes 0. A value between
  // stays as it is, though the piece has been used.
  if (points == 0) {
    points = kLearnPointsTop;
  } else if (points >= kLearnPointsTop) {
    points = 0;
  }
}

void ConfirmUseLearnMinus10k(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) AddLearnPoints(-10000);
}
void ConfirmUseLearnPlus10k(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) AddLearnPoints(10000);
}
void ConfirmUseLearnMinus25k(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) AddLearnPoints(-25000);
}
void ConfirmUseLearnPlus25k(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) AddLearnPoints(25000);
}

void ConfirmShowPictureByLine(bool ok, int32_t line, int32_t slot) {
  if (UseConfirmed(ok, slot)) OpenBoxPicture(line == 1 ? 2 : 0);
}

void ConfirmShowPicture1(bool ok, int32_t slot) {
  if (UseConfirmed(ok, slot)) OpenBoxPicture(1);
}

void ConfirmShowPicture3(bool ok, int32_t slot) {
  if (!UseConfirmed(ok, slot)) return;
  OpenBoxPicture(3);
  wb_Role1->activity.boxModeItem = 37333;
}
