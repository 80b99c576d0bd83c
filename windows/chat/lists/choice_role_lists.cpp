/*
 * Fills the list kinds whose lines come from the own role, the stage tables or fixed item ids.
 * IsRoleKind tells ShowChoiceList which kinds belong here, and FillRoleKind sets up the window and
 * has the lines of the kind added. The text carries at most a decimal number, which several kinds
 * store in Context for their OnChoose procedure. The builders read wb_Role1 and StageTables at the
 * moment of the call; several add no lines when the one they need is missing, and the list still
 * counts as filled.
 */
#include "windows/chat/lists/choice_role_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/men_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_options.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace choice {

namespace {

// Once a list holds this many distinct ids, further new ids are left out.
constexpr size_t kDistinctItems = 600;
// This art is accepted where type 12 is required, whatever type FindArt reports for it.
constexpr uint16_t kBurstArtId = 2708;
constexpr int32_t kBurstArtType = 12;

// The slots in use of the own role's bag.
std::span<const ItemSlot> UsedSlots(int32_t bag) {
  // The length is held within 0..kBagSlots so that the span cannot run past the bag. wb_Role1 is
  // not checked here, so callers must do that first. The span points into the role itself and
  // copies nothing.
  const int32_t length = std::clamp(wb_Role1->bagLen[size_t(bag)], 0, Twb_Role::kBagSlots);
  return {wb_Role1->bags[size_t(bag)].data(), size_t(length)};
}

const EquipSlot* WornWeaponPiece() {
  return wb_Role1 ? &wb_Role1->equip[Twb_Role::kWeaponSlot] : nullptr;
}

// The first record of first..last whose weapon number is the worn weapon's; null when none.
const WeaponRecord* WornRecord(const WeaponRecord* records, size_t first, size_t last) {
  const EquipSlot* weapon = WornWeaponPiece();
  if (!weapon || !StageTables) return nullptr;
  // last is included, so the array must reach it. Callers start at 1, which leaves record 0 out.
  for (size_t i = first; i <= last; ++i) {
    if (records[i].weaponNumber == weapon->value) return &records[i];
  }
  return nullptr;
}

// Kind 6: the eleven attribute lines, the worn raised weapon's levels behind their codes.
void AttributeLines(TVorn_Form& list) {
  // StageTables must be tested before data() is taken from its arrays. A null record only leaves
  // the levels off; the eleven lines still appear.
  const WeaponRecord* record =
      StageTables ? WornRecord(StageTables->raisedWeapons.data(), 1, 4) : nullptr;
  for (int32_t n = 1; n <= 11; ++n) {
    // One-digit numbers get a leading space so that 9 and 10 line up.
    std::string line =
        (n <= 9 ? " " : "") + std::to_string(n) + "." + kAttributeLines[size_t(n - 1)];
    const int32_t code = AttributeCodeOfLine(n);
    if (record && record->code1 == code) line += "  +" + std::to_string(record->level1);
    if (record && record->code2 == code) line += "  +" + std::to_string(record->level2);
    AddLine(list, line);
  }
}

// The art type an upgradable weapon's item id asks for; 0 for none.
int32_t UpgradableArtType(uint16_t item) {
  struct Range {
    uint16_t first, last;
    int32_t type;
  };
  static constexpr Range kRanges[] = {{11180, 11184, 1}, {14095, 14099, 2}, {12181, 12185, 3},
                                      {15119, 15123, 4}, {13105, 13109, 5}, {18120, 18124, 12}};
  // Both ends count: 12183 lies in 12181..12185 and gives 3.
  for (const Range& r : kRanges) {
    if (item >= r.first && item <= r.last) return r.type;
  }
  return 0;
}

// Kinds 7 and 23: the arts that suit the worn weapon's record; none without a record or type.
void BurstArtLines(TVorn_Form& list, bool raised) {
  if (!wb_Role1 || !StageTables) return;
  const WeaponRecord* record = raised ? WornRecord(StageTables->raisedWeapons.data(), 1, 2)
                                      : WornRecord(StageTables->upgradableWeapons.data(), 1, 20);
  if (!record) return;
  // A raised weapon's type is one above the art type it asks for, with type 1 wrapping to 12: type
  // 4 asks for 3. An upgradable weapon goes by its item id instead.
  const int32_t required = raised
                               ? (record->weaponType == 1 ? kBurstArtType : record->weaponType - 1)
                               : UpgradableArtType(record->itemId);
  if (required == 0 && !raised) return;
  int32_t k = 0;
  for (const RoleSkill& skill : wb_Role1->skills) {
    // Ids 0 and above 9999 are passed over before FindArt is asked.
    if (skill.id == 0 || skill.id > 9999) continue;
    int32_t type = 0;
    std::string name;
    if (!Reach<SkillsPort>().FindArt(skill.id, type, name)) continue;
    if (type != required && !(skill.id == kBurstArtId && required == kBurstArtType)) continue;
    // k counts only the arts that passed, so the lines are numbered without gaps. The skill id is
    // attached because AskBurstArt takes the art from Values.
    AddLine(list, std::to_string(++k) + "." + name, skill.id);
  }
}

bool IsCrystallisable(uint16_t id) {
  static constexpr uint16_t kBases[] = {11000, 12000, 13000, 14000, 15000, 18000};
  for (uint16_t base : kBases) {
    for (uint16_t tier : {500, 600, 700}) {
      // Base 11000 with tier 500 accepts 11521..11530, ten ids; six bases and three tiers make 18
      // such ranges.
      if (id >= base + tier + 21 && id <= base + tier + 30) return true;
    }
  }
  return false;
}

void CrystalliseLines(TVorn_Form& list) {
  if (!wb_Role1) return;
  int32_t n = 0;
  for (const ItemSlot& piece : UsedSlots(1)) {
    const ItemSlot* slot = &piece;
    if (!IsCrystallisable(slot->id)) continue;
    const std::string name = ItemName(slot->id);
    // Each piece gets its own line even when ids repeat; value and variant are attached to tell
    // which piece was meant.
    AddLine(list, std::to_string(++n) + "." + name, slot->id, slot->value, slot->variant, name);
  }
}

// Kinds 21 and 27/28: one line per distinct id of the bag in the ranges, with its free count.
template <class Accepts>
void DistinctItemLines(TVorn_Form& list, int32_t bag, Accepts accepts) {
  if (!wb_Role1) return;
  std::vector<std::pair<uint16_t, int32_t>> table;
  for (const ItemSlot& piece : UsedSlots(bag)) {
    const ItemSlot* slot = &piece;
    if (!accepts(slot->id)) continue;
    const int32_t count = wb_Role1->CountFreeItemById(slot->id);
    auto known = std::find_if(table.begin(), table.end(),
                              [slot](const auto& entry) { return entry.first == slot->id; });
    if (known != table.end()) {
      // The count is asked by id, not by slot, so it is stored again and not added: two slots of
      // one id with 7 free in all show X7, not X14.
      known->second = count;
    } else if (table.size() < kDistinctItems) {
      table.emplace_back(slot->id, count);
    }
  }
  // The vector keeps the ids in the order in which they first appear in the bag, and the lines
  // follow it.
  for (const auto& [id, count] : table) {
    const std::string name = ItemName(id);
    AddLine(list, Padded("%-18s", name) + "   X" + std::to_string(count), id, count, 0, name);
  }
}

void ForgetAttributeLines(TVorn_Form& list) {
  if (!StageTables) return;
  const WeaponRecord* record = WornRecord(StageTables->upgradableWeapons.data(), 1, 20);
  if (!record) return;
  for (const auto& [code, level] :
       {std::pair{record->code1, record->level1}, std::pair{record->code2, record->level2}}) {
    // Code 0 is an empty attribute place. Skipping it shifts the lines, so the code is attached
    // for ChooseForgetAttribute to read.
    if (code == 0) continue;
    const std::string name = AttributeName(code);
    AddLine(list, "属性:" + name + "  " + " 等级:" + std::to_string(level), code, 0, 0, name);
  }
}

// Kinds 34..36: the guardian slots with a named deity, deposited or not as the kind asks.
void DeityLines(TVorn_Form& list, bool deposited) {
  if (!StageTables) return;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const GuardianRecord& record = StageTables->guardians[size_t(slot)];
    const char* name = DeityName(record.kind);
    if (!name || (record.depositTime > 0) != deposited) continue;
    AddLine(list, Padded("%-20s", name), slot, 0, 0, name);
  }
}

