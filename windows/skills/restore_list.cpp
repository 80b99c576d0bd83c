/*
 * Builds the list of pieces a restoration tool can restore and sends the chosen one to the server.
 * ShowRestoreList notes the tool in the command panel, walks the bags of kRestoreCrafts and lets
 * AddEntries match each fitting piece against the role's practice records. The entries stay in the
 * shared skill state in the order of the list's lines, which lets ChooseRestoreItem turn a line
 * number back into a piece.
 */
#include "windows/skills/restore_list.h"

#include <vector>

#include "base/compose_recipes.h"
#include "net/requests_advanced_work.h"
#include "ui/ports/chat_port.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// A tool's grade and the item numbers (id mod 1000) it restores.
struct RestoreTool {
  // Three tool ids share a row: 45283 gives grade 2 and restores numbers 601 to 630.
  uint16_t tools[3];
  uint8_t grade;
  int32_t firstNumber, lastNumber;
};
constexpr RestoreTool kRestoreTools[] = {{{45227, 45282, 45334}, 1, 501, 530},
                                         {{45228, 45283, 45335}, 2, 601, 630},
                                         {{45229, 45284, 45336}, 3, 701, 730}};

// The categories (id div 1000) of a bag that a life skill restores.
struct RestoreCraft {
  int32_t bag;
  uint8_t lifeSkill;  // 7 blacksmithing, 3 weaving
  int32_t categories[6];
};
constexpr RestoreCraft kRestoreCrafts[] = {{1, 7, {11, 12, 13, 14, 15, 18}},
                                           {2, 3, {20, 22, 25, 26, 27, 0}}};

const RestoreTool* ToolOf(uint16_t tool) {
  for (const RestoreTool& t : kRestoreTools) {
    for (uint16_t id : t.tools) {
      if (id == tool) return &t;
    }
  }
  return nullptr;
}

bool InCategories(const RestoreCraft& craft, uint16_t id) {
  for (int32_t category : craft.categories) {
    // A 0 only fills the array; without this test ids below 1000 would match the filler of the
    // second craft.
    if (category != 0 && id / 1000 == category) return true;
  }
  return false;
}

// Appends an entry of the piece for every advanced record that may restore it; false once the
// list is full.
bool AddEntries(std::vector<RestoreEntry>& entries, const ItemSlot& piece, uint8_t grade,
                uint8_t lifeSkill) {
  const TRusk_ComPos& table = EnsureRecipeTable();
  const uint16_t recipe = table.RecordOf(piece.id);
  if (recipe == 0) return true;  // without a recipe the server could not restore it
  const uint16_t required = table.Record(recipe).skillLevels[0];
  for (const PracticeRecord& record : wb_Role1->practiceRecords) {
    // The record must be of the tool's grade and the bag's craft and reach the recipe's first
    // skill level. With a required level of 40, a record whose word is 40 passes and one with 39
    // does not.
    if (record.group != grade || record.skill != lifeSkill || record.word < required) continue;
    if (entries.size() >= HighLevelSkillState::kRestoreEntries) return false;
    entries.push_back(
        {piece.id, piece.value, piece.variant, recipe, uint8_t(required), ItemName(piece.id)});
  }
  return true;
}

}  // namespace

void HighLevelSkillOps::ShowRestoreList(uint16_t tool, uint16_t value, uint8_t kind) {
  EnsureRecipeTable();
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.restoreEntries.clear();
  CommandPanelValues& panel = Panel();
  panel.lastItem = tool;
  panel.lastItemValue = value;
  panel.lastItemByte = kind;
  const RestoreTool* restorer = ToolOf(tool);
  // Another tool lists nothing.
  bool room = restorer && wb_Role1;
  for (const RestoreCraft& craft : kRestoreCrafts) {
    const size_t bag = size_t(craft.bag);
    // room is tested first: while it is false neither restorer nor wb_Role1 is touched, so both
    // may be null here. Once AddEntries reports a full list, the rest of this bag and the next bag
    // are passed over.
    for (int32_t slot = 0; room && slot < wb_Role1->bagLen[bag]; ++slot) {
      const ItemSlot& piece = wb_Role1->bags[bag][size_t(slot)];
      const int32_t number = piece.id % 1000;
      // With tool 45228, piece 12605 gives number 605, inside 601 to 630, and category 12, which
      // bag 1 lists, so it goes on to the records.
      if (piece.id == 0 || number < restorer->firstNumber || number > restorer->lastNumber ||
          !InCategories(craft, piece.id)) {
        continue;
      }
      room = AddEntries(skill.restoreEntries, piece, restorer->grade, craft.lifeSkill);
    }
  }
  if (skill.restoreEntries.empty()) {
    return Reach<ChatPort>().AddNotice("根据你的等级目前无适合物品可还原", 0);
  }
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.CloseList();
  list.SetBounds(280, 140, 295, 326);
  list.BackPictureName = "cwugon2";
  list.Title = "请选择要还原的物品";
  list.TitleColor = 2113;
  list.TitleTop = 42;
  list.LineColor = 31;
  list.OnChoose = ChooseRestoreItem;
  for (const RestoreEntry& entry : skill.restoreEntries) list.AddLine(entry.name);
  list.ShowForm(2);
  list.SetLineHeight(20);
  list.TextTop = 58;
}

void ChooseRestoreItem(int32_t line) {
  HighLevelSkillState& skill = HighLevelSkillValues();
  if (line < 1 || size_t(line) > skill.restoreEntries.size()) return;
  skill.currentRestore = line - 1;
  const RestoreEntry& entry = skill.restoreEntries[size_t(line - 1)];
  if (auto* sender = AdvancedWorkSender())
    sender->SendResourceCommand8({entry.id, entry.value, entry.kind}, entry.recipe);
}
