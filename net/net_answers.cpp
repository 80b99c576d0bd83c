/*
 * Answers the NetPort interface by passing each call to the network object that handles it: the
 * role, recreation, service or work sender, the message sender itself, or the Commute connection.
 * The target is looked up afresh on each call and tested for null, so a call made while it is
 * absent does nothing, or reports false or an empty address. The answering object holds no state
 * of its own, and it takes effect once InstallNetAnswers has handed it over.
 */
#include "net/net_answers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/item_classes.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "platform/clock.h"
#include "ui/jpg_anim.h"
#include "ui/ports/net_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"

namespace {

class NetAnswers final : public NetPort {
 public:
  void SendNickname(const std::string& text) override {
    if (auto* sender = RoleSender()) sender->SendNickname(text);
  }

  bool UsesSecondarySocket() const override { return Commute && Commute->useSecondary; }
  std::string ConnectedAddress() const override {
    return Commute ? Commute->GetServerAddress() : std::string();
  }
  // Skips the request senders and hands the message to the connection as it stands.
  void SendRaw(const std::string& message) override {
    if (Commute) Commute->Send(message);
  }
  void SendGunCommand(uint8_t sub) override {
    if (auto* sender = RecreationSender()) sender->SendGunCommand(sub, {});
  }
  void SendServiceRequest(uint8_t code, int32_t value) override {
    if (auto* sender = ServiceSender()) sender->SendServiceRequest(code, value);
  }
  void SendGameTableCommand(uint8_t sub) override {
    if (auto* sender = RecreationSender()) sender->SendGameTableCommand(sub, {});
  }
  void SendMapOpen() override {
    if (auto* sender = WorkSender()) sender->SendMapOpen();
  }
  void SendGmSceneTimer(int32_t scene, int32_t seconds) override {
    if (auto* sender = RoleSender()) sender->SendGmSceneTimer(scene, seconds);
  }
  // The item command's value field is 16 bits wide.
  void SendGmItemCommand(int32_t target, uint8_t function, int32_t value) override {
    // Higher bits are dropped: 65537 is sent as 1.
    if (MsgSender) MsgSender->SendGmItemCommand(target, function, uint16_t(value));
  }
};

}  // namespace

void InstallNetAnswers() {
  AdoptAnswer<NetPort>(std::make_unique<NetAnswers>());
}
