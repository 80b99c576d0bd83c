/*
 * Splits message 185 between the cart manager and the row table by its first byte. The carts get
 * the payload with its sub-code still on it, while RunFamily finds the row whose range holds the
 * sub-code.
 */
#include "handlers/families/master_and_training.h"

#include <string_view>

#include "handlers/core/payload_fields.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/master_cases.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_pack.h"

namespace {

constexpr uint8_t kFirstEventStep = 41, kLastEventStep = 44;
constexpr uint8_t kLastVehicleReport = 11;

void RunEventStep(uint8_t sub, FamilyBody& body) {
  if (Rusk_Event) Rusk_Event->AddServerObject(sub, body.Rest());
}

// Each row is first, last and case, both ends included. The ranges cover 12 to 48 without gap or
// overlap.
constexpr SubCodeRow kMasterRows[] = {
    {12, 28, RunMasterCase},
    {29, 29, RunStrongBoxCase},
    {30, 30, RunMasterCase},
    {31, 40, RunStrongBoxCase},
    {kFirstEventStep, kLastEventStep, RunEventStep},
    {45, 47, RunMasterCase},
    {48, 48, RunStrongBoxCase},
};

}  // namespace

void HandleMasterAndTraining(const std::string& payload) {
  if (payload.empty()) return;
  const uint8_t sub = ByteAt(payload, 0);
  // Returns even without a cart manager, so these sub-codes do not reach the table.
  if (sub <= kLastVehicleReport) {
    if (CartManager) CartManager->HandleMessage(payload);
    return;
  }
  RunFamily(payload, kMasterRows);
}

std::span<const SubCodeRow> MasterAndTrainingRows() {
  return kMasterRows;
}
