#include "handlers/families/activity_messages.h"

#include <string_view>

#include "base/byte_order.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"
#include "handlers/core/payload_fields.h"
#include "net/commute.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kGameServerMode = 66;
constexpr uint8_t kTransfer = 67;
constexpr uint8_t kTransferEnded = 69;
// The drop lock: its byte 1 sets it, 2 clears it, other values leave it.
constexpr uint8_t kDropLock = 71, kLockOn = 1, kLockOff = 2;
// The game server's address is a dotted address of at most 15 characters.
constexpr size_t kAddressLength = 15;

}  // namespace

void HandleActivityMessage(const std::string& payload) {
  switch (ByteAt(payload, 0)) {
    case kGameServerMode:
      if (Commute) Commute->useSecondary = true;
      break;
    case kTransfer: {
      const int32_t ticket = LoadLeI32(Slice(payload, 1, 4).data());
      const std::string address(std::string_view(payload).substr(5, kAddressLength));
      Reach<ShellPort>().KeepTransfer(ticket, address);
      if (LoginState) LoginState->transferring = true;
      if (Commute) {
        Commute->handOverRequested = false;
        Commute->Disconnect();  // the disconnection asks the main loop to finish the transfer
      }
      break;
    }
    case kTransferEnded:
      if (LoginState) LoginState->transferring = false;
      break;
    case kDropLock: {
      const uint8_t lock = ByteAt(payload, 1);
      if (StageTables && (lock == kLockOn || lock == kLockOff)) {
        StageTables->dropLocked = lock == kLockOn;
      }
      break;
    }
    default:
      break;
  }
}
