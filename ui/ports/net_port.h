// What Net answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;

class NetPort {
 public:
  virtual ~NetPort() = default;
  // A connection attempt or answer is no longer awaited (connecting := 0).
  virtual void EndWaiting() {}

  // The connection: whether it works on its secondary socket, and the connected address.
  virtual bool UsesSecondarySocket() const { return false; }
  virtual std::string ConnectedAddress() const { return {}; }
  // Hands a whole message to the connection's send entry.
  virtual void SendRaw(const std::string& /*message*/) {}
  virtual void SendGunCommand(uint8_t /*sub*/) {}
  virtual void SendServiceRequest(uint8_t /*code*/, int32_t /*value*/) {}
  virtual void SendGameTableCommand(uint8_t /*sub*/) {}

  // The nickname change [19][text] through the stage controller.
  virtual void SendNickname(const std::string& /*text*/) {}
};
