/*
 * Hands the server's reports on single hunters to HunterManager as state changes. Both messages
 * are runs of fixed-size records: one brings kind and target itself, the other only hunter
 * numbers.
 */
#include "handlers/core/goods/hunter_handlers.h"

#include <string_view>

#include "base/byte_order.h"
#include "handlers/core/payload_fields.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"

namespace {

// The last two bytes count for the record size but are not read.
constexpr size_t kHunterReportSize = 7;  // [hunterNo:2][kind:1][characterId:2][extra:2]
constexpr size_t kHunterNumberSize = 2;
constexpr uint8_t kChasesOwnMan = 1;

}  // namespace

void HandleHunterList(const std::string& payload) {
  ForEachRecord(payload, kHunterReportSize, [](std::string_view record) {
    if (HunterManager)
      HunterManager->SetState(U16At(record, 0), ByteAt(record, 2), U16At(record, 3));
  });
}

// Nothing is deleted here: each number is set to kind 1 with the own man's id as target.
void HandleHunterRemove(const std::string& payload) {
  ForEachRecord(payload, kHunterNumberSize, [](std::string_view record) {
    const Twb_Man* own = GetOwnMan();
    if (HunterManager && own) HunterManager->SetState(U16At(record, 0), kChasesOwnMan, own->Id());
  });
}
