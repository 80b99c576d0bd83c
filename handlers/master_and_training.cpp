#include "handlers/master_and_training.h"

#include <string_view>

#include "handlers/payload_fields.h"
#include "world/event_pack.h"

namespace {

constexpr uint8_t kFirstEventStep = 41, kLastEventStep = 44;

}  // namespace

void HandleMasterAndTraining(const std::string& payload) {
  const uint8_t sub = ByteAt(payload, 0);
  const std::string_view rest = std::string_view(payload).substr(1);
  if (sub >= kFirstEventStep && sub <= kLastEventStep) {
    if (Rusk_Event) Rusk_Event->AddServerObject(sub, rest);
  }
}
