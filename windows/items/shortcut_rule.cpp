/*
 * Decides from an item's id, kind, use class and parameter whether it may go on the quick-use bar.
 */
#include "windows/items/shortcut_rule.h"

#include "base/id_ranges.h"
#include "ui/ports/chat_port.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kUnpinnedKind = 44;
// The use class and parameters of items used through a window of their own.
constexpr uint8_t kWindowUseClass = 1;
constexpr IdRange kUnpinnedIds[] = {{28263, 28263}, {28285, 28305}, {28309, 28310}, {28344, 28344},
                                    {37284, 37284}, {37300, 37300}, {37338, 37338}, {37368, 37368}};

}  // namespace

bool CanPlaceOnShortcutBar(uint16_t id) {
  // Tested first so that these two ids are refused before the notice can be reached.
  if (id == 23045 || id == 23046) return false;
  const int32_t param = ItemSchool(id);
  // One match is enough to refuse; use class 1 alone is not, as its parameter must also be 3 or 4.
  if (ItemKindOf(id) == kUnpinnedKind ||
      (ItemGroup(id) == kWindowUseClass && (param == 3 || param == 4)) ||
      InRanges(kUnpinnedIds, id)) {
    Reach<ChatPort>().AddNotice("此物品不能放置快捷列上", 0);
    return false;
  }
  return true;
}
