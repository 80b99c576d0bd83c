// A man's fall (message 29) and his action state (130), with what the own role's work makes of
// the state the server gives the own man.
#include <array>
#include <cstdint>

#include "base/globals.h"
#include "handlers/core/man_handlers.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/work_supplies.h"
#include "net/msg_sender.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/body_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr size_t kDeathHeadSize = 12;  // [manId:4][itemId:2][value:2][x:2][y:2]
constexpr size_t kDeathItemSize = 5;
constexpr size_t kDeathCutSize = 50;  // bytes after the item list the role record does not hold

// The own man's work states: gathering with a tool (3 .. 5) and the boat's (6).
constexpr uint8_t kFirstToolState = 3, kLastToolState = 6;

// The death record as the role reads it: the item list, then past 50 bytes the role's values.
std::string DeathRecord(std::string_view rest) {
  const size_t items = size_t(U16At(rest, 0));
  const size_t cutAt = items * kDeathItemSize + 2;
  Slice(rest, cutAt, kDeathCutSize);
  std::string record(rest.substr(0, cutAt));
  record += rest.substr(cutAt + kDeathCutSize);
  return record;
}

// The own man is idle again after a round of automatic work: the next round starts, or the
// work ends here. A round on the boat (state 6) is left to the boat's own messages.
void EndOrRepeatAutoWork(uint8_t oldState) {
  Twb_Role& role = *wb_Role1;
  if (role.workState == 0 || oldState == kLastToolState || role.StartAutoWork(2)) return;
  role.StopAutoWork(false);
  if (Cursor) Cursor->SetCursorKind(0);
  if (GroundDrawer) GroundDrawer->workPickMode = false;
  role.workKind = 0;
}

void FollowOwnState(uint8_t state, uint8_t oldState) {
  if (Cursor && state >= kFirstToolState && state <= kLastToolState && Cursor->SkillWorkMode == 1) {
    Cursor->SkillWorkMode = 2;
  }
  if (state == 0 && wb_Role1) {
    if (wb_Role1->workState == 0 && Cursor && Cursor->SkillWorkMode == 2) {
      Cursor->StartSkillWork(1);
    }
    EndOrRepeatAutoWork(oldState);
  }
  // A finished round of automatic tool work starts the next or stops here.
  const AdvancedSkillState* skill = Reach<SkillsPort>().State();
  if (skill && skill->autoWorkKind != 0 && state >= kFirstToolState && state < kLastToolState) {
    TopUpWorkFood();
    TopUpStateTool(state);
  }
}

}  // namespace

void HandleManDied(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint16_t item = U16At(payload, 4), value = U16At(payload, 6);
  const uint16_t x = U16At(payload, 8), y = U16At(payload, 10);
  // The body lies even when the death record after it turns out cut short.
  if (item != 0 && BodyManager) BodyManager->Add(id, item, y, x, value);
  const std::string record = DeathRecord(std::string_view(payload).substr(kDeathHeadSize));
  if (wb_Role1 && id == wb_Role1->roleId) {
    wb_Role1->ClearItems();
    wb_Role1->ReadDeathRecord(record);
    if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
    Reach<ShellPort>().ClearPendingWalk();
  } else if (ManManager) {
    ManManager->RemoveMan(id);
  }
}

void HandleManState(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint8_t state = ByteAt(payload, 4), second = ByteAt(payload, 5);
  Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  if (!man) return;
  const uint8_t oldState = uint8_t(man->status);
  man->status = state;
  man->statusFlags = second;
  if (man == GetOwnMan()) FollowOwnState(state, oldState);
}
