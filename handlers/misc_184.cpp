/*
 * Keeps the own role's items in step with the extra bag. The server reports what was stored or
 * taken, and the records of that report are removed from or added to the role; the content message
 * only opens the bag's window. Each case is reached through the row table at the end.
 */
#include "handlers/misc_184.h"

#include <vector>

#include "handlers/family_frame.h"
#include "handlers/held_players.h"
#include "windows/extra_bag.h"
#include "windows/vorn_form.h"
#include "world/own_role.h"

namespace {

constexpr uint8_t kQuickSlotState = 20;

bool HoldsExtraBag() {
  return wb_Role1 && wb_Role1->CountItemById(kExtraBagItem) > 0;
}

void ExtraBagContent(uint8_t, FamilyBody& body) {
  OpenExtraBag(SelectionList ? SelectionList->Context : 0, body.Rest());
}

// The records of a stored or taken order; a body that is not whole records changes nothing.
bool OrderRecords(FamilyBody& body, std::vector<ExtraBagRecord>& records) {
  // SIZE_MAX sets no limit on the number of records. An empty order is refused too, so no success
  // notice appears for nothing.
  return ParseExtraBagRecords(body.Rest(), SIZE_MAX, records) && !records.empty();
}

void ExtraBagStored(uint8_t, FamilyBody& body) {
  std::vector<ExtraBagRecord> records;
  if (!HoldsExtraBag() || !OrderRecords(body, records)) return;
  Notice("放置物品成功");
  wb_Role1->extraBagFlag = 1;
  for (const ExtraBagRecord& r : records) {
    // State 0 is tried first; only if that removes nothing is the same piece sought in the quick
    // slot state.
    if (!wb_Role1->RemoveItem(r.id, r.value, r.countByte, 0)) {
      wb_Role1->RemoveItem(r.id, r.value, r.countByte, kQuickSlotState);
    }
  }
}

void ExtraBagTaken(uint8_t, FamilyBody& body) {
  std::vector<ExtraBagRecord> records;
  if (!wb_Role1 || !OrderRecords(body, records)) return;
  Notice("取出物品成功");
  for (const ExtraBagRecord& r : records) wb_Role1->AddItem(r.id, r.value, r.countByte, 0);
}

void ExtraBagFlag(uint8_t, FamilyBody& body) {
  // Read before the role check, so an empty body is a RangeError even without a role.
  const uint8_t flag = body.Byte();
  if (wb_Role1) wb_Role1->extraBagFlag = flag == 1 ? 1 : 0;
}

constexpr SubCodeRow kMisc184Rows[] = {
    {177, 177, ExtraBagContent},
    {178, 178, ExtraBagStored},
    {179, 179, ExtraBagTaken},
    {180, 180, ExtraBagFlag},
};

}  // namespace

void DispatchMisc184(const std::string& payload) {
  RunFamily(payload, kMisc184Rows);
}
