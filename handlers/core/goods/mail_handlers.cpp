/*
 * Turns the server's mail messages into mail windows, a mark for waiting mail and chat notices.
 * The two list handlers pass their payload on unread, while the other two read fields at fixed
 * offsets and branch on them.
 */
#include "handlers/core/goods/mail_handlers.h"

#include <cstdint>

#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"

namespace {

// Ids above this are service staff: 100000007 is shown as GM 7.
constexpr int32_t kSystemSender = 100000000;
constexpr uint8_t kMailboxFull = 255;

}  // namespace

void HandleMailList(const std::string& payload) {
  Reach<ChatPort>().ShowMailList(payload);
}

void HandleMailRead(const std::string& payload) {
  Reach<ChatPort>().ShowLetters(payload);
}

void HandleSystemMail(const std::string& payload) {
  const int32_t sender = IdAt(payload, 0);
  const uint8_t kind = ByteAt(payload, 4);
  if (sender == kSystemSender) {
    Notice("系统寄信给你");
  } else if (sender > kSystemSender) {
    Notice("客服中心 GM" + std::to_string(sender - kSystemSender) + "寄信给你");
  }
  // Sender 0 brings no notice; the kind alone switches the mark on or off.
  if (sender == 0) {
    Reach<ChatPort>().SetMailWaiting(kind > 0, false);
  } else if (kind == kMailboxFull) {
    KitPlayer player;
    // The mark is not touched here, and an unknown sender gives no notice.
    if (Reach<MenPort>().FindPlayerById(sender, player))
      Notice(player.name + "想寄信给你，但信箱已满");
  } else {
    Reach<ChatPort>().SetMailWaiting(true, true);
  }
}

void HandleOrgMail(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  // Read for every kind; it is a cost in kinds 1 and 2 but a number of people in kind 3.
  const int32_t amount = IdAt(payload, 1);
  switch (kind) {
    case 1:
      Reach<ChatPort>().OpenOrgMail();
      Notice("寄信给全组织人员，共需花费：" + std::to_string(amount));
      break;
    case 2:
      Notice("组织里的钱不够，需花费：" + std::to_string(amount));
      Reach<ChatPort>().EndOrgMailWriting();
      break;
    case 3:
      Notice("已经成功寄给" + std::to_string(amount) + "人");
      break;
    default:
      break;
  }
}
