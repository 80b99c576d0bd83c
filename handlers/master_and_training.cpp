/*
 * Routes a message by its first byte to the carts, the strong box or the event objects. The tests
 * run in that order, so a sub-code the strong box claims never reaches the events; one that nobody
 * claims is dropped.
 */
#include "handlers/master_and_training.h"

#include <string_view>

#include "handlers/payload_fields.h"
#include "handlers/strongbox_messages.h"
#include "world/cart_manager.h"
#include "world/event_pack.h"

namespace {

constexpr uint8_t kFirstEventStep = 41, kLastEventStep = 44;
constexpr uint8_t kLastVehicleReport = 11;

}  // namespace

void HandleMasterAndTraining(const std::string& payload) {
  const uint8_t sub = ByteAt(payload, 0);
  const std::string_view rest = std::string_view(payload).substr(1);
  if (sub <= kLastVehicleReport) {
    // The cart manager gets the whole payload, sub-code included; the other two receive the
    // sub-code and the rest separately.
    if (CartManager) CartManager->HandleMessage(payload);
    return;
  }
  if (IsStrongBoxSubCode(sub)) return HandleStrongBox185(sub, rest);
  if (sub >= kFirstEventStep && sub <= kLastEventStep) {
    if (Rusk_Event) Rusk_Event->AddServerObject(sub, rest);
  }
}
