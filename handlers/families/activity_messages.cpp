#include "handlers/families/activity_messages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"
#include "handlers/core/payload_fields.h"
#include "net/commute.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kDrillCapTable = 23;
constexpr size_t kDrillCapRecord = 8;  // [art:2][cap level:2][cap points:4]
// The five special-skill points, and the points left to raise them.
constexpr uint8_t kSpecialPoints = 43, kSpecialPointsLeft = 44;
constexpr uint8_t kGameServerMode = 66;
constexpr uint8_t kTransfer = 67;
constexpr uint8_t kTransferEnded = 69;
// The drop lock: its byte 1 sets it, 2 clears it, other values leave it.
constexpr uint8_t kDropLock = 71, kLockOn = 1, kLockOff = 2;
// The game server's address is a dotted address of at most 15 characters.
constexpr size_t kAddressLength = 15;

// The cap records to the end of the payload; a record cut short drops the message, records past
// the table's size are dropped.
void StoreDrillCapTable(std::string_view records) {
  if (records.size() % kDrillCapRecord != 0) {
    throw RangeError("cap table of " + std::to_string(records.size()) + " bytes");
  }
  std::vector<DrillCap> caps;
  for (size_t at = 0; at < records.size() && caps.size() < kDrillCaps; at += kDrillCapRecord) {
    caps.push_back({U16At(records, at), U16At(records, at + 2),
                    uint32_t(LoadLeI32(Slice(records, at + 4, 4).data()))});
  }
  if (records.size() / kDrillCapRecord > kDrillCaps) {
    WriteErrorLog("cap table: " + std::to_string(records.size() / kDrillCapRecord) +
                  " records, the table keeps 50");
  }
  Reach<SkillsPort>().StoreDrillCaps(caps);
}

}  // namespace

void HandleActivityMessage(const std::string& payload) {
  switch (ByteAt(payload, 0)) {
    case kDrillCapTable:
      StoreDrillCapTable(std::string_view(payload).substr(1));
      break;
    case kSpecialPoints: {
      const std::string_view points = Slice(payload, 1, 5);  // cut short: nothing is stored
      if (wb_Role1) std::copy(points.begin(), points.end(), wb_Role1->uniquePoints.begin() + 1);
      break;
    }
    case kSpecialPointsLeft: {
      const uint16_t left = U16At(payload, 1);
      if (wb_Role1) wb_Role1->uniquePointsLeft = left;
      break;
    }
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