std::string LevelText(const std::string& name, int32_t level) {
  return name + " 等级:" + std::to_string(level);
}

// Tier 1 or 3: skill index and level per non-zero level, with a prefix.
void TierLines(TVorn_Form& list, const std::array<uint8_t, 11>& levels, const char* prefix,
               int32_t form) {
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == 0) continue;
    const std::string name = kLifeSkillNames[i];
    // Values gets the skill index counted from 0. Values2 gets the tier in the mixed list, where
    // form is 1 or 3, and otherwise the level.
    AddLine(list, prefix + LevelText(name, levels[i]), int32_t(i), form != 0 ? form : levels[i], 0,
            name);
  }
}

void SecondTierLines(TVorn_Form& list, bool all) {
  for (const PracticeRecord& record : wb_Role1->practiceRecords) {
    // skill - 1 indexes the names, so 0 and anything above 11 must be dropped first.
    if (record.skill == 0 || record.skill > 11) continue;
    const std::string name = kLifeSkillNames[record.skill - 1];
    // A group outside 1..3 is labelled as group 1, while the attached Values3 keeps the record's
    // own number.
    const uint8_t group = record.group >= 1 && record.group <= 3 ? record.group : 1;
    const std::string groupText = std::string("(") + kLifeSkillGroups[group - 1] + ")";
    // In the single-tier list skills 5, 10 and 11 show blanks in place of the group label.
    const bool plain = !all && (record.skill == 5 || record.skill == 10 || record.skill == 11);
    const std::string line = all ? "二阶  " + groupText + LevelText(name, record.word)
                                 : (plain ? "    " : groupText) + LevelText(name, record.word);
    // The attached skill counts from 1 here, unlike the index that TierLines attaches.
    AddLine(list, line, record.skill, all ? 2 : record.word, record.group, name);
  }
}

