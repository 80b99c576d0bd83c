// A man's fall (message 29) and his action state (130), with what the own role's work makes of
// the state the server gives the own man.
#include <algorithm>
#include <array>

#include "handlers/man_handlers.h"
#include "handlers/payload_fields.h"
#include "handlers/skill_object_link.h"
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "ui/wb_cursor.h"
#include "world/body_manager.h"
#include "world/man_manager.h"
#include "world/own_role.h"

namespace {

constexpr size_t kDeathHeadSize = 12;  // [manId:4][itemId:2][value:2][x:2][y:2]
constexpr size_t kDeathItemSize = 5;
constexpr size_t kDeathCutSize = 50;  // bytes after the item list the role record does not hold

// The own man's work states: gathering with a tool (3 .. 5) and the boat's (6).
constexpr uint8_t kFirstToolState = 3, kLastToolState = 6;
constexpr uint16_t kWorkFood = 28007;
// A tool request when the own role holds fewer than two pieces of the state's tool.
struct StateTool {
  uint8_t state;
  uint16_t item;
  uint8_t requestKind;
};
constexpr std::array<StateTool, 3> kStateTools{{{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}}};
constexpr uint8_t kWorkFoodRequest = 4;

// The death record as the role reads it: the item list, then past 50 bytes the role's values.
std::string DeathRecord(std::string_view rest) {
  const size_t items = size_t(U16At(rest, 0));
  const size_t cutAt = items * kDeathItemSize + 2;
  Slice(rest, cutAt, kDeathCutSize);
  std::string record(rest.substr(0, cutAt));
  record += rest.substr(cutAt + kDeathCutSize);
  return record;
}

bool WorkFoodInQuickSlot(const Twb_Role& role) {
  return std::any_of(role.quickSlots.begin(), role.quickSlots.end(),
                     [](const QuickSlot& slot) { return slot.id == kWorkFood; });
}

// The automatic work runs on food and the tool of its state: what is short is asked for.
void RequestWorkSupplies(uint8_t state) {
  if (!wb_Role1 || !MsgSender) return;
  if (!WorkFoodInQuickSlot(*wb_Role1) && wb_Role1->CountItemById(kWorkFood) < 2) {
    MsgSender->SendItemAck39(kWorkFoodRequest);
  }
  // With two pieces or more the food goes into the quick-use slots here.
  for (const StateTool& tool : kStateTools) {
    if (tool.state == state && wb_Role1->CountItemById(tool.item) < 2) {
      MsgSender->SendItemAck39(tool.requestKind);
    }
  }
}

void FollowOwnState(uint8_t state) {
  if (Cursor && state >= kFirstToolState && state <= kLastToolState && Cursor->SkillWorkMode == 1) {
    Cursor->SkillWorkMode = 2;
  }
  if (state == 0 && wb_Role1 && wb_Role1->workState == 0 && Cursor && Cursor->SkillWorkMode == 2) {
    Cursor->StartSkillWork(1);
  }
  // A finished round of automatic tool work starts the next or stops here.
  const AdvancedSkillState* skill = SkillObject().State();
  if (skill && skill->autoWorkKind != 0 && state >= kFirstToolState && state < kLastToolState) {
    RequestWorkSupplies(state);
  }
}

}  // namespace

void HandleManDied(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint16_t item = U16At(payload, 4), value = U16At(payload, 6);
  const uint16_t x = U16At(payload, 8), y = U16At(payload, 10);
  const std::string record = DeathRecord(std::string_view(payload).substr(kDeathHeadSize));
  if (item != 0 && BodyManager) BodyManager->Add(id, item, y, x, value);
  if (wb_Role1 && id == wb_Role1->roleId) {
    wb_Role1->ClearItems();
    wb_Role1->ReadDeathRecord(record);
    if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
    Link().ClearPendingWalk();
  } else if (ManManager) {
    ManManager->RemoveMan(id);
  }
}

void HandleManState(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint8_t state = ByteAt(payload, 4), second = ByteAt(payload, 5);
  Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  if (!man) return;
  man->status = state;
  man->statusFlags = second;
  if (man == GetOwnMan()) FollowOwnState(state);
}