void LifeSkillLines(TVorn_Form& list, uint8_t kind) {
  if (!wb_Role1) return;
  std::array<uint8_t, 11> first{};
  for (size_t i = 0; i < first.size(); ++i) first[i] = wb_Role1->lifeSkills[i].level;
  const std::array<uint8_t, 11> third = Reach<SkillsPort>().ThirdTierLevels();
  switch (kind) {
    case 37:
      return TierLines(list, first, "", 0);
    case 38:
      return SecondTierLines(list, false);
    case 39:
      return TierLines(list, third, "", 0);
    default:
      // Kinds 40..43 list the three tiers one after another. Values2 then holds 1, 2 or 3, so a
      // chosen line tells its tier.
      TierLines(list, first, "一阶  ", 1);
      SecondTierLines(list, true);
      TierLines(list, third, "三阶  ", 3);
  }
}

bool Crystal(uint16_t id) {
  return id >= 44076 && id <= 44086;
}

}  // namespace

bool IsRoleKind(uint8_t kind) {
  switch (kind) {
    case 6:
    case 7:
    case 10:
    case 21:
    case 23:
    case 24:
    case 27:
    case 28:
    case 29:
      return true;
    default:
      // A kind accepted here needs its own case in FillRoleKind, or it falls into the life skill
      // branch there.
      return kind >= 32 && kind <= 43;
  }
}

bool FillRoleKind(TVorn_Form& list, uint8_t kind, std::string_view text) {
  int32_t number = -1;
  const bool hasNumber = ParseDecimal(text, number);
  // Kind 29 alone cannot do without its number; the other kinds go on with -1.
  if (kind == 29 && !hasNumber) return LogBadText(kind, "no decimal number"), false;
  // ParseDecimal may have stored the leading digits of a text such as "12x" before it failed, so
  // -1 is set again.
  if (!hasNumber) number = -1;
  switch (kind) {
    case 6:
      Begin(list, 4, "请设定武器属性", 50);
      list.Context = uint32_t(number);
      list.OnChoose = ChooseWeaponAttribute;
      AttributeLines(list);
      return true;
    case 7:
    case 23:
      Begin(list, 4, "请设定『爆』搭配的武功", 50);
      // Passing SubtitleLeft back in leaves the position as it is.
      if (kind == 7) SetSubtitle(list, "  投第10点后将无法更换属性武功！", list.SubtitleLeft);
      list.Context = uint32_t(number);
      list.OnChoose = kind == 7 ? ChooseBurstArt : ChooseEquipBurstArt;
      BurstArtLines(list, kind == 7);
      return true;
    case 10:
      Begin(list, 4, "请选择要晶化的武器", 50);
      // ListContext reads this back as -1, the same value the other kinds store when the text
      // holds no number.
      list.Context = uint32_t(-1);
      list.OnHover = [](int32_t index) {
        if (SelectionList) ShowLineItemTip(*SelectionList, index);
      };
      list.OnChoose = ChooseWeaponToCrystallise;
      CrystalliseLines(list);
      return true;
    case 21:
      Begin(list, 4, "请选择要存放的物品", 50);
      list.Context = uint32_t(-1);
      list.OnChoose = ChooseMaterialToStore;
      DistinctItemLines(list, 3, [](uint16_t id) {
        // Both ranges include their ends; slots of bag 3 with other ids get no line.
        return (id >= 41051 && id <= 41232) || (id >= 63601 && id <= 64000);
      });
      return true;
    case 24:
      Begin(list, 3, "请选择要遗忘的属性", 30, true);
      list.OnChoose = ChooseForgetAttribute;
      ForgetAttributeLines(list);
      return true;
    case 27:
    case 28:
      Begin(list, 4, "请选择要敲打的水晶", 50);
      list.Context = uint32_t(number);
      // Kinds 27 and 28 show the same crystals of bag 4 and differ only in the procedure a choice
      // runs.
      list.OnChoose = kind == 27 ? ChooseCrystal : ChooseFirstCrystal;
      DistinctItemLines(list, 4, Crystal);
      return true;
    case 29:
      Begin(list, 4, "请选择要敲打的水晶", 50);
      list.Context = uint32_t(number);
      list.OnChoose = ChooseSecondCrystal;
      // All eleven crystals are offered whether the bag holds them or not, so no count is shown or
      // attached.
      for (uint16_t id = 44076; id <= 44086; ++id) {
        const std::string name = ItemName(id);
        AddLine(list, Padded("%-18s", name), id, 0, 0, name);
      }
      return true;
    case 32:
      Begin(list, 3, "供奉何物？", 30, true);
      list.OnChoose = OfferingChosen;
      for (uint16_t id : {44093, 44091}) AddLine(list, Padded("%-20s", ItemName(id)), id);
      return true;
    case 33: {
      Begin(list, 3, "确定供花？", 30, true);
      list.OnChoose = FlowerOfferingChosen;
      const uint8_t slot = StageTables ? StageTables->currentGuardian : 0;
      // Only slots 1 and 2 are read; another current slot, or no tables, shows 0/9.
      const uint8_t flowers = slot >= 1 && slot <= 2 ? StageTables->guardians[slot].flowers : 0;
      AddLine(list, Padded("%-20s", "供花值:" + std::to_string(flowers) + "/9"));
      return true;
    }
    case 34:
    case 35:
    case 36: {
      static constexpr const char* kTitles[] = {"确定要寄祀守护神？", "确定要请回守护神？",
                                                "确定要送走守护神？"};
      // kind - 34 indexes the titles, so the three kinds must stay consecutive and in this order.
      Begin(list, 3, kTitles[kind - 34], 30, true);
      list.OnChoose = kind == 34   ? ChooseDeityToEnshrine
                      : kind == 35 ? ChooseDeityToRecall
                                   : ChooseDeityToDismiss;
      // Only kind 35, the recall list, asks for deposited deities; 34 and 36 list those not
      // deposited.
      DeityLines(list, kind == 35);
      return true;
    }
    default:  // 37..43
      Begin(list, 4, "请选择技能", 50);
      list.Context = uint32_t(number);
      list.OnChoose = ChooseLifeSkill;
      // The seven kinds share window and procedure; which tiers are listed is decided in
      // LifeSkillLines.
      LifeSkillLines(list, kind);
      return true;
  }
}

}  // namespace choice
